#pragma once
// The drawing of the structure: the bars in the bar colour, optionally with
// their numbers, and a red triangle under every restrained node, fitted into
// a picture of W × H pixels and moved right by the horizontal shift.
#include <functional>

#include "desenho/ConfiguracaoDesenho.h"
#include "desenho/RegistroDesenho.h"

// The picture file of every drawing, in the current working directory.
inline constexpr const char* NomeArquivoDesenho = "desenho.wmf";

// The size of the main window's picture area, in pixels.
constexpr int LarguraFigura = 787;
constexpr int AlturaFigura = 379;

// The records hold coordinates within ±LimiteCoordenada: a line that runs
// further out is cut at that square (keeping its direction), a text whose
// corner lies beyond it is left out; neither could reach the picture.
constexpr int LimiteCoordenada = 1 << 20;

// Records the picture of the structure held in the truss model, with the
// settings `configuracao`, for a picture area of largura × altura pixels
// shifted DeslocamentoHorizontal pixels to the right. Reads the model
// (NumNos, Coordenadas, NumBarras, Incidencias, NumApoios, NoApoio) and
// writes nothing. A bar or a support whose node lies outside 1..NumNos is
// left out. Throws ErroConversao "'Escala' is not a valid floating point
// value" when the scale text is no number with "." as the decimal separator
// (blanks around it allowed), or when the scale it makes is not finite.
Desenho DesenhaEstrutura(const ConfiguracaoDesenho& configuracao, int largura, int altura,
                         int DeslocamentoHorizontal);

// The drawing command: records the picture as above, hands it to `mostra`
// (the window shows it; may be empty), then writes it as the placeable
// metafile "desenho.wmf" in the current working directory, replacing the old
// one. A bad scale throws before anything is shown or written; a file that
// cannot be written throws ErroEntradaSaida, naming it and the system's
// reason, after the picture was shown.
void DesenhaEGravaEstrutura(const ConfiguracaoDesenho& configuracao, int largura, int altura,
                            int DeslocamentoHorizontal,
                            const std::function<void(const Desenho&)>& mostra = {});
