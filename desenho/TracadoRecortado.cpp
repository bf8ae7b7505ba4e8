#include "desenho/TracadoRecortado.h"

#include <algorithm>
#include <cmath>

namespace {

// Region code of a point against the box: one bit per edge it lies beyond.
enum : unsigned { Esquerda = 1, Direita = 2, Acima = 4, Abaixo = 8 };

unsigned Regiao(const PontoReal& p, const RetanguloReal& c)
{
    unsigned r = 0;
    if (p.X < c.Esquerda) r |= Esquerda;
    if (p.X > c.Direita) r |= Direita;
    if (p.Y < c.Topo) r |= Acima;
    if (p.Y > c.Base) r |= Abaixo;
    return r;
}

// Moves p, which lies beyond the edges in `regiao`, onto one of those edges
// along the line from q: p := q + (p - q)·t with t = (edge - q)/(p - q).
void LevaAoLado(PontoReal& p, const PontoReal& q, unsigned regiao, const RetanguloReal& c)
{
    if (regiao & (Esquerda | Direita)) {
        const Real x = (regiao & Esquerda) ? c.Esquerda : c.Direita;
        p.Y = q.Y + (p.Y - q.Y) * ((x - q.X) / (p.X - q.X));
        p.X = x;
    } else {
        const Real y = (regiao & Acima) ? c.Topo : c.Base;
        p.X = q.X + (p.X - q.X) * ((y - q.Y) / (p.Y - q.Y));
        p.Y = y;
    }
}

} // namespace

bool RecortaSegmento(PontoReal& a, PontoReal& b, const RetanguloReal& caixa)
{
    // Cohen–Sutherland: each pass puts one outer end on an edge. Rounding may
    // leave a cut end a hair beyond another edge, hence a few passes more
    // than the four edges need.
    for (int passo = 0; passo < 12; ++passo) {
        const unsigned ra = Regiao(a, caixa), rb = Regiao(b, caixa);
        if ((ra | rb) == 0) return true;
        if ((ra & rb) != 0) return false;
        if (ra != 0) {
            LevaAoLado(a, b, ra, caixa);
        } else {
            LevaAoLado(b, a, rb, caixa);
        }
    }
    return false;
}

TracadoRecortado::TracadoRecortado(const RetanguloReal& caixa, Saida saida) : caixa_(caixa), saida_(std::move(saida)) {}

TracadoRecortado::PontoInteiro TracadoRecortado::Inteiro(const PontoReal& p) const
{
    // Round half to even, then hold within the box: a cut end may lie a
    // rounding error beyond its edge.
    const auto coordenada = [](Real v, Real minimo, Real maximo) {
        return static_cast<int>(std::clamp(std::nearbyint(v), minimo, maximo));
    };
    return {coordenada(p.X, caixa_.Esquerda, caixa_.Direita), coordenada(p.Y, caixa_.Topo, caixa_.Base)};
}

void TracadoRecortado::MovePara(Real x, Real y)
{
    atual_ = {x, y};
    movePendente_ = true;
}

void TracadoRecortado::LinhaAte(Real x, Real y)
{
    PontoReal inicio = atual_, fim{x, y};
    atual_ = fim;
    if (!RecortaSegmento(inicio, fim, caixa_)) return;
    const PontoInteiro de = Inteiro(inicio), ate = Inteiro(fim);
    if (movePendente_ || !dispositivo_ || *dispositivo_ != de) saida_(false, de.X, de.Y);
    saida_(true, ate.X, ate.Y);
    dispositivo_ = ate;
    movePendente_ = false;
}

int Inteiro(double v, double limite)
{
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -limite, limite)));
}
