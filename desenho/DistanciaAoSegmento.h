#pragma once
// How far a point of the picture lies from a bar as drawn, for what the
// pointer rests on.
#include <algorithm>

#include "desenho/MapaOcupacao.h"

// The square of the distance from p to the segment a–b (to a when both
// ends are one point): no root, as it is asked of every bar at each move
// of the mouse.
inline double Distancia2AoSegmento(PontoPlano p, PontoPlano a, PontoPlano b)
{
    const double ux = b.X - a.X, uy = b.Y - a.Y, quadrado = ux * ux + uy * uy;
    double s = quadrado > 0 ? ((p.X - a.X) * ux + (p.Y - a.Y) * uy) / quadrado : 0;
    s = std::clamp(s, 0.0, 1.0);
    const double dx = a.X + s * ux - p.X, dy = a.Y + s * uy - p.Y;
    return dx * dx + dy * dy;
}
