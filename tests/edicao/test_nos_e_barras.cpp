// Nodes and bars drawn into the tables: a node at a point, or the one
// already there; a bar between two ends, made of the nodes it needs and
// split at the nodes it passes; a node placed on a bar splitting it; moves
// and the forms' changes; and what is refused, with nothing changed.
#include <gtest/gtest.h>

#include "ApoioEdicao.h"
#include "edicao/Capacidades.h"
#include "edicao/NosEBarras.h"

namespace {

class NosEBarras : public ::testing::Test {
protected:
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};

    // The message of a refusal, and the input as it was.
    std::string Recusa(const std::function<void()>& edicao) { return RecusaSemMudar(estado, edicao); }
};

TEST_F(NosEBarras, PrimeiroNoNaLinhaQueATabelaJaTemOsSeguintesEmLinhasNovas)
{
    EXPECT_EQ(ColocaNo(estado, 0, 0).No, 1);
    EXPECT_EQ(estado.Caixa(Tabela::Nos).Texto, "1");
    const NoColocado segundo = ColocaNo(estado, 2.5L, -1e-5L);
    EXPECT_EQ(segundo.No, 2);
    EXPECT_TRUE(segundo.Novo);
    EXPECT_EQ(estado.Caixa(Tabela::Nos).Texto, "2");
    EXPECT_EQ(estado.Caixa(Tabela::Nos).Posicao, 2);
    // The reader's forms: the number column, and reals in the general form.
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos), (Linhas{{"0", "0"}, {"2.5", "-1E-005"}}));
    EXPECT_EQ(estado.Grade(Tabela::Nos).Celula(0, 2), "2");
}

TEST_F(NosEBarras, NoOndeJaHaUmEhOMesmo)
{
    PoeLinhas(estado, Tabela::Nos, {{"0", "0"}, {"0.1", "0.333333333333"}});
    const std::string antes = TudoDaEntrada(estado);
    const NoColocado mesmo = ColocaNo(estado, 0, 0);
    EXPECT_EQ(mesmo.No, 1);
    EXPECT_FALSE(mesmo.Novo);
    // A third is not 0.333333333333, but the cell a new node would get
    // holds what node 2's holds: the same place in the data file.
    EXPECT_EQ(ColocaNo(estado, 0.1L, 1.0L / 3).No, 2);
    EXPECT_EQ(TudoDaEntrada(estado), antes);
}

TEST_F(NosEBarras, NoSobreUmaBarraADivideEmDuasComSuaSecaoEMaterial)
{
    PoeLinhas(estado, Tabela::Nos, {{"0", "0"}, {"6", "3"}, {"0", "5"}});
    PoeLinhas(estado, Tabela::Barras, {{"1", "2", "2", "3"}, {"2", "3", "1", "1"}});
    const NoColocado no = ColocaNo(estado, 4, 2);
    EXPECT_EQ(no.No, 4);
    EXPECT_EQ(no.BarrasDivididas, std::vector<int>{1});
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras),
              (Linhas{{"1", "4", "2", "3"}, {"2", "3", "1", "1"}, {"4", "2", "2", "3"}}));
    EXPECT_EQ(estado.Caixa(Tabela::Barras).Texto, "3");
    // On the bar's line but past its end: nothing split.
    EXPECT_TRUE(ColocaNo(estado, 8, 4).BarrasDivididas.empty());
    // Off the line, but on the bar the user clicked.
    EXPECT_EQ(ColocaNo(estado, 3.1L, 4, 2).BarrasDivididas, std::vector<int>{2});
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras)[1], (std::vector<std::string>{"2", "6", "1", "1"}));
}

TEST_F(NosEBarras, BarraFazOsNosQueFaltamETomaSecaoEMaterial)
{
    const BarrasFeitas feitas = AcrescentaBarra(estado, {0, 0, 0}, {0, 4, 0}, 2, 3);
    EXPECT_EQ(feitas.NoInicial, 1);
    EXPECT_EQ(feitas.NoFinal, 2);
    EXPECT_EQ(feitas.Barras, std::vector<int>{1});
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras), (Linhas{{"1", "2", "2", "3"}}));
    // A chain goes on from the end it stopped at, given by its number.
    const BarrasFeitas seguinte = AcrescentaBarra(estado, {2, 4, 0}, {0, 2, 3}, 1, 1);
    EXPECT_EQ(seguinte.NoInicial, 2);
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos), (Linhas{{"0", "0"}, {"4", "0"}, {"2", "3"}}));
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras), (Linhas{{"1", "2", "2", "3"}, {"2", "3", "1", "1"}}));
    // A number that no longer stands at its point gives way to the point.
    EXPECT_EQ(AcrescentaBarra(estado, {3, 9, 9}, {0, 0, 0}, 1, 1).NoInicial, 4);
}

TEST_F(NosEBarras, BarraPelosNosQueAtravessaEmTrechosSemRepetirBarras)
{
    PoeLinhas(estado, Tabela::Nos, {{"0", "0"}, {"2", "0"}, {"4", "0"}, {"6", "0"}, {"2", "1"}});
    PoeLinhas(estado, Tabela::Barras, {{"3", "2", "1", "1"}});
    // From node 1 to (8, 0): through 2, 3 (the piece 2-3 is bar 1) and 4.
    const BarrasFeitas feitas = AcrescentaBarra(estado, {1, 0, 0}, {0, 8, 0}, 1, 1);
    EXPECT_EQ(feitas.NoFinal, 6);
    EXPECT_EQ(feitas.Repetidas, 1);
    EXPECT_EQ(feitas.Barras, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras),
              (Linhas{{"3", "2", "1", "1"}, {"1", "2", "1", "1"}, {"3", "4", "1", "1"}, {"4", "6", "1", "1"}}));
}

TEST_F(NosEBarras, BarraRecusadaNaoMudaNada)
{
    PoeLinhas(estado, Tabela::Nos, {{"0", "0"}, {"2", "0"}, {"4", "0"}});
    PoeLinhas(estado, Tabela::Barras, {{"1", "2", "1", "1"}, {"2", "3", "1", "1"}});
    EXPECT_EQ(Recusa([&] { AcrescentaBarra(estado, {2, 2, 0}, {1, 0, 0}, 1, 1); }),
              "A barra repetiria a barra 1, entre os nós 2 e 1; nada foi alterado.");
    EXPECT_EQ(Recusa([&] { AcrescentaBarra(estado, {1, 0, 0}, {3, 4, 0}, 1, 1); }),
              "Cada trecho da barra repetiria uma barra que já existe; nada foi alterado.");
    EXPECT_EQ(Recusa([&] { AcrescentaBarra(estado, {2, 2, 0}, {0, 2, 0}, 1, 1); }),
              "A barra ligaria o nó 2 a ele mesmo; nada foi alterado.");
    // Both ends at a point without a node: the node the first end made is
    // not left behind.
    EXPECT_EQ(Recusa([&] { AcrescentaBarra(estado, {0, 7, 7}, {0, 7, 7}, 1, 1); }),
              "A barra ligaria o nó 4 a ele mesmo; nada foi alterado.");
}

TEST_F(NosEBarras, MoverNosECorrigirPeloFormulario)
{
    TresBarras(estado);
    MoveNos(estado, {2, 3}, 1, -0.5L);
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos), (Linhas{{"0", "0"}, {"5", "-0.5"}, {"3", "2.5"}}));
    EXPECT_EQ(Recusa([&] { MoveNos(estado, {3}, -3, -2.5L); }),
              "O nó 3 ficaria no mesmo ponto que o nó 1; nada foi alterado.");
    // Moved together, a node may go where another one of them just was.
    MoveNos(estado, {2, 3}, -2, 3);
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos), (Linhas{{"0", "0"}, {"3", "2.5"}, {"1", "5.5"}}));

    DefineNo(estado, 3, 2, 3);
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos)[2], (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Recusa([&] { DefineNo(estado, 3, 3, 2.5L); }),
              "O nó 3 ficaria no mesmo ponto que o nó 2; nada foi alterado.");
    DefineBarra(estado, 3, 3, 1, 2, 4);
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras)[2], (std::vector<std::string>{"3", "1", "2", "4"}));
    EXPECT_EQ(Recusa([&] { DefineBarra(estado, 3, 2, 1, 1, 1); }), "A barra 1 já liga os nós 2 e 1; nada foi alterado.");
    EXPECT_EQ(Recusa([&] { DefineBarra(estado, 3, 3, 3, 1, 1); }), "A barra ligaria o nó 3 a ele mesmo; nada foi alterado.");
    EXPECT_EQ(Recusa([&] { DefineBarra(estado, 3, 4, 1, 1, 1); }), "O nó 4 não existe; nada foi alterado.");
}

TEST(SobreABarra, SoEntreAsPontasENaLinha)
{
    struct Caso {
        Real px, py;
        bool sobre;
    } casos[] = {{1, 1, true},   {0.5L, 0.5L, true}, {0, 0, false},   {2, 2, false},
                 {3, 3, false},  {1, 1.001L, false}, {-1, -1, false}, {1, 1 + 1e-12L, true}};
    for (const Caso& c : casos) EXPECT_EQ(SobreABarra(0, 0, 2, 2, c.px, c.py), c.sobre) << c.px << " " << c.py;
    EXPECT_FALSE(SobreABarra(1, 1, 1, 1, 1, 1));  // a bar of no length
}

} // namespace
