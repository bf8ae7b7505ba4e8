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

} // namespace RotinasCalculo
