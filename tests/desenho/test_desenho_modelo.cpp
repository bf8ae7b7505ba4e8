// The picture of the tab "Modelo" and what the mouse asks of it: the view
// fitted, the node before the bar under the pointer, a rectangle's items,
// a point on a bar on the grid, the grid only where it leaves room; the
// numbers, supports and loads drawn as the options say.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "desenho/DesenhoModelo.h"

namespace {

EsbocoEstrutura Triangulo()
{
    EsbocoEstrutura e;
    e.Nos = {{0, 0, true}, {4, 0, true}, {4, 3, true}, {0, 0, false}};
    e.Barras = {{1, 2, 1, 1}, {2, 3, 1, 1}, {1, 3, 1, 1}, {1, 4, 1, 1}};
    e.Apoios = {{1, true, true, 0, 0}, {2, false, true, 0, 0}};
    e.Cargas = {{3, 10, -20}};
    return e;
}

std::vector<std::string> Textos(const Desenho& d)
{
    std::vector<std::string> textos;
    for (const RegistroDesenho& r : d)
        if (const auto* t = std::get_if<EscreveRotulo>(&r)) textos.push_back(t->Texto);
    return textos;
}

bool Tem(const std::vector<std::string>& textos, const std::string& texto)
{
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
}

TEST(DesenhoModelo, EnquadraAEstruturaOuOInicioDaGrade)
{
    const Transformacao2D t = EnquadraModelo(Triangulo(), 800, 400);
    // 3 units high in 400 − 2 × 68 pixels (room for the longest load arrow
    // and its value at each side), centred.
    EXPECT_DOUBLE_EQ(t.Escala, 264.0 / 3);
    EXPECT_DOUBLE_EQ(t.X(2), 400);
    EXPECT_DOUBLE_EQ(t.Y(1.5L), 200);
    const Transformacao2D vazio = EnquadraModelo(EsbocoEstrutura{}, 800, 400);
    EXPECT_GT(vazio.X(-0.4L), 0);
    EXPECT_LT(vazio.X(11.4L), 800);
    EXPECT_GT(vazio.Y(7.4L), 0);
    EXPECT_LT(vazio.Y(-0.4L), 400);
    Real x, y;
    PontoDoModelo(t, t.X(3), t.Y(-1), x, y);
    EXPECT_NEAR(static_cast<double>(x), 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(y), -1, 1e-12);
}

TEST(DesenhoModelo, NoAntesDaBarraSobOPonteiro)
{
    const EsbocoEstrutura e = Triangulo();
    const Transformacao2D t{10, 50, 50};  // node 1 at (50, 50), node 2 at (90, 50)
    struct Caso {
        double x, y;
        ItemModelo item;
    } casos[] = {{52, 51, {ItemModelo::No, 1}}, {70, 53, {ItemModelo::Barra, 1}}, {70, 60, {}},
                 {88, 52, {ItemModelo::No, 2}}, {90, 35, {ItemModelo::Barra, 2}}, {30, 30, {}}};
    for (const Caso& c : casos) EXPECT_EQ(ItemNoModelo(e, t, c.x, c.y), c.item) << c.x << " " << c.y;
    std::vector<int> nos, barras;
    ItensNoRetangulo(e, t, {95, 45}, {40, 55}, nos, barras);
    EXPECT_EQ(nos, (std::vector<int>{1, 2}));
    EXPECT_EQ(barras, std::vector<int>{1});
}

TEST(DesenhoModelo, PontoNaBarraNaGradeAoLongoDeSuaMaiorDirecao)
{
    EsbocoEstrutura e;
    e.Nos = {{0, 0, true}, {4, 2, true}, {1, 3, true}, {0.5L, 0, true}};
    e.Barras = {{1, 2, 1, 1}, {1, 3, 1, 1}, {1, 4, 1, 1}};
    struct Caso {
        int barra;
        Real x, y, px, py;
    } casos[] = {{1, 1.3L, 0.7L, 1, 0.5L}, {2, 0.3L, 1.2L, 1.0L / 3, 1}, {3, 0.23L, 0.1L, 0.2L, 0}};
    for (const Caso& c : casos) {
        Real px, py;
        PontoNaBarra(e, c.barra, c.x, c.y, 1, px, py);
        EXPECT_NEAR(static_cast<double>(px), static_cast<double>(c.px), 1e-15) << c.barra;
        EXPECT_NEAR(static_cast<double>(py), static_cast<double>(c.py), 1e-15) << c.barra;
    }
    EXPECT_EQ(NaGrade(2.6L, 0.5L), 2.5L);
    EXPECT_EQ(NaGrade(-1.4L, 1), -1);
}

TEST(DesenhoModelo, GradeSoQuandoSeusPontosTemEspaco)
{
    const Transformacao2D t{10, 5, 95};  // 10 pixels a unit, the origin at (5, 95)
    const GradeNaVista g = PontosDaGrade(t, 100, 100, 1);
    EXPECT_DOUBLE_EQ(g.X0, 5);
    EXPECT_DOUBLE_EQ(g.Y0, 5);
    EXPECT_EQ(g.Colunas, 10);
    EXPECT_EQ(g.Linhas, 10);
    EXPECT_EQ(PontosDaGrade(t, 100, 100, 0.5L).Colunas, 0);
    EXPECT_EQ(PontosDaGrade(t, 100, 100, 0).Colunas, 0);
}

TEST(DesenhoModelo, NumerosApoiosECargasComoAsOpcoesDizem)
{
    const EsbocoEstrutura e = Triangulo();
    const Transformacao2D t = EnquadraModelo(e, 800, 400);
    OpcoesModelo opcoes;
    const Desenho d = DesenhaModelo(e, opcoes, t, 800, 400);
    const std::vector<std::string> textos = Textos(d);
    for (const char* texto : {"1", "2", "3", "10", "20", "x", "y"}) EXPECT_TRUE(Tem(textos, texto)) << texto;
    // Bar 4 has a node without a place: not drawn, nor numbered.
    EXPECT_FALSE(Tem(textos, "4"));
    opcoes.NumerosDosNos = opcoes.NumerosDasBarras = false;
    const std::vector<std::string> sem = Textos(DesenhaModelo(e, opcoes, t, 800, 400));
    EXPECT_FALSE(Tem(sem, "1"));
    EXPECT_TRUE(Tem(sem, "20"));
    // The pinned support: a triangle with its apex on node 1.
    const int x1 = static_cast<int>(std::lround(t.X(0))), y1 = static_cast<int>(std::lround(t.Y(0)));
    const bool triangulo = std::any_of(d.begin(), d.end(), [&](const RegistroDesenho& r) {
        const auto* p = std::get_if<PreenchePoligono>(&r);
        return p && p->Vertices.size() == 3 && p->Vertices[0] == Ponto{x1, y1};
    });
    EXPECT_TRUE(triangulo);
}

} // namespace
