#pragma once
// Windows-1252, the code page of the data file and of the report, against
// the program's own text, which is UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every byte has a character: 80..9F through the code page's table (the five
// bytes it leaves undefined stand for the C1 control of the same number),
// every other byte is the Latin-1 character of the same number.
std::string Cp1252ParaUtf8(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text, or nothing when the text holds a
// character the code page cannot hold (or is not valid UTF-8); then
// *posicao receives the 0-based index, in characters, of the first such one.
std::optional<std::string> Utf8ParaCp1252(std::string_view texto, std::size_t* posicao = nullptr);

// Decodes the UTF-8 character that starts at texto[i] (i < texto.size())
// and moves i past it. Gives nothing, and leaves i where it was, for a
// malformed sequence: a byte that starts none, a cut or an overlong one, a
// surrogate or a code point beyond 10FFFF.
std::optional<char32_t> ProximoCaractere(std::string_view texto, std::size_t& i);

// The characters of a UTF-8 text, counted as code points.
std::size_t ContaCaracteres(std::string_view texto);

// True when every byte is below 80 hex: the same text in UTF-8 and in
// Windows-1252 (the report's lines of numbers). Eight bytes at a time.
bool EhAscii(std::string_view texto);
