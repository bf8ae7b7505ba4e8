// The Fink (W) roof truss.
#include "modelos/Esqueleto.h"

#include <algorithm>

namespace ModelosTrelica {

// Rafter nodes i = 1..2n-1 at x = i·L/(2n) (y = h·i/n up to the ridge,
// i = n, and down again), lower nodes k = 0..2n-1 at x = k·L/(2n - 1). For
// k = 1..2n-2 the lower node k lies strictly between rafter nodes k and
// k + 1 (k/(2n) < k/(2n - 1) < (k + 1)/(2n) for k < 2n - 1), and the web
// zigzags through them: rafter 1, lower 1, rafter 2, ..., lower 2n-2,
// rafter 2n-1.
Esqueleto Fink(Real L, Real h, int n)
{
    Esqueleto e;
    std::vector<int> inferior, superior;
    for (int k = 0; k <= 2 * n - 1; ++k) inferior.push_back(e.Ponto(L * k / (2 * n - 1), 0, Banzo::Inferior));
    superior.push_back(inferior.front());
    for (int i = 1; i < 2 * n; ++i)
        superior.push_back(e.Ponto(L * i / (2 * n), h * std::min(i, 2 * n - i) / n, Banzo::Superior));
    superior.push_back(inferior.back());

    e.Corrente(inferior, Peca::Banzo);
    e.Corrente(superior, Peca::Banzo);
    for (std::size_t k = 1; k + 1 < inferior.size(); ++k) {
        e.Barra(superior[k], inferior[k], Peca::Diagonal);
        e.Barra(inferior[k], superior[k + 1], Peca::Diagonal);
    }
    return e;
}

} // namespace ModelosTrelica
