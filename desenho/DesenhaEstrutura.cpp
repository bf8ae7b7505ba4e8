#include "desenho/DesenhaEstrutura.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calculo/Modelo.h"
#include "desenho/MetafileWmf.h"
#include "desenho/TracadoRecortado.h"
#include "texto/Erros.h"
#include "texto/Numeros.h"

using namespace RotinasCalculo;

namespace {

const Cor Branco{255, 255, 255};
const Cor Preto{0, 0, 0};
const Cor Vermelho{255, 0, 0};

// Products of a coordinate and the scale are held within ±LimiteReal, so
// that sums and differences of two of them stay finite (the largest Real is
// about 1.19e4932) and no infinity meets another of opposite sign.
constexpr Real LimiteReal = 1e4900L;

Real Limita(Real v)
{
    if (std::isnan(v)) return 0;  // only a coordinate that is no number, which no read stores
    return std::clamp(v, -LimiteReal, LimiteReal);
}

// Round: to the nearest integer, a half to the even neighbour (2.5 → 2).
Real Arredonda(Real v) { return std::nearbyint(v); }

// The scale text as a number: blanks around it are allowed, then the real
// of the data files, "." as the decimal separator.
Real EscalaEmNumero(const std::string& texto)
{
    const auto primeiro = texto.find_first_not_of(' ');
    Real valor = 0;
    const bool ehNumero = primeiro != std::string::npos &&
        TextoEhReal(std::string_view(texto).substr(primeiro, texto.find_last_not_of(' ') - primeiro + 1), valor);
    if (!ehNumero) throw ErroConversao("'" + texto + "' is not a valid floating point value");
    return valor;
}

// Model point → pixel: x = Round(X·s + ox + dx), y = H - Round(Y·s + oy + dy),
// formed in extended precision; dx, dy place the corners of the support
// triangles before the rounding. Results are integers held in a Real.
struct Transformacao {
    Real s = 0, ox = 0, oy = 0, H = 0;
    Real X(Real x, Real dx = 0) const { return Arredonda(Limita(x * s) + ox + dx); }
    Real Y(Real y, Real dy = 0) const { return H - Arredonda(Limita(y * s) + oy + dy); }
};

// Extents from the origin (all four start at 0), the fitting factor
// f = min(fx, fy) with fx = W / ((maxX - minX)·1.05) where that extent
// exceeds 1e-15 (1 otherwise; the same for y), the scale s = f·(E / 100) and
// the offsets ox = P + Round(-minX·s) + 15, oy = Round((H - maxY·s) / 2) - 15.
Transformacao CalculaTransformacao(const std::string& escala, int W, int H, int P)
{
    const int nos = std::clamp<int>(NumNos, 0, MaxNos);
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int n = 1; n <= nos; ++n) {
        if (Coordenadas[n][1] > maxX) maxX = Coordenadas[n][1];
        if (Coordenadas[n][1] < minX) minX = Coordenadas[n][1];
    }
    for (int n = 1; n <= nos; ++n) {
        if (Coordenadas[n][2] > maxY) maxY = Coordenadas[n][2];
        if (Coordenadas[n][2] < minY) minY = Coordenadas[n][2];
    }
    Real fx = 1, fy = 1;
    if (std::fabs(maxX - minX) > 1e-15L) fx = W / ((maxX - minX) * 1.05L);
    if (std::fabs(maxY - minY) > 1e-15L) fy = H / ((maxY - minY) * 1.05L);
    const Real f = std::min(fx, fy);

    Transformacao t;
    t.s = f * (EscalaEmNumero(escala) / 100);
    if (!std::isfinite(t.s)) throw ErroConversao("'" + escala + "' is not a valid floating point value");
    t.ox = Limita(P + Arredonda(Limita(-minX * t.s)) + 15);
    t.oy = Arredonda((H - Limita(maxY * t.s)) / 2) - 15;
    t.H = H;
    return t;
}

bool NoValido(std::int32_t n) { return n >= 1 && n <= std::min<std::int32_t>(NumNos, MaxNos); }

Real Dentro(Real v) { return std::clamp<Real>(v, -LimiteCoordenada, LimiteCoordenada); }

// Bars 1..NumBarras: a line from the start node to the end node and, with
// NumeroDasBarras, the bar's number with its box's corner at the truncated
// midpoint ((x1 + x2) div 2, (y1 + y2) div 2 - 15).
void DesenhaBarras(Desenho& d, TracadoRecortado& tracado, const Transformacao& t, bool numeros)
{
    const int barras = std::clamp<int>(NumBarras, 0, MaxBarras);
    for (int b = 1; b <= barras; ++b) {
        const std::int32_t ni = Incidencias[b][1], nf = Incidencias[b][2];
        if (!NoValido(ni) || !NoValido(nf)) continue;
        const Real x1 = t.X(Coordenadas[ni][1]), y1 = t.Y(Coordenadas[ni][2]);
        const Real x2 = t.X(Coordenadas[nf][1]), y2 = t.Y(Coordenadas[nf][2]);
        tracado.MovePara(x1, y1);
        tracado.LinhaAte(x2, y2);
        if (!numeros) continue;
        const Real x = std::trunc((x1 + x2) / 2), y = std::trunc((y1 + y2) / 2) - 15;
        if (x != Dentro(x) || y != Dentro(y)) continue;
        d.push_back(EscreveTexto{static_cast<int>(x), static_cast<int>(y), std::to_string(b), Branco});
    }
}

// Restrained nodes 1..NumApoios: the outline of a triangle with its apex on
// the node and its base 10 pixels lower and 10 wide.
void DesenhaApoios(TracadoRecortado& tracado, const Transformacao& t)
{
    const int apoios = std::clamp<int>(NumApoios, 0, MaxApoios);
    for (int j = 1; j <= apoios; ++j) {
        if (!NoValido(NoApoio[j])) continue;
        const Real X = Coordenadas[NoApoio[j]][1], Y = Coordenadas[NoApoio[j]][2];
        tracado.MovePara(t.X(X), t.Y(Y));
        tracado.LinhaAte(t.X(X, -5), t.Y(Y, -10));
        tracado.LinhaAte(t.X(X, 5), t.Y(Y, -10));
        tracado.LinhaAte(t.X(X), t.Y(Y));
    }
}

} // namespace

Desenho DesenhaEstrutura(const ConfiguracaoDesenho& configuracao, int largura, int altura,
                         int DeslocamentoHorizontal)
{
    const Transformacao t = CalculaTransformacao(configuracao.Escala, largura, altura, DeslocamentoHorizontal);

    Desenho d;
    const RetanguloReal limites{-LimiteCoordenada, -LimiteCoordenada, LimiteCoordenada, LimiteCoordenada};
    TracadoRecortado tracado(limites, [&d](bool linha, int x, int y) {
        if (linha) {
            d.push_back(LinhaAte{x, y});
        } else {
            d.push_back(MovePara{x, y});
        }
    });
    // The background covers the whole picture, (0, 0, W + 1, H + 1).
    d.push_back(PreencheRetangulo{0, 0, static_cast<int>(Dentro(largura + 1.0L)),
                                  static_cast<int>(Dentro(altura + 1.0L)), Branco});
    d.push_back(DefineCaneta{configuracao.CorDasBarras, 2});
    if (configuracao.NumeroDasBarras) d.push_back(DefineFonte{"Times New Roman", configuracao.TamanhoFonte, Preto});
    DesenhaBarras(d, tracado, t, configuracao.NumeroDasBarras);
    d.push_back(DefineCaneta{Vermelho, 1});
    DesenhaApoios(tracado, t);
    return d;
}

void DesenhaEGravaEstrutura(const ConfiguracaoDesenho& configuracao, int largura, int altura,
                            int DeslocamentoHorizontal, const std::function<void(const Desenho&)>& mostra)
{
    const Desenho desenho = DesenhaEstrutura(configuracao, largura, altura, DeslocamentoHorizontal);
    if (mostra) mostra(desenho);
    GravaMetafile(desenho, largura, altura, NomeArquivoDesenho);
}
