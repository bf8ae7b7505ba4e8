#pragma once
// What the toolkit-free code knows of a text's size before any toolkit
// measures it: the proportions of Arial (and of Liberation Sans, which has
// its metrics). The diagrams use them to decide where a label fits; the SVG
// writer uses them to place a text's baseline. The window measures the real
// font when it paints.
#include <string_view>

// The letters' size (the em, in pixels) of a font whose cell (ascent plus
// descent) is `alturaCelula` pixels high.
inline double TamanhoDaLetra(double alturaCelula) { return alturaCelula / 1.117; }
// Ascent and descent of the cell, in pixels, for that letter size.
inline double Ascendente(double tamanhoLetra) { return 0.905 * tamanhoLetra; }
inline double Descendente(double tamanhoLetra) { return 0.212 * tamanhoLetra; }

// The width in pixels of `texto` (UTF-8) written in a cell of that height:
// digits, points, signs and blanks as Arial draws them, any other character
// as a wide one, so that an estimate is rarely short.
double LarguraEstimada(std::string_view texto, double alturaCelula);
