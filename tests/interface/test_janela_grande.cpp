// A window that can grow: maximised or dragged larger, the tables, the
// results and the diagrams take the room while the drawing keeps its size
// in the middle; the next start finds the window where the user left it.
#include <map>

#include <QFrame>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "controles/UpDown.h"
#include "interface/ApoioJanela.h"
#include "interface/AreaDesenho.h"
#include "interface/GradeEntrada.h"
#include "interface/PaginaDiagramas.h"

namespace {

class JanelaGrande : public ::testing::Test {
protected:
    ConfiguracoesTemporarias configuracoes_;
    PastaAtualTemporaria pasta_;
};

// Laid out for the window's present size, as showing it would.
void Assenta(QWidget&)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

TEST_F(JanelaGrande, ComecaNoTamanhoProjetadoEPodeSerMaximizada)
{
    Programa p;
    EXPECT_TRUE(p.janela.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(p.janela.centralWidget()->size(), QSize(800, 500));
    EXPECT_EQ(p.janela.centralWidget()->minimumSize(), QSize(800, 500));
}

TEST_F(JanelaGrande, AsTabelasOsResultadosEOsDiagramasOcupamOEspaco)
{
    Programa p;
    p.dialogos.aAbrir = {CopiaParaAqui(Exemplo("ponte.dat"), "ponte.dat")};
    p.Dispara("Abrir2");
    p.janela.ConstroiPaginas();
    Assenta(p.janela);
    const char* grades[] = {"StringGrid1", "StringGrid2", "StringGrid3", "StringGrid4", "StringGrid5", "StringGrid6"};
    std::map<std::string, QSize> antes;
    for (const char* g : grades) antes[g] = p.Filho<GradeEntrada>(g)->size();
    // A tab's page is laid out when it is shown, as a person sees it.
    const auto tamanhoNaAba = [&](QWidget* w) {
        p.MostraAbaDe(w);
        Assenta(p.janela);
        return w->size();
    };
    QPlainTextEdit* relatorio = p.Filho<QPlainTextEdit>("RichEdit1");
    const QSize resultados = tamanhoNaAba(relatorio);
    const QSize diagramas = tamanhoNaAba(&p.janela.Diagramas());
    const QPoint painel = p.Filho<QFrame>("Panel1")->pos();

    p.janela.resize(p.janela.width() + 400, p.janela.height() + 300);
    Assenta(p.janela);
    for (const char* g : grades) {
        EXPECT_EQ(p.Filho<GradeEntrada>(g)->height(), antes[g].height() + 300) << g;
        EXPECT_EQ(p.Filho<GradeEntrada>(g)->width(), antes[g].width()) << g;
    }
    EXPECT_EQ(tamanhoNaAba(relatorio), resultados + QSize(400, 300));
    EXPECT_EQ(tamanhoNaAba(&p.janela.Diagramas()), diagramas + QSize(400, 300));
    // The drawing keeps its size and its picture, in the middle of the room gained.
    EXPECT_EQ(p.Filho<AreaDesenho>("Image1")->size(), QSize(787, 379));
    EXPECT_EQ(p.Filho<QFrame>("Panel1")->pos(), painel + QPoint(200, 150));
    EXPECT_EQ(p.Filho<UpDown>("UpDown9")->pos(), QPoint(243, 391) + QPoint(200, 150));

    // Back to the designed size, every place as designed.
    p.janela.resize(p.janela.width() - 400, p.janela.height() - 300);
    Assenta(p.janela);
    for (const char* g : grades) EXPECT_EQ(p.Filho<GradeEntrada>(g)->size(), antes[g]) << g;
    EXPECT_EQ(p.Filho<QFrame>("Panel1")->pos(), painel);
}

// A page built after the window grew is laid out for the room there is.
TEST_F(JanelaGrande, PaginaConstruidaDepoisJaVemCrescida)
{
    Programa p;
    const int altura = p.Filho<GradeEntrada>("StringGrid3")->height();
    p.janela.resize(p.janela.width(), p.janela.height() + 120);
    Assenta(p.janela);
    p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(2);
    Assenta(p.janela);
    EXPECT_EQ(p.Filho<GradeEntrada>("StringGrid5")->height(), 363 + 120);
    EXPECT_EQ(p.Filho<GradeEntrada>("StringGrid3")->height(), altura + 120);
}

// Closed larger elsewhere, the next start finds it there; a window closed
// maximised starts maximised.
TEST_F(JanelaGrande, ProximaPartidaOndeOUsuarioADeixou)
{
    QSize tamanho;
    {
        Programa p;
        p.janela.resize(p.janela.width() + 200, p.janela.height() + 100);
        Assenta(p.janela);
        tamanho = p.janela.size();
        p.janela.close();
    }
    {
        Programa p;
        EXPECT_EQ(p.janela.size(), tamanho);
        p.janela.showMaximized();
        Assenta(p.janela);
        p.janela.close();
    }
    Programa p;
    EXPECT_TRUE(p.janela.isMaximized());
}

} // namespace
