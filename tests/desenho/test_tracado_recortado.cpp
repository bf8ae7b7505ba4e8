// Lines cut at the edges of a box: direction kept, moves only where needed.
#include <cmath>

#include <gtest/gtest.h>

#include "desenho/TracadoRecortado.h"

namespace {

const RetanguloReal Quadrado{-100, -100, 100, 100};

struct Passo {
    bool linha;
    int x, y;
    friend bool operator==(const Passo&, const Passo&) = default;
};

std::vector<Passo> Traca(const std::vector<std::array<Real, 3>>& caminho, const RetanguloReal& caixa = Quadrado)
{
    std::vector<Passo> passos;
    TracadoRecortado t(caixa, [&](bool linha, int x, int y) { passos.push_back({linha, x, y}); });
    for (const auto& [linha, x, y] : caminho) {
        if (linha != 0) {
            t.LinhaAte(x, y);
        } else {
            t.MovePara(x, y);
        }
    }
    return passos;
}

TEST(RecortaSegmento, CortaNaBordaMantendoADirecao)
{
    const struct {
        PontoReal a, b;
        bool visivel;
        PontoReal a2, b2;
    } casos[] = {
        {{0, 0}, {50, 20}, true, {0, 0}, {50, 20}},                       // inside
        {{0, 0}, {1000, 500}, true, {0, 0}, {100, 50}},                   // right edge
        {{0, 0}, {-1e300L, 1e300L}, true, {0, 0}, {-100, 100}},           // a corner, far away
        {{-1000, -50}, {1000, 50}, true, {-100, -5}, {100, 5}},           // across
        {{200, 0}, {0, 200}, true, {100, 100}, {100, 100}},               // touches a corner
        {{150, -500}, {150, 500}, false, {}, {}},                         // beside the box
        {{0, 0}, {1e4900L, 2e4900L}, true, {0, 0}, {50, 100}},            // the largest ends allowed
    };
    for (const auto& c : casos) {
        PontoReal a = c.a, b = c.b;
        ASSERT_EQ(RecortaSegmento(a, b, Quadrado), c.visivel) << c.b.X;
        if (!c.visivel) continue;
        EXPECT_NEAR(a.X, c.a2.X, 1e-9) << c.b.X;
        EXPECT_NEAR(a.Y, c.a2.Y, 1e-9) << c.b.X;
        EXPECT_NEAR(b.X, c.b2.X, 1e-9) << c.b.X;
        EXPECT_NEAR(b.Y, c.b2.Y, 1e-9) << c.b.X;
    }
}

TEST(TracadoRecortado, CaminhoDentroDaCaixaSaiComoEntrou)
{
    // A triangle, then a bar that starts where the last line ended.
    const auto passos = Traca({{0, 10, 10}, {1, 5, 20}, {1, 15, 20}, {1, 10, 10}, {0, 10, 10}, {1, 50, 50}});
    const std::vector<Passo> esperado = {{false, 10, 10}, {true, 5, 20},  {true, 15, 20},
                                         {true, 10, 10},  {false, 10, 10}, {true, 50, 50}};
    EXPECT_EQ(passos, esperado);
}

TEST(TracadoRecortado, ParteForaDaCaixaNaoSaiEMovimentoVoltaOndePreciso)
{
    // Out to the right, on wholly outside, back in from beyond the top, on
    // inside, then out through the corner and on outside.
    const auto passos =
        Traca({{0, 0, 0}, {1, 400, 0}, {1, 0, -400}, {1, 0, 0}, {1, 50, 50}, {1, 300, 300}, {1, 500, 500}});
    const std::vector<Passo> esperado = {
        {false, 0, 0},    {true, 100, 0},  // cut at x = 100
        {false, 0, -100}, {true, 0, 0},    // (0,-400)–(0,0) enters at y = -100
        {true, 50, 50},                    // from where the last line ended: no move
        {true, 100, 100},
    };
    EXPECT_EQ(passos, esperado);
}

TEST(TracadoRecortado, ArredondaPontosCortadosMetadeParaPar)
{
    // Cut at x = 100: (0,0)–(300,250) at y = 83.33… → 83; (0,1)–(200,2) at
    // y = 1.5 → 2; (0,2)–(200,3) at y = 2.5 → 2.
    const auto passos = Traca({{0, 0, 0}, {1, 300, 250}, {0, 0, 1}, {1, 200, 2}, {0, 0, 2}, {1, 200, 3}});
    const std::vector<Passo> esperado = {{false, 0, 0}, {true, 100, 83}, {false, 0, 1},
                                         {true, 100, 2}, {false, 0, 2},   {true, 100, 2}};
    EXPECT_EQ(passos, esperado);
}

} // namespace
