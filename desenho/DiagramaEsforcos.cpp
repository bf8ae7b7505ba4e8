// The axial forces: every bar coloured by the sign of its force (tension
// blue, compression red, a force below 1e-9 of the largest grey and
// written 0), its width growing with |N|, its value along the bar, beside
// it, over no other bar, the larger forces placed first; a legend
// "tração / compressão".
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

// Whether a force is no more than the rounding residue of a bar that
// carries nothing: below 1e-9 of the largest.
bool Nulo(Real N, Real maior) { return maior == 0 || !(std::fabs(N) >= FracaoNula * maior); }

// How a bar of force N shows: its pen's colour and width, its value's colour.
struct Aparencia {
    Cor traco;
    double largura;
    Cor letras;
};
Aparencia AparenciaDoEsforco(Real N, Real maior)
{
    if (Nulo(N, maior)) return {CoresDiagrama::Cinza, LarguraMinima, CoresDiagrama::CinzaEscuro};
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

// The places of a bar's value, when the bar as seen is long enough to
// carry it: along the bar, the box's edge 2 pixels off the bar's edge, at
// the middle above the bar (as the text reads), then below it; then, where
// the text fits in half the bar, a quarter of the bar from either end,
// above, then below.
bool LugaresDoValor(CenaDiagrama& c, int b, double larguraBarra, double larguraTexto, double& angulo,
                    std::vector<LugarRotulo>& lugares)
{
    const PontoPlano a = c.No(c.e.Incidencias[b][1]), f = c.No(c.e.Incidencias[b][2]);
    const double comprimento = std::hypot(f.X - a.X, f.Y - a.Y);
    if (!(comprimento >= larguraTexto + 8 * c.k())) return false;
    angulo = AnguloDeLeitura(a, f);
    const double radianos = angulo * std::numbers::pi / 180;
    // Along the text u = (cos a, −sin a); down, as the text reads, n = (sin a, cos a).
    const double ux = std::cos(radianos), uy = -std::sin(radianos), nx = std::sin(radianos), ny = std::cos(radianos);
    const double afasta = larguraBarra * c.k() / 2 + 2 * c.k();
    const PontoPlano meio{(a.X + f.X) / 2, (a.Y + f.Y) / 2};
    const auto lugar = [&](double aoLongo, double lado) {  // lado −1 above, +1 below
        return LugarRotulo{{meio.X + ux * aoLongo + nx * afasta * lado, meio.Y + uy * aoLongo + ny * afasta * lado},
                           AlinhamentoH::Centro, lado < 0 ? AlinhamentoV::Base : AlinhamentoV::Topo};
    };
    lugares = {lugar(0, -1), lugar(0, 1)};
    if (comprimento / 2 >= larguraTexto + 8 * c.k())
        for (const double lado : {-1, 1})
            for (const double quarto : {-comprimento / 4, comprimento / 4}) lugares.push_back(lugar(quarto, lado));
    return true;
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
        tr.Linha(c.No(c.e.Incidencias[b][1]), c.No(c.e.Incidencias[b][2]), b);
    }
    DesenhaApoios(c, CoresDiagrama::CinzaEscuro);
    DesenhaLegenda(c, {{CoresDiagrama::Tracao, "tração"}, {CoresDiagrama::Compressao, "compressão"}});
    if (!c.opcoes.MostrarValores) return;

    tr.Fonte(AlturaRotulo, CoresDiagrama::Preto);  // the letters' size, for the texts' widths
    std::vector<PedidoRotulo> pedidos;
    for (int b = 1; b <= c.e.NumBarras(); ++b) {
        if (!c.e.BarraValida(b)) continue;
        const Real N = c.e.Resultados.Esforcos[c.caso][b];
        const Aparencia a = AparenciaDoEsforco(N, maior);
        // A residue is written as what it stands for: 0, not 2E-057. A
        // value never hides another bar, which has a value of its own: in a
        // crowded truss zooming in shows it.
        PedidoRotulo pedido{N, a.letras, TextoDoValor(Nulo(N, maior) ? 0 : N), 0, {}, b, false};
        if (LugaresDoValor(c, b, a.largura, tr.LarguraTexto(pedido.texto), pedido.angulo, pedido.lugares))
            pedidos.push_back(std::move(pedido));
    }
    EscrevePorValor(c.tracador, std::move(pedidos));
}
