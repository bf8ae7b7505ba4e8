#pragma once
// The picture of the structure on the screen: the same drawing records that
// go to "desenho.wmf", painted into an image of W × H pixels.
#include <QFont>
#include <QImage>

#include "desenho/RegistroDesenho.h"

QImage PintaDesenho(const Desenho& desenho, int largura, int altura);

// The font of the family at the largest pixel size whose ascent plus
// descent does not exceed the cell height (the bar numbers' size is a cell
// height, as on the picture file).
QFont FonteDeAlturaDeCelula(const QString& familia, int alturaCelula);
