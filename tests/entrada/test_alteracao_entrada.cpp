// The whole input replaced in one gesture (a standard truss in place of a
// file of three load cases, with rows hidden by a lower count): undone,
// every table, hidden rows, count box and spinner, every case, the case
// shown and both titles are back; done again, the truss is back.
#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "arquivos/Escritor.h"
#include "comandos/Comandos.h"
#include "comandos/TrelicaGerada.h"
#include "entrada/Alteracao.h"
#include "entrada/Contagem.h"

namespace {

// Everything the input holds, hidden rows included, the case shown too.
std::vector<std::string> Tudo(EstadoEntrada& estado)
{
    std::vector<std::string> tudo{estado.Configuracao.Titulo, std::to_string(estado.NumCasos()),
                                  std::to_string(estado.CasoMostrado()), estado.Edit8};
    const ConjuntoDeCasos casos = estado.Casos();
    const auto tabela = [&tudo](const TabelaEntrada& g, const CaixaContagem& c) {
        tudo.insert(tudo.end(), {c.Texto, std::to_string(c.Posicao), std::to_string(g.NumLinhas()),
                                 std::to_string(g.LinhasGuardadas())});
        for (int l = 0; l < g.LinhasGuardadas(); ++l)
            for (int k = 0; k < g.NumColunas(); ++k) tudo.push_back(g.Celula(k, l));
    };
    for (const Tabela t : TodasAsTabelas) tabela(estado.Grade(t), estado.Caixa(t));
    for (const CasoCarga& caso : casos.casos) {
        tudo.push_back(caso.Titulo);
        tabela(caso.Grade, caso.Caixa);
    }
    return tudo;
}

TEST(AlteracaoDaEntrada, DesfeitaPoeTudoDeVoltaRefeitaATrelica)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    ASSERT_TRUE(ExecutaAbrir(estado, Exemplo("limite.dat"), nullptr).Concluido());
    ASSERT_EQ(estado.NumCasos(), 3);
    estado.MostraCaso(2);
    // 40 nodes shown of the 180 kept; a title of the user's.
    DefineTextoContagem(estado, Tabela::Nos, "40");
    estado.Edit8 = "Vento";
    const std::vector<std::string> antes = Tudo(estado);

    ModelosTrelica::ParametrosTrelica p;
    p.Tipo = ModelosTrelica::TipoTrelica::Fink;
    p.Vao = 9;
    p.Altura = 2;
    p.Paineis = 3;
    const auto trelica = std::get<ModelosTrelica::TrelicaGerada>(ModelosTrelica::GeraTrelica(p));
    FotoEntrada foto = FotografaEntrada(estado);
    PreencheTrelicaGerada(estado, trelica);
    const std::vector<std::string> depois = Tudo(estado);
    Alteracao troca = Alteracao::DaEntrada(std::move(foto), estado);
    EXPECT_FALSE(troca.Vazia());
    EXPECT_FALSE(troca.Junta(Alteracao::DoTituloDaEstrutura("a", "b")));

    troca.Desfaz(estado);
    EXPECT_EQ(Tudo(estado), antes);
    EXPECT_EQ(estado.Grade(Tabela::Nos).NumLinhas(), 41);
    EXPECT_EQ(estado.Grade(Tabela::Nos).LinhasGuardadas(), 181);
    troca.Refaz(estado);
    EXPECT_EQ(Tudo(estado), depois);

    ConfiguracaoDesenho outra;
    EstadoEntrada novo(outra);
    PreencheTrelicaGerada(novo, trelica);
    EXPECT_EQ(TextoArquivoDados(estado), TextoArquivoDados(novo));
}

} // namespace
