/*
 * Removes nodes and bars together with the rows that refer to the nodes, and counts those rows
 * beforehand. Both tasks build the same table of removed nodes from the row numbers of before the
 * edit. The removal hands it to ReescreveReferencias, which drops or renumbers the references in
 * bars, supports and loads, and then takes out the node rows themselves. The count changes
 * nothing.
 */
#include "edicao/Remocao.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "edicao/Capacidades.h"
#include "edicao/Esboco.h"
#include "edicao/LinhasDeTabela.h"

namespace {

// The nodes removed (indexed by node) and the new number of every other:
// n less the removed nodes before it, also for a reference past the table.
struct Renumeracao {
    std::vector<bool> removido;
    // With nodes 2 and 4 of 5 removed, antes[0..6] is 0, 0, 0, 1, 1, 2, 2: node 3 becomes 2 and
    // node 5 becomes 3. The extra entry at N+1 holds the total, which serves every reference past
    // the table, so 7 becomes 5.
    std::vector<int> antes;  // antes[n]: removed nodes below n, for n in 0..N+1

    bool Removido(int n) const { return n >= 1 && n < static_cast<int>(removido.size()) && removido[static_cast<std::size_t>(n)]; }
    int Novo(int n) const
    {
        // Not a node number: it stays as typed and does not index the table.
        if (n < 1) return n;
        const int limite = static_cast<int>(antes.size()) - 1;
        return n - antes[static_cast<std::size_t>(std::min(n, limite))];
    }
};

Renumeracao RenumeracaoSem(int nos, const std::vector<int>& removidos)
{
    Renumeracao r{std::vector<bool>(static_cast<std::size_t>(nos) + 1, false),
                  std::vector<int>(static_cast<std::size_t>(nos) + 2, 0)};
    for (const int n : removidos)
        if (n >= 1 && n <= nos) r.removido[static_cast<std::size_t>(n)] = true;
    for (int n = 1; n <= nos + 1; ++n)
        r.antes[static_cast<std::size_t>(n)] = r.antes[static_cast<std::size_t>(n - 1)] + (r.Removido(n - 1) ? 1 : 0);
    return r;
}

void Remove(EstadoEntrada& estado, const std::vector<int>& nos, const std::vector<int>& barras)
{
    const int numNos = estado.Grade(Tabela::Nos).NumLinhas() - 1;
    // Built from the old node count, before any row goes; the node rows are taken out last with
    // the same marks.
    const Renumeracao r = RenumeracaoSem(numNos, nos);
    std::vector<bool> barrasRemovidas(static_cast<std::size_t>(estado.Grade(Tabela::Barras).NumLinhas()), false);
    for (const int b : barras)
        if (b >= 1 && b < static_cast<int>(barrasRemovidas.size())) barrasRemovidas[static_cast<std::size_t>(b)] = true;
    ReescreveReferencias(
        estado, [&r](int n) -> std::optional<int> { return r.Removido(n) ? std::nullopt : std::optional<int>(r.Novo(n)); },
        std::move(barrasRemovidas));
    RemoveLinhas(estado, Tabela::Nos, r.removido);
}

// Counts the rows whose cell in `coluna` names a marked node; an unreadable or out-of-range number
// counts for none.
int Linhas(const TabelaEntrada& g, int coluna, const std::vector<bool>& nos)
{
    int linhas = 0;
    for (int linha = 1; linha < g.NumLinhas(); ++linha) {
        int n = 0;
        if (InteiroDaCelula(g.Celula(coluna, linha), n) && n >= 1 && n < static_cast<int>(nos.size()) &&
            nos[static_cast<std::size_t>(n)])
            ++linhas;
    }
    return linhas;
}

} // namespace

Dependentes DependentesDosNos(const EstadoEntrada& estado, const std::vector<int>& nos, const std::vector<int>& barras)
{
    const Renumeracao r = RenumeracaoSem(estado.Grade(Tabela::Nos).NumLinhas() - 1, nos);
    Dependentes d;
    const TabelaEntrada& g = estado.Grade(Tabela::Barras);
    for (int b = 1; b < g.NumLinhas(); ++b) {
        // Chosen by the user as well, so it is not something the nodes would take along.
        if (std::find(barras.begin(), barras.end(), b) != barras.end()) continue;
        int i = 0, f = 0;
        const bool lidoI = InteiroDaCelula(g.Celula(1, b), i), lidoF = InteiroDaCelula(g.Celula(2, b), f);
        // One test for both ends, so a bar between two removed nodes counts once.
        if ((lidoI && r.Removido(i)) || (lidoF && r.Removido(f))) ++d.Barras;
    }
    d.Apoios = Linhas(estado.Grade(Tabela::Apoios), 1, r.removido);
    for (int caso = 1; caso <= estado.NumCasos(); ++caso) d.Cargas += Linhas(estado.GradeDoCaso(caso), 1, r.removido);
    return d;
}

void RemoveItens(EstadoEntrada& estado, const std::vector<int>& nos, const std::vector<int>& barras)
{
    DentroDasCapacidades(estado, [&](EstadoEntrada& e) { Remove(e, nos, barras); });
}
