/*
 * Collects a truss's points and bars in the order a type lays them out, then renumbers them. A
 * point's index is its mark for Barra until Numera turns marks into node numbers from 1.
 */
#include "modelos/Esqueleto.h"

#include <algorithm>
#include <numeric>

namespace ModelosTrelica {

int Esqueleto::Ponto(Real x, Real y, Banzo banzo)
{
    pontos_.push_back({x, y, banzo});
    return static_cast<int>(pontos_.size()) - 1;
}

void Esqueleto::Barra(int a, int b, Peca peca) { barras_.push_back({a, b, peca}); }

void Esqueleto::Corrente(const std::vector<int>& pontos, Peca peca)
{
    // A list of one point or none adds no bar.
    for (std::size_t k = 1; k < pontos.size(); ++k) Barra(pontos[k - 1], pontos[k], peca);
}

Esqueleto::Numerado Esqueleto::Numera() const
{
    // ordem[k]: the point that becomes node k + 1.
    std::vector<int> ordem(pontos_.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // Columns are matched by exact x, so both nodes of a column must compute it alike, or rounding
    // could put the upper one first.
    std::stable_sort(ordem.begin(), ordem.end(), [this](int p, int q) {
        const Vertice& a = pontos_[static_cast<std::size_t>(p)];
        const Vertice& b = pontos_[static_cast<std::size_t>(q)];
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<int> numero(pontos_.size());
    Numerado n;
    for (std::size_t k = 0; k < ordem.size(); ++k) {
        const Vertice& p = pontos_[static_cast<std::size_t>(ordem[k])];
        numero[static_cast<std::size_t>(ordem[k])] = static_cast<int>(k) + 1;
        n.Nos.push_back({p.x, p.y});
        n.BanzoDoNo.push_back(p.banzo);
    }
    // Every bar starts in section 1.
    for (const Ligacao& b : barras_)
        n.Barras.push_back({numero[static_cast<std::size_t>(b.a)], numero[static_cast<std::size_t>(b.b)], 1, b.peca});
    return n;
}

} // namespace ModelosTrelica
