/*
 * Turns a bar's two end nodes into its length and direction cosines, its material and section into
 * an axial stiffness over that same length, and both into the bar's matrix in global axes.
 */
#include "calculo/Barra.h"

#include <cmath>

#include "calculo/Modelo.h"

namespace RotinasCalculo {

void ComprimentoECossenos(int e, Real& L, Real& c, Real& s)
{
    const int Ni = Incidencias[e][1], Nf = Incidencias[e][2];
    const Real dx = Coordenadas[Nf][1] - Coordenadas[Ni][1];
    const Real dy = Coordenadas[Nf][2] - Coordenadas[Ni][2];
    L = std::sqrt(dx * dx + dy * dy);
    c = dx / L;
    s = dy / L;
}

Real RigidezAxial(int e, Real L)
{
    const Real E = PropElasticas[MaterialDaBarra[e]][1];
    const Real A = PropSecoes[SecaoDaBarra[e]][1];
    return (E * A) / L;
}

void MontaMatrizDaBarra(int e, MatrizDaBarra& Ke)
{
    Real L, c, s;
    ComprimentoECossenos(e, L, c, s);
    const Real k = RigidezAxial(e, L);
    const Real kcc = k * (c * c);   // k·c²
    const Real kcs = (k * c) * s;   // k·c·s
    const Real kss = k * (s * s);   // k·s²
    // With Δx = 3, Δy = 4 and E·A = 500: L = 5, c = 0.6, s = 0.8, k = 100, so kcc = 36, kcs = 48
    // and kss = 64. The signs make each row sum to zero: moving both ends alike strains nothing.
    // Row and column 0 only pad the 1-based indices.
    const Real linhas[4 + 1][4 + 1] = {
        {0, 0, 0, 0, 0},
        {0, kcc, kcs, -kcc, -kcs},
        {0, kcs, kss, -kcs, -kss},
        {0, -kcc, -kcs, kcc, kcs},
        {0, -kcs, -kss, kcs, kss},
    };
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) Ke[i][j] = linhas[i][j];
}

} // namespace RotinasCalculo
