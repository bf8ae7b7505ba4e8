// The equilibrium after an analysis: loads plus reactions, per load case.
#include <cmath>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "AbreDados.h"
#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "calculo/Calcula.h"
#include "calculo/Equilibrio.h"
#include "calculo/Resultados.h"

using namespace RotinasCalculo;

namespace {

class Equilibrio : public ::testing::Test {
protected:
    Constatacoes Calcula()
    {
        RotinasCalculo::Calcula(dados);
        return ConfereEquilibrio();
    }

    PastaTemporaria pasta;
    const std::string dados = pasta.Caminho("trelica.dat");
};

// The three residuals of a line "Caso N: ΣFx = a, ΣFy = b, ΣM = c (maior carga d)".
struct Residuos {
    bool lido = false;
    double Fx = 0, Fy = 0, M = 0;
    std::string maiorCarga;
};

Residuos Le(const std::string& linha, int caso)
{
    static const std::regex forma("Caso ([0-9]+): \u03A3Fx = (\\S+), \u03A3Fy = (\\S+), \u03A3M = (\\S+) "
                                  "\\(maior carga (\\S+)\\)");
    std::smatch m;
    Residuos r;
    if (!std::regex_match(linha, m, forma) || std::stoi(m[1]) != caso) return r;
    r.lido = true;
    r.Fx = std::stod(m[2]);
    r.Fy = std::stod(m[3]);
    r.M = std::stod(m[4]);
    r.maiorCarga = m[5];
    return r;
}

// Loads (5, 0) at (4, 0) and (10, -20) at (4, 3); reactions (-15, -7.5) at
// the origin and (0, 27.5) at (4, 0): every sum is 0 but for rounding, the
// moment too (4·(-20) - 3·10 + 4·27.5).
TEST_F(Equilibrio, ExemploDoRelatorioFechaComResiduosDeArredondamento)
{
    TresBarras();
    const Constatacoes lista = Calcula();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Tipo, Gravidade::Informacao);
    EXPECT_EQ(lista[0].Sobre, Assunto::Equilibrio);
    const Residuos r = Le(lista[0].Texto, 1);
    ASSERT_TRUE(r.lido) << lista[0].Texto;
    EXPECT_EQ(r.maiorCarga, "20");
    EXPECT_LE(std::fabs(r.Fx), 1e-15 * 20) << lista[0].Texto;
    EXPECT_LE(std::fabs(r.Fy), 1e-15 * 20) << lista[0].Texto;
    EXPECT_LE(std::fabs(r.M), 1e-15 * 20 * 5) << lista[0].Texto;
}

// Reactions that balance the loads' forces but not their moment: 10 of the
// 27.5 upwards at (4, 0) moved to the origin leaves ΣFx and ΣFy at 0 and
// ΣM at 4·(-10) = -40, which the warning tells.
TEST_F(Equilibrio, ForcasQueFechamComMomentoQueNaoFechaEAviso)
{
    TresBarras();
    ASSERT_EQ(Calcula()[0].Tipo, Gravidade::Informacao);
    Resultados.Reacoes[1][1][2] += 10;
    Resultados.Reacoes[1][2][2] -= 10;
    const Constatacoes lista = ConfereEquilibrio();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Tipo, Gravidade::Aviso) << lista[0].Texto;
    EXPECT_NE(lista[0].Texto.find(": as reações não equilibram as cargas"), std::string::npos) << lista[0].Texto;
    const std::string texto = lista[0].Texto.substr(0, lista[0].Texto.find(": as reações"));
    const Residuos r = Le(texto, 1);
    ASSERT_TRUE(r.lido) << lista[0].Texto;
    EXPECT_LE(std::fabs(r.Fx), 1e-12) << lista[0].Texto;
    EXPECT_LE(std::fabs(r.Fy), 1e-12) << lista[0].Texto;
    EXPECT_NEAR(std::fabs(r.M), 40, 1e-9) << lista[0].Texto;
}

TEST_F(Equilibrio, TresCasosDaTrelicaNoLimite)
{
    std::filesystem::copy_file(Exemplo("limite.dat"), dados);
    ASSERT_EQ(AbreDados(dados), 0);
    const Constatacoes lista = Calcula();
    ASSERT_EQ(lista.size(), 3u);
    for (int lc = 1; lc <= 3; ++lc) {
        const Constatacao& c = lista[lc - 1];
        EXPECT_EQ(c.Tipo, Gravidade::Informacao) << c.Texto;
        EXPECT_TRUE(Le(c.Texto, lc).lido) << c.Texto;
    }
}

// A spring in a free direction (the report gives it no reaction) holds
// part of the load as a reaction does: 500 of 1500 here, k·u with k = 500
// and u = 1. The sums count its force, so the case closes.
TEST_F(Equilibrio, MolaNumaDirecaoLivreEntraNasSomas)
{
    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 1, 500, 0).Carga(1, 2, 1500, 0);
    const Constatacoes lista = Calcula();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(Resultados.Reacoes[1][2][1], 0);  // as the report prints it
    EXPECT_EQ(lista[0].Tipo, Gravidade::Informacao) << lista[0].Texto;
    const Residuos r = Le(lista[0].Texto, 1);
    ASSERT_TRUE(r.lido) << lista[0].Texto;
    EXPECT_LE(std::fabs(r.Fx), 1e-12 * 1500) << lista[0].Texto;

    // Held by springs alone in both directions, with a load across the bar.
    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 0, 500, 500).Carga(1, 2, 10, 5);
    const Constatacoes molas = Calcula();
    ASSERT_EQ(molas.size(), 1u);
    EXPECT_EQ(molas[0].Tipo, Gravidade::Informacao) << molas[0].Texto;
}

// A settlement without loads: the reactions set the scale. The settled
// support pulls the stretched bar (k = 1000, 0.01 longer) with its force,
// 10, and the fixed one holds it back: the case closes.
TEST_F(Equilibrio, RecalqueSemCargasFecha)
{
    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 11, 0.01L, 0).Carga(1, 2, 0, 0);
    const Constatacoes lista = Calcula();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Tipo, Gravidade::Informacao) << lista[0].Texto;
    const Residuos r = Le(lista[0].Texto, 1);
    ASSERT_TRUE(r.lido) << lista[0].Texto;
    EXPECT_EQ(r.maiorCarga, "0");
    EXPECT_LE(std::fabs(r.Fx), 1e-12 * 10) << lista[0].Texto;
}

TEST_F(Equilibrio, SemAnaliseInteiraNaoHaLinhas)
{
    TresBarras();
    Calcula();
    ASSERT_FALSE(ConfereEquilibrio().empty());
    Incidencias[2][2] = 9;
    EXPECT_THROW(RotinasCalculo::Calcula(dados), ErroAnalise);
    EXPECT_TRUE(ConfereEquilibrio().empty());
}

} // namespace
