/*
 * Turns a structure's sketch into a list of drawing records, one layer after another, later layers
 * lying over earlier ones. The layers share a Pintor, which binds the sketch, the options, the
 * view's transformation and the tracer that records the strokes. Arrows are drawn at once, but
 * their values are queued as label requests and written only after every line is down. The
 * transformation comes from the caller: one function fits it to the structure, and another inverts
 * it to turn a pixel back into a model point.
 */
#include "desenho/DesenhoModelo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "desenho/CenaDiagrama.h"
#include "desenho/TracadorDiagrama.h"

namespace {

constexpr double LadoNo = 3;   // half the side of a node's square, pixels
// Half the side for a node that is chosen or under the pointer, so that it stands out from the
// plain ones by size as well as colour.
constexpr double LadoMarcado = 5;
constexpr double SetaMinima = 20, SetaMaxima = 45;  // a load's arrow, pixels: short, the bars stay in view
constexpr double FolgaCarga = 4;
// View pixels kept about the structure when it is fitted: room for the
// longest load arrow off a node at the edge, and its value beyond its tail.
constexpr double Folga = FolgaCarga + SetaMaxima + 3 + 16;

const Cor CorBarra{70, 70, 70};
const Cor CorNo{0, 60, 160};
const Cor CorEscolha{230, 120, 0};
const Cor CorSob{0, 150, 220};
const Cor CorNumeroBarra{90, 90, 90};

// Model values as the picture's reals, held where products and sums stay finite.
double Duplo(Real v)
{
    // Clamping would let a NaN through, since every comparison with it is false.
    if (std::isnan(v)) return 0;
    // Infinities end at ±1e300 too, far enough below the largest double that adding two such
    // coordinates, as the fitting does, stays finite.
    return static_cast<double>(std::clamp<Real>(v, -1e300L, 1e300L));
}

// Holds references only, so it must not outlive the call that builds it.
struct Pintor {
    const EsbocoEstrutura& e;
    const OpcoesModelo& opcoes;
    const Transformacao2D& t;
    TracadorDiagrama& tr;

    // Looks the node up without checking it: callers test NoValido, or BarraValida for a bar's
    // ends, first.
    PontoPlano No(int n) const { return {t.X(e.NoDe(n).X), t.Y(e.NoDe(n).Y)}; }
    PontoPlano Ponta(int b, bool inicial) const
    {
        return No(inicial ? e.BarraDe(b).NoInicial : e.BarraDe(b).NoFinal);
    }
};

// Bars go down in three passes, so that a chosen bar lies over the plain ones and the bar under
// the pointer over both, even when it is itself chosen.
void Barras(Pintor& p)
{
    p.tr.Caneta(CorBarra, 2);
    for (int b = 1; b <= p.e.NumBarras(); ++b)
        if (p.e.BarraValida(b) && !p.opcoes.BarraEscolhida(b)) p.tr.Linha(p.Ponta(b, true), p.Ponta(b, false), b);
    p.tr.Caneta(CorEscolha, 4);
    for (int b = 1; b <= p.e.NumBarras(); ++b)
        if (p.e.BarraValida(b) && p.opcoes.BarraEscolhida(b)) p.tr.Linha(p.Ponta(b, true), p.Ponta(b, false), b);
    const ItemModelo& sob = p.opcoes.SobOPonteiro;
    // The number comes from the caller's options, so it is checked before the bar's ends are
    // looked up.
    if (sob.Tipo == ItemModelo::Barra && p.e.BarraValida(sob.Numero)) {
        p.tr.Caneta(CorSob, 4);
        p.tr.Linha(p.Ponta(sob.Numero, true), p.Ponta(sob.Numero, false), sob.Numero);
    }
}

// A spring from the node along (ux, uy) away from it: a zigzag, then its
// ground across.
void Mola(TracadorDiagrama& tr, PontoPlano no, double ux, double uy)
{
    // A straight lead of 6 pixels comes before the teeth. The pen is the caller's: nothing here
    // sets it.
    PontoPlano atual{no.X + ux * 6, no.Y + uy * 6};
    tr.Linha(no, atual);
    for (int dente = 1; dente <= 6; ++dente) {
        // The offsets across the axis run 4, -4, 4, -4, 4, 0: the last tooth returns to the axis,
        // 6 + 3 × 6 = 24 pixels from the node, where the ground line of 14 pixels crosses it.
        const double lado = dente == 6 ? 0 : (dente % 2 ? 4 : -4);
        const PontoPlano seguinte{no.X + ux * (6 + 3 * dente) - uy * lado, no.Y + uy * (6 + 3 * dente) + ux * lado};
        tr.Linha(atual, seguinte);
        atual = seguinte;
    }
    tr.Linha({atual.X - uy * 7, atual.Y + ux * 7}, {atual.X + uy * 7, atual.Y - ux * 7});
}

// A dashed arrow leaving the node the way it is moved, with its value.
void Prescrito(Pintor& p, PontoPlano no, int k, Real valor, std::vector<PedidoRotulo>& pedidos)
{
    const PontoPlano u = Sentido(k, valor);
    // The tip stands one arrow's length from the node, which puts the tail on the node itself.
    const PontoPlano ponta{no.X + u.X * SetaMinima, no.Y + u.Y * SetaMinima};
    p.tr.Caneta(CoresDiagrama::Prescritos, 1.5, true);
    p.tr.Seta(ponta, u, SetaMinima, CoresDiagrama::Prescritos);
    pedidos.push_back({valor, CoresDiagrama::Prescritos, std::string(k == 1 ? "dx" : "dy") + " = " + TextoDoValor(valor),
                       0, {Lugar({ponta.X + u.X * 3, ponta.Y + u.Y * 3}, u), Lugar({ponta.X, ponta.Y - 3}, {0, -1}),
                           Lugar({ponta.X, ponta.Y + 3}, {0, 1})}});
}

void Apoios(Pintor& p, std::vector<PedidoRotulo>& pedidos)
{
    for (const EsbocoEstrutura::Apoio& a : p.e.Apoios) {
        if (!p.e.NoValido(a.No)) continue;
        const PontoPlano no = p.No(a.No);
        // Set again for each support, because a prescribed displacement on the one before leaves a
        // dashed pen behind.
        p.tr.Caneta(CoresDiagrama::CinzaEscuro, 1.5);
        DesenhaApoio(p.tr, no, a.RestritoX, a.RestritoY, CoresDiagrama::CinzaEscuro);
        // The same field holds a spring's value in a free direction and a displacement in a
        // restrained one. Springs come before displacements so that a support with one of each
        // still gets its spring in the solid pen.
        if (!a.RestritoX && a.ValorX != 0) Mola(p.tr, no, -1, 0);
        if (!a.RestritoY && a.ValorY != 0) Mola(p.tr, no, 0, 1);
        if (a.RestritoX && a.ValorX != 0) Prescrito(p, no, 1, a.ValorX, pedidos);
        if (a.RestritoY && a.ValorY != 0) Prescrito(p, no, 2, a.ValorY, pedidos);
    }
}

// An arrow for each component of the loads on a node (its rows added),
// pointing as its sign says and ending just before the node, longer for
// larger values; its magnitude beyond its tail or beside it.
void Cargas(Pintor& p, std::vector<PedidoRotulo>& pedidos)
{
    // Rows on the same node are summed first: (0, -60) and (0, -40) give one arrow for -100, and
    // rows that cancel give none.
    std::map<int, std::pair<Real, Real>> porNo;
    for (const EsbocoEstrutura::Carga& c : p.e.Cargas) {
        if (!p.e.NoValido(c.No)) continue;
        porNo[c.No].first += c.X;
        porNo[c.No].second += c.Y;
    }
    Real maior = 0;
    // A NaN never compares larger, so it leaves the maximum alone. An infinite sum makes the
    // maximum infinite, and the finite loads then all get the shortest arrow.
    for (const auto& [n, f] : porNo) maior = std::max({maior, std::fabs(f.first), std::fabs(f.second)});
    p.tr.Caneta(CoresDiagrama::Cargas, 2);
    for (const auto& [n, f] : porNo)
        for (int k = 1; k <= 2; ++k) {
            const Real valor = k == 1 ? f.first : f.second;
            // What passes here is finite and not zero, so the maximum is above zero and the
            // division below is sound.
            if (valor == 0 || !std::isfinite(valor)) continue;
            const PontoPlano u = Sentido(k, valor), no = p.No(n);
            // With a largest component of 100, a load of 40 gets 20 + 25 × 0.4 = 30 pixels, and
            // the largest gets 45.
            const double comprimento = SetaMinima + (SetaMaxima - SetaMinima) * Duplo(std::fabs(valor) / maior);
            const PontoPlano ponta{no.X - u.X * FolgaCarga, no.Y - u.Y * FolgaCarga};
            p.tr.Seta(ponta, u, comprimento, CoresDiagrama::Cargas);
            const PontoPlano cauda{ponta.X - u.X * comprimento, ponta.Y - u.Y * comprimento};
            // Perpendicular to the arrow, for the two places beside its tail that are offered
            // after the one beyond it.
            const PontoPlano n1{-u.Y, u.X};
            pedidos.push_back({valor, CoresDiagrama::Cargas, TextoDoValor(std::fabs(valor)), 0,
                               {Lugar({cauda.X - u.X * 3, cauda.Y - u.Y * 3}, {-u.X, -u.Y}),
                                Lugar({cauda.X + n1.X * 3, cauda.Y + n1.Y * 3}, n1, u),
                                Lugar({cauda.X - n1.X * 3, cauda.Y - n1.Y * 3}, {-n1.X, -n1.Y}, u)}});
        }
}

void Quadrado(TracadorDiagrama& tr, PontoPlano c, double r, const Cor& cor)
{
    tr.Poligono({{c.X - r, c.Y - r}, {c.X + r, c.Y - r}, {c.X + r, c.Y + r}, {c.X - r, c.Y + r}}, cor);
}

void Nos(Pintor& p)
{
    const ItemModelo& sob = p.opcoes.SobOPonteiro;
    for (int n = 1; n <= p.e.NumNos(); ++n) {
        if (!p.e.NoValido(n)) continue;
        // The choice wins over the pointer here: a chosen node keeps its colour while the pointer
        // rests on it, unlike a bar.
        if (p.opcoes.NoEscolhido(n)) {
            Quadrado(p.tr, p.No(n), LadoMarcado, CorEscolha);
        } else if (sob.Tipo == ItemModelo::No && sob.Numero == n) {
            Quadrado(p.tr, p.No(n), LadoMarcado, CorSob);
        } else {
            Quadrado(p.tr, p.No(n), LadoNo, CorNo);
        }
    }
}

// Each node's number at the first of its corners where it covers no other.
void NumerosDosNos(Pintor& p)
{
    p.tr.Fonte(AlturaRotulo, CorNo);
    for (int n = 1; n <= p.e.NumNos(); ++n) {
        if (!p.e.NoValido(n)) continue;
        const PontoPlano c = p.No(n);
        // A node slightly outside the view is kept, since its number may still reach into the
        // picture.
        if (c.X < -20 || c.Y < -20 || c.X > p.tr.Largura() + 20 || c.Y > p.tr.Altura() + 20) continue;
        const double d = 5;
        // Tried in this order: upper right, upper left, lower right, lower left, with pixel rows
        // growing downwards.
        p.tr.Rotulo({Lugar({c.X + d, c.Y - d}, {1, 0}, {0, -1}), Lugar({c.X - d, c.Y - d}, {-1, 0}, {0, -1}),
                     Lugar({c.X + d, c.Y + d}, {1, 0}, {0, 1}), Lugar({c.X - d, c.Y + d}, {-1, 0}, {0, 1})},
                    std::to_string(n), 0);
    }
}

// On its middle (or a quarter from either end), over its own line only.
void NumerosDasBarras(Pintor& p)
{
    p.tr.Fonte(AlturaRotulo, CorNumeroBarra);
    for (int b = 1; b <= p.e.NumBarras(); ++b) {
        if (!p.e.BarraValida(b)) continue;
        const PontoPlano a = p.Ponta(b, true), f = p.Ponta(b, false);
        const std::string texto = std::to_string(b);
        // Measured in pixels, so zooming in brings back the numbers of short bars. The 24 pixels
        // leave some of the line visible around the text.
        if (std::hypot(f.X - a.X, f.Y - a.Y) < p.tr.LarguraTexto(texto) + 24) continue;
        const auto em = [&](double s) { return Lugar({a.X + (f.X - a.X) * s, a.Y + (f.Y - a.Y) * s}, {}); };
        p.tr.Rotulo({em(0.5), em(0.25), em(0.75)}, texto, 0, b, false);
    }
}

// Two short arrows from the origin along X and Y, with their letters.
void Eixos(Pintor& p)
{
    const PontoPlano o{p.t.X(0), p.t.Y(0)};
    // The arrows reach 30 pixels and the letters start at 33, so an origin a little outside the
    // view may still show part of them.
    if (o.X < -40 || o.Y < -40 || o.X > p.tr.Largura() + 40 || o.Y > p.tr.Altura() + 40) return;
    p.tr.Caneta(CoresDiagrama::CinzaClaro, 1);
    p.tr.Seta({o.X + 30, o.Y}, {1, 0}, 30, CoresDiagrama::CinzaClaro);
    p.tr.Seta({o.X, o.Y - 30}, {0, -1}, 30, CoresDiagrama::CinzaClaro);
    p.tr.Fonte(AlturaRotulo, CoresDiagrama::Cinza);
    p.tr.Rotulo({o.X + 33, o.Y}, "x", 0, AlinhamentoH::Esquerda, AlinhamentoV::Meio, false, false);
    p.tr.Rotulo({o.X, o.Y - 33}, "y", 0, AlinhamentoH::Centro, AlinhamentoV::Base, false, false);
}

void Marcas(Pintor& p)
{
    if (p.opcoes.ComBarraNova) {
        // The new bar and the pointer's mark are in model coordinates and go through the
        // transformation; the selection rectangle further down is already in view pixels and must
        // not.
        const PontoPlano a{p.t.X(p.opcoes.InicioX), p.t.Y(p.opcoes.InicioY)};
        p.tr.Caneta(CorSob, 2, true);
        p.tr.Linha(a, {p.t.X(p.opcoes.FimX), p.t.Y(p.opcoes.FimY)});
        // Back to a solid pen, so that the square around the first point is not dashed like the
        // bar.
        p.tr.Caneta(CorSob, 1.5);
        p.tr.Linha({a.X - 5, a.Y - 5}, {a.X + 5, a.Y - 5});
        p.tr.Linha({a.X + 5, a.Y - 5}, {a.X + 5, a.Y + 5});
        p.tr.Linha({a.X + 5, a.Y + 5}, {a.X - 5, a.Y + 5});
        p.tr.Linha({a.X - 5, a.Y + 5}, {a.X - 5, a.Y - 5});
    }
    if (p.opcoes.ComPonteiro) {
        const PontoPlano c{p.t.X(p.opcoes.PonteiroX), p.t.Y(p.opcoes.PonteiroY)};
        p.tr.Caneta(CorSob, 1.5);
        p.tr.Linha({c.X - 7, c.Y}, {c.X + 7, c.Y});
        p.tr.Linha({c.X, c.Y - 7}, {c.X, c.Y + 7});
    }
    if (p.opcoes.ComRetangulo) {
        const PontoPlano a = p.opcoes.Canto1, b = p.opcoes.Canto2;
        p.tr.Caneta(CorSob, 1, true);
        p.tr.Linha(a, {b.X, a.Y});
        p.tr.Linha({b.X, a.Y}, b);
        p.tr.Linha(b, {a.X, b.Y});
        p.tr.Linha({a.X, b.Y}, a);
    }
}

} // namespace

bool OpcoesModelo::NoEscolhido(int n) const
{
    // Numbers start at 1, so element 0 is never read. A number past the end counts as not chosen,
    // which lets an empty vector stand for no choice at all.
    return n >= 1 && n < static_cast<int>(NosEscolhidos.size()) && NosEscolhidos[static_cast<std::size_t>(n)];
}

bool OpcoesModelo::BarraEscolhida(int b) const
{
    return b >= 1 && b < static_cast<int>(BarrasEscolhidas.size()) && BarrasEscolhidas[static_cast<std::size_t>(b)];
}

Transformacao2D EnquadraModelo(const EsbocoEstrutura& e, int largura, int altura)
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool algum = false;
    for (const EsbocoEstrutura::No& no : e.Nos) {
        if (!no.Legivel) continue;
        const double x = Duplo(no.X), y = Duplo(no.Y);
        // The first readable node sets all four limits; starting from the zeros above would pull
        // the origin into the frame of a structure far from it.
        minX = algum ? std::min(minX, x) : x;
        maxX = algum ? std::max(maxX, x) : x;
        minY = algum ? std::min(minY, y) : y;
        maxY = algum ? std::max(maxY, y) : y;
        algum = true;
    }
    // For an empty structure the centre (5.5, 3.5) with the 12 by 8 extent below spans -0.5 to
    // 11.5 and -0.5 to 7.5.
    double cx = algum ? (minX + maxX) / 2 : 5.5, cy = algum ? (minY + maxY) / 2 : 3.5;
    double dx = maxX - minX, dy = maxY - minY;
    if (!(dx > 0) && !(dy > 0)) dx = 12, dy = 8;
    // A 787 × 379 view leaves 651 × 243 pixels after a margin of 68 on each side. The floor of 1
    // keeps the scale positive in a view smaller than its margins.
    const double livreX = std::max(1.0, largura - 2 * Folga), livreY = std::max(1.0, altura - 2 * Folga);
    // The tighter direction decides: 10 by 5 units in 651 × 243 pixels gives min(65.1, 48.6) =
    // 48.6. A structure lying flat along one axis is scaled by its only extent, avoiding a
    // division by zero.
    double s = dx > 0 && dy > 0 ? std::min(livreX / dx, livreY / dy) : dx > 0 ? livreX / dx : livreY / dy;
    // An extent close to zero can overflow the quotient to infinity.
    if (!std::isfinite(s) || !(s > 0)) s = 1;
    // Places the centre of the structure at the centre of the view. The signs differ because model
    // Y grows upwards and pixel rows grow downwards.
    return {s, largura / 2.0 - s * cx, altura / 2.0 + s * cy};
}

void PontoDoModelo(const Transformacao2D& t, double x, double y, Real& X, Real& Y)
{
    // Needs a scale other than zero; the fitted view always has a positive one.
    X = (static_cast<Real>(x) - t.OrigemX) / t.Escala;
    Y = (t.OrigemY - static_cast<Real>(y)) / t.Escala;
}

Desenho DesenhaModelo(const EsbocoEstrutura& e, const OpcoesModelo& opcoes, const Transformacao2D& t, int largura,
                      int altura)
{
    Desenho d;
    d.reserve(4096);
    TracadorDiagrama tracador(d, Quadro{largura, altura, 1});
    // Recorded before any stroke, or it would cover the drawing.
    d.push_back(PreencheRetangulo{0, 0, tracador.Largura() + 1, tracador.Altura() + 1, CoresDiagrama::Branco});
    Pintor p{e, opcoes, t, tracador};
    // Kept apart so that the displacements' labels get their places before the loads' do.
    std::vector<PedidoRotulo> prescritos, cargas;
    Eixos(p);
    Barras(p);
    Apoios(p, prescritos);
    Cargas(p, cargas);
    // After the bars, supports and loads, so that the squares cover the bars' ends.
    Nos(p);
    Marcas(p);
    // Labels claim space in order of priority: node numbers, displacements, loads, and last the
    // bars' numbers, which have to fit in what is left.
    if (opcoes.NumerosDosNos) NumerosDosNos(p);
    for (const PedidoRotulo& r : prescritos) {
        tracador.Fonte(AlturaRotulo, r.cor);
        tracador.Rotulo(r.lugares, r.texto, 0);
    }
    EscrevePorValor(tracador, std::move(cargas));
    if (opcoes.NumerosDasBarras) NumerosDasBarras(p);
    return d;
}
