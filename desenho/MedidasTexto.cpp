/*
 * Estimates the width of a text from rough advances by kind of character, without asking a font.
 */
#include "desenho/MedidasTexto.h"

namespace {

// Advance of one character, in ems of Arial.
double Avanco(unsigned char c)
{
    if (c >= '0' && c <= '9') return 0.556;
    switch (c) {
    case '.': case ',': case ' ': case ':': case ';': case 'i': case 'l': case 'j': case 'I': return 0.278;
    case '-': case '(': case ')': case 'r': case 't': case 'f': return 0.333;
    case 'm': case 'w': case 'M': case 'W': return 0.833;
    default: return c >= 'A' && c <= 'Z' ? 0.667 : 0.6;
    }
}

} // namespace

double LarguraEstimada(std::string_view texto, double alturaCelula)
{
    double ems = 0;
    for (const char c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        // The first byte has already counted the character: "ã" is 0xC3 0xA3, where 0xC3 takes the
        // default 0.6 and 0xA3 adds nothing.
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte of a UTF-8 character
        ems += Avanco(byte);
    }
    return ems * TamanhoDaLetra(alturaCelula);
}
