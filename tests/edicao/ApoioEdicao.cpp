/*
 * Fills the input tables from rows of text, reads them back, and compares states and results for
 * the edit tests. Two kinds of comparison meet here: the input flattened into one string, so that
 * a single equality covers every table and load case, and the bar forces under keys free of node
 * and bar numbers. The forces come from the global results of the calculation, so an analysis must
 * have run before they are gathered, and they are copied out before the next one replaces them.
 */
#include "ApoioEdicao.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "calculo/Modelo.h"
#include "calculo/Resultados.h"
#include "edicao/Capacidades.h"
#include "entrada/PreencheTabela.h"

void PoeLinhas(EstadoEntrada& estado, Tabela t, const Linhas& linhas)
{
    // The filler counts rows from 1 and the list from 0; cell c of the list goes to column c + 1,
    // leaving column 0 alone.
    PreencheTabela(estado, t, static_cast<int>(linhas.size()), [&](TabelaEntrada& g, int i) {
        const std::vector<std::string>& linha = linhas[static_cast<std::size_t>(i - 1)];
        for (std::size_t c = 0; c < linha.size(); ++c) g.DefineCelula(static_cast<int>(c) + 1, i, linha[c]);
    });
}

namespace {

// Row 0 and column 0 are skipped, so a grid of 3 rows gives 2.
Linhas LinhasDaGrade(const TabelaEntrada& g)
{
    Linhas linhas;
    for (int i = 1; i < g.NumLinhas(); ++i) {
        std::vector<std::string> linha;
        for (int c = 1; c < g.NumColunas(); ++c) linha.push_back(g.Celula(c, i));
        linhas.push_back(linha);
    }
    return linhas;
}

// The rows up to the last that holds a text: a row stored with empty
// cells reads as a row never written.
void Acrescenta(std::string& texto, const CaixaContagem& caixa, const TabelaEntrada& g)
{
    // The row count in view goes in too, so a change in size shows even when the rows gained or
    // lost are blank.
    texto += "[" + caixa.Texto + " " + std::to_string(caixa.Posicao) + " " + std::to_string(g.NumLinhas()) + "]";
    int linhas = g.LinhasGuardadas();
    const auto vazia = [&](int i) {
        for (int c = 0; c < g.NumColunas(); ++c)
            if (!g.Celula(c, i).empty()) return false;
        return true;
    };
    while (linhas > 0 && vazia(linhas - 1)) --linhas;
    for (int i = 0; i < linhas; ++i) {
        // The bar after each cell keeps "1", "23" apart from "12", "3".
        for (int c = 0; c < g.NumColunas(); ++c) texto += g.Celula(c, i) + "|";
        texto += "\n";
    }
}

} // namespace

Linhas LinhasDe(const EstadoEntrada& estado, Tabela t) { return LinhasDaGrade(estado.Grade(t)); }

Linhas CargasDe(const EstadoEntrada& estado, int caso) { return LinhasDaGrade(estado.GradeDoCaso(caso)); }

std::string TudoDaEntrada(const EstadoEntrada& estado)
{
    std::string texto = estado.Configuracao.Titulo + "\n";
    // The loads are left to the loop over the cases, which also reaches those not shown.
    for (const Tabela t : TodasAsTabelas)
        if (t != Tabela::Cargas) Acrescenta(texto, estado.Caixa(t), estado.Grade(t));
    texto += "casos " + std::to_string(estado.NumCasos()) + " mostrado " + std::to_string(estado.CasoMostrado()) + "\n";
    for (int caso = 1; caso <= estado.NumCasos(); ++caso) {
        texto += estado.TituloDoCaso(caso) + "\n";
        Acrescenta(texto, estado.CaixaDoCaso(caso), estado.GradeDoCaso(caso));
    }
    return texto;
}

void TresBarras(EstadoEntrada& estado)
{
    PoeLinhas(estado, Tabela::Nos, {{"0", "0"}, {"4", "0"}, {"2", "3"}});
    PoeLinhas(estado, Tabela::Barras, {{"1", "2", "1", "1"}, {"2", "3", "1", "1"}, {"1", "3", "1", "1"}});
    PoeLinhas(estado, Tabela::Apoios, {{"1", "11", "0", "0"}, {"2", "01", "0", "0"}});
    PoeLinhas(estado, Tabela::Cargas, {{"3", "10", "-20"}});
}

std::string RecusaSemMudar(EstadoEntrada& estado, const std::function<void()>& edicao)
{
    const std::string antes = TudoDaEntrada(estado);
    try {
        edicao();
    } catch (const RecusaEdicao& r) {
        // Compared only after the throw, so a change made before the refusal is caught. Any other
        // exception passes on to the test.
        EXPECT_EQ(TudoDaEntrada(estado), antes);
        return r.what();
    }
    ADD_FAILURE() << "não recusou";
    return {};
}

ForcasPorPontas ForcasPorCoordenadas()
{
    using namespace RotinasCalculo;
    ForcasPorPontas forcas;
    for (int lc = 1; lc <= Resultados.NumCasos; ++lc)
        for (int b = 1; b <= Resultados.NumBarras; ++b) {
            std::string ponta[2];
            for (int k = 0; k < 2; ++k) {
                const int n = Incidencias[b][k + 1];
                ponta[k] = std::to_string(static_cast<double>(Coordenadas[n][1])) + "," +
                           std::to_string(static_cast<double>(Coordenadas[n][2]));
            }
            // The ends are ordered as text, which is enough to make bars 1-2 and 2-1 share a key.
            if (ponta[1] < ponta[0]) std::swap(ponta[0], ponta[1]);
            forcas[std::to_string(lc) + ":" + ponta[0] + "-" + ponta[1]] = Resultados.Esforcos[lc][b];
        }
    return forcas;
}

void ConfereMesmasForcas(const ForcasPorPontas& antes, const ForcasPorPontas& depois)
{
    // With equal sizes, finding each key of one side in the other proves the two sets the same.
    ASSERT_EQ(antes.size(), depois.size());
    Real maior = 0;
    for (const auto& [chave, f] : antes) maior = std::max(maior, std::fabs(f));
    for (const auto& [chave, f] : antes) {
        const auto outra = depois.find(chave);
        ASSERT_NE(outra, depois.end()) << chave;
        // The tolerance follows the largest force: 20 allows 2e-8, and all zeros demand exact
        // zeros.
        EXPECT_NEAR(static_cast<double>(outra->second), static_cast<double>(f), 1e-9 * static_cast<double>(maior))
            << chave;
    }
}
