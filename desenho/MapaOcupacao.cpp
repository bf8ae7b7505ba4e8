#include "desenho/MapaOcupacao.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Whether the segment p–q meets the rectangle [−W, W] × [−H, H]: the part
// of the segment, p + t·(q − p) for t in 0..1, left inside each slab
// (Liang–Barsky).
bool SegmentoNoRetangulo(PontoPlano p, PontoPlano q, double W, double H)
{
    double t0 = 0, t1 = 1;
    // Keeps the t with d·t ≤ limite.
    const auto corta = [&](double d, double limite) {
        if (d == 0) return limite >= 0;
        const double t = limite / d;
        if (d < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    const double dx = q.X - p.X, dy = q.Y - p.Y;
    return corta(-dx, p.X + W) && corta(dx, W - p.X) && corta(-dy, p.Y + H) && corta(dy, H - p.Y);
}

} // namespace

CaixaRotulo CaixaGirada(double cx, double cy, double ux, double uy, double meiaLargura, double meiaAltura)
{
    CaixaRotulo c{cx, cy, ux, uy, meiaLargura, meiaAltura};
    // Across the text n = (−uy, ux).
    const double ex = std::fabs(ux) * meiaLargura + std::fabs(uy) * meiaAltura;
    const double ey = std::fabs(uy) * meiaLargura + std::fabs(ux) * meiaAltura;
    c.minX = cx - ex;
    c.maxX = cx + ex;
    c.minY = cy - ey;
    c.maxY = cy + ey;
    return c;
}

bool Sobrepoem(const CaixaRotulo& a, const CaixaRotulo& b)
{
    if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return false;
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const auto raio = [](const CaixaRotulo& c, double ex, double ey) {
        return c.meiaLargura * std::fabs(c.ux * ex + c.uy * ey) + c.meiaAltura * std::fabs(-c.uy * ex + c.ux * ey);
    };
    for (const CaixaRotulo* c : {&a, &b})
        for (const auto& [ex, ey] : {std::pair{c->ux, c->uy}, std::pair{-c->uy, c->ux}})
            if (std::fabs(dx * ex + dy * ey) > raio(a, ex, ey) + raio(b, ex, ey)) return false;
    return true;
}

MapaOcupacao::MapaOcupacao(double x0, double y0, double x1, double y1, double lado)
    : x0_(x0), y0_(y0), x1_(x1), y1_(y1), lado_(std::max(lado, 1.0))
{
    colunas_ = std::max(1, static_cast<int>(std::ceil((x1_ - x0_) / lado_)));
    linhas_ = std::max(1, static_cast<int>(std::ceil((y1_ - y0_) / lado_)));
    tracosDaCelula_.resize(static_cast<std::size_t>(colunas_ * linhas_));
    caixasDaCelula_.resize(tracosDaCelula_.size());
}

int MapaOcupacao::Coluna(double x) const
{
    return static_cast<int>(std::clamp(std::floor((x - x0_) / lado_), 0.0, colunas_ - 1.0));
}

int MapaOcupacao::Linha(double y) const
{
    return static_cast<int>(std::clamp(std::floor((y - y0_) / lado_), 0.0, linhas_ - 1.0));
}

// The cells under the rectangle; false when it lies outside the map.
bool MapaOcupacao::FaixaDe(double minX, double minY, double maxX, double maxY, Faixa& f) const
{
    if (!(maxX >= x0_ && minX <= x1_ && maxY >= y0_ && minY <= y1_)) return false;
    f = {Coluna(minX), Coluna(maxX), Linha(minY), Linha(maxY)};
    return true;
}

// The line goes into every cell that its widened path crosses: column by
// column, the rows between its heights at the column's two sides.
void MapaOcupacao::AcrescentaTraco(PontoPlano a, PontoPlano b, double espessura, int dono)
{
    const double meia = std::max(0.0, espessura / 2);
    const double minX = std::min(a.X, b.X) - meia, maxX = std::max(a.X, b.X) + meia;
    const double minY = std::min(a.Y, b.Y) - meia, maxY = std::max(a.Y, b.Y) + meia;
    Faixa f;
    if (!FaixaDe(minX, minY, maxX, maxY, f)) return;
    const int i = static_cast<int>(tracos_.size());
    tracos_.push_back({a, b, meia, dono});
    vistoTraco_.push_back(0);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    for (int c = f.c0; c <= f.c1; ++c) {
        double ya = minY + meia, yb = maxY - meia;
        if (dx != 0) {
            const double xs = std::max(x0_ + c * lado_, minX), xe = std::min(x0_ + (c + 1) * lado_, maxX);
            ya = a.Y + std::clamp((xs - a.X) / dx, 0.0, 1.0) * dy;
            yb = a.Y + std::clamp((xe - a.X) / dx, 0.0, 1.0) * dy;
            if (ya > yb) std::swap(ya, yb);
        }
        for (int l = Linha(ya - meia), fim = Linha(yb + meia); l <= fim; ++l) tracosDaCelula_[Indice(c, l)].push_back(i);
    }
}

void MapaOcupacao::AcrescentaCaixa(const CaixaRotulo& caixa)
{
    Faixa f;
    if (!FaixaDe(caixa.minX, caixa.minY, caixa.maxX, caixa.maxY, f)) return;
    const int i = static_cast<int>(caixas_.size());
    caixas_.push_back(caixa);
    vistaCaixa_.push_back(0);
    for (int l = f.l0; l <= f.l1; ++l)
        for (int c = f.c0; c <= f.c1; ++c) caixasDaCelula_[Indice(c, l)].push_back(i);
}

// A line covered by the box: the box widened by half the line's width
// meets the line's axis. Both taken into the box's frame, where the box is
// upright and centred.
bool MapaOcupacao::CruzaTraco(const CaixaRotulo& caixa, int dono) const
{
    Faixa f;
    if (!FaixaDe(caixa.minX, caixa.minY, caixa.maxX, caixa.maxY, f)) return false;
    ++consulta_;
    const auto noQuadro = [&](PontoPlano p) {
        const double x = p.X - caixa.cx, y = p.Y - caixa.cy;
        return PontoPlano{x * caixa.ux + y * caixa.uy, -x * caixa.uy + y * caixa.ux};
    };
    for (int l = f.l0; l <= f.l1; ++l)
        for (int c = f.c0; c <= f.c1; ++c)
            for (const int i : tracosDaCelula_[Indice(c, l)]) {
                if (vistoTraco_[static_cast<std::size_t>(i)] == consulta_) continue;
                vistoTraco_[static_cast<std::size_t>(i)] = consulta_;
                const Traco& t = tracos_[static_cast<std::size_t>(i)];
                if (dono != 0 && t.dono == dono) continue;
                if (std::max(t.a.X, t.b.X) + t.meia < caixa.minX || std::min(t.a.X, t.b.X) - t.meia > caixa.maxX ||
                    std::max(t.a.Y, t.b.Y) + t.meia < caixa.minY || std::min(t.a.Y, t.b.Y) - t.meia > caixa.maxY)
                    continue;
                if (SegmentoNoRetangulo(noQuadro(t.a), noQuadro(t.b), caixa.meiaLargura + t.meia,
                                        caixa.meiaAltura + t.meia))
                    return true;
            }
    return false;
}

bool MapaOcupacao::CruzaCaixa(const CaixaRotulo& caixa) const
{
    Faixa f;
    if (!FaixaDe(caixa.minX, caixa.minY, caixa.maxX, caixa.maxY, f)) return false;
    ++consulta_;
    for (int l = f.l0; l <= f.l1; ++l)
        for (int c = f.c0; c <= f.c1; ++c)
            for (const int i : caixasDaCelula_[Indice(c, l)]) {
                if (vistaCaixa_[static_cast<std::size_t>(i)] == consulta_) continue;
                vistaCaixa_[static_cast<std::size_t>(i)] = consulta_;
                if (Sobrepoem(caixa, caixas_[static_cast<std::size_t>(i)])) return true;
            }
    return false;
}
