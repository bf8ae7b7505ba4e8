/*
 * Turns a structure's model coordinates into picture pixels for one view and load case. FatorEmUso
 * settles the factor, PosicaoComFator moves each node by it, and TransformacaoDoDiagrama takes the
 * extent of the moved nodes to find a scale and an origin. Transformacao2D then applies these to
 * one coordinate at a time. Zoom and pan live in the caller's Enquadramento and enter last, so
 * changing them leaves the fit itself alone.
 */
#include "desenho/Diagramas.h"

#include <algorithm>
#include <cmath>

#include "desenho/TracadoRecortado.h"
#include "texto/Numeros.h"

namespace {

// Model values as the picture's reals, held where products and sums stay finite.
double Duplo(Real v)
{
    // A NaN would pass through the clamp and spoil the whole transform.
    if (std::isnan(v)) return 0;
    return static_cast<double>(std::clamp<Real>(v, -1e300L, 1e300L));
}

struct Extensao {
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The first point sets all four limits, so the origin does not count: nodes from X = 100 to
    // 110 give a width of 10, not 110.
    bool vazia = true;
    void Inclui(Real x, Real y)
    {
        if (vazia) {
            minX = maxX = x;
            minY = maxY = y;
            vazia = false;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// Screen pixels kept free around the structure: room for the supports, the
// labels, the corner text and the legend, and in the loads view for arrows.
struct Margens {
    double esquerda, topo, direita, base;
};
Margens MargensDaVista(Vista vista)
{
    switch (vista) {
    case Vista::Deformada: return {30, 42, 30, 34};
    case Vista::EsforcosNormais: return {30, 30, 30, 46};
    case Vista::CargasEReacoes: return {84, 84, 84, 96};
    }
    return {30, 30, 30, 30};
}

Real Hipot(Real a, Real b) { return std::sqrt(a * a + b * b); }

} // namespace

int CasoValido(const EstruturaAnalisada& e, int caso) { return caso >= 1 && caso <= e.NumCasos() ? caso : 0; }

const char* NomeDaVista(Vista vista)
{
    switch (vista) {
    case Vista::Deformada: return "Deformada";
    case Vista::EsforcosNormais: return "Esforços normais";
    case Vista::CargasEReacoes: return "Cargas e reações";
    }
    return "";
}

int Quadro::LarguraPixels() const { return std::max(1, Inteiro(Largura * Ampliacao, 1 << 16)); }
int Quadro::AlturaPixels() const { return std::max(1, Inteiro(Altura * Ampliacao, 1 << 16)); }

void Enquadramento::Amplia(double fator, double x, double y)
{
    // The zoom is limited before f is taken, so at a limit f is 1 and the picture stays still.
    // From Zoom 1 and DeslocX 0, doubling about x = 100 gives DeslocX = -100, and 2·100 - 100 is
    // 100 again.
    const double novo = std::clamp(Zoom * fator, ZoomMinimo, ZoomMaximo);
    const double f = novo / Zoom;
    // The screen point (x, y) shows the same point before and after:
    // x = Zoom·p + D before, so D' = x − f·(x − D).
    DeslocX = x - f * (x - DeslocX);
    DeslocY = y - f * (y - DeslocY);
    Zoom = novo;
}

void Enquadramento::Desloca(double dx, double dy)
{
    DeslocX += dx;
    DeslocY += dy;
}

double Transformacao2D::X(Real x) const { return OrigemX + Escala * Duplo(x); }
double Transformacao2D::Y(Real y) const { return OrigemY - Escala * Duplo(y); }

Real FatorAutomatico(const EstruturaAnalisada& e, int caso)
{
    caso = CasoValido(e, caso);
    if (caso == 0) return 1;
    Extensao x;
    Real maior = 0;
    for (int n = 1; n <= e.NumNos(); ++n) {
        x.Inclui(e.Coordenadas[n][1], e.Coordenadas[n][2]);
        maior = std::max(maior, Hipot(e.Resultados.Deslocamentos[caso][n][1], e.Resultados.Deslocamentos[caso][n][2]));
    }
    const Real dimensao = std::max(x.maxX - x.minX, x.maxY - x.minY);
    // With no displacement this divides by zero; the test below discards the result, as it does an
    // overflow. A dimension of 10 and a largest displacement of 0.004 give 250.
    const Real fator = dimensao / 10 / maior;
    return maior > 0 && dimensao > 0 && std::isfinite(fator) ? fator : 1;
}

Real FatorEmUso(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes)
{
    if (opcoes.Fator > 0 && std::isfinite(opcoes.Fator)) return opcoes.Fator;
    return FatorAutomatico(e, opcoes.Caso);
}

std::string TextoDoFator(Real fator)
{
    const double f = Duplo(fator);
    // Zero and negative values leave here too, before the logarithm.
    if (!(f >= 1e-3 && f < 1e6)) return FormataC("%.3g", f);
    // 244 gets no decimals and 0.0125 gets four. From 1000 up the count stays at 0, so 12345 keeps
    // its five digits.
    const int decimais = std::max(0, 2 - static_cast<int>(std::floor(std::log10(f))));
    return FormataC("%.*f", decimais, f);
}

void PosicaoComFator(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, Real fator, int n, Real& X, Real& Y)
{
    X = e.Coordenadas[n][1];
    Y = e.Coordenadas[n][2];
    const int caso = CasoValido(e, opcoes.Caso);
    // Case 0 must not reach the displacements, which are read for cases from 1.
    if (opcoes.vista != Vista::Deformada || caso == 0) return;
    X += fator * e.Resultados.Deslocamentos[caso][n][1];
    Y += fator * e.Resultados.Deslocamentos[caso][n][2];
}

// The drawn nodes (both shapes in the deformed view) fill the free area as
// far as its narrower side allows, centred in it.
Transformacao2D TransformacaoDoDiagrama(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes,
                                        const Quadro& quadro, const Enquadramento& enquadramento)
{
    Extensao x;
    const Real fator = FatorEmUso(e, opcoes);
    for (int n = 1; n <= e.NumNos(); ++n) {
        Real X, Y;
        PosicaoComFator(e, opcoes, fator, n, X, Y);
        // Both shapes count, so neither is cut off when the displacements are drawn large.
        x.Inclui(Duplo(X), Duplo(Y));
        x.Inclui(Duplo(e.Coordenadas[n][1]), Duplo(e.Coordenadas[n][2]));
    }
    const Margens m = MargensDaVista(opcoes.vista);
    // A view smaller than its margins still leaves one pixel, which keeps the scale positive.
    const double livreX = std::max(1.0, quadro.Largura - m.esquerda - m.direita);
    const double livreY = std::max(1.0, quadro.Altura - m.topo - m.base);
    const double dx = Duplo(x.maxX - x.minX), dy = Duplo(x.maxY - x.minY);
    double s = 1;
    // In a deformed view of 800 × 600 the free area is 740 × 524; a structure of 10 × 4 gets
    // min(74, 131) = 74. Without extent in one direction the other decides, and a single node
    // keeps scale 1.
    if (dx > 0 && dy > 0) {
        s = std::min(livreX / dx, livreY / dy);
    } else if (dx > 0) {
        s = livreX / dx;
    } else if (dy > 0) {
        s = livreY / dy;
    }
    const double ox = m.esquerda + livreX / 2 - s * Duplo((x.minX + x.maxX) / 2);
    // The sign is opposite to that of ox because Y is subtracted when drawn.
    const double oy = m.topo + livreY / 2 + s * Duplo((x.minY + x.maxY) / 2);
    const double k = quadro.Ampliacao, z = enquadramento.Zoom;
    // The pan is in screen pixels, so it is added after the zoom and multiplied by k with the
    // rest.
    return {k * z * s, k * (z * ox + enquadramento.DeslocX), k * (z * oy + enquadramento.DeslocY)};
}
