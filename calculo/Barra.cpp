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

} // namespace RotinasCalculo
