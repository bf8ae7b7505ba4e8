#pragma once
// The picture of the structure as a list of drawing records, free of any
// toolkit: the window paints them on the screen and the metafile writer
// writes them to "desenho.wmf", so both show the same picture. Coordinates
// are device pixels of a W × H picture: x to the right, y downwards, (0, 0)
// the top-left pixel. The diagrams of the results use three more kinds
// (dashed pens, filled polygons, labels placed about a point at an angle);
// the structure drawing never records them.
#include <string>
#include <variant>
#include <vector>

#include "desenho/ConfiguracaoDesenho.h"

// Fills [Esquerda, Direita) × [Topo, Base) with a solid colour; the right and
// bottom edges are left out.
struct PreencheRetangulo {
    int Esquerda = 0, Topo = 0, Direita = 0, Base = 0;
    Cor Preenchimento;
    friend bool operator==(const PreencheRetangulo&, const PreencheRetangulo&) = default;
};

// The pen of the lines that follow: solid, or dashed.
struct DefineCaneta {
    Cor Traco;
    int Largura = 1;  // pixels
    bool Tracejada = false;
    friend bool operator==(const DefineCaneta&, const DefineCaneta&) = default;
};

// Makes (X, Y) the current point.
struct MovePara {
    int X = 0, Y = 0;
    friend bool operator==(const MovePara&, const MovePara&) = default;
};

// A line from the current point to (X, Y) in the current pen; (X, Y) becomes
// the current point.
struct LinhaAte {
    int X = 0, Y = 0;
    friend bool operator==(const LinhaAte&, const LinhaAte&) = default;
};

// The font of the texts that follow: regular weight, upright.
struct DefineFonte {
    std::string Familia;  // UTF-8
    int AlturaCelula = 0; // cell height in pixels (not points)
    Cor Letras;           // colour of the characters
    friend bool operator==(const DefineFonte&, const DefineFonte&) = default;
};

// Writes Texto in the current font with the top-left corner of its box at
// (X, Y), on an opaque box of colour Fundo.
struct EscreveTexto {
    int X = 0, Y = 0;
    std::string Texto;  // UTF-8
    Cor Fundo;
    friend bool operator==(const EscreveTexto&, const EscreveTexto&) = default;
};

struct Ponto {
    int X = 0, Y = 0;
    friend bool operator==(const Ponto&, const Ponto&) = default;
};

// A polygon filled with a solid colour, without outline: arrow heads,
// support symbols, the swatches of a legend.
struct PreenchePoligono {
    std::vector<Ponto> Vertices;
    Cor Preenchimento;
    friend bool operator==(const PreenchePoligono&, const PreenchePoligono&) = default;
};

// Where a label's box stands about its anchor point, along the text and
// across it (before the turn).
enum class AlinhamentoH { Esquerda, Centro, Direita };
enum class AlinhamentoV { Topo, Meio, Base };

// Writes Texto in the current font, its box placed about (X, Y) as the
// alignments say and turned about that point by Angulo degrees
// (counter-clockwise as seen). With a background colour the letters stand
// on it, so that the lines under them do not cross them.
struct EscreveRotulo {
    int X = 0, Y = 0;
    std::string Texto;  // UTF-8
    double Angulo = 0;
    AlinhamentoH Horizontal = AlinhamentoH::Esquerda;
    AlinhamentoV Vertical = AlinhamentoV::Topo;
    bool ComFundo = false;
    Cor Fundo{255, 255, 255};
    friend bool operator==(const EscreveRotulo&, const EscreveRotulo&) = default;
};

using RegistroDesenho = std::variant<PreencheRetangulo, DefineCaneta, MovePara, LinhaAte, DefineFonte, EscreveTexto,
                                     PreenchePoligono, EscreveRotulo>;

using Desenho = std::vector<RegistroDesenho>;
