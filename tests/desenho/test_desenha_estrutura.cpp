// The picture of the structure as drawing records: the coordinate transform,
// the order of the records, the scale text and the edge cases.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "calculo/Modelo.h"
#include "desenho/ApoioDesenho.h"
#include "desenho/DesenhaEstrutura.h"
#include "texto/Erros.h"

using namespace RotinasCalculo;

namespace {

constexpr int W = 787, H = 379;

ConfiguracaoDesenho ComEscala(const std::string& escala)
{
    ConfiguracaoDesenho c;
    c.Escala = escala;
    return c;
}

// The pixels of the bars' ends and of the supports' first points, in record order.
std::vector<std::pair<int, int>> Extremos(const Desenho& d)
{
    std::vector<std::pair<int, int>> pontos;
    for (const auto& s : Segmentos(d)) {
        pontos.emplace_back(s.X1, s.Y1);
        pontos.emplace_back(s.X2, s.Y2);
    }
    return pontos;
}

TEST(DesenhaEstrutura, ExemploDaTrelicaDeQuatroNos)
{
    ModeloExemplo();
    const Desenho esperado = {
        PreencheRetangulo{0, 0, W + 1, H + 1, Branco},
        DefineCaneta{Marinho, 2},
        DefineFonte{"Times New Roman", 14, Preto},
        MovePara{15, 345},  LinhaAte{390, 345}, EscreveTexto{202, 330, "1", Branco},
        MovePara{390, 345}, LinhaAte{765, 345}, EscreveTexto{577, 330, "2", Branco},
        MovePara{15, 345},  LinhaAte{390, 64},  EscreveTexto{202, 189, "3", Branco},
        MovePara{390, 345}, LinhaAte{390, 64},  EscreveTexto{390, 189, "4", Branco},
        MovePara{765, 345}, LinhaAte{390, 64},  EscreveTexto{577, 189, "5", Branco},
        DefineCaneta{Vermelho, 1},
        MovePara{15, 345},  LinhaAte{10, 355},  LinhaAte{20, 355}, LinhaAte{15, 345},
        MovePara{765, 345}, LinhaAte{760, 355}, LinhaAte{770, 355}, LinhaAte{765, 345},
    };
    EXPECT_EQ(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0), esperado);
}

TEST(DesenhaEstrutura, SemEstruturaSoOFundoBranco)
{
    ZeraModelo();
    const Desenho esperado = {PreencheRetangulo{0, 0, W + 1, H + 1, Branco}, DefineCaneta{Marinho, 2},
                              DefineFonte{"Times New Roman", 14, Preto}, DefineCaneta{Vermelho, 1}};
    EXPECT_EQ(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0), esperado);
}

TEST(DesenhaEstrutura, SemNumeroDasBarrasSoLinhasETriangulos)
{
    ModeloExemplo();
    ConfiguracaoDesenho c;
    c.NumeroDasBarras = false;
    c.TamanhoFonte = 30;
    c.CorDasBarras = Cor{10, 200, 30};
    const Desenho d = DesenhaEstrutura(c, W, H, 0);
    const Desenho comNumeros = DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0);
    EXPECT_TRUE(Textos(d).empty());
    EXPECT_TRUE(std::none_of(d.begin(), d.end(), [](const auto& r) { return std::holds_alternative<DefineFonte>(r); }));
    EXPECT_EQ(Extremos(d), Extremos(comNumeros));
    EXPECT_EQ(std::get<DefineCaneta>(d[1]), (DefineCaneta{Cor{10, 200, 30}, 2}));
}

TEST(DesenhaEstrutura, FonteEmAlturaDeCelula)
{
    ModeloExemplo();
    ConfiguracaoDesenho c;
    c.TamanhoFonte = 20;
    EXPECT_EQ(std::get<DefineFonte>(DesenhaEstrutura(c, W, H, 0)[2]), (DefineFonte{"Times New Roman", 20, Preto}));
}

TEST(DesenhaEstrutura, TodosOsNosEmYZeroFicamNaLinha204)
{
    // fy stays 1, so s = min(fx, 1) = 1; oy = Round(189.5) - 15 = 175.
    DefineModelo({{0, 0}, {4, 0}, {8, 0}}, {{1, 2}, {2, 3}}, {1});
    const auto s = Segmentos(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0));
    ASSERT_EQ(s.size(), 2u + 3u);
    EXPECT_EQ(s[0], (Segmento{15, 204, 19, 204, {Marinho, 2}}));
    EXPECT_EQ(s[1], (Segmento{19, 204, 23, 204, {Marinho, 2}}));
}

TEST(DesenhaEstrutura, AbscissasNegativasComecamEm15MaisODeslocamento)
{
    DefineModelo({{-4, 0}, {0, 0}, {-6, 3}}, {{1, 2}, {2, 3}, {3, 1}}, {});
    for (const int P : {-500, 0, 250}) {
        const auto pontos = Extremos(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, P));
        EXPECT_EQ(std::min_element(pontos.begin(), pontos.end())->first, 15 + P) << P;
    }
}

TEST(DesenhaEstrutura, Deslocamento500MoveTudoParaADireita)
{
    ModeloExemplo();
    Desenho d0 = DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0);
    const Desenho d500 = DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 500);
    for (auto& r : d0) {
        if (auto* m = std::get_if<MovePara>(&r)) m->X += 500;
        if (auto* l = std::get_if<LinhaAte>(&r)) l->X += 500;
        if (auto* t = std::get_if<EscreveTexto>(&r)) t->X += 500;
    }
    EXPECT_EQ(d500, d0);  // the background stays: (0, 0, W + 1, H + 1)
}

TEST(DesenhaEstrutura, Escala50ReduzPelaMetadeERecentraAsOrdenadas)
{
    // s = 93.690…/2 = 46.845…; ox = 15; oy = Round((379 - 140.536)/2) - 15 = 104.
    ModeloExemplo();
    const auto s = Segmentos(DesenhaEstrutura(ComEscala("50"), W, H, 0));
    EXPECT_EQ(s[0], (Segmento{15, 275, 202, 275, {Marinho, 2}}));
    EXPECT_EQ(s[1], (Segmento{202, 275, 390, 275, {Marinho, 2}}));
    EXPECT_EQ(s[3], (Segmento{202, 275, 202, 134, {Marinho, 2}}));
}

TEST(DesenhaEstrutura, EstruturaAltaDecideOFatorEOZeroCaiAbaixoDaFigura)
{
    // 2 wide and 10 high: s = 379/10.5; oy = -6, so ordinate 0 is row 385
    // (below the last row, 378); at scale 90, row 367.
    DefineModelo({{0, 0}, {2, 0}, {1, 10}}, {{1, 2}, {2, 3}}, {1});
    EXPECT_EQ(Segmentos(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0))[0].Y1, 385);
    EXPECT_EQ(Segmentos(DesenhaEstrutura(ComEscala("90"), W, H, 0))[0].Y1, 367);
}

TEST(DesenhaEstrutura, MeioPixelVaiParaOPar)
{
    // All on Y = 0, so s = 1; minX = -0.5, so ox = Round(0.5) + 15 = 15 and
    // oy = Round(189.5) - 15 = 175. X = -0.5, 2.5, 3.5, 4.5 give 14.5 → 14,
    // 17.5 → 18, 18.5 → 18, 19.5 → 20; the support at X = 3.5 has its
    // corners at 13.5 → 14 and 23.5 → 24.
    DefineModelo({{-0.5L, 0}, {2.5L, 0}, {3.5L, 0}, {4.5L, 0}}, {{1, 2}, {1, 3}, {1, 4}}, {3});
    const std::vector<Segmento> esperado = {
        {14, 204, 18, 204, {Marinho, 2}}, {14, 204, 18, 204, {Marinho, 2}}, {14, 204, 20, 204, {Marinho, 2}},
        {18, 204, 14, 214, {Vermelho, 1}}, {14, 214, 24, 214, {Vermelho, 1}}, {24, 214, 18, 204, {Vermelho, 1}},
    };
    EXPECT_EQ(Segmentos(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0)), esperado);
}

TEST(DesenhaEstrutura, BarraOuApoioComNoForaDe1aNumNosFicaDeFora)
{
    ModeloExemplo();
    const Desenho exemplo = DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0);
    // Bars 6 and 7 and the supports 3 and 4 name nodes that do not exist.
    NumBarras = 7;
    Incidencias[6][1] = 0, Incidencias[6][2] = 2;
    Incidencias[7][1] = 3, Incidencias[7][2] = 5;
    NumApoios = 4;
    NoApoio[3] = -1, NoApoio[4] = 5;
    EXPECT_EQ(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0), exemplo);

    // Bar 2 broken: the others keep their numbers.
    Incidencias[2][2] = MaxNos + 7;
    const auto textos = Textos(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0));
    ASSERT_EQ(textos.size(), 4u);
    EXPECT_EQ(textos[1].Texto, "3");
    EXPECT_EQ(Segmentos(DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0)).size(), 4u + 6u);
}

TEST(DesenhaEstrutura, EscalaNaoNumericaFalhaComSuaMensagem)
{
    ModeloExemplo();
    for (const char* escala : {"abc", "12,5", "", "  ", "1e", "0x10", "nan", "inf", "1e5000", "10 0", "--1", "1.2.3"}) {
        try {
            DesenhaEstrutura(ComEscala(escala), W, H, 0);
            ADD_FAILURE() << "aceitou '" << escala << "'";
        } catch (const ErroConversao& e) {
            EXPECT_EQ(e.what(), "'" + std::string(escala) + "' is not a valid floating point value");
        }
    }
}

TEST(DesenhaEstrutura, EscalaComPontoDecimalExpoenteEBrancos)
{
    ModeloExemplo();
    const Desenho cem = DesenhaEstrutura(ComEscala("100"), W, H, 0);
    for (const char* escala : {"100.0", " 100", "100  ", "+100", "1e2", "1.0E+2", "100.", "0100"})
        EXPECT_EQ(DesenhaEstrutura(ComEscala(escala), W, H, 0), cem) << escala;
    // 1000 draws ten times larger from the same left anchor.
    const auto s = Segmentos(DesenhaEstrutura(ComEscala("1000"), W, H, 0));
    EXPECT_EQ(s[0].X1, 15);
    EXPECT_EQ(s[0].X2, 15 + 3748);  // Round(4 · 936.90…) = 3748
}

TEST(DesenhaEstrutura, EscalaComPontoTambemSobLocaleBrasileiro)
{
    ModeloExemplo();
    const Desenho esperado = DesenhaEstrutura(ComEscala("62.5"), W, H, 0);
    const LocaleBrasileiro brasileiro;
    ASSERT_TRUE(brasileiro.Ativo()) << "pt_BR.UTF-8 não pôde ser gerado";
    EXPECT_EQ(DesenhaEstrutura(ComEscala("62.5"), W, H, 0), esperado);
    EXPECT_THROW(DesenhaEstrutura(ComEscala("62,5"), W, H, 0), ErroConversao);
}

TEST(DesenhaEstrutura, EscalaQueNaoDaUmNumeroFinitoEhErroDeConversao)
{
    // Extents of 1e-14 give f ≈ 3.6e16; times 1e4918 it overflows.
    DefineModelo({{0, 0}, {1e-14L, 1e-14L}}, {{1, 2}}, {});
    EXPECT_THROW(DesenhaEstrutura(ComEscala("1e4920"), W, H, 0), ErroConversao);
    EXPECT_NO_THROW(DesenhaEstrutura(ComEscala("1e4900"), W, H, 0));
}

// Scales and coordinates far beyond the picture: every pixel is worked out
// in long double and cut to the records' square before it becomes an int
// (the sanitizer build checks each conversion); the lines keep their
// direction.
TEST(DesenhaEstrutura, EscalasECoordenadasEnormesFicamDentroDoQuadrado)
{
    const struct {
        std::vector<NoTeste> nos;
        const char* escala;
    } casos[] = {
        {{{0, 0}, {4, 0}, {8, 0}, {4, 3}}, "1e9"},
        {{{0, 0}, {4, 0}, {8, 0}, {4, 3}}, "-1e300"},
        {{{0, 0}, {1e300L, 0}, {8, 0}, {4, 3}}, "100"},
        {{{0, 0}, {1e300L, 0}, {8, 0}, {4, 3e300L}}, "1e300"},
        {{{-1e4930L, 0}, {1e4930L, 0}, {8, 0}, {4, -1e4930L}}, "1e4000"},
        {{{-1e-4000L, 0}, {1e-4000L, 1e-4000L}, {8e-4000L, 0}, {4, 3}}, "1e4900"},
    };
    for (const auto& c : casos) {
        DefineModelo(c.nos, {{1, 2}, {2, 3}, {1, 4}, {2, 4}, {3, 4}}, {1, 3});
        const Desenho d = DesenhaEstrutura(ComEscala(c.escala), W, H, 500);
        for (const auto& [x, y] : Extremos(d)) {
            EXPECT_LE(std::abs(x), LimiteCoordenada) << c.escala;
            EXPECT_LE(std::abs(y), LimiteCoordenada) << c.escala;
        }
        for (const auto& t : Textos(d)) EXPECT_LE(std::max(std::abs(t.X), std::abs(t.Y)), LimiteCoordenada);
    }

    // The example hung below Y = 0 keeps row 204 for ordinate 0 at any
    // scale. At 1e9 % (s ≈ 9.4e8) bar 1 runs along that row to the edge of
    // the square, bar 3 leaves node 1 with its slope, 3/4, and bars 2, 4, 5
    // lie wholly beyond the square.
    DefineModelo({{0, 0}, {4, 0}, {8, 0}, {4, -3}}, {{1, 2}, {2, 3}, {1, 4}, {2, 4}, {3, 4}}, {1, 3});
    const auto s = Segmentos(DesenhaEstrutura(ComEscala("1e9"), W, H, 0));
    ASSERT_EQ(s.size(), 2u + 3u);
    EXPECT_EQ(s[0], (Segmento{15, 204, LimiteCoordenada, 204, {Marinho, 2}}));
    EXPECT_EQ(s[1].X1, 15);
    EXPECT_EQ(s[1].Y1, 204);
    EXPECT_EQ(s[1].X2, LimiteCoordenada);
    EXPECT_NEAR(double(s[1].Y2 - s[1].Y1) / (s[1].X2 - s[1].X1), 0.75, 1e-6);
    EXPECT_EQ(s[2], (Segmento{15, 204, 10, 214, {Vermelho, 1}}));
}

} // namespace
