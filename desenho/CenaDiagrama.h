#pragma once
// What the three diagrams share while one of them is drawn: the structure,
// the options, the transform, the pen, and the pieces every view draws
// (bars, supports, legends, the report's numbers, the arrows' senses), some
// of which the picture of the tab "Modelo" draws too.
#include <string>
#include <vector>

#include "desenho/Diagramas.h"
#include "desenho/TracadorDiagrama.h"

namespace CoresDiagrama {
inline const Cor Branco{255, 255, 255};
inline const Cor Preto{0, 0, 0};
inline const Cor CinzaClaro{175, 175, 175};
inline const Cor Cinza{150, 150, 150};
inline const Cor CinzaEscuro{90, 90, 90};
inline const Cor Deformada{0, 90, 200};
inline const Cor Tracao{0, 70, 210};
inline const Cor Compressao{210, 30, 30};
inline const Cor Cargas{205, 100, 0};
inline const Cor Reacoes{0, 140, 60};
inline const Cor Prescritos{170, 0, 170};
} // namespace CoresDiagrama

// Letters of the diagrams' labels and of their corner texts, cell heights
// in screen pixels.
constexpr double AlturaRotulo = 14;
constexpr double AlturaCanto = 16;

struct CenaDiagrama {
    const EstruturaAnalisada& e;
    const OpcoesDiagrama& opcoes;
    const Transformacao2D t;
    TracadorDiagrama& tracador;
    const int caso;    // 0: no case to show
    const Real fator;  // of the deformed shape

    // Where node n is in the picture: as it stands, or as this view draws it.
    PontoPlano No(int n) const;
    PontoPlano NoDesenhado(int n) const;
    double k() const { return tracador.Ampliacao(); }
};

void DesenhaDeformada(CenaDiagrama& c);
void DesenhaEsforcos(CenaDiagrama& c);
void DesenhaCargas(CenaDiagrama& c);

// Every bar from the node to node as drawn (or as it stands), in the current pen.
void DesenhaBarras(CenaDiagrama& c, bool desenhadas);
// A symbol at every support row's node as it stands: a triangle under the
// node on a base (both directions held), on rollers (only Y held), or beside
// it on rollers (only X held); nothing for a row that holds nothing.
void DesenhaApoios(CenaDiagrama& c, const Cor& cor);
// That symbol at one node's place, in the current pen, its triangle filled
// with `cor`.
void DesenhaApoio(TracadorDiagrama& tr, PontoPlano no, bool restritoX, bool restritoY, const Cor& cor);

// Unit vector of a component along X (k = 1) or Y (k = 2) of sign `valor`,
// in the picture (y downwards): the way its arrow points.
inline PontoPlano Sentido(int k, Real valor)
{
    const double s = valor < 0 ? -1 : 1;
    return k == 1 ? PontoPlano{s, 0} : PontoPlano{0, -s};
}

// A legend at the bottom left: for each entry a short stroke, or an arrow,
// in its colour, then its text.
struct EntradaLegenda {
    Cor cor;
    std::string texto;
    bool seta = false;
    bool tracejada = false;
};
void DesenhaLegenda(CenaDiagrama& c, const std::vector<EntradaLegenda>& entradas);

// A value as the diagrams write it: four significant digits ("-27.5",
// "0.01235", "1.235E-005"), so that small values keep their digits; the
// tooltips give it whole.
constexpr int AlgarismosDosValores = 4;
std::string TextoDoValor(Real valor);

// A label that competes for room with the other labels of its diagram.
struct PedidoRotulo {
    Real valor;        // its magnitude decides when it picks its place
    Cor cor;
    std::string texto;
    double angulo = 0;
    std::vector<LugarRotulo> lugares;  // in order of preference
    int dono = 0;                      // the item whose lines it may cover (a bar's number)
    bool cobreLinhas = true;           // over other lines when no place beside them is free
};
// Writes them in order of decreasing magnitude of their values (equals in
// the order given), each at the best of its places (TracadorDiagrama::
// Rotulo), so that when room is short the larger values are the ones shown.
void EscrevePorValor(TracadorDiagrama& tr, std::vector<PedidoRotulo> pedidos);
