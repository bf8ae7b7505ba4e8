#pragma once
// What the drawing tests share: a small truss put into the model, readable
// records in failure messages, the lines and texts of a drawing, and the
// metafile read back by the independent readers (libwmf's wmf2svg and
// ImageMagick).
#include <ostream>
#include <string>
#include <vector>

#include "desenho/RegistroDesenho.h"
#include "texto/Real.h"

const Cor Branco{255, 255, 255};
const Cor Preto{0, 0, 0};
const Cor Vermelho{255, 0, 0};
const Cor Marinho{0, 0, 128};

struct NoTeste {
    Real X, Y;
};
struct BarraTeste {
    int Inicio, Fim;
};

// The model zeroed, then these nodes, bars and restrained nodes (1-based in
// the order given).
void DefineModelo(const std::vector<NoTeste>& nos, const std::vector<BarraTeste>& barras,
                  const std::vector<int>& apoios);
// The truss of the worked example: nodes (0, 0), (4, 0), (8, 0), (4, 3);
// bars 1–2, 2–3, 1–4, 2–4, 3–4; supports at nodes 1 and 3.
void ModeloExemplo();

void PrintTo(const PreencheRetangulo& r, std::ostream* os);
void PrintTo(const DefineCaneta& r, std::ostream* os);
void PrintTo(const MovePara& r, std::ostream* os);
void PrintTo(const LinhaAte& r, std::ostream* os);
void PrintTo(const DefineFonte& r, std::ostream* os);
void PrintTo(const EscreveTexto& r, std::ostream* os);
void PrintTo(const PreenchePoligono& r, std::ostream* os);
void PrintTo(const EscreveRotulo& r, std::ostream* os);

// The drawn lines, each from the current point, in the pen in force.
struct Segmento {
    int X1, Y1, X2, Y2;
    DefineCaneta Caneta;
    friend bool operator==(const Segmento&, const Segmento&) = default;
};
std::vector<Segmento> Segmentos(const Desenho& d);
std::vector<EscreveTexto> Textos(const Desenho& d);

// The picture as ImageMagick renders the metafile at 96 dots per inch.
struct Imagem {
    int Largura = 0, Altura = 0;
    std::vector<unsigned char> Rgb;  // 3 bytes a pixel, rows from the top
    Cor Pixel(int x, int y) const;
    // Some pixel within `raio` of (x, y) for which `teste` holds.
    template <class Teste>
    bool Perto(int x, int y, int raio, Teste teste) const
    {
        for (int j = y - raio; j <= y + raio; ++j)
            for (int i = x - raio; i <= x + raio; ++i)
                if (i >= 0 && j >= 0 && i < Largura && j < Altura && teste(Pixel(i, j))) return true;
        return false;
    }
};
Imagem RenderizaComImageMagick(const std::string& wmf);

// The drawing elements of wmf2svg's picture of the metafile, in WMF pixel
// units again: the first rectangle is taken as the background filled over
// (0, 0)–(largura + 1, altura + 1) and fixes libwmf's scale and offset.
struct LinhaSvg {
    double X1, Y1, X2, Y2, Espessura;
    std::string Cor;
};
struct TextoSvg {
    double X, Y, TamanhoFonte;
    std::string Texto, Fonte;
};
struct Svg {
    std::vector<LinhaSvg> Linhas;
    std::vector<TextoSvg> Textos;
};
Svg LeComWmf2svg(const std::string& wmf, int largura, int altura);

// The record names that `wmf2svg --wmf-diagnostics` lists, in order.
std::vector<std::string> RegistrosSegundoLibwmf(const std::string& wmf);
