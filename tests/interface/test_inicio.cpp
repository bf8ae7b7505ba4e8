// The start of the window program: its command line, a data file named
// there opened as the Abrir command opens it, and the whole program run as
// a process.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "interface/ApoioJanela.h"
#include "interface/ArgumentosJanela.h"
#include "interface/ArquivosRecentes.h"
#include "interface/GradeEntrada.h"
#include "interface/NomesDeArquivo.h"

namespace {

TEST(ArgumentosJanela, UmArquivoNenhumOuArgumentosErrados)
{
    const struct {
        std::vector<std::string> argumentos;
        std::optional<std::string> arquivo;
        bool saiAposPintar;
        const char* erro;
    } casos[] = {
        {{}, std::nullopt, false, ""},
        {{"ponte.dat"}, "ponte.dat", false, ""},
        {{"/obras/ponte nova.dat"}, "/obras/ponte nova.dat", false, ""},
        {{"--sai-apos-pintar"}, std::nullopt, true, ""},
        {{"--sai-apos-pintar", "ponte.dat"}, "ponte.dat", true, ""},
        {{"--", "-ponte.dat"}, "-ponte.dat", false, ""},
        {{"-"}, "-", false, ""},
        {{"a.dat", "b.dat"}, std::nullopt, false,
         "quovara: só um arquivo de dados pode ser aberto de cada vez (foram dados 2)\nUso: quovara [ARQUIVO.dat]\n"},
        {{"--ajuda", "a.dat"}, std::nullopt, false, "quovara: opção desconhecida: --ajuda\nUso: quovara [ARQUIVO.dat]\n"},
        {{"a.dat", "-x", "--sai-apos-pintar"}, std::nullopt, true,
         "quovara: opção desconhecida: -x\nUso: quovara [ARQUIVO.dat]\n"},
    };
    for (const auto& c : casos) {
        const ArgumentosJanela lidos = LeArgumentosJanela(c.argumentos);
        const std::string nome = c.argumentos.empty() ? "(nenhum)" : c.argumentos[0];
        EXPECT_EQ(lidos.Arquivo, c.arquivo) << nome;
        EXPECT_EQ(lidos.SaiAposPintar, c.saiAposPintar) << nome;
        EXPECT_EQ(lidos.Erro, c.erro) << nome;
    }
}

// Everything a person sees of the window after a command.
struct Vista {
    QString legenda, aba, resultados;
    QStringList mensagens, erros, celulas;
    QImage figura;
};

Vista VistaDe(Programa& p)
{
    Vista v{p.janela.windowTitle(), p.AbaAtual(), p.Resultados(), p.dialogos.mensagens, p.dialogos.erros, {},
            p.Figura()};
    for (int t = 1; t <= 6; ++t) {
        const QByteArray nome = "StringGrid" + QByteArray::number(t);
        const QAbstractItemModel* modelo = p.Filho<GradeEntrada>(nome.constData())->model();
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
                v.celulas << modelo->index(linha, coluna).data().toString();
        v.celulas << "|";
    }
    return v;
}

class Inicio : public ::testing::Test {
protected:
    PastaAtualTemporaria pasta_;
    ConfiguracoesTemporarias configuracoes_;
};

// `quovara ARQ.dat` and the open dialog give the same window: a whole file,
// one with a keyword message, one that stops the reader, one missing; the
// name on the command line relative to the current folder.
TEST_F(Inicio, ArquivoDaLinhaDeComandoAbreComoOAbrir)
{
    CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "exemplo.dat");
    CopiaParaAqui(DadoTeste("barras-sem-palavra-chave.dat"), "sem-palavra.dat");
    CopiaParaAqui(DadoTeste("virgula-decimal.dat"), "virgula.dat");
    for (const QString nome : {"exemplo.dat", "sem-palavra.dat", "virgula.dat", "nao-existe.dat"}) {
        Programa pelaLinha;
        ArgumentosJanela argumentos;
        argumentos.Arquivo = nome.toStdString();
        IniciaJanelas(pelaLinha.janelas, argumentos);
        QCoreApplication::processEvents();
        const Vista vista = VistaDe(pelaLinha);

        Programa peloDialogo;
        peloDialogo.dialogos.aAbrir = {QDir::current().absoluteFilePath(nome)};
        peloDialogo.Dispara("Abrir2");
        const Vista esperada = VistaDe(peloDialogo);

        const std::string caso = nome.toStdString();
        EXPECT_TRUE(vista.legenda.startsWith(QDir::current().absoluteFilePath(nome))) << caso;
        EXPECT_EQ(vista.legenda, esperada.legenda) << caso;
        EXPECT_EQ(vista.mensagens, esperada.mensagens) << caso;
        EXPECT_EQ(vista.erros, esperada.erros) << caso;
        EXPECT_EQ(vista.aba, esperada.aba) << caso;
        EXPECT_EQ(vista.resultados, esperada.resultados) << caso;
        EXPECT_EQ(vista.celulas, esperada.celulas) << caso;
        EXPECT_EQ(vista.figura, esperada.figura) << caso;
        EXPECT_TRUE(pelaLinha.dialogos.pastasIniciais.isEmpty()) << caso;  // no dialog was opened
    }
}

TEST_F(Inicio, SemArquivoAJanelaComecaVazia)
{
    Programa p;
    IniciaJanelas(p.janelas, LeArgumentosJanela({"a.dat", "b.dat"}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.janela.isVisible());
    EXPECT_EQ(p.janela.windowTitle(), "Quovara");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty());
    EXPECT_EQ(p.AbaAtual(), "TabSheet2");
}

// A name whose bytes are not UTF-8 is opened by those bytes, as
// quovara-calc opens it: not by the U+FFFD that Qt would make of them.
TEST_F(Inicio, NomeQueNaoEUtf8DaLinhaDeComandoAbrePelosSeusBytes)
{
    const std::string nome = "lat\xE9.dat";
    GravaBytes(nome, LeBytes(Exemplo("tres-barras.dat")));
    Programa p;
    IniciaJanelas(p.janelas, LeArgumentosJanela({nome}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p.Filho<QLineEdit>("Edit4")->text(), "3");
    EXPECT_EQ(NomeNoSistema(p.janela.NomeArquivoAtual()), QDir::current().absolutePath().toStdString() + "/" + nome);
    EXPECT_TRUE(ArquivoExiste("lat\xE9.sai"));
}

// Qt's offscreen platform says on standard error which window operations
// it lacks ("This plugin does not support raise()"): not the program's words.
std::string SemAvisosDoOffscreen(const std::string& erros)
{
    std::string restantes;
    std::size_t inicio = 0;
    while (inicio < erros.size()) {
        std::size_t fim = erros.find('\n', inicio);
        fim = fim == std::string::npos ? erros.size() : fim + 1;
        const std::string linha = erros.substr(inicio, fim - inicio);
        if (linha.rfind("This plugin does not support", 0) != 0) restantes += linha;
        inicio = fim;
    }
    return restantes;
}

// The program itself, on Qt's offscreen platform, closing after its first
// paint; its settings in the test's folder.
class ProgramaJanela : public Inicio {
protected:
    Execucao Roda(const std::string& argumentos)
    {
        Execucao r = Executa("QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='" + configuracoes_.Pasta() +
                             "' timeout 120 '" QUOVARA_PROGRAMA "' --sai-apos-pintar " + argumentos);
        r.erros = SemAvisosDoOffscreen(r.erros);
        return r;
    }
};

TEST_F(ProgramaJanela, AbreOArquivoDadoCalculaELembraDele)
{
    PastaTemporaria outra;
    GravaBytes(outra.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    ASSERT_EQ(ExecutaComando("'" QUOVARA_CALC "' '" + outra.Caminho("ponte.dat") + "'"), 0);
    CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat");

    const Execucao r = Roda("ponte.dat");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(r.saida, "");
    ASSERT_TRUE(ArquivoExiste("ponte.sai"));
    EXPECT_EQ(LeBytes("ponte.sai"), LeBytes(outra.Caminho("ponte.sai")));
    EXPECT_TRUE(ArquivoExiste("desenho.wmf"));
    EXPECT_EQ(ArquivosRecentes().Lista(), QStringList{QDir::current().absoluteFilePath("ponte.dat")});
}

// The signals ignored by a running process, from /proc (bit n - 1 for
// signal n); 0 when it cannot be read.
unsigned long long SinaisIgnorados(pid_t processo)
{
    const std::string status = LeBytes("/proc/" + std::to_string(processo) + "/status");
    const auto linha = status.find("SigIgn:");
    if (linha == std::string::npos) return 0;
    return std::strtoull(status.c_str() + linha + 7, nullptr, 16);
}

// The window ignores SIGPIPE and SIGXFSZ, as quovara-calc does, so that a
// write into a closed pipe or past a file-size limit fails as a write
// error instead of ending it silently. Started with both at their default
// action, it is watched from outside while it runs.
TEST_F(ProgramaJanela, IgnoraOsSinaisQueEncerrariamUmaEscrita)
{
    std::vector<std::string> ambiente{"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + configuracoes_.Pasta()};
    for (char** v = environ; *v; ++v)
        if (!std::string(*v).starts_with("QT_QPA_PLATFORM=") && !std::string(*v).starts_with("XDG_CONFIG_HOME="))
            ambiente.emplace_back(*v);
    std::vector<char*> envp;
    for (std::string& v : ambiente) envp.push_back(v.data());
    envp.push_back(nullptr);
    char programa[] = QUOVARA_PROGRAMA;
    char* argv[] = {programa, nullptr};
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        struct sigaction padrao{};
        padrao.sa_handler = SIG_DFL;
        for (const int sinal : {SIGPIPE, SIGXFSZ, SIGALRM}) ::sigaction(sinal, &padrao, nullptr);
        const int nulo = ::open("/dev/null", O_WRONLY);
        ::dup2(nulo, STDOUT_FILENO);
        ::dup2(nulo, STDERR_FILENO);
        ::alarm(60);
        ::execve(programa, argv, envp.data());
        ::_exit(127);
    }
    const unsigned long long ambos = 1ULL << (SIGPIPE - 1) | 1ULL << (SIGXFSZ - 1);
    unsigned long long ignorados = 0;
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((ignorados & ambos) != ambos && std::chrono::steady_clock::now() < fim) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ignorados = SinaisIgnorados(filho);
    }
    ::kill(filho, SIGKILL);
    ::waitpid(filho, nullptr, 0);
    EXPECT_EQ(ignorados & ambos, ambos) << std::hex << ignorados;
}

TEST_F(ProgramaJanela, ArgumentosErradosVaoParaOErroEAJanelaComecaVazia)
{
    CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat");
    const struct {
        const char* argumentos;
        const char* erro;
    } casos[] = {
        {"ponte.dat ponte.dat",
         "quovara: só um arquivo de dados pode ser aberto de cada vez (foram dados 2)\nUso: quovara [ARQUIVO.dat]\n"},
        {"--help ponte.dat", "quovara: opção desconhecida: --help\nUso: quovara [ARQUIVO.dat]\n"},
        {"", ""},
    };
    for (const auto& c : casos) {
        const Execucao r = Roda(c.argumentos);
        EXPECT_EQ(r.status, 0) << c.argumentos;
        EXPECT_EQ(r.erros, c.erro) << c.argumentos;
        EXPECT_FALSE(ArquivoExiste("ponte.sai")) << c.argumentos;
    }
    EXPECT_TRUE(ArquivosRecentes().Lista().isEmpty());
}

} // namespace
