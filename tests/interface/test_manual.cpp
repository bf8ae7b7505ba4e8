// "Ajuda ▸ Manual" (F1): the manual found beside the program or in the
// package's documents, shown in its own window with its pictures and its
// contents' links; a manual that is missing or cannot be read is told.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "interface/ApoioJanela.h"
#include "interface/Manual.h"

namespace {

// Where the build puts the program, and the manual beside it.
QString PastaDaCompilacao() { return QFileInfo(QStringLiteral(QUOVARA_PROGRAMA)).absolutePath(); }

class ManualJanela : public ::testing::Test {
protected:
    void SetUp() override { p = std::make_unique<Programa>(); }
    void TearDown() override { p.reset(); }

    // F1 as a person presses it, the main window in front.
    void AbreComF1()
    {
        p->janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p->janela));
        QTest::keyClick(&p->janela, Qt::Key_F1);
    }
    QTextBrowser& Texto() { return p->janela.Manual()->Texto(); }

    PastaTemporaria pasta_;
    std::unique_ptr<Programa> p;
};

TEST(LocaisDoManual, AoLadoDoProgramaDepoisNosDocumentosDoPacote)
{
    const struct {
        QString programa;
        QStringList locais;
    } casos[] = {
        {"/usr/bin", {"/usr/bin/manual.md", "/usr/share/doc/quovara/manual.md"}},
        {"/opt/q/build/interface", {"/opt/q/build/interface/manual.md", "/opt/q/build/share/doc/quovara/manual.md"}},
        {"", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(LocaisDoManual(c.programa), c.locais) << c.programa.toStdString();
}

TEST(AncoraDoTitulo, ComoOGitHubNomeiaOsTitulos)
{
    const std::pair<const char*, const char*> casos[] = {
        {"1. Primeiros passos", "1-primeiros-passos"},
        {"O que o programa recusa, e por quê", "o-que-o-programa-recusa-e-por-quê"},
        {"11. O quovara-calc", "11-o-quovara-calc"},
        {"Menus, teclas e barra de ferramentas", "menus-teclas-e-barra-de-ferramentas"},
        {"Exportar (SVG/PNG/PDF)", "exportar-svgpngpdf"},
    };
    for (const auto& [titulo, ancora] : casos) EXPECT_EQ(AncoraDoTitulo(QString::fromUtf8(titulo)), QString::fromUtf8(ancora));
}

// The build's copy, beside the program: F1 shows its title as the first
// heading, in a window of its own, without a message.
TEST_F(ManualJanela, F1MostraOManualAoLadoDoPrograma)
{
    EXPECT_EQ(p->Filho<QAction>("Manual1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(p->janela.Manual(), nullptr);  // nothing read at start
    // The program's folder is its own file's, as the system tells it.
    EXPECT_EQ(PastaDoPrograma(), QCoreApplication::applicationDirPath());
    p->janela.DefinePastaDoPrograma(PastaDaCompilacao());
    AbreComF1();
    ASSERT_NE(p->janela.Manual(), nullptr);
    QTRY_VERIFY(p->janela.Manual()->isVisible());
    EXPECT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join("\n").toStdString();
    EXPECT_EQ(p->janela.Manual()->windowTitle(), QString::fromUtf8("Quovara — Manual"));
    const QTextBlock primeiro = Texto().document()->begin();
    EXPECT_EQ(primeiro.text(), "Manual do Quovara");
    EXPECT_EQ(primeiro.blockFormat().headingLevel(), 1);
    EXPECT_TRUE(Texto().toPlainText().contains(QString::fromUtf8("Códigos de saída")));
    // The pictures it shows are found beside it.
    EXPECT_FALSE(Texto().loadResource(QTextDocument::ImageResource, QUrl("tela-barras.png")).isNull());
}

// A text to read: in the application's font, not in the main window's
// small one, though the manual's window belongs to it.
TEST_F(ManualJanela, NaFonteDaAplicacao)
{
    p->janela.DefinePastaDoPrograma(PastaDaCompilacao());
    p->Dispara("Manual1");
    ASSERT_NE(p->janela.Manual(), nullptr);
    ASSERT_NE(p->janela.font(), QApplication::font());
    EXPECT_EQ(Texto().font(), QApplication::font());
}

// Every link of the contents leads to a heading of the manual, and
// following one scrolls the text there.
TEST_F(ManualJanela, OsLinksDoSumarioLevamAosTitulos)
{
    p->janela.DefinePastaDoPrograma(PastaDaCompilacao());
    p->Dispara("Manual1");
    ASSERT_NE(p->janela.Manual(), nullptr);
    QStringList ancoras, links;
    for (QTextBlock b = Texto().document()->begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            ancoras << f.fragment().charFormat().anchorNames();
            const QString link = f.fragment().charFormat().anchorHref();
            if (link.startsWith('#')) links << link.mid(1);
        }
    ASSERT_GE(links.size(), 13);
    for (const QString& link : links) EXPECT_TRUE(ancoras.contains(link)) << link.toStdString();

    QScrollBar* rolagem = Texto().verticalScrollBar();
    QTRY_VERIFY(rolagem->maximum() > 0);
    ASSERT_EQ(rolagem->value(), 0);
    emit Texto().anchorClicked(QUrl(QString::fromUtf8("#14-mensagens")));
    QTRY_VERIFY(rolagem->value() > rolagem->maximum() / 2);
}

// Installed: the program in bin/, the manual and its pictures among the
// package's documents.
TEST_F(ManualJanela, InstaladoOManualEstaNosDocumentosDoPacote)
{
    const QString raiz = QString::fromStdString(pasta_.Caminho());
    ASSERT_TRUE(QDir(raiz).mkpath("bin"));
    ASSERT_TRUE(QDir(raiz).mkpath("share/doc/quovara"));
    GravaBytes(pasta_.Caminho("share/doc/quovara/manual.md"), "# Manual do Quovara\n\n![Barras](tela-barras.png)\n");
    ASSERT_TRUE(QFile::copy(PastaDaCompilacao() + "/tela-barras.png", raiz + "/share/doc/quovara/tela-barras.png"));
    p->janela.DefinePastaDoPrograma(raiz + "/bin");
    p->Dispara("Manual1");
    ASSERT_NE(p->janela.Manual(), nullptr) << p->dialogos.mensagens.join("\n").toStdString();
    EXPECT_EQ(Texto().document()->begin().text(), "Manual do Quovara");
    EXPECT_FALSE(Texto().loadResource(QTextDocument::ImageResource, QUrl("tela-barras.png")).isNull());
}

// Missing: the message says where it was looked for, and no window opens;
// the next F1 looks again.
TEST_F(ManualJanela, ManualQueFaltaEDitoEProcuradoDeNovo)
{
    const QString bin = QString::fromStdString(pasta_.Caminho("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    p->janela.DefinePastaDoPrograma(bin);
    AbreComF1();
    const QString esperada = QString::fromUtf8("Não foi possível abrir o manual\no manual não está em %1/manual.md nem em "
                                               "%2/share/doc/quovara/manual.md")
                                 .arg(bin, QString::fromStdString(pasta_.Caminho()));
    EXPECT_EQ(p->dialogos.mensagens, QStringList{esperada});
    EXPECT_EQ(p->janela.Manual(), nullptr);

    GravaBytes(pasta_.Caminho("bin/manual.md"), "# Manual do Quovara\n");
    AbreComF1();
    ASSERT_NE(p->janela.Manual(), nullptr);
    QTRY_VERIFY(p->janela.Manual()->isVisible());
    EXPECT_EQ(p->dialogos.mensagens.size(), 1);
}

// A pipe named like the manual is refused at once, never waited on.
TEST_F(ManualJanela, ManualQueNaoEArquivoComumERecusado)
{
    ASSERT_EQ(::mkfifo(pasta_.Caminho("manual.md").c_str(), 0600), 0);
    p->janela.DefinePastaDoPrograma(QString::fromStdString(pasta_.Caminho()));
    p->Dispara("Manual1");
    ASSERT_EQ(p->dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p->dialogos.mensagens[0].startsWith(QString::fromUtf8("Não foi possível abrir o manual\n")));
    EXPECT_TRUE(p->dialogos.mensagens[0].endsWith(QString::fromUtf8("não é um arquivo comum")))
        << p->dialogos.mensagens[0].toStdString();
    EXPECT_EQ(p->janela.Manual(), nullptr);
}

// The build copies the manual of the sources beside the program, byte for
// byte, so that F1 in a build shows the manual being written.
TEST(ManualDaCompilacao, EOManualDasFontes)
{
    const std::string fontes = Exemplo("../docs/manual.md");
    EXPECT_EQ(LeBytes((PastaDaCompilacao() + "/manual.md").toStdString()), LeBytes(fontes));
}

} // namespace
