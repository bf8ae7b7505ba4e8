#pragma once
// The structure as the input tables describe it at this moment, read as
// far as their texts allow: what the tab "Modelo" draws and edits. The
// tables stay the one truth; this is a reading of them, made again after
// every change. A cell that holds no number leaves its item unreadable (a
// node without a place, a bar without its ends), so that a table half
// typed draws what it can.
#include <vector>

#include "texto/Real.h"

struct EsbocoEstrutura {
    struct No {
        Real X = 0, Y = 0;
        bool Legivel = false;  // both coordinates are numbers
    };
    // 0 where the cell holds no whole number.
    struct Barra {
        int NoInicial = 0, NoFinal = 0, Secao = 0, Material = 0;
    };
    // A support row: its node (0 when unreadable), the directions its code
    // restrains and its prescribed values (a displacement in a restrained
    // direction, a spring's stiffness in a free one).
    struct Apoio {
        int No = 0;
        bool RestritoX = false, RestritoY = false;
        Real ValorX = 0, ValorY = 0;
    };
    // A load row of the load case shown: its node and its components.
    struct Carga {
        int No = 0;
        Real X = 0, Y = 0;
    };

    std::vector<No> Nos;        // node n at Nos[n - 1]
    std::vector<Barra> Barras;  // bar b at Barras[b - 1]
    std::vector<Apoio> Apoios;  // in the rows' order
    std::vector<Carga> Cargas;  // in the rows' order

    int NumNos() const { return static_cast<int>(Nos.size()); }
    int NumBarras() const { return static_cast<int>(Barras.size()); }
    // Node n exists and has a place.
    bool NoValido(int n) const { return n >= 1 && n <= NumNos() && Nos[static_cast<std::size_t>(n - 1)].Legivel; }
    const No& NoDe(int n) const { return Nos.at(static_cast<std::size_t>(n - 1)); }
    const Barra& BarraDe(int b) const { return Barras.at(static_cast<std::size_t>(b - 1)); }
    // Bar b joins two nodes that have places.
    bool BarraValida(int b) const
    {
        if (b < 1 || b > NumBarras()) return false;
        const Barra& barra = BarraDe(b);
        return NoValido(barra.NoInicial) && NoValido(barra.NoFinal);
    }
};
