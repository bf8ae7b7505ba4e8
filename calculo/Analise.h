#pragma once
// The analysis of the truss model by the direct stiffness method: its static
// arrays, 1-based (index 0 unused), overwritten by every analysis, and its six
// steps, procedures without arguments that the Calcula command runs in this
// order: MontaPerfil, MontaRigidez, MontaCargas, AplicaApoios,
// ResolveSistema, EsforcosBarras. They rely on a model that VerificaDados
// has accepted; each step may throw ErroAnalise or ErroEntradaSaida.
#include <cstdint>
#include <optional>

#include "calculo/Modelo.h"
#include "sistema/ArquivoEscrita.h"
#include "texto/Real.h"

namespace RotinasCalculo {

constexpr int MaxEquacoes = 800;
constexpr int MaxTermos = 10000;   // stored terms of the stiffness profile
constexpr int ColunasCargas = 4;   // columns of VetorCargas; MaxCasosCarga are used

// Equation q is direction k of node n: q = (n - 1) · GrausPorNo + k.
// EnderecoDiagonal[q]: during MontaPerfil the height of column q, afterwards
// the address in Rigidez of its diagonal term (D[0] = 0 is implied).
extern std::int32_t EnderecoDiagonal[MaxEquacoes + 1];
// The upper triangle of the stiffness matrix, column by column, each column
// from its first non-zero row down to the diagonal; after ResolveSistema the
// factor U in the same places.
extern Real Rigidez[MaxTermos + 1];
// [q][lc]: the load of equation q in load case lc; its displacement after
// ResolveSistema.
extern Real VetorCargas[MaxEquacoes + 1][ColunasCargas + 1];
// [s][k]: reaction of support s in direction k, for the case being written.
extern Real Reacoes[MaxApoios + 1][3 + 1];
// End displacements of the bar being written: x Ni, y Ni, x Nf, y Nf.
extern Real DeslocBarra[12 + 1];
// The penalty that imposes a restrained direction: the nearest value to 10^60.
constexpr Real Penalidade = 1.0E60L;
// The report: created and closed by the Calcula command, written by
// ResolveSistema and EsforcosBarras.
extern std::optional<ArquivoTextoEscrita> ArquivoSaida;

// Readies one analysis of the model as it stands, before MontaPerfil: the
// floating-point flags that VerificaPontoFlutuante tests are cleared, and so
// are the rows of EnderecoDiagonal (D[0] = 0 included), VetorCargas and
// Reacoes that this model's equations and supports use, whatever an earlier
// analysis or computation left there. Rigidez is cleared by MontaRigidez,
// over the profile alone. The Calcula command calls it, and so must anyone
// who runs the steps one by one.
void PreparaAnalise();

void MontaPerfil();
void MontaRigidez();
void RigidezBarras();
void MontaCargas();
void AplicaApoios();
void ResolveSistema();
void EsforcosBarras();

} // namespace RotinasCalculo
