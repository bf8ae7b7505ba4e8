/*
 * Reads and writes numbers in text independently of the user's locale. Reading checks the grammar
 * by hand; reals then go to strtold_l, and the Converte functions turn a refusal into an
 * ErroConversao. The general forms of a real are laid out from a rounded integer and its decimal
 * exponent, with FormataC as the fallback where exact integer arithmetic does not reach. Integer
 * fields are built backwards from the end of a local buffer.
 */
#include "texto/Numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "texto/ConversaoExata.h"
#include "texto/Cp1252.h"
#include "texto/Erros.h"
#include "texto/LocaleC.h"

std::string FormataC(const char* formato, ...)
{
    char buffer[128];
    va_list args;
    va_start(args, formato);
    // uselocale changes the calling thread only. The previous locale goes back after the second
    // vsnprintf, which needs the "C" locale as well.
    const locale_t anterior = uselocale(LocaleC());
    va_list copia;
    // The first vsnprintf consumes args, so the second pass needs a copy taken beforehand.
    va_copy(copia, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, formato, args);
    std::string saida;
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) {
        saida.assign(buffer, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        // One byte more than n, because vsnprintf also writes a NUL: a text of 128 characters
        // misses the buffer, gets 129 bytes here and is cut back to 128. A negative n leaves the
        // result empty.
        saida.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(saida.data(), saida.size(), formato, copia);
        saida.resize(static_cast<std::size_t>(n));
    }
    va_end(copia);
    uselocale(anterior);
    va_end(args);
    return saida;
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

namespace {

// Number of digits from position i on.
std::size_t Digitos(std::string_view t, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < t.size() && EhDigito(t[i + n])) ++n;
    return n;
}

} // namespace

bool TemFormaDeReal(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = Digitos(t, i);
    i += mantissa;
    if (i < t.size() && t[i] == '.') {
        ++i;
        const std::size_t fracao = Digitos(t, i);
        mantissa += fracao;
        i += fracao;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+"
    // fail.
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t expoente = Digitos(t, i);
        if (expoente == 0) return false;
        i += expoente;
    }
    return i == t.size();
}

std::string_view SemBrancosIniciais(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    return t.substr(i);
}

bool TemFormaDeInteiro(std::string_view t)
{
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    if (t.empty()) return false;
    for (char c : t)
        if (!EhDigito(c)) return false;
    return true;
}

bool TextoEhInteiro(std::string_view t, std::int32_t& valor)
{
    std::size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    if (i == t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (!EhDigito(t[i])) return false;
        v = v * 10 + (t[i] - '0');
        // Tested at each digit, so v stays far from overflowing however long the text is.
        // 2147483648 must pass here because the sign is applied later: with "-" it is the lowest
        // 32-bit value, without it the check below refuses it.
        if (v > 2147483648LL) return false;
    }
    if (negativo) v = -v;
    if (v > 2147483647LL) return false;
    valor = static_cast<std::int32_t>(v);
    return true;
}

bool TextoEhReal(std::string_view t, Real& valor)
{
    // strtold_l alone would also take leading blanks, hexadecimal, "inf" and "nan"; the grammar
    // keeps them out.
    if (!TemFormaDeReal(t)) return false;
    // strtold wants the text ended by a NUL: a copy, on the stack when short.
    char local[80];
    std::string longa;
    char* copia = local;
    // 79 characters and the NUL just fit in `local`; from 80 on the string is used, whose data
    // already ends in a NUL.
    if (t.size() >= sizeof local) {
        longa.assign(t);
        copia = longa.data();
    } else {
        std::copy(t.begin(), t.end(), local);
        local[t.size()] = '\0';
    }
    char* fim = nullptr;
    const Real v = strtold_l(copia, &fim, LocaleC());
    // Overflow comes back as infinity and is refused, while underflow passes. `valor` is written
    // only on success.
    if (fim != copia + t.size() || std::isinf(v)) return false;
    valor = v;
    return true;
}

bool TrocaVirgulaDecimal(std::string& texto)
{
    if (std::count(texto.begin(), texto.end(), ',') != 1 || texto.find('.') != std::string::npos) return false;
    // Tried on a copy, so that "a,b" or a number out of range leaves the caller's text as it was.
    std::string comPonto = texto;
    std::replace(comPonto.begin(), comPonto.end(), ',', '.');
    Real valor = 0;
    if (!TextoEhReal(comPonto, valor)) return false;
    texto = std::move(comPonto);
    return true;
}

std::int32_t ConverteInteiro(std::string_view texto)
{
    std::int32_t valor = 0;
    if (!TextoEhInteiro(SemBrancosIniciais(texto), valor))
        throw ErroConversao("'" + std::string(texto) + "' is not a valid integer value");
    return valor;
}

Real ConverteReal(std::string_view texto)
{
    Real valor = 0;
    // Unlike ConverteInteiro, no leading blanks are skipped: " 1.5" throws.
    if (!TextoEhReal(texto, valor))
        throw ErroConversao("'" + std::string(texto) + "' is not a valid floating point value");
    return valor;
}

namespace {

// The first n (1..18) significant digits of the magnitude, correctly
// rounded, ties to even, as an integer q in [10^(n-1), 10^n), and the
// exponent E of d.ddd…e±E. Exactly in integers where they hold the value,
// through printf ("%.(n-1)Le", as exact) elsewhere.
void Algarismos(Real magnitude, int n, std::uint64_t& q, int& E)
{
    Inteiro128 r = 0;
    // Scaling by 10^(n-1-E) leaves n digits before the point: 27.5 with n = 12 has E = 1 and
    // becomes 275000000000. The magnitude must be finite and not zero, which the caller ensures.
    if (ExpoenteDecimal(magnitude, E) && EscalaEArredonda(magnitude, n - 1 - E, r)) {
        // With n = 3, 9.996 scales to 999.6 and rounds to 1000, one digit too many: it becomes 100
        // and E goes from 0 to 1.
        if (r == Potencia10(n)) {  // 9.99..9|5 carried into a new digit
            r = Potencia10(n - 1);
            ++E;
        }
        q = static_cast<std::uint64_t>(r);
        return;
    }
    const std::string e = FormataC("%.*Le", n - 1, magnitude);
    q = 0;
    // Position 1 holds the point and is skipped. With n = 1 there is no point, and the second
    // piece is empty.
    for (const char c : e.substr(0, 1) + e.substr(2, static_cast<std::size_t>(n - 1)))
        q = q * 10 + static_cast<std::uint64_t>(c - '0');
    E = std::atoi(e.c_str() + e.find('e') + 1);
}

// The value with n significant digits, trailing zeros dropped: plain when 0
// or when the rounded magnitude lies in [1E-4, 10^maiorSimples), otherwise
// a mantissa, "E", "-" for a negative exponent and at least three exponent
// digits. Negative zero is "0".
std::string FormatoComAlgarismos(Real valor, int n, int maiorSimples)
{
    // -0.0 compares equal to 0, so its sign is lost here.
    if (valor == 0) return "0";
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor < 0 ? "-INF" : "INF";

    std::uint64_t q;
    int expoente;
    Algarismos(std::fabs(valor), n, q, expoente);
    char algarismos[24];
    const auto fim = std::to_chars(algarismos, algarismos + sizeof algarismos, q).ptr;
    std::string_view digitos(algarismos, static_cast<std::size_t>(fim - algarismos));
    while (digitos.size() > 1 && digitos.back() == '0') digitos.remove_suffix(1);

    std::string saida = valor < 0 ? "-" : "";
    // The exponent is the one after rounding: 999999.9 to 6 digits with a limit of 6 has become
    // 1E006, not 1000000.
    if (expoente >= -4 && expoente < maiorSimples) {
        if (expoente < 0) {
            // 0.01235 has exponent -2, hence one 0 between the point and "1235".
            saida.append("0.").append(static_cast<std::size_t>(-expoente - 1), '0').append(digitos);
        } else {
            const auto inteiros = static_cast<std::size_t>(expoente) + 1;
            if (digitos.size() <= inteiros) {
                // Puts back zeros dropped above: 123500 has digits "1235" and six integer places,
                // so two zeros follow.
                saida.append(digitos).append(inteiros - digitos.size(), '0');
            } else {
                saida.append(digitos.substr(0, inteiros)).append(".").append(digitos.substr(inteiros));
            }
        }
    } else {
        saida.append(digitos.substr(0, 1));
        if (digitos.size() > 1) saida.append(".").append(digitos.substr(1));
        saida.append(expoente < 0 ? "E-" : "E");
        const std::string modulo = std::to_string(std::abs(expoente));
        saida.append(modulo.size() < 3 ? 3 - modulo.size() : 0, '0').append(modulo);
    }
    return saida;
}

} // namespace

std::string FormatoGeral(Real valor) { return FormatoComAlgarismos(valor, 12, 12); }

std::string FormatoSignificativo(Real valor, int algarismos)
{
    // The clamp keeps n within what Algarismos accepts; 18 digits also fit its 64-bit q.
    return FormatoComAlgarismos(valor, std::clamp(algarismos, 1, 18), 6);
}

std::string TextoEm(std::string_view texto, int largura)
{
    // Characters, not bytes: "ação" takes six bytes but four places, so a width of 6 gets two
    // blanks.
    const auto n = static_cast<long long>(ContaCaracteres(texto));
    std::string saida;
    if (largura > n) saida.assign(static_cast<std::size_t>(largura - n), ' ');
    saida += texto;
    return saida;
}

std::string InteiroEm(long long valor, int largura)
{
    std::string texto;
    AcrescentaInteiroEm(texto, valor, largura);
    return texto;
}

void AcrescentaInteiroEm(std::string& destino, long long valor, int largura)
{
    char local[64];
    char* const fim = local + sizeof local;
    // Negated as unsigned because the magnitude of the lowest long long does not fit in a long
    // long.
    const auto modulo = valor < 0 ? 0 - static_cast<unsigned long long>(valor) : static_cast<unsigned long long>(valor);
    char* inicio = EscreveAlgarismos(modulo, fim);  // at most 20 digits
    if (valor < 0) *--inicio = '-';
    // ASCII: one character a byte. The blanks go before the digits in
    // `local` when they fit there.
    const auto n = static_cast<int>(fim - inicio);
    // Wider than `local`, the blanks go straight to `destino`, ahead of the digits: -5 in 65 gets
    // 63 of them. A width no greater than n adds none, and the number is written whole.
    if (largura > static_cast<int>(sizeof local))
        destino.append(static_cast<std::size_t>(largura - n), ' ');
    else if (largura > n)
        inicio = EscreveBrancos(inicio, static_cast<std::size_t>(largura - n));
    destino.append(inicio, fim);
}
