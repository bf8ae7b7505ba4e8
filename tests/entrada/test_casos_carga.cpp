// The load cases of the input state: each keeps its own title, count and
// rows (hidden rows included) while another is shown.
#include <gtest/gtest.h>

#include "entrada/Contagem.h"
#include "entrada/EstadoEntrada.h"

namespace {

class CasosCarga : public ::testing::Test {
protected:
    // Types a case as a person would: title, count, one cell per row.
    void Preenche(const std::string& titulo, int linhas, const std::string& marca)
    {
        estado.Edit8 = titulo;
        DefineTextoContagem(estado, Tabela::Cargas, std::to_string(linhas));
        for (int i = 1; i <= linhas; ++i) estado.Grade(Tabela::Cargas).DefineCelula(1, i, marca + std::to_string(i));
    }
    void ConfereMostrado(const std::string& titulo, int linhas, const std::string& marca)
    {
        EXPECT_EQ(estado.Edit8, titulo);
        EXPECT_EQ(estado.Caixa(Tabela::Cargas).Texto, std::to_string(linhas));
        EXPECT_EQ(estado.Caixa(Tabela::Cargas).Posicao, linhas);
        const TabelaEntrada& g = estado.Grade(Tabela::Cargas);
        ASSERT_EQ(g.NumLinhas(), linhas + 1) << titulo;
        for (int i = 1; i <= linhas; ++i) {
            EXPECT_EQ(g.Celula(0, i), std::to_string(i)) << titulo;
            EXPECT_EQ(g.Celula(1, i), marca + std::to_string(i)) << titulo;
        }
    }

    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    int avisos = 0;
};

TEST_F(CasosCarga, CadaCasoGuardaTituloContagemELinhas)
{
    estado.CasosMudaram = [this] { ++avisos; };
    EXPECT_EQ(estado.NumCasos(), 1);
    Preenche("Peso", 3, "p");
    estado.AcrescentaCaso(3);
    EXPECT_EQ(estado.CasoMostrado(), 2);
    // A new case: its own title, one numbered row, nothing typed.
    EXPECT_EQ(estado.Edit8, TituloCasoInicial);
    EXPECT_EQ(estado.Caixa(Tabela::Cargas).Texto, "1");
    EXPECT_EQ(estado.Grade(Tabela::Cargas).NumLinhas(), 2);
    EXPECT_EQ(estado.Grade(Tabela::Cargas).Celula(0, 1), "1");
    EXPECT_EQ(estado.Grade(Tabela::Cargas).Celula(1, 1), "");
    Preenche("Vento", 2, "v");
    estado.AcrescentaCaso(3);
    Preenche("Sismo", 4, "s");
    estado.AcrescentaCaso(3);  // at the limit: nothing
    EXPECT_EQ(estado.NumCasos(), 3);

    estado.MostraCaso(1);
    ConfereMostrado("Peso", 3, "p");
    estado.MostraCaso(2);
    ConfereMostrado("Vento", 2, "v");
    EXPECT_EQ(estado.TituloDoCaso(1), "Peso");
    EXPECT_EQ(estado.CaixaDoCaso(3).Texto, "4");
    EXPECT_EQ(estado.GradeDoCaso(3).Celula(1, 4), "s4");
    EXPECT_EQ(&estado.GradeDoCaso(2), &estado.Grade(Tabela::Cargas));
    EXPECT_EQ(avisos, 4);  // two added, two shown

    // A row hidden by a lower count stays with its case.
    DefineTextoContagem(estado, Tabela::Cargas, "1");
    estado.MostraCaso(3);
    estado.MostraCaso(2);
    DefineTextoContagem(estado, Tabela::Cargas, "2");
    EXPECT_EQ(estado.Grade(Tabela::Cargas).Celula(1, 2), "v2");
    EXPECT_THROW(estado.MostraCaso(4), std::out_of_range);
}

TEST_F(CasosCarga, RemoverMostraOSeguinteOuOAnteriorENuncaOUltimoCaso)
{
    Preenche("A", 1, "a");
    estado.AcrescentaCaso(3);
    Preenche("B", 2, "b");
    estado.AcrescentaCaso(3);
    Preenche("C", 3, "c");

    estado.MostraCaso(2);
    estado.RemoveCasoMostrado();  // B goes, C (now case 2) is shown
    EXPECT_EQ(estado.NumCasos(), 2);
    EXPECT_EQ(estado.CasoMostrado(), 2);
    ConfereMostrado("C", 3, "c");
    estado.RemoveCasoMostrado();  // C was the last: A is shown
    EXPECT_EQ(estado.CasoMostrado(), 1);
    ConfereMostrado("A", 1, "a");
    estado.RemoveCasoMostrado();  // the only case stays
    EXPECT_EQ(estado.NumCasos(), 1);
    ConfereMostrado("A", 1, "a");
}

TEST_F(CasosCarga, ReiniciaVoltaAoQueOProgramaMostraAoComecar)
{
    const ConfiguracaoDesenho inicial;
    ConfiguracaoDesenho outraConfiguracao;
    const EstadoEntrada novo(outraConfiguracao);
    configuracao.Titulo = "Ponte";
    configuracao.Escala = "50";
    DefineTextoContagem(estado, Tabela::Nos, "7");
    estado.Grade(Tabela::Nos).DefineCelula(1, 3, "2.5");
    estado.Grade(Tabela::Materiais).DefineCelula(1, 1, "200");
    Preenche("A", 2, "a");
    estado.AcrescentaCaso(3);
    Preenche("B", 2, "b");

    estado.Reinicia();
    EXPECT_EQ(estado.NumCasos(), 1);
    EXPECT_EQ(estado.Edit8, TituloCasoInicial);
    EXPECT_EQ(configuracao.Titulo, inicial.Titulo);
    EXPECT_EQ(configuracao.Escala, "50");  // the drawing settings last for the run
    for (const Tabela t : TodasAsTabelas) {
        EXPECT_EQ(estado.Caixa(t).Texto, novo.Caixa(t).Texto);
        EXPECT_EQ(estado.Caixa(t).Maximo, novo.Caixa(t).Maximo);
        const TabelaEntrada& g = estado.Grade(t);
        ASSERT_EQ(g.NumLinhas(), novo.Grade(t).NumLinhas());
        for (int l = 0; l < 10; ++l)  // hidden rows too
            for (int c = 0; c < g.NumColunas(); ++c) EXPECT_EQ(g.Celula(c, l), novo.Grade(t).Celula(c, l));
    }
}

} // namespace
