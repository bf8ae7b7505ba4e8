// MontaRigidez, MontaCargas and AplicaApoios: what each bar, load and support
// adds to the system.
#include <cmath>

#include <gtest/gtest.h>

#include "TrelicaTeste.h"
#include "calculo/Perfil.h"

using namespace RotinasCalculo;

namespace {

// K(i, j) of the assembled profile (i <= j; 0 outside the profile).
Real K(int i, int j) { return i < PrimeiraLinha(j) ? 0 : Rigidez[Endereco(i, j)]; }

// The first four steps of an analysis.
void Monta()
{
    PreparaAnalise();
    MontaPerfil();
    MontaRigidez();
    MontaCargas();
    AplicaApoios();
}

TEST(MontaRigidez, BarraHorizontalSoTemTermosEmXEBarraVerticalSoEmY)
{
    // k = (E·A)/L = (200 · 3) / 2 = 300.
    Trelica().No(1, 0, 0).No(2, 2, 0).No(3, 2, 2).Barra(1, 1, 2).Barra(2, 2, 3).Material(1, 200).Secao(1, 3);
    PreparaAnalise();
    MontaPerfil();
    Rigidez[EnderecoDiagonal[NumEquacoes]] = 12345;  // left over by an earlier analysis
    MontaRigidez();
    EXPECT_EQ(K(1, 1), 300);
    EXPECT_EQ(K(1, 3), -300);
    EXPECT_EQ(K(3, 3), 300);
    EXPECT_EQ(K(2, 2), 0);
    EXPECT_EQ(K(2, 4), 0);
    EXPECT_EQ(K(4, 4), 300);  // vertical bar: y of node 2 ...
    EXPECT_EQ(K(4, 6), -300);
    EXPECT_EQ(K(6, 6), 300);  // ... and y of node 3
    EXPECT_EQ(K(5, 5), 0);
    EXPECT_EQ(K(3, 5), 0);
}

TEST(MontaRigidez, BarraInclinadaTemOsProdutosNaOrdemDada)
{
    // Chosen so that k·(c·s), (k·c)·c and 7·(0.3/L) each differ in the last bit.
    Trelica().No(1, 0, 0).No(2, 1, 2).Barra(1, 1, 2).Material(1, 7).Secao(1, 0.3L);
    PreparaAnalise();
    MontaPerfil();
    MontaRigidez();
    const Real L = std::sqrt(5.0L), c = 1 / L, s = 2 / L, k = (7 * 0.3L) / L;
    ASSERT_NE((k * c) * s, k * (c * s));
    ASSERT_NE(k * (c * c), (k * c) * c);
    EXPECT_EQ(K(1, 1), k * (c * c));
    EXPECT_EQ(K(1, 2), (k * c) * s);
    EXPECT_EQ(K(2, 2), k * (s * s));
    EXPECT_EQ(K(1, 4), -((k * c) * s));
    EXPECT_EQ(K(2, 3), -((k * c) * s));
    EXPECT_EQ(K(3, 4), (k * c) * s);
}

TEST(AplicaApoios, PenalidadeMolaEDigitosDoCodigo)
{
    const Real P = Penalidade;
    EXPECT_EQ(P, 1.0E60L);
    struct Caso {
        int codigo;
        Real vx, vy;
        Real somaX, somaY;  // added to the diagonals of node 2
    } casos[] = {
        {11, 0, 0, P, P},
        {10, 0, 500, P, 500},  // y free: 500 acts as a spring
        {1, 0, 0, 0, P},
        {0, 0, 0, 0, 0},
        {20, 0, 0, P, P},  // a digit above 1 also sets the next direction
    };
    for (const auto& c : casos) {
        Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(2, c.codigo, c.vx, c.vy)
            .Carga(1, 2, 0, 0);
        Monta();
        EXPECT_EQ(K(3, 3), 1 + c.somaX) << c.codigo;
        EXPECT_EQ(K(4, 4), c.somaY) << c.codigo;
        EXPECT_EQ(VetorCargas[3][1], 0) << c.codigo;
        EXPECT_EQ(VetorCargas[4][1], 0) << c.codigo;
    }
}

TEST(AplicaApoios, RecalqueEntraNasCargasDeCadaCasoEApoioRepetidoSomaDuasVezes)
{
    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 2).Secao(1, 1)
        .Apoio(2, 10, 0.25L, 0).Carga(1, 2, 3, 0).Carga(2, 2, -1, 0);
    Monta();
    const Real diagonal = (2 + 0.25L) + Penalidade;
    EXPECT_EQ(K(3, 3), diagonal);
    EXPECT_EQ(VetorCargas[3][1], 3 + diagonal * 0.25L);
    EXPECT_EQ(VetorCargas[3][2], -1 + diagonal * 0.25L);

    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(2, 11).Apoio(2, 11);
    Monta();
    EXPECT_EQ(K(3, 3), (1 + Penalidade) + Penalidade);
}

TEST(MontaCargas, CadaCasoTemSuasCargasEEntradasNoMesmoNoSomam)
{
    Trelica().No(1, 0, 0).No(2, 1, 0).No(3, 1, 1).Barra(1, 1, 2).Barra(2, 2, 3).Material(1, 1).Secao(1, 1)
        .Carga(1, 3, 1, 2).Carga(1, 3, 10, 20).Carga(2, 3, -5, 0).Carga(2, 2, 0, 7).Carga(3, 1, 4, 4);
    Monta();
    VetorCargas[1][2] = 99;  // left over by the run before
    MontaCargas();
    const Real esperado[6 + 1][3 + 1] = {
        {}, {0, 0, 0, 4}, {0, 0, 0, 4}, {0, 0, 0, 0}, {0, 0, 7, 0}, {0, 11, -5, 0}, {0, 22, 0, 0},
    };
    for (int q = 1; q <= 6; ++q)
        for (int lc = 1; lc <= 3; ++lc) EXPECT_EQ(VetorCargas[q][lc], esperado[q][lc]) << q << " " << lc;
}

} // namespace
