// What the mouse asks of the picture of the tab "Modelo": the item under
// the pointer, what a rectangle holds, a point on a bar, the grid.
#include <algorithm>
#include <cmath>

#include "desenho/DesenhoModelo.h"
#include "desenho/DistanciaAoSegmento.h"

// Distances are compared squared, in screen pixels, so no root is taken and an item exactly at
// raio still counts. A node within reach wins over a nearer bar: bars are tried only when no node
// was found, otherwise the end nodes of a bar could hardly be picked. With equal distances the
// higher number wins, because of the <=.
ItemModelo ItemNoModelo(const EsbocoEstrutura& e, const Transformacao2D& t, double x, double y, double raio)
{
    const double limite = raio * raio;
    ItemModelo item;
    double melhor = limite;
    for (int n = 1; n <= e.NumNos(); ++n) {
        if (!e.NoValido(n)) continue;
        const double dx = t.X(e.NoDe(n).X) - x, dy = t.Y(e.NoDe(n).Y) - y, d = dx * dx + dy * dy;
        if (d <= melhor) item = {ItemModelo::No, n}, melhor = d;
    }
    if (item.Tipo == ItemModelo::No) return item;
    const PontoPlano p{x, y};
    for (int b = 1; b <= e.NumBarras(); ++b) {
        if (!e.BarraValida(b)) continue;
        const EsbocoEstrutura::No &a = e.NoDe(e.BarraDe(b).NoInicial), &f = e.NoDe(e.BarraDe(b).NoFinal);
        const double d = Distancia2AoSegmento(p, {t.X(a.X), t.Y(a.Y)}, {t.X(f.X), t.Y(f.Y)});
        if (d <= melhor) item = {ItemModelo::Barra, b}, melhor = d;
    }
    return item;
}

// The corners a and b may come in either order, and points on the border count as inside. Both
// lists are emptied first and come out in ascending order. A bar needs both end nodes inside; one
// that merely crosses the rectangle is not listed.
void ItensNoRetangulo(const EsbocoEstrutura& e, const Transformacao2D& t, PontoPlano a, PontoPlano b,
                      std::vector<int>& nos, std::vector<int>& barras)
{
    const double x0 = std::min(a.X, b.X), x1 = std::max(a.X, b.X), y0 = std::min(a.Y, b.Y), y1 = std::max(a.Y, b.Y);
    std::vector<bool> dentro(static_cast<std::size_t>(e.NumNos()) + 1, false);
    nos.clear();
    barras.clear();
    for (int n = 1; n <= e.NumNos(); ++n) {
        if (!e.NoValido(n)) continue;
        const double x = t.X(e.NoDe(n).X), y = t.Y(e.NoDe(n).Y);
        if (x < x0 || x > x1 || y < y0 || y > y1) continue;
        dentro[static_cast<std::size_t>(n)] = true;
        nos.push_back(n);
    }
    for (int k = 1; k <= e.NumBarras(); ++k)
        if (e.BarraValida(k) && dentro[static_cast<std::size_t>(e.BarraDe(k).NoInicial)] &&
            dentro[static_cast<std::size_t>(e.BarraDe(k).NoFinal)])
            barras.push_back(k);
}

Real NaGrade(Real v, Real espacamento) { return std::nearbyint(v / espacamento) * espacamento; }

void PontoNaBarra(const EsbocoEstrutura& e, int b, Real x, Real y, Real espacamento, Real& px, Real& py)
{
    const EsbocoEstrutura::No &a = e.NoDe(e.BarraDe(b).NoInicial), &f = e.NoDe(e.BarraDe(b).NoFinal);
    const Real ux = f.X - a.X, uy = f.Y - a.Y, quadrado = ux * ux + uy * uy;
    // Projection held to the bar's ends; a bar of zero length has no direction, so its middle is
    // taken instead of dividing by zero.
    const Real s0 = quadrado > 0 ? std::clamp<Real>(((x - a.X) * ux + (y - a.Y) * uy) / quadrado, 0, 1) : 0.5L;
    px = a.X + s0 * ux;
    py = a.Y + s0 * uy;
    // Along the longer direction, on the grid; the other coordinate from the line.
    const bool emX = std::fabs(ux) >= std::fabs(uy);
    const Real inicio = emX ? a.X : a.Y, passo = emX ? ux : uy;
    // Bar from x = 0.2 to 0.8, spacing 1, projection at 0.6: the full grid gives c = 1 and s =
    // 1.33, off the bar; the tenth gives c = 0.6 and s = 0.67, accepted. If neither falls strictly
    // between the ends, the unsnapped projection stays.
    for (const Real grade : {espacamento, espacamento / 10}) {
        const Real c = NaGrade(inicio + s0 * passo, grade), s = (c - inicio) / passo;
        if (!(s > 0 && s < 1)) continue;
        px = emX ? c : a.X + s * ux;
        py = emX ? a.Y + s * uy : c;
        return;
    }
}

GradeNaVista PontosDaGrade(const Transformacao2D& t, int largura, int altura, Real espacamento, double minimo)
{
    GradeNaVista g;
    if (!(espacamento > 0)) return g;
    const double passo = t.Escala * static_cast<double>(espacamento);
    // Written negated so that a NaN step is refused as well as one below minimo.
    if (!(passo >= minimo) || !std::isfinite(passo)) return g;
    Real esquerda, topo;
    PontoDoModelo(t, 0, 0, esquerda, topo);
    const Real i0 = std::ceil(esquerda / espacamento), j0 = std::floor(topo / espacamento);
    g.X0 = t.X(i0 * espacamento);
    g.Y0 = t.Y(j0 * espacamento);
    g.Passo = passo;
    // Width 100, X0 = 5, step 20: floor(4.75) + 1 = 5 columns, at 5, 25, 45, 65 and 85.
    g.Colunas = static_cast<int>(std::floor((largura - g.X0) / passo)) + 1;
    g.Linhas = static_cast<int>(std::floor((altura - g.Y0) / passo)) + 1;
    return g;
}
