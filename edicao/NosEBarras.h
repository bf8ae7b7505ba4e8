#pragma once
// Nodes and bars placed, joined, moved and changed as the tab "Modelo"
// draws them, each edit a change of the nodes and bars tables made as
// typing would make it, refused before anything changes when it would
// pass a capacity (RecusaEdicao) or make a bar the structure cannot have.
#include <vector>

#include "entrada/EstadoEntrada.h"
#include "texto/Real.h"

// A node placed at (x, y), or the one already there.
struct NoColocado {
    int No = 0;
    bool Novo = false;
    std::vector<int> BarrasDivididas;  // the bars the new node fell on, each now in two
};

// The node at (x, y): the one already standing there (at those values, or
// at the values its cells would hold), else a new row at the end of the
// nodes table. A new node that lies on a bar, strictly between its ends
// and on its line, splits it in two at the node, and so does it `barra`,
// the bar the user clicked on: the bar keeps its start and ends at the
// node, a new last bar runs from the node to the old end, both with the
// bar's section and material.
NoColocado ColocaNo(EstadoEntrada& estado, Real x, Real y, int barra = 0);

// One end of a bar being drawn: node `No` when it still stands at (X, Y),
// otherwise the node placed there by ColocaNo.
struct Extremo {
    int No = 0;
    Real X = 0, Y = 0;
};

struct BarrasFeitas {
    int NoInicial = 0, NoFinal = 0;
    std::vector<int> Barras;  // the new bars, from the start to the end
    int Repetidas = 0;        // pieces left out, each repeating a bar
};

// A bar from one end to the other, with the section and material given,
// in as many pieces as it passes nodes exactly (each node strictly between
// the ends and on the line joining them); a piece that repeats a bar (the
// same two nodes, either way) is left out. Refused when both ends are the
// same node, or when every piece repeats a bar.
BarrasFeitas AcrescentaBarra(EstadoEntrada& estado, const Extremo& inicio, const Extremo& fim, int secao, int material);

// The nodes (numbers of rows that hold a node) moved by (dx, dy). Refused
// when one of them would stand where a node that stays does.
void MoveNos(EstadoEntrada& estado, const std::vector<int>& nos, Real dx, Real dy);

// Node `no` at (x, y), as its form sets it; refused when another node
// stands there.
void DefineNo(EstadoEntrada& estado, int no, Real x, Real y);

// Bar `barra` with its form's nodes, section and material; refused when a
// node does not exist, when both are one node or when another bar joins
// the same two.
void DefineBarra(EstadoEntrada& estado, int barra, int noInicial, int noFinal, int secao, int material);

// Whether P lies on the bar from A to B, strictly between its ends: within
// a billionth of the bar's length of its line and of its ends.
bool SobreABarra(Real ax, Real ay, Real bx, Real by, Real px, Real py);
