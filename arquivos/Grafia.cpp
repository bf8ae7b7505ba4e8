/*
 * Finds a header's words in a line even when their accented letters were written in another way,
 * and tells which way. GrafiaDaChave converts the words to Windows-1252 and tries each starting
 * byte in turn; Casa then matches recursively, one letter at a time, and gathers the forms it met
 * as bits.
 */
#include "arquivos/Grafia.h"

#include <string>

#include "texto/Cp1252.h"

namespace {

// The forms an accented letter took, as bits.
constexpr unsigned FormaUtf8 = 1, FormaOutra = 2, FormaSemAcento = 4;

// The unaccented letter of an accented capital of the headers.
char SemAcento(unsigned char cp)
{
    switch (cp) {
    case 0xC1: case 0xC0: case 0xC2: case 0xC3: return 'A';
    case 0xC7: return 'C';
    case 0xC9: case 0xCA: return 'E';
    case 0xCD: return 'I';
    case 0xD3: case 0xD4: case 0xD5: return 'O';
    case 0xDA: return 'U';
    default: return '?';
    }
}

struct Busca {
    std::string_view linha;
    std::string chave;  // Windows-1252

    // Whether the words start at linha[i] from chave[k] on; `formas`
    // gathers how their accented letters are written.
    bool Casa(std::size_t i, std::size_t k, unsigned& formas) const
    {
        if (k == chave.size()) return true;
        if (i >= linha.size()) return false;
        const unsigned char esperado = static_cast<unsigned char>(chave[k]);
        const unsigned char achado = static_cast<unsigned char>(linha[i]);
        if (esperado < 0x80) return achado == esperado && Casa(i + 1, k + 1, formas);
        // The exact byte is tried first and adds no bit, so a line in the file's own encoding ends
        // with formas at 0.
        if (achado == esperado && Casa(i + 1, k + 1, formas)) return true;
        const std::string utf8 = Cp1252ParaUtf8(chave.substr(k, 1));
        // The UTF-8 form uses up two bytes of the line for one of the key: Ó is D3 in the key and
        // C3 93 here. The bit is set only once the rest has matched, so a failed attempt leaves no
        // trace.
        if (linha.substr(i, utf8.size()) == utf8 && Casa(i + utf8.size(), k + 1, formas)) {
            formas |= FormaUtf8;
            return true;
        }
        if (achado == static_cast<unsigned char>(SemAcento(esperado)) && Casa(i + 1, k + 1, formas)) {
            formas |= FormaSemAcento;
            return true;
        }
        // Comes last because the first byte of a UTF-8 pair would pass this test too.
        if ((achado >= 0x80 || achado == '?') && Casa(i + 1, k + 1, formas)) {
            formas |= FormaOutra;
            return true;
        }
        return false;
    }
};

} // namespace

Grafia GrafiaDaChave(std::string_view linha, std::string_view chave)
{
    const auto cp = Utf8ParaCp1252(chave);
    // An empty key would match at the first byte of any line that is not empty, so it counts as
    // absent.
    if (!cp || cp->empty()) return Grafia::Ausente;
    const Busca busca{linha, *cp};
    for (std::size_t i = 0; i < linha.size(); ++i) {
        unsigned formas = 0;
        if (!busca.Casa(i, 0, formas)) continue;
        if (formas & FormaUtf8) return Grafia::Utf8;
        if (formas & FormaOutra) return Grafia::OutraCodificacao;
        if (formas & FormaSemAcento) return Grafia::SemAcentos;
        return Grafia::Exata;
    }
    return Grafia::Ausente;
}
