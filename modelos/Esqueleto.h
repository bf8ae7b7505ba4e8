#pragma once
// The geometry of a standard truss as each type lays it out: its points,
// each on a chord, and its bars between them, before the points are
// numbered along the span.
#include <vector>

#include "modelos/TrelicaPadrao.h"

namespace ModelosTrelica {

class Esqueleto {
public:
    // A point of the truss on that chord; returns its mark for Barra.
    int Ponto(Real x, Real y, Banzo banzo);
    void Barra(int a, int b, Peca peca);
    // A bar between each two points that follow in the list.
    void Corrente(const std::vector<int>& pontos, Peca peca);

    // The nodes numbered column by column along the span (by x, the lower
    // of a column first) and the bars in the order they were given,
    // between those numbers. The supports are the first node and the
    // last: the ends of the lower chord.
    struct Numerado {
        std::vector<NoGerado> Nos;
        std::vector<Banzo> BanzoDoNo;  // [i] for node i + 1
        std::vector<BarraGerada> Barras;
    };
    Numerado Numera() const;

private:
    struct Vertice {
        Real x, y;
        Banzo banzo;
    };
    struct Ligacao {
        int a, b;
        Peca peca;
    };
    std::vector<Vertice> pontos_;
    std::vector<Ligacao> barras_;
};

// The geometry of each type: span L, height h, n panels (in the span, or on
// each half of a roof truss).
Esqueleto PrattOuHowe(TipoTrelica tipo, Real L, Real h, int n);
Esqueleto Warren(TipoTrelica tipo, Real L, Real h, int n);
Esqueleto Fink(Real L, Real h, int n);

} // namespace ModelosTrelica
