#pragma once
// The input tables as a spreadsheet edits them: a block of cells copied as
// tab-separated text, a block pasted from a spreadsheet or another table,
// selected cells cleared. Column 0 (the row numbers) is the table's own:
// nothing is copied from it or pasted into it.
#include <string>
#include <string_view>
#include <vector>

#include "entrada/EstadoEntrada.h"

// Rows of cells, as the clipboard carries them.
using BlocoDeCelulas = std::vector<std::vector<std::string>>;

// Cells (coluna0..coluna1) × (linha0..linha1) of the table: each row's
// cells joined by tabs, each row ended by a line feed.
std::string TextoDoBloco(const TabelaEntrada& grade, int coluna0, int linha0, int coluna1, int linha1);

// The rows of a copied text (LF or CR LF between them; an empty last line
// is no row) and their cells: split at tabs, or at semicolons when the text
// has no tab (the lists of a spreadsheet set to Portuguese). Each cell
// without the blanks around it.
BlocoDeCelulas BlocoDoTexto(std::string_view texto);

struct Colagem {
    int linhas = 0, colunas = 0;  // of the block that went in
    int virgulas = 0;             // numbers whose decimal comma became a point
    int deFora = 0;               // cells beyond the table's last column, left out
    bool semNumeracao = false;    // the block's first column held the row numbers and was left out
};

// Pastes the block with its first cell at (coluna, linha), coluna >= 1,
// linha >= 1, in table t (the loads table: the case shown). A block that
// runs past the last row raises the table's count through its count handler
// first (new rows get their numbers and defaults); cells past the last
// column are left out. A block as wide as the whole table, pasted at column
// 1, whose first column holds whole numbers, brought the row numbers along:
// that column is left out. Decimal commas become points.
Colagem ColaBloco(EstadoEntrada& estado, Tabela t, int coluna, int linha, BlocoDeCelulas bloco);

// Empties the cells (coluna0..coluna1) × (linha0..linha1), column 0 never.
void ApagaCelulas(EstadoEntrada& estado, Tabela t, int coluna0, int linha0, int coluna1, int linha1);

// What the status bar says of a paste: "Colados 40 × 2 valores; 80 números
// com vírgula decimal passaram a ter ponto."
std::string DescreveColagem(const Colagem& colagem);
