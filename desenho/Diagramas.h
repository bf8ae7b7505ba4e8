#pragma once
// The diagrams of the results as drawing records, free of any toolkit: the
// deformed shape, the axial forces and the loads with the reactions of one
// load case of an analysed structure, fitted into a view and drawn as the
// user zoomed and panned it. The window paints the records, the SVG writer
// and the exports write them.
#include <string>

#include "desenho/EstruturaAnalisada.h"
#include "desenho/RegistroDesenho.h"

enum class Vista { Deformada, EsforcosNormais, CargasEReacoes };

// "Deformada", "Esforços normais", "Cargas e reações".
const char* NomeDaVista(Vista vista);

// The case a picture shows: `caso` when within 1..NumCasos of the
// structure, else 0 (the structure alone).
int CasoValido(const EstruturaAnalisada& e, int caso);

struct OpcoesDiagrama {
    Vista vista = Vista::Deformada;
    int Caso = 1;            // 1..NumCasos of the structure
    Real Fator = 0;          // of the deformed shape; not above 0 (or not finite): the automatic one
    bool MostrarValores = true;
};

// The view: its size in screen pixels, and how many pixels of the picture
// stand for one of them (1 on the screen, 2 for a sharper picture file).
// The records are in the picture's pixels, pens and letters included.
struct Quadro {
    int Largura = 0;
    int Altura = 0;
    double Ampliacao = 1;
    int LarguraPixels() const;
    int AlturaPixels() const;
};

// The user's zoom and pan over the fitted picture, in screen pixels: a
// point p of the fitted picture is seen at Zoom·p + (DeslocX, DeslocY).
struct Enquadramento {
    double Zoom = 1, DeslocX = 0, DeslocY = 0;
    // Zooms by `fator` about the screen point (x, y), which stays where it
    // is; the zoom stays within ZoomMinimo..ZoomMaximo.
    void Amplia(double fator, double x, double y);
    void Desloca(double dx, double dy);
};
constexpr double ZoomMinimo = 0.2;
constexpr double ZoomMaximo = 5000;

// Model point → picture pixel: x = OrigemX + Escala·X, y = OrigemY − Escala·Y
// (Y points up in the model, down in the picture).
struct Transformacao2D {
    double Escala = 1, OrigemX = 0, OrigemY = 0;
    double X(Real x) const;
    double Y(Real y) const;
};

// The factor that draws the largest displacement of the case as a tenth of
// the structure's largest dimension (width or height); 1 when nothing moves
// or the structure has no extent.
Real FatorAutomatico(const EstruturaAnalisada& e, int caso);
// The factor the deformed shape is drawn with: the user's when above 0 and
// finite, otherwise the automatic one.
Real FatorEmUso(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes);
// The factor as the corner of the picture shows it: three significant
// digits ("244", "0.0125", "1.23e+07").
std::string TextoDoFator(Real fator);

// Where node n is drawn in this view: its coordinates, moved by `fator`
// (the factor in use, worked out once for all the nodes of a picture)
// times its displacement in the deformed shape.
void PosicaoComFator(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, Real fator, int n, Real& X, Real& Y);

// The transform that fits the drawn nodes into the view's free area
// (keeping the aspect ratio, centred), then applies the user's zoom and pan
// and the picture's pixels.
Transformacao2D TransformacaoDoDiagrama(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes,
                                        const Quadro& quadro, const Enquadramento& enquadramento = {});

// The picture: a white background, then the view. Values are written with
// four significant digits, a force beside an arrow as its magnitude (the
// arrow shows its sense). Labels keep their size in screen pixels at any
// zoom; where labels compete for room the larger values are placed first,
// each at the first of its places that covers neither a line nor another
// label (over a line, on its white ground, only when no place beside is
// free, and left out when every place overlaps a label). A bar's value is
// written only where the bar, as seen, is long enough to carry it, so
// zooming in shows more of them. A case outside 1..NumCasos draws the
// structure alone.
Desenho DesenhaDiagrama(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, const Quadro& quadro,
                        const Enquadramento& enquadramento = {});

// What the pointer rests on at the screen point (x, y): a node within a few
// pixels, otherwise a bar within a few pixels, otherwise nothing.
struct ItemDiagrama {
    enum Tipo { Nenhum, No, Barra } Tipo = Nenhum;
    int Numero = 0;
    friend bool operator==(const ItemDiagrama&, const ItemDiagrama&) = default;
};
ItemDiagrama ItemEm(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, const Quadro& quadro,
                    const Enquadramento& enquadramento, double x, double y);
// The tooltip of an item in the case: a bar's number, nodes, force, length
// and area; a node's number, coordinates, displacements, loads and the
// reactions of its supports. The numbers whole, in the tables' general form
// (twelve significant digits), where the labels show four.
std::string TextoDaDica(const EstruturaAnalisada& e, int caso, const ItemDiagrama& item);
