#pragma once
// A picture file of a view: the view's records under a band that names the
// structure (its title, at the left) and what the view shows (at the right).
#include <string>

#include "desenho/Diagramas.h"
#include "desenho/RegistroDesenho.h"

// Height of the band, in screen pixels.
constexpr int AlturaFaixaTitulo = 28;

// The records of a picture `ampliacao` × AlturaFaixaTitulo pixels taller
// than the view's (largura pixels wide): the band, then every record of
// `vista` moved down under it.
Desenho FiguraComTitulo(const Desenho& vista, int largura, double ampliacao, const std::string& titulo,
                        const std::string& nomeDaVista);

// What a picture file of the diagram says it shows: "Esforços normais, caso 2".
std::string NomeDaFigura(const OpcoesDiagrama& opcoes);

// The picture file of a diagram as the view shows it: the band with the
// structure's title and NomeDaFigura over the diagram; its size is the
// view's pixels, AlturaFaixaTitulo screen pixels taller.
struct FiguraDiagrama {
    Desenho Registros;
    int Largura = 0, Altura = 0;  // pixels
    std::string Titulo;           // "title — Esforços normais, caso 2", for the file's own title
};
FiguraDiagrama FiguraDoDiagrama(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, const Quadro& quadro,
                                const Enquadramento& enquadramento = {});
