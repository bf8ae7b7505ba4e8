#pragma once
// The input tables filled for the tests of the structure's edits, and the
// whole input as one text, hidden rows and count boxes included, to show
// that an edit refused changed nothing and that undo puts back everything.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "entrada/EstadoEntrada.h"
#include "texto/Real.h"

// Rows of cells from column 1 on, each table filled as the reader fills it.
using Linhas = std::vector<std::vector<std::string>>;
void PoeLinhas(EstadoEntrada& estado, Tabela t, const Linhas& linhas);
// The cells in view of table t (the loads: the case shown), from column 1.
Linhas LinhasDe(const EstadoEntrada& estado, Tabela t);
// The cells in view of the loads of a case.
Linhas CargasDe(const EstadoEntrada& estado, int caso);

// Everything the input holds: every stored cell of every table and load
// case, the count boxes with their spinners, the titles, the case shown.
std::string TudoDaEntrada(const EstadoEntrada& estado);

// The three-bar truss of the data file's worked example: nodes (0, 0),
// (4, 0), (2, 3), bars 1-2, 2-3, 1-3, node 1 pinned, node 2 on rollers,
// 10 and -20 on node 3.
void TresBarras(EstadoEntrada& estado);

// What an edit says when it is refused, checking that it left the input as
// it was (a failure when it was not refused).
std::string RecusaSemMudar(EstadoEntrada& estado, const std::function<void()>& edicao);

// The force of every bar of every load case of the analysis just done,
// keyed by the case and its ends' coordinates (the lower end first), so that
// the same truss under other numbers gives the same keys and forces.
using ForcasPorPontas = std::map<std::string, Real>;
ForcasPorPontas ForcasPorCoordenadas();
// The same keys on both sides, each with the same force to 1e-9 of the
// largest.
void ConfereMesmasForcas(const ForcasPorPontas& antes, const ForcasPorPontas& depois);
