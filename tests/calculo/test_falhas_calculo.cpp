// The analysis ending in failure: the three fatal conditions, floating-point
// errors, input/output errors; what stays in the report, what the error
// carries for standard output, and that the report is never left open.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "calculo/Calcula.h"

using namespace RotinasCalculo;

namespace {

std::size_t DescritoresAbertos()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

struct Resultado {
    std::string mensagem;     // ErroAnalise::what(), "" when none
    std::string saidaPadrao;  // ErroAnalise::SaidaPadrao(): what is meant for standard output
};

class FalhasCalculo : public ::testing::Test {
protected:
    Resultado Calcula()
    {
        Resultado r;
        const auto antes = DescritoresAbertos();
        try {
            RotinasCalculo::Calcula(dados);
        } catch (const ErroAnalise& e) {
            r.mensagem = e.what();
            r.saidaPadrao = e.SaidaPadrao();
        }
        EXPECT_EQ(DescritoresAbertos(), antes) << "relatório deixado aberto";
        EXPECT_FALSE(ArquivoSaida.has_value());
        return r;
    }

    PastaTemporaria pasta;
    const std::string dados = pasta.Caminho("trelica.dat");
    const std::string relatorio = pasta.Caminho("trelica.sai");
};

Trelica UmaBarra(Real x2, Real y2, Real E = 1)
{
    Trelica t;
    t.No(1, 0, 0).No(2, x2, y2).Barra(1, 1, 2).Material(1, E).Secao(1, 1);
    return t;
}

TEST_F(FalhasCalculo, CondicoesFataisEscrevemSuasLinhasEDeixamORelatorioVazio)
{
    const struct {
        const char* nome;
        std::function<void()> monta;
        const char* saidaPadrao;
        const char* mensagem;
    } casos[] = {
        {"barra vertical sem apoios", [] { UmaBarra(0, 1); }, "\ndivisao por zero\n", "divisao por zero"},
        {"barra horizontal sem apoios", [] { UmaBarra(1, 0); }, "divisao por zero\n", "divisao por zero"},
        {"rigidez negativa", [] { UmaBarra(1, 0, -1).Apoio(1, 11).Apoio(2, 1); }, "numero negativo na raiz\n",
         "numero negativo na raiz"},
        {"perfil de 10001 termos", [] { FaixaComLeque(99, 69, 22); }, "memoria insuficiente  10001 10000\n",
         "memoria insuficiente  10001 10000"},
    };
    for (const auto& c : casos) {
        c.monta();
        GravaBytes(relatorio, "relatório anterior");
        const auto r = Calcula();
        EXPECT_EQ(r.saidaPadrao, c.saidaPadrao) << c.nome;
        EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(LeBytes(relatorio), "") << c.nome;
    }
}

TEST_F(FalhasCalculo, PerfilDeDezMilTermosEAnalisado)
{
    FaixaComLeque(100, 69, 19);
    const auto r = Calcula();
    EXPECT_EQ(r.mensagem, "");
    EXPECT_EQ(r.saidaPadrao, "");
    EXPECT_EQ(EnderecoDiagonal[NumEquacoes], 10000);
    EXPECT_NE(LeBytes(relatorio).find("Esforcos nos Elementos:1"), std::string::npos);
}

TEST_F(FalhasCalculo, ErrosDePontoFlutuanteTerminamAAnaliseSemEscrever)
{
    const struct {
        const char* nome;
        std::function<void()> monta;
        const char* mensagem;
    } casos[] = {
        // Node 3 moved next to node 1: the ends of bar 3 differ (a bar at
        // one point is refused before), but Δx² underflows to 0 and so does L.
        {"barra cujo comprimento se anula no quadrado",
         [] { TresBarras(); Coordenadas[3][1] = 1E-3000L; Coordenadas[3][2] = 0; },
         "divisão por zero em MontaRigidez"},
        {"raiz de rigidez negativa sem teste", [] { UmaBarra(1, 0, -1).Apoio(1, 1).Apoio(2, 11); },
         "operação inválida (0/0 ou raiz de número negativo) em ResolveSistema"},
        // The root of U(1,1) ends the analysis before the zero pivot of the
        // loose bar 3-4 could be met.
        {"raiz de U(1,1) negativa e parte sem apoio",
         [] {
             UmaBarra(1, 0, -1).Apoio(1, 1).Apoio(2, 11).No(3, 5, 0).No(4, 5, 1).Barra(2, 3, 4, 1, 2).Material(2, 1);
         },
         "operação inválida (0/0 ou raiz de número negativo) em ResolveSistema"},
        // ... and before the division by the last pivot, 0, of bar 3-4.
        {"raiz de U(1,1) negativa e último pivô nulo",
         [] {
             UmaBarra(1, 0, -1).Apoio(1, 1).Apoio(2, 11).No(3, 5, 0).No(4, 6, 0).Barra(2, 3, 4, 1, 2).Material(2, 1)
                 .Apoio(3, 11).Apoio(4, 10).Carga(1, 4, 0, 5);
         },
         "operação inválida (0/0 ou raiz de número negativo) em ResolveSistema"},
        // Two opposite bars at node 1 leave K(1,1) near 2E4913 beside K(1,3) =
        // -1E4932: U(1,3)² overflows and turns U(3,3) negative; the overflow
        // comes first and ends the analysis before the test of the root.
        {"estouro antes do teste da raiz",
         [] {
             Trelica().No(1, 0, 0).No(2, 1, 0).No(3, -1, 0).Barra(1, 1, 2, 1, 1).Barra(2, 1, 3, 1, 2)
                 .Material(1, 1E4932L).Material(2, -1E4932L * (1 - 2E-19L)).Secao(1, 1)
                 .Apoio(1, 1).Apoio(2, 1).Apoio(3, 1);
         },
         "estouro: número real grande demais em ResolveSistema"},
        {"último pivô nulo na substituição", [] { UmaBarra(1, 0).Apoio(1, 11).Apoio(2, 10).Carga(1, 2, 0, 5); },
         "divisão por zero em ResolveSistema"},
    };
    for (const auto& c : casos) {
        c.monta();
        const auto r = Calcula();
        EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(r.saidaPadrao, "") << c.nome;
        EXPECT_TRUE(ArquivoExiste(relatorio)) << c.nome;
        EXPECT_EQ(LeBytes(relatorio), "") << c.nome;
    }
}

TEST_F(FalhasCalculo, EstouroNumEsforcoGuardaOQueJaFoiEscrito)
{
    // x of node 1 on a spring of 1 beside a bar of k = 100: displacements
    // near 1E4931 solve, but k times them overflows in the bar force.
    UmaBarra(1, 0, 100).Apoio(1, 1, 1, 0).Apoio(2, 1).Carga(1, 2, 1E4931L, 0);
    const auto r = Calcula();
    EXPECT_EQ(r.mensagem, "estouro: número real grande demais em EsforcosBarras");
    const std::string texto = LeBytes(relatorio);
    EXPECT_EQ(texto.rfind(LinhasCrLf({"--------Deslocamentos", "  no    deflexão x    deflexão y"}), 0), 0u) << texto;
    const std::string fim = LinhasCrLf({"", "Esforcos nos Elementos:1",
                                        " Barra;  Ni;  Nf;       Esforço;   Comprimento;          Área"});
    ASSERT_GE(texto.size(), fim.size());
    EXPECT_EQ(texto.substr(texto.size() - fim.size()), fim) << texto;
    EXPECT_NE(texto.find(LinhasCrLf({"   1 1.00000E+4931     0.0000000"})), std::string::npos) << texto;
}

TEST_F(FalhasCalculo, RelatorioQueNaoPodeSerCriadoDizOMotivo)
{
    TresBarras();
    Resultado r;
    try {
        RotinasCalculo::Calcula(pasta.Caminho("nao-existe/trelica.dat"));
    } catch (const ErroAnalise& e) {
        r.mensagem = e.what();
    }
    EXPECT_EQ(r.mensagem, "Não foi possível criar \"" + pasta.Caminho("nao-existe/trelica.sai") +
                              "\": arquivo ou pasta inexistente");
}

} // namespace
