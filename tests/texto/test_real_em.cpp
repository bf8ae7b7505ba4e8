// RealEm: the report's real form W:D at its boundaries.
#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "texto/Numeros.h"

namespace {

struct Caso {
    const char* nome;
    Real valor;
    int largura, decimais;
    const char* texto;
};

const Real DoisA120 = std::ldexp(1.0L, 120);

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
    const std::string pasta = PastaLocalePtBr();
    ASSERT_FALSE(pasta.empty()) << "localedef não gerou pt_BR.UTF-8";
    setenv("LOCPATH", pasta.c_str(), 1);
    ASSERT_NE(setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr);
    EXPECT_EQ(RealEm(-27.5L, 12, 5), "   -27.50000");
    EXPECT_EQ(RealEm(1.2345678E39L, 14, 5), " 1.23457E+0039");
    setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

} // namespace
