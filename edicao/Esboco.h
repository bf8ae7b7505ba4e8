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

// The directions a restraint code restrains, its digits taken as the
// analysis takes them (11 both, 10 X only, 01 or 1 Y only, 00 none).
void DirecoesDoCodigo(int codigo, bool& x, bool& y);
