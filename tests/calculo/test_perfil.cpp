// MontaPerfil: the diagonal addresses of the profile and its capacity.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "TrelicaLimite.h"
#include "TrelicaTeste.h"
#include "calculo/ErroAnalise.h"
#include "calculo/Perfil.h"

using namespace RotinasCalculo;

namespace {

std::vector<int> Enderecos()
{
    return std::vector<int>(EnderecoDiagonal + 1, EnderecoDiagonal + NumEquacoes + 1);
}

// MontaPerfil as the first step of an analysis of the model as it stands.
void PrimeiraEtapa()
{
    PreparaAnalise();
    MontaPerfil();
}

Trelica DuasBarras()
{
    Trelica t;
    t.No(1, 0, 0).No(2, 1, 0).No(3, 2, 1).Material(1, 1).Secao(1, 1);
    return t;
}

TEST(MontaPerfil, ExemploDeTresNosDaOsEnderecosDasDiagonais)
{
    DuasBarras().Barra(1, 1, 2).Barra(2, 2, 3);
    PrimeiraEtapa();
    EXPECT_EQ(Enderecos(), (std::vector<int>{1, 3, 6, 10, 13, 17}));

    // A bar from node 1 to node 3 makes the full upper triangle.
    Trelica().No(1, 0, 0).No(2, 1, 0).No(3, 2, 1).Barra(1, 1, 2).Barra(2, 2, 3).Barra(3, 1, 3);
    PrimeiraEtapa();
    EXPECT_EQ(Enderecos(), (std::vector<int>{1, 3, 6, 10, 15, 21}));
}

TEST(MontaPerfil, SentidoDaBarraEBarraRepetidaNaoMudamOPerfil)
{
    DuasBarras().Barra(1, 2, 1).Barra(2, 3, 2);
    PrimeiraEtapa();
    EXPECT_EQ(Enderecos(), (std::vector<int>{1, 3, 6, 10, 13, 17}));

    DuasBarras().Barra(1, 1, 2).Barra(2, 2, 3).Barra(3, 3, 2).Barra(4, 1, 2);
    PrimeiraEtapa();
    EXPECT_EQ(Enderecos(), (std::vector<int>{1, 3, 6, 10, 13, 17}));
}

TEST(MontaPerfil, ModeloVazioDaPerfilVazio)
{
    ZeraModelo();
    EXPECT_NO_THROW(PrimeiraEtapa());
}

TEST(MontaPerfil, DezMilTermosCabemDezMilEUmSaoFatais)
{
    FaixaComLeque(100, 69, 19);
    EXPECT_NO_THROW(PrimeiraEtapa());
    EXPECT_EQ(EnderecoDiagonal[NumEquacoes], 10000);

    FaixaComLeque(99, 69, 22);
    try {
        PrimeiraEtapa();
        ADD_FAILURE() << "10001 termos aceitos";
    } catch (const ErroAnalise& e) {
        EXPECT_STREQ(e.what(), "memoria insuficiente  10001 10000");
        EXPECT_EQ(e.SaidaPadrao(), "memoria insuficiente  10001 10000\n");
    }
}

} // namespace

namespace {

TEST(MontaPerfil, TrelicaNoLimiteTemDezMilTermosEQuinhentasBarras)
{
    TrelicaNoLimite();
    PrimeiraEtapa();
    EXPECT_EQ(NumNos, MaxNos);
    EXPECT_EQ(NumBarras, MaxBarras);
    EXPECT_EQ(EnderecoDiagonal[NumEquacoes], MaxTermos);
    // The sample file is this truss, as the benchmark writes it.
    EXPECT_EQ(LeBytes(Exemplo("limite.dat")), DadosDoModelo(TituloTrelicaNoLimite));
}

} // namespace

// A restraint code's digits, x first, as AplicaApoios takes them, for the
// codes of a plane truss and for what a cell may hold beyond them: the
// least and greatest integers restrain both directions, as a digit above 1
// does, and reading them overflows nothing.
TEST(DirecaoRestrita, DigitosDoCodigoDeQualquerInteiro)
{
    const struct {
        int codigo;
        bool x, y;
    } casos[] = {{0, false, false}, {1, false, true},    {10, true, false},     {11, true, true},
                 {20, true, true},  {-1, false, true},   {INT_MIN, true, true}, {INT_MAX, true, true}};
    for (const auto& c : casos) {
        EXPECT_EQ(DirecaoRestrita(c.codigo, 1, 2), c.x) << c.codigo;
        EXPECT_EQ(DirecaoRestrita(c.codigo, 2, 2), c.y) << c.codigo;
    }
}
