// The placeable metafile: its headers and records byte by byte, and the
// picture that independent readers (libwmf's wmf2svg, ImageMagick) make of
// it: lines, colours and texts where the drawing records put them.
#include <algorithm>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "calculo/Modelo.h"
#include "desenho/ApoioDesenho.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/MetafileWmf.h"

namespace {

constexpr int W = 787, H = 379;

struct RegistroLido {
    std::uint16_t funcao;
    std::vector<std::int16_t> p;  // the parameters as signed words
};
struct WmfLido {
    std::vector<std::uint16_t> placavel, cabecalho;
    std::vector<RegistroLido> registros;
};

std::uint16_t PalavraEm(const std::string& b, std::size_t i)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}

// Splits the file into its two headers and its records, by the records'
// sizes; fails the test when a size runs past the end.
WmfLido LeWmf(const std::string& b)
{
    WmfLido w;
    if (b.size() < 40) {
        ADD_FAILURE() << "curto demais: " << b.size();
        return w;
    }
    for (std::size_t i = 0; i < 22; i += 2) w.placavel.push_back(PalavraEm(b, i));
    for (std::size_t i = 22; i < 40; i += 2) w.cabecalho.push_back(PalavraEm(b, i));
    for (std::size_t i = 40; i < b.size();) {
        const std::uint32_t tamanho = PalavraEm(b, i) | static_cast<std::uint32_t>(PalavraEm(b, i + 2)) << 16;
        if (tamanho < 3 || i + 2 * tamanho > b.size()) {
            ADD_FAILURE() << "registro de " << tamanho << " palavras no byte " << i;
            break;
        }
        RegistroLido r{PalavraEm(b, i + 4), {}};
        for (std::size_t k = 3; k < tamanho; ++k) r.p.push_back(static_cast<std::int16_t>(PalavraEm(b, i + 2 * k)));
        w.registros.push_back(r);
        i += 2 * tamanho;
    }
    return w;
}

std::string Grava(const PastaTemporaria& pasta, const Desenho& d, const std::string& nome = "f.wmf")
{
    const std::string caminho = pasta.Caminho(nome);
    GravaMetafile(d, W, H, caminho);
    return caminho;
}

Desenho Exemplo(int P = 0)
{
    ModeloExemplo();
    return DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, P);
}

TEST(MetafileWmf, CabecalhosPlacavelEDoMetafile)
{
    const std::string b = MetafileWmf(Exemplo(), W, H);
    // Key, handle, box 0, 0, 787, 379, 96 per inch, reserved, checksum 5519.
    EXPECT_EQ(b.substr(0, 22), std::string("\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x13\x03\x7B\x01\x60\0\0\0\0\0\x19\x55", 22));
    const WmfLido w = LeWmf(b);
    ASSERT_EQ(w.cabecalho.size(), 9u);
    EXPECT_EQ(w.cabecalho[0], 1);       // in memory
    EXPECT_EQ(w.cabecalho[1], 9);       // header words
    EXPECT_EQ(w.cabecalho[2], 0x0300);  // version
    EXPECT_EQ(w.cabecalho[3] | w.cabecalho[4] << 16, (b.size() - 22) / 2);
    EXPECT_EQ(w.cabecalho[6] | w.cabecalho[7] << 16, 28u);  // the font record is the largest
    EXPECT_EQ(w.cabecalho[8], 0);
    ASSERT_FALSE(w.registros.empty());
    EXPECT_EQ(w.registros.back().funcao, 0x0000);
    EXPECT_TRUE(w.registros.back().p.empty());
}

// Every create takes the lowest free slot, every select and delete names a
// live one, all are deleted at the end, and the header's object count and
// largest record agree with the records.
void VerificaObjetos(const std::string& b)
{
    const WmfLido w = LeWmf(b);
    std::vector<bool> vivo;
    std::size_t maior = 0;
    for (const auto& r : w.registros) {
        maior = std::max(maior, r.p.size() + 3);
        if (r.funcao == 0x02FA || r.funcao == 0x02FC || r.funcao == 0x02FB) {
            const auto livre = std::find(vivo.begin(), vivo.end(), false);
            if (livre == vivo.end()) {
                vivo.push_back(true);
            } else {
                *livre = true;
            }
        } else if (r.funcao == 0x012D || r.funcao == 0x01F0) {
            ASSERT_EQ(r.p.size(), 1u);
            const auto slot = static_cast<std::size_t>(r.p[0]);
            ASSERT_LT(slot, vivo.size());
            EXPECT_TRUE(vivo[slot]);
            if (r.funcao == 0x01F0) vivo[slot] = false;
        }
    }
    EXPECT_TRUE(std::none_of(vivo.begin(), vivo.end(), [](bool v) { return v; }));
    EXPECT_EQ(w.cabecalho[5], vivo.size());
    EXPECT_EQ(w.cabecalho[6] | w.cabecalho[7] << 16, maior);
}

TEST(MetafileWmf, ObjetosEmSlotsCoerentes)
{
    VerificaObjetos(MetafileWmf(Exemplo(), W, H));
    RotinasCalculo::ZeraModelo();
    VerificaObjetos(MetafileWmf(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0), W, H));
    const Desenho trocas = {DefineCaneta{Marinho, 2}, MovePara{1, 1}, LinhaAte{5, 5}, PreencheRetangulo{0, 0, 9, 9, Branco},
                            LinhaAte{9, 1}, DefineCaneta{Vermelho, 1}, LinhaAte{1, 1}, DefineFonte{"Arial", 9, Preto},
                            EscreveTexto{3, 3, "x", Branco}, DefineFonte{"Times New Roman", 12, Preto},
                            EscreveTexto{4, 4, "y", Branco}, DefineCaneta{Marinho, 2}, LinhaAte{2, 2}};
    VerificaObjetos(MetafileWmf(trocas, W, H));
}

TEST(MetafileWmf, LibwmfLeTodosOsRegistros)
{
    PastaTemporaria pasta;
    const auto nomes = RegistrosSegundoLibwmf(Grava(pasta, Exemplo()));
    std::map<std::string, int> conta;
    for (const auto& n : nomes) ++conta[n];
    EXPECT_EQ(conta["MOVETO"], 5 + 2);
    EXPECT_EQ(conta["LINETO"], 5 + 2 * 3);
    EXPECT_EQ(conta["TEXTOUT"], 5);
    EXPECT_EQ(conta["RECTANGLE"], 1);
    EXPECT_EQ(conta["CREATEFONTINDIRECT"], 1);
    EXPECT_EQ(conta["CREATEPENINDIRECT"], 3);  // no outline for the background, navy, red
    EXPECT_EQ(conta["SETBKMODE"], 1);
    EXPECT_EQ(nomes.size(), LeWmf(MetafileWmf(Exemplo(), W, H)).registros.size() - 1);  // all but EOF
}

// wmf2svg's lines, one for each drawn segment and in the same order, at the
// same places to half a pixel, in the pen's colour and width; its texts at
// their boxes' corners, with the baseline inside the cell.
void ComparaComSvg(const Desenho& d, const Svg& svg, const char* caso)
{
    const auto segmentos = Segmentos(d);
    ASSERT_EQ(svg.Linhas.size(), segmentos.size()) << caso;
    for (std::size_t i = 0; i < segmentos.size(); ++i) {
        const auto& s = segmentos[i];
        const auto& l = svg.Linhas[i];
        EXPECT_NEAR(l.X1, s.X1, 0.5) << caso << " linha " << i;
        EXPECT_NEAR(l.Y1, s.Y1, 0.5) << caso << " linha " << i;
        EXPECT_NEAR(l.X2, s.X2, 0.5) << caso << " linha " << i;
        EXPECT_NEAR(l.Y2, s.Y2, 0.5) << caso << " linha " << i;
        EXPECT_NEAR(l.Espessura, s.Caneta.Largura, 0.1) << caso << " linha " << i;
        EXPECT_EQ(l.Cor, s.Caneta.Traco == Vermelho ? "red" : "navy") << caso << " linha " << i;
    }
    const auto textos = Textos(d);
    ASSERT_EQ(svg.Textos.size(), textos.size()) << caso;
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const auto& t = svg.Textos[i];
        EXPECT_EQ(t.Texto, textos[i].Texto) << caso;
        EXPECT_NEAR(t.X, textos[i].X, 0.5) << caso << " texto " << t.Texto;
        // The baseline within the 14-pixel cell (libwmf puts it at the bottom).
        EXPECT_GT(t.Y - textos[i].Y, 7) << caso << " texto " << t.Texto;
        EXPECT_LE(t.Y - textos[i].Y, 14.5) << caso << " texto " << t.Texto;
        EXPECT_EQ(t.Fonte, "Times") << caso;
        EXPECT_GT(t.TamanhoFonte, 0.8 * 14) << caso;
        EXPECT_LE(t.TamanhoFonte, 14) << caso;
    }
}

TEST(MetafileWmf, Wmf2svgDesenhaLinhasETextosNosLugaresDosRegistros)
{
    PastaTemporaria pasta;
    const Desenho exemplo = Exemplo();
    ComparaComSvg(exemplo, LeComWmf2svg(Grava(pasta, exemplo), W, H), "exemplo");

    // Shifted 500 pixels, the right part is cut at the picture's edge: the
    // reader does not shrink the picture to show it.
    const Desenho deslocado = Exemplo(500);
    const Svg svg = LeComWmf2svg(Grava(pasta, deslocado, "p500.wmf"), W, H);
    ASSERT_FALSE(svg.Linhas.empty());
    EXPECT_NEAR(svg.Linhas[0].X1, 515, 0.5);
    EXPECT_NEAR(svg.Linhas[0].Y1, 345, 0.5);
    EXPECT_NEAR(svg.Linhas[0].X2, W, 0.5);  // bar 1 cut at the edge
    for (const auto& l : svg.Linhas) EXPECT_LE(std::max(l.X1, l.X2), W + 0.5);
    ASSERT_EQ(svg.Textos.size(), 2u);  // "1" at 702 and "3" at 702; the others lie right of the picture
    EXPECT_EQ(svg.Textos[0].Texto, "1");
    EXPECT_NEAR(svg.Textos[1].X, 702, 0.5);
}

bool EhMarinho(const Cor& c) { return c.Vermelho < 80 && c.Verde < 80 && c.Azul > 100; }
// libwmf smooths lines, so a 1-pixel line across two rows comes out pale.
bool EhVermelho(const Cor& c) { return c.Vermelho > 200 && c.Verde < 230 && c.Azul < 230 && c.Verde == c.Azul; }
bool EhEscuro(const Cor& c) { return c.Vermelho < 110 && c.Verde < 110 && c.Azul < 110; }

TEST(MetafileWmf, ImageMagickPintaAFiguraDoExemplo)
{
    PastaTemporaria pasta;
    const Imagem img = RenderizaComImageMagick(Grava(pasta, Exemplo()));
    ASSERT_EQ(img.Largura, W);
    ASSERT_EQ(img.Altura, H);
    for (const auto& [x, y] : {std::pair{2, 2}, {W - 3, 2}, {2, H - 3}, {W - 3, H - 3}, {100, 100}, {700, 100}})
        EXPECT_EQ(img.Pixel(x, y), Branco) << x << "," << y;

    // Quarter points of the bars (clear of the number boxes at the midpoints).
    const std::pair<int, int> barras[] = {{108, 345}, {296, 345}, {484, 345}, {671, 345}, {109, 275},
                                          {390, 134}, {390, 275}, {671, 275}, {484, 134}};
    for (const auto& [x, y] : barras) EXPECT_TRUE(img.Perto(x, y, 3, EhMarinho)) << x << "," << y;
    EXPECT_FALSE(img.Perto(390, 30, 10, EhMarinho));  // above node 4 nothing

    // The triangles' bases and sides.
    for (const auto& [x, y] : {std::pair{15, 355}, {13, 350}, {765, 355}, {767, 350}})
        EXPECT_TRUE(img.Perto(x, y, 2, EhVermelho)) << x << "," << y;

    // The numbers' glyphs lie in their 14-pixel boxes, and only there.
    for (const auto& t : Textos(Exemplo())) EXPECT_TRUE(img.Perto(t.X + 3, t.Y + 10, 4, EhEscuro)) << t.Texto;
    EXPECT_FALSE(img.Perto(300, 250, 40, EhEscuro));
}

TEST(MetafileWmf, CoordenadasAlemDe16BitsSaoCortadasNuncaDobradas)
{
    const Cor Amarelo{255, 255, 0};
    const Desenho d = {
        PreencheRetangulo{-100000, -100000, 100000, 100000, Amarelo},
        DefineCaneta{Marinho, 2},
        MovePara{10, 10}, LinhaAte{65546, 10},        // wrapped, x would come back to 10
        MovePara{0, 0}, LinhaAte{100000, 50000},      // slope 1/2; clamped ends would make it 1
        MovePara{-70000, 300}, LinhaAte{70000, 300},  // across, both ends far out
        DefineFonte{"Times New Roman", 14, Preto},
        EscreveTexto{40000, 50, "a", Branco}, EscreveTexto{-40000, 50, "b", Branco},
        EscreveTexto{W, 50, "c", Branco},     EscreveTexto{50, H, "d", Branco},
        EscreveTexto{700, 50, "e", Branco},
    };
    PastaTemporaria pasta;
    const std::string f = Grava(pasta, d);
    const WmfLido w = LeWmf(LeBytes(f));
    int textos = 0;
    for (const auto& r : w.registros) {
        if (r.funcao == 0x0521) ++textos;
        if (r.funcao == 0x0214 || r.funcao == 0x0213) {  // Y, X within the picture
            EXPECT_TRUE(r.p[0] >= 0 && r.p[0] <= H && r.p[1] >= 0 && r.p[1] <= W) << r.p[1] << "," << r.p[0];
        }
        if (r.funcao == 0x041B) {
            EXPECT_EQ(r.p, (std::vector<std::int16_t>{H + 1, W + 1, 0, 0}));
        }
    }
    EXPECT_EQ(textos, 1);

    const Imagem img = RenderizaComImageMagick(f);
    ASSERT_EQ(img.Largura, W);
    EXPECT_EQ(img.Pixel(2, 150), Amarelo);  // the outermost pixels are smoothed with the page
    EXPECT_EQ(img.Pixel(W - 3, 150), Amarelo);
    EXPECT_EQ(img.Pixel(W - 3, H - 3), Amarelo);
    EXPECT_TRUE(img.Perto(400, 10, 3, EhMarinho));
    EXPECT_TRUE(img.Perto(400, 200, 3, EhMarinho));
    EXPECT_FALSE(img.Perto(200, 200, 5, EhMarinho));
    EXPECT_TRUE(img.Perto(100, 300, 3, EhMarinho));
    EXPECT_TRUE(img.Perto(700, 300, 3, EhMarinho));
}

// The diagrams' polygons and turned labels have no place in the metafile;
// a dashed pen is created with the dashed style (1), the rest unchanged.
TEST(MetafileWmf, PoligonosERotulosDeixadosDeFora)
{
    ModeloExemplo();
    const Desenho estrutura = DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0);
    Desenho comDiagramas = estrutura;
    comDiagramas.insert(comDiagramas.begin() + 3, PreenchePoligono{{{1, 1}, {50, 1}, {1, 50}}, Vermelho});
    comDiagramas.push_back(EscreveRotulo{100, 100, "-27.50000", 30, AlinhamentoH::Centro, AlinhamentoV::Base, true});
    EXPECT_EQ(MetafileWmf(comDiagramas, W, H), MetafileWmf(estrutura, W, H));

    const Desenho solida = {DefineCaneta{Marinho, 1}, MovePara{1, 1}, LinhaAte{9, 9}};
    Desenho tracejada = solida;
    std::get<DefineCaneta>(tracejada[0]).Tracejada = true;
    const WmfLido a = LeWmf(MetafileWmf(solida, W, H)), b = LeWmf(MetafileWmf(tracejada, W, H));
    ASSERT_EQ(a.registros.size(), b.registros.size());
    for (std::size_t i = 0; i < a.registros.size(); ++i) {
        if (a.registros[i].funcao != 0x02FA) {
            EXPECT_EQ(a.registros[i].p, b.registros[i].p);
            continue;
        }
        EXPECT_EQ(a.registros[i].p[0], 0);
        EXPECT_EQ(b.registros[i].p[0], 1);
        EXPECT_TRUE(std::equal(a.registros[i].p.begin() + 1, a.registros[i].p.end(), b.registros[i].p.begin() + 1));
    }
}

} // namespace
