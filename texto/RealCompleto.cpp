/*
 * Writes a real through to_chars, which ignores the locale and without a precision gives the
 * shortest exact text, then adjusts mark and exponent letter.
 */
#include "texto/RealCompleto.h"

#include <charconv>
#include <cmath>

std::string RealCompleto(Real valor, char decimal)
{
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor < 0 ? "-INF" : "INF";
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general).ptr;
    std::string r(texto, fim);
    for (char& c : r) {
        if (c == '.') c = decimal;
        if (c == 'e') c = 'E';
    }
    return r;
}
