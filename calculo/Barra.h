#pragma once
// The geometry and axial stiffness of one bar, computed the same way for its
// stiffness matrix and for its axial force.
#include "texto/Real.h"

namespace RotinasCalculo {

// L = sqrt(Δx·Δx + Δy·Δy), c = Δx / L, s = Δy / L, with Δ = end node minus
// start node. A bar of zero length gives 0/0 here: an invalid operation.
void ComprimentoECossenos(int e, Real& L, Real& c, Real& s);

// k = (E · A) / L, the product first.
Real RigidezAxial(int e, Real L);

// The 4 × 4 stiffness matrix of bar e in the global axes, 1-based; rows and
// columns x Ni, y Ni, x Nf, y Nf: ±k·c², ±k·c·s, ±k·s², each product in the
// order the analysis forms it.
using MatrizDaBarra = Real[4 + 1][4 + 1];
void MontaMatrizDaBarra(int e, MatrizDaBarra& Ke);

} // namespace RotinasCalculo
