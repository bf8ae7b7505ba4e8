#pragma once
// A node's support row and its load row of the load case shown, read and
// written as the forms of the tab "Modelo" show them: one row per node,
// added, changed or taken out (the rows below moving up).
#include "entrada/EstadoEntrada.h"
#include "texto/Real.h"

// The restraints a support offers, with their codes: fixo em x e y (11),
// rolete livre em x (01), rolete livre em y (10), nenhum (00).
enum class Restricao { FixoXY, LivreEmX, LivreEmY, Nenhuma };
Restricao RestricaoDoCodigo(bool restritoX, bool restritoY);

struct ApoioDoNo {
    bool Existe = false;
    Restricao Tipo = Restricao::FixoXY;
    // Prescribed values: a displacement in a restrained direction, the
    // stiffness of a spring in a free one.
    Real ValorX = 0, ValorY = 0;
};
// The node's first support row, as its cells read (unreadable values as 0).
ApoioDoNo ApoioDe(const EstadoEntrada& estado, int no);

// The node's support: its first row written (a new row when it has none)
// and any other row of the node taken out; "nenhum" with no prescribed
// value takes out every row of the node. Refused for a node that does not
// exist and at the capacity of support rows.
void EscreveApoio(EstadoEntrada& estado, int no, Restricao tipo, Real valorX, Real valorY);

struct CargaDoNo {
    bool Existe = false;
    Real X = 0, Y = 0;  // all its rows added, as the analysis adds them
};
// The loads on the node in the load case shown.
CargaDoNo CargaDe(const EstadoEntrada& estado, int no);

// The node's load in the case shown, in one row (a new row when it has
// none; its other rows taken out); a load of 0 and 0 takes out every row of
// the node. Refused for a node that does not exist and at the capacity of
// loads of a case.
void EscreveCarga(EstadoEntrada& estado, int no, Real x, Real y);
