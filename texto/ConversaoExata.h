#pragma once
// Decimal digits of a real computed exactly in 128-bit integers from its
// 64-bit mantissa and binary exponent: the same correctly rounded digits
// (ties to even) as printf gives, at a fraction of its cost, which matters
// for a report of thousands of numbers and for the tables of a file read.
// Every function takes a finite magnitude (no sign, no NaN, no infinity) and
// says when the value lies beyond what 128 bits can hold exactly; the caller
// then goes through printf. All inline: they are the inner work of every
// number written, and the callers' constant arguments simplify them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The magnitude as mantissa · 2^expoente (x87 80-bit layout: a 64-bit
// mantissa with explicit integer bit, then 15 bits of biased exponent).
inline void MantissaEExpoente(Real magnitude, std::uint64_t& mantissa, int& expoente)
{
    unsigned char bytes[sizeof(Real)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    std::uint16_t alto;
    std::memcpy(&alto, bytes + 8, sizeof alto);
    const int campo = alto & 0x7FFF;
    expoente = (campo == 0 ? 1 : campo) - 16383 - 63;
}

// The number of bits of n (0 for 0).
inline int Bits(Inteiro128 n)
{
    const auto alto = static_cast<std::uint64_t>(n >> 64), baixo = static_cast<std::uint64_t>(n);
    if (alto) return 128 - __builtin_clzll(alto);
    return baixo ? 64 - __builtin_clzll(baixo) : 0;
}

// n / 2^s rounded to nearest, ties to even.
inline Inteiro128 DeslocaArredonda(Inteiro128 n, int s)
{
    if (s <= 0) return n;
    if (s > 128) return 0;                                 // n < 2^128: less than a half
    if (s == 128) return n > (Inteiro128(1) << 127) ? 1 : 0;  // exactly a half goes to the even 0
    const Inteiro128 q = n >> s;
    const Inteiro128 resto = n & ((Inteiro128(1) << s) - 1);
    const Inteiro128 metade = Inteiro128(1) << (s - 1);
    return resto > metade || (resto == metade && (q & 1)) ? q + 1 : q;
}

// n / d rounded to nearest, ties to even; d < 2^127.
inline Inteiro128 DivideArredonda(Inteiro128 n, Inteiro128 d)
{
    const Inteiro128 q = n / d, resto = n % d;
    return 2 * resto > d || (2 * resto == d && (q & 1)) ? q + 1 : q;
}

// "00", "01", ... "99": the digits two at a time.
inline constexpr char Pares[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

} // namespace ConversaoExataDetalhe

// 10^n for n = 0..38 (10^38 < 2^128).
inline Inteiro128 Potencia10(int n) { return ConversaoExataDetalhe::Potencias[static_cast<std::size_t>(n)]; }

// The number of decimal digits of n (1 for 0).
inline int NumeroDeDigitos(Inteiro128 n)
{
    if (n == 0) return 1;
    // floor(bits · log10 2) is the count or one less.
    const int t = (ConversaoExataDetalhe::Bits(n) * 1233) >> 12;
    return n < Potencia10(t) ? t : t + 1;
}

// E = floor(log10(magnitude)) for a magnitude > 0. False when the magnitude
// is 2^127 or more, or below about 10^-19.
inline bool ExpoenteDecimal(Real magnitude, int& E)
{
    std::uint64_t m;
    int e;
    ConversaoExataDetalhe::MantissaEExpoente(magnitude, m, e);
    if (m == 0 || e > 63) return false;
    if (magnitude >= 1) {
        // The integer part, below 2^127; e >= -63 for a normal magnitude of 1 or more.
        const Inteiro128 inteira = e >= 0 ? Inteiro128(m) << e : Inteiro128(m) >> -e;
        E = NumeroDeDigitos(inteira) - 1;
        return true;
    }
    // Below 1: the least k with magnitude >= 10^-k, that is m · 10^k >= 2^-e.
    if (-e >= 128) return false;
    const Inteiro128 limite = Inteiro128(1) << -e;
    for (int k = 1; k <= 19; ++k) {  // m · 10^19 < 2^128
        if (Inteiro128(m) * static_cast<std::uint64_t>(Potencia10(k)) >= limite) {
            E = -k;
            return true;
        }
    }
    return false;
}

// magnitude · 10^p rounded to the nearest integer, ties to even. False when
// 10^p or the result do not fit in 128 bits (|p| too large for the value).
inline bool EscalaEArredonda(Real magnitude, int p, Inteiro128& q)
{
    using namespace ConversaoExataDetalhe;
    std::uint64_t m;
    int e;
    MantissaEExpoente(magnitude, m, e);
    if (p >= 0) {
        if (p > 19) return false;
        // A 64 by 64-bit product: below 2^128.
        const Inteiro128 x = Inteiro128(m) * static_cast<std::uint64_t>(Potencia10(p));
        if (e <= 0) {
            q = DeslocaArredonda(x, -e);
            return true;
        }
        if (Bits(x) + e > 128) return false;
        q = x << e;
        return true;
    }
    if (-p > 38) return false;
    const Inteiro128 d = Potencia10(-p);  // < 2^127
    if (e >= 0) {
        if (e > 63) return false;
        q = DivideArredonda(Inteiro128(m) << e, d);
        return true;
    }
    if (Bits(d) - e > 127) return false;
    q = DivideArredonda(m, d << -e);
    return true;
}

// The decimal digits of n written backwards so that they end just before
// `fim`, at least `minimo` of them (zeros on the left); returns where they
// start. Two digits at a time.
inline char* EscreveAlgarismos(std::uint64_t n, char* fim, int minimo = 1)
{
    using ConversaoExataDetalhe::Pares;
    char* c = fim;
    while (n >= 100) {
        const auto par = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        *--c = Pares[par + 1];
        *--c = Pares[par];
    }
    if (n >= 10) {
        *--c = Pares[n * 2 + 1];
        *--c = Pares[n * 2];
    } else {
        *--c = static_cast<char>('0' + n);
    }
    while (fim - c < minimo) *--c = '0';
    return c;
}

// The n blanks before `inicio`, which has room for max(n, 16) bytes before
// it; returns where they start. Mostly one store of 16 blanks.
inline char* EscreveBrancos(char* inicio, std::size_t n)
{
    if (n <= 16) {
        std::memcpy(inicio - 16, "                ", 16);
    } else {
        std::memset(inicio - n, ' ', n);
    }
    return inicio - n;
}
