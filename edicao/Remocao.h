#pragma once
// Nodes and bars taken out of the structure in one edit: a node takes its
// bars, its support rows and its load rows in every load case with it, and
// every later row moves up, so that nodes and bars stay numbered 1..n with
// no gap; every reference to a node that moved (the bars' nodes, the
// supports' and the loads' nodes) is written again with its new number.
#include <vector>

#include "entrada/EstadoEntrada.h"

// What would go with the nodes besides them and the bars chosen with them.
struct Dependentes {
    int Barras = 0, Apoios = 0, Cargas = 0;  // rows; the loads of every case
    bool Nenhum() const { return Barras == 0 && Apoios == 0 && Cargas == 0; }
};
Dependentes DependentesDosNos(const EstadoEntrada& estado, const std::vector<int>& nos,
                              const std::vector<int>& barras = {});

// Removes the bars and the nodes given (row numbers; others are ignored)
// with what goes with the nodes, and renumbers.
void RemoveItens(EstadoEntrada& estado, const std::vector<int>& nos, const std::vector<int>& barras);
