// RealEm: the report's real form W:D at its boundaries.
#include <cfloat>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "texto/Numeros.h"

namespace {

// Checks RealEm against a table of exact texts at its boundaries, under a Brazilian locale, and on
// random values against Referencia, which works out the same text separately from printf's digits.
// Texts must match to the last character, leading blanks included. Referencia knows fixed point
// only, so the random values stay below 2^120, where the exponential form starts; the table covers
// that form.
struct Caso {
    const char* nome;
    Real valor;
    int largura, decimais;
    const char* texto;
};

const Real DoisA120 = std::ldexp(1.0L, 120);

// In the exponential rows the width sets the digits and D plays no part: the sign place, one
// digit, the point and the four-digit exponent take 9 places, so W 14 leaves 5 decimals and W 12
// leaves 3.
const Caso Casos[] = {
    {"17 decimais primeiro, depois meio para cima", 4.99999999996E-8L, 14, 7, "     0.0000001"},
    {"o mesmo negativo", -4.99999999996E-8L, 14, 7, "    -0.0000001"},
    {"zero", 0.0L, 14, 7, "     0.0000000"},
    {"zero negativo", -0.0L, 14, 7, "    -0.0000000"},
    {"minúsculo negativo", -1E-61L, 14, 7, "    -0.0000000"},
    {"minúsculo positivo", 1E-61L, 12, 5, "     0.00000"},
    {"empate exato sobe", 0.125L, 6, 2, "  0.13"},
    {"empate exato negativo sobe em magnitude", -0.125L, 6, 2, " -0.13"},
    {"logo abaixo do empate fica", 0.12499999999999999L, 6, 2, "  0.12"},
    {"vai-um até a unidade", 9.99999995L, 14, 7, "    10.0000000"},
    {"18 algarismos antes de arredondar em D", 1234567.894999999999L, 12, 2, "  1234567.90"},
    {"valores do exemplo", -27.5L, 14, 5, "     -27.50000"},
    {"mais largo que W não é cortado", 123456789.0L, 6, 2, "123456789.00"},
    {"algarismos além do 18º viram 0", 1E25L, 8, 1, "10000000000000000000000000.0"},
    {"logo abaixo de 2^120 em ponto fixo", std::nextafter(DoisA120, 0.0L), 14, 5,
     "1329227995784915870000000000000000000.00000"},
    {"2^120 em exponencial, exatamente W", DoisA120, 14, 7, " 1.32923E+0036"},
    {"-2^120", -DoisA120, 14, 7, "-1.32923E+0036"},
    {"1.2345678E39 em 14", 1.2345678E39L, 14, 5, " 1.23457E+0039"},
    {"1.2345678E39 em 12", 1.2345678E39L, 12, 5, " 1.235E+0039"},
    {"vai-um no expoente", 9.9996E40L, 12, 5, " 1.000E+0041"},
    {"maior real", LDBL_MAX, 14, 7, " 1.18973E+4932"},
};

TEST(RealEm, ValoresDeFronteira)
{
    for (const auto& c : Casos) EXPECT_EQ(RealEm(c.valor, c.largura, c.decimais), c.texto) << c.nome;
}

TEST(RealEm, NaoSegueOLocaleDoUsuario)
{
    const LocaleBrasileiro brasileiro;
    ASSERT_TRUE(brasileiro.Ativo()) << "pt_BR.UTF-8 não pôde ser gerado";
    EXPECT_EQ(RealEm(-27.5L, 12, 5), "   -27.50000");
    EXPECT_EQ(RealEm(1.2345678E39L, 14, 5), " 1.23457E+0039");
}

} // namespace

namespace {

// The rule read literally, on printf's correctly rounded digits: below 10
// "%.17Lf", from 10 on "%.17Le", then half up at the D-th decimal.
std::string Referencia(Real valor, int largura, int decimais)
{
    const Real magnitude = std::fabs(valor);
    std::string inteiros, fracao;
    if (magnitude < 10) {
        // This first rounding can create a tie: 4.99999999996E-8 becomes 0.00000005000000000,
        // whose 8th decimal then rounds up to 0.0000001 at D=7.
        const std::string f = FormataC("%.17Lf", magnitude);
        inteiros = f.substr(0, f.find('.'));
        fracao = f.substr(f.find('.') + 1);
    } else {
        const std::string e = FormataC("%.17Le", magnitude);
        const std::string digitos = e.substr(0, 1) + e.substr(2, 17);
        // The exponent plus one is the count of digits before the point: e+06 gives 7. From 18 on
        // the digits run out and zeros fill the integer part.
        const auto antes = static_cast<std::size_t>(std::atoi(e.c_str() + e.find('e') + 1) + 1);
        inteiros = antes >= 18 ? digitos + std::string(antes - 18, '0') : digitos.substr(0, antes);
        fracao = antes >= 18 ? "" : digitos.substr(antes);
    }
    const auto d = static_cast<std::size_t>(decimais);
    // Guarantees that fracao[d], the digit that decides the rounding, exists even when the
    // fraction is empty.
    fracao.resize(std::max(fracao.size(), d + 1), '0');
    std::string corpo = inteiros + fracao.substr(0, d);
    if (fracao[d] >= '5') {
        std::size_t i = corpo.size();
        while (i > 0 && corpo[i - 1] == '9') corpo[--i] = '0';
        // All nines: 9.99999995 at D=7 turns "99999999" into "100000000".
        if (i == 0) corpo.insert(corpo.begin(), '1');
        else ++corpo[i - 1];
    }
    // Counted from the right, since a carry may have added an integer digit.
    const std::size_t antes = corpo.size() - d;
    // signbit keeps the minus of -0.0, which a comparison with zero would lose.
    std::string texto = std::signbit(valor) ? "-" : "";
    texto += corpo.substr(0, antes);
    if (d > 0) {
        texto += '.';
        texto += corpo.substr(antes);
    }
    return TextoEm(texto, largura);
}

TEST(RealEm, ConcordaComOsAlgarismosDoPrintf)
{
    std::mt19937_64 gerador(20240607);
    // The top, 1E36, is just under 2^120, about 1.329E36.
    std::uniform_real_distribution<double> expoente(-25.0, 36.0);
    std::uniform_int_distribution<int> casas(0, 9);
    for (int i = 0; i < 100000; ++i) {
        Real v = std::pow(10.0L, static_cast<Real>(expoente(gerador)));
        if (i % 2) v = -v;
        const int d = casas(gerador);
        ASSERT_EQ(RealEm(v, 14, d), Referencia(v, 14, d)) << FormataC("%.21Le", v) << " D=" << d;
    }
    // Decimal ties and near ties at the D-th place: x.xxxx5, x.xxxx49999...
    std::uniform_int_distribution<long long> mantissa(0, 99999999);
    for (int i = 0; i < 50000; ++i) {
        const int d = casas(gerador);
        // With long numbers the 4999... tail rounds to a tie at 18 digits: 12345678.12 followed by
        // it gives 12345678.13 at D=2, while 1.4999999999999999 stays 1 at D=0.
        const std::string texto = std::to_string(mantissa(gerador)) + "." +
                                  std::to_string(mantissa(gerador)).substr(0, static_cast<std::size_t>(d)) +
                                  (i % 3 == 0 ? "5" : i % 3 == 1 ? "4999999999999999" : "50000000000000001");
        Real v = 0;
        ASSERT_TRUE(TextoEhReal(texto, v)) << texto;
        ASSERT_EQ(RealEm(v, 12, d), Referencia(v, 12, d)) << texto << " D=" << d;
    }
}

} // namespace
