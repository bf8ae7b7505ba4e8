#pragma once
// A real written into an input table as the reader writes it, and as the
// data file can hold it.
#include <string>

#include "entrada/EstadoEntrada.h"
#include "texto/Real.h"

// The general form of the tables (twelve significant digits), with fewer
// digits where twelve would leave no blank before the value in its field
// of the data file (a coordinate below 0.1 such as 0.0833333333333), so
// that the file holds what the table shows.
std::string CelulaReal(Tabela t, int coluna, Real valor);
