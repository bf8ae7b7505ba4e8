#pragma once
// The input tables read as a structure, as the tab "Modelo" draws it: the
// nodes, bars and support rows in view, and the load rows of the load case
// shown. Each cell is read as the data file's reader would read the field
// it becomes: a number with blanks about it and nothing else.
#include <string_view>

#include "desenho/EsbocoEstrutura.h"
#include "entrada/EstadoEntrada.h"

EsbocoEstrutura EsbocoDasTabelas(const EstadoEntrada& estado);

// The load rows of one load case (1..NumCasos()).
std::vector<EsbocoEstrutura::Carga> CargasDoCaso(const EstadoEntrada& estado, int caso);

// A cell's number; false when it holds none.
bool InteiroDaCelula(std::string_view celula, int& valor);
bool RealDaCelula(std::string_view celula, Real& valor);
