#pragma once
// What the latest analysis found, for every load case, with the values and
// signs that the report prints: the displacement of every node, the
// reactions of every support row and the axial force of every bar, with
// each bar's length and area. ResolveSistema and EsforcosBarras fill it as
// they work and write the report from it; it is whole once Calcula has
// returned, and PreparaAnalise empties it before the next analysis.
#include "calculo/Modelo.h"
#include "texto/Real.h"

namespace RotinasCalculo {

struct ResultadosAnalise {
    bool Completos = false;  // a whole analysis has filled everything below
    int NumCasos = 0;        // NumCasosCarga, NumNos, NumApoios and NumBarras
    int NumNos = 0;          // of the model that was analysed
    int NumApoios = 0;
    int NumBarras = 0;
    // [lc][n][k]: displacement of node n along x (k = 1) or y (k = 2).
    Real Deslocamentos[MaxCasosCarga + 1][MaxNos + 1][2 + 1];
    // [lc][s][k]: reaction of support row s (node NoApoio[s]) along x or y,
    // as ReacaoDoApoio (calculo/Reacoes.h) computes it: 0 in a free
    // direction; in a settled one, the forces of the bars at the node less
    // its load.
    Real Reacoes[MaxCasosCarga + 1][MaxApoios + 1][2 + 1];
    // [lc][b]: axial force of bar b, positive in tension.
    Real Esforcos[MaxCasosCarga + 1][MaxBarras + 1];
    Real Comprimentos[MaxBarras + 1];
    Real Areas[MaxBarras + 1];
};

extern ResultadosAnalise Resultados;

} // namespace RotinasCalculo
