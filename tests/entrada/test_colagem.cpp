// The input tables edited as a spreadsheet, without the window: blocks of
// text in and out, pastes that raise the count, and changes undone exactly.
#include <optional>

#include <gtest/gtest.h>

#include "entrada/Alteracao.h"
#include "entrada/Colagem.h"
#include "entrada/Contagem.h"
#include "texto/Numeros.h"

namespace {

// Everything table t holds, hidden rows included, with its count box.
std::vector<std::string> Tudo(const EstadoEntrada& estado, Tabela t)
{
    const TabelaEntrada& g = estado.Grade(t);
    std::vector<std::string> tudo{estado.Caixa(t).Texto, std::to_string(estado.Caixa(t).Posicao),
                                  std::to_string(g.NumLinhas())};
    for (int l = 0; l < 40; ++l)
        for (int c = 0; c < g.NumColunas(); ++c) tudo.push_back(g.Celula(c, l));
    return tudo;
}

class Colagem_ : public ::testing::Test {
protected:
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
};

TEST(BlocoDeCelulas, TabulacoesOuPontoEVirgulaLinhasLfOuCrLf)
{
    using B = BlocoDeCelulas;
    EXPECT_EQ(BlocoDoTexto("1\t2,5\r\n3\t 4 \r\n"), (B{{"1", "2,5"}, {"3", "4"}}));
    EXPECT_EQ(BlocoDoTexto("1;2,5\n3;4"), (B{{"1", "2,5"}, {"3", "4"}}));
    // A tab anywhere makes the semicolons text.
    EXPECT_EQ(BlocoDoTexto("a;b\tc\n"), (B{{"a;b", "c"}}));
    EXPECT_EQ(BlocoDoTexto("sozinho"), (B{{"sozinho"}}));
    EXPECT_EQ(BlocoDoTexto("\t\n"), (B{{"", ""}}));
    EXPECT_TRUE(BlocoDoTexto("").empty());
}

TEST(BlocoDeCelulas, VirgulaDecimalSemPontoViraPonto)
{
    const struct {
        const char* antes;
        const char* depois;
    } casos[] = {
        {"1,5", "1.5"},     {"-0,25", "-0.25"}, {"2,1E8", "2.1E8"}, {",5", ".5"},     {"1.5", "1.5"},
        {"1.000,5", "1.000,5"}, {"1,2,3", "1,2,3"}, {"a,b", "a,b"}, {"12", "12"}, {"", ""},
    };
    for (const auto& c : casos) {
        std::string celula = c.antes;
        EXPECT_EQ(TrocaVirgulaDecimal(celula), std::string(c.antes) != c.depois) << c.antes;
        EXPECT_EQ(celula, c.depois) << c.antes;
    }
}

TEST_F(Colagem_, CopiaSoAsColunasDeDados)
{
    TabelaEntrada& nos = estado.Grade(Tabela::Nos);
    DefineTextoContagem(estado, Tabela::Nos, "2");
    nos.DefineCelula(1, 1, "0");
    nos.DefineCelula(2, 1, "1.5");
    nos.DefineCelula(1, 2, "4");
    EXPECT_EQ(TextoDoBloco(nos, 0, 1, 2, 2), "0\t1.5\n4\t\n");
    EXPECT_EQ(TextoDoBloco(nos, 2, 2, 2, 2), "\n");
}

// The count handler raises the count: numbers and defaults on the new
// rows, the block's cells over them.
TEST_F(Colagem_, BlocoQuePassaDaUltimaLinhaSobeAQuantidade)
{
    const Colagem c = ColaBloco(estado, Tabela::Barras, 1, 1, BlocoDoTexto("1;2\n2;3\n3;1\n"));
    EXPECT_EQ(c.linhas, 3);
    EXPECT_EQ(c.colunas, 2);
    EXPECT_EQ(estado.Caixa(Tabela::Barras).Texto, "3");
    const TabelaEntrada& g = estado.Grade(Tabela::Barras);
    EXPECT_EQ(g.NumLinhas(), 4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(g.Celula(0, i), std::to_string(i));
        EXPECT_EQ(g.Celula(3, i), "1");
        EXPECT_EQ(g.Celula(4, i), "1");
    }
    EXPECT_EQ(g.Celula(2, 3), "1");
    EXPECT_EQ(DescreveColagem(c), "Colados 3 × 2 valores.");
}

TEST_F(Colagem_, NumeracaoDoBlocoEColunasAlemDaUltimaFicamDeFora)
{
    // As wide as the table with its numbers, at column 1: the numbers stay out.
    Colagem c = ColaBloco(estado, Tabela::Nos, 1, 1, BlocoDoTexto("7\t1,5\t2\n8\t3\t4,25\n"));
    EXPECT_TRUE(c.semNumeracao);
    EXPECT_EQ(c.virgulas, 2);
    EXPECT_EQ(estado.Grade(Tabela::Nos).Celula(0, 2), "2");
    EXPECT_EQ(estado.Grade(Tabela::Nos).Celula(1, 1), "1.5");
    EXPECT_EQ(estado.Grade(Tabela::Nos).Celula(2, 2), "4.25");
    // Pasted at column 2 the same block runs past the last column.
    c = ColaBloco(estado, Tabela::Nos, 2, 1, BlocoDoTexto("7\t1,5\t2\n"));
    EXPECT_FALSE(c.semNumeracao);
    EXPECT_EQ(c.deFora, 2);
    EXPECT_EQ(estado.Grade(Tabela::Nos).Celula(2, 1), "7");
    EXPECT_EQ(DescreveColagem(c), "Colados 1 × 1 valores; 2 valores além da última coluna ficaram de fora.");
}

TEST_F(Colagem_, ApagaNuncaAColunaZero)
{
    DefineTextoContagem(estado, Tabela::Apoios, "2");
    ApagaCelulas(estado, Tabela::Apoios, 0, 1, 4, 2);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(estado.Grade(Tabela::Apoios).Celula(c, 2), "");
    EXPECT_EQ(estado.Grade(Tabela::Apoios).Celula(0, 2), "2");
}

// A paste undone puts back every cell, the hidden ones included, the row
// count and the count box, without running the count handler; done again,
// it leaves what the paste left.
TEST_F(Colagem_, DesfazerPoeDeVoltaExatamenteOQueHavia)
{
    DefineTextoContagem(estado, Tabela::Apoios, "4");
    estado.Grade(Tabela::Apoios).DefineCelula(1, 4, "escondido");
    DefineTextoContagem(estado, Tabela::Apoios, "2");
    const auto antes = Tudo(estado, Tabela::Apoios);
    const FotoTabela foto = Fotografa(estado, Tabela::Apoios);
    ColaBloco(estado, Tabela::Apoios, 1, 2, BlocoDoTexto("3;11\n4;01\n5;10\n"));
    const auto depois = Tudo(estado, Tabela::Apoios);
    const Alteracao a = Alteracao::DaTabela(foto, estado);
    ASSERT_FALSE(a.Vazia());
    a.Desfaz(estado);
    EXPECT_EQ(Tudo(estado, Tabela::Apoios), antes);
    a.Refaz(estado);
    EXPECT_EQ(Tudo(estado, Tabela::Apoios), depois);
}

// A count typed key by key is one change; a change elsewhere is another.
TEST_F(Colagem_, QuantidadeDigitadaEmSeguidaEhUmaSoAlteracao)
{
    const auto antes = Tudo(estado, Tabela::Nos);
    std::optional<Alteracao> a;
    // The box cleared (refused by the handler, the text stays), then 2, 25.
    for (const char* texto : {"", "2", "25"}) {
        const FotoTabela foto = Fotografa(estado, Tabela::Nos);
        try {
            DefineTextoContagem(estado, Tabela::Nos, texto);
        } catch (const std::exception&) {
        }
        const Alteracao tecla = Alteracao::DaTabela(foto, estado, Alteracao::Seguida::Sim);
        if (a)
            EXPECT_TRUE(a->Junta(tecla));
        else
            a = tecla;
    }
    EXPECT_EQ(estado.Grade(Tabela::Nos).NumLinhas(), 26);
    EXPECT_FALSE(a->Junta(Alteracao::DaTabela(Fotografa(estado, Tabela::Barras), estado, Alteracao::Seguida::Sim)));
    EXPECT_FALSE(a->Junta(Alteracao::DaTabela(Fotografa(estado, Tabela::Nos), estado)));
    a->Desfaz(estado);
    EXPECT_EQ(Tudo(estado, Tabela::Nos), antes);
}

// A change of a load case's table is undone in that case, which is shown;
// cases added or removed are put back whole.
TEST_F(Colagem_, CasosDeCarga)
{
    estado.AcrescentaCaso(3);
    ASSERT_EQ(estado.CasoMostrado(), 2);
    const FotoTabela foto = Fotografa(estado, Tabela::Cargas);
    ColaBloco(estado, Tabela::Cargas, 1, 1, BlocoDoTexto("3\t0\t-10\n"));
    const Alteracao colagem = Alteracao::DaTabela(foto, estado);
    estado.MostraCaso(1);
    colagem.Desfaz(estado);
    EXPECT_EQ(estado.CasoMostrado(), 2);
    EXPECT_EQ(estado.Grade(Tabela::Cargas).Celula(3, 1), "");
    colagem.Refaz(estado);
    EXPECT_EQ(estado.GradeDoCaso(2).Celula(3, 1), "-10");

    ConjuntoDeCasos antes = estado.Casos();
    estado.RemoveCasoMostrado();
    const Alteracao remocao = Alteracao::DosCasos(std::move(antes), estado.Casos());
    EXPECT_EQ(estado.NumCasos(), 1);
    remocao.Desfaz(estado);
    EXPECT_EQ(estado.NumCasos(), 2);
    EXPECT_EQ(estado.CasoMostrado(), 2);
    EXPECT_EQ(estado.Grade(Tabela::Cargas).Celula(3, 1), "-10");
    EXPECT_EQ(estado.GradeDoCaso(1).Celula(3, 1), "");

    const Alteracao titulo = Alteracao::DoTituloDoCaso(1, estado.TituloDoCaso(1), "Vento");
    estado.MostraCaso(1);
    estado.Edit8 = "Vento";
    estado.MostraCaso(2);
    titulo.Desfaz(estado);
    EXPECT_EQ(estado.CasoMostrado(), 1);
    EXPECT_EQ(estado.Edit8, TituloCasoInicial);
}

} // namespace
