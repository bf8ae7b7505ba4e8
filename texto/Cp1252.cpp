/*
 * Converts text between Windows-1252 and UTF-8 through one table of 32 code points, indexed by
 * byte towards UTF-8 and searched by code point on the way back. The way back decodes one
 * character, looks for its byte, and gives up at the first character that fails either step. No
 * state is kept between calls.
 */
#include "texto/Cp1252.h"

#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 80..9F. The undefined bytes 81, 8D, 8F, 90 and 9D
// keep their own number, so that every byte survives a round trip.
constexpr char32_t Tabela80a9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough here: the caller passes a byte's own number or a table entry, and the
// largest entry is 2122 hex. For example, 20AC becomes E2 82 AC.
void AcrescentaUtf8(std::string& saida, char32_t c)
{
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<unsigned char> ByteCp1252(char32_t c)
{
    // Code points 80..9F must go through the table: 0081 is found at index 1 and gives byte 81,
    // while 0080 is not there and has no byte, since byte 80 means 20AC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int k = 0; k < 32; ++k)
        if (Tabela80a9F[k] == c) return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

} // namespace

std::optional<char32_t> ProximoCaractere(std::string_view texto, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(texto[i]);
    int n = 0;
    char32_t c = 0;
    if (b0 < 0x80) { ++i; return b0; }
    if ((b0 & 0xE0) == 0xC0) { n = 1; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { n = 2; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { n = 3; c = b0 & 0x07; }
    else return std::nullopt;
    // i + n is the index of the sequence's last byte, so E2 82 at the end of the text (n = 2, two
    // bytes left) is refused before anything past the end is read.
    if (i + n >= texto.size()) return std::nullopt;
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(texto[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t Minimo[4] = {0, 0x80, 0x800, 0x10000};
    // The least value for each length catches overlong forms: C0 80 decodes to 0, below 80 hex.
    // Only after this test does i move.
    if (c < Minimo[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += n + 1;
    return c;
}

std::string Cp1252ParaUtf8(std::string_view bytes)
{
    std::string saida;
    saida.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        AcrescentaUtf8(saida, (b >= 0x80 && b <= 0x9F) ? Tabela80a9F[b - 0x80] : char32_t{b});
    }
    return saida;
}

std::optional<std::string> Utf8ParaCp1252(std::string_view texto, std::size_t* posicao)
{
    std::string saida;
    saida.reserve(texto.size());
    std::size_t i = 0;
    for (std::size_t caractere = 0; i < texto.size(); ++caractere) {
        const auto c = ProximoCaractere(texto, i);
        const auto b = c ? ByteCp1252(*c) : std::nullopt;
        if (!b) {
            if (posicao) *posicao = caractere;
            return std::nullopt;
        }
        saida += static_cast<char>(*b);
    }
    return saida;
}

std::size_t ContaCaracteres(std::string_view texto)
{
    std::size_t n = 0;
    // Continuation bytes (binary 10xxxxxx) are skipped, so C3 A9 counts once.
    for (const char ch : texto)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

bool EhAscii(std::string_view texto)
{
    std::uint64_t altos = 0;
    std::size_t i = 0;
    for (; i + 8 <= texto.size(); i += 8) {
        std::uint64_t bloco;
        std::memcpy(&bloco, texto.data() + i, sizeof bloco);
        altos |= bloco;
    }
    for (; i < texto.size(); ++i) altos |= static_cast<unsigned char>(texto[i]);
    // OR never clears a bit, so one high byte anywhere leaves its top bit set here, whatever the
    // byte order.
    return (altos & 0x8080808080808080ULL) == 0;
}
