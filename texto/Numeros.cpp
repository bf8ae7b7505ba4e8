#include "texto/Numeros.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "texto/Cp1252.h"
#include "texto/Erros.h"

locale_t LocaleC()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

std::string FormataC(const char* formato, ...)
{
    char buffer[128];
    va_list args;
    va_start(args, formato);
    const locale_t anterior = uselocale(LocaleC());
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, formato, args);
    std::string saida;
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) {
        saida.assign(buffer, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        saida.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(saida.data(), saida.size(), formato, copia);
        saida.resize(static_cast<std::size_t>(n));
    }
    va_end(copia);
    uselocale(anterior);
    va_end(args);
    return saida;
}

namespace {

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// Number of digits from position i on.
std::size_t Digitos(std::string_view t, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < t.size() && EhDigito(t[i + n])) ++n;
    return n;
}

bool GramaticaReal(std::string_view t)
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

// Without its leading blanks (20 hex); a tab is no blank.
std::string_view SemBrancosIniciais(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    return t.substr(i);
}

} // namespace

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
        if (v > 2147483648LL) return false;
    }
    if (negativo) v = -v;
    if (v > 2147483647LL) return false;
    valor = static_cast<std::int32_t>(v);
    return true;
}

bool TextoEhReal(std::string_view t, Real& valor)
{
    if (!GramaticaReal(t)) return false;
    const std::string copia(t);
    char* fim = nullptr;
    const Real v = strtold_l(copia.c_str(), &fim, LocaleC());
    if (fim != copia.c_str() + copia.size() || std::isinf(v)) return false;
    valor = v;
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
    if (!TextoEhReal(texto, valor))
        throw ErroConversao("'" + std::string(texto) + "' is not a valid floating point value");
    return valor;
}

std::string FormatoGeral(Real valor)
{
    if (valor == 0) return "0";
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor < 0 ? "-INF" : "INF";

    // d.ddddddddddde±x: 12 significant digits, correctly rounded.
    const std::string e = FormataC("%.11Le", valor);
    const bool negativo = e[0] == '-';
    const std::size_t inicio = negativo ? 1 : 0;
    std::string digitos = e.substr(inicio, 1) + e.substr(inicio + 2, 11);
    const int expoente = std::atoi(e.c_str() + e.find('e') + 1);
    while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();

    std::string saida = negativo ? "-" : "";
    if (expoente >= -4 && expoente < 12) {
        if (expoente < 0) {
            saida += "0." + std::string(static_cast<std::size_t>(-expoente - 1), '0') + digitos;
        } else {
            const auto inteiros = static_cast<std::size_t>(expoente) + 1;
            if (digitos.size() <= inteiros) {
                saida += digitos + std::string(inteiros - digitos.size(), '0');
            } else {
                saida += digitos.substr(0, inteiros) + "." + digitos.substr(inteiros);
            }
        }
    } else {
        saida += digitos.substr(0, 1);
        if (digitos.size() > 1) saida += "." + digitos.substr(1);
        saida += FormataC("E%s%03d", expoente < 0 ? "-" : "", std::abs(expoente));
    }
    return saida;
}

std::string TextoEm(std::string_view texto, int largura)
{
    const auto n = static_cast<long long>(ContaCaracteres(texto));
    std::string saida;
    if (largura > n) saida.assign(static_cast<std::size_t>(largura - n), ' ');
    saida += texto;
    return saida;
}

std::string InteiroEm(long long valor, int largura)
{
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, valor).ptr;
    return TextoEm(std::string_view(digitos, static_cast<std::size_t>(fim - digitos)), largura);
}
