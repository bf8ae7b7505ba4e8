// A standard truss put into the input tables: the file it saves, byte for
// byte; cells already in the reader's forms, so that the save's read-back
// changes none; values that would run into their neighbours in the file
// shortened to fit; and a new structure, whatever the tables held before.
#include <cmath>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "comandos/Comandos.h"
#include "arquivos/Escritor.h"
#include "entrada/RetratoEntrada.h"
#include "comandos/TrelicaGerada.h"
#include "calculo/Modelo.h"
#include "modelos/TrelicaPadrao.h"
#include "texto/Numeros.h"

using namespace ModelosTrelica;

namespace {

ParametrosTrelica Pratt(Real vao, Real altura, int paineis)
{
    ParametrosTrelica p;
    p.Vao = vao;
    p.Altura = altura;
    p.Paineis = paineis;
    return p;
}

TrelicaGerada Gerada(const ParametrosTrelica& p) { return std::get<TrelicaGerada>(GeraTrelica(p)); }

class TrelicaNaEntrada : public ::testing::Test {
protected:
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    PastaTemporaria pasta;
};

// The smallest Pratt, its file written out by hand from the layout of the
// data file: two end posts, a lower chord of two bars, one vertical; E of
// steel in kN/m², 10 cm², 10 kN on the lower middle node.
TEST_F(TrelicaNaEntrada, ArquivoDeUmaPrattDeDoisPaineis)
{
    PreencheTrelicaGerada(estado, Gerada(Pratt(4, 1, 2)));
    const std::string esperado = LinhasCrLf({
        "TRELIÇA",
        "Treliça Pratt, vão 4, altura 1, 2 painéis, carga 10 no banzo inferior",
        "COORDENADAS DOS NÓS =     4",
        "    1              0              0",
        "    2              2              0",
        "    3              2              1",
        "    4              4              0",
        "INCIDÊNCIAS DAS BARRAS =     5",
        "       1       1       2       1       1",
        "       2       2       4       1       1",
        "       3       1       3       1       1",
        "       4       3       4       1       1",
        "       5       2       3       1       1",
        "PROPRIEDADES ELÁSTICAS =     1",
        "         1           210000000",
        "PROPRIEDADES SEÇÕES =     1",
        "         1               0.001",
        "CONDIÇÕES DE CONTORNO =     2",
        "  1   11           0           0",
        "  4   01           0           0",
        "CARREGAMENTO =     1",
        "Carga nos nós = 1",
        "         2              0            -10",
    });
    EXPECT_EQ(TextoArquivoDados(estado), esperado);
    const std::string nome = pasta.Caminho("pratt.dat");
    ASSERT_TRUE(ExecutaSalvar(estado, nome, nullptr).Concluido());
    EXPECT_EQ(LeBytes(nome), esperado);
}

// Every cell, count box and title as the reader writes them: the read-back
// of the save finds nothing to change, for spans, heights, loads and areas
// that do not divide evenly.
TEST_F(TrelicaNaEntrada, CelulasNaFormaDoLeitor)
{
    for (const TipoTrelica tipo : TodosOsTipos) {
        ParametrosTrelica p = Pratt(10, 1.7L, 3);
        p.Tipo = tipo;
        if (tipo == TipoTrelica::Pratt || tipo == TipoTrelica::Howe) p.Paineis = 6;
        p.Carga = 2.5L;
        p.Modulo = 2.05e8L;
        p.Areas = {1.0L / 3, 2e-5L, 0.0007L};
        PreencheTrelicaGerada(estado, Gerada(p));
        const RetratoEntrada gerado(estado);
        const ResultadoComando salvo = ExecutaSalvar(estado, pasta.Caminho("t.dat"), nullptr);
        ASSERT_TRUE(salvo.Concluido()) << salvo.Mensagem();
        EXPECT_TRUE(RetratoEntrada(estado) == gerado) << IdentificadorDoTipo(tipo);
        EXPECT_EQ(estado.NumCasos(), 1);
        EXPECT_EQ(estado.Edit8, "Carga nos nós");
        EXPECT_EQ(estado.Grade(Tabela::Materiais).Celula(1, 1), "205000000");
    }
}

// 1/12 in the general form is 0.0833333333333, fifteen characters: in its
// field of 15 it would join the node number before it, and the file would
// not hold the tables. It goes in with eleven significant digits; so does
// a load of twelve digits below 0.1, negative (-0.0123456789012 would be
// sixteen characters; with eleven digits, -0.012345678901, fifteen; with
// ten, -0.0123456789, thirteen).
TEST_F(TrelicaNaEntrada, ValorQueEncheOCampoPerdeAlgarismos)
{
    ASSERT_EQ(FormatoGeral(1.0L / 12).size(), 15u);
    ParametrosTrelica p = Pratt(1, 0.25L, 12);
    p.Carga = 0.0123456789012L;
    PreencheTrelicaGerada(estado, Gerada(p));
    EXPECT_EQ(estado.Grade(Tabela::Nos).Celula(1, 2), "0.083333333333");
    EXPECT_EQ(estado.Grade(Tabela::Cargas).Celula(3, 1), "-0.0123456789");
    const ResultadoComando salvo = ExecutaSalvar(estado, pasta.Caminho("t.dat"), nullptr);
    ASSERT_TRUE(salvo.Concluido()) << salvo.Mensagem();
    EXPECT_NEAR(static_cast<double>(RotinasCalculo::Coordenadas[2][1]), 1.0 / 12, 1e-12);
    EXPECT_EQ(RotinasCalculo::NumNos, 24);
    for (int i = 1; i <= RotinasCalculo::NumNos; ++i)
        EXPECT_LT(estado.Grade(Tabela::Nos).Celula(1, i).size(), 15u) << i;
}

// A structure of three load cases and 180 nodes read first leaves nothing
// behind: hidden rows, other cases and titles go as with Novo.
TEST_F(TrelicaNaEntrada, EstruturaNova)
{
    const TrelicaGerada t = Gerada(Pratt(12, 2, 6));
    ConfiguracaoDesenho outraConfiguracao;
    EstadoEntrada novo(outraConfiguracao);
    PreencheTrelicaGerada(novo, t);

    ASSERT_TRUE(ExecutaAbrir(estado, Exemplo("limite.dat"), nullptr).Concluido());
    ASSERT_EQ(estado.NumCasos(), 3);
    PreencheTrelicaGerada(estado, t);
    EXPECT_EQ(estado.NumCasos(), 1);
    EXPECT_EQ(configuracao.Titulo, t.Titulo);
    EXPECT_EQ(TextoArquivoDados(estado), TextoArquivoDados(novo));
    EXPECT_EQ(estado.Grade(Tabela::Nos).LinhasGuardadas(), novo.Grade(Tabela::Nos).LinhasGuardadas());
}

} // namespace
