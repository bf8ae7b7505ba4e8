// Nodes and bars taken out: a node with its bars, its support rows and its
// loads in every load case, every later row moved up and every reference
// to a node written with its new number; a bar alone; what would go with
// a node, told before.
#include <gtest/gtest.h>

#include "ApoioEdicao.h"
#include "edicao/Remocao.h"
#include "entrada/Contagem.h"

namespace {

// Four nodes in a square with its two diagonals: supports at 1 and 2, at
// 2 twice (typed so); loads on 2 and 4 in case 1 and on 4, 2, 3 in case 2,
// which is not shown.
class Remocao : public ::testing::Test {
protected:
    Remocao()
    {
        PoeLinhas(estado, Tabela::Nos, {{"0", "0"}, {"3", "0"}, {"3", "3"}, {"0", "3"}});
        PoeLinhas(estado, Tabela::Barras,
                  {{"1", "2", "1", "1"}, {"2", "3", "1", "2"}, {"3", "4", "1", "1"}, {"4", "1", "1", "1"},
                   {"1", "3", "1", "1"}, {"2", "4", "2", "1"}});
        PoeLinhas(estado, Tabela::Apoios, {{"1", "11", "0", "0"}, {"2", "01", "0", "0"}, {"2", "10", "0", "0"}});
        PoeLinhas(estado, Tabela::Cargas, {{"2", "5", "0"}, {"4", "0", "-7"}});
        estado.AcrescentaCaso(3);
        estado.Edit8 = "Vento";
        PoeLinhas(estado, Tabela::Cargas, {{"4", "1", "0"}, {"2", "2", "0"}, {"3", "3", "0"}});
        estado.MostraCaso(1);
    }
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
};

TEST_F(Remocao, NoLevaBarrasApoiosECargasDeTodosOsCasosERenumeraOResto)
{
    const Dependentes d = DependentesDosNos(estado, {2});
    EXPECT_EQ(d.Barras, 3);
    EXPECT_EQ(d.Apoios, 2);
    EXPECT_EQ(d.Cargas, 2);

    RemoveItens(estado, {2}, {});
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos), (Linhas{{"0", "0"}, {"3", "3"}, {"0", "3"}}));
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras), (Linhas{{"2", "3", "1", "1"}, {"3", "1", "1", "1"}, {"1", "2", "1", "1"}}));
    EXPECT_EQ(LinhasDe(estado, Tabela::Apoios), (Linhas{{"1", "11", "0", "0"}}));
    EXPECT_EQ(CargasDe(estado, 1), (Linhas{{"3", "0", "-7"}}));
    EXPECT_EQ(CargasDe(estado, 2), (Linhas{{"3", "1", "0"}, {"2", "3", "0"}}));
    // Counts as their handlers leave them, and the case shown as before.
    EXPECT_EQ(estado.Caixa(Tabela::Nos).Texto, "3");
    EXPECT_EQ(estado.Caixa(Tabela::Barras).Texto, "3");
    EXPECT_EQ(estado.Caixa(Tabela::Barras).Posicao, 3);
    EXPECT_EQ(estado.Caixa(Tabela::Apoios).Texto, "1");
    EXPECT_EQ(estado.CaixaDoCaso(2).Texto, "2");
    EXPECT_EQ(estado.CasoMostrado(), 1);
    EXPECT_EQ(estado.TituloDoCaso(2), "Vento");
    EXPECT_EQ(estado.Grade(Tabela::Barras).Celula(0, 3), "3");
}

// The bars chosen with a node go as chosen, not as its dependents; a bar
// chosen that is not the node's takes nothing from them.
TEST_F(Remocao, BarrasEscolhidasComONoNaoSaoSeusDependentes)
{
    const struct {
        std::vector<int> barras;
        int dependentes;
    } casos[] = {{{1, 6}, 1}, {{1, 2, 6}, 0}, {{3}, 3}, {{}, 3}};
    for (const auto& [barras, dependentes] : casos) {
        const Dependentes d = DependentesDosNos(estado, {2}, barras);
        EXPECT_EQ(d.Barras, dependentes) << barras.size();
        EXPECT_EQ(d.Apoios, 2);
        EXPECT_EQ(d.Cargas, 2);
    }
}

TEST_F(Remocao, VariosNosEBarrasDeUmaVez)
{
    RemoveItens(estado, {1, 3}, {6});
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos), (Linhas{{"3", "0"}, {"0", "3"}}));
    EXPECT_TRUE(LinhasDe(estado, Tabela::Barras).empty());
    EXPECT_EQ(estado.Caixa(Tabela::Barras).Texto, "0");
    EXPECT_EQ(LinhasDe(estado, Tabela::Apoios), (Linhas{{"1", "01", "0", "0"}, {"1", "10", "0", "0"}}));
    EXPECT_EQ(CargasDe(estado, 1), (Linhas{{"1", "5", "0"}, {"2", "0", "-7"}}));
    EXPECT_EQ(CargasDe(estado, 2), (Linhas{{"2", "1", "0"}, {"1", "2", "0"}}));
}

TEST_F(Remocao, BarraSozinhaNaoTocaOsNos)
{
    const Linhas nos = LinhasDe(estado, Tabela::Nos);
    const Dependentes d = DependentesDosNos(estado, {});
    EXPECT_TRUE(d.Nenhum());
    RemoveItens(estado, {}, {1, 5});
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos), nos);
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras),
              (Linhas{{"2", "3", "1", "2"}, {"3", "4", "1", "1"}, {"4", "1", "1", "1"}, {"2", "4", "2", "1"}}));
    EXPECT_EQ(estado.Grade(Tabela::Barras).NumLinhas(), 5);
}

// A reference that names no node (a cell typed wrong, a node past the
// table) is left as the user wrote it, shifted with the rest when numeric.
TEST_F(Remocao, ReferenciasQueNaoSaoNosFicam)
{
    PoeLinhas(estado, Tabela::Barras, {{"3", "x", "1", "1"}, {"9", "4", "1", "1"}});
    RemoveItens(estado, {1}, {});
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras), (Linhas{{"2", "x", "1", "1"}, {"8", "3", "1", "1"}}));
}

// The rows a removal empties at the end of a table hold nothing: the
// count raised again brings rows with their number and defaults only, as
// new rows come, and no copy of a row that moved up.
TEST(RemocaoDaTabela, LinhasEsvaziadasVoltamComoLinhasNovas)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao}, nova{configuracao};
    TresBarras(estado);
    RemoveItens(estado, {1}, {});
    ASSERT_EQ(LinhasDe(estado, Tabela::Nos), (Linhas{{"4", "0"}, {"2", "3"}}));
    ASSERT_EQ(LinhasDe(estado, Tabela::Barras), (Linhas{{"1", "2", "1", "1"}}));
    ASSERT_EQ(LinhasDe(estado, Tabela::Apoios), (Linhas{{"1", "01", "0", "0"}}));
    const struct {
        Tabela t;
        std::size_t ficaram;
    } tabelas[] = {{Tabela::Nos, 2}, {Tabela::Barras, 1}, {Tabela::Apoios, 1}};
    for (const auto& [t, ficaram] : tabelas) {
        DefineTextoContagem(estado, t, "3");
        DefineTextoContagem(nova, t, "3");
        const Linhas linhas = LinhasDe(estado, t), novas = LinhasDe(nova, t);
        ASSERT_EQ(linhas.size(), 3u);
        for (std::size_t i = ficaram; i < 3; ++i)
            EXPECT_EQ(linhas[i], novas[i]) << "tabela " << static_cast<int>(t) << ", linha " << i + 1;
        EXPECT_EQ(estado.Grade(t).Celula(0, 3), "3");
    }
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos)[2], (std::vector<std::string>{"", ""}));
}

} // namespace
