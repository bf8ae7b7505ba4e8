/*
 * Reads and writes one node's support and load as table rows found by node number. Reading takes
 * the node's first support row but adds up its load rows in the case shown. Both writers check the
 * node first, then share one helper that marks the node's rows, rewrites the first (or a new one)
 * and removes the others.
 */
#include "edicao/ApoiosECargas.h"

#include <vector>

#include "edicao/Capacidades.h"
#include "edicao/Esboco.h"
#include "edicao/LinhasDeTabela.h"

namespace {

// The rows of table t whose node column names `no`, indexed by row.
std::vector<bool> LinhasDoNo(const TabelaEntrada& g, int no, int& primeira)
{
    std::vector<bool> linhas(static_cast<std::size_t>(g.NumLinhas()), false);
    primeira = 0;
    // Row 0 is never examined, so `primeira` can use 0 to mean that the node has no row.
    for (int linha = 1; linha < g.NumLinhas(); ++linha) {
        int n = 0;
        if (!InteiroDaCelula(g.Celula(1, linha), n) || n != no) continue;
        linhas[static_cast<std::size_t>(linha)] = true;
        if (primeira == 0) primeira = linha;
    }
    return linhas;
}

void ConfereNo(const EstadoEntrada& estado, int no)
{
    if (no < 1 || no > ItensDaTabela(estado, Tabela::Nos))
        throw RecusaEdicao("O nó " + std::to_string(no) + " não existe; nada foi alterado.");
}

// Row `linha` (0: a new one) of table t becomes the node's; the node's other
// rows go. `escreve` writes the row's other cells.
template <typename Escreve>
void UmaLinhaDoNo(EstadoEntrada& estado, Tabela t, int no, bool remove, Escreve escreve)
{
    int primeira = 0;
    std::vector<bool> remover = LinhasDoNo(estado.Grade(t), no, primeira);
    if (!remove) {
        if (primeira == 0) {
            primeira = NovaLinha(estado, t);
            // The marks were sized before the new row, so they grow with the table or `primeira`
            // could index past their end.
            remover.resize(static_cast<std::size_t>(estado.Grade(t).NumLinhas()), false);
        }
        // With the node in rows 2 and 5, both arrive marked; row 2 is unmarked and rewritten, and
        // only row 5 goes.
        remover[static_cast<std::size_t>(primeira)] = false;
        EscreveInteiro(estado, t, 1, primeira, no);
        escreve(primeira);
    }
    RemoveLinhas(estado, t, remover);
}

} // namespace

Restricao RestricaoDoCodigo(bool restritoX, bool restritoY)
{
    if (restritoX && restritoY) return Restricao::FixoXY;
    if (restritoY) return Restricao::LivreEmX;
    if (restritoX) return Restricao::LivreEmY;
    return Restricao::Nenhuma;
}

ApoioDoNo ApoioDe(const EstadoEntrada& estado, int no)
{
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    for (const EsbocoEstrutura::Apoio& a : e.Apoios)
        if (a.No == no) return {true, RestricaoDoCodigo(a.RestritoX, a.RestritoY), a.ValorX, a.ValorY};
    // `Tipo` still reads FixoXY here, so `Existe` must be tested before it.
    return {};
}

void EscreveApoio(EstadoEntrada& estado, int no, Restricao tipo, Real valorX, Real valorY)
{
    DentroDasCapacidades(estado, [&](EstadoEntrada& e) {
        ConfereNo(e, no);
        const bool x = tipo == Restricao::FixoXY || tipo == Restricao::LivreEmY;
        const bool y = tipo == Restricao::FixoXY || tipo == Restricao::LivreEmX;
        // A free node with a nonzero value keeps its row, since the value is then a spring's
        // stiffness.
        const bool remove = tipo == Restricao::Nenhuma && valorX == 0 && valorY == 0;
        UmaLinhaDoNo(e, Tabela::Apoios, no, remove, [&](int linha) {
            e.Grade(Tabela::Apoios).DefineCelula(2, linha, TextoDoCodigo(x, y));
            EscreveReal(e, Tabela::Apoios, 3, linha, valorX);
            EscreveReal(e, Tabela::Apoios, 4, linha, valorY);
        });
    });
}

CargaDoNo CargaDe(const EstadoEntrada& estado, int no)
{
    CargaDoNo carga;
    for (const EsbocoEstrutura::Carga& c : CargasDoCaso(estado, estado.CasoMostrado())) {
        if (c.No != no) continue;
        // Set by the row, not by the sum: loads of 5 and -5 give a load that exists with a total
        // of 0.
        carga.Existe = true;
        carga.X += c.X;
        carga.Y += c.Y;
    }
    return carga;
}

void EscreveCarga(EstadoEntrada& estado, int no, Real x, Real y)
{
    DentroDasCapacidades(estado, [&](EstadoEntrada& e) {
        ConfereNo(e, no);
        UmaLinhaDoNo(e, Tabela::Cargas, no, x == 0 && y == 0, [&](int linha) {
            EscreveReal(e, Tabela::Cargas, 2, linha, x);
            EscreveReal(e, Tabela::Cargas, 3, linha, y);
        });
    });
}
