#pragma once
// The nodes numbered again for a small stiffness profile: a structure
// drawn node by node in any order, near the capacities, then fits the
// profile the analysis can store. The report of the renumbered structure
// gives the same forces, under the new numbers.
#include <vector>

#include "desenho/EsbocoEstrutura.h"
#include "entrada/EstadoEntrada.h"

// A numbering: node n becomes numeracao[n - 1], a permutation of 1..N.
using Numeracao = std::vector<int>;

// Reverse Cuthill–McKee: each connected part from a node at its far edge
// (a pseudo-peripheral node), breadth first, neighbours of fewer bars
// first; the order reversed.
Numeracao NumeracaoCuthillMcKee(const EsbocoEstrutura& e);
// Along the structure's longer dimension, then across it; nodes without a
// place last, in their order.
Numeracao NumeracaoAoLongo(const EsbocoEstrutura& e);
// The numbering of fewest profile terms among the present one, along the
// longer dimension and reverse Cuthill–McKee, in that order of preference.
Numeracao NumeracaoDePerfilMinimo(const EsbocoEstrutura& e);
bool NumeracaoIdentica(const Numeracao& numeracao);

// Every node row moved to its new number, and every reference to a node
// (the bars' nodes, the supports' and the loads' nodes in every load case)
// written with the new number; the bars keep their numbers. Refused when
// `numeracao` is not a permutation of the nodes.
void RenumeraNos(EstadoEntrada& estado, const Numeracao& numeracao);
