#pragma once
// A diagram as the view shows it, saved as a picture file chosen by the
// file's extension: SVG (the toolkit-free writer), PNG at twice the view's
// pixels, or PDF (an A4 page in landscape, vector), each under a band with
// the structure's title and the view's name.
#include <QString>

#include "desenho/Diagramas.h"

// Writes the file; throws a std::exception whose message says why it could
// not: an extension other than .svg, .png or .pdf, a name that reaches the
// data file `dados` (the picture is written through links), or a file that
// cannot be written (its name and the reason).
void ExportaDiagrama(const QString& nome, const EstruturaAnalisada& estrutura, const OpcoesDiagrama& opcoes,
                     int largura, int altura, const Enquadramento& enquadramento, const QString& dados);

inline const char* const MensagemNaoExportou = "Não foi possível exportar o diagrama";
