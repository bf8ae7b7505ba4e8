#pragma once
// The check of a structure before its analysis: what makes the analysis
// refuse it, whether it can move without resistance and where, its degree
// of indeterminacy, and what is probably a slip of the person who typed it.
#include "calculo/Constatacao.h"

namespace RotinasCalculo {

// Looks at the model as it stands and returns the findings, in this order:
// - a refusal of VerificaDados, alone (erro, naming its row; nothing else
//   is looked at in a model the analysis would refuse);
// - the count m + r - 2j (bars, restrained directions, nodes): below 0 an
//   error ("hipostática"); otherwise "isostática" or "hiperestática de grau
//   n" (informação), a warning that also says "geometricamente instável"
//   when a mechanism is found;
// - one warning per independent mechanism, naming a node and a direction;
// - warnings: two nodes at the same coordinates, two bars joining the same
//   two nodes, and, one per load case, the loads on restrained directions.
// Nothing for a model with no nodes. Reads the model only: callable at any
// time, before, after or without an analysis, whose arrays it leaves alone
// (the floating-point flags included).
Constatacoes ConfereEstrutura();

// Where a mechanism moves, as its finding says it and the message of an
// analysis it made fail: "a estrutura é instável: o nó 3 pode se deslocar
// na direção x sem resistência" (direction 1 x, 2 y).
std::string TextoDoMecanismo(int no, int direcao);

// Where the mechanisms among the findings move, for the message of an
// analysis they made fail: TextoDoMecanismo for one; the directions of one
// node together ("o nó 5 pode se deslocar nas direções x e y sem
// resistência"); the nodes one after the other, separated by "; ", the
// first MaxNosNomeados of them, then how many more mechanisms there are.
// Empty when there is none.
constexpr int MaxNosNomeados = 4;
std::string TextoDosMecanismos(const Constatacoes& constatacoes);

// The same findings for a structure known to have no mechanism (the search
// for them, the dearest part, left out): what ConfereEstrutura gives when it
// finds none.
Constatacoes ConfereEstruturaSemMecanismos();

} // namespace RotinasCalculo
