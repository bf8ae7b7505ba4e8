#pragma once
// The search for mechanisms: the directions in which the structure, held by
// its supports, moves without resistance.
#include <vector>

#include "texto/Real.h"

namespace RotinasCalculo {

// Direction 1 (x) or 2 (y) of a node.
struct DirecaoDoNo {
    int No = 0;
    int Direcao = 0;
};

// A pivot below this share of its column's diagonal (before reduction) is a
// collapsed pivot: a mechanism. Why this size: see Mecanismos.cpp.
constexpr Real LimiteDoPivo = 1e-10L;

// Factorises K = L·D·Lᵀ, the stiffness of the free directions only (the
// restrained directions removed, not penalised; a prescribed value in a
// free direction of a support node acts as a spring there, as in the
// analysis), in 80-bit precision and in storage of its own: the analysis's
// arrays are neither read nor written. Each collapsed pivot marks one
// independent mechanism in its equation's node and direction; that
// direction is then held (its row and column taken out) so that the next
// mechanisms are told apart. Returns them in equation order, none for a
// stable structure. Needs a model that VerificaDados accepts.
std::vector<DirecaoDoNo> Mecanismos();

// A pivot of the analysis's own factorisation above this share of its
// assembled diagonal is firm beyond doubt: four orders above LimiteDoPivo.
constexpr Real LimiteDaTriagem = 1e-6L;

// After an analysis that Calcula finished: whether every free direction kept
// a firm pivot in the analysis's own factorisation (U(j,j)² against the
// diagonal before it, the sum of the squares of U's column). The restrained
// directions carry the penalty, 1e60, so what their rows take from a free
// direction's pivot is of the order of K²/1e60: the pivots of the free directions are those of the
// stiffness of the free directions alone, which Mecanismos factorises, up to
// rounding. Every pivot firm means Mecanismos finds nothing; any doubt (a
// pivot below LimiteDaTriagem, a bar too stiff beside the penalty for that
// argument, a value that is no number) answers false, and the search itself
// must decide. Leaves the floating-point flags as it found them.
bool PivosLivresFirmes();

} // namespace RotinasCalculo
