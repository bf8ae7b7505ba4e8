#include "texto/Numeros.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>

// The first conversion is done exactly in 128-bit integers from the real's
// 64-bit mantissa and binary exponent: the same correctly rounded digits
// (ties to even) as printf's "%.17Lf" and "%.17Le", at a fraction of the
// cost, which matters for a report of thousands of numbers.

namespace {

using Inteiro128 = unsigned __int128;

constexpr std::uint64_t Potencia10(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The magnitude as mantissa · 2^expoente (x87 80-bit layout: a 64-bit
// mantissa with explicit integer bit, then 15 bits of biased exponent).
void MantissaEExpoente(Real magnitude, std::uint64_t& mantissa, int& expoente)
{
    unsigned char bytes[sizeof(Real)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    std::uint16_t alto;
    std::memcpy(&alto, bytes + 8, sizeof alto);
    const int campo = alto & 0x7FFF;
    expoente = (campo == 0 ? 1 : campo) - 16383 - 63;
}

// n / 2^s rounded to nearest, ties to even.
Inteiro128 DeslocaArredonda(Inteiro128 n, int s)
{
    if (s <= 0) return n;
    if (s >= 128) return 0;  // n < 2^127 here: less than a half
    const Inteiro128 q = n >> s;
    const Inteiro128 resto = n & ((Inteiro128(1) << s) - 1);
    const Inteiro128 metade = Inteiro128(1) << (s - 1);
    return resto > metade || (resto == metade && (q & 1)) ? q + 1 : q;
}

// n / d rounded to nearest, ties to even.
Inteiro128 DivideArredonda(Inteiro128 n, Inteiro128 d)
{
    const Inteiro128 q = n / d, resto = n % d;
    return 2 * resto > d || (2 * resto == d && (q & 1)) ? q + 1 : q;
}

int NumeroDeDigitos(Inteiro128 n)
{
    int digitos = 1;
    for (Inteiro128 p = 10; n >= p; p *= 10) ++digitos;
    return digitos;
}

// Writes n with at least `minimo` digits (zeros on the left); returns the count.
int EscreveDigitos(std::uint64_t n, int minimo, char* destino)
{
    char digitos[24];
    const int k = static_cast<int>(std::to_chars(digitos, digitos + sizeof digitos, n).ptr - digitos);
    const int zeros = k < minimo ? minimo - k : 0;
    std::memset(destino, '0', static_cast<std::size_t>(zeros));
    std::memcpy(destino + zeros, digitos, static_cast<std::size_t>(k));
    return zeros + k;
}

// The first conversion of a finite magnitude below 2^120: its digits into
// `digitos` (the later places, not written, are 0) and the count of those
// before the point. Below 10: 17 decimals. From 10 on: 18 significant digits.
int PrimeiraConversao(Real magnitude, char* digitos, int& antesDoPonto)
{
    std::uint64_t m;
    int e;
    MantissaEExpoente(magnitude, m, e);
    if (magnitude < 10) {
        // round(m · 10^17 / 2^-e); m · 10^17 < 2^121, and -e >= 60 here.
        const Inteiro128 q = DeslocaArredonda(Inteiro128(m) * Potencia10(17), -e);
        const int n = EscreveDigitos(static_cast<std::uint64_t>(q), 18, digitos);  // q <= 10^18
        antesDoPonto = n - 17;
        return n;
    }
    const Inteiro128 parteInteira = e >= 0 ? Inteiro128(m) << e : Inteiro128(m) >> -e;
    int E = NumeroDeDigitos(parteInteira) - 1;  // magnitude in [10^E, 10^(E+1))
    const int k = E - 17;                        // round(magnitude / 10^k)
    Inteiro128 q;
    if (k >= 0) {
        const Inteiro128 numerador = e >= 0 ? Inteiro128(m) << e : Inteiro128(m);
        const Inteiro128 denominador = e >= 0 ? Inteiro128(Potencia10(k)) : Inteiro128(Potencia10(k)) << -e;
        q = DivideArredonda(numerador, denominador);
    } else {
        q = DeslocaArredonda(Inteiro128(m) * Potencia10(-k), -e);
    }
    if (q == Potencia10(18)) {  // 99..9|5 carried into a new digit
        q = Potencia10(17);
        ++E;
    }
    const int n = EscreveDigitos(static_cast<std::uint64_t>(q), 18, digitos);
    antesDoPonto = E + 1;
    return n;
}

// Adds one unit in the last of n digits, carrying leftwards; returns true
// when the carry leaves the first digit (all were 9, now all 0).
bool SomaUmNoUltimo(char* digitos, int n)
{
    for (int i = n - 1; i >= 0; --i) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return false;
        }
        digitos[i] = '0';
    }
    return true;
}

// Fixed point of a magnitude below 2^120: the first conversion rounded half
// up at the D-th decimal, "ddd.ddd" written at `saida`; returns its length.
// `saida` holds at least 40 + D characters.
int PontoFixo(Real magnitude, int decimais, char* saida)
{
    char digitos[48];
    int antes;
    const int n = PrimeiraConversao(magnitude, digitos, antes);
    // The kept digits go to saida + 1, leaving room for a carry into a new one.
    char* corpo = saida + 1;
    const int guardados = antes + decimais;
    const int copiados = n < guardados ? n : guardados;
    std::memcpy(corpo, digitos, static_cast<std::size_t>(copiados));
    std::memset(corpo + copiados, '0', static_cast<std::size_t>(guardados - copiados));
    const char seguinte = guardados < n ? digitos[guardados] : '0';
    if (seguinte >= '5' && SomaUmNoUltimo(corpo, guardados)) {
        *--corpo = '1';
        ++antes;
    }
    std::memmove(saida, corpo, static_cast<std::size_t>(antes));
    if (decimais == 0) return antes;
    std::memmove(saida + antes + 1, corpo + antes, static_cast<std::size_t>(decimais));
    saida[antes] = '.';
    return antes + 1 + decimais;
}

// Exponent form of a magnitude of 2^120 or more: 18 significant digits first
// (as printf gives them), then rounded half up to `significativos` digits.
std::string FormaExponencial(Real magnitude, int significativos)
{
    const std::string e = FormataC("%.17Le", magnitude);
    std::string digitos = e.substr(0, 1) + e.substr(2, 17);
    int expoente = std::atoi(e.c_str() + e.find('e') + 1);
    const auto n = static_cast<std::size_t>(significativos);
    if (n < digitos.size()) {
        const bool sobe = digitos[n] >= '5';
        digitos.resize(n);
        if (sobe && SomaUmNoUltimo(digitos.data(), static_cast<int>(n))) {
            digitos[0] = '1';  // 9.99..9 became 10.00..0
            ++expoente;
        }
    } else {
        digitos.append(n - digitos.size(), '0');
    }
    return digitos.substr(0, 1) + "." + digitos.substr(1) + FormataC("E%+05d", expoente);
}

} // namespace

std::string RealEm(Real valor, int largura, int decimais)
{
    const bool negativo = std::signbit(valor);
    if (std::isnan(valor)) return TextoEm("NAN", largura);
    if (std::isinf(valor)) return TextoEm(negativo ? "-INF" : "INF", largura);
    if (decimais < 0) decimais = 0;

    const Real magnitude = std::fabs(valor);
    static const Real DoisA120 = std::ldexp(1.0L, 120);
    if (magnitude >= DoisA120) {
        // Blank or sign, d, ".", w - 9 digits, "E", sign, four digits: w in all
        // (at least one digit after the point, so never fewer than 10).
        const int significativos = largura - 8 < 2 ? 2 : largura - 8;
        std::string texto(1, negativo ? '-' : ' ');
        return texto.append(FormaExponencial(magnitude, significativos));
    }
    // Sign, at most 37 integer digits and a carry, the point, the decimals.
    char local[96];
    std::string grande;
    char* numero = local;
    if (decimais + 42 > static_cast<int>(sizeof local)) {
        grande.resize(static_cast<std::size_t>(decimais) + 42);
        numero = grande.data();
    }
    int n = 0;
    if (negativo) numero[n++] = '-';
    n += PontoFixo(magnitude, decimais, numero + n);
    std::string texto;
    if (largura > n) texto.assign(static_cast<std::size_t>(largura - n), ' ');
    return texto.append(numero, static_cast<std::size_t>(n));
}
