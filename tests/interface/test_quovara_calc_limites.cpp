// quovara-calc at the edges of the system: a file-size limit and a closed
// pipe, links followed from a folder deeper than PATH_MAX, a folder the
// user may not write, a hidden data file, and "--" before a name that
// starts with "-".
#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"

namespace {

// A folder of the test's own, opened for the program to run in.
class PastaAberta {
public:
    explicit PastaAberta(const std::string& caminho) : fd_(::open(caminho.c_str(), O_PATH | O_DIRECTORY)) {}
    explicit PastaAberta(int fd) : fd_(fd) {}
    ~PastaAberta()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    PastaAberta(const PastaAberta&) = delete;
    PastaAberta& operator=(const PastaAberta&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

Execucao RodaEm(int pasta, std::vector<std::string> argumentos, Lancamento modo = Lancamento())
{
    argumentos.insert(argumentos.begin(), QUOVARA_CALC);
    modo.argumentos = std::move(argumentos);
    modo.pasta = pasta;
    return Lanca(modo);
}

bool SemProvisorios(const std::string& pasta)
{
    for (const std::string& nome : ArquivosDaPasta(pasta))
        if (nome.find(".quovara-") != std::string::npos) return false;
    return true;
}

// SIGXFSZ and SIGPIPE, at their default action when the program starts,
// would end it silently (status 153, 141) and leave its new file behind:
// the program ignores them, and the write fails as any refused write.
TEST(QuovaraCalcLimites, LimiteDeTamanhoECanoFechadoSaoFalhasDeEscrita)
{
    const struct {
        const char* nome;
        std::vector<std::string> argumentos;
        std::optional<rlim_t> limite;  // the file-size limit, else standard output a pipe without reader
        int status;
        const char* erros;
    } casos[] = {
        {"limite de tamanho no relatório", {"ponte.dat"}, 1000, 3,
         "Dados incorretos. Cálculo não efetuado\n"
         "Não foi possível escrever em \"ponte.sai\": arquivo grande demais\n"},
        {"limite de tamanho no arquivo salvo", {"--regrava", "ponte.dat", "salvo.dat"}, 1000, 4,
         "Não foi possível salvar\nNão foi possível escrever em \"salvo.dat\": arquivo grande demais\n"},
        {"cano sem leitor", {"ponte.dat"}, std::nullopt, 7,
         "Não foi possível escrever na saída padrão o caminho do relatório \"ponte.sai\"\n"},
        {"ajuda num cano sem leitor", {"--help"}, std::nullopt, 7,
         "Não foi possível escrever a ajuda na saída padrão\n"},
    };
    for (const auto& c : casos) {
        PastaTemporaria pasta;
        GravaBytes(pasta.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
        GravaBytes(pasta.Caminho("salvo.dat"), "antigo\r\n");
        const PastaAberta aberta(pasta.Caminho());
        Lancamento modo;
        modo.limiteArquivo = c.limite;
        modo.saidaSemLeitor = !c.limite;
        const Execucao r = RodaEm(aberta.fd(), c.argumentos, modo);
        EXPECT_EQ(r.status, c.status) << c.nome;
        EXPECT_EQ(r.erros, c.erros) << c.nome;
        EXPECT_EQ(LeBytes(pasta.Caminho("salvo.dat")), "antigo\r\n") << c.nome;
        EXPECT_TRUE(SemProvisorios(pasta.Caminho())) << c.nome;
    }
}

// A chain of folders whose path passes PATH_MAX, built from descriptors
// (no path that long can be looked up), and removed the same way.
class PastaFunda {
public:
    PastaFunda()
    {
        int fd = ::open(base_.Caminho().c_str(), O_PATH | O_DIRECTORY);
        const std::string nome(200, 'p');
        for (int i = 0; i < 25; ++i) {
            if (::mkdirat(fd, nome.c_str(), 0755) != 0) ADD_FAILURE() << "mkdirat " << i;
            const int dentro = ::openat(fd, nome.c_str(), O_PATH | O_DIRECTORY);
            ::close(fd);
            fd = dentro;
        }
        fundo_ = fd;
    }
    ~PastaFunda()
    {
        const int raiz = ::open(base_.Caminho().c_str(), O_RDONLY | O_DIRECTORY);
        RemoveConteudo(raiz);
        ::close(raiz);
        ::close(fundo_);
    }
    PastaFunda(const PastaFunda&) = delete;
    PastaFunda& operator=(const PastaFunda&) = delete;

    int Fundo() const { return fundo_; }
    void Grava(const char* nome, const std::string& bytes) const
    {
        const int fd = ::openat(fundo_, nome, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << nome;
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())) << nome;
        ::close(fd);
    }
    std::string Le(const char* nome) const
    {
        std::string bytes;
        const int fd = ::openat(fundo_, nome, O_RDONLY);
        if (fd < 0) return "(não existe)";
        char bloco[4096];
        for (ssize_t n; (n = ::read(fd, bloco, sizeof bloco)) > 0;) bytes.append(bloco, static_cast<std::size_t>(n));
        ::close(fd);
        return bytes;
    }
    void Link(const char* alvo, const char* nome) const { ASSERT_EQ(::symlinkat(alvo, fundo_, nome), 0) << nome; }
    bool EhLink(const char* nome) const
    {
        struct stat info{};
        return ::fstatat(fundo_, nome, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
    }

private:
    // Every entry under the folder `pasta`, deepest first, each from its
    // folder's descriptor.
    static void RemoveConteudo(int pasta)
    {
        DIR* d = ::fdopendir(::dup(pasta));
        if (!d) return;
        while (const dirent* e = ::readdir(d)) {
            const std::string nome = e->d_name;
            if (nome == "." || nome == "..") continue;
            if (e->d_type == DT_DIR) {
                const int dentro = ::openat(pasta, nome.c_str(), O_RDONLY | O_DIRECTORY);
                RemoveConteudo(dentro);
                ::close(dentro);
                ::unlinkat(pasta, nome.c_str(), AT_REMOVEDIR);
            } else {
                ::unlinkat(pasta, nome.c_str(), 0);
            }
        }
        ::closedir(d);
    }

    PastaTemporaria base_;
    int fundo_ = -1;
};

// realpath() fails there: the link must still be followed to the file it
// names, step by step; a dangling one writes the file it names, and a cycle
// is refused with its reason. The links stay links.
TEST(QuovaraCalcLimites, LinksSeguidosNumaPastaAlemDePathMax)
{
    const PastaFunda funda;
    const std::string dados = LeBytes(Exemplo("trelica-exemplo.dat"));
    funda.Grava("a.dat", dados);
    funda.Grava("x.dat", "antigo\r\n");
    funda.Link("x.dat", "l.dat");
    funda.Link("m.dat", "cadeia.dat");
    funda.Link("l.dat", "m.dat");
    funda.Link("novo.dat", "solto.dat");
    funda.Link("c2.dat", "c1.dat");
    funda.Link("c1.dat", "c2.dat");

    Execucao r = RodaEm(funda.Fundo(), {"--regrava", "a.dat", "l.dat"});
    EXPECT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(funda.Le("x.dat"), dados);
    EXPECT_TRUE(funda.EhLink("l.dat"));

    funda.Grava("x.dat", "antigo\r\n");
    r = RodaEm(funda.Fundo(), {"--regrava", "a.dat", "cadeia.dat"});
    EXPECT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(funda.Le("x.dat"), dados);
    EXPECT_TRUE(funda.EhLink("cadeia.dat") && funda.EhLink("m.dat"));

    r = RodaEm(funda.Fundo(), {"--regrava", "a.dat", "solto.dat"});
    EXPECT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(funda.Le("novo.dat"), dados);
    EXPECT_TRUE(funda.EhLink("solto.dat"));

    r = RodaEm(funda.Fundo(), {"--regrava", "a.dat", "c1.dat"});
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.erros, "Não foi possível salvar\nNão foi possível criar \"c1.dat\": os links simbólicos formam um ciclo\n");
    EXPECT_TRUE(funda.EhLink("c1.dat") && funda.EhLink("c2.dat"));

    // The report is written there too.
    r = RodaEm(funda.Fundo(), {"a.dat"});
    EXPECT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(r.saida, "a.sai\n");
    EXPECT_NE(funda.Le("a.sai"), "(não existe)");
}

// The report and the saved file are new files in their folder: a folder
// the user may not write refuses them though the old file is writable, and
// the message says it is the folder. Root may write any folder: the program
// then runs as the user nobody.
TEST(QuovaraCalcLimites, PastaSemPermissaoDeEscritaNomeadaComoPasta)
{
    PastaTemporaria pasta;
    const std::string obra = pasta.Caminho("obra");
    ASSERT_EQ(::mkdir(obra.c_str(), 0755), 0);
    GravaBytes(obra + "/ponte.dat", LeBytes(Exemplo("ponte.dat")));
    GravaBytes(obra + "/ponte.sai", "relatório antigo\r\n");
    ASSERT_EQ(::chmod((obra + "/ponte.dat").c_str(), 0666), 0);
    ASSERT_EQ(::chmod((obra + "/ponte.sai").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(obra.c_str(), 0555), 0);
    const PastaAberta acima(pasta.Caminho()), dentro(obra);
    const std::string recusa = "Dados incorretos. Cálculo não efetuado\n";
    const struct {
        int pasta;
        std::vector<std::string> argumentos;
        int status;
        std::string erros;
    } casos[] = {
        {acima.fd(), {"obra/ponte.dat"}, 3,
         recusa + "Não foi possível criar \"obra/ponte.sai\": a pasta \"obra\" não permite criar arquivos\n"},
        {dentro.fd(), {"ponte.dat"}, 3,
         recusa + "Não foi possível criar \"ponte.sai\": a pasta atual não permite criar arquivos\n"},
        {dentro.fd(), {"--regrava", "ponte.dat", "ponte.dat"}, 4,
         "Não foi possível salvar\nNão foi possível criar \"ponte.dat\": a pasta atual não permite criar arquivos\n"},
    };
    Lancamento comoUsuario;
    comoUsuario.usuarioComum = true;
    for (const auto& c : casos) {
        const Execucao r = RodaEm(c.pasta, c.argumentos, comoUsuario);
        if (r.status == 127) {
            ::chmod(obra.c_str(), 0755);
            GTEST_SKIP() << "como root, quovara-calc roda como nobody, e nobody não pôde executá-lo aqui";
        }
        EXPECT_EQ(r.status, c.status) << c.argumentos.back();
        EXPECT_EQ(r.erros, c.erros) << c.argumentos.back();
    }
    EXPECT_EQ(LeBytes(obra + "/ponte.sai"), "relatório antigo\r\n");
    EXPECT_EQ(LeBytes(obra + "/ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    ::chmod(obra.c_str(), 0755);
}

// A hidden data file keeps its own report, not the ".sai" that every
// hidden file of the folder would share.
TEST(QuovaraCalcLimites, ArquivoOcultoTemORelatorioDoSeuNome)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho(".oculta.dat"), LeBytes(Exemplo("ponte.dat")));
    GravaBytes(pasta.Caminho(".outra.v2.dat"), LeBytes(Exemplo("tres-barras.dat")));
    const PastaAberta aberta(pasta.Caminho());
    EXPECT_EQ(RodaEm(aberta.fd(), {".oculta.dat"}).saida, ".oculta.sai\n");
    EXPECT_EQ(RodaEm(aberta.fd(), {".outra.v2.dat"}).saida, ".outra.sai\n");
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()),
              (std::vector<std::string>{".oculta.dat", ".oculta.sai", ".outra.sai", ".outra.v2.dat"}));
}

// "--" ends the options: a name after it that starts with "-" is a file.
TEST(QuovaraCalcLimites, DoisHifensTerminamAsOpcoes)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("-ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    GravaBytes(pasta.Caminho("--help"), LeBytes(Exemplo("tres-barras.dat")));
    const PastaAberta aberta(pasta.Caminho());
    const struct {
        std::vector<std::string> argumentos;
        int status;
        const char* saida;
    } casos[] = {
        {{"--", "-ponte.dat"}, 0, "-ponte.sai\n"},
        {{"--", "--help"}, 0, "--help.sai\n"},
        {{"--verifica", "--", "-ponte.dat"}, 0, ""},
        {{"--regrava", "--", "-ponte.dat", "-copia.dat"}, 0, ""},
        {{"--figura", "estrutura", "--", "-ponte.dat", "-ponte.svg"}, 0, "-ponte.sai\n"},
        {{"--figura", "cargas", "--", "-ponte.dat", "-ponte.svg", "--caso", "1"}, 1, ""},
        {{"--", "-ponte.dat", "-ponte.dat"}, 1, ""},
        {{"--", "--verifica", "-ponte.dat"}, 1, ""},
    };
    for (const auto& c : casos) {
        const Execucao r = RodaEm(aberta.fd(), c.argumentos);
        std::string nome;
        for (const std::string& a : c.argumentos) nome += a + " ";
        EXPECT_EQ(r.status, c.status) << nome << r.erros;
        EXPECT_EQ(r.saida, c.saida) << nome;
    }
    EXPECT_EQ(LeBytes(pasta.Caminho("-copia.dat")), LeBytes(Exemplo("ponte.dat")));
    EXPECT_TRUE(ArquivoExiste(pasta.Caminho("-ponte.svg")));
}

} // namespace
