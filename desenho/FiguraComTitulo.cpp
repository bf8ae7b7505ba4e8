/*
 * Puts a title band above a finished drawing without drawing the view again. The view's records
 * are copied, moved down by the band's height and appended to the band's own records.
 * FiguraDoDiagrama is the whole path: it draws the diagram, adds the band and works out the size
 * and title of the file. Lengths given in screen pixels are multiplied by the magnification and
 * rounded.
 */
#include "desenho/FiguraComTitulo.h"

#include <cmath>

namespace {

// Visitor that moves one record in place. Pens and fonts hold no position and stay as they are.
// std::visit needs an overload for each kind of record, so a new kind does not compile until it is
// handled here.
struct Deslocamento {
    int dx, dy;
    void operator()(PreencheRetangulo& r) const
    {
        // Opposite edges move together, so the rectangle keeps its size.
        r.Esquerda += dx;
        r.Direita += dx;
        r.Topo += dy;
        r.Base += dy;
    }
    void operator()(DefineCaneta&) const {}
    void operator()(DefineFonte&) const {}
    void operator()(MovePara& m) const { Move(m.X, m.Y); }
    void operator()(LinhaAte& l) const { Move(l.X, l.Y); }
    void operator()(EscreveTexto& t) const { Move(t.X, t.Y); }
    void operator()(EscreveRotulo& r) const { Move(r.X, r.Y); }
    void operator()(PreenchePoligono& p) const
    {
        for (Ponto& v : p.Vertices) Move(v.X, v.Y);
    }
    void Move(int& x, int& y) const
    {
        x += dx;
        y += dy;
    }
};

// Every coordinate of the records moved by (dx, dy).
void DeslocaDesenho(Desenho& desenho, int dx, int dy)
{
    for (RegistroDesenho& registro : desenho) std::visit(Deslocamento{dx, dy}, registro);
}

} // namespace

Desenho FiguraComTitulo(const Desenho& vista, int largura, double ampliacao, const std::string& titulo,
                        const std::string& nomeDaVista)
{
    // At a magnification of 1.5 the band is 42 pixels high, the margin 12 and the letters 24.
    const int faixa = static_cast<int>(std::lround(AlturaFaixaTitulo * ampliacao));
    const int margem = static_cast<int>(std::lround(8 * ampliacao));
    const int meio = faixa / 2;
    const int letras = static_cast<int>(std::lround(16 * ampliacao));
    Desenho d = {
        PreencheRetangulo{0, 0, largura + 1, faixa, Cor{255, 255, 255}},
        DefineFonte{"Arial", letras, Cor{0, 0, 0}},
        EscreveRotulo{margem, meio, titulo, 0, AlinhamentoH::Esquerda, AlinhamentoV::Meio},
        EscreveRotulo{largura - margem, meio, nomeDaVista, 0, AlinhamentoH::Direita, AlinhamentoV::Meio},
        DefineCaneta{Cor{190, 190, 190}, std::max(1, static_cast<int>(std::lround(ampliacao)))},
        MovePara{0, faixa - 1},
        LinhaAte{largura, faixa - 1},
    };
    // The caller's records are const, so a copy is moved.
    Desenho resto = vista;
    DeslocaDesenho(resto, 0, faixa);
    d.insert(d.end(), resto.begin(), resto.end());
    return d;
}

std::string NomeDaFigura(const OpcoesDiagrama& opcoes)
{
    return std::string(NomeDaVista(opcoes.vista)) + ", caso " + std::to_string(opcoes.Caso);
}

FiguraDiagrama FiguraDoDiagrama(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, const Quadro& quadro,
                                const Enquadramento& enquadramento)
{
    FiguraDiagrama f;
    const std::string nome = NomeDaFigura(opcoes);
    f.Largura = quadro.LarguraPixels();
    f.Registros = FiguraComTitulo(DesenhaDiagrama(e, opcoes, quadro, enquadramento), f.Largura, quadro.Ampliacao,
                                  e.Titulo, nome);
    // The same rounding as the band's height in FiguraComTitulo; if the two differed, the file's
    // height would not match its records.
    f.Altura = quadro.AlturaPixels() + static_cast<int>(std::lround(AlturaFaixaTitulo * quadro.Ampliacao));
    f.Titulo = e.Titulo + " — " + nome;
    return f;
}
