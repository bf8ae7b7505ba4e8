// Trusses drawn from nothing in the tab "Modelo" with the mouse and a few
// typed numbers: the file saved is byte for byte the one written by hand
// for the same tables, and so is its report; the Pratt bridge of the
// standard trusses takes fewer than 90 clicks and keystrokes, and gives
// the forces of the generated one; renumbered, the same forces.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ApoioModelo.h"
#include "arquivos/CelulaReal.h"
#include "comandos/Comandos.h"
#include "comandos/TrelicaGerada.h"
#include "edicao/Capacidades.h"
#include "edicao/Esboco.h"
#include "interface/PaginaModelo.h"
#include "interface/VistaModelo.h"
#include "modelos/TrelicaPadrao.h"

namespace {

class DesenhoDoNada : public AbaModelo {
protected:
    // The 6-panel Pratt bridge of span 12 and height 2, drawn as a person
    // would: the web in one chain of bars from support to support, the
    // three verticals it leaves out, then each chord in one bar from end
    // to end, which falls into pieces at the nodes it passes; the supports
    // (the left pinned, the right on rollers) and 10 down at each interior
    // lower node, the first typed and the others taking it.
    void DesenhaPratt()
    {
        MostraAba();
        Tecla(Qt::Key_B);
        for (const auto& [x, y] : std::vector<std::pair<Real, Real>>{
                 {0, 0}, {2, 2}, {4, 0}, {4, 2}, {6, 0}, {8, 2}, {8, 0}, {10, 2}, {12, 0}})
            Clica(x, y);
        Tecla(Qt::Key_Escape);
        for (const Real x : {2, 6, 10}) {
            Clica(x, 0);
            Clica(x, 2);
            Tecla(Qt::Key_Escape);
        }
        Clica(0, 0);
        Clica(12, 0);
        Tecla(Qt::Key_Escape);
        Clica(2, 2);
        Clica(10, 2);
        Tecla(Qt::Key_Escape);

        Tecla(Qt::Key_A);
        NoFormulario([this](QDialog& f) { TeclaNoFormulario(f, Qt::Key_Return); });
        Clica(0, 0);
        NoFormulario([this](QDialog& f) {
            ClicaNoFormulario(f, "ApoioLivreX");
            TeclaNoFormulario(f, Qt::Key_Return);
        });
        Clica(12, 0);

        Tecla(Qt::Key_C);
        NoFormulario([this](QDialog& f) {
            TeclaNoFormulario(f, Qt::Key_Tab);
            DigitaNoFormulario(f, "-10");
            TeclaNoFormulario(f, Qt::Key_Return);
        });
        Clica(2, 0);
        NoFormulario([this](QDialog& f) { TeclaNoFormulario(f, Qt::Key_Return); });
        for (const Real x : {4, 6, 8, 10}) Clica(x, 0);
        NoFormulario({});
    }
};

// The file as written by hand: the nodes and bars in the order the clicks
// made them, the materials and sections of a new structure.
std::string PrattEscritaAMao()
{
    return LinhasCrLf({
        "TRELIÇA",
        "digite aqui um título para a sua estrutura...",
        "COORDENADAS DOS NÓS =    12",
        "    1              0              0",
        "    2              2              2",
        "    3              4              0",
        "    4              4              2",
        "    5              6              0",
        "    6              8              2",
        "    7              8              0",
        "    8             10              2",
        "    9             12              0",
        "   10              2              0",
        "   11              6              2",
        "   12             10              0",
        "INCIDÊNCIAS DAS BARRAS =    21",
        "       1       1       2       1       1",
        "       2       2       3       1       1",
        "       3       3       4       1       1",
        "       4       4       5       1       1",
        "       5       5       6       1       1",
        "       6       6       7       1       1",
        "       7       7       8       1       1",
        "       8       8       9       1       1",
        "       9      10       2       1       1",
        "      10       5      11       1       1",
        "      11      12       8       1       1",
        "      12       1      10       1       1",
        "      13      10       3       1       1",
        "      14       3       5       1       1",
        "      15       5       7       1       1",
        "      16       7      12       1       1",
        "      17      12       9       1       1",
        "      18       2       4       1       1",
        "      19       4      11       1       1",
        "      20      11       6       1       1",
        "      21       6       8       1       1",
        "PROPRIEDADES ELÁSTICAS =     1",
        "         1                1.00",
        "PROPRIEDADES SEÇÕES =     1",
        "         1                1.00",
        "CONDIÇÕES DE CONTORNO =     2",
        "  1   11           0           0",
        "  9   01           0           0",
        "CARREGAMENTO =     1",
        "----Carregamento ---- = 5",
        "        10              0            -10",
        "         3              0            -10",
        "         5              0            -10",
        "         7              0            -10",
        "        12              0            -10",
    });
}

TEST_F(DesenhoDoNada, PrattComOMouseEmMenosDe90AcoesIgualAEscritaAMaoEComAsForcasDaGerada)
{
    DesenhaPratt();
    SalvaComo("pratt.dat");
    Tecla(Qt::Key_F9);
    std::printf("[ contagem ] treliça Pratt de 6 painéis: %d cliques e teclas\n", acoes);
    EXPECT_LT(acoes, 90);
    EXPECT_EQ(LeBytes("pratt.dat"), PrattEscritaAMao());
    EXPECT_TRUE(p->dialogos.mensagens.isEmpty()) << p->dialogos.mensagens.join("\n").toStdString();
    const std::map<std::string, Real> desenhada = ForcasPorCoordenadas();

    // The report of the file written by hand, word for word.
    GravaBytes("escrita.dat", PrattEscritaAMao());
    ASSERT_TRUE(ExecutaCalcula(Local("escrita.dat").toStdString()).Concluido());
    EXPECT_EQ(LeBytes("pratt.sai"), LeBytes("escrita.sai"));
    EXPECT_FALSE(LeBytes("pratt.sai").empty());

    // Isostatic: the forces of the generated Pratt (steel, 10 cm²) are
    // the same, bar by bar, found by their ends.
    ModelosTrelica::ParametrosTrelica pratt;
    pratt.Vao = 12;
    pratt.Altura = 2;
    pratt.Paineis = 6;
    ConfiguracaoDesenho configuracao;
    EstadoEntrada gerada{configuracao};
    PreencheTrelicaGerada(gerada, std::get<ModelosTrelica::TrelicaGerada>(ModelosTrelica::GeraTrelica(pratt)));
    ASSERT_TRUE(ExecutaSalvar(gerada, Local("gerada.dat").toStdString(), {}).Concluido());
    ASSERT_TRUE(ExecutaCalcula(Local("gerada.dat").toStdString()).Concluido());
    ConfereMesmasForcas(ForcasPorCoordenadas(), desenhada);
}

TEST_F(DesenhoDoNada, RenumeradaDaAsMesmasForcasComPerfilMenor)
{
    DesenhaPratt();
    SalvaComo("pratt.dat");
    Tecla(Qt::Key_F9);
    const std::map<std::string, Real> antes = ForcasPorCoordenadas();
    const long long termos = TermosDoPerfil(Esboco());
    p->Filho<QPushButton>("ModeloRenumerar")->click();
    EXPECT_LT(TermosDoPerfil(Esboco()), termos);
    EXPECT_TRUE(MensagemDaBarra().startsWith("Nós renumerados")) << MensagemDaBarra().toStdString();
    // The supports and loads went with their nodes.
    const EsbocoEstrutura& e = Esboco();
    ASSERT_EQ(e.Apoios.size(), 2u);
    EXPECT_EQ(e.NoDe(e.Apoios[0].No).X, 0);
    EXPECT_EQ(e.NoDe(e.Apoios[1].No).X, 12);
    EXPECT_EQ(e.NoDe(e.Apoios[1].No).Y, 0);
    for (const EsbocoEstrutura::Carga& c : e.Cargas) EXPECT_EQ(e.NoDe(c.No).Y, 0);
    p->dialogos.respostas = {Resposta::Sim};
    Tecla(Qt::Key_F9);  // asks to save the renumbered tables first
    ASSERT_EQ(p->dialogos.perguntas.size(), 1);
    ConfereMesmasForcas(antes, ForcasPorCoordenadas());
    // Renumbered again: nothing to gain.
    p->Filho<QPushButton>("ModeloRenumerar")->click();
    EXPECT_TRUE(MensagemDaBarra().startsWith("A numeração dos nós já é a de menor perfil")) << MensagemDaBarra().toStdString();
}

// exemplos/tres-barras.dat drawn: the geometry, the supports and the loads
// in the tab; the modulus and the area in their table, the title in the
// settings. The same file and the same report as the sample's.
TEST_F(DesenhoDoNada, TresBarrasIgualAoExemploEAoSeuRelatorio)
{
    p->DigitaCelula("StringGrid1", 1, 1, "1000");
    p->DigitaCelula("StringGrid2", 1, 1, "1");
    MostraAba();
    Tecla(Qt::Key_B);
    Clica(0, 0);
    Clica(4, 0);
    Clica(4, 3);
    Tecla(Qt::Key_Escape);
    Clica(0, 0);
    Clica(4, 3);
    Tecla(Qt::Key_Escape);
    Tecla(Qt::Key_A);
    NoFormulario([this](QDialog& f) { TeclaNoFormulario(f, Qt::Key_Return); });
    Clica(0, 0);
    NoFormulario([this](QDialog& f) {
        ClicaNoFormulario(f, "ApoioLivreX");
        TeclaNoFormulario(f, Qt::Key_Return);
    });
    Clica(4, 0);
    Tecla(Qt::Key_C);
    NoFormulario([this](QDialog& f) {
        DigitaNoFormulario(f, "5");
        TeclaNoFormulario(f, Qt::Key_Return);
    });
    Clica(4, 0);
    NoFormulario([this](QDialog& f) {
        DigitaNoFormulario(f, "10");
        TeclaNoFormulario(f, Qt::Key_Tab);
        DigitaNoFormulario(f, "-20");
        TeclaNoFormulario(f, Qt::Key_Return);
    });
    Clica(4, 3);
    // The title typed in the settings dialog.
    NoFormulario([](QDialog& c) {
        auto* titulo = c.findChild<QLineEdit*>("Edit1");
        titulo->selectAll();
        for (const QChar letra : QString("Três barras: apoio fixo no nó 1, móvel no nó 2"))
            QTest::sendKeyEvent(QTest::Click, titulo, Qt::Key_unknown, QString(letra), Qt::NoModifier);
    });
    p->Clica("SpeedButton6");
    NoFormulario({});
    SalvaComo("tres-barras.dat");
    Tecla(Qt::Key_F9);
    EXPECT_EQ(LeBytes("tres-barras.dat"), LeBytes(Exemplo("tres-barras.dat")));
    EXPECT_EQ(LeBytes("tres-barras.sai"), LeBytes(RelatorioGuardado("tres-barras.sai")));
}

} // namespace
