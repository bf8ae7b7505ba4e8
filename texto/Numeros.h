#pragma once
// Numbers in text, the same in every locale: "." is the decimal point
// whatever the user's regional settings (the window's toolkit sets the C
// library's locale from them, so nothing here goes through that locale).
#include <cstdint>
#include <locale.h>
#include <string>
#include <string_view>

#include "texto/Real.h"

// The C library's "C" locale, for conversions that must ignore the user's.
locale_t LocaleC();

// printf-style formatting under the "C" locale.
std::string FormataC(const char* formato, ...) __attribute__((format(printf, 1, 2)));

// Integer: an optional sign and decimal digits, nothing else, within 32 bits.
bool TextoEhInteiro(std::string_view texto, std::int32_t& valor);

// Real: an optional sign, digits with an optional "." among them, and an
// optional exponent (E or e, optional sign, digits); correctly rounded to the
// nearest Real. A value beyond the range of Real is not a valid number; one
// below it rounds to nearest, down to 0.
bool TextoEhReal(std::string_view texto, Real& valor);

// The integer of a count box or of a header count: optional blanks, then an
// integer, nothing after it. Throws ErroConversao with the message
// "'texto' is not a valid integer value".
std::int32_t ConverteInteiro(std::string_view texto);

// A real in the grammar above. Throws ErroConversao with the message
// "'texto' is not a valid floating point value".
Real ConverteReal(std::string_view texto);

// The general form of a real in the input tables: 12 significant digits,
// trailing zeros dropped, plain when 0 or when the rounded magnitude lies in
// [1E-4, 1E12), otherwise a mantissa, "E", "-" for a negative exponent and at
// least three exponent digits: 2.1E012, 1.5E-005. Negative zero is "0".
std::string FormatoGeral(Real valor);

// Fixed-width fields: right-aligned in w characters (UTF-8 text counted in
// characters), padded with blanks on the left, never cut.
std::string TextoEm(std::string_view texto, int largura);
std::string InteiroEm(long long valor, int largura);
