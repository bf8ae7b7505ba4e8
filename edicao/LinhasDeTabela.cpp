/*
 * Adds, removes and rewrites table rows for the edits of nodes and bars. Row counts change only
 * through DefineTextoContagem, so a new row is asked for by count and then filled, and a removal
 * moves rows up before it lowers the count. References to nodes are rewritten from a function that
 * maps an old number to a new one or to none. Loads are edited through the case shown, so the
 * other cases are shown in turn and the first one is restored.
 */
#include "edicao/LinhasDeTabela.h"

#include "arquivos/CelulaReal.h"
#include "edicao/Esboco.h"
#include "entrada/Contagem.h"
#include "texto/Numeros.h"

namespace {

// The node columns `colunas` of table t written again; a row whose node
// goes joins those marked in `remover`, which are taken out.
void Reescreve(EstadoEntrada& estado, Tabela t, const std::vector<int>& colunas, const NovoNo& novo,
               std::vector<bool> remover)
{
    const TabelaEntrada& g = estado.Grade(t);
    // Pads the marks to one per row, so an empty list means that no row was marked beforehand.
    remover.resize(static_cast<std::size_t>(g.NumLinhas()), false);
    for (int linha = 1; linha < g.NumLinhas(); ++linha)
        for (const int c : colunas) {
            int n = 0;
            // An unreadable cell refers to no node and stays as typed; so does a number that does
            // not change.
            if (!InteiroDaCelula(g.Celula(c, linha), n)) continue;
            const std::optional<int> novoNumero = novo(n);
            if (!novoNumero) {
                remover[static_cast<std::size_t>(linha)] = true;
            } else if (*novoNumero != n) {
                EscreveInteiro(estado, t, c, linha, *novoNumero);
            }
        }
    RemoveLinhas(estado, t, remover);
}

// Whether a row of the loads `g` names a node that goes or moves.
bool Muda(const TabelaEntrada& g, const NovoNo& novo)
{
    for (int linha = 1; linha < g.NumLinhas(); ++linha) {
        int n = 0;
        // An empty optional differs from n too, so a node that goes counts as a change.
        if (InteiroDaCelula(g.Celula(1, linha), n) && novo(n) != n) return true;
    }
    return false;
}

} // namespace

int ItensDaGrade(const TabelaEntrada& grade)
{
    const int linhas = grade.NumLinhas() - 1;
    if (linhas == 1 && grade.Celula(1, 1).empty() && grade.Celula(2, 1).empty()) return 0;
    return linhas;
}

int ItensDaTabela(const EstadoEntrada& estado, Tabela t) { return ItensDaGrade(estado.Grade(t)); }

int NovaLinha(EstadoEntrada& estado, Tabela t)
{
    const TabelaEntrada& grade = estado.Grade(t);
    if (ItensDaGrade(grade) == 0 && grade.NumLinhas() == 2) return 1;
    // NumLinhas() includes the heading: with 3 items it is 4, which is both the new count and the
    // number of the new row.
    const int linha = grade.NumLinhas();
    DefineTextoContagem(estado, t, std::to_string(linha));
    return linha;
}

void RemoveLinhas(EstadoEntrada& estado, Tabela t, const std::vector<bool>& remover)
{
    TabelaEntrada& grade = estado.Grade(t);
    const int linhas = grade.NumLinhas() - 1;
    // `destino` is the next row to fill and never passes `linha`, so no row is overwritten before
    // it is copied. With row 2 of 4 marked, row 3 moves to 2 and row 4 to 3, row 4 is emptied and
    // the count becomes 3.
    int destino = 1;
    for (int linha = 1; linha <= linhas; ++linha) {
        if (linha < static_cast<int>(remover.size()) && remover[static_cast<std::size_t>(linha)]) continue;
        if (destino != linha)
            for (int c = 1; c < grade.NumColunas(); ++c) grade.DefineCelula(c, destino, grade.Celula(c, linha));
        ++destino;
    }
    if (destino - 1 == linhas) return;
    // The rows left at the end hold nothing of their own: they would bring
    // back copies of rows that moved up when the count rises again.
    for (int linha = destino; linha <= linhas; ++linha)
        for (int c = 1; c < grade.NumColunas(); ++c) grade.DefineCelula(c, linha, {});
    DefineTextoContagem(estado, t, std::to_string(destino - 1));
}

void ReescreveReferencias(EstadoEntrada& estado, const NovoNo& novo, std::vector<bool> barrasRemovidas)
{
    // The bar marks use the row numbers of before the edit; Reescreve uses them before any bar row
    // moves.
    Reescreve(estado, Tabela::Barras, {1, 2}, novo, std::move(barrasRemovidas));
    Reescreve(estado, Tabela::Apoios, {1}, novo, {});
    const int mostrado = estado.CasoMostrado();
    for (int caso = 1; caso <= estado.NumCasos(); ++caso) {
        if (!Muda(estado.GradeDoCaso(caso), novo)) continue;
        estado.MostraCaso(caso);
        Reescreve(estado, Tabela::Cargas, {1}, novo, {});
    }
    estado.MostraCaso(mostrado);
}

void EscreveInteiro(EstadoEntrada& estado, Tabela t, int coluna, int linha, int valor)
{
    estado.Grade(t).DefineCelula(coluna, linha, std::to_string(valor));
}

void EscreveReal(EstadoEntrada& estado, Tabela t, int coluna, int linha, Real valor)
{
    estado.Grade(t).DefineCelula(coluna, linha, CelulaReal(t, coluna, valor));
}

// Goes through the cell's text, so the result has lost whatever digits the cell's form drops.
Real ComoNaCelula(Tabela t, int coluna, Real valor) { return ConverteReal(CelulaReal(t, coluna, valor)); }

std::string TextoDoCodigo(bool restritoX, bool restritoY) { return {restritoX ? '1' : '0', restritoY ? '1' : '0'}; }
