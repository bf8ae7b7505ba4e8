#pragma once
// A file's name as the system has it (bytes) carried in the window's texts.
// Qt decodes a name's bytes as UTF-8 and puts U+FFFD for each byte that is
// not (QFile::decodeName), which encodes back to other bytes: such a file,
// opened on the command line or chosen in a dialog, could not be opened
// again. Here every byte that is not part of a UTF-8 character travels in
// the QString as a code unit of its own, U+DC00 + the byte (a lone low
// surrogate, which no valid text holds), so that the name gives back its
// very bytes; a name in UTF-8 is the same text either way.
#include <string>
#include <string_view>

#include <QString>

// The bytes of a name (a path) as the window keeps it.
QString NomeNaJanela(std::string_view bytes);

// The bytes of a name the window keeps, as open() takes them.
std::string NomeNoSistema(const QString& nome);

// A path as a file dialog gives it, whose names the dialog shows with
// U+FFFD for bytes that are not UTF-8 (and the recent files' list keeps
// so): each such part of the path is taken for the one entry of its folder
// that the dialog showed that way, if there is exactly one. Any other path
// is returned as it is.
QString NomeEscolhido(const QString& nome);

// Whether the name (its bytes, links followed) is a regular file.
bool EhArquivoComum(const QString& nome);
