#pragma once
// A data row as a table starts it: its number in column 0 and the defaults
// of its kind in the cells still empty (E and area 1.00, section and
// material 1, prescribed displacements 0.00). Both a new table and the
// count handler write rows so.
#include "calculo/Tabela.h"
#include "entrada/TabelaEntrada.h"

// Row `linha` of `grade`, a table of kind t. A default goes only into an
// empty cell, never over what the user typed or a file put there.
void NumeraLinha(TabelaEntrada& grade, Tabela t, int linha);
