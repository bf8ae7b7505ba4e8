// The forms and the question of the tab "Modelo" as a person meets them:
// a bar's form answered with OK alone changes nothing, whatever its cells
// hold.
#include <QSpinBox>

#include "ApoioModelo.h"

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

} // namespace
