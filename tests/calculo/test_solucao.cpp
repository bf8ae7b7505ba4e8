// ResolveSistema: the displacements of the profile Cholesky solution.
#include <cfenv>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "calculo/Perfil.h"

using namespace RotinasCalculo;

namespace {

// K(i, j) of the assembled profile for any i, j (symmetric; 0 outside).
Real KCheia(int i, int j)
{
    if (i > j) std::swap(i, j);
    return i < PrimeiraLinha(j) ? 0 : Rigidez[Endereco(i, j)];
}

// Runs the steps up to the solution, the report going to a scratch file; the
// assembled system is kept to check the solution against.
class Solucao : public ::testing::Test {
protected:
    void TearDown() override { ArquivoSaida.reset(); }

    void Resolve()
    {
        ArquivoSaida.emplace(pasta.Caminho("saida.sai"));
        PreparaAnalise();
        MontaPerfil();
        MontaRigidez();
        MontaCargas();
        AplicaApoios();
        K.assign(NumEquacoes + 1, std::vector<Real>(NumEquacoes + 1));
        f.assign(NumEquacoes + 1, std::vector<Real>(MaxCasosCarga + 1));
        for (int i = 1; i <= NumEquacoes; ++i) {
            for (int j = 1; j <= NumEquacoes; ++j) K[i][j] = KCheia(i, j);
            for (int lc = 1; lc <= NumCasosCarga; ++lc) f[i][lc] = VetorCargas[i][lc];
        }
        ResolveSistema();
    }
    static Real u(int q, int lc = 1) { return VetorCargas[q][lc]; }

    PastaTemporaria pasta;
    std::vector<std::vector<Real>> K, f;
};

TEST_F(Solucao, KVezesUDaAsCargasEmTodosOsCasos)
{
    FaixaComLeque(40, 12, 6);
    Trelica(Trelica::Continua).Carga(2, 7, 3, -1).Carga(2, 33, 0.5L, 2).Carga(3, 40, 5, 0).Apoio(20, 10, 0.001L, 0);
    Resolve();
    for (int lc = 1; lc <= 3; ++lc)
        for (int i = 1; i <= NumEquacoes; ++i) {
            Real r = -f[i][lc], escala = std::fabs(f[i][lc]);
            for (int j = 1; j <= NumEquacoes; ++j) {
                r += K[i][j] * u(j, lc);
                escala += std::fabs(K[i][j] * u(j, lc));
            }
            EXPECT_LE(std::fabs(r), 1e-15L * escala) << "caso " << lc << " equação " << i;
        }
}

TEST_F(Solucao, CadaCasoDaOMesmoQueSozinho)
{
    const auto modelo = [](int casos) {
        FaixaComLeque(30, 8, 4);
        NumCasosCarga = 0;
        NumNosCarregados[1] = 0;
        Trelica t(Trelica::Continua);
        if (casos & 1) t.Carga(1, 15, 0, -10).Carga(1, 3, 1, 0);
        if (casos & 2) t.Carga(NumCasosCarga + 1, 22, 4, 4);
        if (casos & 4) t.Carga(NumCasosCarga + 1, 30, -7, 0).Carga(NumCasosCarga, 30, 0, -1);
    };
    modelo(1 | 2 | 4);
    Resolve();
    std::vector<std::vector<Real>> juntos(NumEquacoes + 1);
    for (int q = 1; q <= NumEquacoes; ++q) juntos[q].assign(VetorCargas[q], VetorCargas[q] + MaxCasosCarga + 1);
    for (int caso = 0; caso < 3; ++caso) {
        modelo(1 << caso);
        Resolve();
        for (int q = 1; q <= NumEquacoes; ++q) EXPECT_EQ(u(q), juntos[q][caso + 1]) << "caso " << caso + 1 << " q " << q;
    }
}

TEST_F(Solucao, RecalquePrescritoEMolaNumaDirecaoLivre)
{
    // Node 2 settles 0.01 in x; the bar (k = 1000) then carries 10.
    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 11, 0.01L, 0).Carga(1, 2, 0, 0);
    Resolve();
    EXPECT_NEAR(u(3), 0.01L, 1e-18L);
    EXPECT_NEAR(u(1), 0, 1e-55L);

    // Node 2 free in x on a spring of 500 beside the bar's 1000: u = 1500 / 1500.
    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 1, 500, 0).Carga(1, 2, 1500, 0);
    Resolve();
    EXPECT_NEAR(u(3), 1, 1e-17L);
    EXPECT_NEAR(u(4), 0, 1e-55L);
}

TEST_F(Solucao, FlagsLevantadosAntesDaAnaliseNaoAInterrompem)
{
    // As reading 1E5000 leaves FE_OVERFLOW raised for the next analysis.
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    TresBarras();
    EXPECT_NO_THROW(Resolve());
    EXPECT_NEAR(u(4) * Penalidade, -27.5L, 1e-12L);
}

TEST_F(Solucao, ApoioFixoCedeSuaReacaoDivididaPelaPenalidade)
{
    TresBarras();
    Resolve();
    // Node 2 carries 27.5 upwards on its y support: u = -27.5 / 1e60.
    EXPECT_LT(u(4), 0);
    EXPECT_NEAR(u(4) * Penalidade, -27.5L, 1e-12L);
    EXPECT_NEAR(u(1) * Penalidade, 15, 1e-12L);
}

} // namespace
