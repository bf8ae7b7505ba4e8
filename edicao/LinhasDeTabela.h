#pragma once
// Rows of the input tables added and removed as the user's typing would
// do it: the count box set to the new count, so that its handler moves
// the spinner, numbers the rows and writes their defaults; the cells
// written in the forms the reader writes (integers, restraint codes in two
// digits, reals in the general form).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entrada/EstadoEntrada.h"
#include "texto/Real.h"

// The rows of table t (the loads table: of the case shown) that hold an
// item. A table whose only row is blank, as every table starts (its first
// two data columns empty), holds none.
int ItensDaTabela(const EstadoEntrada& estado, Tabela t);
int ItensDaGrade(const TabelaEntrada& grade);

// The row for a new item of table t: row 1 of a table that holds none,
// otherwise one row more through the count handler. The caller writes
// every data cell of it: a row brought back into view keeps what it held.
int NovaLinha(EstadoEntrada& estado, Tabela t);

// Takes out the rows (1..count) marked in `remover` (indexed by row),
// moving the rows below them up, and lowers the count by their number
// through the count handler. The rows it hides are emptied first, so that
// a count raised again shows them as new rows.
void RemoveLinhas(EstadoEntrada& estado, Tabela t, const std::vector<bool>& remover);

// What becomes of a reference to node n: its new number (n itself when it
// keeps it), or none when its row goes with the node.
using NovoNo = std::function<std::optional<int>(int n)>;

// Every reference to a node (the bars' two nodes, the supports' node, the
// loads' node in every load case) written again as `novo` says; the rows
// whose node goes are taken out through RemoveLinhas, and so are the bars
// marked in `barrasRemovidas` (indexed by row). A load case is shown, as
// the user would edit it, only when one of its rows changes; the case
// shown before is shown again.
void ReescreveReferencias(EstadoEntrada& estado, const NovoNo& novo, std::vector<bool> barrasRemovidas = {});

// The cell (coluna, linha) of table t set to a whole number or to a real
// as the reader writes them.
void EscreveInteiro(EstadoEntrada& estado, Tabela t, int coluna, int linha, int valor);
void EscreveReal(EstadoEntrada& estado, Tabela t, int coluna, int linha, Real valor);

// A real as a cell of column `coluna` of table t holds it, read back: the
// value the data file will carry.
Real ComoNaCelula(Tabela t, int coluna, Real valor);

// The restraint code's two digits, X first.
std::string TextoDoCodigo(bool restritoX, bool restritoY);
