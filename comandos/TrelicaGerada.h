#pragma once
// A standard truss put into the input tables: the road by which a truss
// made from a few dimensions reaches the window and the data file, as if
// it had been typed.
#include "entrada/EstadoEntrada.h"
#include "modelos/TrelicaPadrao.h"

// Starts a new structure (every table, count box and load case as at
// start), then fills it with the truss as the reader fills the tables from
// a file: each table's count box and spinner, row numbers, cells in the
// reader's forms (integers, the restraint code in two digits, reals in the
// general form), the structure's title and one load case with its title.
// A real whose general form would fill its field in the data file (a
// coordinate below 0.1 written with twelve digits, 0.0833333333333) is
// given the most significant digits that leave a blank before it, so the
// file holds the tables. The model is not touched.
void PreencheTrelicaGerada(EstadoEntrada& estado, const ModelosTrelica::TrelicaGerada& trelica);
