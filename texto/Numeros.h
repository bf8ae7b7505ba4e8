#pragma once
// Numbers in text, the same in every locale: "." is the decimal point
// whatever the user's regional settings (the window's toolkit sets the C
// library's locale from them, so nothing here goes through that locale).
#include <cstdint>
#include <string>
#include <string_view>

#include "texto/Real.h"

// printf-style formatting under the "C" locale.
std::string FormataC(const char* formato, ...) __attribute__((format(printf, 1, 2)));

// Integer: an optional sign and decimal digits, nothing else, within 32 bits.
bool TextoEhInteiro(std::string_view texto, std::int32_t& valor);

// Real: an optional sign, digits with an optional "." among them, and an
// optional exponent (E or e, optional sign, digits); correctly rounded to the
// nearest Real. A value beyond the range of Real is not a valid number; one
// below it rounds to nearest, down to 0.
bool TextoEhReal(std::string_view texto, Real& valor);
// Whether the text is written as a real of that grammar, in range or not.
bool TemFormaDeReal(std::string_view texto);
// A number written with a decimal comma and no point ("1,5", "-0,25",
// "2,1E8"), as a person used to Portuguese types it, gets a point instead;
// true when the text changed.
bool TrocaVirgulaDecimal(std::string& texto);
// Whether it is an optional sign and digits: an integer, whatever its size.
bool TemFormaDeInteiro(std::string_view texto);

// A decimal digit, 0 to 9.
bool EhDigito(char c);
// The text without its leading blanks (20 hex); a tab is not one.
std::string_view SemBrancosIniciais(std::string_view texto);

// The integer of a count box or of a header count: optional blanks (20 hex;
// a tab is not one), then an integer, nothing after it. Throws ErroConversao
// with the message "'texto' is not a valid integer value".
std::int32_t ConverteInteiro(std::string_view texto);

// A real in the grammar above. Throws ErroConversao with the message
// "'texto' is not a valid floating point value".
Real ConverteReal(std::string_view texto);

// The general form of a real in the input tables: 12 significant digits,
// trailing zeros dropped, plain when 0 or when the rounded magnitude lies in
// [1E-4, 1E12), otherwise a mantissa, "E", "-" for a negative exponent and at
// least three exponent digits: 2.1E012, 1.5E-005. Negative zero is "0".
std::string FormatoGeral(Real valor);
// A value read at a glance (the diagrams' labels): `algarismos` (1..18)
// significant digits, correctly rounded, trailing zeros dropped, plain when
// 0 or when the rounded magnitude lies in [1E-4, 1E6), otherwise in the
// exponent form of FormatoGeral: 27.5, 0.01235, 123500, 1.235E-005.
std::string FormatoSignificativo(Real valor, int algarismos);

// Fixed-width fields: right-aligned in w characters (UTF-8 text counted in
// characters), padded with blanks on the left, never cut.
std::string TextoEm(std::string_view texto, int largura);
std::string InteiroEm(long long valor, int largura);
// The same field written at the end of `destino`, without a string of its
// own: what the report's lines are built of.
void AcrescentaInteiroEm(std::string& destino, long long valor, int largura);

// A real in the report's form W:D: the value correctly rounded to at most 18
// significant digits (17 after the point when its magnitude is below 10),
// then rounded half up at the D-th decimal; "-" whenever the sign is negative,
// -0.0000000 included; right-aligned in w, never cut. A magnitude of 2^120
// or more is written in exponent form in exactly w characters: a blank or
// "-", d.ddd with w - 8 significant digits, "E", the exponent's sign and four
// digits (1.2345678E39 in 14: " 1.23457E+0039"). Infinities and NaN, which
// the analysis never lets through, are written INF, -INF and NAN.
std::string RealEm(Real valor, int largura, int decimais);
void AcrescentaRealEm(std::string& destino, Real valor, int largura, int decimais);
// The same without the blanks that align it: the bar's force in 14:5 gives
// "-27.50000".
std::string RealEmSemBrancos(Real valor, int largura, int decimais);
