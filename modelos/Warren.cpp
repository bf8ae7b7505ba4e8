// Warren, with or without verticals: triangles standing on the lower chord,
// the upper nodes at mid-panel.
#include "modelos/Esqueleto.h"

namespace ModelosTrelica {

// n panels of a = L/n. The lower chord has a node at every panel point,
// and with verticals one more at every mid-panel, under the upper node;
// the diagonals go up from each panel point to the upper node of its panel
// and down to the next panel point.
Esqueleto Warren(TipoTrelica tipo, Real L, Real h, int n)
{
    const bool montantes = tipo == TipoTrelica::WarrenMontantes;
    Esqueleto e;
    // The lower chord in steps of a/2 (k = 0..2n), every other step left
    // out without verticals; the upper node of panel i at x = (2i + 1)·a/2.
    std::vector<int> inferior, pontosDePainel, pes, superior;
    for (int k = 0; k <= 2 * n; ++k) {
        const bool pe = k % 2 == 1;
        if (pe && !montantes) continue;
        inferior.push_back(e.Ponto(L * k / (2 * n), 0, Banzo::Inferior));
        (pe ? pes : pontosDePainel).push_back(inferior.back());
    }
    for (int i = 0; i < n; ++i) superior.push_back(e.Ponto(L * (2 * i + 1) / (2 * n), h, Banzo::Superior));

    e.Corrente(inferior, Peca::Banzo);
    e.Corrente(superior, Peca::Banzo);
    for (std::size_t i = 0; i < pes.size(); ++i) e.Barra(pes[i], superior[i], Peca::Montante);
    for (std::size_t i = 0; i < superior.size(); ++i) {
        e.Barra(pontosDePainel[i], superior[i], Peca::Diagonal);
        e.Barra(superior[i], pontosDePainel[i + 1], Peca::Diagonal);
    }
    return e;
}

} // namespace ModelosTrelica
