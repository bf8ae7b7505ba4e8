#pragma once
// A picture of drawing records placed on the pages: the width of the page
// (less when a whole page is not tall enough for it), under its caption,
// the two kept on one page, painted as vectors.
#include <functional>
#include <string>

#include "desenho/RegistroDesenho.h"
#include "relatorio/PaginasRelatorio.h"

// `registros` makes the records of a largura × altura pixel picture; it is
// called only when the pages are painted, not while they are counted.
void DesenhaFigura(PaginasRelatorio& p, const std::string& legenda, int largura, int altura,
                   const std::function<Desenho()>& registros);

// The height the picture takes with its caption at the page's width.
double AlturaDaFigura(PaginasRelatorio& p, int largura, int altura);
