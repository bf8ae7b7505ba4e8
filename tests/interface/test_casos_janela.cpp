// The load cases on the tab "Carregamento", and the rows a typed count
// brings into view, driven through the widgets.
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "calculo/Modelo.h"
#include "interface/ApoioJanela.h"
#include "interface/GradeEntrada.h"

using namespace RotinasCalculo;

namespace {

class CasosJanela : public ::testing::Test {
protected:
    // Chooses a case in the selector with the keyboard, as a person does.
    static void EscolheCaso(Programa& p, int caso)
    {
        auto* seletor = p.Filho<QComboBox>("CasoCarga");
        p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(3);
        seletor->setFocus();
        while (seletor->currentIndex() + 1 < caso) QTest::keyClick(seletor, Qt::Key_Down);
        while (seletor->currentIndex() + 1 > caso) QTest::keyClick(seletor, Qt::Key_Up);
    }

    // The loads of the model, every case, to compare two reads.
    static std::vector<std::string> Cargas()
    {
        std::vector<std::string> c{std::to_string(NumCasosCarga)};
        for (int q = 1; q <= NumCasosCarga; ++q) {
            c.push_back(std::to_string(NumNosCarregados[q]));
            for (int j = 1; j <= NumNosCarregados[q]; ++j)
                c.push_back(std::to_string(NoCarregado[j][q]) + " " + std::to_string(double(CargasNodais[j][1][q])) +
                            " " + std::to_string(double(CargasNodais[j][2][q])));
        }
        return c;
    }

    PastaAtualTemporaria pasta_;
};

TEST_F(CasosJanela, SeletorMostraCadaCasoComSeuTituloContagemELinhas)
{
    Programa p;
    auto* seletor = p.Filho<QComboBox>("CasoCarga");
    EXPECT_EQ(seletor->count(), 1);
    EXPECT_EQ(seletor->currentText(), "Caso 1 de 1");
    EXPECT_FALSE(p.Filho<QPushButton>("RemoveCaso")->isEnabled());

    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("limite.dat"), "limite.dat")};
    p.Dispara("Abrir2");
    ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(seletor->currentText(), "Caso 1 de 3");
    EXPECT_FALSE(p.Filho<QPushButton>("NovoCaso")->isEnabled());  // MaxCasosCarga
    EXPECT_TRUE(p.Filho<QPushButton>("RemoveCaso")->isEnabled());
    const struct {
        int caso;
        const char *titulo, *contagem;
        int linhas;
        const char *no, *cargaX;  // of the last row
    } casos[] = {
        {2, "Caso 2", "14", 14, "180", "10"},
        {3, "Caso 3", "28", 28, "180", "5"},
        {1, "Caso 1", "12", 12, "180", "0"},
    };
    for (const auto& c : casos) {
        EscolheCaso(p, c.caso);
        EXPECT_EQ(seletor->currentText(), QString("Caso %1 de 3").arg(c.caso));
        EXPECT_EQ(p.Filho<QLineEdit>("Edit8")->text(), c.titulo);
        EXPECT_EQ(p.Filho<QLineEdit>("Edit7")->text(), c.contagem);
        EXPECT_EQ(p.Linhas("StringGrid6"), c.linhas);
        // The view shows as many rows as the case has.
        EXPECT_EQ(p.Filho<GradeEntrada>("StringGrid6")->verticalHeader()->count(), c.linhas);
        EXPECT_EQ(p.Celula("StringGrid6", c.linhas, 1), c.no);
        EXPECT_EQ(p.Celula("StringGrid6", c.linhas, 2), c.cargaX);
    }
    EXPECT_FALSE(p.janela.HaAlteracoes());  // looking is no change
}

// Done when: limite.dat opened, saved under its own name, opened again and
// calculated gives the same model and the same report as before the save.
TEST_F(CasosJanela, TresCasosSalvosEReabertosDaoOMesmoModeloERelatorio)
{
    const QString limite = CopiaParaAqui(Exemplo("limite.dat"), "limite.dat");
    Programa p;
    p.dialogos.aAbrir = {limite};
    p.Dispara("Abrir2");
    ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    const std::vector<std::string> antes = Cargas();
    const QString relatorio = p.Resultados();
    const std::string sai = LeBytes("limite.sai");
    ASSERT_EQ(antes[0], "3");

    p.dialogos.aSalvar = {limite};
    p.Clica("SpeedButton3");
    ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    std::filesystem::remove("limite.sai");
    p.dialogos.aAbrir = {limite};
    p.Dispara("Abrir2");
    EXPECT_TRUE(p.dialogos.perguntas.isEmpty());
    EXPECT_EQ(Cargas(), antes);
    EXPECT_EQ(p.Resultados(), relatorio);
    EXPECT_EQ(LeBytes("limite.sai"), sai);
    const std::string salvo = LeBytes("limite.dat");
    EXPECT_NE(salvo.find("CARREGAMENTO =     3\r\nCaso 1 = 12\r\n"), std::string::npos);
    EXPECT_NE(salvo.find("\r\nCaso 2 = 14\r\n"), std::string::npos);
    EXPECT_NE(salvo.find("\r\nCaso 3 = 28\r\n"), std::string::npos);

    // quovara-calc --regrava saves the same file.
    ASSERT_EQ(ExecutaComando(std::string("'") + QUOVARA_CALC + "' --regrava '" + Exemplo("limite.dat") + "' r.dat"), 0);
    EXPECT_EQ(LeBytes("r.dat"), salvo);
}

TEST_F(CasosJanela, CasoAcrescentadoDigitadoERemovidoPelosBotoes)
{
    Programa p;
    const QString exemplo = CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "exemplo.dat");
    const std::string original = LeBytes("exemplo.dat");
    p.dialogos.aAbrir = {exemplo};
    p.Dispara("Abrir2");
    p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(3);
    p.Clica("NovoCaso");
    EXPECT_EQ(p.Filho<QComboBox>("CasoCarga")->currentText(), "Caso 2 de 2");
    EXPECT_EQ(p.Filho<QLineEdit>("Edit8")->text(), "----Carregamento ----");
    EXPECT_EQ(p.Celula("StringGrid6", 1, 0), "1");
    p.Digita("Edit8", "Vento");
    p.Digita("Edit7", "2");
    const char* cargas[2][3] = {{"2", "5", "0"}, {"3", "5", "0"}};
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 3; ++k) p.DigitaCelula("StringGrid6", j + 1, k + 1, cargas[j][k]);
    p.dialogos.aSalvar = {Local("dois.dat")};
    p.Dispara("Salvar1");
    ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(LeBytes("dois.dat"), original.substr(0, original.find("CARREGAMENTO")) +
                                       LinhasCrLf({"CARREGAMENTO =     2", "----Carregamento ---- = 1",
                                                   "         3             10            -20", "Vento = 2",
                                                   "         2              5              0",
                                                   "         3              5              0"}));
    EXPECT_EQ(NumCasosCarga, 2);
    EXPECT_EQ(p.Filho<QComboBox>("CasoCarga")->currentText(), "Caso 1 de 2");

    // Case 2 removed: the one-case file comes back byte for byte.
    EscolheCaso(p, 2);
    p.Clica("RemoveCaso");
    EXPECT_EQ(p.Filho<QComboBox>("CasoCarga")->count(), 1);
    EXPECT_EQ(p.Filho<QLineEdit>("Edit7")->text(), "1");
    p.dialogos.aSalvar = {Local("um.dat")};
    p.Dispara("Salvar1");
    EXPECT_EQ(LeBytes("um.dat"), original);
}

// A new case with only "Carga X" typed: its empty "Nó" would let the
// reader take 777 for the node and shift the loads. The save is refused
// before anything is written, naming the cell; the file, the tables and
// the model stay as they were, and the caption keeps its "*".
TEST_F(CasosJanela, CelulaVaziaDeUmCasoNovoRecusadaAoSalvar)
{
    Programa p;
    const QString exemplo = CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "exemplo.dat");
    const std::string original = LeBytes("exemplo.dat");
    p.dialogos.aAbrir = {exemplo};
    p.Dispara("Abrir2");
    p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(3);
    p.Clica("NovoCaso");
    p.DigitaCelula("StringGrid6", 1, 2, "777");
    const std::vector<std::string> antes = Cargas();
    p.dialogos.aSalvar = {exemplo};
    p.Dispara("Salvar1");
    EXPECT_EQ(p.dialogos.mensagens,
              QStringList{"Não foi possível salvar\nCarregamento, caso 2, linha 1: a coluna Nó está vazia"});
    EXPECT_EQ(LeBytes("exemplo.dat"), original);
    EXPECT_EQ(Cargas(), antes);
    EXPECT_EQ(p.Filho<QComboBox>("CasoCarga")->currentText(), "Caso 2 de 2");
    EXPECT_EQ(p.Celula("StringGrid6", 1, 2), "777");
    EXPECT_EQ(p.Celula("StringGrid6", 1, 1), "");
    EXPECT_EQ(p.janela.windowTitle(), "*" + exemplo);
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).filter(".quovara-"), QStringList{});
}

// A count typed into its box: every row it brings into view has its number
// and defaults, so that the table can be filled and saved.
TEST_F(CasosJanela, ContagemDigitadaNumeraCadaLinhaNova)
{
    Programa p;
    p.Digita("Edit5", "3");
    ASSERT_EQ(p.Linhas("StringGrid4"), 3);
    for (int linha = 1; linha <= 3; ++linha) {
        EXPECT_EQ(p.Celula("StringGrid4", linha, 0), QString::number(linha));
        EXPECT_EQ(p.Celula("StringGrid4", linha, 3), "1");
        EXPECT_EQ(p.Celula("StringGrid4", linha, 4), "1");
    }
    p.DigitaCelula("StringGrid1", 1, 1, "1000");
    p.DigitaCelula("StringGrid2", 1, 1, "1");
    p.Digita("Edit4", "3");
    const char* nos[3][2] = {{"0", "0"}, {"4", "0"}, {"4", "3"}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) p.DigitaCelula("StringGrid3", i + 1, k + 1, nos[i][k]);
    const char* barras[3][2] = {{"1", "2"}, {"2", "3"}, {"1", "3"}};
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 2; ++k) p.DigitaCelula("StringGrid4", b + 1, k + 1, barras[b][k]);
    p.DigitaCelula("StringGrid5", 1, 1, "1");
    p.DigitaCelula("StringGrid5", 1, 2, "11");
    p.Digita("Edit7", "0");
    p.dialogos.aSalvar = {Local("tres.dat")};
    p.Dispara("Salvar1");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(NumBarras, 3);
    EXPECT_EQ(Incidencias[3][2], 3);

    // A row typed in and hidden keeps its text when a typed count shows it again.
    p.DigitaCelula("StringGrid4", 2, 3, "2");
    p.Digita("Edit5", "1");
    p.Digita("Edit5", "4");
    EXPECT_EQ(p.Celula("StringGrid4", 2, 3), "2");
    EXPECT_EQ(p.Celula("StringGrid4", 3, 2), "3");
    EXPECT_EQ(p.Celula("StringGrid4", 4, 0), "4");
    EXPECT_TRUE(p.dialogos.erros.isEmpty()) << p.dialogos.erros.join('|').toStdString();
}

} // namespace
