/*
 * Keeps the cell texts apart from the row count: setting the count leaves the stored cells alone,
 * and writing a cell leaves the count alone, so a row beyond the count can still hold text that
 * Celula returns.
 */
#include "arquivos/TabelaEntrada.h"

#include <stdexcept>

TabelaEntrada::TabelaEntrada(std::vector<Coluna> colunas) : colunas_(std::move(colunas))
{
    for (int c = 0; c < NumColunas(); ++c) DefineCelula(c, 0, colunas_[c].Titulo);
}

void TabelaEntrada::DefineNumLinhas(int linhas)
{
    if (linhas < 1) throw std::out_of_range("tabela sem a linha de títulos");
    if (linhas == linhas_) return;
    // The first observer runs while linhas_ still holds the old count, the second once the new one
    // is in place; an unchanged count reaches neither.
    if (observador.AntesDeMudarLinhas) observador.AntesDeMudarLinhas(linhas_, linhas);
    linhas_ = linhas;
    if (observador.DepoisDeMudarLinhas) observador.DepoisDeMudarLinhas();
}

const std::string& TabelaEntrada::Celula(int coluna, int linha) const
{
    static const std::string vazia;
    if (coluna < 0 || coluna >= NumColunas() || linha < 0) return vazia;
    const auto l = static_cast<std::size_t>(linha);
    if (l >= celulas_.size()) return vazia;
    return celulas_[l][static_cast<std::size_t>(coluna)];
}

void TabelaEntrada::DefineCelula(int coluna, int linha, std::string texto)
{
    if (coluna < 0 || coluna >= NumColunas() || linha < 0)
        throw std::out_of_range("célula fora da tabela");
    const auto l = static_cast<std::size_t>(linha);
    // Storage only grows, up to the row written: with rows 0 to 2 held, writing row 5 adds rows 3
    // to 5, empty until the text goes in.
    if (l >= celulas_.size())
        celulas_.resize(l + 1, std::vector<std::string>(static_cast<std::size_t>(NumColunas())));
    celulas_[l][static_cast<std::size_t>(coluna)] = std::move(texto);
    if (observador.CelulaMudou) observador.CelulaMudou(coluna, linha);
}
