// The labels of the diagrams: which of them find room and where, and what
// they and the tooltips say.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "TrelicaLimite.h"
#include "TrelicaTeste.h"
#include "desenho/ApoioDiagramas.h"
#include "desenho/CenaDiagrama.h"
#include "desenho/MedidasTexto.h"

namespace {

const Quadro Tela{LarguraVista, AlturaVista};

std::set<std::string> TextosDosRotulos(const Desenho& d)
{
    std::set<std::string> textos;
    for (const auto& r : Rotulos(d)) textos.insert(r.Texto);
    return textos;
}

struct Retangulo {
    double x0, y0, x1, y1;
};
// The box of an upright label as the records place it, letters 14 pixels high.
Retangulo CaixaDe(const EscreveRotulo& r)
{
    const double w = LarguraEstimada(r.Texto, AlturaRotulo), h = AlturaRotulo;
    const double x0 = r.X - (r.Horizontal == AlinhamentoH::Esquerda ? 0 : r.Horizontal == AlinhamentoH::Centro ? w / 2 : w);
    const double y0 = r.Y - (r.Vertical == AlinhamentoV::Topo ? 0 : r.Vertical == AlinhamentoV::Meio ? h / 2 : h);
    return {x0, y0, x0 + w, y0 + h};
}

// Whether the segment a–b, `meia` pixels either side of its axis, passes
// through the box: points every quarter pixel along it.
bool Atravessa(const Retangulo& c, double ax, double ay, double bx, double by, double meia)
{
    const int passos = std::max(1, static_cast<int>(std::hypot(bx - ax, by - ay) * 4));
    for (int i = 0; i <= passos; ++i) {
        const double t = static_cast<double>(i) / passos, x = ax + t * (bx - ax), y = ay + t * (by - ay);
        if (x > c.x0 - meia && x < c.x1 + meia && y > c.y0 - meia && y < c.y1 + meia) return true;
    }
    return false;
}

// Whether the point lies within `folga` of the box of a label, turned
// with its text by r.Angulo about its anchor.
bool DentroDoRotulo(const EscreveRotulo& r, double x, double y, double folga)
{
    const double a = r.Angulo * std::numbers::pi / 180, w = LarguraEstimada(r.Texto, AlturaRotulo), h = AlturaRotulo;
    // Along the text (cos a, −sin a); down as it reads (sin a, cos a).
    const double dx = x - r.X, dy = y - r.Y;
    const double u = dx * std::cos(a) - dy * std::sin(a), n = dx * std::sin(a) + dy * std::cos(a);
    const double u0 = r.Horizontal == AlinhamentoH::Esquerda ? 0 : r.Horizontal == AlinhamentoH::Centro ? -w / 2 : -w;
    const double n0 = r.Vertical == AlinhamentoV::Topo ? 0 : r.Vertical == AlinhamentoV::Meio ? -h / 2 : -h;
    return u > u0 - folga && u < u0 + w + folga && n > n0 - folga && n < n0 + h + folga;
}

// The bars of the structure as drawn in the view, in picture pixels.
struct BarraNaTela {
    double ax, ay, bx, by;
};
std::vector<BarraNaTela> BarrasNaTela(const EstruturaAnalisada& e, const OpcoesDiagrama& o)
{
    const Transformacao2D t = TransformacaoDoDiagrama(e, o, Tela);
    std::vector<BarraNaTela> barras;
    for (int b = 1; b <= e.NumBarras(); ++b) {
        const int i = e.Incidencias[b][1], f = e.Incidencias[b][2];
        barras.push_back({t.X(e.Coordenadas[i][1]), t.Y(e.Coordenadas[i][2]), t.X(e.Coordenadas[f][1]),
                          t.Y(e.Coordenadas[f][2])});
    }
    return barras;
}

// TresBarras with its loads, (5, 0) at node 2 and (10, -20) at node 3,
// times f.
void TresBarrasComCargasVezes(Real f)
{
    Trelica()
        .No(1, 0, 0).No(2, 4, 0).No(3, 4, 3)
        .Barra(1, 1, 2).Barra(2, 2, 3).Barra(3, 1, 3)
        .Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 1)
        .Carga(1, 2, 5 * f, 0).Carga(1, 3, 10 * f, -20 * f);
}

// limite.dat's case 3 loads the free end of a cantilever wall: its largest
// reactions stand among the crowd of the fixed column's arrows, yet, placed
// first, each gets its label.
TEST(RotulosDeCargas, NoLimiteAsMaioresReacoesTemRotulo)
{
    Analise a(TrelicaNoLimite);
    std::vector<std::pair<Real, std::string>> reacoes;
    for (const auto& r : a.relatorio.Reacoes[3])
        for (const std::string& valor : {r.X, r.Y}) reacoes.push_back({std::fabs(Numero(valor)), valor});
    std::sort(reacoes.begin(), reacoes.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    ASSERT_GE(reacoes.size(), 4u);
    const auto textos = TextosDosRotulos(DesenhaDiagrama(a.e(), Opcoes(Vista::CargasEReacoes, 3), Tela));
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string& valor = reacoes[i].second;
        EXPECT_TRUE(textos.count(QuatroAlgarismos(valor.substr(valor[0] == '-' ? 1 : 0)))) << valor;
    }
}

// Two labels that want the one place: the larger value keeps it, whichever
// was asked first; a smaller one with another place free goes there.
TEST(RotulosDeCargas, NaDisputaPorUmLugarOMaiorValorFica)
{
    Desenho d;
    TracadorDiagrama tr(d, Tela);
    const LugarRotulo disputado{{200, 100}}, livre{{200, 200}};
    EscrevePorValor(tr, {{-3, CorCargas, "3", 0, {disputado}},
                         {-250, CorReacoes, "250", 0, {disputado}},
                         {7, CorCargas, "7", 0, {disputado, livre}}});
    const auto rotulos = Rotulos(d);
    ASSERT_EQ(rotulos.size(), 2u);
    EXPECT_EQ(rotulos[0].Texto, "250");
    EXPECT_EQ(rotulos[0].Y, 100);
    EXPECT_EQ(rotulos[1].Texto, "7");
    EXPECT_EQ(rotulos[1].Y, 200);
}

// A downward load on a node under a vertical bar: its arrow lies along the
// bar, and the label's first place, above the arrow's tail, on the bar. The
// label goes beside the arrow instead, over no bar.
TEST(RotulosDeCargas, RotuloQueCairiaSobreUmaBarraVaiParaOLadoLivre)
{
    Analise a([] {
        Trelica()
            .No(1, 0, 0).No(2, 4, 0).No(3, 2, 0).No(4, 2, 3)
            .Barra(1, 1, 3).Barra(2, 3, 2).Barra(3, 3, 4).Barra(4, 1, 4).Barra(5, 4, 2)
            .Material(1, 1000).Secao(1, 1)
            .Apoio(1, 11).Apoio(2, 1)
            .Carga(1, 3, 0, -10);
    });
    const OpcoesDiagrama o = Opcoes(Vista::CargasEReacoes);
    const Desenho d = DesenhaDiagrama(a.e(), o, Tela);
    const auto barras = BarrasNaTela(a.e(), o);
    const BarraNaTela& vertical = barras[2];

    // The load's arrow: its shaft in the loads' colour, ending at its tail, on the bar.
    double caudaX = 0, caudaY = 1e9;
    for (const Segmento& s : Segmentos(d))
        if (s.Caneta.Traco == CorCargas && s.Y1 < AlturaVista - 30) {
            caudaX = s.X1;
            caudaY = std::min(s.Y1, s.Y2);
        }
    ASSERT_NEAR(caudaX, vertical.ax, 1);
    ASSERT_LT(caudaY, vertical.ay);
    ASSERT_GT(caudaY, vertical.by);
    EscreveRotulo primeiro;
    primeiro.Texto = "10";
    primeiro.X = static_cast<int>(caudaX);
    primeiro.Y = static_cast<int>(caudaY) - 3;
    primeiro.Horizontal = AlinhamentoH::Centro;
    primeiro.Vertical = AlinhamentoV::Base;
    ASSERT_TRUE(Atravessa(CaixaDe(primeiro), vertical.ax, vertical.ay, vertical.bx, vertical.by, 1));

    const auto rotulos = Rotulos(d);
    const auto carga = std::find_if(rotulos.begin(), rotulos.end(), [](const EscreveRotulo& r) { return r.Texto == "10"; });
    ASSERT_NE(carga, rotulos.end());
    for (const BarraNaTela& b : barras)
        EXPECT_FALSE(Atravessa(CaixaDe(*carga), b.ax, b.ay, b.bx, b.by, 0.5))
            << "(" << carga->X << ", " << carga->Y << ") sobre a barra de (" << b.ax << ", " << b.ay << ")";
    // Both reactions, 5 each, found room too, off the bars.
    const auto textos = TextosDosRotulos(d);
    EXPECT_EQ(textos, (std::set<std::string>{"10", "5", "cargas", "reações"}));
    for (const auto& r : rotulos) {
        if (r.Texto != "5") continue;
        for (const BarraNaTela& b : barras) EXPECT_FALSE(Atravessa(CaixaDe(r), b.ax, b.ay, b.bx, b.by, 0.5));
    }
}

// TresBarras' loads times a factor: forces of a millionth keep their four
// digits, where the report's five decimals wrote 0.00000; the symmetric
// triangle's lower bar, which carries nothing, shows 0, not its residue.
TEST(RotulosDeEsforcos, ForcasPequenasComQuatroAlgarismosEResiduoComoZero)
{
    Analise pequena([] { TresBarrasComCargasVezes(1e-6L); });
    EXPECT_EQ(TextosDosRotulos(DesenhaDiagrama(pequena.e(), Opcoes(Vista::EsforcosNormais), Tela)),
              (std::set<std::string>{"5E-006", "-2.75E-005", "1.25E-005", "tração", "compressão"}));
    Analise triangulo(TrianguloSimetrico);
    ASSERT_EQ(triangulo.relatorio.Esforcos[1][1].find_first_not_of("-0."), std::string::npos);
    EXPECT_EQ(TextosDosRotulos(DesenhaDiagrama(triangulo.e(), Opcoes(Vista::EsforcosNormais), Tela)),
              (std::set<std::string>{"0", "-10", "tração", "compressão"}));
}

// limite.dat's wall is a lattice of short bars: a value along a bar would
// hide the bars about it, so none does; zoomed in, the values find room.
TEST(RotulosDeEsforcos, ValorNuncaCobreOutraBarraEAmpliarMostraMais)
{
    Analise a(TrelicaNoLimite);
    const OpcoesDiagrama o = Opcoes(Vista::EsforcosNormais, 3);
    Enquadramento ampliado;
    ampliado.Amplia(4, LarguraVista / 2.0, AlturaVista / 2.0);
    std::size_t valores[2] = {0, 0};
    for (const Enquadramento& zoom : {Enquadramento{}, ampliado}) {
        const Transformacao2D t = TransformacaoDoDiagrama(a.e(), o, Tela, zoom);
        for (const auto& r : Rotulos(DesenhaDiagrama(a.e(), o, Tela, zoom))) {
            if (r.Horizontal != AlinhamentoH::Centro) continue;  // the legend's
            ++valores[zoom.Zoom > 1];
            for (int b = 1; b <= a.e().NumBarras(); ++b) {
                const int i = a.e().Incidencias[b][1], f = a.e().Incidencias[b][2];
                const double ax = t.X(a.e().Coordenadas[i][1]), ay = t.Y(a.e().Coordenadas[i][2]);
                const double bx = t.X(a.e().Coordenadas[f][1]), by = t.Y(a.e().Coordenadas[f][2]);
                const double longe = LarguraEstimada(r.Texto, AlturaRotulo) + AlturaRotulo;  // past any corner
                if (std::max(ax, bx) < r.X - longe || std::min(ax, bx) > r.X + longe ||
                    std::max(ay, by) < r.Y - longe || std::min(ay, by) > r.Y + longe)
                    continue;
                const int passos = static_cast<int>(std::hypot(bx - ax, by - ay) * 2) + 1;
                bool cobre = false;
                for (int k = 0; k <= passos && !cobre; ++k) {
                    const double s = static_cast<double>(k) / passos;
                    cobre = DentroDoRotulo(r, ax + s * (bx - ax), ay + s * (by - ay), -0.5);
                }
                EXPECT_FALSE(cobre) << r.Texto << " em (" << r.X << ", " << r.Y << ") sobre a barra " << b
                                    << ", zoom " << zoom.Zoom;
            }
        }
    }
    EXPECT_GT(valores[1], valores[0] + 50);
}

// Loads of TresBarras times 1.23456789: bar 2 carries -27.5 times that,
// -33.950616975, node 2's reaction 33.950616975. The labels round to four
// digits, the tooltips give all of them.
TEST(RotulosEDicas, RotuloComQuatroAlgarismosDicaComOValorInteiro)
{
    Analise a([] { TresBarrasComCargasVezes(1.23456789L); });
    EXPECT_TRUE(TextosDosRotulos(DesenhaDiagrama(a.e(), Opcoes(Vista::EsforcosNormais), Tela)).count("-33.95"));
    EXPECT_EQ(TextoDaDica(a.e(), 1, {ItemDiagrama::Barra, 2}),
              "Barra 2: nós 2 e 3\nEsforço: -33.950616975\nComprimento: 3\nÁrea: 1");
    const auto cargas = TextosDosRotulos(DesenhaDiagrama(a.e(), Opcoes(Vista::CargasEReacoes), Tela));
    for (const char* valor : {"33.95", "18.52", "9.259", "6.173", "12.35", "24.69"})
        EXPECT_TRUE(cargas.count(valor)) << valor;
    EXPECT_TRUE(TextoDaDica(a.e(), 1, {ItemDiagrama::No, 2}).ends_with("\nReação: Ry = 33.950616975"));
    EXPECT_TRUE(TextoDaDica(a.e(), 1, {ItemDiagrama::No, 3}).ends_with("\nCarga: Fx = 12.3456789, Fy = -24.6913578"));
}

} // namespace
