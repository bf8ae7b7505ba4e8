/*
 * Sets up small trusses for the drawing tests and turns drawings back into values they can
 * compare. DefineModelo overwrites the global model, so the last call decides what is drawn. A
 * Desenho is replayed record by record into segments and texts, while a metafile on disk goes
 * through ImageMagick, which gives pixels, or wmf2svg, which gives lines and texts in WMF units.
 * Those two conversions leave their output beside the metafile, with .ppm or .svg added to its
 * name. A command that fails is recorded as a test failure, but the function still goes on to read
 * its output.
 */
#include "desenho/ApoioDesenho.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <type_traits>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "calculo/Modelo.h"

using namespace RotinasCalculo;

void DefineModelo(const std::vector<NoTeste>& nos, const std::vector<BarraTeste>& barras,
                  const std::vector<int>& apoios)
{
    // The loops write only the entries given, so a small truss set after a larger one would
    // otherwise keep old data. Materials, sections and loads stay as ZeraModelo leaves them.
    ZeraModelo();
    NumNos = static_cast<std::int32_t>(nos.size());
    for (std::size_t n = 0; n < nos.size(); ++n) {
        // The lists count from 0 and the model from 1; column 1 is x and column 2 is y.
        Coordenadas[n + 1][1] = nos[n].X;
        Coordenadas[n + 1][2] = nos[n].Y;
    }
    NumBarras = static_cast<std::int32_t>(barras.size());
    for (std::size_t b = 0; b < barras.size(); ++b) {
        // Node numbers are copied as given, already counted from 1: {1, 4} joins the first and the
        // fourth node.
        Incidencias[b + 1][1] = barras[b].Inicio;
        Incidencias[b + 1][2] = barras[b].Fim;
    }
    NumApoios = static_cast<std::int32_t>(apoios.size());
    for (std::size_t j = 0; j < apoios.size(); ++j) NoApoio[j + 1] = apoios[j];
}

void ModeloExemplo()
{
    DefineModelo({{0, 0}, {4, 0}, {8, 0}, {4, 3}}, {{1, 2}, {2, 3}, {1, 4}, {2, 4}, {3, 4}}, {1, 3});
}

namespace {
std::string TextoCor(const Cor& c)
{
    std::ostringstream s;
    s << "(" << c.Vermelho << "," << c.Verde << "," << c.Azul << ")";
    return s.str();
}
} // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads stay in the records'
// own namespace, outside the unnamed one. Without them a failed comparison would not show the
// fields in this form.
void PrintTo(const PreencheRetangulo& r, std::ostream* os)
{
    *os << "PreencheRetangulo{" << r.Esquerda << "," << r.Topo << "," << r.Direita << "," << r.Base << ","
        << TextoCor(r.Preenchimento) << "}";
}
void PrintTo(const DefineCaneta& r, std::ostream* os)
{
    *os << "DefineCaneta{" << TextoCor(r.Traco) << "," << r.Largura << (r.Tracejada ? ",tracejada" : "") << "}";
}
void PrintTo(const PreenchePoligono& r, std::ostream* os)
{
    *os << "PreenchePoligono{";
    for (const Ponto& v : r.Vertices) *os << "(" << v.X << "," << v.Y << ")";
    *os << "," << TextoCor(r.Preenchimento) << "}";
}
// The two alignments are printed as their numbers, side by side.
void PrintTo(const EscreveRotulo& r, std::ostream* os)
{
    *os << "EscreveRotulo{" << r.X << "," << r.Y << ",\"" << r.Texto << "\"," << r.Angulo << "°,"
        << static_cast<int>(r.Horizontal) << static_cast<int>(r.Vertical) << (r.ComFundo ? ",fundo" : "") << "}";
}
void PrintTo(const MovePara& r, std::ostream* os) { *os << "MovePara{" << r.X << "," << r.Y << "}"; }
void PrintTo(const LinhaAte& r, std::ostream* os) { *os << "LinhaAte{" << r.X << "," << r.Y << "}"; }
void PrintTo(const DefineFonte& r, std::ostream* os)
{
    *os << "DefineFonte{" << r.Familia << "," << r.AlturaCelula << "," << TextoCor(r.Letras) << "}";
}
void PrintTo(const EscreveTexto& r, std::ostream* os)
{
    *os << "EscreveTexto{" << r.X << "," << r.Y << ",\"" << r.Texto << "\"," << TextoCor(r.Fundo) << "}";
}

std::vector<Segmento> Segmentos(const Desenho& d)
{
    std::vector<Segmento> segmentos;
    // A line drawn before any MovePara starts at (0, 0), in a default pen.
    int x = 0, y = 0;
    DefineCaneta caneta;
    for (const auto& registro : d) {
        if (const auto* c = std::get_if<DefineCaneta>(&registro)) caneta = *c;
        if (const auto* m = std::get_if<MovePara>(&registro)) x = m->X, y = m->Y;
        if (const auto* l = std::get_if<LinhaAte>(&registro)) {
            // The pen is copied into the segment, so a later DefineCaneta does not alter it. The
            // point moves only after the push: a move to (0, 0) and lines to (4, 0) and (4, 3)
            // give (0, 0)–(4, 0) and (4, 0)–(4, 3).
            segmentos.push_back({x, y, l->X, l->Y, caneta});
            x = l->X, y = l->Y;
        }
    }
    return segmentos;
}

std::vector<EscreveTexto> Textos(const Desenho& d)
{
    std::vector<EscreveTexto> textos;
    for (const auto& registro : d)
        if (const auto* t = std::get_if<EscreveTexto>(&registro)) textos.push_back(*t);
    return textos;
}

Cor Imagem::Pixel(int x, int y) const
{
    // In an image 10 wide, pixel (2, 1) starts at byte 3 * (1 * 10 + 2) = 36. The caller keeps x
    // and y inside the image, as Perto does.
    const std::size_t i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(Largura) + static_cast<std::size_t>(x));
    return {Rgb[i], Rgb[i + 1], Rgb[i + 2]};
}

Imagem RenderizaComImageMagick(const std::string& wmf)
{
    const std::string ppm = wmf + ".ppm";
    std::string erros;
    // The density comes before the input because it governs how the metafile is rasterised on
    // reading. Depth 8 gives one byte per channel, the maximum of 255 checked below.
    const int status = ExecutaComando("convert-im6.q16 -density 96 '" + wmf + "' -depth 8 'ppm:" + ppm + "'", nullptr, &erros);
    EXPECT_EQ(status, 0) << erros;
    // Binary PPM: "P6", width, height, 255, each after one blank, then the pixels.
    std::istringstream s(LeBytes(ppm));
    std::string magico;
    int maximo = 0;
    Imagem img;
    s >> magico >> img.Largura >> img.Altura >> maximo;
    // Exactly one blank is dropped: skipping white space would also eat first pixels whose bytes
    // happen to be 10 or 32.
    s.get();
    EXPECT_EQ(magico, "P6");
    EXPECT_EQ(maximo, 255);
    // A negative size would turn into a huge unsigned one, so it counts as 0.
    img.Rgb.resize(3 * static_cast<std::size_t>(std::max(img.Largura, 0)) * static_cast<std::size_t>(std::max(img.Altura, 0)));
    s.read(reinterpret_cast<char*>(img.Rgb.data()), static_cast<std::streamsize>(img.Rgb.size()));
    EXPECT_EQ(static_cast<std::size_t>(s.gcount()), img.Rgb.size());
    return img;
}

namespace {
double Atributo(const std::string& elemento, const std::string& nome)
{
    // The blank before the name keeps "width" from matching inside "stroke-width". A missing
    // attribute gives NaN, which equals nothing.
    std::smatch m;
    if (!std::regex_search(elemento, m, std::regex(" " + nome + "=\"([-0-9.]+)\""))) return NAN;
    return std::stod(m[1]);
}
std::string Estilo(const std::string& elemento, const std::string& nome)
{
    std::smatch m;
    // The colon right after the name tells "stroke" from "stroke-width"; the value ends at a
    // semicolon or at the closing quote.
    if (!std::regex_search(elemento, m, std::regex(nome + ":([^;\"]+)"))) return "";
    return m[1];
}
} // namespace

Svg LeComWmf2svg(const std::string& wmf, int largura, int altura)
{
    const std::string svg = wmf + ".svg";
    std::string erros;
    const int status = ExecutaComando("wmf2svg --maxwidth=" + std::to_string(largura) + " --maxheight=" +
                                          std::to_string(altura) + " -o '" + svg + "' '" + wmf + "'",
                                      nullptr, &erros);
    EXPECT_EQ(status, 0) << erros;
    const std::string texto = LeBytes(svg);

    std::smatch m;
    Svg resultado;
    // Without the background there is no scale to convert by, so the result goes back empty.
    if (!std::regex_search(texto, m, std::regex("<rect[^>]*>"))) {
        ADD_FAILURE() << "sem o retângulo do fundo:\n" << texto;
        return resultado;
    }
    const std::string fundo = m[0];
    const double x0 = Atributo(fundo, "x"), y0 = Atributo(fundo, "y");
    // SVG units per WMF pixel. For largura 787, a background 394 wide starting at x = 10 gives 394
    // / 788 = 0.5, and an SVG x of 110 becomes (110 - 10) / 0.5 = 200.
    const double kx = Atributo(fundo, "width") / (largura + 1), ky = Atributo(fundo, "height") / (altura + 1);
    const auto X = [&](double v) { return (v - x0) / kx; };
    const auto Y = [&](double v) { return (v - y0) / ky; };

    const std::regex linha("<line[^>]*>"), textoSvg("<text([^>]*)>\\s*([^<]*)</text>");
    for (std::sregex_iterator i(texto.begin(), texto.end(), linha), fim; i != fim; ++i) {
        const std::string e = i->str();
        // Positions lose the offset and the scale, but a thickness only the scale. A line without
        // stroke-width makes std::stod throw.
        resultado.Linhas.push_back({X(Atributo(e, "x1")), Y(Atributo(e, "y1")), X(Atributo(e, "x2")),
                                    Y(Atributo(e, "y2")), std::stod(Estilo(e, "stroke-width")) / kx,
                                    Estilo(e, "stroke")});
    }
    // wmf2svg places a text by a matrix whose last two numbers are the
    // start of its baseline.
    const std::regex matriz("matrix\\([-0-9. ]* ([-0-9.]+) ([-0-9.]+)\\)");
    for (std::sregex_iterator i(texto.begin(), texto.end(), textoSvg), fim; i != fim; ++i) {
        const std::string e = (*i)[1];
        std::smatch t;
        // A text without a matrix has no position to convert and is left out.
        if (!std::regex_search(e, t, matriz)) continue;
        resultado.Textos.push_back({X(std::stod(t[1])), Y(std::stod(t[2])), std::stod(Estilo(e, "font-size")) / ky,
                                    (*i)[2], Estilo(e, "font-family")});
    }
    return resultado;
}

std::vector<std::string> RegistrosSegundoLibwmf(const std::string& wmf)
{
    std::string erros;
    // The picture is thrown away; the record names are taken from the command's error output,
    // repeats included.
    const int status = ExecutaComando("wmf2svg --wmf-diagnostics -o /dev/null '" + wmf + "'", nullptr, &erros);
    EXPECT_EQ(status, 0) << erros;
    std::vector<std::string> nomes;
    const std::regex registro("New Record: ([A-Z]+)");
    for (std::sregex_iterator i(erros.begin(), erros.end(), registro), fim; i != fim; ++i) nomes.push_back((*i)[1]);
    return nomes;
}
