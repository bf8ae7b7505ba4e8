#pragma once
// Drawing records painted with Qt: the picture of the structure that also
// goes to "desenho.wmf", and the diagrams of the results.
#include <QFont>
#include <QImage>

#include "desenho/RegistroDesenho.h"

class QPainter;

// The structure's picture: the records painted into an image of W × H
// pixels, as the metafile draws them (no smoothing).
QImage PintaDesenho(const Desenho& desenho, int largura, int altura);

// Paints the records with `pintor` as it stands (its transform, its hints):
// the window's diagram view, the PNG and the PDF of a diagram. The
// structure's picture ends its lines round; the diagrams end them square,
// which Qt draws smoothed three times as fast (its rasterizer takes such
// lines whole, where round ends go through the general outline).
enum class PontasDasLinhas { Redondas, Quadradas };
void PintaRegistros(QPainter& pintor, const Desenho& desenho, PontasDasLinhas pontas = PontasDasLinhas::Redondas);

// A diagram's records painted with `pintor`, smoothed (lines and text),
// square ends: the window's view, its PNG and the benchmarks.
void PintaDiagrama(QPainter& pintor, const Desenho& desenho);

// A diagram's records painted, as above, into an image of W × H pixels.
QImage PintaDiagrama(const Desenho& desenho, int largura, int altura);

// The font of the family at the largest pixel size whose ascent plus
// descent does not exceed the cell height (the bar numbers' size is a cell
// height, as on the picture file).
QFont FonteDeAlturaDeCelula(const QString& familia, int alturaCelula);
