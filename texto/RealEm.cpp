#include "texto/Numeros.h"

#include <cmath>
#include <cstdlib>

namespace {

// Adds one unit in the last place of a string of decimal digits, carrying
// leftwards; a carry out of the first digit prepends "1".
void SomaUmNoUltimo(std::string& digitos)
{
    for (std::size_t i = digitos.size(); i-- > 0;) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return;
        }
        digitos[i] = '0';
    }
    digitos.insert(digitos.begin(), '1');
}

// The first conversion of the magnitude: integer digits and decimal digits.
// Below 10 it keeps 17 decimals; from 10 on, 18 significant digits, the
// later places written as 0. Both round to nearest, ties to even.
void DigitosDaMagnitude(Real magnitude, std::string& inteiros, std::string& decimais)
{
    if (magnitude < 10) {
        const std::string f = FormataC("%.17Lf", magnitude);
        const auto ponto = f.find('.');
        inteiros = f.substr(0, ponto);
        decimais = f.substr(ponto + 1);
        return;
    }
    // d.ddddddddddddddddde+x: 18 significant digits.
    const std::string e = FormataC("%.17Le", magnitude);
    const std::string digitos = e.substr(0, 1) + e.substr(2, 17);
    const int expoente = std::atoi(e.c_str() + e.find('e') + 1);
    const auto numInteiros = static_cast<std::size_t>(expoente) + 1;
    if (numInteiros >= digitos.size()) {
        inteiros = digitos + std::string(numInteiros - digitos.size(), '0');
        decimais.clear();
    } else {
        inteiros = digitos.substr(0, numInteiros);
        decimais = digitos.substr(numInteiros);
    }
}

// Fixed point: the digits of the first conversion rounded half up at the
// D-th decimal.
std::string PontoFixo(Real magnitude, int decimais)
{
    std::string inteiros, fracao;
    DigitosDaMagnitude(magnitude, inteiros, fracao);
    const auto d = static_cast<std::size_t>(decimais);
    if (fracao.size() < d + 1) fracao.append(d + 1 - fracao.size(), '0');
    const bool sobe = fracao[d] >= '5';
    std::string digitos = inteiros + fracao.substr(0, d);
    if (sobe) SomaUmNoUltimo(digitos);
    const std::size_t numInteiros = digitos.size() - d;
    std::string saida = digitos.substr(0, numInteiros);
    if (d > 0) {
        saida += '.';
        saida.append(digitos, numInteiros);
    }
    return saida;
}

// Exponent form of a magnitude of 2^120 or more: 18 significant digits first,
// then rounded half up to `significativos` digits.
std::string FormaExponencial(Real magnitude, int significativos)
{
    const std::string e = FormataC("%.17Le", magnitude);
    std::string digitos = e.substr(0, 1) + e.substr(2, 17);
    int expoente = std::atoi(e.c_str() + e.find('e') + 1);
    const auto n = static_cast<std::size_t>(significativos);
    if (n < digitos.size()) {
        const bool sobe = digitos[n] >= '5';
        digitos.resize(n);
        if (sobe) SomaUmNoUltimo(digitos);
        if (digitos.size() > n) {  // 9.99..9 became 10.00..0
            digitos.resize(n);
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
    const std::string sinal = std::signbit(valor) ? "-" : "";
    if (std::isnan(valor)) return TextoEm("NAN", largura);
    if (std::isinf(valor)) return TextoEm(sinal + "INF", largura);
    if (decimais < 0) decimais = 0;

    const Real magnitude = std::fabs(valor);
    static const Real DoisA120 = std::ldexp(1.0L, 120);
    if (magnitude >= DoisA120) {
        // Blank or sign, d, ".", w - 9 digits, "E", sign, four digits: w in all
        // (at least one digit after the point, so never fewer than 10).
        const int significativos = largura - 8 < 2 ? 2 : largura - 8;
        return (sinal.empty() ? " " : sinal) + FormaExponencial(magnitude, significativos);
    }
    return TextoEm(sinal + PontoFixo(magnitude, decimais), largura);
}
