#pragma once
// Decimal digits of a real computed exactly in 128-bit integers from its
// 64-bit mantissa and binary exponent: the same correctly rounded digits
// (ties to even) as printf gives, at a fraction of its cost, which matters
// for a report of thousands of numbers and for the tables of a file read.
// Every function takes a finite magnitude (no sign, no NaN, no infinity) and
// says when the value lies beyond what 128 bits can hold exactly; the caller
// then goes through printf.
#include <array>
#include <cstddef>
#include <cstdint>

#include "texto/Real.h"

using Inteiro128 = unsigned __int128;

namespace ConversaoExataDetalhe {
constexpr std::array<Inteiro128, 39> Potencias = [] {
    std::array<Inteiro128, 39> t{};
    Inteiro128 p = 1;
    for (auto& x : t) {
        x = p;
        p *= 10;
    }
    return t;
}();
} // namespace ConversaoExataDetalhe

// 10^n for n = 0..38 (10^38 < 2^128).
inline Inteiro128 Potencia10(int n) { return ConversaoExataDetalhe::Potencias[static_cast<std::size_t>(n)]; }

// The number of decimal digits of n (1 for 0).
int NumeroDeDigitos(Inteiro128 n);

// E = floor(log10(magnitude)) for a magnitude > 0. False when the magnitude
// is 2^127 or more, or below about 10^-19.
bool ExpoenteDecimal(Real magnitude, int& E);

// The decimal digits of n written backwards so that they end just before
// `fim`, at least `minimo` of them (zeros on the left); returns where they
// start. The integer work of every number written, two digits at a time.
char* EscreveAlgarismos(std::uint64_t n, char* fim, int minimo = 1);

// magnitude · 10^p rounded to the nearest integer, ties to even. False when
// 10^p or the result do not fit in 128 bits (|p| too large for the value).
bool EscalaEArredonda(Real magnitude, int p, Inteiro128& q);
