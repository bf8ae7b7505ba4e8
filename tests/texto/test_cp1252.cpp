// Windows-1252 against the program's UTF-8 text.
#include <gtest/gtest.h>

#include "texto/Cp1252.h"

namespace {

TEST(Cp1252, TodosOsBytesVoltamIguais)
{
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    const auto ida = Cp1252ParaUtf8(todos);
    const auto volta = Utf8ParaCp1252(ida);
    ASSERT_TRUE(volta.has_value());
    EXPECT_EQ(*volta, todos);
}

TEST(Cp1252, LetrasDasPalavrasChaveEDoRelatorio)
{
    EXPECT_EQ(Cp1252ParaUtf8("TRELI\xC7" "A"), "TRELIÇA");
    EXPECT_EQ(Cp1252ParaUtf8("deflex\xE3o"), "deflexão");
    EXPECT_EQ(Cp1252ParaUtf8("\x80 \x99 \x9F"), "€ ™ Ÿ");
    EXPECT_EQ(Utf8ParaCp1252("SEÇÕES €"), std::string("SE\xC7\xD5" "ES \x80"));
}

TEST(Cp1252, RecusaOQueOCodigoNaoGuardaEDizOnde)
{
    std::size_t posicao = 99;
    EXPECT_FALSE(Utf8ParaCp1252("ok ✓", &posicao).has_value());
    EXPECT_EQ(posicao, 3u);
    EXPECT_FALSE(Utf8ParaCp1252("\xC3", &posicao).has_value());       // cut sequence
    EXPECT_FALSE(Utf8ParaCp1252("\xC0\x80", &posicao).has_value());   // overlong
    EXPECT_FALSE(Utf8ParaCp1252("\xED\xA0\x80", &posicao).has_value());  // surrogate
}

TEST(Cp1252, ContaCaracteresNaoBytes)
{
    EXPECT_EQ(ContaCaracteres("Área"), 4u);
    EXPECT_EQ(ContaCaracteres("€✓"), 2u);
}

// A byte of 80 hex or more anywhere, in a whole block of eight or in the
// bytes after the last one, makes the text other than ASCII.
TEST(Cp1252, AsciiSoSemBytesAltos)
{
    const std::string linha = "   225;  79;  92;      -0.98550;";
    EXPECT_TRUE(EhAscii(""));
    EXPECT_TRUE(EhAscii(linha));
    for (std::size_t i = 0; i < linha.size(); ++i) {
        std::string alterada = linha;
        alterada[i] = static_cast<char>(0x80 | i);
        EXPECT_FALSE(EhAscii(alterada)) << i;
        EXPECT_FALSE(EhAscii(std::string_view(alterada).substr(i))) << i;
    }
}

} // namespace
