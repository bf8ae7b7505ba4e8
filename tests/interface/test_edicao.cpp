// The input tables edited as a spreadsheet through the widgets: copy, paste
// from the clipboard (decimal commas made points), Delete, and undo and redo
// of every change of the input from the menu "Editar".
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "entrada/Alteracao.h"
#include "interface/ApoioJanela.h"
#include "interface/GradeEntrada.h"

namespace {

// Everything table t holds, hidden rows included, with its count box.
std::vector<std::string> Tudo(const EstadoEntrada& estado, Tabela t)
{
    const TabelaEntrada& g = estado.Grade(t);
    std::vector<std::string> tudo{estado.Caixa(t).Texto, std::to_string(estado.Caixa(t).Posicao),
                                  std::to_string(g.NumLinhas())};
    for (int l = 0; l < 60; ++l)
        for (int c = 0; c < g.NumColunas(); ++c) tudo.push_back(g.Celula(c, l));
    return tudo;
}

class Edicao : public ::testing::Test {
protected:
    void SetUp() override
    {
        p = std::make_unique<Programa>();
        p->janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p->janela));
    }
    void TearDown() override { p.reset(); }

    GradeEntrada* Grade(const char* nome) { return p->Filho<GradeEntrada>(nome); }
    EstadoEntrada& Estado() { return p->janela.Estado(); }

    // A key pressed in the widget that has the focus, as a keyboard sends it.
    static void Tecla(QWidget* alvo, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla), modificadores);
        QCoreApplication::processEvents();
    }
    void Atual(GradeEntrada* grade, int linha, int coluna)
    {
        grade->setCurrentIndex(grade->model()->index(linha - 1, coluna - 1));
    }
    QString Legenda()
    {
        QCoreApplication::processEvents();
        return p->janela.windowTitle();
    }

    std::unique_ptr<Programa> p;
};

// A block of 40 rows as a spreadsheet in Portuguese copies them: the node
// number, X and Y, with decimal commas.
QString BlocoDeNos()
{
    QString texto;
    for (int i = 1; i <= 40; ++i)
        texto += QString("%1\t%2,5\t-0,%3\r\n").arg(i).arg(i * 2).arg(i == 40 ? "25" : "5");
    return texto;
}

TEST_F(Edicao, ColaBlocoNaTabelaDeNosSobeAQuantidadeETrocaAsVirgulas)
{
    const auto antes = Tudo(Estado(), Tabela::Nos);
    QApplication::clipboard()->setText(BlocoDeNos());
    GradeEntrada* nos = Grade("StringGrid3");
    Atual(nos, 1, 1);
    Tecla(nos, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(Estado().Caixa(Tabela::Nos).Texto, "40");
    EXPECT_EQ(p->Filho<QLineEdit>("Edit4")->text(), "40");
    EXPECT_EQ(p->Linhas("StringGrid3"), 40);
    for (int i : {1, 2, 17, 40}) {
        EXPECT_EQ(p->Celula("StringGrid3", i, 0), QString::number(i));
        EXPECT_EQ(p->Celula("StringGrid3", i, 1), QString("%1.5").arg(i * 2));
    }
    EXPECT_EQ(p->Celula("StringGrid3", 39, 2), "-0.5");
    EXPECT_EQ(p->Celula("StringGrid3", 40, 2), "-0.25");
    EXPECT_EQ(p->Filho<QStatusBar>("StatusBar1")->currentMessage(),
              "Colados 40 × 2 valores; 80 números com vírgula decimal passaram a ter ponto; a primeira coluna, com "
              "os números das linhas, ficou de fora.");
    EXPECT_EQ(nos->selectionModel()->selectedIndexes().size(), 80);
    EXPECT_TRUE(Legenda().startsWith("*"));

    // One undo takes it all back, the hidden rows included.
    p->Dispara("Desfazer1");
    EXPECT_EQ(Tudo(Estado(), Tabela::Nos), antes);
    EXPECT_EQ(p->Filho<QLineEdit>("Edit4")->text(), "1");
    EXPECT_EQ(p->Linhas("StringGrid3"), 1);
    EXPECT_EQ(Legenda(), "Quovara");
    p->Dispara("Refazer1");
    EXPECT_EQ(p->Linhas("StringGrid3"), 40);
    EXPECT_EQ(p->Celula("StringGrid3", 40, 2), "-0.25");
}

// The new rows of the bars table get their numbers and defaults; the
// columns beyond the last are left out.
TEST_F(Edicao, ColaNaTabelaDeBarrasComPadroesEColunasDeFora)
{
    QApplication::clipboard()->setText("1;2;1;1;9;9\n2;3;1;2;9;9\n3;1;2;1;9;9\n");
    GradeEntrada* barras = Grade("StringGrid4");
    Atual(barras, 1, 1);
    Tecla(barras, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p->Linhas("StringGrid4"), 3);
    EXPECT_EQ(p->Celula("StringGrid4", 3, 0), "3");
    EXPECT_EQ(p->Celula("StringGrid4", 3, 2), "1");
    EXPECT_EQ(p->Celula("StringGrid4", 2, 4), "2");
    EXPECT_EQ(p->Filho<QStatusBar>("StatusBar1")->currentMessage(),
              "Colados 3 × 4 valores; 6 valores além da última coluna ficaram de fora.");

    // Two columns from the third row on: the count handler's defaults
    // stand in the columns the block does not reach.
    QApplication::clipboard()->setText("4\t5\n5\t6\n");
    Atual(barras, 3, 1);
    Tecla(barras, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p->Linhas("StringGrid4"), 4);
    EXPECT_EQ(p->Celula("StringGrid4", 4, 0), "4");
    EXPECT_EQ(p->Celula("StringGrid4", 4, 1), "5");
    EXPECT_EQ(p->Celula("StringGrid4", 4, 3), "1");
    EXPECT_EQ(p->Celula("StringGrid4", 4, 4), "1");
}

TEST_F(Edicao, CopiaUmBlocoEColaEmOutraTabela)
{
    PastaAtualTemporaria pasta;
    p->dialogos.aAbrir = {CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "t.dat")};
    p->Dispara("Abrir2");
    GradeEntrada* nos = Grade("StringGrid3");
    nos->selectionModel()->select(QItemSelection(nos->model()->index(1, 0), nos->model()->index(2, 1)),
                                  QItemSelectionModel::ClearAndSelect);
    Tecla(nos, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "4\t0\n2\t3\n");

    p->janela.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(3);
    GradeEntrada* cargas = Grade("StringGrid6");
    Atual(cargas, 1, 2);
    Tecla(cargas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p->Linhas("StringGrid6"), 2);
    EXPECT_EQ(p->Celula("StringGrid6", 1, 1), "3");
    EXPECT_EQ(p->Celula("StringGrid6", 1, 2), "4");
    EXPECT_EQ(p->Celula("StringGrid6", 1, 3), "0");
    EXPECT_EQ(p->Celula("StringGrid6", 2, 0), "2");
    EXPECT_EQ(p->Celula("StringGrid6", 2, 2), "2");
    EXPECT_EQ(p->Celula("StringGrid6", 2, 3), "3");
    EXPECT_EQ(p->Filho<QStatusBar>("StatusBar1")->currentMessage(), "Colados 2 × 2 valores.");
}

TEST_F(Edicao, DeleteApagaAsCelulasSelecionadasEDesfazerAsTraz)
{
    PastaAtualTemporaria pasta;
    p->dialogos.aAbrir = {CopiaParaAqui(Exemplo("trelica-exemplo.dat"), "t.dat")};
    p->Dispara("Abrir2");
    ASSERT_EQ(Legenda(), QDir::current().absoluteFilePath("t.dat"));
    EXPECT_FALSE(p->Filho<QAction>("Desfazer1")->isEnabled());
    GradeEntrada* barras = Grade("StringGrid4");
    barras->selectionModel()->select(QItemSelection(barras->model()->index(0, 0), barras->model()->index(1, 1)),
                                     QItemSelectionModel::ClearAndSelect);
    Tecla(barras, Qt::Key_Delete);
    EXPECT_EQ(p->Celula("StringGrid4", 1, 1), "");
    EXPECT_EQ(p->Celula("StringGrid4", 2, 2), "");
    EXPECT_EQ(p->Celula("StringGrid4", 1, 0), "1");
    EXPECT_EQ(p->Celula("StringGrid4", 3, 1), "1");
    EXPECT_TRUE(Legenda().startsWith("*"));
    // Ctrl+Z from the table: back as read, the caption without its "*".
    Tecla(barras, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p->Celula("StringGrid4", 1, 1), "1");
    EXPECT_EQ(p->Celula("StringGrid4", 2, 2), "3");
    EXPECT_EQ(Legenda(), QDir::current().absoluteFilePath("t.dat"));
    Tecla(barras, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p->Celula("StringGrid4", 1, 1), "");
}

// Every change of the input in one stack: cells typed, counts, the title of
// the load case and the structure's title; a count typed key by key is
// undone at once.
TEST_F(Edicao, DesfazERefazCelulasQuantidadesETitulos)
{
    QMenuBar* menus = p->janela.menuBar();
    ASSERT_GE(menus->actions().size(), 2);
    EXPECT_EQ(menus->actions()[1]->text(), "Editar");
    EXPECT_EQ(menus->actions()[1]->menu()->actions()[0]->text(), "Desfazer");
    EXPECT_EQ(menus->actions()[1]->menu()->actions()[1]->text(), "Refazer");

    p->DigitaCelula("StringGrid3", 1, 1, "2.5");
    p->Digita("Edit5", "12");  // "1", "12"
    p->Digita("Edit8", "Vento");
    const std::string tituloInicial = p->configuracao.Titulo;
    p->dialogos.aoMostrar = [](QDialog& d) {
        QLineEdit* titulo = d.findChild<QLineEdit*>("Edit1");
        titulo->selectAll();
        QTest::keyClicks(titulo, "Ponte nova");
    };
    p->Clica("SpeedButton6");
    ASSERT_EQ(p->configuracao.Titulo, "Ponte nova");

    p->Dispara("Desfazer1");
    EXPECT_EQ(p->configuracao.Titulo, tituloInicial);
    p->Dispara("Desfazer1");
    EXPECT_EQ(p->Filho<QLineEdit>("Edit8")->text(), "----Carregamento ----");
    p->Dispara("Desfazer1");
    EXPECT_EQ(p->Filho<QLineEdit>("Edit5")->text(), "1");
    EXPECT_EQ(p->Linhas("StringGrid4"), 1);
    p->Dispara("Desfazer1");
    EXPECT_EQ(p->Celula("StringGrid3", 1, 1), "");
    EXPECT_FALSE(p->Filho<QAction>("Desfazer1")->isEnabled());
    EXPECT_EQ(Legenda(), "Quovara");

    for (int i = 0; i < 4; ++i) p->Dispara("Refazer1");
    EXPECT_EQ(p->Celula("StringGrid3", 1, 1), "2.5");
    EXPECT_EQ(p->Linhas("StringGrid4"), 12);
    EXPECT_EQ(p->Filho<QLineEdit>("Edit8")->text(), "Vento");
    EXPECT_EQ(p->configuracao.Titulo, "Ponte nova");

    // Ctrl+Z in a count box is the menu's, not the box's own.
    Tecla(p->Filho<QLineEdit>("Edit5"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p->configuracao.Titulo, tituloInicial);
    EXPECT_EQ(p->Filho<QLineEdit>("Edit5")->text(), "12");

    // Novo leaves nothing to undo.
    p->dialogos.respostas = {Resposta::Nao};
    p->Dispara("Novo1");
    EXPECT_FALSE(p->Filho<QAction>("Desfazer1")->isEnabled());
    EXPECT_FALSE(p->Filho<QAction>("Refazer1")->isEnabled());
}

// A paste acts on the load case shown; undoing it shows that case again.
// Adding and removing cases are undone too.
TEST_F(Edicao, CasosDeCargaNaPilha)
{
    p->Clica("NovoCaso");
    ASSERT_EQ(Estado().NumCasos(), 2);
    QApplication::clipboard()->setText("3\t0\t-10\n");
    GradeEntrada* cargas = Grade("StringGrid6");
    Atual(cargas, 1, 1);
    Tecla(cargas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Estado().GradeDoCaso(2).Celula(3, 1), "-10");
    EXPECT_EQ(Estado().GradeDoCaso(1).Celula(3, 1), "");

    auto* seletor = p->Filho<QComboBox>("CasoCarga");
    Estado().MostraCaso(1);
    ASSERT_EQ(seletor->currentIndex(), 0);
    p->Dispara("Desfazer1");
    EXPECT_EQ(Estado().CasoMostrado(), 2);
    EXPECT_EQ(seletor->currentIndex(), 1);
    EXPECT_EQ(p->Celula("StringGrid6", 1, 3), "");

    p->Clica("RemoveCaso");
    EXPECT_EQ(Estado().NumCasos(), 1);
    p->Dispara("Desfazer1");
    EXPECT_EQ(Estado().NumCasos(), 2);
    p->Dispara("Desfazer1");
    EXPECT_EQ(Estado().NumCasos(), 1);
    EXPECT_EQ(seletor->count(), 1);
    p->Dispara("Refazer1");
    EXPECT_EQ(Estado().NumCasos(), 2);
    EXPECT_EQ(Estado().GradeDoCaso(2).Celula(3, 1), "");
    EXPECT_EQ(Legenda(), "*Quovara");
    // Added and removed again: the input as at start, nothing to save.
    p->Dispara("Refazer1");
    EXPECT_EQ(Estado().NumCasos(), 1);
    EXPECT_EQ(Legenda(), "Quovara");
}

} // namespace
