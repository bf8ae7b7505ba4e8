// The drawing settings: their starting values and the font height in force.
#include <gtest/gtest.h>

#include "desenho/ConfiguracaoDesenho.h"

namespace {

// Pins the defaults of a fresh ConfiguracaoDesenho and the rule of TamanhoFonteEmVigor, which
// takes the typed text and the height in force and returns the height to use next. The caller
// feeds each result back in as the next second argument, so a rejected text leaves the last good
// height standing.
TEST(ConfiguracaoDesenho, ValoresIniciais)
{
    const ConfiguracaoDesenho c;
    EXPECT_EQ(c.Titulo, "digite aqui um título para a sua estrutura...");
    EXPECT_TRUE(c.NumeroDasBarras);
    EXPECT_EQ(c.TamanhoFonte, 14);
    EXPECT_EQ(c.Escala, "100");
    EXPECT_EQ(c.CorDasBarras, (Cor{0, 0, 128}));
}

TEST(TamanhoFonteEmVigor, NumeroInteiroDe2a100OuOUltimoValido)
{
    const struct {
        const char* texto;
        int emVigor;
        int esperado;
    } casos[] = {
        {"20", 14, 20},   {"2", 14, 2},      {"100", 14, 100}, {" 20 ", 14, 20}, {"+20", 14, 20},
        {"150", 14, 14},  {"1", 14, 14},     {"101", 20, 20},  {"0", 14, 14},   {"-5", 14, 14},
        {"abc", 14, 14},  {"", 30, 30},      {"   ", 30, 30},   {"20.0", 14, 14}, {"2e1", 14, 14},
        {"1 5", 14, 14},  {"99999999999", 14, 14},
    };
    // Rejection returns emVigor, not the default: "101" with 20 in force gives 20, and blanks with
    // 30 give 30.
    for (const auto& c : casos) EXPECT_EQ(TamanhoFonteEmVigor(c.texto, c.emVigor), c.esperado) << '"' << c.texto << '"';
}

TEST(TamanhoFonteEmVigor, TextoInvalidoMantemOValorAnteriorValido)
{
    // The dialog's box goes 20 → 150 → letters → 7: the height follows
    // only the valid texts.
    int emVigor = ConfiguracaoDesenho{}.TamanhoFonte;
    for (const char* texto : {"20", "150", "xy"}) emVigor = TamanhoFonteEmVigor(texto, emVigor);
    EXPECT_EQ(emVigor, 20);
    EXPECT_EQ(TamanhoFonteEmVigor("7", emVigor), 7);
}

} // namespace
