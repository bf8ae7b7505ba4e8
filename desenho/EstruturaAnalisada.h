#pragma once
// The structure as the latest analysis saw it, with what that analysis
// found: a copy of the parts of the truss model that the diagrams draw and
// of the results. The diagrams are drawn from this copy alone, so they keep
// showing the analysed structure and its report while the model is read or
// saved again, until the window clears them.
#include <string>

#include "calculo/Modelo.h"
#include "calculo/Resultados.h"
#include "texto/Real.h"

struct EstruturaAnalisada {
    std::string Titulo;  // the structure's title (the data file's second line), UTF-8
    // Counts of the analysed model: NumNos, NumBarras, NumApoios and
    // NumCasos of Resultados.
    // [n][1] = X, [n][2] = Y of node n.
    Real Coordenadas[RotinasCalculo::MaxNos + 1][3];
    // [b][1] start node, [b][2] end node of bar b.
    int Incidencias[RotinasCalculo::MaxBarras + 1][3];
    // The s-th support row: its node, its restraint code (11, 10, 1, 0) and
    // its prescribed displacements [s][1] along X, [s][2] along Y.
    int NoApoio[RotinasCalculo::MaxApoios + 1];
    int CodigoRestricao[RotinasCalculo::MaxApoios + 1];
    Real DeslocPrescritos[RotinasCalculo::MaxApoios + 1][3];
    // [lc][n][k]: the load of case lc on node n along X (k = 1) or Y (k = 2),
    // the entries of one node added as the analysis adds them.
    Real Cargas[RotinasCalculo::MaxCasosCarga + 1][RotinasCalculo::MaxNos + 1][3];
    RotinasCalculo::ResultadosAnalise Resultados;

    int NumNos() const { return Resultados.NumNos; }
    int NumBarras() const { return Resultados.NumBarras; }
    int NumApoios() const { return Resultados.NumApoios; }
    int NumCasos() const { return Resultados.NumCasos; }
    bool NoValido(int n) const { return n >= 1 && n <= NumNos(); }
    // Bar b joins two nodes of the structure (b itself in 1..NumBarras).
    bool BarraValida(int b) const { return NoValido(Incidencias[b][1]) && NoValido(Incidencias[b][2]); }
    // Restrained along X (k = 1) or Y (k = 2): the code's digit for k.
    bool Restringido(int s, int k) const;
};

// The copy of the model and of the results of the latest analysis, which
// must be whole (Resultados.Completos), with the structure's title.
EstruturaAnalisada FotografaAnalise(const std::string& titulo);
