// What the window keeps from a run to the next: the menu "Arquivo ▸
// Recentes" and the folder where the file dialogs start.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "interface/ApoioJanela.h"
#include "interface/ArgumentosJanela.h"
#include "interface/NomesDeArquivo.h"

namespace {

// Each test in a folder of its own, with settings of its own; every
// Programa in a test is a run of the program on those settings.
class Recentes : public ::testing::Test {
private:
    PastaAtualTemporaria pasta_;
    ConfiguracoesTemporarias configuracoes_;
};

TEST_F(Recentes, DuasAberturasAMaisRecentePrimeiroEAEscolhidaAbreComoOAbrir)
{
    Programa p;
    EXPECT_TRUE(p.Recentes().isEmpty());
    const QString a = CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "a.dat");
    const QString b = CopiaParaAqui(Exemplo("ponte.dat"), "b & c.dat");
    p.dialogos.aAbrir = {a, b};
    p.Dispara("Abrir2");
    p.Dispara("Abrir2");
    EXPECT_EQ(p.Recentes(), (QStringList{b, a}));
    p.Filho<QMenu>("Recentes1")->popup(QPoint(0, 0));
    EXPECT_EQ(p.Filho<QMenu>("Recentes1")->actions()[0]->text(), "&1 " + QString(b).replace("&", "&&"));
    p.Filho<QMenu>("Recentes1")->hide();

    const std::string relatorioA = LeBytes("a.sai");
    std::remove("a.sai");
    p.EscolheRecente(2);
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p.janela.windowTitle(), a);
    EXPECT_EQ(p.Filho<QLineEdit>("Edit4")->text(), "3");
    EXPECT_EQ(p.AbaAtual(), "TabSheet5");
    EXPECT_EQ(LeBytes("a.sai"), relatorioA);
    // Opened again, it goes first, once.
    EXPECT_EQ(p.Recentes(), (QStringList{a, b}));
}

TEST_F(Recentes, CincoNoMaximoOsSalvosTambemOsQueFalharamNao)
{
    Programa p;
    QStringList abertos;
    for (int i = 1; i <= 6; ++i) {
        abertos.prepend(CopiaParaAqui(Exemplo("tres-barras.dat"), QString("t%1.dat").arg(i)));
        p.dialogos.aAbrir = {abertos.first()};
        p.Dispara("Abrir2");
    }
    EXPECT_EQ(p.Recentes(), abertos.mid(0, 5));

    p.dialogos.aAbrir = {Local("nao-existe.dat")};
    p.Dispara("Abrir2");
    p.dialogos.aSalvar = {Local("pasta-que-nao-existe/x.dat"), Local("salvo.dat")};
    p.Dispara("Salvar1");
    EXPECT_EQ(p.dialogos.mensagens.size(), 2);  // the two failures
    EXPECT_EQ(p.Recentes(), abertos.mid(0, 5));
    p.Dispara("Salvar1");
    EXPECT_EQ(p.Recentes(), QStringList{Local("salvo.dat")} + abertos.mid(0, 4));
}

TEST_F(Recentes, ArquivoQueSumiuEAvisadoERetiradoSemMudarOAtual)
{
    Programa p;
    const QString a = CopiaParaAqui(Exemplo("tres-barras.dat"), "a.dat");
    const QString b = CopiaParaAqui(Exemplo("ponte.dat"), "b.dat");
    p.dialogos.aAbrir = {a, b};
    p.Dispara("Abrir2");
    p.Dispara("Abrir2");
    const QString resultados = p.Resultados();
    std::remove("a.dat");
    p.EscolheRecente(2);
    EXPECT_EQ(p.dialogos.mensagens,
              QStringList{"O arquivo " + a + " não existe mais; ele foi retirado da lista de recentes."});
    EXPECT_EQ(p.janela.windowTitle(), b);
    EXPECT_EQ(p.Resultados(), resultados);
    EXPECT_EQ(p.Recentes(), QStringList{b});
}

// The dialogs start where the last file was opened or saved, in this run
// or an earlier one; before any, in the current folder.
TEST_F(Recentes, UltimaPastaOferecidaDeNovoDepoisDeReiniciar)
{
    QDir().mkpath("obras/2012");
    QDir().mkpath("relatorios");
    const QString ponte = CopiaParaAqui(Exemplo("ponte.dat"), "obras/2012/ponte.dat");
    {
        Programa primeira;
        primeira.dialogos.aAbrir = {ponte};
        primeira.Dispara("Abrir2");
        primeira.Dispara("Abrir2");  // cancelled
        EXPECT_EQ(primeira.dialogos.pastasIniciais, (QStringList{"", Local("obras/2012")}));
    }
    {
        Programa segunda;
        EXPECT_EQ(segunda.Recentes(), QStringList{ponte});
        segunda.Dispara("Abrir2");
        segunda.EscolheRecente(1);
        segunda.dialogos.aSalvar = {Local("relatorios/copia.dat")};
        segunda.Dispara("Salvar1");
        EXPECT_EQ(segunda.dialogos.pastasIniciais, (QStringList{Local("obras/2012"), Local("obras/2012")}));
        EXPECT_EQ(segunda.janela.windowTitle(), Local("relatorios/copia.dat"));
        EXPECT_TRUE(segunda.dialogos.mensagens.isEmpty()) << segunda.dialogos.mensagens.join('|').toStdString();
    }
    Programa terceira;
    terceira.Dispara("Salvar1");
    EXPECT_EQ(terceira.dialogos.pastasIniciais, QStringList{Local("relatorios")});
    EXPECT_EQ(terceira.dialogos.nomesPropostos, QStringList{"teste"});
    EXPECT_EQ(terceira.Recentes(), (QStringList{Local("relatorios/copia.dat"), ponte}));
}

// Answers every open of a FIFO for reading, which would otherwise wait for
// ever, and counts them. The FIFO is reached through a descriptor of its
// own, so that a program that put a file in its place is still answered.
class VigiaCano {
public:
    explicit VigiaCano(const std::string& nome)
        : caminho_(::open(nome.c_str(), O_PATH)), pelaVia_("/proc/self/fd/" + std::to_string(caminho_))
    {
        vigia_ = std::thread([this] {
            while (!para_) {
                const int fd = ::open(pelaVia_.c_str(), O_WRONLY);  // waits for a reader
                if (fd >= 0 && !para_) ++aberturas_;
                if (fd >= 0) ::close(fd);
            }
        });
    }
    ~VigiaCano()
    {
        para_ = true;
        const int leitor = ::open(pelaVia_.c_str(), O_RDONLY | O_NONBLOCK);  // lets the watch go
        vigia_.join();
        if (leitor >= 0) ::close(leitor);
        ::close(caminho_);
    }
    VigiaCano(const VigiaCano&) = delete;
    VigiaCano& operator=(const VigiaCano&) = delete;
    int Aberturas() const { return aberturas_; }

private:
    int caminho_;
    std::string pelaVia_;
    std::atomic<bool> para_{false};
    std::atomic<int> aberturas_{0};
    std::thread vigia_;
};

// The toolkit opens the settings file with a blocking open(): a FIFO there
// would hang the window at its first use of the recent files. It is never
// opened: the window says so at start and goes on without recent files.
TEST_F(Recentes, ConfiguracoesQueNaoSaoArquivoComumNaoSaoAbertas)
{
    const std::string pasta = std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quovara";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pasta)));
    const std::string configuracoes = pasta + "/Quovara.conf";
    ASSERT_EQ(::mkfifo(configuracoes.c_str(), 0600), 0);
    const VigiaCano vigia(configuracoes);

    Programa p;
    IniciaJanelas(p.janelas, LeArgumentosJanela({}));
    QCoreApplication::processEvents();
    EXPECT_EQ(p.dialogos.mensagens,
              QStringList{"O arquivo de configurações " + QString::fromStdString(configuracoes) +
                          " não é um arquivo comum: o Quovara não o abre, e começa sem a lista de arquivos "
                          "recentes, que não será guardada."});
    const QString a = CopiaParaAqui(Exemplo("tres-barras.dat"), "a.dat");
    p.dialogos.aAbrir = {a};
    p.Dispara("Abrir2");
    p.dialogos.aSalvar = {Local("b.dat")};
    p.Dispara("Salvar1");
    EXPECT_EQ(p.janela.windowTitle(), Local("b.dat"));
    EXPECT_TRUE(p.Recentes().isEmpty());
    EXPECT_EQ(p.dialogos.pastasIniciais, (QStringList{"", ""}));
    EXPECT_EQ(vigia.Aberturas(), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(configuracoes));
}

// A name whose bytes are not UTF-8: the dialogs show them as U+FFFD (so
// does QFile::decodeName), which is no name on the disk. The window opens,
// saves, analyses and lists the file by its own bytes.
TEST_F(Recentes, NomeQueNaoEUtf8AbertoSalvoELembradoPelosSeusBytes)
{
    const std::string nome = "lat\xE9.dat";  // "latê" in Latin-1
    GravaBytes(nome, LeBytes(Exemplo("tres-barras.dat")));
    const QString comoODialogoMostra = QDir::current().absoluteFilePath(QFile::decodeName(nome.c_str()));
    ASSERT_TRUE(comoODialogoMostra.contains(QChar(0xFFFD)));

    Programa p;
    p.dialogos.aAbrir = {comoODialogoMostra};
    p.Dispara("Abrir2");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p.Filho<QLineEdit>("Edit4")->text(), "3");
    EXPECT_TRUE(ArquivoExiste("lat\xE9.sai"));
    EXPECT_EQ(NomeNoSistema(p.janela.NomeArquivoAtual()), QDir::current().absolutePath().toStdString() + "/" + nome);

    p.DigitaCelula("StringGrid3", 2, 1, "5");
    p.dialogos.aSalvar = {comoODialogoMostra};
    p.Dispara("Salvar1");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_NE(LeBytes(nome), LeBytes(Exemplo("tres-barras.dat")));
    EXPECT_EQ(ArquivosDaPasta("."), (std::vector<std::string>{"desenho.wmf", nome, "lat\xE9.sai"}));

    Programa depois;
    depois.EscolheRecente(1);
    EXPECT_TRUE(depois.dialogos.mensagens.isEmpty()) << depois.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(depois.Celula("StringGrid3", 2, 1), "5");
}

} // namespace
