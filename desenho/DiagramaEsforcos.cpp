// The axial forces: every bar coloured by the sign of its force (tension
// blue, compression red, a force below 1e-9 of the largest grey), its width
// growing with |N|, its value as the report writes it along the bar, beside
// it; a legend "tração / compressão".
#include <algorithm>
#include <cmath>
#include <numbers>

#include "desenho/CenaDiagrama.h"

namespace {

constexpr double LarguraMinima = 2, LarguraMaxima = 9;  // screen pixels
constexpr Real FracaoNula = 1e-9L;

Real MaiorEsforco(const EstruturaAnalisada& e, int caso)
{
    Real maior = 0;
    for (int b = 1; b <= e.NumBarras(); ++b) maior = std::max(maior, std::fabs(e.Resultados.Esforcos[caso][b]));
    return maior;
}

// How a bar of force N shows: its pen's colour and width, its value's colour.
struct Aparencia {
    Cor traco;
    double largura;
    Cor letras;
};
Aparencia AparenciaDoEsforco(Real N, Real maior)
{
    if (maior == 0 || !(std::fabs(N) >= FracaoNula * maior))
        return {CoresDiagrama::Cinza, LarguraMinima, CoresDiagrama::CinzaEscuro};
    const double largura =
        LarguraMinima + (LarguraMaxima - LarguraMinima) * static_cast<double>(std::fabs(N) / maior);
    const Cor cor = N > 0 ? CoresDiagrama::Tracao : CoresDiagrama::Compressao;
    return {cor, largura, cor};
}

// The text's angle: the bar's direction, turned so that the text never
// reads upside down (−90° < angle ≤ 90°).
double AnguloDeLeitura(PontoPlano a, PontoPlano b)
{
    double angulo = std::atan2(-(b.Y - a.Y), b.X - a.X) * 180 / std::numbers::pi;
    if (angulo > 90) angulo -= 180;
    if (angulo <= -90) angulo += 180;
    return angulo;
}

// The value along the bar, its box's base 2 pixels off the bar's edge, when
// the bar as seen is long enough to carry it and no label is in the way.
void ValorDaBarra(CenaDiagrama& c, int b, double largura, const std::string& texto)
{
    TracadorDiagrama& tr = c.tracador;
    const PontoPlano a = c.No(c.e.Incidencias[b][1]), f = c.No(c.e.Incidencias[b][2]);
    const double comprimento = std::hypot(f.X - a.X, f.Y - a.Y);
    if (!(comprimento >= tr.LarguraTexto(texto) + 8 * c.k())) return;
    const double angulo = AnguloDeLeitura(a, f), radianos = angulo * std::numbers::pi / 180;
    // Up, as the text reads: −n = (−sin a, −cos a).
    const double afasta = largura * c.k() / 2 + 2 * c.k();
    const PontoPlano meio{(a.X + f.X) / 2 - std::sin(radianos) * afasta, (a.Y + f.Y) / 2 - std::cos(radianos) * afasta};
    tr.Rotulo(meio, texto, angulo, AlinhamentoH::Centro, AlinhamentoV::Base);
}

} // namespace

void DesenhaEsforcos(CenaDiagrama& c)
{
    TracadorDiagrama& tr = c.tracador;
    if (c.caso == 0) {
        tr.Caneta(CoresDiagrama::Cinza, 2);
        DesenhaBarras(c, false);
        DesenhaApoios(c, CoresDiagrama::CinzaEscuro);
        return;
    }
    const Real maior = MaiorEsforco(c.e, c.caso);
    for (int b = 1; b <= c.e.NumBarras(); ++b) {
        if (!c.e.BarraValida(b)) continue;
        const Aparencia a = AparenciaDoEsforco(c.e.Resultados.Esforcos[c.caso][b], maior);
        tr.Caneta(a.traco, a.largura);
        tr.Linha(c.No(c.e.Incidencias[b][1]), c.No(c.e.Incidencias[b][2]));
    }
    DesenhaApoios(c, CoresDiagrama::CinzaEscuro);
    DesenhaLegenda(c, {{CoresDiagrama::Tracao, "tração"}, {CoresDiagrama::Compressao, "compressão"}});
    if (!c.opcoes.MostrarValores) return;

    Cor corAtual{-1, -1, -1};
    for (int b = 1; b <= c.e.NumBarras(); ++b) {
        if (!c.e.BarraValida(b)) continue;
        const Real N = c.e.Resultados.Esforcos[c.caso][b];
        const Aparencia a = AparenciaDoEsforco(N, maior);
        if (a.letras != corAtual) tr.Fonte(AlturaRotulo, a.letras);
        corAtual = a.letras;
        ValorDaBarra(c, b, a.largura, TextoDoRelatorio(N, 14, 5));
    }
}
