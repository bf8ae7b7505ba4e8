/*
 * Turns clipboard text into rows of cells and writes them into an input table, and does the
 * reverse for copying. Pasted text goes through BlocoDoTexto, which splits and trims it, then
 * ColaBloco, which drops a column of row numbers, makes room and writes the cells. The tallies
 * ColaBloco gathers on the way are what DescreveColagem puts into words.
 */
#include "entrada/Colagem.h"

#include <algorithm>

#include "entrada/Contagem.h"
#include "texto/Numeros.h"

namespace {

// The carriage return goes with the spaces, so the last cell of a CR LF line comes out without it.
std::string_view SemBrancos(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

// Gives at least one cell, even for an empty line, and keeps empty cells in place: "a;;b" gives
// "a", "" and "b".
std::vector<std::string> Divide(std::string_view linha, char separador)
{
    std::vector<std::string> celulas;
    for (;;) {
        const auto fim = linha.find(separador);
        celulas.emplace_back(SemBrancos(linha.substr(0, fim)));
        if (fim == std::string_view::npos) return celulas;
        linha.remove_prefix(fim + 1);
    }
}

// The block's first column holds whole numbers: the row numbers a
// spreadsheet's table brings with it.
bool PrimeiraColunaNumerada(const BlocoDeCelulas& bloco)
{
    return std::all_of(bloco.begin(), bloco.end(), [](const std::vector<std::string>& linha) {
        std::int32_t n = 0;
        // An empty row makes the answer false, which lets ColaBloco erase the first cell of each
        // row without checking.
        return !linha.empty() && TextoEhInteiro(linha[0], n);
    });
}

std::string Plural(int n, const char* um, const char* varios) { return std::to_string(n) + " " + (n == 1 ? um : varios); }

} // namespace

std::string TextoDoBloco(const TabelaEntrada& grade, int coluna0, int linha0, int coluna1, int linha1)
{
    std::string texto;
    for (int linha = linha0; linha <= linha1; ++linha) {
        // Starting at column 1 also decides where the first tab goes: columns 0 to 2 give two
        // cells and one tab.
        for (int coluna = std::max(1, coluna0); coluna <= coluna1; ++coluna) {
            if (coluna > std::max(1, coluna0)) texto += '\t';
            texto += grade.Celula(coluna, linha);
        }
        texto += '\n';
    }
    return texto;
}

BlocoDeCelulas BlocoDoTexto(std::string_view texto)
{
    // One separator serves the whole text: a single tab anywhere makes every semicolon ordinary
    // text.
    const char separador = texto.find('\t') != std::string_view::npos ? '\t' : ';';
    BlocoDeCelulas bloco;
    while (!texto.empty()) {
        const auto fim = texto.find('\n');
        bloco.push_back(Divide(texto.substr(0, fim), separador));
        if (fim == std::string_view::npos) break;
        texto.remove_prefix(fim + 1);
    }
    return bloco;
}

Colagem ColaBloco(EstadoEntrada& estado, Tabela t, int coluna, int linha, BlocoDeCelulas bloco)
{
    Colagem c;
    if (bloco.empty()) return c;
    const int colunasDaTabela = estado.Grade(t).NumColunas();
    // The widest row gives the block's width, since rows may differ in length.
    const int largura = static_cast<int>(std::max_element(bloco.begin(), bloco.end(), [](const auto& a, const auto& b) {
                                             return a.size() < b.size();
                                         })->size());
    // The table's width includes column 0. A bars block five wide at column 1 has one column too
    // many, so a first column of 1, 2, 3 is taken for row numbers; a block four wide is kept
    // whole.
    if (coluna == 1 && largura == colunasDaTabela && largura > 1 && PrimeiraColunaNumerada(bloco)) {
        for (auto& l : bloco) l.erase(l.begin());
        c.semNumeracao = true;
    }
    c.linhas = static_cast<int>(bloco.size());
    const int ultima = linha + c.linhas - 1;
    // Three rows pasted at row 4 of a table with 5 data rows end at row 6, so the count becomes 6.
    // This comes before any cell is written: the handler puts defaults in the new rows, the paste
    // then writes over them, and a count it refuses stops the paste with no cell changed.
    if (ultima > estado.Grade(t).NumLinhas() - 1) DefineTextoContagem(estado, t, std::to_string(ultima));
    TabelaEntrada& grade = estado.Grade(t);
    for (int i = 0; i < c.linhas; ++i) {
        std::vector<std::string>& celulas = bloco[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(celulas.size()); ++j) {
            if (coluna + j >= colunasDaTabela) {
                ++c.deFora;
                continue;
            }
            std::string& texto = celulas[static_cast<std::size_t>(j)];
            if (TrocaVirgulaDecimal(texto)) ++c.virgulas;
            // An empty cell of the block is written too, and clears what the table held there.
            grade.DefineCelula(coluna + j, linha + i, std::move(texto));
            // Counts columns actually written, so cells left out do not widen the reported size.
            c.colunas = std::max(c.colunas, j + 1);
        }
    }
    return c;
}

// Clears text only: the rows and the table's count stay, and cells already empty are not written
// again.
void ApagaCelulas(EstadoEntrada& estado, Tabela t, int coluna0, int linha0, int coluna1, int linha1)
{
    TabelaEntrada& grade = estado.Grade(t);
    for (int linha = std::max(1, linha0); linha <= linha1; ++linha)
        for (int coluna = std::max(1, coluna0); coluna <= std::min(coluna1, grade.NumColunas() - 1); ++coluna)
            if (!grade.Celula(coluna, linha).empty()) grade.DefineCelula(coluna, linha, "");
}

std::string DescreveColagem(const Colagem& c)
{
    std::string texto = "Colados " + std::to_string(c.linhas) + " × " + std::to_string(c.colunas) + " valores";
    // Plural takes whole phrases because the verb changes with the number: "1 número ... passou",
    // "2 números ... passaram".
    if (c.virgulas > 0)
        texto += "; " + Plural(c.virgulas, "número com vírgula decimal passou", "números com vírgula decimal passaram") +
                 " a ter ponto";
    if (c.semNumeracao) texto += "; a primeira coluna, com os números das linhas, ficou de fora";
    if (c.deFora > 0)
        texto += "; " + Plural(c.deFora, "valor além da última coluna ficou", "valores além da última coluna ficaram") +
                 " de fora";
    return texto + ".";
}
