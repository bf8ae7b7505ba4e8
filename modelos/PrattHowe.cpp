// Pratt and Howe, as bridges with parallel chords and as roof trusses: one
// layout of N panels, a vertical at every inner column and a diagonal in
// every panel but the two at the supports, whose upper nodes stand at the
// height of the chord or on the rafters.
#include "modelos/Esqueleto.h"

#include <algorithm>

namespace ModelosTrelica {

namespace {

bool EhPratt(TipoTrelica tipo) { return tipo == TipoTrelica::Pratt || tipo == TipoTrelica::PrattTelhado; }

// The diagonals of panels i..i+1, i = 1..N-2, N even. Falling towards
// midspan, they go from upper i to lower i+1 on the left half (i + 1 <= N/2)
// and from lower i to upper i+1 on the right; rising, the other way round.
void Diagonais(Esqueleto& e, const std::vector<int>& inferior, const std::vector<int>& superior, bool caem)
{
    const int N = static_cast<int>(inferior.size()) - 1;
    for (int i = 1; i <= N - 2; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const bool esquerda = i < N / 2;
        if (caem == esquerda)
            e.Barra(superior[u], inferior[u + 1], Peca::Diagonal);
        else
            e.Barra(inferior[u], superior[u + 1], Peca::Diagonal);
    }
}

} // namespace

// Bridge: N = n panels of L/n, the upper nodes at y = h. Roof: N = 2n
// panels of L/(2n), the upper node of column i on the rafter, at
// y = h·i/n on the left half and h·(N - i)/n on the right.
Esqueleto PrattOuHowe(TipoTrelica tipo, Real L, Real h, int n)
{
    const bool telhado = EhTesoura(tipo);
    const int N = telhado ? 2 * n : n;
    Esqueleto e;
    // inferior[i]: column i = 0..N; superior[i]: column i = 1..N-1, with
    // the supports at both ends, so that it runs as the upper chord does.
    std::vector<int> inferior, superior;
    for (int i = 0; i <= N; ++i) inferior.push_back(e.Ponto(L * i / N, 0, Banzo::Inferior));
    superior.push_back(inferior.front());
    for (int i = 1; i < N; ++i) {
        const Real y = telhado ? h * std::min(i, N - i) / n : h;
        superior.push_back(e.Ponto(L * i / N, y, Banzo::Superior));
    }
    superior.push_back(inferior.back());

    e.Corrente(inferior, Peca::Banzo);
    e.Corrente(superior, Peca::Banzo);
    for (std::size_t i = 1; i + 1 < inferior.size(); ++i) e.Barra(inferior[i], superior[i], Peca::Montante);
    // Under gravity a Pratt's diagonals pull and a Howe's push. Between
    // parallel chords that takes the Pratt's falling towards midspan; under
    // rafters, which carry much of the shear, it takes the Howe's.
    Diagonais(e, inferior, superior, EhPratt(tipo) != telhado);
    return e;
}

} // namespace ModelosTrelica
