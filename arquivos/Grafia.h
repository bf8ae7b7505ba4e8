#pragma once
// How a header's words are written in a line of the data file: the file is
// Windows-1252, but a student's editor may have saved it in UTF-8, in
// another code page, or typed the words without their accents; a header
// that the reader cannot take then gets a hint about the file's encoding.
#include <string_view>

enum class Grafia {
    Ausente,           // the words are not in the line, in any form
    Exata,             // as the file format has them, in Windows-1252
    SemAcentos,        // NOS for NÓS
    Utf8,              // each accented letter as its two bytes of UTF-8
    OutraCodificacao,  // an accented letter as some other byte, or "?"
};

// `linha`: the line's bytes; `chave`: the header's words in UTF-8
// ("COORDENADAS DOS NÓS"). The form found at the first place that holds
// them; UTF-8 before another encoding before missing accents when a line
// mixes them.
Grafia GrafiaDaChave(std::string_view linha, std::string_view chave);
