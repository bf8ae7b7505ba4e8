#pragma once
// The pen of the diagrams: records lines, arrows, polygons and labels given
// in picture pixels (reals), cut to the picture so that no coordinate
// leaves the integers, with pens, letters and arrows sized in screen pixels
// times the picture's pixels per screen pixel. It keeps a map of what it
// has drawn, so that a label can be put where it covers neither another
// label nor a line.
#include <string>
#include <utility>
#include <vector>

#include "desenho/Diagramas.h"
#include "desenho/MapaOcupacao.h"
#include "desenho/TracadoRecortado.h"

// A place a label may take: its anchor and how its box stands about it, as
// EscreveRotulo says.
struct LugarRotulo {
    PontoPlano ancora;
    AlinhamentoH h = AlinhamentoH::Centro;
    AlinhamentoV v = AlinhamentoV::Meio;
};
// The place at `ancora` whose box stretches from it along the directions
// d1 and d2 (each a unit vector along X or Y in the picture, or zero):
// Lugar(p, {1, 0}) has the box at the right of p, centred on its height;
// Lugar(p, {-1, 0}, {0, -1}) above p, at its left.
LugarRotulo Lugar(PontoPlano ancora, PontoPlano d1, PontoPlano d2 = {});

class TracadorDiagrama {
public:
    TracadorDiagrama(Desenho& desenho, const Quadro& quadro);

    double Ampliacao() const { return k_; }
    int Largura() const { return largura_; }
    int Altura() const { return altura_; }

    // Pen and letters; widths and heights in screen pixels. The letters are
    // recorded with the first label written in them.
    void Caneta(const Cor& cor, double largura, bool tracejada = false);
    void Fonte(double alturaCelula, const Cor& letras);

    // A line in the current pen, kept in the map as a line of the item
    // `dono` (a bar's number; 0 for none).
    void Linha(PontoPlano a, PontoPlano b, int dono = 0);
    // Left out when a vertex lies far outside the picture; its edges are
    // kept in the map.
    void Poligono(const std::vector<PontoPlano>& vertices, const Cor& cor);
    // An arrow whose point is `ponta`, pointing along the unit vector
    // `sentido`, `comprimento` screen pixels long, shaft in the current pen.
    void Seta(PontoPlano ponta, PontoPlano sentido, double comprimento, const Cor& cor);
    // The rectangle a–b taken, as if a label stood there.
    void Reserva(PontoPlano a, PontoPlano b);

    // A label in the current font at one place (see EscreveRotulo); not
    // written when its box lies outside the picture, or, with
    // `evitaOutros`, when it would overlap a label written before. Returns
    // whether it was written.
    bool Rotulo(PontoPlano ancora, const std::string& texto, double angulo, AlinhamentoH h, AlinhamentoV v,
                bool evitaOutros = true, bool comFundo = true);
    // A label in the current font at the first of `lugares` whose box lies
    // whole inside the picture and covers neither a label nor a line (the
    // lines of `dono` apart); failing that, at the first that covers no
    // label, one inside the picture before one partly out of it, one beside
    // the lines before one over them (only when `cobreLinhas`). Not written
    // when no place is left. Returns whether it was written.
    bool Rotulo(const std::vector<LugarRotulo>& lugares, const std::string& texto, double angulo, int dono = 0,
                bool cobreLinhas = true);
    // The estimated width of a text in the current font, in picture pixels.
    double LarguraTexto(const std::string& texto) const;
    // The height of the current font's cell, in picture pixels.
    double AlturaTexto() const { return alturaCelula_; }

private:
    CaixaRotulo CaixaDoRotulo(PontoPlano ancora, double largura, double angulo, AlinhamentoH h, AlinhamentoV v) const;
    bool DentroDaFigura(const CaixaRotulo& c) const;
    bool ForaDaFigura(const CaixaRotulo& c) const;
    void Escreve(const CaixaRotulo& caixa, const LugarRotulo& lugar, const std::string& texto, double angulo,
                 bool comFundo);

    Desenho& desenho_;
    double k_;
    int largura_, altura_;
    double larguraCaneta_ = 1;  // picture pixels
    double alturaCelula_ = 0;   // picture pixels
    DefineFonte fonte_;
    bool fonteGravada_ = true;
    TracadoRecortado tracado_;
    MapaOcupacao mapa_;
};
