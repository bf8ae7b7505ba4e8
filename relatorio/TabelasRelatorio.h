#pragma once
// The tables of the report as texts, before any page: the data of the
// structure and the results of each load case, every number already in the
// form the document shows (the data as the input tables write them, the
// results as the report .sai writes them).
#include <string>
#include <vector>

#include "comandos/DadosRelatorio.h"

struct ColunaTabela {
    std::string Titulo;
    bool Numerica = true;  // right-aligned; a text column is left-aligned
};

struct LinhaTabela {
    std::vector<std::string> Celulas;
    bool Destacada = false;  // the row of a largest value
};

struct TabelaRelatorio {
    std::string Titulo;
    std::vector<ColunaTabela> Colunas;
    std::vector<LinhaTabela> Linhas;
};

// Materials, sections, nodes, bars (with length and angle), supports, and
// the loads of each case, in that order.
std::vector<TabelaRelatorio> TabelasDosDados(const DadosRelatorio& d);

// Displacements, reactions and bar forces of load case `caso`. The bar
// forces say "T" (tension) or "C" (compression), nothing for a force the
// report writes as zero; the rows of the largest displacement, the largest
// reaction, the largest tension and the largest compression (every row the
// report's digits show equal to it) are marked in a last column ("maior
// deslocamento", ...).
std::vector<TabelaRelatorio> TabelasDoCaso(const DadosRelatorio& d, int caso);

// "caso 2: Vento" (or "caso 2" for a case without a title).
std::string NomeDoCaso(const DadosRelatorio& d, int caso);
