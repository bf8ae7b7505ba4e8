/*
 * Keeps a table's text in one block of cells and tells an optional observer around each change.
 * The row count and the block move independently: writing a cell may grow the block but leaves the
 * count alone, and a new count leaves the block alone.
 */
#include "entrada/TabelaEntrada.h"

#include <stdexcept>

TabelaEntrada::TabelaEntrada(std::vector<Coluna> colunas) : colunas_(std::move(colunas))
{
    for (int c = 0; c < NumColunas(); ++c) DefineCelula(c, 0, colunas_[c].Titulo);
}

void TabelaEntrada::DefineNumLinhas(int linhas)
{
    if (linhas < 1) throw std::out_of_range("tabela sem a linha de títulos");
    // An unchanged count returns before either observer call, so no view is told of rows coming or
    // going.
    if (linhas == linhas_) return;
    if (observador.AntesDeMudarLinhas) observador.AntesDeMudarLinhas(linhas_, linhas);
    linhas_ = linhas;
    if (observador.DepoisDeMudarLinhas) observador.DepoisDeMudarLinhas();
}

const std::string& TabelaEntrada::Celula(int coluna, int linha) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::string vazia;
    if (coluna < 0 || coluna >= NumColunas() || linha < 0) return vazia;
    // With 4 columns, column 2 of row 3 is at 3 · 4 + 2 = 14.
    const auto i = static_cast<std::size_t>(linha) * colunas_.size() + static_cast<std::size_t>(coluna);
    return i < celulas_.size() ? celulas_[i] : vazia;
}

void TabelaEntrada::DefineCelula(int coluna, int linha, std::string texto)
{
    if (coluna < 0 || coluna >= NumColunas() || linha < 0)
        throw std::out_of_range("célula fora da tabela");
    const auto l = static_cast<std::size_t>(linha);
    // Grows by whole rows and never shrinks, so the block's size stays a multiple of the column
    // count, on which LinhasGuardadas relies.
    if ((l + 1) * colunas_.size() > celulas_.size()) celulas_.resize((l + 1) * colunas_.size());
    celulas_[l * colunas_.size() + static_cast<std::size_t>(coluna)] = std::move(texto);
    if (observador.CelulaMudou) observador.CelulaMudou(coluna, linha);
}

void TabelaEntrada::TrocaConteudo(TabelaEntrada& outra)
{
    if (outra.NumColunas() != NumColunas()) throw std::invalid_argument("tabelas de colunas diferentes");
    const auto antes = [](TabelaEntrada& t) {
        if (t.observador.AntesDeTrocarConteudo) t.observador.AntesDeTrocarConteudo();
    };
    const auto depois = [](TabelaEntrada& t) {
        if (t.observador.DepoisDeTrocarConteudo) t.observador.DepoisDeTrocarConteudo();
    };
    // Both observers hear of the exchange before either table changes, and again only once both
    // hold their new content.
    antes(*this);
    antes(outra);
    std::swap(linhas_, outra.linhas_);
    std::swap(celulas_, outra.celulas_);
    depois(*this);
    depois(outra);
}
