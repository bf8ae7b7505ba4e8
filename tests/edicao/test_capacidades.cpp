// The capacities of the model kept by every edit of the structure: at 180
// nodes, 500 bars, 50 support rows, 50 loads of a case and 10000 terms of
// the stiffness profile, the edit that would pass one is refused with a
// message naming the limit, and nothing at all changes; the profile
// counted as the analysis lays it out.
#include <functional>

#include <gtest/gtest.h>

#include "ApoioEdicao.h"
#include "ApoioTestes.h"
#include "calculo/Analise.h"
#include "calculo/Modelo.h"
#include "calculo/RotinasCalculo.h"
#include "comandos/Comandos.h"
#include "edicao/ApoiosECargas.h"
#include "edicao/Capacidades.h"
#include "edicao/Esboco.h"
#include "edicao/NosEBarras.h"
#include "edicao/Remocao.h"

namespace {

class Capacidades : public ::testing::Test {
protected:
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};

    // exemplos/limite.dat: 180 nodes, 500 bars, a profile of 10000 terms.
    void AbreLimite()
    {
        RotinasCalculo::ZeraModelo();
        ASSERT_TRUE(ExecutaAbrir(estado, Exemplo("limite.dat"), [](const std::string&) {}).Concluido());
    }
    // A row of nodes along X, 0 to n − 1.
    void Fileira(int n)
    {
        Linhas nos;
        for (int i = 0; i < n; ++i) nos.push_back({std::to_string(i), "0"});
        PoeLinhas(estado, Tabela::Nos, nos);
    }
    std::string Recusa(const std::function<void()>& edicao) { return RecusaSemMudar(estado, edicao); }
};

TEST_F(Capacidades, PerfilContadoComoAAnaliseODispoe)
{
    AbreLimite();
    RotinasCalculo::MontaPerfil();
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    EXPECT_EQ(TermosDoPerfil(e), RotinasCalculo::EnderecoDiagonal[RotinasCalculo::NumEquacoes]);
    EXPECT_EQ(TermosDoPerfil(e), RotinasCalculo::MaxTermos);
}

TEST_F(Capacidades, NoAlemDos180)
{
    AbreLimite();
    EXPECT_EQ(Recusa([&] { ColocaNo(estado, 100, 100); }), "181 nós passariam do limite de 180; nada foi alterado.");
    // The node already there is no new node.
    EXPECT_EQ(ColocaNo(estado, 0, 0).No, 1);
}

TEST_F(Capacidades, BarraAlemDas500)
{
    AbreLimite();
    EXPECT_EQ(Recusa([&] { AcrescentaBarra(estado, {1, 0, 0}, {16, 2, 4.5L}, 1, 1); }),
              "501 barras passariam do limite de 500; nada foi alterado.");
}

TEST_F(Capacidades, PerfilAlemDos10000Termos)
{
    AbreLimite();
    RemoveItens(estado, {}, {500});
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    ASSERT_LT(TermosDoPerfil(e), RotinasCalculo::MaxTermos);
    const std::string recusa = Recusa([&] {
        AcrescentaBarra(estado, {1, e.NoDe(1).X, e.NoDe(1).Y}, {180, e.NoDe(180).X, e.NoDe(180).Y}, 1, 1);
    });
    EXPECT_NE(recusa.find("além do limite de 10000; nada foi alterado. \"Renumerar nós\" pode reduzi-lo."),
              std::string::npos)
        << recusa;
}

TEST_F(Capacidades, ApoiosAlemDos50)
{
    Fileira(51);
    Linhas apoios;
    for (int n = 1; n <= 50; ++n) apoios.push_back({std::to_string(n), "11", "0", "0"});
    PoeLinhas(estado, Tabela::Apoios, apoios);
    EXPECT_EQ(Recusa([&] { EscreveApoio(estado, 51, Restricao::FixoXY, 0, 0); }),
              "51 apoios passariam do limite de 50; nada foi alterado.");
    // A support changed is no support more.
    EscreveApoio(estado, 50, Restricao::LivreEmX, 0, 0);
    EXPECT_EQ(LinhasDe(estado, Tabela::Apoios)[49][1], "01");
}

TEST_F(Capacidades, CargasAlemDas50DeUmCaso)
{
    Fileira(51);
    estado.AcrescentaCaso(3);
    Linhas cargas;
    for (int n = 1; n <= 50; ++n) cargas.push_back({std::to_string(n), "0", "-1"});
    PoeLinhas(estado, Tabela::Cargas, cargas);
    EXPECT_EQ(Recusa([&] { EscreveCarga(estado, 51, 0, -1); }),
              "51 cargas no caso 2 passariam do limite de 50 por caso; nada foi alterado.");
    // Case 1 has room.
    estado.MostraCaso(1);
    EscreveCarga(estado, 51, 0, -1);
    EXPECT_EQ(LinhasDe(estado, Tabela::Cargas), (Linhas{{"51", "0", "-1"}}));
}

// A table typed past its capacity does not stop an edit that adds nothing
// to it: the user can still move and take out.
TEST_F(Capacidades, TabelaJaAlemDoLimiteNaoImpedeOQueNaoAcrescenta)
{
    Fileira(181);
    MoveNos(estado, {181}, 0, 1);
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos)[180], (std::vector<std::string>{"180", "1"}));
    RemoveItens(estado, {1}, {});
    EXPECT_EQ(estado.Caixa(Tabela::Nos).Texto, "180");
}

} // namespace
