// The nodes numbered again for a small profile: the numbering chosen never
// has more terms than the present one, it fits a scrambled structure back
// into the profile the analysis can store, every reference follows its
// node, and the report of the renumbered structure gives the same forces
// for the same bars (known by their ends' coordinates).
#include <algorithm>
#include <map>
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "ApoioEdicao.h"
#include "ApoioTestes.h"
#include "calculo/Resultados.h"
#include "calculo/RotinasCalculo.h"
#include "comandos/Comandos.h"
#include "edicao/Capacidades.h"
#include "edicao/Esboco.h"
#include "edicao/Renumeracao.h"

namespace {

using Forcas = ForcasPorPontas;

class Renumeracao : public ::testing::Test {
protected:
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    PastaTemporaria pasta;

    void Abre(const std::string& arquivo)
    {
        RotinasCalculo::ZeraModelo();
        ASSERT_TRUE(ExecutaAbrir(estado, arquivo, [](const std::string&) {}).Concluido());
    }
    // Saved and analysed: the force of every bar of every case, keyed by the
    // case and its ends' coordinates (the lower end first).
    Forcas ForcasPorCoordenadas(const std::string& nome)
    {
        const std::string arquivo = pasta.Caminho(nome);
        const ResultadoComando salvo = ExecutaSalvar(estado, arquivo, [](const std::string&) {});
        EXPECT_TRUE(salvo.Concluido()) << salvo.Mensagem();
        const ResultadoComando calculo = ExecutaCalcula(arquivo, TextoDoRelatorio::NaoLer);
        EXPECT_TRUE(calculo.Concluido()) << calculo.Mensagem();
        return ::ForcasPorCoordenadas();
    }
    // The nodes shuffled into another numbering, as a person drawing them
    // in no particular order would number them: the tables typed so, past
    // the profile the analysis can store if need be.
    void Embaralha(unsigned semente)
    {
        const Linhas nos = LinhasDe(estado, Tabela::Nos);
        Numeracao novo(nos.size());
        std::iota(novo.begin(), novo.end(), 1);
        std::shuffle(novo.begin(), novo.end(), std::mt19937(semente));
        const auto numero = [&](const std::string& n) { return std::to_string(novo[std::stoul(n) - 1]); };
        Linhas embaralhados(nos.size());
        for (std::size_t n = 0; n < nos.size(); ++n) embaralhados[static_cast<std::size_t>(novo[n] - 1)] = nos[n];
        PoeLinhas(estado, Tabela::Nos, embaralhados);
        Linhas barras = LinhasDe(estado, Tabela::Barras), apoios = LinhasDe(estado, Tabela::Apoios);
        for (auto& b : barras) b[0] = numero(b[0]), b[1] = numero(b[1]);
        for (auto& a : apoios) a[0] = numero(a[0]);
        PoeLinhas(estado, Tabela::Barras, barras);
        PoeLinhas(estado, Tabela::Apoios, apoios);
        for (int caso = 1; caso <= estado.NumCasos(); ++caso) {
            estado.MostraCaso(caso);
            Linhas cargas = LinhasDe(estado, Tabela::Cargas);
            for (auto& c : cargas) c[0] = numero(c[0]);
            PoeLinhas(estado, Tabela::Cargas, cargas);
        }
        estado.MostraCaso(1);
    }
};

TEST_F(Renumeracao, ReferenciasSeguemSeusNosEmTodosOsCasos)
{
    TresBarras(estado);
    estado.AcrescentaCaso(3);
    PoeLinhas(estado, Tabela::Cargas, {{"1", "0", "-1"}, {"2", "3", "0"}});
    RenumeraNos(estado, {3, 1, 2});
    EXPECT_EQ(LinhasDe(estado, Tabela::Nos), (Linhas{{"4", "0"}, {"2", "3"}, {"0", "0"}}));
    EXPECT_EQ(LinhasDe(estado, Tabela::Barras), (Linhas{{"3", "1", "1", "1"}, {"1", "2", "1", "1"}, {"3", "2", "1", "1"}}));
    EXPECT_EQ(LinhasDe(estado, Tabela::Apoios), (Linhas{{"3", "11", "0", "0"}, {"1", "01", "0", "0"}}));
    EXPECT_EQ(CargasDe(estado, 1), (Linhas{{"2", "10", "-20"}}));
    EXPECT_EQ(CargasDe(estado, 2), (Linhas{{"3", "0", "-1"}, {"1", "3", "0"}}));
    EXPECT_EQ(estado.CasoMostrado(), 2);
    EXPECT_THROW(RenumeraNos(estado, {1, 1, 2}), RecusaEdicao);
    EXPECT_THROW(RenumeraNos(estado, {1, 2}), RecusaEdicao);
}

TEST_F(Renumeracao, PerfilMinimoNuncaPiorQueOAtual)
{
    Abre(Exemplo("ponte.dat"));
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    EXPECT_LE(TermosDoPerfil(e, NumeracaoDePerfilMinimo(e)), TermosDoPerfil(e));
    for (unsigned semente : {1u, 2u, 3u}) {
        Embaralha(semente);
        const EsbocoEstrutura embaralhada = EsbocoDasTabelas(estado);
        const Numeracao melhor = NumeracaoDePerfilMinimo(embaralhada);
        EXPECT_LE(TermosDoPerfil(embaralhada, melhor), TermosDoPerfil(e)) << semente;
        EXPECT_LE(TermosDoPerfil(embaralhada, NumeracaoCuthillMcKee(embaralhada)), TermosDoPerfil(embaralhada));
    }
}

// limite.dat scrambled has far more than the 10000 terms the analysis can
// store; renumbered, it fits again, and its report gives the same forces.
TEST_F(Renumeracao, EstruturaNoLimiteEmbaralhadaVoltaACaberEDaAsMesmasForcas)
{
    Abre(Exemplo("limite.dat"));
    const Forcas antes = ForcasPorCoordenadas("limite.dat");
    Embaralha(7);
    ASSERT_GT(TermosDoPerfil(EsbocoDasTabelas(estado)), RotinasCalculo::MaxTermos);
    const EsbocoEstrutura embaralhada = EsbocoDasTabelas(estado);
    RenumeraNos(estado, NumeracaoDePerfilMinimo(embaralhada));
    const long long termos = TermosDoPerfil(EsbocoDasTabelas(estado));
    EXPECT_LE(termos, RotinasCalculo::MaxTermos);
    ConfereMesmasForcas(antes, ForcasPorCoordenadas("renumerada.dat"));
    EXPECT_EQ(RotinasCalculo::EnderecoDiagonal[RotinasCalculo::NumEquacoes], termos);
}

TEST_F(Renumeracao, AoLongoDaMaiorDimensao)
{
    PoeLinhas(estado, Tabela::Nos, {{"4", "0"}, {"0", "1"}, {"2", "0"}, {"0", "0"}, {"x", "0"}});
    EXPECT_EQ(NumeracaoAoLongo(EsbocoDasTabelas(estado)), (Numeracao{4, 2, 3, 1, 5}));
    PoeLinhas(estado, Tabela::Nos, {{"0", "4"}, {"1", "0"}, {"0", "0"}});
    EXPECT_EQ(NumeracaoAoLongo(EsbocoDasTabelas(estado)), (Numeracao{3, 2, 1}));
}

} // namespace
