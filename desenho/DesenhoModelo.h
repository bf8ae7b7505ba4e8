#pragma once
// The picture of the tab "Modelo", free of any toolkit: the structure as
// the tables describe it, drawn where the user has placed the view, with
// what an editor shows over it (the selection, the item under the pointer,
// the bar being drawn, the selection rectangle); and the questions the
// mouse asks of it (what lies under the pointer, what a rectangle holds,
// where the grid's points are).
#include <vector>

#include "desenho/Diagramas.h"
#include "desenho/EsbocoEstrutura.h"
#include "desenho/MapaOcupacao.h"

// A node or a bar of the picture.
struct ItemModelo {
    enum Tipo { Nenhum, No, Barra } Tipo = Nenhum;
    int Numero = 0;
    friend bool operator==(const ItemModelo&, const ItemModelo&) = default;
};

struct OpcoesModelo {
    bool NumerosDosNos = true;
    bool NumerosDasBarras = true;
    // Indexed by number; shorter than the structure where nothing more is chosen.
    std::vector<bool> NosEscolhidos, BarrasEscolhidas;
    ItemModelo SobOPonteiro;
    // The bar being drawn, from its first point to the pointer (model
    // coordinates).
    bool ComBarraNova = false;
    Real InicioX = 0, InicioY = 0, FimX = 0, FimY = 0;
    // The snapped point under the pointer, marked while a node or a bar is
    // being placed.
    bool ComPonteiro = false;
    Real PonteiroX = 0, PonteiroY = 0;
    // The rectangle of a selection being dragged (view pixels).
    bool ComRetangulo = false;
    PontoPlano Canto1, Canto2;

    bool NoEscolhido(int n) const;
    bool BarraEscolhida(int b) const;
};

// The view placed so that the structure (its nodes that have places)
// fills it, its aspect kept, centred, with room about it for supports,
// loads and numbers. With no node, or every node at one point, the view
// shows twelve by eight units about it (about 0..11 by 0..7 for an empty
// structure), so that the grid of 1 is there to draw on.
Transformacao2D EnquadraModelo(const EsbocoEstrutura& e, int largura, int altura);

// The point of the model seen at the view pixel (x, y).
void PontoDoModelo(const Transformacao2D& t, double x, double y, Real& X, Real& Y);

// The picture of a view of largura × altura pixels: a white background,
// the bars, the supports by their restraint (a triangle on its base when
// pinned, on rollers when one direction is free; a spring drawn in a free
// direction that holds a value, a prescribed displacement marked by a
// dashed arrow and its value), the loads of the case as arrows with their
// magnitudes, the nodes and their numbers, the bars' numbers, then the
// editor's marks; the axes at the origin, faint, so that a structure drawn
// from nothing has its bearings. The numbers are written where they cover no other
// number; a bar's, only where the bar as seen is long enough to carry it.
Desenho DesenhaModelo(const EsbocoEstrutura& e, const OpcoesModelo& opcoes, const Transformacao2D& t, int largura,
                      int altura);

// What the pointer at the view pixel (x, y) rests on: the nearest node
// within `raio` pixels, otherwise the nearest bar within `raio` pixels.
ItemModelo ItemNoModelo(const EsbocoEstrutura& e, const Transformacao2D& t, double x, double y, double raio = 6);

// The nodes that stand inside the view rectangle a–b, and the bars whose
// both ends do.
void ItensNoRetangulo(const EsbocoEstrutura& e, const Transformacao2D& t, PontoPlano a, PontoPlano b,
                      std::vector<int>& nos, std::vector<int>& barras);

// The point of bar b nearest the model point (x, y), with its coordinate
// along the bar's longer direction on the grid of `espacamento` (a tenth
// of it when no point of the grid lies strictly inside the bar).
void PontoNaBarra(const EsbocoEstrutura& e, int b, Real x, Real y, Real espacamento, Real& px, Real& py);

// A coordinate on the grid of `espacamento` (> 0): the nearest multiple.
Real NaGrade(Real v, Real espacamento);

// The grid's points that fall in the view, when they stand at least
// `minimo` pixels apart: the first point's pixel, the pixels between
// points, and how many along each direction; none when closer.
struct GradeNaVista {
    double X0 = 0, Y0 = 0, Passo = 0;
    int Colunas = 0, Linhas = 0;
};
GradeNaVista PontosDaGrade(const Transformacao2D& t, int largura, int altura, Real espacamento, double minimo = 10);
