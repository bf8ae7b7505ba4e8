// Text files: lines and numbers taken apart as the data file reader needs,
// and verified writes.
#include <cerrno>
#include <sys/stat.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "sistema/ArquivoEscrita.h"
#include "sistema/ArquivoLeitura.h"
#include "texto/Erros.h"
#include "texto/MotivosSistema.h"

namespace {

class ArquivoTexto : public ::testing::Test {
protected:
    ArquivoTextoLeitura& Abre(std::string_view bytes)
    {
        GravaBytes(pasta.Caminho("f.txt"), bytes);
        arquivo = std::make_unique<ArquivoTextoLeitura>(pasta.Caminho("f.txt"));
        return *arquivo;
    }
    PastaTemporaria pasta;
    std::unique_ptr<ArquivoTextoLeitura> arquivo;
};

TEST_F(ArquivoTexto, LinhasTerminamEmLfOuCrLfE1ATerminaOArquivo)
{
    auto& f = Abre("um\r\ndois\ntr\res\r\nquatro\x1A" "cinco\n");
    EXPECT_EQ(f.LeLinha(), "um");
    EXPECT_EQ(f.LeLinha(), "dois");
    EXPECT_EQ(f.LeLinha(), "tr\res");
    EXPECT_EQ(f.LeLinha(), "quatro");
    EXPECT_TRUE(f.FimDeArquivo());
    EXPECT_EQ(f.LeLinha(), "");
}

TEST_F(ArquivoTexto, NumerosPulamBrancosEAFimDeLinhaEFimDeArquivoDaZero)
{
    auto& f = Abre("  \t 12\r\n\r\n  -3.5e1 7 sobra\r\nproxima\r\n  42");
    EXPECT_EQ(f.LeInteiro(), 12);
    EXPECT_EQ(f.LeReal(), -35.0L);
    EXPECT_EQ(f.LeInteiro(), 7);
    f.PulaLinha();
    EXPECT_EQ(f.LeLinha(), "proxima");
    EXPECT_EQ(f.LeInteiro(), 42);
    EXPECT_EQ(f.LeInteiro(), 0);
    EXPECT_EQ(f.LeReal(), 0.0L);
}

TEST_F(ArquivoTexto, CorridaLongaECortadaEOrestoComecaOProximoNumero)
{
    // 33 digits: the first 32 are one integer (too big), the 33rd the next.
    auto& f = Abre(std::string(32, '1') + "5");
    EXPECT_THROW(f.LeInteiro(), ErroConversao);
    EXPECT_EQ(f.LeInteiro(), 5);
    auto& g = Abre(std::string(64, '0') + "7 x");
    EXPECT_EQ(g.LeReal(), 0.0L);
    EXPECT_EQ(g.LeReal(), 7.0L);
    EXPECT_THROW(g.LeReal(), ErroConversao);
}

// A number read in two pieces, one before and one after the reader fills
// its buffer again (64 KiB at a time). A line end among the blanks keeps
// every line within the line bound.
TEST_F(ArquivoTexto, NumeroQueAtravessaORecarregamentoDoBuffer)
{
    for (const std::size_t brancos : {65530u, 65533u, 65535u, 65536u}) {
        auto& f = Abre(std::string(99, ' ') + "\n" + std::string(brancos - 100, ' ') + "123456 -2.5E3\r\n7\x1A" "9");
        EXPECT_EQ(f.LeInteiro(), 123456) << brancos;
        EXPECT_EQ(f.LeReal(), -2500.0L) << brancos;
        EXPECT_EQ(f.LeInteiro(), 7) << brancos;
        EXPECT_EQ(f.LeInteiro(), 0) << brancos;  // 1A ends the file
    }
}

TEST_F(ArquivoTexto, VirgulaDecimalEValoresJuntosSaoInvalidos)
{
    auto& f = Abre("1,5 1-0.0005");
    EXPECT_THROW(f.LeReal(), ErroConversao);
    EXPECT_THROW(f.LeInteiro(), ErroConversao);
}

TEST_F(ArquivoTexto, AbrirArquivoInexistenteOuPastaFalha)
{
    EXPECT_THROW(ArquivoTextoLeitura(pasta.Caminho("nao-existe.dat")), ErroEntradaSaida);
    EXPECT_THROW(ArquivoTextoLeitura(pasta.Caminho("")), ErroEntradaSaida);
    try {
        ArquivoTextoLeitura f(pasta.Caminho("nao-existe.dat"));
        FAIL();
    } catch (const ErroEntradaSaida& e) {
        EXPECT_NE(std::string(e.what()).find("nao-existe.dat"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("arquivo ou pasta inexistente"), std::string::npos);
    }
}

// The reasons a user meets are told in Portuguese, whatever the locale;
// one the program has no words for keeps the system's own text.
TEST_F(ArquivoTexto, MotivosDoSistemaEmPortugues)
{
    ASSERT_EQ(::symlink("volta.dat", pasta.Caminho("ida.dat").c_str()), 0);
    ASSERT_EQ(::symlink("ida.dat", pasta.Caminho("volta.dat").c_str()), 0);
    const struct {
        std::string nome;
        const char* motivo;
    } casos[] = {
        {pasta.Caminho("ida.dat"), "links simbólicos demais no caminho"},
        {pasta.Caminho(std::string(300, 'n') + ".dat"), "nome longo demais"},
        {pasta.Caminho("nao/existe.dat"), "arquivo ou pasta inexistente"},
    };
    for (const auto& c : casos) {
        try {
            ArquivoTextoLeitura f(c.nome);
            ADD_FAILURE() << c.nome;
        } catch (const ErroEntradaSaida& e) {
            EXPECT_EQ(std::string(e.what()), "Não foi possível abrir \"" + c.nome + "\": " + c.motivo);
        }
    }
    EXPECT_EQ(MotivoDoSistemaEmPortugues(EROFS), "sistema de arquivos somente para leitura");
    EXPECT_EQ(MotivoDoSistemaEmPortugues(EIO), "erro de entrada e saída");
    EXPECT_EQ(MotivoDoSistemaEmPortugues(EDOM), "Numerical argument out of domain");
}

TEST_F(ArquivoTexto, EscritaGravaBytesComCrLf)
{
    ArquivoTextoEscrita f(pasta.Caminho("s.txt"));
    f.Escreve("TRELI\xC7" "A");
    f.FimDeLinha();
    f.Escreve("fim");
    f.FimDeLinha();
    f.Fecha();
    EXPECT_EQ(LeBytes(pasta.Caminho("s.txt")), "TRELI\xC7" "A\r\nfim\r\n");
}

// Written over a longer file of the same name: the file holds what was
// written and nothing of the old text, however the writing ends.
TEST_F(ArquivoTexto, EscritaSobreArquivoMaiorGuardaSoOQueFoiEscrito)
{
    const std::string nome = pasta.Caminho("r.sai");
    const struct {
        const char* como;
        std::size_t bytes;
        bool fecha;
        std::size_t ficam;
    } casos[] = {
        {"fechado", 6, true, 6},
        {"destruído antes de descarregar", 6, false, 0},
        {"destruído depois de um buffer cheio", 70000, false, 65536},
        {"fechado depois de um buffer cheio", 70000, true, 70000},
    };
    for (const auto& c : casos) {
        GravaBytes(nome, std::string(100000, 'o'));
        {
            ArquivoTextoEscrita f(nome);
            f.Escreve(std::string(c.bytes, 'x'));
            if (c.fecha) f.Fecha();
        }
        EXPECT_EQ(LeBytes(nome), std::string(c.ficam, 'x')) << c.como;
    }
    // A file-size limit part way: what the system took, and no more.
    GravaBytes(nome, std::string(5000, 'o'));
    {
        LimiteTamanhoArquivo limite(1000);
        ArquivoTextoEscrita f(nome);
        EXPECT_THROW(f.Escreve(std::string(100000, 'x')), ErroEntradaSaida);
    }
    EXPECT_EQ(LeBytes(nome), std::string(1000, 'x'));
}

TEST_F(ArquivoTexto, EscritaQueOSistemaRecusaFalha)
{
    EXPECT_THROW(ArquivoTextoEscrita(pasta.Caminho("nao/existe.txt")), ErroEntradaSaida);
    EXPECT_THROW(ArquivoTextoEscrita(pasta.Caminho("")), ErroEntradaSaida);

    // A file-size limit that root cannot bypass: the write fails with EFBIG.
    const LimiteTamanhoArquivo limite(1000);
    bool falhou = false;
    try {
        ArquivoTextoEscrita f(pasta.Caminho("grande.txt"));
        for (int i = 0; i < 100; ++i) f.Escreve(std::string(100, 'x'));
        f.Fecha();
    } catch (const ErroEntradaSaida& e) {
        falhou = true;
        EXPECT_NE(std::string(e.what()).find("grande.txt"), std::string::npos);
    }
    EXPECT_TRUE(falhou);
}

// Replacement: the old file stays whole until the new one is complete.
class Substituicao : public ::testing::Test {
protected:
    void SetUp() override { GravaBytes(antigo, "antigo\r\n"); }
    static void EscreveNovo(ArquivoTextoEscrita& f)
    {
        f.Escreve("novo");
        f.FimDeLinha();
    }
    PastaTemporaria pasta;
    const std::string antigo = pasta.Caminho("dados.dat");
    using Modo = ArquivoTextoEscrita::Modo;
};

TEST_F(Substituicao, OAntigoFicaAteOFechaEONovoTomaSeuLugar)
{
    {
        ArquivoTextoEscrita f(antigo, Modo::Substituicao);
        EscreveNovo(f);
        f.Escreve(std::string(70000, 'x'));  // past the buffer: some bytes are already on disk
        EXPECT_EQ(LeBytes(antigo), "antigo\r\n");
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()).size(), 2u);
        f.Fecha();
    }
    EXPECT_EQ(LeBytes(antigo), "novo\r\n" + std::string(70000, 'x'));
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"dados.dat"});
}

TEST_F(Substituicao, AbandonadaOuRecusadaDeixaOAntigoESemSobras)
{
    {
        ArquivoTextoEscrita f(antigo, Modo::Substituicao);
        EscreveNovo(f);
    }
    EXPECT_EQ(LeBytes(antigo), "antigo\r\n");
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"dados.dat"});

    // A full disk part way, once in a write past the buffer, once at Fecha.
    for (const std::size_t tamanho : {std::size_t{100000}, std::size_t{2000}}) {
        LimiteTamanhoArquivo limite(1000);
        ArquivoTextoEscrita f(antigo, Modo::Substituicao);
        try {
            f.Escreve(std::string(tamanho, 'x'));
            f.Fecha();
            ADD_FAILURE() << tamanho;
        } catch (const ErroEntradaSaida& e) {
            EXPECT_NE(std::string(e.what()).find("dados.dat\": arquivo grande demais"), std::string::npos) << e.what();
        }
        EXPECT_THROW(f.Fecha(), ErroEntradaSaida);  // a lost file is never passed off as complete
        EXPECT_EQ(LeBytes(antigo), "antigo\r\n");
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"dados.dat"});
    }
}

TEST_F(Substituicao, PastaAlvoPastaInexistenteOuPaiArquivoFalhamComoAntes)
{
    const struct {
        std::string nome;
        const char* motivo;
    } casos[] = {
        {pasta.Caminho(), "é uma pasta"},
        {pasta.Caminho("nao/existe.dat"), "arquivo ou pasta inexistente"},
        {antigo + "/filho.dat", "um nome do caminho não é uma pasta"},
        {"", "arquivo ou pasta inexistente"},
    };
    for (const auto& c : casos) {
        try {
            ArquivoTextoEscrita f(c.nome, Modo::Substituicao);
            ADD_FAILURE() << c.nome;
        } catch (const ErroEntradaSaida& e) {
            EXPECT_EQ(std::string(e.what()), "Não foi possível criar \"" + c.nome + "\": " + c.motivo);
        }
    }
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"dados.dat"});
}

TEST_F(Substituicao, PermissoesDoAntigoOuAsDeUmArquivoNovo)
{
    ASSERT_EQ(::chmod(antigo.c_str(), 0640), 0);
    ArquivoTextoEscrita f(antigo, Modo::Substituicao);
    EscreveNovo(f);
    f.Fecha();
    struct stat info{};
    ASSERT_EQ(::stat(antigo.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    const mode_t mascara = ::umask(022);
    ::umask(mascara);
    ArquivoTextoEscrita g(pasta.Caminho("novo.dat"), Modo::Substituicao);
    g.Fecha();
    ASSERT_EQ(::stat(pasta.Caminho("novo.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u & ~mascara);
}

TEST_F(Substituicao, LinkSeguidoEArquivoEspecialEscritoNoLugar)
{
    const std::string atalho = pasta.Caminho("atalho.dat");
    ASSERT_EQ(::symlink("dados.dat", atalho.c_str()), 0);
    {
        ArquivoTextoEscrita f(atalho, Modo::Substituicao);
        EscreveNovo(f);
        f.Fecha();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(atalho));
    EXPECT_EQ(LeBytes(antigo), "novo\r\n");

    // A pipe cannot be renamed over: it is written in place, and stays a pipe.
    const std::string cano = pasta.Caminho("cano");
    ASSERT_EQ(::mkfifo(cano.c_str(), 0600), 0);
    const int leitor = ::open(cano.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    {
        ArquivoTextoEscrita f(cano, Modo::Substituicao);
        EscreveNovo(f);
        f.Fecha();
    }
    char lido[16] = {};
    EXPECT_EQ(::read(leitor, lido, sizeof lido), 6);
    EXPECT_EQ(std::string(lido), "novo\r\n");
    ::close(leitor);
    EXPECT_TRUE(std::filesystem::is_fifo(cano));
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), (std::vector<std::string>{"atalho.dat", "cano", "dados.dat"}));
}

// Links are followed one at a time from their folder's descriptor: a chain
// leads to its last file, a link that points to nothing gets the file it
// names, and a cycle, a folder or too many links are refused with the
// reason. The links themselves stay.
TEST_F(Substituicao, LinksSeguidosUmAUm)
{
    const auto p = [this](const std::string& nome) { return pasta.Caminho(nome); };
    std::filesystem::create_directory(p("sub"));
    const std::vector<std::pair<std::string, std::string>> links{
        {"c1.dat", "c2.dat"},          {"c2.dat", "dados.dat"},       {"solto.dat", "alvo.dat"},
        {"perdido.dat", "nao/x.dat"},  {"a.dat", "b.dat"},            {"b.dat", "a.dat"},
        {"si.dat", "si.dat"},          {"pasta.dat", "sub"},          {"sub/acima.dat", "../dados.dat"},
        {"absoluto.dat", p("dados.dat")},
    };
    for (const auto& [nome, alvo] : links) ASSERT_EQ(::symlink(alvo.c_str(), p(nome).c_str()), 0) << nome;
    for (int i = 0; i < 41; ++i)
        ASSERT_EQ(::symlink(("longa" + std::to_string(i + 1)).c_str(), p("longa" + std::to_string(i)).c_str()), 0);
    const auto criar = [&](const std::string& nome, const char* motivo) {
        return "Não foi possível criar \"" + p(nome) + "\": " + motivo;
    };
    const struct {
        std::string nome;
        std::string escrito;  // the file that gets the text; empty: refused
        std::string mensagem;
    } casos[] = {
        {"c1.dat", "dados.dat", ""},
        {"solto.dat", "alvo.dat", ""},
        {"sub/acima.dat", "dados.dat", ""},
        {"absoluto.dat", "dados.dat", ""},
        {"perdido.dat", "", criar("perdido.dat", "arquivo ou pasta inexistente")},
        {"a.dat", "", criar("a.dat", "os links simbólicos formam um ciclo")},
        {"si.dat", "", criar("si.dat", "os links simbólicos formam um ciclo")},
        {"pasta.dat", "", criar("pasta.dat", "é uma pasta")},
        {"longa0", "", criar("longa0", "links simbólicos demais no caminho")},
    };
    for (const auto& c : casos) {
        GravaBytes(antigo, "antigo\r\n");
        std::filesystem::remove(p("alvo.dat"));
        try {
            ArquivoTextoEscrita f(p(c.nome), Modo::Substituicao);
            EscreveNovo(f);
            f.Fecha();
            EXPECT_EQ(LeBytes(p(c.escrito)), "novo\r\n") << c.nome;
        } catch (const ErroEntradaSaida& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem) << c.nome;
        }
        EXPECT_TRUE(std::filesystem::is_symlink(p(c.nome))) << c.nome;
        if (c.escrito != "dados.dat") {
            EXPECT_EQ(LeBytes(antigo), "antigo\r\n") << c.nome;
        }
    }
    for (const auto& [nome, alvo] : links) EXPECT_TRUE(std::filesystem::is_symlink(p(nome))) << nome;
    EXPECT_FALSE(ArquivoExiste(p("nao")));
    for (const std::string& nome : ArquivosDaPasta(pasta.Caminho())) EXPECT_EQ(nome.find(".quovara-"), std::string::npos);
}

// The new file is created in the folder: a folder the user may not write
// refuses it, though the old file is writable, and the message names the
// folder. Root may write any folder: the save runs as an ordinary user.
TEST_F(Substituicao, PastaQueNaoSePodeEscreverENomeada)
{
    const std::string obra = pasta.Caminho("obra");
    std::filesystem::create_directory(obra);
    GravaBytes(obra + "/dados.dat", "antigo\r\n");
    ASSERT_EQ(::chmod((obra + "/dados.dat").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(obra.c_str(), 0555), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        int errados = 0;
        for (const Modo modo : {Modo::Substituicao, Modo::Troca}) {
            try {
                ArquivoTextoEscrita f(obra + "/dados.dat", modo);
                ++errados;
            } catch (const ErroEntradaSaida& e) {
                const std::string esperada =
                    "Não foi possível criar \"" + obra + "/dados.dat\": a pasta \"" + obra + "\" não permite criar arquivos";
                if (e.what() != esperada) ++errados;
            }
        }
        ::_exit(errados);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ::chmod(obra.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    EXPECT_EQ(ArquivosDaPasta(obra), std::vector<std::string>{"dados.dat"});
}

TEST_F(Substituicao, ArquivoQueNaoSePodeEscreverFicaComoEstava)
{
    ASSERT_EQ(::chmod(antigo.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0777), 0);  // the folder lets anyone rename
    // Root may write any file: the save runs as an ordinary user.
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        try {
            ArquivoTextoEscrita f(antigo, Modo::Substituicao);
            EscreveNovo(f);
            f.Fecha();
            ::_exit(1);
        } catch (const ErroEntradaSaida& e) {
            ::_exit(std::string(e.what()) == "Não foi possível criar \"" + antigo + "\": permissão negada" ? 0 : 2);
        }
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    EXPECT_EQ(LeBytes(antigo), "antigo\r\n");
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"dados.dat"});
}

} // namespace
