#pragma once
// The equilibrium of the structure after an analysis: what the reactions
// found balance of the loads.
#include "calculo/Constatacao.h"
#include "texto/Real.h"

namespace RotinasCalculo {

// A residual of the sums of forces above this share of the largest load
// (of the moment, above this share of the largest load times the largest
// distance of a node from the origin) is a warning.
constexpr Real LimiteDoResiduo = 1e-6L;

// For each load case of the latest whole analysis (Resultados), the sums of
// forces in x and y and of moments about the origin, of the loads of the
// model plus the reactions of its support rows, beside the largest load:
// "Caso 1: ΣFx = 0, ΣFy = 3.6E-13, ΣM = 1.1E-12 (maior carga 250)"
// (informação), a warning when a residual passes the limit. Nothing when no
// whole analysis is held. Reads the model's loads, supports and coordinates,
// which must be those analysed.
Constatacoes ConfereEquilibrio();

} // namespace RotinasCalculo
