// The forms and the question of the tab "Modelo" as a person meets them:
// a bar's form answered with OK alone changes nothing, whatever its cells
// hold, and an empty field says what it lacks; the question before a node goes counts, of its bars, only those
// not chosen with it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "ApoioModelo.h"
#include "interface/VistaModelo.h"

namespace {

class FormulariosDoModelo : public AbaModelo {
protected:
    void Abre(const std::string& origem, const QString& nome)
    {
        p->dialogos.aAbrir = {CopiaParaAqui(origem, nome)};
        p->Dispara("Abrir2");
        MostraAba();
    }
    int ValorDe(QDialog& f, const char* nome) { return f.findChild<QSpinBox*>(nome)->value(); }
};

// Material 3 and section 2 typed in the bar's row while the tables hold
// one of each: the form shows them as they are, and OK leaves them so.
TEST_F(FormulariosDoModelo, BarraComMaterialESecaoAlemDasTabelasIntactaNoOk)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    p->DigitaCelula("StringGrid4", 1, 3, "2");
    p->DigitaCelula("StringGrid4", 1, 4, "3");
    MostraAba();
    const std::string antes = TudoDaEntrada(Estado());
    int material = 0, secao = 0;
    NoFormulario([&](QDialog& f) {
        material = ValorDe(f, "BarraMaterial");
        secao = ValorDe(f, "BarraSecao");
        TeclaNoFormulario(f, Qt::Key_Return);
    });
    DuploClique(2, 0);
    EXPECT_EQ(material, 3);
    EXPECT_EQ(secao, 2);
    EXPECT_EQ(LinhasDe(Estado(), Tabela::Barras)[0], (std::vector<std::string>{"1", "2", "2", "3"}));
    EXPECT_EQ(TudoDaEntrada(Estado()), antes);
}

// A field emptied: OK is refused, the form says the value is missing and
// the field waits for it; nothing changes.
TEST_F(FormulariosDoModelo, CampoVazioDizQueFaltaOValor)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    const std::string antes = TudoDaEntrada(Estado());
    NoFormulario([this](QDialog& f) {
        TeclaNoFormulario(f, Qt::Key_Delete);
        TeclaNoFormulario(f, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.findChild<QLabel*>("FormularioAviso")->text(), "Falta o valor.");
        EXPECT_EQ(QApplication::focusWidget(), f.findChild<QLineEdit*>("NoX"));
        TeclaNoFormulario(f, Qt::Key_Escape);
    });
    DuploClique(4, 3);
    EXPECT_EQ(TudoDaEntrada(Estado()), antes);
}

// Node 3 of the three bars with bar 2, one of its own: besides them go
// bar 3 and the load on node 3, and the question says so.
TEST_F(FormulariosDoModelo, PerguntaDaRemocaoNaoContaAsBarrasEscolhidas)
{
    Abre(Exemplo("tres-barras.dat"), "tres.dat");
    ClicaNoNo(3);
    Clica(4, 1.5L, Qt::ShiftModifier);
    ASSERT_EQ(Vista().BarrasEscolhidas(), std::vector<int>{2});
    p->dialogos.respostas = {Resposta::Sim};
    Tecla(Qt::Key_Delete);
    ASSERT_EQ(p->dialogos.perguntas.size(), 1);
    EXPECT_EQ(p->dialogos.perguntas[0], "Remover o nó 3 e a barra 2 com 1 barra e 1 carga?");
    EXPECT_EQ(MensagemDaBarra(), "Removido: o nó 3 e a barra 2, com 1 barra e 1 carga; os itens seguintes foram renumerados.");
    EXPECT_EQ(LinhasDe(Estado(), Tabela::Barras), (Linhas{{"1", "2", "1", "1"}}));
}

} // namespace
