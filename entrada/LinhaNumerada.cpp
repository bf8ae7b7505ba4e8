/*
 * Starts a data row by overwriting column 0 with the row's number, then offers the defaults of the
 * table's kind, which only empty cells take.
 */
#include "entrada/LinhaNumerada.h"

#include <string>

void NumeraLinha(TabelaEntrada& grade, Tabela t, int linha)
{
    grade.DefineCelula(0, linha, std::to_string(linha));
    const auto padrao = [&](int coluna, const char* texto) {
        if (grade.Celula(coluna, linha).empty()) grade.DefineCelula(coluna, linha, texto);
    };
    switch (t) {
    case Tabela::Materiais:
    case Tabela::Secoes:
        padrao(1, "1.00");
        break;
    case Tabela::Barras:
        padrao(3, "1");
        padrao(4, "1");
        break;
    case Tabela::Apoios:
        padrao(3, "0.00");
        padrao(4, "0.00");
        break;
    // A row of these kinds starts with its number alone.
    case Tabela::Nos:
    case Tabela::Cargas:
        break;
    }
}
