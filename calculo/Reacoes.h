#pragma once
// The reactions of the supports, as the report writes them.
namespace RotinasCalculo {

// Reactions of support s in case lc, into Reacoes[s][1..GrausPorNo], once
// VetorCargas holds the displacements; a positive reaction acts on the
// structure in the positive direction of its axis. The restraint digits are
// taken as AplicaApoios takes them.
// - A free direction: 0 (also where a prescribed value acts as a spring).
// - A restrained direction held at 0: (0 - u) · Penalidade, the force of the
//   penalty spring, which u, the tiny yield of the support, carries exactly.
// - A restrained direction moved to a prescribed value v (a settlement):
//   there u equals v to the last digit, and the penalty spring's force is
//   lost in the rounding; the reaction is then the row of K · u - f, with K
//   the stiffness of the bars alone: the forces the bars meeting at the node
//   need to hold their elongations, less the load applied there.
void ReacaoDoApoio(int s, int lc);

} // namespace RotinasCalculo
