// The deformed shape: the structure as it stands in light grey, dashed; the
// structure with every node moved by the factor times its displacement in
// colour; the factor in the top left corner; the node that moves most
// labelled with its displacements.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "desenho/CenaDiagrama.h"

namespace {

// The node of the largest displacement of the case, 0 when none moves.
int NoQueMaisSeMove(const EstruturaAnalisada& e, int caso)
{
    int no = 0;
    Real maior = 0;
    for (int n = 1; n <= e.NumNos(); ++n) {
        const Real dx = e.Resultados.Deslocamentos[caso][n][1], dy = e.Resultados.Deslocamentos[caso][n][2];
        const Real d = dx * dx + dy * dy;
        if (d > maior) {
            maior = d;
            no = n;
        }
    }
    return no;
}

} // namespace

void DesenhaDeformada(CenaDiagrama& c)
{
    TracadorDiagrama& tr = c.tracador;
    tr.Caneta(CoresDiagrama::CinzaClaro, 1, true);
    DesenhaBarras(c, false);
    DesenhaApoios(c, CoresDiagrama::Cinza);
    if (c.caso == 0) return;
    tr.Caneta(CoresDiagrama::Deformada, 2);
    DesenhaBarras(c, true);

    tr.Fonte(AlturaCanto, CoresDiagrama::Preto);
    const double k = c.k();
    tr.Rotulo({8 * k, 8 * k}, "Deformada ×" + TextoDoFator(c.fator), 0, AlinhamentoH::Esquerda,
              AlinhamentoV::Topo);
    const int n = NoQueMaisSeMove(c.e, c.caso);
    if (n == 0 || !c.opcoes.MostrarValores) return;
    tr.Fonte(AlturaRotulo, CoresDiagrama::Deformada);
    // A component below 1e-9 of the displacement is a rounding residue: 0.
    const Real X = c.e.Resultados.Deslocamentos[c.caso][n][1], Y = c.e.Resultados.Deslocamentos[c.caso][n][2];
    const Real limiar = 1e-9L * std::sqrt(X * X + Y * Y);
    const Real dx = std::fabs(X) < limiar ? 0 : X, dy = std::fabs(Y) < limiar ? 0 : Y;
    const std::string texto = "nó " + std::to_string(n) + ": dx = " + TextoDoValor(dx) + ", dy = " + TextoDoValor(dy);
    // Under the node, or over it when it moved up, where the deformed shape
    // ends, else on the other side; moved along so as to stay whole inside
    // the picture.
    const PontoPlano p = c.NoDesenhado(n);
    const bool sobe = dy > 0 && std::fabs(dy) >= std::fabs(dx);
    const double meia = tr.LarguraTexto(texto) / 2 + 4 * k;
    const double x = meia * 2 < tr.Largura() ? std::clamp(p.X, meia, tr.Largura() - meia) : p.X;
    std::vector<LugarRotulo> lugares = {{{x, p.Y + 8 * k}, AlinhamentoH::Centro, AlinhamentoV::Topo},
                                        {{x, p.Y - 8 * k}, AlinhamentoH::Centro, AlinhamentoV::Base}};
    if (sobe) std::swap(lugares[0], lugares[1]);
    tr.Rotulo(lugares, texto, 0);
}
