// The edits of the tab "Modelo" through the widgets: bars split by a node
// and by a bar through a node; a node removed with its bars, support and
// loads in two cases, undone and redone whole; each capacity refused with
// nothing changed; the forms, the selection, moves, typed coordinates, the
// tools' keys; and the tables and the tab showing the same at every step.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "edicao/ApoioEdicao.h"
#include "ApoioModelo.h"
#include "calculo/Modelo.h"
#include "comandos/Comandos.h"
#include "edicao/Esboco.h"
#include "interface/EdicaoEntrada.h"
#include "interface/PaginaModelo.h"
#include "interface/VistaModelo.h"

namespace {

class EdicoesDoModelo : public AbaModelo {
protected:
    void Abre(const std::string& origem, const QString& nome)
    {
        p->dialogos.aAbrir = {CopiaParaAqui(origem, nome)};
        p->Dispara("Abrir2");
        MostraAba();
    }
    Linhas Tabela_(Tabela t) { return LinhasDe(Estado(), t); }
    bool PodeDesfazer() { return p->Filho<QAction>("Desfazer1")->isEnabled(); }
};

TEST_F(EdicoesDoModelo, NoSobreABarraEBarraPorUmNoDividem)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    Tecla(Qt::Key_N);
    Clica(2, 0.1L);  // near the middle of bar 1, (0, 0) to (4, 0): on its grid point
    EXPECT_EQ(Tabela_(Tabela::Nos)[3], (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(Tabela_(Tabela::Barras)[0], (std::vector<std::string>{"1", "4", "1", "1"}));
    EXPECT_EQ(Tabela_(Tabela::Barras)[3], (std::vector<std::string>{"4", "2", "1", "1"}));
    EXPECT_EQ(MensagemDaBarra(), "Nó 4: dividiu a barra 1.");

    // Up the right side, through nodes 2 and 3: the piece 2-3 is bar 2.
    Tecla(Qt::Key_B);
    Clica(4, -1);
    Clica(4, 4);
    EXPECT_EQ(Tabela_(Tabela::Barras).size(), 6u);
    EXPECT_EQ(Tabela_(Tabela::Barras)[4], (std::vector<std::string>{"5", "2", "1", "1"}));
    EXPECT_EQ(Tabela_(Tabela::Barras)[5], (std::vector<std::string>{"3", "6", "1", "1"}));
    EXPECT_NE(MensagemDaBarra().indexOf("1 trecho já existia"), -1) << MensagemDaBarra().toStdString();
    // The chain goes on from the end just made.
    ASSERT_TRUE(Vista().InicioDaBarra().has_value());
    EXPECT_EQ(Vista().InicioDaBarra()->No, 6);
    // Each bar one step of Editar: undone, the tab shows what the tables hold.
    p->Dispara("Desfazer1");
    QCoreApplication::processEvents();
    EXPECT_EQ(Esboco().NumBarras(), 4);
    EXPECT_EQ(Esboco().NumNos(), 4);
}

TEST_F(EdicoesDoModelo, NoRemovidoComBarrasApoioECargasDeDoisCasosDesfeitoERefeito)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    // A second load case with loads on nodes 2 and 3.
    p->Clica("NovoCaso");
    p->Digita("Edit7", "2");
    p->DigitaCelula("StringGrid6", 1, 1, "3");
    p->DigitaCelula("StringGrid6", 1, 2, "1");
    p->DigitaCelula("StringGrid6", 1, 3, "0");
    p->DigitaCelula("StringGrid6", 2, 1, "2");
    p->DigitaCelula("StringGrid6", 2, 2, "0");
    p->DigitaCelula("StringGrid6", 2, 3, "-1");
    MostraAba();
    const std::string antes = TudoDaEntrada(Estado());

    p->dialogos.respostas = {Resposta::Sim};
    ClicaNoNo(2);
    Tecla(Qt::Key_Delete);
    ASSERT_EQ(p->dialogos.perguntas.size(), 1);
    EXPECT_EQ(p->dialogos.perguntas[0], "Remover o nó 2 com 2 barras, 1 apoio e 2 cargas?");
    EXPECT_EQ(Tabela_(Tabela::Nos), (Linhas{{"0", "0"}, {"4", "3"}}));
    EXPECT_EQ(Tabela_(Tabela::Barras), (Linhas{{"1", "2", "1", "1"}}));
    EXPECT_EQ(Tabela_(Tabela::Apoios), (Linhas{{"1", "11", "0", "0"}}));
    EXPECT_EQ(CargasDe(Estado(), 1), (Linhas{{"2", "10", "-20"}}));
    EXPECT_EQ(CargasDe(Estado(), 2), (Linhas{{"2", "1", "0"}}));
    EXPECT_EQ(Esboco().NumNos(), 2);
    const std::string depois = TudoDaEntrada(Estado());

    Tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TudoDaEntrada(Estado()), antes);
    EXPECT_EQ(Esboco().NumNos(), 3);
    Tecla(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(TudoDaEntrada(Estado()), depois);
    EXPECT_EQ(p->Linhas("StringGrid4"), 1);
}

TEST_F(EdicoesDoModelo, RemocaoRecusadaNaPerguntaNaoMudaNada)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    const std::string antes = TudoDaEntrada(Estado());
    p->dialogos.respostas = {Resposta::Nao};
    ClicaNoNo(3);
    Tecla(Qt::Key_Delete);
    EXPECT_EQ(TudoDaEntrada(Estado()), antes);
    EXPECT_FALSE(PodeDesfazer());
}

TEST_F(EdicoesDoModelo, NoEBarraAlemDaCapacidadeRecusadosSemMudarNada)
{
    Abre(Exemplo("limite.dat"), "limite.dat");
    const std::string antes = TudoDaEntrada(Estado());
    Tecla(Qt::Key_N);
    Clica(30, 5);
    EXPECT_EQ(MensagemDaBarra(), "181 nós passariam do limite de 180; nada foi alterado.");
    Tecla(Qt::Key_B);
    ClicaNoNo(1);
    ClicaNoNo(16);
    EXPECT_EQ(MensagemDaBarra(), "501 barras passariam do limite de 500; nada foi alterado.");
    EXPECT_EQ(TudoDaEntrada(Estado()), antes);
    EXPECT_FALSE(PodeDesfazer());
    // With a bar fewer, typed in its table, the long bar passes the profile.
    Tecla(Qt::Key_Escape);
    p->MostraAbaDe(p->Filho<QLineEdit>("Edit5"));
    p->Digita("Edit5", "499");
    MostraAba();
    const std::string menos = TudoDaEntrada(Estado());
    Tecla(Qt::Key_B);
    ClicaNoNo(1);
    ClicaNoNo(180);
    EXPECT_TRUE(MensagemDaBarra().contains("além do limite de 10000; nada foi alterado. \"Renumerar nós\"")) << MensagemDaBarra().toStdString();
    EXPECT_EQ(TudoDaEntrada(Estado()), menos);
}

TEST_F(EdicoesDoModelo, ApoioECargaAlemDaCapacidadeRecusados)
{
    {
        ConfiguracaoDesenho c;
        EstadoEntrada cheia{c};
        Linhas nos, barras, apoios, cargas;
        for (int n = 1; n <= 51; ++n) nos.push_back({std::to_string(n - 1), "0"});
        for (int b = 1; b <= 50; ++b) barras.push_back({std::to_string(b), std::to_string(b + 1), "1", "1"});
        for (int n = 1; n <= 50; ++n) apoios.push_back({std::to_string(n), "01", "0", "0"});
        for (int n = 1; n <= 50; ++n) cargas.push_back({std::to_string(n), "1", "0"});
        apoios[0][1] = "11";
        PoeLinhas(cheia, Tabela::Nos, nos);
        PoeLinhas(cheia, Tabela::Barras, barras);
        PoeLinhas(cheia, Tabela::Apoios, apoios);
        PoeLinhas(cheia, Tabela::Cargas, cargas);
        ASSERT_TRUE(ExecutaSalvar(cheia, "cheia.dat", {}).Concluido());
        RotinasCalculo::ZeraModelo();
    }
    p->dialogos.aAbrir = {Local("cheia.dat")};
    p->Dispara("Abrir2");
    MostraAba();
    const std::string antes = TudoDaEntrada(Estado());
    Tecla(Qt::Key_A);
    NoFormulario([this](QDialog& f) { TeclaNoFormulario(f, Qt::Key_Return); });
    ClicaNoNo(51);
    EXPECT_EQ(MensagemDaBarra(), "51 apoios passariam do limite de 50; nada foi alterado.");
    Tecla(Qt::Key_C);
    NoFormulario([this](QDialog& f) {
        DigitaNoFormulario(f, "2");
        TeclaNoFormulario(f, Qt::Key_Return);
    });
    ClicaNoNo(51);
    EXPECT_EQ(MensagemDaBarra(), "51 cargas no caso 1 passariam do limite de 50 por caso; nada foi alterado.");
    EXPECT_EQ(TudoDaEntrada(Estado()), antes);
    // A node that has its row is changed.
    ClicaNoNo(50);
    EXPECT_EQ(CargasDe(Estado(), 1)[49], (std::vector<std::string>{"50", "2", "0"}));
}

// Typed into the tables, drawn at once; drawn in the tab, in the tables,
// with the caption's "*".
TEST_F(EdicoesDoModelo, TabelasEAbaMostramOMesmo)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    p->DigitaCelula("StringGrid3", 3, 2, "2");
    MostraAba();
    EXPECT_EQ(Esboco().NoDe(3).Y, 2);
    const QPoint onde = Pixel(4, 2);
    EXPECT_EQ(ItemNoModelo(Esboco(), Vista().Transformacao(), onde.x(), onde.y()), (ItemModelo{ItemModelo::No, 3}));
    Tecla(Qt::Key_N);
    Clica(1, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->Celula("StringGrid3", 4, 1), "1");
    EXPECT_EQ(p->Celula("StringGrid3", 4, 2), "3");
    EXPECT_EQ(p->Filho<QLineEdit>("Edit4")->text(), "4");
    EXPECT_TRUE(p->janela.windowTitle().startsWith("*"));
    // A click on a node already there changes nothing and leaves no step.
    p->Dispara("Desfazer1");
    p->Dispara("Desfazer1");
    EXPECT_FALSE(PodeDesfazer());
    Clica(0, 0);
    EXPECT_FALSE(PodeDesfazer());
    EXPECT_EQ(MensagemDaBarra(), "Já há o nó 1 neste ponto.");
}

TEST_F(EdicoesDoModelo, FormulariosDoNoEDaBarra)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    p->MostraAbaDe(p->Filho<QLineEdit>("Edit2"));
    p->Digita("Edit2", "2");
    MostraAba();
    NoFormulario([this](QDialog& f) {
        TeclaNoFormulario(f, Qt::Key_Tab);
        DigitaNoFormulario(f, "3,5");
        TeclaNoFormulario(f, Qt::Key_Return);
    });
    DuploClique(4, 3);
    EXPECT_EQ(Tabela_(Tabela::Nos)[2], (std::vector<std::string>{"4", "3.5"}));
    NoFormulario([this](QDialog& f) {
        f.findChild<QSpinBox*>("BarraMaterial")->setFocus();
        TeclaNoFormulario(f, Qt::Key_Up);
        TeclaNoFormulario(f, Qt::Key_Return);
    });
    DuploClique(2, 0);
    EXPECT_EQ(Tabela_(Tabela::Barras)[0], (std::vector<std::string>{"1", "2", "1", "2"}));
    // A form whose number is no number is not taken.
    NoFormulario([this](QDialog& f) {
        DigitaNoFormulario(f, "x");
        TeclaNoFormulario(f, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.findChild<QLabel*>("FormularioAviso")->text(), "\"x\" não é um número.");
        TeclaNoFormulario(f, Qt::Key_Escape);
    });
    DuploClique(0, 0);
    EXPECT_EQ(Tabela_(Tabela::Nos)[0], (std::vector<std::string>{"0", "0"}));
}

TEST_F(EdicoesDoModelo, EscolhaPorRetanguloEMovimentoNaGrade)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    Arrasta(-1, -1, 4.5L, 0.5L);
    EXPECT_EQ(Vista().NosEscolhidos(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Vista().BarrasEscolhidas(), (std::vector<int>{1}));
    Clica(4, 3, Qt::ShiftModifier);
    EXPECT_EQ(Vista().NosEscolhidos(), (std::vector<int>{1, 2, 3}));
    Clica(0, 0, Qt::ShiftModifier);
    EXPECT_EQ(Vista().NosEscolhidos(), (std::vector<int>{2, 3}));
    // A rectangle with Shift adds to what is chosen.
    Arrasta(-1, -1, 1, 1, Qt::ShiftModifier);
    EXPECT_EQ(Vista().NosEscolhidos(), (std::vector<int>{2, 3, 1}));
    Clica(0, 0, Qt::ShiftModifier);
    // Dragged by node 3 to near (5, 3.2): on the grid, (5, 3); node 2 with it.
    Arrasta(4, 3, 5, 3.2L);
    EXPECT_EQ(Tabela_(Tabela::Nos), (Linhas{{"0", "0"}, {"5", "0"}, {"5", "3"}}));
    EXPECT_EQ(MensagemDaBarra(), "Nós 2 e 3 movidos.");
}

TEST_F(EdicoesDoModelo, TeclasDasFerramentasEscEBotaoDireito)
{
    MostraAba();
    Tecla(Qt::Key_B);
    EXPECT_EQ(Vista().FerramentaAtual(), Ferramenta::Barra);
    EXPECT_TRUE(p->Filho<QAction>("ModeloBarra")->isChecked());
    Clica(0, 0);
    ASSERT_TRUE(Vista().InicioDaBarra().has_value());
    QTest::mouseClick(&Vista(), Qt::RightButton, Qt::NoModifier, Pixel(3, 3));
    EXPECT_FALSE(Vista().InicioDaBarra().has_value());
    Clica(0, 0);
    Tecla(Qt::Key_Escape);  // the bar under way
    EXPECT_FALSE(Vista().InicioDaBarra().has_value());
    EXPECT_EQ(Vista().FerramentaAtual(), Ferramenta::Barra);
    Tecla(Qt::Key_Escape);  // then the tool
    EXPECT_EQ(Vista().FerramentaAtual(), Ferramenta::Selecionar);
    EXPECT_FALSE(PodeDesfazer());
    for (const auto& [tecla, f] : std::vector<std::pair<int, Ferramenta>>{
             {Qt::Key_N, Ferramenta::No}, {Qt::Key_A, Ferramenta::Apoio}, {Qt::Key_C, Ferramenta::Carga},
             {Qt::Key_S, Ferramenta::Selecionar}}) {
        Tecla(tecla);
        EXPECT_EQ(Vista().FerramentaAtual(), f);
    }
    for (const char* nome : {"ModeloSelecionar", "ModeloNo", "ModeloBarra", "ModeloApoio", "ModeloCarga"})
        EXPECT_FALSE(p->Filho<QAction>(nome)->toolTip().isEmpty()) << nome;
}

TEST_F(EdicoesDoModelo, CoordenadasDigitadasEPonteiroNaBarraDeEstado)
{
    MostraAba();
    Tecla(Qt::Key_N);
    Tecla(Qt::Key_7);
    QLineEdit* caixa = p->Filho<QLineEdit>("ModeloCoordenadas");
    ASSERT_TRUE(caixa->isVisible());
    Digita(".5; 2");
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(caixa->isVisible());
    EXPECT_EQ(Tabela_(Tabela::Nos), (Linhas{{"7.5", "2"}}));
    Tecla(Qt::Key_B);
    Tecla(Qt::Key_0);
    Digita(";0");
    Tecla(Qt::Key_Return);
    Tecla(Qt::Key_At);
    Digita("3; 4");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Tabela_(Tabela::Nos), (Linhas{{"7.5", "2"}, {"0", "0"}, {"3", "4"}}));
    EXPECT_EQ(Tabela_(Tabela::Barras), (Linhas{{"2", "3", "1", "1"}}));
    // The pointer's place, snapped, and the bar under way.
    QTest::mouseMove(&Vista(), Pixel(5.1L, 3.9L));
    QCoreApplication::processEvents();
    EXPECT_EQ(p->Filho<QLabel>("ModeloPonteiro")->text(), "x = 5   y = 4   L = 2   ângulo = 0°");
    // Esc ends the chain: the bar's length and angle go with it at once.
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(p->Filho<QLabel>("ModeloPonteiro")->text(), "x = 5   y = 4");
}

// New bars take the material and section of the tab's boxes; a bar that
// repeats one is refused, with the reason in the status bar.
TEST_F(EdicoesDoModelo, BarraNovaComMaterialESecaoDaAbaERepetidaRecusada)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    p->MostraAbaDe(p->Filho<QLineEdit>("Edit2"));
    p->Digita("Edit2", "2");
    p->Digita("Edit3", "3");
    MostraAba();
    p->Filho<QSpinBox>("ModeloMaterial")->setValue(2);
    p->Filho<QSpinBox>("ModeloSecao")->setValue(3);
    Vista().setFocus();
    Tecla(Qt::Key_B);
    Clica(4, 3);
    Clica(2, 5);
    EXPECT_EQ(Tabela_(Tabela::Barras)[3], (std::vector<std::string>{"3", "4", "3", "2"}));
    Tecla(Qt::Key_Escape);
    const std::string antes = TudoDaEntrada(Estado());
    Clica(4, 0);
    Clica(0, 0);
    EXPECT_EQ(MensagemDaBarra(), "A barra repetiria a barra 1, entre os nós 2 e 1; nada foi alterado.");
    EXPECT_EQ(TudoDaEntrada(Estado()), antes);
}

// The loads drawn and written are those of the case chosen in the tab's
// box, which is the case the tab "Carregamento" shows.
TEST_F(EdicoesDoModelo, CargaNoCasoEscolhidoNaAba)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    p->Clica("NovoCaso");
    MostraAba();
    auto* caso = p->Filho<QComboBox>("ModeloCaso");
    ASSERT_EQ(caso->count(), 2);
    EXPECT_EQ(caso->currentIndex(), 1);
    EXPECT_TRUE(Esboco().Cargas.empty() || Esboco().Cargas[0].No == 0);
    Tecla(Qt::Key_C);
    NoFormulario([this](QDialog& f) {
        TeclaNoFormulario(f, Qt::Key_Tab);
        DigitaNoFormulario(f, "-3");
        TeclaNoFormulario(f, Qt::Key_Return);
    });
    Clica(4, 3);
    EXPECT_EQ(CargasDe(Estado(), 2), (Linhas{{"3", "0", "-3"}}));
    EXPECT_EQ(CargasDe(Estado(), 1), (Linhas{{"2", "5", "0"}, {"3", "10", "-20"}}));
    caso->activated(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Estado().CasoMostrado(), 1);
    ASSERT_EQ(Esboco().Cargas.size(), 2u);
    EXPECT_EQ(Esboco().Cargas[1].Y, -20);
}

// The wheel zooms about the pointer; the middle button, and the left one
// with the space bar held, pan; the grid's spacing typed is where the
// pointer snaps.
TEST_F(EdicoesDoModelo, ZoomDeslocamentoEGrade)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    const QPoint no3 = Pixel(4, 3);
    QWheelEvent roda(QPointF(no3), QPointF(Vista().mapToGlobal(no3)), {}, {0, 240}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    const double escala = Vista().Transformacao().Escala;
    Real x0, y0, x1, y1;
    PontoDoModelo(Vista().Transformacao(), no3.x(), no3.y(), x0, y0);
    QApplication::sendEvent(&Vista(), &roda);
    EXPECT_DOUBLE_EQ(Vista().Transformacao().Escala, escala * 1.5625);
    PontoDoModelo(Vista().Transformacao(), no3.x(), no3.y(), x1, y1);
    EXPECT_NEAR(static_cast<double>(x1), static_cast<double>(x0), 1e-12);
    EXPECT_NEAR(static_cast<double>(y1), static_cast<double>(y0), 1e-12);
    const Transformacao2D antes = Vista().Transformacao();
    QTest::mousePress(&Vista(), Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(&Vista(), QPoint(130, 90));
    QTest::mouseRelease(&Vista(), Qt::MiddleButton, Qt::NoModifier, QPoint(130, 90));
    EXPECT_DOUBLE_EQ(Vista().Transformacao().OrigemX, antes.OrigemX + 30);
    EXPECT_DOUBLE_EQ(Vista().Transformacao().OrigemY, antes.OrigemY - 10);
    QTest::keyPress(&Vista(), Qt::Key_Space);
    QTest::mousePress(&Vista(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(&Vista(), QPoint(90, 120));
    QTest::mouseRelease(&Vista(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 120));
    QTest::keyRelease(&Vista(), Qt::Key_Space);
    EXPECT_DOUBLE_EQ(Vista().Transformacao().OrigemX, antes.OrigemX + 20);
    EXPECT_TRUE(Vista().NosEscolhidos().empty());

    auto* grade = p->Filho<QLineEdit>("ModeloGrade");
    grade->setFocus();
    grade->selectAll();
    Digita("0,5");
    Tecla(Qt::Key_Return);
    Vista().setFocus();
    Tecla(Qt::Key_N);
    Clica(1.4L, 2.6L);
    EXPECT_EQ(Tabela_(Tabela::Nos)[3], (std::vector<std::string>{"1.5", "2.5"}));
    // Double click on empty space: the structure fitted again.
    Tecla(Qt::Key_Escape);
    DuploClique(7, 7);
    EXPECT_EQ(Vista().Transformacao().Escala, EnquadraModelo(Esboco(), Vista().width(), Vista().height()).Escala);
}

// The view takes the room the window gains (and, wider, the row the
// controls no longer need).
TEST_F(EdicoesDoModelo, VistaCresceComAJanela)
{
    MostraAba();
    const QSize antes = Vista().size();
    p->janela.resize(p->janela.width() + 400, p->janela.height() + 300);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(Vista().width(), antes.width() + 400);
    EXPECT_GE(Vista().height(), antes.height() + 300);
}

// A view still as fitted fits the structure again when the window grows
// (maximised, say); once zoomed, it keeps the user's scale.
TEST_F(EdicoesDoModelo, VistaEnquadradaSeReenquadraAoCrescer)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    const auto cresce = [&](int dx, int dy) {
        p->janela.resize(p->janela.width() + dx, p->janela.height() + dy);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    };
    const double antes = Vista().Transformacao().Escala;
    cresce(400, 300);
    const double enquadrada = EnquadraModelo(Esboco(), Vista().width(), Vista().height()).Escala;
    EXPECT_GT(enquadrada, antes);
    EXPECT_EQ(Vista().Transformacao().Escala, enquadrada);
    const QPoint centro(Vista().width() / 2, Vista().height() / 2);
    QWheelEvent roda(QPointF(centro), QPointF(Vista().mapToGlobal(centro)), {}, {0, 120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Vista(), &roda);
    const double ampliada = Vista().Transformacao().Escala;
    cresce(100, 50);
    EXPECT_EQ(Vista().Transformacao().Escala, ampliada);
}

// The group of the menu "Editar": the changes of several tables one step;
// a failure part way takes back what was done; a gesture that changed
// nothing leaves no step.
// An edit refused, or one that changed nothing, takes nothing from what
// Refazer would bring back, and offers no Refazer of its own.
TEST(GrupoDeEdicao, RecusaOuNadaMantemORefazer)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    EdicaoEntrada edicao(estado, [](const std::function<void()>& f) { f(); });
    edicao.AlteraEstrutura("um", [&] { PoeLinhas(estado, Tabela::Nos, {{"0", "0"}}); });
    const std::string feito = TudoDaEntrada(estado);
    edicao.Pilha().undo();
    const std::string desfeito = TudoDaEntrada(estado);
    ASSERT_TRUE(edicao.Pilha().canRedo());
    EXPECT_THROW(edicao.AlteraEstrutura("recusada", [&] {
        PoeLinhas(estado, Tabela::Nos, {{"5", "5"}, {"6", "6"}});
        throw std::runtime_error("recusada");
    }),
                 std::runtime_error);
    EXPECT_EQ(TudoDaEntrada(estado), desfeito);
    edicao.AlteraEstrutura("nada", [] {});
    EXPECT_EQ(edicao.Pilha().count(), 1);
    ASSERT_TRUE(edicao.Pilha().canRedo());
    edicao.Pilha().redo();
    EXPECT_EQ(TudoDaEntrada(estado), feito);
    EXPECT_FALSE(edicao.Pilha().canRedo());
}

TEST(GrupoDeEdicao, UmPassoDesfeitoInteiroOuNenhum)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    EdicaoEntrada edicao(estado, [](const std::function<void()>& f) { f(); });
    const std::string inicio = TudoDaEntrada(estado);
    edicao.AlteraEstrutura("dois", [&] {
        PoeLinhas(estado, Tabela::Nos, {{"0", "0"}, {"1", "0"}});
        PoeLinhas(estado, Tabela::Barras, {{"1", "2", "1", "1"}});
        estado.AcrescentaCaso(3);
        estado.MostraCaso(1);
    });
    EXPECT_EQ(edicao.Pilha().count(), 1);
    const std::string feito = TudoDaEntrada(estado);
    EXPECT_THROW(edicao.AlteraEstrutura("falha", [&] {
        PoeLinhas(estado, Tabela::Apoios, {{"1", "11", "0", "0"}});
        throw std::runtime_error("no meio");
    }),
                 std::runtime_error);
    EXPECT_EQ(TudoDaEntrada(estado), feito);
    EXPECT_EQ(edicao.Pilha().count(), 1);
    EXPECT_FALSE(edicao.Pilha().canRedo());
    edicao.AlteraEstrutura("nada", [] {});
    EXPECT_EQ(edicao.Pilha().count(), 1);
    edicao.Pilha().undo();
    EXPECT_EQ(TudoDaEntrada(estado), inicio);
    edicao.Pilha().redo();
    EXPECT_EQ(TudoDaEntrada(estado), feito);
}

} // namespace
