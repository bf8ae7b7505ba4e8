/*
 * Answers whether a label's box would cover a line or another label already in the picture. Lines
 * and boxes are registered first, and those wholly outside the map are dropped. A question finds
 * the cells under the box's upright rectangle, then tests exactly, in the box's own turned frame,
 * what those cells hold. Boxes enter their cells at once; lines are sorted into cells only after a
 * number of questions, and again when a line has been added since. The questions are const but
 * update the index and the marks of what was seen, so one map must not be questioned by two
 * threads at once.
 */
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
    // The part of the segment still inside is t0..t1, and each cut narrows it. From (−4, 0) to (4,
    // 0) with W = 2 and H = 1, the cuts in x leave 0.25..0.75, and those in y, where d = 0, keep
    // it: the segment meets the rectangle.
    double t0 = 0, t1 = 1;
    // Keeps the t with d·t ≤ limite.
    const auto corta = [&](double d, double limite) {
        // Parallel to this side: the whole segment is inside it or outside, and dividing by d is
        // not possible.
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
    // The upright rectangle is filled in below from the turned half sizes. A text running along
    // (0, 1) with half sizes 20 and 5 reaches 5 in x and 20 in y.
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
    // The upright rectangles settle most distant pairs cheaply. The comparisons are strict, so
    // boxes that only touch count as overlapping.
    if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return false;
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    // Half the length of the box's shadow on the axis (ex, ey). The boxes are apart on that axis
    // when their centres are farther apart than the two half shadows together.
    const auto raio = [](const CaixaRotulo& c, double ex, double ey) {
        return c.meiaLargura * std::fabs(c.ux * ex + c.uy * ey) + c.meiaAltura * std::fabs(-c.uy * ex + c.ux * ey);
    };
    for (const CaixaRotulo* c : {&a, &b})
        for (const auto& [ex, ey] : {std::pair{c->ux, c->uy}, std::pair{-c->uy, c->ux}})
            if (std::fabs(dx * ex + dy * ey) > raio(a, ex, ey) + raio(b, ex, ey)) return false;
    return true;
}

namespace {

// Questions answered by looking at every line before the lines are sorted
// into cells: the deformed shape asks one or two.
constexpr int PerguntasSemIndice = 16;

} // namespace

MapaOcupacao::MapaOcupacao(double x0, double y0, double x1, double y1, double lado)
    : x0_(x0), y0_(y0), x1_(x1), y1_(y1), lado_(std::max(lado, 1.0))
{
    // At least one column and one row, so that Coluna and Linha have a valid cell to give even for
    // an empty rectangle.
    colunas_ = std::max(1, static_cast<int>(std::ceil((x1_ - x0_) / lado_)));
    linhas_ = std::max(1, static_cast<int>(std::ceil((y1_ - y0_) / lado_)));
    caixasDaCelula_.resize(static_cast<std::size_t>(colunas_ * linhas_));
}

int MapaOcupacao::Coluna(double x) const
{
    // Clamped while still a double, so a far-off position lands in the border column instead of
    // overflowing the int.
    return static_cast<int>(std::clamp(std::floor((x - x0_) / lado_), 0.0, colunas_ - 1.0));
}

int MapaOcupacao::Linha(double y) const
{
    return static_cast<int>(std::clamp(std::floor((y - y0_) / lado_), 0.0, linhas_ - 1.0));
}

// The cells under the rectangle; false when it lies outside the map.
bool MapaOcupacao::FaixaDe(double minX, double minY, double maxX, double maxY, Faixa& f) const
{
    // Written as a negated test so that a coordinate that is not a number also counts as outside.
    if (!(maxX >= x0_ && minX <= x1_ && maxY >= y0_ && minY <= y1_)) return false;
    f = {Coluna(minX), Coluna(maxX), Linha(minY), Linha(maxY)};
    return true;
}

// Every cell that the line's widened path crosses: column by column, the
// rows between its heights at the column's two sides.
template <class F> void MapaOcupacao::ParaCadaCelula(const Traco& t, F f) const
{
    const double minX = std::min(t.a.X, t.b.X) - t.meia, maxX = std::max(t.a.X, t.b.X) + t.meia;
    const double minY = std::min(t.a.Y, t.b.Y), maxY = std::max(t.a.Y, t.b.Y);
    const int c0 = Coluna(minX), c1 = Coluna(maxX);
    const double dx = t.b.X - t.a.X, dy = t.b.Y - t.a.Y;
    for (int c = c0; c <= c1; ++c) {
        // A vertical line keeps its full height in its columns; the others are narrowed to their
        // heights in the column. With the map at (0, 0) and cells of 10, a line from (0, 0) to
        // (100, 50), 2 wide, spans heights 15 to 20 in column 3, so with its half width it takes
        // rows 1 and 2 only.
        double ya = minY, yb = maxY;
        if (dx != 0) {
            const double xs = std::max(x0_ + c * lado_, minX), xe = std::min(x0_ + (c + 1) * lado_, maxX);
            ya = t.a.Y + std::clamp((xs - t.a.X) / dx, 0.0, 1.0) * dy;
            yb = t.a.Y + std::clamp((xe - t.a.X) / dx, 0.0, 1.0) * dy;
            if (ya > yb) std::swap(ya, yb);
        }
        for (int l = Linha(ya - t.meia), fim = Linha(yb + t.meia); l <= fim; ++l) f(Indice(c, l));
    }
}

void MapaOcupacao::AcrescentaTraco(PontoPlano a, PontoPlano b, double espessura, int dono)
{
    const double meia = std::max(0.0, espessura / 2);
    Faixa f;
    if (!FaixaDe(std::min(a.X, b.X) - meia, std::min(a.Y, b.Y) - meia, std::max(a.X, b.X) + meia,
                 std::max(a.Y, b.Y) + meia, f))
        return;
    tracos_.push_back({a, b, meia, dono});
    // One mark for each line, at the same index. 0 means not yet seen, since consulta_ is raised
    // before its first use.
    vistoTraco_.push_back(0);
    // Once the first questions are used up, a line added between two questions costs a whole new
    // index, so lines are best added before the labels are tested.
    indiceEmDia_ = false;
}

// Counted, then placed: one array for all the cells.
void MapaOcupacao::IndexaTracos() const
{
    // Counts go one place ahead, so that the running sum turns them into starts: cells holding 2,
    // 0 and 3 lines give 0, 2, 2, 5. The last entry is the total.
    inicioDaCelula_.assign(static_cast<std::size_t>(colunas_ * linhas_) + 1, 0);
    for (const Traco& t : tracos_) ParaCadaCelula(t, [&](std::size_t i) { ++inicioDaCelula_[i + 1]; });
    for (std::size_t i = 1; i < inicioDaCelula_.size(); ++i) inicioDaCelula_[i] += inicioDaCelula_[i - 1];
    tracosPorCelula_.resize(static_cast<std::size_t>(inicioDaCelula_.back()));
    // The next free place of each cell. The second pass must visit the same cells as the first, or
    // the places would run into the next cell's.
    std::vector<int> proximo(inicioDaCelula_.begin(), inicioDaCelula_.end() - 1);
    for (std::size_t k = 0; k < tracos_.size(); ++k)
        ParaCadaCelula(tracos_[k], [&](std::size_t i) { tracosPorCelula_[static_cast<std::size_t>(proximo[i]++)] = static_cast<int>(k); });
    indiceEmDia_ = true;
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
bool MapaOcupacao::Cobre(const CaixaRotulo& caixa, const Traco& t) const
{
    if (std::max(t.a.X, t.b.X) + t.meia < caixa.minX || std::min(t.a.X, t.b.X) - t.meia > caixa.maxX ||
        std::max(t.a.Y, t.b.Y) + t.meia < caixa.minY || std::min(t.a.Y, t.b.Y) - t.meia > caixa.maxY)
        return false;
    const auto noQuadro = [&](PontoPlano p) {
        const double x = p.X - caixa.cx, y = p.Y - caixa.cy;
        // The coordinates along the text and across it.
        return PontoPlano{x * caixa.ux + y * caixa.uy, -x * caixa.uy + y * caixa.ux};
    };
    return SegmentoNoRetangulo(noQuadro(t.a), noQuadro(t.b), caixa.meiaLargura + t.meia, caixa.meiaAltura + t.meia);
}

bool MapaOcupacao::CruzaTraco(const CaixaRotulo& caixa, int dono) const
{
    Faixa f;
    if (!FaixaDe(caixa.minX, caixa.minY, caixa.maxX, caixa.maxY, f)) return false;
    const auto alheio = [&](const Traco& t) { return dono == 0 || t.dono != dono; };
    // Questions are counted only while the index is out of date.
    if (!indiceEmDia_ && ++perguntas_ <= PerguntasSemIndice) {
        for (const Traco& t : tracos_)
            if (alheio(t) && Cobre(caixa, t)) return true;
        return false;
    }
    if (!indiceEmDia_) IndexaTracos();
    // A new number makes all earlier marks stale without clearing them.
    ++consulta_;
    for (int l = f.l0; l <= f.l1; ++l)
        for (int c = f.c0; c <= f.c1; ++c) {
            const std::size_t celula = Indice(c, l);
            for (int k = inicioDaCelula_[celula]; k < inicioDaCelula_[celula + 1]; ++k) {
                const auto i = static_cast<std::size_t>(tracosPorCelula_[static_cast<std::size_t>(k)]);
                if (vistoTraco_[i] == consulta_) continue;
                vistoTraco_[i] = consulta_;
                if (alheio(tracos_[i]) && Cobre(caixa, tracos_[i])) return true;
            }
        }
    return false;
}

bool MapaOcupacao::CruzaCaixa(const CaixaRotulo& caixa) const
{
    Faixa f;
    if (!FaixaDe(caixa.minX, caixa.minY, caixa.maxX, caixa.maxY, f)) return false;
    // The counter is shared with CruzaTraco, but lines and boxes have separate marks, so the two
    // do not disturb each other.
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
