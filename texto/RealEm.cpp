#include "texto/Numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "texto/ConversaoExata.h"

// The first conversion gives the same correctly rounded digits (ties to even)
// as printf's "%.17Lf" and "%.17Le", computed exactly in integers; the
// rounding at the D-th decimal and the digits are then integer work too.

namespace {

// The first conversion of a finite magnitude below 2^120, as an integer q and
// its count of decimals f: the magnitude rounded is q · 10^-f. Below 10: 17
// decimals. From 10 on: 18 significant digits (f < 0 past 10^17).
void PrimeiraConversao(Real magnitude, std::uint64_t& q, int& f)
{
    Inteiro128 r = 0;
    if (magnitude < 10) {
        EscalaEArredonda(magnitude, 17, r);  // always exact here; q <= 10^18
        q = static_cast<std::uint64_t>(r);
        f = 17;
        return;
    }
    int E = 0;
    ExpoenteDecimal(magnitude, E);  // magnitude in [10^E, 10^(E+1))
    EscalaEArredonda(magnitude, 17 - E, r);
    if (r == Potencia10(18)) {  // 99..9|5 carried into a new digit
        r = Potencia10(17);
        ++E;
    }
    q = static_cast<std::uint64_t>(r);
    f = 17 - E;
}

// Fixed point of a magnitude below 2^120: the first conversion q · 10^-f
// rounded half up at the D-th decimal (on the first digit dropped),
// "ddd.ddd" written backwards so that it ends just before `fim`; returns
// where it starts. Room for D + 40 characters before `fim`.
char* PontoFixo(Real magnitude, int decimais, char* fim)
{
    std::uint64_t q;
    int f;
    PrimeiraConversao(magnitude, q, f);
    // The decimals first, then the integer part: `inteira` and `zeros` 0s.
    std::uint64_t inteira = q;
    int zeros = 0;
    char* c = fim;
    if (decimais < f) {  // digits dropped: f - D <= 17, D < 17
        const auto p = static_cast<std::uint64_t>(Potencia10(f - decimais));
        const std::uint64_t resto = q % p;
        q /= p;
        if (resto >= p / 2) ++q;
        const auto u = static_cast<std::uint64_t>(Potencia10(decimais));
        if (decimais > 0) c = EscreveAlgarismos(q % u, c, decimais);
        inteira = q / u;
    } else if (f >= 0) {  // every digit kept, 0s after them
        c -= decimais - f;
        std::fill(c, c + (decimais - f), '0');
        const auto u = static_cast<std::uint64_t>(Potencia10(f));
        if (f > 0) c = EscreveAlgarismos(q % u, c, f);
        inteira = q / u;
    } else {  // past 10^17: the decimals are 0, and so are the last -f digits
        c -= decimais;
        std::fill(c, c + decimais, '0');
        zeros = -f;
    }
    if (decimais > 0) *--c = '.';
    c -= zeros;
    std::fill(c, c + zeros, '0');
    return EscreveAlgarismos(inteira, c);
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
    std::string texto;
    AcrescentaRealEm(texto, valor, largura, decimais);
    return texto;
}

void AcrescentaRealEm(std::string& destino, Real valor, int largura, int decimais)
{
    const bool negativo = std::signbit(valor);
    if (std::isnan(valor)) {
        destino += TextoEm("NAN", largura);
        return;
    }
    if (std::isinf(valor)) {
        destino += TextoEm(negativo ? "-INF" : "INF", largura);
        return;
    }
    if (decimais < 0) decimais = 0;

    const Real magnitude = std::fabs(valor);
    if (magnitude >= 0x1p120L) {
        // Blank or sign, d, ".", w - 9 digits, "E", sign, four digits: w in all
        // (at least one digit after the point, so never fewer than 10).
        const int significativos = largura - 8 < 2 ? 2 : largura - 8;
        destino += negativo ? '-' : ' ';
        destino += FormaExponencial(magnitude, significativos);
        return;
    }
    // Blanks up to w, the sign, at most 38 integer digits, the point, the
    // decimals: the whole field, built backwards (with 16 bytes to spare
    // before it for the blanks).
    char local[128 + 16];
    std::string grande;
    char* fim = local + sizeof local;
    const int tamanho = std::max(decimais + 42, largura);
    if (tamanho > 128) {
        grande.resize(static_cast<std::size_t>(tamanho));
        fim = grande.data() + grande.size();
    }
    char* inicio = PontoFixo(magnitude, decimais, fim);
    if (negativo) *--inicio = '-';
    if (fim - inicio < largura) inicio = EscreveBrancos(inicio, static_cast<std::size_t>(largura - (fim - inicio)));
    destino.append(inicio, fim);
}

std::string RealEmSemBrancos(Real valor, int largura, int decimais)
{
    std::string texto = RealEm(valor, largura, decimais);
    texto.erase(0, texto.find_first_not_of(' '));
    return texto;
}
