#pragma once
// The picture as a placeable Windows metafile (the 16-bit WMF form): the
// 22-byte placeable header (bounding box 0, 0, W, H at 96 units per inch),
// the metafile header, then records that reproduce the drawing records.
#include <string>

#include "desenho/RegistroDesenho.h"

// The bytes of the metafile of `desenho`, a picture of largura × altura
// pixels (each held within 1..32767, the range of the header's box). What
// cannot show in the picture is cut, so no coordinate leaves the 16-bit
// range and none is wrapped: lines and rectangles at the picture's edges
// (lines keeping their direction), texts whose corner lies right of or
// below the picture, or beyond the 16-bit range, left out. A dashed pen is
// written as such (GDI dashes only 1-pixel pens); filled polygons and turned
// labels, which only the diagrams of the results record, are left out.
// Never fails.
std::string MetafileWmf(const Desenho& desenho, int largura, int altura);

// Writes that metafile to the file `nome`, replacing it: a new file takes
// the name when complete, so a link of that name is replaced, never written
// through, and a failure leaves the old file. Throws ErroEntradaSaida naming
// the file and the system's reason when it cannot be created or written.
void GravaMetafile(const Desenho& desenho, int largura, int altura, const std::string& nome);
