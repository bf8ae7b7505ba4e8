// The map of what a diagram has drawn answers as a test of every line and
// every box would: lines long and short, in and out of the map, boxes
// turned at any angle.
#include <algorithm>
#include <cmath>
#include <utility>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "desenho/MapaOcupacao.h"

namespace {

struct Linha {
    PontoPlano a, b;
    double espessura;
    int dono;
};

// Whether a point lies in the box, its half sizes grown by `folga`.
bool NaCaixa(const CaixaRotulo& c, double x, double y, double folga)
{
    const double dx = x - c.cx, dy = y - c.cy;
    return std::fabs(dx * c.ux + dy * c.uy) <= c.meiaLargura + folga &&
           std::fabs(-dx * c.uy + dy * c.ux) <= c.meiaAltura + folga;
}

// The box meets the line's axis, widened by half its width plus `folga`:
// points a tenth of a pixel apart along the part of the axis that passes
// within 60 pixels of the box's centre.
bool Cobre(const CaixaRotulo& c, const Linha& l, double folga)
{
    double t0 = 0, t1 = 1;
    const double d[2] = {l.b.X - l.a.X, l.b.Y - l.a.Y}, p[2] = {l.a.X, l.a.Y}, centro[2] = {c.cx, c.cy};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (std::fabs(p[k] - centro[k]) > 60) return false;
            continue;
        }
        double ta = (centro[k] - 60 - p[k]) / d[k], tb = (centro[k] + 60 - p[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1) return false;
    const int passos = static_cast<int>((t1 - t0) * std::hypot(d[0], d[1]) * 10) + 1;
    for (int i = 0; i <= passos; ++i) {
        const double t = t0 + (t1 - t0) * i / passos;
        if (NaCaixa(c, p[0] + t * d[0], p[1] + t * d[1], l.espessura / 2 + folga)) return true;
    }
    return false;
}

TEST(MapaOcupacao, ResponderComoOTesteDeTodasAsLinhas)
{
    std::mt19937 gerador(7);
    std::uniform_real_distribution<double> x(-150, 950), y(-150, 530), perto(-40, 40), angulo(0, 2 * 3.14159265358979);
    std::uniform_real_distribution<double> espessura(1, 9), meia(3, 40);
    // The map holds the picture, 787 × 379, and 64 pixels about it; the
    // labels it is asked about stand in the picture.
    std::uniform_real_distribution<double> naFiguraX(0, 787), naFiguraY(0, 379);
    MapaOcupacao mapa(-64, -64, 851, 443, 32);
    std::vector<Linha> linhas;
    for (int i = 0; i < 60; ++i) {
        PontoPlano a{x(gerador), y(gerador)};
        // Long lines across the map, short ones, and some far beyond it.
        PontoPlano b = i % 3 == 0 ? PontoPlano{a.X + perto(gerador), a.Y + perto(gerador)} : PontoPlano{x(gerador), y(gerador)};
        if (i % 10 == 0) b = {a.X * 1e4, -a.Y * 1e4};
        linhas.push_back({a, b, espessura(gerador), i % 7});
        mapa.AcrescentaTraco(a, b, linhas.back().espessura, linhas.back().dono);
    }
    int cobertas = 0, livres = 0;
    for (int i = 0; i < 3000; ++i) {
        const double t = angulo(gerador);
        const CaixaRotulo c = CaixaGirada(naFiguraX(gerador), naFiguraY(gerador), std::cos(t), std::sin(t), meia(gerador), 7);
        const int dono = i % 7;
        bool certamente = false, talvez = false;
        for (const Linha& l : linhas) {
            if (dono != 0 && l.dono == dono) continue;
            certamente = certamente || Cobre(c, l, -0.1);
            talvez = talvez || Cobre(c, l, 0.1);
        }
        const bool mapaDiz = mapa.CruzaTraco(c, dono);
        if (certamente) {
            EXPECT_TRUE(mapaDiz) << i;
            ++cobertas;
        }
        if (!talvez) {
            EXPECT_FALSE(mapaDiz) << i;
            ++livres;
        }
    }
    EXPECT_GT(cobertas, 500) << livres;
    EXPECT_GT(livres, 500) << cobertas;
}

// Boxes against boxes: the map agrees with the test of every pair.
TEST(MapaOcupacao, CaixasComoOTesteDeTodosOsPares)
{
    std::mt19937 gerador(11);
    std::uniform_real_distribution<double> x(0, 787), y(0, 379), angulo(0, 2 * 3.14159265358979), meia(3, 50);
    MapaOcupacao mapa(-64, -64, 851, 443, 32);
    std::vector<CaixaRotulo> caixas;
    const auto sorteia = [&] {
        const double t = angulo(gerador);
        return CaixaGirada(x(gerador), y(gerador), std::cos(t), std::sin(t), meia(gerador), 7);
    };
    for (int i = 0; i < 150; ++i) {
        caixas.push_back(sorteia());
        mapa.AcrescentaCaixa(caixas.back());
    }
    int sobrepostas = 0;
    for (int i = 0; i < 2000; ++i) {
        const CaixaRotulo c = sorteia();
        bool algum = false;
        for (const CaixaRotulo& outra : caixas) algum = algum || Sobrepoem(c, outra);
        EXPECT_EQ(mapa.CruzaCaixa(c), algum) << i;
        sobrepostas += algum;
    }
    EXPECT_GT(sobrepostas, 200);
    EXPECT_LT(sobrepostas, 1800);
}

} // namespace
