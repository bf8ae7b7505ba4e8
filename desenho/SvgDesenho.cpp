/*
 * Turns a list of drawing records into SVG text and writes it to a file. One visitor goes through
 * the records in order, appending to a shared string; pen, font and move records produce no output
 * and only change the state that later records read. Lines pass through the clipping tracer, which
 * calls back with the moves and strokes left inside the picture, while rectangles, polygons and
 * texts are written uncut. Both kinds of text end in one routine that works from the baseline, so
 * each caller first converts its own corner or alignment.
 */
#include "desenho/SvgDesenho.h"

#include <algorithm>
#include <optional>

#include "desenho/MedidasTexto.h"
#include "desenho/TracadoRecortado.h"
#include "sistema/ArquivoEscrita.h"
#include "texto/Cp1252.h"
#include "texto/Numeros.h"

namespace {

const char* const Substituto = "\xEF\xBF\xBD";  // U+FFFD

// What XML 1.0 allows in a document.
bool PermitidoEmXml(char32_t c)
{
    // The gaps between the ranges leave out the other control characters, the surrogates, and
    // U+FFFE and U+FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           c >= 0x10000;
}

std::string CorSvg(const Cor& c)
{
    // Without the clamp a channel of 300 would print as the three digits 12c and spoil the
    // six-digit colour; held to 255 it gives ff.
    const auto canal = [](int v) { return std::clamp(v, 0, 255); };
    return FormataC("#%02x%02x%02x", canal(c.Vermelho), canal(c.Verde), canal(c.Azul));
}

std::string Numero(double v) { return FormataC("%.6g", v); }

// The records as SVG elements, with the pen, font and current point they set.
class EscritorSvg {
public:
    // The tracer's callback captures this, so a copy of the writer would send its lines through
    // the original object; use one instance, by reference. The string must outlive it.
    EscritorSvg(std::string& saida, int largura, int altura)
        : saida_(saida),
          tracado_(RetanguloReal{0, 0, static_cast<Real>(largura), static_cast<Real>(altura)},
                   [this](bool linha, int x, int y) { Ponto(linha, x, y); })
    {
    }
    void operator()(const PreencheRetangulo& r)
    {
        // An inverted rectangle gets size 0, since SVG does not accept a negative width or height.
        saida_ += "<rect x=\"" + std::to_string(r.Esquerda) + "\" y=\"" + std::to_string(r.Topo) + "\" width=\"" +
                  std::to_string(std::max(0, r.Direita - r.Esquerda)) + "\" height=\"" +
                  std::to_string(std::max(0, r.Base - r.Topo)) + "\" fill=\"" + CorSvg(r.Preenchimento) + "\"/>\n";
    }
    void operator()(const DefineCaneta& c) { caneta_ = c; }
    void operator()(const MovePara& m) { tracado_.MovePara(m.X, m.Y); }
    // The tracer calls Ponto before returning, so the stroke takes the pen in force at this
    // record. A segment wholly outside the picture writes nothing.
    void operator()(const LinhaAte& l) { tracado_.LinhaAte(l.X, l.Y); }
    void operator()(const DefineFonte& f) { fonte_ = f; }
    void operator()(const PreenchePoligono& p)
    {
        saida_ += "<polygon points=\"";
        for (std::size_t i = 0; i < p.Vertices.size(); ++i) {
            if (i > 0) saida_ += ' ';
            saida_ += std::to_string(p.Vertices[i].X);
            saida_ += ',';
            saida_ += std::to_string(p.Vertices[i].Y);
        }
        saida_ += "\" fill=\"" + CorSvg(p.Preenchimento) + "\"/>\n";
    }
    // The box's top-left corner at (X, Y): the baseline an ascent lower.
    void operator()(const EscreveTexto& t)
    {
        Texto(t.X, t.Y + Ascendente(TamanhoDaLetra(fonte_.AlturaCelula)), t.Texto, "start", 0, true, t.Fundo);
    }
    void operator()(const EscreveRotulo& r)
    {
        const double letra = TamanhoDaLetra(fonte_.AlturaCelula);
        const double ascendente = Ascendente(letra), descendente = Descendente(letra);
        // Distance from the anchor down to the baseline. With an ascent of 12 and a descent of 4
        // it is 12 for Topo, 4 for Meio (the box runs from 8 above to 8 below the anchor) and -4
        // for Base.
        const double base = r.Vertical == AlinhamentoV::Topo  ? ascendente
                            : r.Vertical == AlinhamentoV::Meio ? (ascendente - descendente) / 2
                                                               : -descendente;
        const char* ancora = r.Horizontal == AlinhamentoH::Esquerda ? "start"
                             : r.Horizontal == AlinhamentoH::Centro ? "middle"
                                                                    : "end";
        // The turn is about the anchor r.Y, not the baseline, hence the separate last argument.
        Texto(r.X, r.Y + base, r.Texto, ancora, r.Angulo, r.ComFundo, r.Fundo, r.Y);
    }

private:
    // Receives the clipped path: a move only sets the start of the next line. The tracer sends one
    // whenever a stroke does not begin where the last one ended, so x0_, y0_ is the true start.
    void Ponto(bool linha, int x, int y)
    {
        if (linha) {
            // Segments are separate elements, so the round caps are what closes the corners
            // between consecutive ones.
            saida_ += "<line x1=\"" + std::to_string(x0_) + "\" y1=\"" + std::to_string(y0_) + "\" x2=\"" +
                      std::to_string(x) + "\" y2=\"" + std::to_string(y) + "\" stroke=\"" + CorSvg(caneta_.Traco) +
                      "\" stroke-width=\"" + std::to_string(std::max(caneta_.Largura, 1)) +
                      "\" stroke-linecap=\"round\"";
            // Dashes grow with the pen: width 2 gives 8 on, 6 off. The round caps add half a width
            // to each end, so 10 and 4 are seen.
            if (caneta_.Tracejada)
                saida_ += " stroke-dasharray=\"" + std::to_string(4 * std::max(caneta_.Largura, 1)) + " " +
                          std::to_string(3 * std::max(caneta_.Largura, 1)) + "\"";
            saida_ += "/>\n";
        }
        x0_ = x;
        y0_ = y;
    }
    // A background is a box of that colour under the letters, as wide as
    // the text's estimated width; both turned about the anchor (x, yGiro).
    void Texto(int x, double yBase, const std::string& texto, const char* ancora, double angulo, bool comFundo,
               const Cor& fundo, int yGiro = 0)
    {
        // SVG turns clockwise for positive angles with y downwards, while Angulo is
        // counter-clockwise, hence the minus sign.
        const std::string giro = angulo != 0 ? " transform=\"rotate(" + Numero(-angulo) + " " + std::to_string(x) +
                                                   " " + std::to_string(yGiro) + ")\""
                                             : "";
        const double letra = TamanhoDaLetra(fonte_.AlturaCelula);
        if (comFundo) {
            // One pixel of margin on each side. For an estimated width of 40 at x = 100 the box
            // runs from 99 to 141 for start, 79 to 121 for middle and 59 to 101 for end.
            const double largura = LarguraEstimada(texto, fonte_.AlturaCelula) + 2;
            const std::string a(ancora);
            const double esquerda = a == "start" ? x - 1 : a == "middle" ? x - largura / 2 : x - largura + 1;
            // Must come before the text element: SVG paints in document order, and the box would
            // otherwise hide the letters.
            saida_ += "<rect x=\"" + Numero(esquerda) + "\" y=\"" + Numero(yBase - Ascendente(letra)) +
                      "\" width=\"" + Numero(largura) + "\" height=\"" + Numero(fonte_.AlturaCelula) + "\" fill=\"" +
                      CorSvg(fundo) + "\"" + giro + "/>\n";
        }
        saida_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + Numero(yBase) + "\" font-family=\"" +
                  EscapaXml(fonte_.Familia) + ", Liberation Sans, sans-serif\" font-size=\"" + Numero(letra) +
                  "\" fill=\"" + CorSvg(fonte_.Letras) + "\"";
        // start is SVG's default anchor, so it is left out.
        if (std::string(ancora) != "start") saida_ += std::string(" text-anchor=\"") + ancora + "\"";
        saida_ += giro + ">" + EscapaXml(texto) + "</text>\n";
    }

    std::string& saida_;
    DefineCaneta caneta_;
    // In force for texts that come before the first font record.
    DefineFonte fonte_{"Arial", 14, Cor{}};
    int x0_ = 0, y0_ = 0;
    TracadoRecortado tracado_;
};

} // namespace

std::string EscapaXml(const std::string& texto)
{
    std::string saida;
    saida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t inicio = i;
        // On success i has moved past the character, so inicio to i spans its original bytes,
        // which the default case copies unchanged.
        const auto codigo = ProximoCaractere(texto, i);
        // A malformed sequence loses one byte; a character XML does not
        // allow, the whole of it.
        if (!codigo) ++i;
        if (!codigo || !PermitidoEmXml(*codigo)) {
            saida += Substituto;
            continue;
        }
        switch (*codigo) {
        case '&': saida += "&amp;"; break;
        case '<': saida += "&lt;"; break;
        case '>': saida += "&gt;"; break;
        case '"': saida += "&quot;"; break;
        case '\'': saida += "&apos;"; break;
        default: saida.append(texto, inicio, i - inicio);
        }
    }
    return saida;
}

std::string SvgDoDesenho(const Desenho& desenho, int largura, int altura, const std::string& titulo)
{
    // Held before use, so that the header, the viewBox and the clipping box agree and none is
    // empty.
    largura = std::clamp(largura, 1, 1 << 16);
    altura = std::clamp(altura, 1, 1 << 16);
    std::string saida = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                        std::to_string(largura) + "\" height=\"" + std::to_string(altura) + "\" viewBox=\"0 0 " +
                        std::to_string(largura) + " " + std::to_string(altura) + "\">\n<title>" + EscapaXml(titulo) +
                        "</title>\n";
    EscritorSvg escritor(saida, largura, altura);
    // The order of the records matters twice: for the state they set and for what is painted over
    // what.
    for (const RegistroDesenho& registro : desenho) std::visit(escritor, registro);
    return saida + "</svg>\n";
}

void GravaSvg(const Desenho& desenho, int largura, int altura, const std::string& titulo, const std::string& nome)
{
    // The whole document is built before the file is opened, so a failure while building it does
    // not touch the file.
    const std::string bytes = SvgDoDesenho(desenho, largura, altura, titulo);
    ArquivoTextoEscrita arquivo(nome, ArquivoTextoEscrita::Modo::Substituicao);
    arquivo.Escreve(bytes);
    arquivo.Fecha();
}
