#pragma once
// A picture's drawing records as an SVG document (UTF-8), readable by any
// browser or drawing program: one element per line, polygon and text, in
// the picture's pixels.
#include <string>

#include "desenho/RegistroDesenho.h"

// The document of a picture of largura × altura pixels, with `titulo` as its
// title element. Texts are escaped for XML; characters that XML cannot hold
// (control characters, malformed UTF-8) are replaced by U+FFFD. Lines are cut
// to the picture. Never fails.
std::string SvgDoDesenho(const Desenho& desenho, int largura, int altura, const std::string& titulo);

// Writes that document to the file `nome`, replacing it. Throws
// ErroEntradaSaida naming the file and the system's reason when it cannot
// be created or written.
void GravaSvg(const Desenho& desenho, int largura, int altura, const std::string& titulo, const std::string& nome);

// A text escaped for XML content and attribute values (see above).
std::string EscapaXml(const std::string& texto);
