// The drawing settings dialog, the About box, and the window under a
// Brazilian locale.
#include <clocale>
#include <filesystem>

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "desenho/DesenhaEstrutura.h"
#include "interface/ApoioJanela.h"
#include "desenho/PintaDesenho.h"

namespace {

// Each test starts from a new program in a temporary folder, with ponte.dat already opened, so
// there is a drawn figure to compare against. The tests act inside the settings dialog through
// Configura, then check both the stored configuration and the painted figure, the latter against
// Esperada. The locale test does without this fixture because it has to write its data files and
// check the process locale before the program exists.
class Configuracao : public ::testing::Test {
protected:
    void SetUp() override
    {
        p = std::make_unique<Programa>();
        p->dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat")};
        p->Dispara("Abrir2");
    }
    // Ends the program while pasta_ still exists.
    void TearDown() override { p.reset(); }
    // What the drawing records of the present settings paint.
    QImage Esperada(int deslocamento = 0)
    {
        // Drawn afresh from the current configuration, so call it after the change under test. The
        // 787 × 379 size has to match the figure's, since QImage equality also compares
        // dimensions.
        return PintaDesenho(DesenhaEstrutura(p->configuracao, 787, 379, deslocamento), 787, 379);
    }
    // Opens the settings with the tool button; `acao` is what the person does.
    void Configura(const std::function<void()>& acao)
    {
        // The hook must be in place before the click, which is what shows the dialog. It holds
        // `acao` by reference, so it is cleared before returning; left set, it would dangle and
        // run for the next dialog.
        p->dialogos.aoMostrar = [&](QDialog&) { acao(); };
        p->Clica("SpeedButton6");
        p->dialogos.aoMostrar = nullptr;
    }

    PastaAtualTemporaria pasta_;  // before the program, which writes into it
    std::unique_ptr<Programa> p;
};

TEST_F(Configuracao, FecharSemMudarNadaRedesenhaIgual)
{
    const QImage antes = p->Figura();
    // Deleted first, so that finding it afterwards proves that closing the dialog wrote it again,
    // even with nothing changed.
    std::filesystem::remove("desenho.wmf");
    Configura([] {});
    EXPECT_EQ(p->Figura(), antes);
    EXPECT_TRUE(ArquivoExiste("desenho.wmf"));
    EXPECT_EQ(p->configuracao.Escala, "100");
    EXPECT_EQ(p->configuracao.TamanhoFonte, 14);
}

TEST_F(Configuracao, EscalaFonteCorENumerosMudamODesenho)
{
    const QImage antes = p->Figura();
    // Queued answer for the colour dialog that Button1 opens.
    p->dialogos.cores = {QColor(200, 0, 0)};
    Configura([&] {
        p->Digita("Edit10", "50");
        p->Digita("Edit9", "20");
        p->Clica("Button1");
    });
    EXPECT_EQ(p->configuracao.Escala, "50");
    EXPECT_EQ(p->configuracao.TamanhoFonte, 20);
    EXPECT_EQ(p->configuracao.CorDasBarras, (Cor{200, 0, 0}));
    // Shows that the settings had a visible effect; the comparison with Esperada alone would not.
    EXPECT_NE(p->Figura(), antes);
    EXPECT_EQ(p->Figura(), Esperada());

    Configura([&] { p->Filho<QCheckBox>("CheckBox1")->click(); });
    EXPECT_FALSE(p->configuracao.NumeroDasBarras);
    EXPECT_EQ(p->Figura(), Esperada());
}

TEST_F(Configuracao, EscalaComVirgulaFalhaNoDesenhoEDeixaAFigura)
{
    const QImage antes = p->Figura();
    Configura([&] { p->Digita("Edit10", "12,5"); });
    // Stops here if no error was recorded, since last() needs a non-empty list.
    ASSERT_FALSE(p->dialogos.erros.isEmpty());
    EXPECT_EQ(p->dialogos.erros.last(), "'12,5' is not a valid floating point value.");
    EXPECT_EQ(p->Figura(), antes);
}

TEST_F(Configuracao, FonteInvalidaMantemAUltimaValida)
{
    // Each text is typed in a new opening of the dialog, and the height stays at 14. The last one
    // leaves the field empty, yet the spinner then gives 14 + 1 = 15.
    for (const char* texto : {"150", "1", "abc", ""}) {
        Configura([&] { p->Digita("Edit9", texto); });
        EXPECT_EQ(p->configuracao.TamanhoFonte, 14) << texto;
    }
    // The spinner steps from the height in force.
    Configura([&] { p->ClicaSpinner("UpDown7", +1); });
    EXPECT_EQ(p->configuracao.TamanhoFonte, 15);
    EXPECT_EQ(p->Filho<QLineEdit>("Edit9")->text(), "15");
}

TEST_F(Configuracao, SpinnersParamNosLimites)
{
    // Both fields are put on a limit and pushed outwards: 100 stays 100 going up, and 10 stays 10
    // going down.
    Configura([&] {
        p->Digita("Edit9", "100");
        p->ClicaSpinner("UpDown7", +1);
        p->Digita("Edit10", "10");
        p->ClicaSpinner("UpDown8", -1);
    });
    EXPECT_EQ(p->configuracao.TamanhoFonte, 100);
    EXPECT_EQ(p->configuracao.Escala, "10");
}

TEST_F(Configuracao, SeletorDeCorAbreNaUltimaConfirmada)
{
    // The first opening confirms green and the second is cancelled (nullopt), so the second must
    // start at green and leave it in force.
    p->dialogos.cores = {QColor(0, 128, 0), std::nullopt};
    Configura([&] { p->Clica("Button1"); });
    Configura([&] { p->Clica("Button1"); });
    ASSERT_EQ(p->dialogos.coresIniciais.size(), 2);
    EXPECT_EQ(p->dialogos.coresIniciais[0], QColor(Qt::black));
    EXPECT_EQ(p->dialogos.coresIniciais[1], QColor(0, 128, 0));
    EXPECT_EQ(p->configuracao.CorDasBarras, (Cor{0, 128, 0}));
}

TEST_F(Configuracao, EnterEEscNaoFecham)
{
    p->config().show();
    QTest::keyClick(&p->config(), Qt::Key_Escape);
    EXPECT_TRUE(p->config().isVisible());
    // Qt reports the main Return key and the keypad Enter as different keys, so both are tried.
    QTest::keyClick(p->Filho<QLineEdit>("Edit9"), Qt::Key_Return);
    QTest::keyClick(p->Filho<QLineEdit>("Edit1"), Qt::Key_Enter);
    EXPECT_TRUE(p->config().isVisible());
    p->Filho<QPushButton>("Ok_Config")->click();
    EXPECT_FALSE(p->config().isVisible());
    // Even Ok_Config leaves the result at Rejected, so the result cannot tell that the button was
    // used.
    EXPECT_EQ(p->config().result(), QDialog::Rejected);
}

TEST_F(Configuracao, TituloSegueOArquivoLidoESalvo)
{
    Configura([&] { EXPECT_EQ(p->Filho<QLineEdit>("Edit1")->text(), "Ponte Pratt de 24 m em aço (kN, m)"); });
    Configura([&] { p->Digita("Edit1", "Ponte nova"); });
    p->dialogos.aSalvar = {QDir::current().absoluteFilePath("nova.dat")};
    p->Dispara("Salvar1");
    // The line breaks on both sides make this match a whole line, not part of a longer title.
    EXPECT_NE(LeBytes("nova.dat").find("\r\nPonte nova\r\n"), std::string::npos);
}

TEST_F(Configuracao, SobreFechaComEnter)
{
    // The checks inside the hook would pass unnoticed if no dialog were shown; this flag proves
    // that the hook ran.
    bool mostrado = false;
    p->dialogos.aoMostrar = [&](QDialog& dialogo) {
        mostrado = dialogo.isVisible();
        QTest::keyClick(&dialogo, Qt::Key_Return);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    };
    p->Dispara("Sobre1");
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(p->about().windowTitle(), "Sobre");
}

// Run by its own CTest entry in a process started under pt_BR.UTF-8.
TEST(LocaleBrasileiro, AbrirLeNumerosComPontoERelatorioIgualAoDoLocaleC)
{
    // Under a decimal point locale the rest would pass without proving anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "o processo não está em pt_BR";
    PastaAtualTemporaria pasta;
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    // Both strings have 20 characters, so the columns after the number do not move.
    bytes.replace(bytes.find("    3              2"), 20, "    3            2.5");
    GravaBytes("br.dat", bytes);
    GravaBytes("c.dat", bytes);
    {
        Programa p;
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");  // the window's creation
        // Whatever sets the user's locale again later, numbers keep their ".".
        std::setlocale(LC_ALL, "");
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        p.dialogos.aAbrir = {QDir::current().absoluteFilePath("br.dat")};
        p.Dispara("Abrir2");
        EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
        EXPECT_EQ(p.Celula("StringGrid3", 3, 1), "2.5");
        EXPECT_EQ(p.Celula("StringGrid2", 1, 1), "0.001");
    }
    // LC_ALL=C overrides the Brazilian locale that the command would inherit from this process.
    ASSERT_EQ(ExecutaComando(std::string("LC_ALL=C LANG=C '") + QUOVARA_CALC + "' c.dat"), 0);
    EXPECT_EQ(LeBytes("br.sai"), LeBytes("c.sai"));
    // Two empty reports would also compare equal.
    EXPECT_NE(LeBytes("br.sai"), "");
}

} // namespace
