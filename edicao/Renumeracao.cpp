/*
 * Finds node numberings that shorten the stiffness profile and applies a numbering to the tables.
 * Two candidates are computed from the sketch, one following the longer side of the structure and
 * one following its bars, and the one with the fewest terms is kept if it beats the present
 * numbering. A numbering lists new numbers by old node, while the searches produce nodes in their
 * new order; DaOrdem turns one into the other. Applying it moves the node rows first and then
 * rewrites the references.
 */
#include "edicao/Renumeracao.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <queue>

#include "edicao/Capacidades.h"
#include "edicao/LinhasDeTabela.h"

namespace {

using Vizinhos = std::vector<std::vector<int>>;  // [n]: the nodes sharing a bar with n, n in 1..N

Vizinhos VizinhosDosNos(const EsbocoEstrutura& e)
{
    const int nos = e.NumNos();
    Vizinhos v(static_cast<std::size_t>(nos) + 1);
    for (const EsbocoEstrutura::Barra& b : e.Barras) {
        const int i = b.NoInicial, f = b.NoFinal;
        // A bar with a missing node or with both ends on one node links nothing, and its numbers
        // could index outside the lists.
        if (i < 1 || i > nos || f < 1 || f > nos || i == f) continue;
        v[static_cast<std::size_t>(i)].push_back(f);
        v[static_cast<std::size_t>(f)].push_back(i);
    }
    for (std::vector<int>& lista : v) {
        // Sorted so that repeated bars between the same nodes count once in Grau, and so that
        // later ties fall to the lower number.
        std::sort(lista.begin(), lista.end());
        lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
    }
    return v;
}

std::size_t Grau(const Vizinhos& v, int n) { return v[static_cast<std::size_t>(n)].size(); }

// The breadth-first levels from `inicio` within its part: the last level
// and how many levels there are.
std::pair<std::vector<int>, int> UltimoNivel(const Vizinhos& v, int inicio)
{
    // -1 marks a node not reached yet. In a chain 1-2-3, starting at 1 gives three levels with 3
    // in the last; starting at 2 gives two levels with 1 and 3 in the last.
    std::vector<int> nivel(v.size(), -1), atual{inicio}, ultimo;
    nivel[static_cast<std::size_t>(inicio)] = 0;
    int niveis = 0;
    while (!atual.empty()) {
        ultimo = atual;
        ++niveis;
        std::vector<int> seguinte;
        for (const int n : atual)
            for (const int m : v[static_cast<std::size_t>(n)])
                if (nivel[static_cast<std::size_t>(m)] < 0) {
                    nivel[static_cast<std::size_t>(m)] = niveis;
                    seguinte.push_back(m);
                }
        atual = std::move(seguinte);
    }
    return {ultimo, niveis};
}

// George and Liu: from the node of fewest bars, move to the node of fewest
// bars of the last level while the levels grow deeper.
int NoPeriferico(const Vizinhos& v, int inicio)
{
    auto [ultimo, niveis] = UltimoNivel(v, inicio);
    for (;;) {
        const int candidato = *std::min_element(ultimo.begin(), ultimo.end(), [&](int a, int b) {
            return Grau(v, a) != Grau(v, b) ? Grau(v, a) < Grau(v, b) : a < b;
        });
        auto [outro, mais] = UltimoNivel(v, candidato);
        // Each move needs strictly more levels, and there are no more levels than nodes, so the
        // loop ends. In the chain 1-2-3 from 2, the candidate is 1 with three levels; from 1 the
        // candidate 3 has three as well, and 1 is returned.
        if (mais <= niveis) return inicio;
        inicio = candidato;
        ultimo = std::move(outro);
        niveis = mais;
    }
}

// Inverts the order: with nodes 3, 1, 2 in that order, node 3 becomes 1, node 1 becomes 2 and node
// 2 becomes 3, so the numbering is 2, 3, 1.
Numeracao DaOrdem(const std::vector<int>& ordem)
{
    Numeracao numeracao(ordem.size());
    for (std::size_t i = 0; i < ordem.size(); ++i) numeracao[static_cast<std::size_t>(ordem[i] - 1)] = static_cast<int>(i) + 1;
    return numeracao;
}

void Renumera(EstadoEntrada& estado, const Numeracao& numeracao)
{
    const int nos = estado.Grade(Tabela::Nos).NumLinhas() - 1;
    std::vector<int> vistos(numeracao);
    std::sort(vistos.begin(), vistos.end());
    std::vector<int> todos(static_cast<std::size_t>(nos));
    std::iota(todos.begin(), todos.end(), 1);
    // Sorted, a valid numbering is exactly 1..N. A wrong size, a repeated number or one out of
    // range is refused here, before the numbers are used as rows and indexes.
    if (vistos != todos) throw RecusaEdicao("A numeração dos nós não é válida; nada foi alterado.");
    TabelaEntrada& g = estado.Grade(Tabela::Nos);
    // All cells are copied first, since writing row `novo` may replace a row whose turn has not
    // come. They are moved as text, so the coordinates lose no digits and unreadable cells go
    // along too.
    std::vector<std::pair<std::string, std::string>> celulas;
    for (int n = 1; n <= nos; ++n) celulas.push_back({g.Celula(1, n), g.Celula(2, n)});
    for (int n = 1; n <= nos; ++n) {
        const int novo = numeracao[static_cast<std::size_t>(n - 1)];
        g.DefineCelula(1, novo, celulas[static_cast<std::size_t>(n - 1)].first);
        g.DefineCelula(2, novo, celulas[static_cast<std::size_t>(n - 1)].second);
    }
    // References to node n (1..N) become numeracao[n - 1]; others stay.
    ReescreveReferencias(estado, [&numeracao, nos](int n) -> std::optional<int> {
        return n >= 1 && n <= nos ? numeracao[static_cast<std::size_t>(n - 1)] : n;
    });
}

} // namespace

Numeracao NumeracaoCuthillMcKee(const EsbocoEstrutura& e)
{
    const Vizinhos v = VizinhosDosNos(e);
    const int nos = e.NumNos();
    std::vector<bool> visto(static_cast<std::size_t>(nos) + 1, false);
    std::vector<int> ordem;
    for (;;) {
        int inicio = 0;
        // Each pass of the outer loop numbers one connected part, starting from its unvisited node
        // of fewest bars, the lowest number on a tie. A node without bars is a part of its own.
        for (int n = 1; n <= nos; ++n)
            if (!visto[static_cast<std::size_t>(n)] && (inicio == 0 || Grau(v, n) < Grau(v, inicio))) inicio = n;
        if (inicio == 0) break;
        inicio = NoPeriferico(v, inicio);
        std::queue<int> fila;
        fila.push(inicio);
        visto[static_cast<std::size_t>(inicio)] = true;
        while (!fila.empty()) {
            const int n = fila.front();
            fila.pop();
            ordem.push_back(n);
            std::vector<int> novos;
            for (const int m : v[static_cast<std::size_t>(n)])
                if (!visto[static_cast<std::size_t>(m)]) novos.push_back(m);
            // Neighbours of fewer bars come first; the stable sort keeps equal ones in the
            // ascending order of the neighbour lists.
            std::stable_sort(novos.begin(), novos.end(), [&](int a, int b) { return Grau(v, a) < Grau(v, b); });
            for (const int m : novos) {
                // Marked on entering the queue, not on leaving it, or a node reached from two
                // others would be numbered twice.
                visto[static_cast<std::size_t>(m)] = true;
                fila.push(m);
            }
        }
    }
    // The reversed order keeps the bandwidth, and its profile is never larger than that of the
    // direct order.
    std::reverse(ordem.begin(), ordem.end());
    return DaOrdem(ordem);
}

Numeracao NumeracaoAoLongo(const EsbocoEstrutura& e)
{
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool primeiro = true;
    for (const EsbocoEstrutura::No& no : e.Nos) {
        if (!no.Legivel) continue;
        minX = primeiro ? no.X : std::min(minX, no.X);
        maxX = primeiro ? no.X : std::max(maxX, no.X);
        minY = primeiro ? no.Y : std::min(minY, no.Y);
        maxY = primeiro ? no.Y : std::max(maxY, no.Y);
        primeiro = false;
    }
    // A square extent goes along X. With no readable node both extents are 0 and the order stays
    // as it was.
    const bool emX = maxX - minX >= maxY - minY;
    std::vector<int> ordem(static_cast<std::size_t>(e.NumNos()));
    std::iota(ordem.begin(), ordem.end(), 1);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const EsbocoEstrutura::No &A = e.NoDe(a), &B = e.NoDe(b);
        // Unreadable nodes have no position to compare: they go last, in their present order, and
        // still receive a number, as a numbering must cover every row.
        if (A.Legivel != B.Legivel) return A.Legivel;
        if (!A.Legivel) return false;
        // The first key is the coordinate along the longer side, the second the one across it,
        // which settles nodes at the same station.
        const Real a1 = emX ? A.X : A.Y, b1 = emX ? B.X : B.Y, a2 = emX ? A.Y : A.X, b2 = emX ? B.Y : B.X;
        return a1 != b1 ? a1 < b1 : a2 < b2;
    });
    return DaOrdem(ordem);
}

bool NumeracaoIdentica(const Numeracao& numeracao)
{
    for (std::size_t i = 0; i < numeracao.size(); ++i)
        if (numeracao[i] != static_cast<int>(i) + 1) return false;
    return true;
}

Numeracao NumeracaoDePerfilMinimo(const EsbocoEstrutura& e)
{
    Numeracao melhor(static_cast<std::size_t>(e.NumNos()));
    std::iota(melhor.begin(), melhor.end(), 1);
    long long termos = TermosDoPerfil(e);
    for (const Numeracao& outra : {NumeracaoAoLongo(e), NumeracaoCuthillMcKee(e)}) {
        const long long t = TermosDoPerfil(e, outra);
        // Strictly fewer terms are needed, so on a tie the present numbering stays, and the one
        // along the structure wins over Cuthill-McKee.
        if (t < termos) {
            melhor = outra;
            termos = t;
        }
    }
    return melhor;
}

void RenumeraNos(EstadoEntrada& estado, const Numeracao& numeracao)
{
    // The new profile is measured on the copy, so a numbering that would take it past its limit is
    // refused as any other edit is.
    DentroDasCapacidades(estado, [&](EstadoEntrada& e) { Renumera(e, numeracao); });
}
