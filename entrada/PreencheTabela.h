#pragma once
// One input table filled as the reader fills it: the row count, then the
// spinner and the count box (whose handler may write the last row's
// defaults), then every row's number and cells.
#include <string>

#include "entrada/Contagem.h"
#include "entrada/EstadoEntrada.h"

// Rows 1..linhas of table t; celulas(grade, i) writes the cells of row i
// after its number.
template <typename Celulas>
void PreencheTabela(EstadoEntrada& estado, Tabela t, int linhas, Celulas celulas)
{
    TabelaEntrada& grade = estado.Grade(t);
    grade.DefineNumLinhas(linhas + 1);
    DefinePosicaoContagem(estado, t, grade.NumLinhas() - 1);
    DefineTextoContagem(estado, t, std::to_string(grade.NumLinhas() - 1));
    for (int i = 1; i <= linhas; ++i) {
        grade.DefineCelula(0, i, std::to_string(i));
        celulas(grade, i);
    }
}
