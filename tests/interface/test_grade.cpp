// The input tables as a person uses them: keys typed at any pace after any
// way of starting an edit, and the scroll bars of a long table.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "interface/ApoioJanela.h"
#include "interface/GradeEntrada.h"

namespace {

class Grade : public ::testing::Test {
protected:
    void SetUp() override
    {
        p = std::make_unique<Programa>();
        p->janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p->janela));
    }
    void TearDown() override { p.reset(); }

    GradeEntrada* Barras() { return p->Filho<GradeEntrada>("StringGrid4"); }

    // Whether a cell of the bars table is open for editing.
    bool Editando()
    {
        for (QLineEdit* editor : Barras()->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible()) return true;
        return false;
    }

    // The middle of a cell of the bars table, on its viewport.
    QPoint Centro(int linha, int coluna)
    {
        return Barras()->visualRect(Barras()->model()->index(linha - 1, coluna - 1)).center();
    }

    // Keys as a keyboard sends them: each to the widget that has the focus
    // when it is pressed, the event loop running between them.
    static void Tecla(Qt::Key tecla, char texto = 0)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        if (texto)
            QTest::keyClick(foco, texto);
        else
            QTest::keyClick(foco, tecla);
        QCoreApplication::processEvents();
    }
    static void Digita(const char* texto)
    {
        for (const char* c = texto; *c; ++c) Tecla(Qt::Key_unknown, *c);
    }

    // A click well apart from the one before, so that no two make a double click.
    void Clica(const QPoint& ponto)
    {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(Barras()->viewport(), Qt::LeftButton, {}, ponto);
    }

    // Cell (1, 2) holds "5" and has just become the current cell by a click
    // (on a cell that was not current, which starts no edit).
    void ClicaNaCelula()
    {
        p->DigitaCelula("StringGrid4", 1, 2, "5");
        Barras()->setFocus();
        Barras()->setCurrentIndex(Barras()->model()->index(0, 0));
        Clica(Centro(1, 2));
        ASSERT_FALSE(Editando());
    }

    PastaAtualTemporaria pasta_;
    std::unique_ptr<Programa> p;
};

TEST_F(Grade, CadaTeclaChegaACelulaQualquerQueSejaAEsperaDepoisDoClique)
{
    p->MostraAbaDe(Barras());
    for (const int espera : {0, 50, 100, 200, 300, 600}) {
        ClicaNaCelula();
        Clica(Centro(1, 2));  // a click on the current cell
        QTest::qWait(espera);
        Digita("9.25");
        Tecla(Qt::Key_Return);
        QTest::qWait(QApplication::doubleClickInterval() + 50);  // no late edit may follow
        EXPECT_EQ(p->Celula("StringGrid4", 1, 2), "9.25") << espera << " ms";
        EXPECT_FALSE(Editando()) << espera << " ms";
    }
}

TEST_F(Grade, EdicaoPorF2PorDuploCliqueOuPorTeclaGuardaTudoOQueSeDigita)
{
    p->MostraAbaDe(Barras());
    const struct {
        const char* nome;
        std::function<void()> comeca;
    } modos[] = {
        {"F2", [&] { Tecla(Qt::Key_F2); }},
        {"duplo clique", [&] { QTest::mouseDClick(Barras()->viewport(), Qt::LeftButton, {}, Centro(1, 2)); }},
        {"duplo clique na atual",
         [&] {
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             QTest::mouseDClick(Barras()->viewport(), Qt::LeftButton, {}, Centro(1, 2));
         }},
        {"tecla", [] {}},
    };
    for (const auto& modo : modos) {
        for (const int espera : {0, 150, 300}) {
            ClicaNaCelula();
            modo.comeca();
            QTest::qWait(espera);
            Digita("-12.5");
            Tecla(Qt::Key_Return);
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            EXPECT_EQ(p->Celula("StringGrid4", 1, 2), "-12.5") << modo.nome << ", " << espera << " ms";
            EXPECT_FALSE(Editando()) << modo.nome << ", " << espera << " ms";
        }
    }
}

TEST_F(Grade, CliqueNaCelulaAtualSemTeclaAbreAEdicaoDepoisDoIntervaloDeDuploClique)
{
    p->MostraAbaDe(Barras());
    ClicaNaCelula();
    Clica(Centro(1, 2));
    EXPECT_FALSE(Editando());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_TRUE(Editando());
    Digita("7");  // the old text is selected: typing replaces it
    Tecla(Qt::Key_Return);
    EXPECT_EQ(p->Celula("StringGrid4", 1, 2), "7");
}

// A scroll bar of a table painted as a lone scroll bar of the same state
// paints itself, and not as a header section with the corner's title.
TEST_F(Grade, BarrasDeRolagemDeTabelaLongaSaoAsDaPlataforma)
{
    p->dialogos.aAbrir = {CopiaParaAqui(Exemplo("limite.dat"), "limite.dat")};
    p->Dispara("Abrir2");
    ASSERT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join('|').toStdString();
    // The 28 loads of case 3.
    p->Filho<QComboBox>("CasoCarga")->activated(2);
    for (const char* nome : {"StringGrid3", "StringGrid4", "StringGrid6"}) {
        auto* grade = p->Filho<GradeEntrada>(nome);
        p->MostraAbaDe(grade);
        QCoreApplication::processEvents();
        QScrollBar* barra = grade->verticalScrollBar();
        ASSERT_TRUE(barra->isVisible()) << nome;
        barra->setValue(barra->maximum() / 2);
        QScrollBar sozinha(Qt::Vertical);
        sozinha.setRange(barra->minimum(), barra->maximum());
        sozinha.setPageStep(barra->pageStep());
        sozinha.setValue(barra->value());
        sozinha.setPalette(barra->palette());
        sozinha.resize(barra->size());
        const auto figura = [](QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        EXPECT_EQ(figura(*barra), figura(sozinha)) << nome;

        // And it still scrolls the table.
        const int primeira = grade->rowAt(0);
        barra->setValue(barra->maximum());
        EXPECT_GT(grade->rowAt(0), primeira) << nome;
    }
    // The corner still holds the title of the number column.
    auto* canto = p->Filho<GradeEntrada>("StringGrid4")->findChild<QAbstractButton*>();
    ASSERT_NE(canto, nullptr);
    QImage pintado(canto->size(), QImage::Format_RGB32);
    {
        QStyleOptionHeader opcao;
        opcao.initFrom(canto);
        opcao.palette = p->Filho<GradeEntrada>("StringGrid4")->palette();
        opcao.state = QStyle::State_Enabled | QStyle::State_Raised;
        opcao.rect = canto->rect();
        opcao.orientation = Qt::Vertical;
        opcao.position = QStyleOptionHeader::OnlyOneSection;
        opcao.text = "Barra";
        opcao.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        pintado.fill(canto->palette().color(QPalette::Window));
        QPainter pintor(&pintado);
        pintor.setFont(canto->font());
        canto->style()->drawControl(QStyle::CE_Header, &opcao, &pintor, canto);
    }
    EXPECT_EQ(canto->grab().toImage().convertToFormat(QImage::Format_RGB32), pintado);
}

// In the title row a line parts the title of column 0 from the next one
// ("Nó" from "X"), as it parts the numbers from the cells below.
TEST_F(Grade, LinhaEntreAColunaZeroEAPrimeiraNosTitulos)
{
    for (const char* nome : {"StringGrid3", "StringGrid4", "StringGrid5"}) {
        GradeEntrada* grade = p->Filho<GradeEntrada>(nome);
        auto* canto = grade->findChild<QAbstractButton*>();
        ASSERT_NE(canto, nullptr);
        const QImage figura = grade->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect lugar = canto->geometry();
        const int y = lugar.center().y() + 4;  // below the title's letters
        const int fundo = QColor(figura.pixel(lugar.right() - 4, y)).lightness();
        int maisEscuro = 255;
        for (int x = lugar.right() - 1; x <= lugar.right() + 1; ++x)
            maisEscuro = std::min(maisEscuro, QColor(figura.pixel(x, y)).lightness());
        EXPECT_LT(maisEscuro, fundo - 30) << nome;
        // The same line goes on down between the numbers and the cells.
        const int yCelula = grade->viewport()->geometry().top() + 10;
        int abaixo = 255;
        for (int x = lugar.right() - 1; x <= lugar.right() + 1; ++x)
            abaixo = std::min(abaixo, QColor(figura.pixel(x, yCelula)).lightness());
        EXPECT_LT(abaixo, QColor(figura.pixel(lugar.right() - 4, yCelula)).lightness() - 30) << nome;
    }
}

} // namespace
