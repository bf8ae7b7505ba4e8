// The count boxes: every change of their text sets the row count of the
// table and writes the number and defaults of the rows it brings into view.
#include <gtest/gtest.h>

#include "entrada/Contagem.h"
#include "texto/Erros.h"

namespace {

class Contagem : public ::testing::Test {
protected:
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    const TabelaEntrada& Grade(Tabela t) { return estado.Grade(t); }
};

TEST_F(Contagem, AoCriarCadaTabelaTemSeuCabecalhoEUmaLinhaNumerada)
{
    const auto& barras = Grade(Tabela::Barras);
    EXPECT_EQ(barras.NumLinhas(), 2);
    EXPECT_EQ(barras.NumColunas(), 5);
    EXPECT_EQ(barras.Celula(1, 0), "NóInicial");
    EXPECT_EQ(barras.LarguraColuna(1), 65);
    EXPECT_EQ(barras.Celula(0, 1), "1");
    EXPECT_EQ(barras.Celula(3, 1), "1");
    EXPECT_EQ(Grade(Tabela::Materiais).Celula(1, 1), "1.00");
    EXPECT_EQ(Grade(Tabela::Apoios).Celula(4, 1), "0.00");
    EXPECT_EQ(Grade(Tabela::Apoios).Celula(2, 0), "Restrições XY");
    EXPECT_EQ(Grade(Tabela::Nos).Celula(1, 1), "");
    for (const Tabela t : TodasAsTabelas) EXPECT_EQ(estado.Caixa(t).Texto, "1");
    EXPECT_EQ(estado.Edit8, "----Carregamento ----");
}

TEST_F(Contagem, SpinnerDe1A3EscreveAsLinhas2E3)
{
    PassoContagem(estado, Tabela::Materiais, +1);
    PassoContagem(estado, Tabela::Materiais, +1);
    const auto& g = Grade(Tabela::Materiais);
    EXPECT_EQ(g.NumLinhas(), 4);
    EXPECT_EQ(estado.Caixa(Tabela::Materiais).Texto, "3");
    for (int linha : {2, 3}) {
        EXPECT_EQ(g.Celula(0, linha), std::to_string(linha));
        EXPECT_EQ(g.Celula(1, linha), "1.00");
    }
}

// Whichever way the count grows, each new row gets its number and
// defaults, as the spinner would write them step by step; what the user
// typed in a hidden row shows again (the last row gets its defaults again,
// as a step of the spinner gives them).
TEST_F(Contagem, SaltoDe1Para4NumeraEPreencheCadaLinhaNovaComoOSpinner)
{
    auto& g = estado.Grade(Tabela::Barras);
    DefineTextoContagem(estado, Tabela::Barras, "4");
    EXPECT_EQ(g.NumLinhas(), 5);
    for (int linha = 1; linha <= 4; ++linha) {
        EXPECT_EQ(g.Celula(0, linha), std::to_string(linha)) << linha;
        EXPECT_EQ(g.Celula(1, linha), "") << linha;
        EXPECT_EQ(g.Celula(3, linha), "1") << linha;
        EXPECT_EQ(g.Celula(4, linha), "1") << linha;
    }
    EXPECT_EQ(estado.Caixa(Tabela::Barras).Posicao, 4);

    // The same table stepped by the spinner, for comparison.
    ConfiguracaoDesenho outraConfiguracao;
    EstadoEntrada passo(outraConfiguracao);
    for (int n = 2; n <= 4; ++n) PassoContagem(passo, Tabela::Barras, +1);
    for (int linha = 0; linha <= 4; ++linha)
        for (int coluna = 0; coluna < 5; ++coluna)
            EXPECT_EQ(g.Celula(coluna, linha), passo.Grade(Tabela::Barras).Celula(coluna, linha)) << linha << coluna;

    g.DefineCelula(1, 3, "7");
    g.DefineCelula(3, 3, "2");
    g.DefineCelula(4, 3, "");
    g.DefineCelula(3, 4, "3");
    DefineTextoContagem(estado, Tabela::Barras, "1");
    DefineTextoContagem(estado, Tabela::Barras, "4");
    EXPECT_EQ(g.Celula(1, 3), "7");  // typed, kept while hidden
    EXPECT_EQ(g.Celula(3, 3), "2");
    EXPECT_EQ(g.Celula(4, 3), "1");  // emptied: the default again
    EXPECT_EQ(g.Celula(3, 4), "3");  // the last row keeps its value

    // From 0, row 1 comes back numbered too.
    DefineTextoContagem(estado, Tabela::Materiais, "0");
    DefineTextoContagem(estado, Tabela::Materiais, "2");
    EXPECT_EQ(Grade(Tabela::Materiais).Celula(0, 1), "1");
    EXPECT_EQ(Grade(Tabela::Materiais).Celula(1, 2), "1.00");
}

// Lowering a count hides rows without erasing them, and the new last row
// keeps what it holds: only its empty default cells get the default.
TEST_F(Contagem, BaixarEsconderSemApagarNemEscreverSobreAUltimaLinha)
{
    auto& g = estado.Grade(Tabela::Apoios);
    DefineTextoContagem(estado, Tabela::Apoios, "4");
    for (int coluna = 1; coluna < 5; ++coluna) {
        g.DefineCelula(coluna, 3, "u3");
        g.DefineCelula(coluna, 4, "u4");
    }
    g.DefineCelula(4, 3, "");
    DefineTextoContagem(estado, Tabela::Apoios, "3");
    EXPECT_EQ(g.NumLinhas(), 4);
    EXPECT_EQ(g.Celula(0, 3), "3");
    EXPECT_EQ(g.Celula(2, 3), "u3");
    EXPECT_EQ(g.Celula(3, 3), "u3");    // a prescribed value typed: kept
    EXPECT_EQ(g.Celula(4, 3), "0.00");  // empty: the default

    DefineTextoContagem(estado, Tabela::Apoios, "4");
    for (int coluna = 1; coluna < 5; ++coluna) EXPECT_EQ(g.Celula(coluna, 4), "u4") << coluna;
    EXPECT_EQ(g.Celula(0, 4), "4");
}

// A count retyped digit by digit passes through small counts: 500 bars
// typed as 4, then 50, then 500 change no section or material of the rows
// the count passes.
TEST_F(Contagem, ContagemRedigitadaNaoMudaOsValoresDasLinhasQuePassa)
{
    auto& g = estado.Grade(Tabela::Barras);
    DefineTextoContagem(estado, Tabela::Barras, "500");
    for (int linha = 1; linha <= 500; ++linha) {
        g.DefineCelula(3, linha, "2");
        g.DefineCelula(4, linha, "3");
    }
    for (const char* texto : {"", "4", "50", "500"}) {
        try {
            DefineTextoContagem(estado, Tabela::Barras, texto);
        } catch (const std::exception&) {
            EXPECT_STREQ(texto, "");
        }
    }
    EXPECT_EQ(g.NumLinhas(), 501);
    for (int linha = 1; linha <= 500; ++linha) {
        ASSERT_EQ(g.Celula(3, linha), "2") << linha;
        ASSERT_EQ(g.Celula(4, linha), "3") << linha;
    }
}

TEST_F(Contagem, AcimaDoLimiteDoSpinnerAceitaMasOSpinnerParaNoMaximo)
{
    DefineTextoContagem(estado, Tabela::Materiais, "150");
    EXPECT_EQ(Grade(Tabela::Materiais).NumLinhas(), 151);
    EXPECT_EQ(estado.Caixa(Tabela::Materiais).Posicao, 100);
    DefineTextoContagem(estado, Tabela::Materiais, "100");
    PassoContagem(estado, Tabela::Materiais, +1);
    EXPECT_EQ(estado.Caixa(Tabela::Materiais).Texto, "100");
    DefineTextoContagem(estado, Tabela::Nos, "1");
    PassoContagem(estado, Tabela::Nos, -1);
    EXPECT_EQ(estado.Caixa(Tabela::Nos).Texto, "1");
}

struct CasoInvalido {
    const char* texto;
    const char* mensagem;  // nullptr: only the kind of failure matters
    bool conversao;
};

TEST_F(Contagem, TextoInvalidoFalhaEDeixaATabelaComoEstava)
{
    const CasoInvalido casos[] = {
        {"", "'' is not a valid integer value", true},
        {"abc", "'abc' is not a valid integer value", true},
        {"2.5", nullptr, true},
        {"3 ", nullptr, true},
        {"\t3", "'\t3' is not a valid integer value", true},
        {"99999999999", nullptr, true},
        {"-3", nullptr, false},
        {"100001", nullptr, false},
        {"2147483647", nullptr, false},
    };
    DefineTextoContagem(estado, Tabela::Barras, "3");
    for (const auto& c : casos) {
        try {
            DefineTextoContagem(estado, Tabela::Barras, c.texto);
            ADD_FAILURE() << "devia falhar: " << c.texto;
        } catch (const ErroConversao& e) {
            EXPECT_TRUE(c.conversao) << c.texto;
            if (c.mensagem) { EXPECT_STREQ(e.what(), c.mensagem); }
        } catch (const ErroContagem& e) {
            EXPECT_FALSE(c.conversao) << c.texto;
            EXPECT_NE(std::string(e.what()).find(c.texto), std::string::npos);
        }
        EXPECT_EQ(Grade(Tabela::Barras).NumLinhas(), 4) << c.texto;
        EXPECT_EQ(estado.Caixa(Tabela::Barras).Texto, c.texto);  // the box keeps what was typed
    }
    // Stepping from a box holding letters starts from the spinner's position.
    EXPECT_THROW(DefineTextoContagem(estado, Tabela::Barras, "abc"), ErroConversao);
    PassoContagem(estado, Tabela::Barras, +1);
    EXPECT_EQ(estado.Caixa(Tabela::Barras).Texto, "4");
}

TEST_F(Contagem, ZeroDeixaSoOCabecalhoIntacto)
{
    DefineTextoContagem(estado, Tabela::Materiais, "0");
    const auto& g = Grade(Tabela::Materiais);
    EXPECT_EQ(g.NumLinhas(), 1);
    EXPECT_EQ(g.Celula(0, 0), "N.");
    EXPECT_EQ(g.Celula(1, 0), "E");
}

TEST_F(Contagem, PosicaoAbaixoDoMinimoNaoEscreve1NaCaixa)
{
    DefineTextoContagem(estado, Tabela::Cargas, "0");
    DefinePosicaoContagem(estado, Tabela::Cargas, 0);
    EXPECT_EQ(estado.Caixa(Tabela::Cargas).Texto, "0");
    EXPECT_EQ(estado.Caixa(Tabela::Cargas).Posicao, 1);
    EXPECT_EQ(Grade(Tabela::Cargas).NumLinhas(), 1);
}

TEST_F(Contagem, OMesmoTextoNaoRodaOTratador)
{
    auto& g = estado.Grade(Tabela::Materiais);
    g.DefineCelula(1, 1, "210000");
    DefineTextoContagem(estado, Tabela::Materiais, "1");
    EXPECT_EQ(g.Celula(1, 1), "210000");
}

} // namespace
