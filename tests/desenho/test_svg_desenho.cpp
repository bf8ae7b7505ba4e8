// The SVG writer and the picture files' title band, on records.
#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "desenho/ApoioDesenho.h"
#include "desenho/FiguraComTitulo.h"
#include "desenho/SvgDesenho.h"
#include "texto/Erros.h"

namespace {

// Each byte that cannot belong to a well-formed character turns into its own U+FFFD, written EF BF
// BD: the surrogate ED A0 80 gives three, while C3 28 gives one and keeps the parenthesis. EF BF
// BE is well formed but barred from XML, so its three bytes give just one.
TEST(EscapaXml, CaracteresEspeciaisDeControleEUtf8Malformado)
{
    // The control-character literals are split because b and c are hex digits and would be read as
    // part of the escape before them.
    const struct {
        std::string entrada, saida;
    } casos[] = {
        {"Ponte <Pratt> & \"aço\" 'A'", "Ponte &lt;Pratt&gt; &amp; &quot;aço&quot; &apos;A&apos;"},
        {"tab\tfim", "tab\tfim"},
        {std::string("a\x01" "b\x1F" "c"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c"},
        {"\xC3\x28", "\xEF\xBF\xBD("},                 // a lead byte without its continuation
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is no character
        {"\xEF\xBF\xBE", "\xEF\xBF\xBD"},              // U+FFFE: XML refuses it
        {"×Ω😀", "×Ω😀"},
    };
    for (const auto& c : casos) EXPECT_EQ(EscapaXml(c.entrada), c.saida) << c.entrada;
}

// Each record kind as its element; lines cut at the picture's edges.
TEST(SvgDoDesenho, CadaRegistroComoSeuElemento)
{
    // The second line starts above the picture, at y -50, so that clipping shows; its pen is
    // dashed by the third field.
    const Desenho d = {
        PreencheRetangulo{0, 0, 101, 51, Branco},
        DefineCaneta{Cor{210, 30, 30}, 3},
        MovePara{10, 20}, LinhaAte{90, 20},
        DefineCaneta{Cor{0, 0, 128}, 1, true},
        MovePara{50, -50}, LinhaAte{50, 40},
        PreenchePoligono{{{1, 2}, {3, 4}, {5, 6}}, Cor{0, 140, 60}},
        DefineFonte{"Arial", 14, Cor{0, 70, 210}},
        EscreveRotulo{40, 30, "-27.50000", 45, AlinhamentoH::Centro, AlinhamentoV::Base, true},
        EscreveTexto{5, 6, "3", Branco},
    };
    const std::string svg = SvgDoDesenho(d, 100, 50, "A & B");
    // Searching backwards from position 0 can match only at the very start, so this pins the whole
    // prologue.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                        "width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">\n<title>A &amp; B</title>\n", 0), 0u);
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"101\" height=\"51\" fill=\"#ffffff\"/>"), std::string::npos);
    EXPECT_NE(svg.find("<line x1=\"10\" y1=\"20\" x2=\"90\" y2=\"20\" stroke=\"#d21e1e\" stroke-width=\"3\" "
                       "stroke-linecap=\"round\"/>"), std::string::npos);
    // The line is vertical, so cutting it at the top edge moves y1 from -50 to 0 and leaves x at
    // 50.
    EXPECT_NE(svg.find("<line x1=\"50\" y1=\"0\" x2=\"50\" y2=\"40\" stroke=\"#000080\" stroke-width=\"1\" "
                       "stroke-linecap=\"round\" stroke-dasharray=\"4 3\"/>"), std::string::npos);
    EXPECT_NE(svg.find("<polygon points=\"1,2 3,4 5,6\" fill=\"#008c3c\"/>"), std::string::npos);
    // The label's 45 degrees become -45, since SVG turns clockwise for positive angles; the
    // rotation is about the anchor (40, 30), and the fill comes from the font record before it.
    EXPECT_NE(svg.find("fill=\"#0046d2\" text-anchor=\"middle\" transform=\"rotate(-45 40 30)\">-27.50000</text>"),
              std::string::npos);
    EXPECT_NE(svg.find(">3</text>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// The folder nao-existe is never created, so opening the file fails.
TEST(GravaSvg, ArquivoQueNaoPodeSerCriadoNomeiaOArquivo)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Caminho("nao-existe/f.svg");
    try {
        GravaSvg({}, 10, 10, "t", nome);
        FAIL();
    } catch (const ErroEntradaSaida& e) {
        EXPECT_NE(std::string(e.what()).find(nome), std::string::npos) << e.what();
    }
    // With an existing folder the same call succeeds, and the bytes on disk must equal the string,
    // with no newline translated.
    GravaSvg({}, 10, 10, "t", pasta.Caminho("f.svg"));
    EXPECT_EQ(LeBytes(pasta.Caminho("f.svg")), SvgDoDesenho({}, 10, 10, "t"));
}

// The band: white, the title at the left, the view's name at the right,
// everything of the view moved under it.
TEST(FiguraComTitulo, FaixaComTituloEVistaDeslocadaParaBaixo)
{
    const Desenho vista = {PreencheRetangulo{0, 0, 101, 51, Branco}, MovePara{1, 2}, LinhaAte{3, 4},
                           PreenchePoligono{{{1, 2}}, Branco},
                           EscreveRotulo{7, 8, "x", 0, AlinhamentoH::Esquerda, AlinhamentoV::Topo}};
    const Desenho d = FiguraComTitulo(vista, 100, 2, "Ponte", "Deformada, caso 1");
    const int faixa = 2 * AlturaFaixaTitulo;
    // The band's seven records come first, so record k of the view stands at d[7 + k]; another
    // band record would shift every index below.
    ASSERT_EQ(d.size(), 7 + vista.size());
    EXPECT_EQ(std::get<PreencheRetangulo>(d[0]), (PreencheRetangulo{0, 0, 101, faixa, Branco}));
    EXPECT_EQ(std::get<DefineFonte>(d[1]).AlturaCelula, 32);
    EXPECT_EQ(std::get<EscreveRotulo>(d[2]).Texto, "Ponte");
    EXPECT_EQ(std::get<EscreveRotulo>(d[3]).Texto, "Deformada, caso 1");
    EXPECT_EQ(std::get<EscreveRotulo>(d[3]).Horizontal, AlinhamentoH::Direita);
    // The rectangle holds two corners, so both its y values move: 0 to faixa and 51 to 51 + faixa.
    EXPECT_EQ(std::get<PreencheRetangulo>(d[7]), (PreencheRetangulo{0, faixa, 101, 51 + faixa, Branco}));
    EXPECT_EQ(std::get<MovePara>(d[8]), (MovePara{1, 2 + faixa}));
    EXPECT_EQ(std::get<LinhaAte>(d[9]), (LinhaAte{3, 4 + faixa}));
    EXPECT_EQ(std::get<PreenchePoligono>(d[10]).Vertices[0], (Ponto{1, 2 + faixa}));
    EXPECT_EQ(std::get<EscreveRotulo>(d[11]).Y, 8 + faixa);
}

} // namespace
