// What the window does with a model that does not hold the current data
// file, with a desenho.wmf it cannot write, and where its windows appear.
#include <filesystem>

#include <QDir>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "controles/PosicaoJanela.h"
#include "interface/ApoioJanela.h"

namespace {

class ModeloJanela : public ::testing::Test {
protected:
    PastaAtualTemporaria pasta_;
};

// A good file, then one whose load line says 100,0: the reader stops at
// step 7 and the model mixes the two files. Nothing uses that mixture.
TEST_F(ModeloJanela, LeituraInterrompidaNaoAlimentaCalculoNemDesenho)
{
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat")};
    p.Dispara("Abrir2");
    ASSERT_FALSE(EmBranco(p.Figura()));
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    bytes.replace(bytes.find("10            -20"), 17, "100,0          -20");
    GravaBytes("x.dat", bytes);
    p.dialogos.aAbrir = {Local("x.dat")};
    p.Dispara("Abrir2");
    EXPECT_EQ(p.dialogos.mensagens, QStringList{"Leitura interrompida na etapa 7 (LerCarregamento)\n"
                                                "linha 20: \"100,0\" não é um número real — use ponto como "
                                                "separador decimal"});
    EXPECT_TRUE(EmBranco(p.Figura()));
    EXPECT_FALSE(ArquivoExiste("x.sai"));
    // What the stopped read put into the titles is no change of the user's;
    // the caption says the read stopped.
    EXPECT_EQ(p.janela.windowTitle(), Local("x.dat") + " — leitura interrompida");
    EXPECT_FALSE(p.janela.HaAlteracoes());

    const QString recusa = "A leitura de " + Local("x.dat") +
                           " foi interrompida na etapa 7 (LerCarregamento). Corrija o arquivo ou salve as tabelas "
                           "antes de ";
    // The refusal comes before the question about changed tables.
    p.DigitaCelula("StringGrid3", 1, 1, "0.25");
    p.dialogos.mensagens.clear();
    p.Dispara("Calcula1");
    p.Clica("SpeedButton5");
    EXPECT_EQ(p.dialogos.mensagens, (QStringList{recusa + "calcular.", recusa + "desenhar."}));
    EXPECT_TRUE(p.dialogos.perguntas.isEmpty());
    EXPECT_FALSE(ArquivoExiste("x.sai"));
    // The redraws draw nothing either, and say why.
    std::filesystem::remove("desenho.wmf");
    p.dialogos.mensagens.clear();
    p.ClicaSpinner("UpDown9", +1);
    p.Clica("SpeedButton6");
    EXPECT_EQ(p.dialogos.mensagens, (QStringList{recusa + "desenhar.", recusa + "desenhar."}));
    EXPECT_TRUE(EmBranco(p.Figura()));
    EXPECT_FALSE(ArquivoExiste("desenho.wmf"));

    // The tables saved (Salvar first says they are not x.dat's contents):
    // the model holds them, and all works again.
    p.dialogos.mensagens.clear();
    p.dialogos.aSalvar = {Local("y.dat")};
    p.Dispara("Salvar1");
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p.dialogos.mensagens[0].startsWith("A leitura de " + Local("x.dat") + " foi interrompida:"));
    p.dialogos.mensagens.clear();
    p.Dispara("Calcula1");
    p.Dispara("desenhaestrutura1");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_TRUE(ArquivoExiste("y.sai"));
    EXPECT_FALSE(EmBranco(p.Figura()));
}

TEST_F(ModeloJanela, ArquivoQueNaoAbreOuReleituraQueParaTambemNaoSaoCalculados)
{
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat"), Local("falta.dat")};
    p.Dispara("Abrir2");
    p.Dispara("Abrir2");
    p.dialogos.mensagens.clear();
    p.Dispara("Calcula1");
    EXPECT_EQ(p.dialogos.mensagens,
              QStringList{"O arquivo " + Local("falta.dat") +
                          " não foi lido. Abra-o ou salve as tabelas antes de calcular."});
    EXPECT_FALSE(ArquivoExiste("falta.sai"));
    EXPECT_TRUE(EmBranco(p.Figura()));

    // A save whose read-back stops: "Não foi possível salvar", then the refusal.
    p.dialogos.respostas = {Resposta::Nao};
    p.dialogos.aAbrir = {Local("ponte.dat")};
    p.Dispara("Abrir2");
    p.DigitaCelula("StringGrid1", 1, 1, "1,5");
    p.dialogos.mensagens.clear();
    p.dialogos.aSalvar = {Local("virgula.dat")};
    p.Dispara("Salvar1");
    p.Dispara("Calcula1");
    ASSERT_EQ(p.dialogos.mensagens.size(), 2);
    EXPECT_EQ(p.dialogos.mensagens[0], "Não foi possível salvar\nLeitura interrompida na etapa 4 (LerPropElasticas)\n"
                                       "linha 39: \"1,5\" não é um número real — use ponto como separador decimal");
    EXPECT_TRUE(p.dialogos.mensagens[1].startsWith("A leitura de " + Local("virgula.dat")));
    EXPECT_FALSE(ArquivoExiste("virgula.sai"));
}

// A current folder where desenho.wmf cannot be written: the file is still
// opened, drawn on screen and analysed; the failure is its own warning,
// once per command.
TEST_F(ModeloJanela, DesenhoWmfQueNaoPodeSerGravadoEUmAvisoAParte)
{
    std::filesystem::create_directory("desenho.wmf");
    const QString aviso = "Não foi possível gravar desenho.wmf: é uma pasta";
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "e.dat")};
    p.Dispara("Abrir2");
    EXPECT_EQ(p.dialogos.mensagens, QStringList{aviso});
    EXPECT_EQ(p.janela.windowTitle(), Local("e.dat"));
    EXPECT_FALSE(EmBranco(p.Figura()));
    EXPECT_TRUE(ArquivoExiste("e.sai"));
    EXPECT_FALSE(p.Resultados().isEmpty());
    EXPECT_EQ(p.AbaAtual(), "TabSheet5");

    const std::vector<std::pair<const char*, std::function<void()>>> comandos{
        {"desenha estrutura", [&] { p.Dispara("desenhaestrutura1"); }},
        {"deslocamento", [&] { p.ClicaSpinner("UpDown9", +1); }},
        {"configuração", [&] { p.Clica("SpeedButton6"); }},
        {"calcula", [&] { p.Dispara("Calcula1"); }},  // draws nothing
    };
    for (const auto& [nome, comando] : comandos) {
        p.dialogos.mensagens.clear();
        comando();
        EXPECT_EQ(p.dialogos.mensagens, std::string(nome) == "calcula" ? QStringList{} : QStringList{aviso}) << nome;
    }
    EXPECT_TRUE(p.dialogos.erros.isEmpty());
}

TEST(PosicaoJanela, DentroDaAreaDisponivelOMaisPertoPossivelDoProjetado)
{
    const struct {
        QRect area;
        QSize moldura;
        QPoint esperado;
    } casos[] = {
        {{0, 0, 1600, 900}, {802, 545}, {520, 270}},   // room for it: as designed
        {{0, 0, 1280, 800}, {802, 545}, {478, 255}},   // moved left and up
        {{0, 30, 1280, 770}, {802, 545}, {478, 255}},  // a panel at the top
        {{0, 0, 1280, 740}, {802, 545}, {478, 195}},   // a task bar at the bottom
        {{0, 0, 640, 480}, {802, 545}, {0, 0}},        // too big: its corner stays on the screen
        {{1600, 0, 1280, 800}, {802, 545}, {1600, 255}},
    };
    for (const auto& c : casos) EXPECT_EQ(PosicaoDentroDaArea(c.area, c.moldura, {520, 270}), c.esperado) << c.esperado.x();
}

// The main window inside the screen, the two dialogs centred on it.
TEST_F(ModeloJanela, JanelaNaTelaECaixasCentradas)
{
    Programa p;
    const QRect area = p.janela.screen()->availableGeometry();
    const QRect janela = p.janela.frameGeometry();
    // Each way, inside the area, or from its edge when it cannot fit.
    EXPECT_TRUE(janela.right() <= area.right() || janela.left() == area.left()) << janela.x();
    EXPECT_TRUE(janela.bottom() <= area.bottom() || janela.top() == area.top()) << janela.y();
    EXPECT_EQ(janela.topLeft(), PosicaoDentroDaArea(area, janela.size(), {520, 270}));
    EXPECT_NE(janela.topLeft(), QPoint(520, 270)) << "a tela de teste é menor que 1320 × 800";

    QList<QPoint> centros;
    p.dialogos.aoMostrar = [&](QDialog& dialogo) { centros << dialogo.frameGeometry().center(); };
    p.Dispara("Sobre1");
    p.Clica("SpeedButton6");
    ASSERT_EQ(centros.size(), 2);
    for (const QPoint& centro : centros) {
        EXPECT_LE(std::abs(centro.x() - area.center().x()), 1) << centro.x();
        EXPECT_LE(std::abs(centro.y() - area.center().y()), 1) << centro.y();
    }
}

} // namespace
