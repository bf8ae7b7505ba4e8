// The reactions of supports moved to a prescribed displacement (a
// settlement): checked against statics worked by hand and against the bar
// forces of the same report, and balancing the loads.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "AbreDados.h"
#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "calculo/Calcula.h"
#include "calculo/Equilibrio.h"
#include "calculo/Resultados.h"

using namespace RotinasCalculo;

namespace {

class Reacoes : public ::testing::Test {
protected:
    void Calcula() { RotinasCalculo::Calcula(dados); }

    PastaTemporaria pasta;
    const std::string dados = pasta.Caminho("trelica.dat");
    const std::string relatorio = pasta.Caminho("trelica.sai");
};

// The reaction of support s along k as statics gives it: minus the forces
// the bars exert on its node, less the load there. A bar in tension N pulls
// its node towards its other end, N · (other - node) / L.
Real ReacaoPelasBarras(int s, int k, int lc)
{
    const int no = NoApoio[s];
    Real forcas = 0;
    for (int b = 1; b <= NumBarras; ++b)
        for (int j = 1; j <= 2; ++j) {
            if (Incidencias[b][j] != no) continue;
            const int outro = Incidencias[b][3 - j];
            forcas += Resultados.Esforcos[lc][b] * (Coordenadas[outro][k] - Coordenadas[no][k]) /
                      Resultados.Comprimentos[b];
        }
    Real carga = 0;
    for (int j = 1; j <= NumNosCarregados[lc]; ++j)
        if (NoCarregado[j][lc] == no) carga += CargasNodais[j][k][lc];
    return -forcas - carga;
}

void ConfereEquilibrioFecha(const char* nome)
{
    const Constatacoes lista = ConfereEquilibrio();
    ASSERT_EQ(static_cast<int>(lista.size()), NumCasosCarga) << nome;
    for (const Constatacao& c : lista) EXPECT_EQ(c.Tipo, Gravidade::Informacao) << nome << ": " << c.Texto;
}

// Worked by hand (E = 1000, A = 1; bar 1 from (0,0) to (4,0), k = 250;
// bar 2 from (4,0) to (4,3), k = 1000/3; bar 3 from (0,0) to (4,3), k = 200,
// c = 0.8, s = 0.6; loads (5, 0) at node 2 and (10, -20) at node 3).
TEST_F(Reacoes, RecalqueConfereComAEstaticaFeitaAMao)
{
    const struct {
        const char* nome;
        void (*monta)();
        Real esperadas[4][3];  // [s][k] of supports 1..3
    } casos[] = {
        // Isostatic: statics alone give the reactions, and a settlement
        // moves the truss without straining it. About node 1:
        // 4·R2y - 4·20 - 3·10 = 0, R2y = 27.5; then R1x = -15, R1y = -7.5,
        // as without the settlement.
        {"isostática, nó 2 desce 0.01",
         [] { TresBarras(); DeslocPrescritos[2][2] = -0.01L; },
         {{}, {0, -15, -7.5L}, {0, 0, 27.5L}, {}}},
        // Node 3 held in x too (hyperstatic of degree 1): its y balances
        // k2·(u3y - v) + k3·s²·u3y = -20 with k3·s² = 72, v = -0.01, so
        // u3y = (-20 - 10/3) / (1000/3 + 72) = -70/1216; then
        // R2y = k2·(v - u3y) = 15.8552631578947368...,
        // R3x = k3·c·s·u3y - 10 = -96·70/1216 - 10, and node 1 what is left:
        // R1x = -(5 + 10 + R3x), R1y = 20 - R2y.
        {"hiperestática, nó 3 preso em x",
         [] { TresBarras(); DeslocPrescritos[2][2] = -0.01L; Trelica(Trelica::Continua).Apoio(3, 10); },
         {{},
          {0, -15 + (96 * 70 / 1216.0L + 10), 20 - 1000 / 3.0L * (-0.01L + 70 / 1216.0L)},
          {0, 0, 1000 / 3.0L * (-0.01L + 70 / 1216.0L)},
          {0, -96 * 70 / 1216.0L - 10, 0}}},
        // One bar (k = 1000) stretched 0.01 by its settled end: tension 10,
        // which the settled support pulls outwards (+x) and the other back.
        {"barra esticada pelo recalque",
         [] {
             Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1000).Secao(1, 1)
                 .Apoio(1, 11).Apoio(2, 11, 0.01L, 0).Carga(1, 2, 0, 0);
         },
         {{}, {0, -10, 0}, {0, 10, 0}, {}}},
    };
    for (const auto& c : casos) {
        c.monta();
        Calcula();
        for (int s = 1; s <= NumApoios; ++s)
            for (int k = 1; k <= 2; ++k)
                EXPECT_NEAR(Resultados.Reacoes[1][s][k], c.esperadas[s][k], 1e-12L)
                    << c.nome << ": apoio " << s << ", direção " << k;
        ConfereEquilibrioFecha(c.nome);
    }
}

// The report's line of the settled support, in its field (12:5).
TEST_F(Reacoes, RelatorioEscreveAReacaoDoApoioRecalcado)
{
    TresBarras();
    DeslocPrescritos[2][2] = -0.01L;
    Calcula();
    const std::string texto = LeBytes(relatorio);
    EXPECT_NE(texto.find("\r\n   2     0.00000    27.50000\r\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\r\n   3     0.1475000    -0.0925000\r\n"), std::string::npos) << texto;
}

// The truss at the model's limits with two of its fixed nodes moved, in
// both directions: every settled reaction is the sum of the forces of the
// bars at its node, and every load case balances.
TEST_F(Reacoes, TrelicaNoLimiteComApoiosRecalcadosFecha)
{
    std::filesystem::copy_file(Exemplo("limite.dat"), dados);
    ASSERT_EQ(AbreDados(dados), 0);
    ASSERT_EQ(CodigoRestricao[1], 11);
    ASSERT_EQ(CodigoRestricao[7], 11);
    DeslocPrescritos[1][2] = -0.01L;
    DeslocPrescritos[7][1] = 0.002L;
    DeslocPrescritos[7][2] = 0.003L;
    Calcula();
    for (int lc = 1; lc <= NumCasosCarga; ++lc)
        for (const auto& [s, k] : {std::pair{1, 2}, std::pair{7, 1}, std::pair{7, 2}}) {
            const Real reacao = Resultados.Reacoes[lc][s][k];
            const Real estatica = ReacaoPelasBarras(s, k, lc);
            EXPECT_NEAR(reacao, estatica, 1e-9L * std::max(Real(1), std::fabs(estatica)))
                << "caso " << lc << ", apoio " << s << ", direção " << k;
        }
    ConfereEquilibrioFecha("limite.dat");
}

} // namespace
