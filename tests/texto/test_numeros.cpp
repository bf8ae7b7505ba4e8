// Numbers in text: the data file's grammar, the tables' general form, and
// independence from the user's locale.
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "texto/Erros.h"
#include "texto/Numeros.h"

namespace {

struct CasoInteiro {
    const char* texto;
    bool valido;
    std::int32_t valor;
};

TEST(TextoEhInteiro, AceitaSinalEDigitosDentroDe32Bits)
{
    const CasoInteiro casos[] = {
        {"0", true, 0},           {"+5", true, 5},           {"-5", true, -5},
        {"007", true, 7},         {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"", false, 0},           {"+", false, 0},           {"-", false, 0},
        {"1.0", false, 0},        {"1e3", false, 0},         {"12a", false, 0},
        {" 1", false, 0},         {"1 ", false, 0},          {"$1F", false, 0},
    };
    for (const auto& c : casos) {
        std::int32_t v = 0;
        EXPECT_EQ(TextoEhInteiro(c.texto, v), c.valido) << c.texto;
        if (c.valido) { EXPECT_EQ(v, c.valor) << c.texto; }
    }
}

TEST(TextoEhReal, SegueAGramaticaDoArquivoDeDados)
{
    const char* validos[] = {"200", "0.001", "2.1E012", "-20", "5.", ".5", "+1e-3",
                             "1E+5", "1.5E-005", "0", "-0", "00012.500"};
    for (const char* t : validos) {
        Real v = -1;
        EXPECT_TRUE(TextoEhReal(t, v)) << t;
        EXPECT_EQ(v, std::strtold(t, nullptr)) << t;
    }
    const char* invalidos[] = {"1,5", "", ".", "+", " 1", "1 ", "1e", "1e+", "e5", "E5", "1.2.3",
                               "--1", "inf", "nan", "INF", "0x10", "1d5", "1.5f", "1e5000", "-1e5000"};
    for (const char* t : invalidos) {
        Real v = 0;
        EXPECT_FALSE(TextoEhReal(t, v)) << t;
    }
}

TEST(TextoEhReal, ArredondaCorretamenteEAbaixoDoAlcanceVaiAZero)
{
    Real v = 1;
    ASSERT_TRUE(TextoEhReal("0.1", v));
    EXPECT_EQ(v, 0.1L);
    ASSERT_TRUE(TextoEhReal("1e-5000", v));
    EXPECT_EQ(v, 0.0L);
    ASSERT_TRUE(TextoEhReal("3.6e-4951", v));  // a subnormal
    EXPECT_GT(v, 0.0L);
    ASSERT_TRUE(TextoEhReal("1.18973149535723176502e+4932", v));  // the largest Real
    EXPECT_TRUE(std::isfinite(v));
}

TEST(ConverteInteiro, AceitaBrancosAntesENadaDepois)
{
    EXPECT_EQ(ConverteInteiro("    3"), 3);
    EXPECT_EQ(ConverteInteiro("  -12"), -12);
    try {
        ConverteInteiro("3 ");
        FAIL() << "um branco depois do número devia falhar";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'3 ' is not a valid integer value");
    }
    // A tab is not a blank, before the number or among the blanks.
    try {
        ConverteInteiro("\t-12");
        FAIL() << "uma tabulação antes do número devia falhar";
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'\t-12' is not a valid integer value");
    }
    EXPECT_THROW(ConverteInteiro(" \t 3"), ErroConversao);
    EXPECT_THROW(ConverteInteiro(""), ErroConversao);
    EXPECT_THROW(ConverteInteiro("abc"), ErroConversao);
}

TEST(ConverteReal, MensagemDoValorInvalido)
{
    EXPECT_EQ(ConverteReal("12.5"), 12.5L);
    try {
        ConverteReal("12,5");
        FAIL();
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'12,5' is not a valid floating point value");
    }
}

struct CasoGeral {
    Real valor;
    const char* texto;
};

TEST(FormatoGeral, DozeAlgarismosEExpoenteDeTresDigitos)
{
    const CasoGeral casos[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {200.0L, "200"},
        {-20.0L, "-20"},
        {0.001L, "0.001"},
        {2.5L, "2.5"},
        {0.1L, "0.1"},
        {1.0L / 3, "0.333333333333"},
        {-2.0L / 3, "-0.666666666667"},
        {2.1e12L, "2.1E012"},
        {1.5e-5L, "1.5E-005"},
        {0.0001L, "0.0001"},
        {9.9999999999999e-5L, "0.0001"},  // rounds up to 1E-4: plain
        {0.00009999999999L, "9.999999999E-005"},
        {123456789012.0L, "123456789012"},
        {999999999999.4L, "999999999999"},
        {999999999999.5L, "1E012"},  // rounds up to 1E12: exponent form
        {1e12L, "1E012"},
        {-0.000123456789012L, "-0.000123456789012"},
        {1e100L, "1E100"},
        {1e-100L, "1E-100"},
        {1.25e1000L, "1.25E1000"},
        {205000000.0L, "205000000"},
        {1234567.891L, "1234567.891"},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatoGeral(c.valor), c.texto) << static_cast<double>(c.valor);
}

// The general form names the same decimal as printf's 12 correctly rounded
// digits ("%.11Le"): read back, both give the same real (two decimals of 12
// digits are much farther apart than two neighbouring reals).
TEST(FormatoGeral, MesmoDecimalQueOPrintf)
{
    const auto confere = [](Real v) -> ::testing::AssertionResult {
        const std::string geral = FormatoGeral(v);
        Real lido = 0, referencia = 0;
        if (!TextoEhReal(geral, lido) || !TextoEhReal(FormataC("%.11Le", v), referencia) || lido != referencia)
            return ::testing::AssertionFailure() << FormataC("%.21Le", v) << " -> " << geral;
        return ::testing::AssertionSuccess();
    };
    std::mt19937_64 gerador(20240611);
    std::uniform_real_distribution<double> expoente(-30.0, 45.0);
    for (int i = 0; i < 100000; ++i) {
        const Real v = std::pow(10.0L, static_cast<Real>(expoente(gerador)));
        ASSERT_TRUE(confere(i % 2 ? -v : v));
    }
    // Exact ties at the 12th digit go to the even one: 13 and 14 digits
    // ending in 5, and halves, quarters... of integers.
    std::uniform_int_distribution<long long> inteiro(100000000000LL, 999999999999LL);
    for (int i = 0; i < 20000; ++i) {
        const long long n = inteiro(gerador);
        ASSERT_TRUE(confere(static_cast<Real>(n * 10 + 5)));
        ASSERT_TRUE(confere(static_cast<Real>(n * 100 + 50)));
        ASSERT_TRUE(confere(std::ldexp(static_cast<Real>(n * 10 + 5), -(i % 40))));
    }
}

// The diagrams' labels: four significant digits by hand, plain from 1E-4
// up to below 1E6 after rounding, the tables' exponent form outside.
TEST(FormatoSignificativo, QuatroAlgarismosSimplesEntre1EMenos4E1E6)
{
    const CasoGeral casos[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {27.5L, "27.5"},
        {-27.5L, "-27.5"},
        {100.0L, "100"},
        {333.43585L, "333.4"},
        {-217.13282L, "-217.1"},
        {0.014L, "0.014"},
        {1.0L / 3, "0.3333"},
        {-2.0L / 3, "-0.6667"},
        {9.99949L, "9.999"},
        {9.99951L, "10"},  // carried into a new digit
        {0.0001L, "0.0001"},
        {0.000099996L, "0.0001"},  // rounds up to 1E-4: plain
        {0.000099994L, "9.999E-005"},
        {0.000012346L, "1.235E-005"},
        {1.5e-5L, "1.5E-005"},
        {123456.0L, "123500"},
        {999940.0L, "999900"},
        {999960.0L, "1E006"},  // rounds up to 1E6: exponent form
        {-2.5e7L, "-2.5E007"},
        {1e-13L, "1E-013"},
        {1e100L, "1E100"},
        {1.25e1000L, "1.25E1000"},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatoSignificativo(c.valor, 4), c.texto) << static_cast<double>(c.valor);
    EXPECT_EQ(FormatoSignificativo(1.0L / 3, 2), "0.33");
    EXPECT_EQ(FormatoSignificativo(-27.5L, 1), "-30");
    EXPECT_EQ(FormatoSignificativo(1.0L / 3, 12), FormatoGeral(1.0L / 3));
}

// Four digits name the same decimal as printf's "%.3Le", read back.
TEST(FormatoSignificativo, MesmoDecimalQueOPrintf)
{
    std::mt19937_64 gerador(20261216);
    std::uniform_real_distribution<double> expoente(-30.0, 45.0);
    for (int i = 0; i < 20000; ++i) {
        const Real v = std::pow(10.0L, static_cast<Real>(expoente(gerador))) * (i % 2 ? -1 : 1);
        Real lido = 0, referencia = 0;
        ASSERT_TRUE(TextoEhReal(FormatoSignificativo(v, 4), lido));
        ASSERT_TRUE(TextoEhReal(FormataC("%.3Le", v), referencia));
        ASSERT_EQ(lido, referencia) << FormataC("%.21Le", v) << " -> " << FormatoSignificativo(v, 4);
    }
}

TEST(CamposDeLarguraFixa, AlinhamADireitaSemCortar)
{
    EXPECT_EQ(InteiroEm(3, 5), "    3");
    EXPECT_EQ(InteiroEm(-12, 2), "-12");
    EXPECT_EQ(TextoEm("deflexão x", 14), "    deflexão x");  // "ã" counts one
    EXPECT_EQ(TextoEm("abcdef", 3), "abcdef");
    EXPECT_EQ(InteiroEm(LLONG_MIN, 0), "-9223372036854775808");
    EXPECT_EQ(InteiroEm(7, 70), std::string(69, ' ') + "7");
    EXPECT_EQ(RealEm(-1.5L, 140, 2), std::string(135, ' ') + "-1.50");
    EXPECT_EQ(RealEm(2.0L, 3, 60), "2." + std::string(60, '0'));
}

// A report line is built field after field at the end of one string.
TEST(CamposDeLarguraFixa, AcrescentadosAoFimDaLinha)
{
    std::string linha = "no";
    AcrescentaInteiroEm(linha, 12, 4);
    AcrescentaRealEm(linha, -0.5L, 8, 3);
    AcrescentaInteiroEm(linha, 5, 66);
    AcrescentaRealEm(linha, 3.0L, 200, 1);
    EXPECT_EQ(linha, "no  12  -0.500" + std::string(65, ' ') + "5" + std::string(197, ' ') + "3.0");
}

// The window's toolkit sets the C library's locale from the user's settings;
// under pt_BR the library itself reads "0.001" as 0 and writes "0,5".
TEST(LocaleBrasileiro, NumerosContinuamComPonto)
{
    const LocaleBrasileiro brasileiro;
    ASSERT_TRUE(brasileiro.Ativo()) << "pt_BR.UTF-8 não pôde ser gerado";
    // The library under this locale, to prove the test sees the trap.
    EXPECT_EQ(std::strtold("0.001", nullptr), 0.0L);
    char ingenuo[32];
    std::snprintf(ingenuo, sizeof ingenuo, "%.1f", 0.5);
    EXPECT_STREQ(ingenuo, "0,5");

    Real v = 0;
    EXPECT_TRUE(TextoEhReal("0.001", v));
    EXPECT_EQ(v, 0.001L);
    EXPECT_FALSE(TextoEhReal("0,001", v));
    EXPECT_EQ(FormatoGeral(2.5L), "2.5");
    EXPECT_EQ(FormatoGeral(1.5e-5L), "1.5E-005");
    EXPECT_EQ(FormataC("%.3Lf", 0.5L), "0.500");
    EXPECT_EQ(ConverteReal("12.5"), 12.5L);
}

} // namespace
