// A node's support and its load in the case shown, as the forms of the tab
// "Modelo" write them: one row per node, added, changed, or taken out.
#include <iterator>

#include <gtest/gtest.h>

#include "ApoioEdicao.h"
#include "calculo/Modelo.h"
#include "edicao/ApoiosECargas.h"
#include "edicao/Capacidades.h"
#include "edicao/Esboco.h"

namespace {

class ApoiosECargas : public ::testing::Test {
protected:
    ApoiosECargas() { TresBarras(estado); }
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
};

TEST_F(ApoiosECargas, CadaRestricaoComSeuCodigo)
{
    struct Caso {
        Restricao tipo;
        const char* codigo;
    } casos[] = {{Restricao::FixoXY, "11"}, {Restricao::LivreEmX, "01"}, {Restricao::LivreEmY, "10"},
                 {Restricao::Nenhuma, "00"}};
    for (const Caso& c : casos) {
        EscreveApoio(estado, 3, c.tipo, 0, 0.5L);
        EXPECT_EQ(LinhasDe(estado, Tabela::Apoios)[2], (std::vector<std::string>{"3", c.codigo, "0", "0.5"}));
        const ApoioDoNo lido = ApoioDe(estado, 3);
        EXPECT_TRUE(lido.Existe);
        EXPECT_EQ(lido.Tipo, c.tipo);
        EXPECT_EQ(lido.ValorY, 0.5L);
    }
    EXPECT_EQ(estado.Caixa(Tabela::Apoios).Texto, "3");
    EXPECT_EQ(ApoioDe(estado, 2).Tipo, Restricao::LivreEmX);
}

// The codes' digits read as the analysis reads them (20 holds both
// directions, as 11 does; 1 is 01), whatever the model holds: nothing at
// all before a file is read.
TEST_F(ApoiosECargas, CodigosLidosComoOCalculoOsLeMesmoSemModelo)
{
    RotinasCalculo::ZeraModelo();
    const struct {
        const char* codigo;
        bool x, y;
    } casos[] = {{"11", true, true}, {"10", true, false}, {"01", false, true}, {"1", false, true},
                 {"00", false, false}, {"20", true, true}, {"2", false, true}, {"x", false, false}};
    Linhas linhas;
    for (const auto& c : casos) linhas.push_back({"1", c.codigo, "0", "0"});
    PoeLinhas(estado, Tabela::Apoios, linhas);
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    ASSERT_EQ(e.Apoios.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(e.Apoios[i].RestritoX, casos[i].x) << casos[i].codigo;
        EXPECT_EQ(e.Apoios[i].RestritoY, casos[i].y) << casos[i].codigo;
    }
    EXPECT_EQ(ApoioDe(estado, 1).Tipo, Restricao::FixoXY);
}

TEST_F(ApoiosECargas, NenhumSemValoresTiraAsLinhasDoNo)
{
    PoeLinhas(estado, Tabela::Apoios, {{"1", "11", "0", "0"}, {"2", "01", "0", "0"}, {"2", "10", "0", "0"}});
    EscreveApoio(estado, 2, Restricao::LivreEmY, 0, 0);
    // The node's first row changed, its second one gone.
    EXPECT_EQ(LinhasDe(estado, Tabela::Apoios), (Linhas{{"1", "11", "0", "0"}, {"2", "10", "0", "0"}}));
    EscreveApoio(estado, 1, Restricao::Nenhuma, 0, 0);
    EXPECT_EQ(LinhasDe(estado, Tabela::Apoios), (Linhas{{"2", "10", "0", "0"}}));
    EXPECT_FALSE(ApoioDe(estado, 1).Existe);
    EXPECT_THROW(EscreveApoio(estado, 4, Restricao::FixoXY, 0, 0), RecusaEdicao);
}

TEST_F(ApoiosECargas, CargaDoCasoMostradoNumaLinha)
{
    EscreveCarga(estado, 2, 0, -10);
    EXPECT_EQ(LinhasDe(estado, Tabela::Cargas), (Linhas{{"3", "10", "-20"}, {"2", "0", "-10"}}));
    // Two rows of one node read as their sum, and written back as one.
    PoeLinhas(estado, Tabela::Cargas, {{"3", "10", "-20"}, {"2", "1", "0"}, {"3", "-4", "0"}});
    const CargaDoNo lida = CargaDe(estado, 3);
    EXPECT_TRUE(lida.Existe);
    EXPECT_EQ(lida.X, 6);
    EXPECT_EQ(lida.Y, -20);
    EscreveCarga(estado, 3, 6, -20);
    EXPECT_EQ(LinhasDe(estado, Tabela::Cargas), (Linhas{{"3", "6", "-20"}, {"2", "1", "0"}}));
    EscreveCarga(estado, 3, 0, 0);
    EXPECT_EQ(LinhasDe(estado, Tabela::Cargas), (Linhas{{"2", "1", "0"}}));
    EXPECT_FALSE(CargaDe(estado, 3).Existe);
    EXPECT_FALSE(CargaDe(estado, 1).Existe);
}

TEST_F(ApoiosECargas, NumaTabelaNovaAPrimeiraLinhaEhADoNo)
{
    ConfiguracaoDesenho outra;
    EstadoEntrada novo{outra};
    PoeLinhas(novo, Tabela::Nos, {{"0", "0"}});
    EscreveApoio(novo, 1, Restricao::FixoXY, 0, 0);
    EscreveCarga(novo, 1, 1.5L, 0);
    EXPECT_EQ(LinhasDe(novo, Tabela::Apoios), (Linhas{{"1", "11", "0", "0"}}));
    EXPECT_EQ(LinhasDe(novo, Tabela::Cargas), (Linhas{{"1", "1.5", "0"}}));
    EXPECT_EQ(novo.Caixa(Tabela::Cargas).Texto, "1");
}

} // namespace
