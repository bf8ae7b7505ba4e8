// The diagrams of the results as records: where the deformed nodes go, the
// colours and labels of the axial forces, the arrows of loads and
// reactions, checked against the report the same analysis wrote.
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "TrelicaLimite.h"
#include "TrelicaTeste.h"
#include "desenho/ApoioDiagramas.h"

namespace {

const Cor Tracao{0, 70, 210}, Compressao{210, 30, 30}, Nula{150, 150, 150}, CorDeformada{0, 90, 200};
const Quadro Tela{LarguraVista, AlturaVista};

struct Trelicas {
    const char* nome;
    void (*monta)();
};
const Trelicas ExemplosAnalisados[] = {{"TresBarras", TresBarras}, {"TrianguloSimetrico", TrianguloSimetrico}};

std::vector<Segmento> SegmentosNaCor(const Desenho& d, const Cor& cor)
{
    std::vector<Segmento> r;
    for (const Segmento& s : Segmentos(d))
        if (s.Caneta.Traco == cor) r.push_back(s);
    return r;
}

// Every deformed node at its coordinates plus the factor times the
// displacement that the report prints, whatever the factor.
TEST(Deformada, NosNasCoordenadasMaisFatorVezesDeslocamentoDoRelatorio)
{
    for (const auto& exemplo : ExemplosAnalisados) {
        Analise a(exemplo.monta);
        for (const Real fatorDoUsuario : {0.0L, 100.0L}) {
            const OpcoesDiagrama o = Opcoes(Vista::Deformada, 1, fatorDoUsuario);
            const Real f = FatorEmUso(a.e(), o);
            if (fatorDoUsuario > 0) {
                EXPECT_EQ(f, fatorDoUsuario);
            }
            const Transformacao2D t = TransformacaoDoDiagrama(a.e(), o, Tela);
            const auto onde = [&](int n) {
                const auto& [dx, dy] = a.relatorio.Deslocamentos.at(1).at(n);
                return std::pair{t.X(a.e().Coordenadas[n][1] + f * Numero(dx)), t.Y(a.e().Coordenadas[n][2] + f * Numero(dy))};
            };
            const auto deformada = SegmentosNaCor(DesenhaDiagrama(a.e(), o, Tela), CorDeformada);
            ASSERT_EQ(deformada.size(), static_cast<std::size_t>(a.e().NumBarras())) << exemplo.nome;
            for (int b = 1; b <= a.e().NumBarras(); ++b) {
                const Segmento& s = deformada[static_cast<std::size_t>(b - 1)];
                const auto [x1, y1] = onde(a.e().Incidencias[b][1]);
                const auto [x2, y2] = onde(a.e().Incidencias[b][2]);
                EXPECT_NEAR(s.X1, x1, 1) << exemplo.nome << " barra " << b;
                EXPECT_NEAR(s.Y1, y1, 1) << exemplo.nome << " barra " << b;
                EXPECT_NEAR(s.X2, x2, 1) << exemplo.nome << " barra " << b;
                EXPECT_NEAR(s.Y2, y2, 1) << exemplo.nome << " barra " << b;
            }
        }
    }
}

// TresBarras: node 3 moves most, by (0.14, -0.0825), |d| = 0.1625; the
// structure is 4 wide, so the factor is 0.4 / 0.1625.
TEST(Deformada, FatorAutomaticoDesenhaOMaiorDeslocamentoComoUmDecimoDaEstrutura)
{
    Analise a(TresBarras);
    EXPECT_NEAR(static_cast<double>(FatorAutomatico(a.e(), 1)), 0.4 / 0.1625, 1e-9);
    const Desenho d = DesenhaDiagrama(a.e(), Opcoes(Vista::Deformada), Tela);
    const auto rotulos = Rotulos(d);
    ASSERT_EQ(rotulos.size(), 2u);
    EXPECT_EQ(rotulos[0].Texto, "Deformada ×2.46");
    EXPECT_EQ(rotulos[1].Texto, "nó 3: dx = 0.14, dy = -0.0825");
    EXPECT_EQ(Rotulos(DesenhaDiagrama(a.e(), Opcoes(Vista::Deformada, 1, 250), Tela))[0].Texto, "Deformada ×250");
    // The structure as it stands, dashed in light grey, under the deformed one.
    const auto original = SegmentosNaCor(d, Cor{175, 175, 175});
    ASSERT_EQ(original.size(), 3u);
    EXPECT_TRUE(original[0].Caneta.Tracejada);
}

TEST(Deformada, TextoDoFatorComTresAlgarismos)
{
    const struct {
        Real fator;
        const char* texto;
    } casos[] = {{243.78L, "244"}, {2.4615L, "2.46"}, {0.0125L, "0.0125"}, {12345.6L, "12346"}, {1.234e7L, "1.23e+07"}, {1, "1.00"}};
    for (const auto& c : casos) EXPECT_EQ(TextoDoFator(c.fator), c.texto) << c.texto;
}

// The fit keeps the model's proportions and centres the structure in the
// view: TresBarras' bars 1 (4 long, level) and 2 (3 long, upright).
TEST(Enquadramento, AjusteMantemAProporcaoEAmpliacaoMantemOPontoSobOPonteiro)
{
    Analise a(TresBarras);
    const OpcoesDiagrama o = Opcoes(Vista::EsforcosNormais);
    const auto barras = Segmentos(DesenhaDiagrama(a.e(), o, Tela));
    ASSERT_GE(barras.size(), 3u);
    const double horizontal = std::abs(barras[0].X2 - barras[0].X1), vertical = std::abs(barras[1].Y2 - barras[1].Y1);
    EXPECT_NEAR(horizontal / vertical, 4.0 / 3.0, 0.02);
    EXPECT_NEAR((barras[0].X1 + barras[0].X2) / 2.0, LarguraVista / 2.0, 2);
    EXPECT_GT(vertical, AlturaVista * 0.6);  // the height decides: the structure fills it

    // Zooming about a point leaves that point where it was.
    Enquadramento e;
    e.Desloca(30, -12);
    const Transformacao2D antes = TransformacaoDoDiagrama(a.e(), o, Tela, e);
    e.Amplia(3, 200, 150);
    const Transformacao2D depois = TransformacaoDoDiagrama(a.e(), o, Tela, e);
    const Real X = (200 - antes.OrigemX) / antes.Escala, Y = (antes.OrigemY - 150) / antes.Escala;
    EXPECT_NEAR(depois.X(X), 200, 1e-9);
    EXPECT_NEAR(depois.Y(Y), 150, 1e-9);
    EXPECT_NEAR(depois.Escala, 3 * antes.Escala, 1e-9);
    // The picture's pixels scale everything: twice as many, twice as far.
    const Transformacao2D dobro = TransformacaoDoDiagrama(a.e(), o, Quadro{LarguraVista, AlturaVista, 2}, e);
    EXPECT_NEAR(dobro.X(X), 400, 1e-9);
}

// Each bar's colour follows the sign of the force in the report, its label
// beside its middle is the report's value in four significant digits (a
// residue of a bar that carries nothing is 0), its width grows with |N|.
TEST(Esforcos, CorPeloSinalDoRelatorioERotuloComQuatroAlgarismos)
{
    for (const auto& exemplo : ExemplosAnalisados) {
        Analise a(exemplo.monta);
        const Desenho d = DesenhaDiagrama(a.e(), Opcoes(Vista::EsforcosNormais), Tela);
        const auto segmentos = Segmentos(d);
        std::vector<EscreveRotulo> valores;  // the bars' values stand centred beside their middles
        std::vector<std::string> legenda;
        for (const auto& r : Rotulos(d)) {
            if (r.Horizontal == AlinhamentoH::Centro) {
                valores.push_back(r);
            } else {
                legenda.push_back(r.Texto);
            }
        }
        EXPECT_EQ(valores.size(), a.relatorio.Esforcos[1].size()) << exemplo.nome;
        Real maior = 0;
        for (const auto& [b, N] : a.relatorio.Esforcos[1]) maior = std::max(maior, std::fabs(Numero(N)));
        for (const auto& [b, N] : a.relatorio.Esforcos[1]) {
            const Segmento& s = segmentos.at(static_cast<std::size_t>(b - 1));
            const Real valor = Numero(N);
            const Cor esperada = std::fabs(valor) < 1e-9L * maior ? Nula : N[0] == '-' ? Compressao : Tracao;
            EXPECT_EQ(s.Caneta.Traco, esperada) << exemplo.nome << " barra " << b << " " << N;
            const double mx = (s.X1 + s.X2) / 2.0, my = (s.Y1 + s.Y2) / 2.0;
            EXPECT_TRUE(std::any_of(valores.begin(), valores.end(), [&](const EscreveRotulo& r) {
                return r.Texto == QuatroAlgarismos(N) && std::hypot(r.X - mx, r.Y - my) < 12;
            })) << exemplo.nome << " barra " << b << " " << N;
            if (std::fabs(valor) == maior) {
                EXPECT_EQ(s.Caneta.Largura, 9) << exemplo.nome;
            }
            EXPECT_GE(s.Caneta.Largura, 2);
        }
        EXPECT_EQ(legenda, (std::vector<std::string>{"tração", "compressão"}));
        const auto sem = Opcoes(Vista::EsforcosNormais);
        OpcoesDiagrama semValores = sem;
        semValores.MostrarValores = false;
        EXPECT_EQ(Rotulos(DesenhaDiagrama(a.e(), semValores, Tela)).size(), 2u) << "só a legenda";
    }
}

// The grey of a bar that carries nothing is for a force below 1e-9 of the
// largest: one at 1e-7 of it (a thousand times below what a test of 1e-6
// would grey) keeps the colour of its sign, one at 5e-10 of it is grey.
TEST(Esforcos, CinzaSoAbaixoDeUmBilionesimoDoMaior)
{
    Analise a(TresBarras);
    RotinasCalculo::ResultadosAnalise& r = a.estrutura->Resultados;
    r.Esforcos[1][1] = -1e-5L;
    r.Esforcos[1][2] = 5e-8L;
    r.Esforcos[1][3] = 100;
    const auto segmentos = Segmentos(DesenhaDiagrama(a.e(), Opcoes(Vista::EsforcosNormais), Tela));
    ASSERT_GE(segmentos.size(), 3u);
    EXPECT_EQ(segmentos[0].Caneta.Traco, Compressao);
    EXPECT_EQ(segmentos[1].Caneta.Traco, Nula);
    EXPECT_EQ(segmentos[2].Caneta.Traco, Tracao);
    r.Esforcos[1][1] = 2e-7L;  // twice 1e-9 of the largest
    EXPECT_EQ(Segmentos(DesenhaDiagrama(a.e(), Opcoes(Vista::EsforcosNormais), Tela))[0].Caneta.Traco, Tracao);
}

// Two cases: the second case's forces are the report's second block.
TEST(Esforcos, CasoEscolhidoMostraOSeuBloco)
{
    Analise a([] {
        TresBarras();
        Trelica(Trelica::Continua).Carga(2, 3, -10, 20);
    });
    std::multiset<std::string> textos, esperados = {"tração", "compressão"};
    for (const auto& r : Rotulos(DesenhaDiagrama(a.e(), Opcoes(Vista::EsforcosNormais, 2), Tela))) textos.insert(r.Texto);
    for (int b = 1; b <= 3; ++b) esperados.insert(QuatroAlgarismos(a.relatorio.Esforcos[2][b]));
    EXPECT_EQ(textos, esperados);
    EXPECT_NE(a.relatorio.Esforcos[2][3], a.relatorio.Esforcos[1][3]);
    // A case the structure does not have draws the structure alone.
    EXPECT_TRUE(Rotulos(DesenhaDiagrama(a.e(), Opcoes(Vista::EsforcosNormais, 3), Tela)).empty());
}

// Labels keep their size at any zoom; a bar too short to carry its value
// at the fitted zoom gets it once zoomed in about it.
TEST(Esforcos, RotulosLegiveisEmQualquerZoom)
{
    Analise a(TrelicaNoLimite);
    const OpcoesDiagrama o = Opcoes(Vista::EsforcosNormais, 3);
    const Desenho ajustado = DesenhaDiagrama(a.e(), o, Tela);
    const auto rotulos = Rotulos(ajustado);
    ASSERT_LT(rotulos.size(), 500u);
    // The first bar whose value is missing: zoom ten times about its middle.
    const Transformacao2D t = TransformacaoDoDiagrama(a.e(), o, Tela);
    int b = 1;
    const auto meio = [&](int barra) {
        const int ni = a.e().Incidencias[barra][1], nf = a.e().Incidencias[barra][2];
        return std::pair{(t.X(a.e().Coordenadas[ni][1]) + t.X(a.e().Coordenadas[nf][1])) / 2,
                         (t.Y(a.e().Coordenadas[ni][2]) + t.Y(a.e().Coordenadas[nf][2])) / 2};
    };
    const auto temRotuloPerto = [&](const std::vector<EscreveRotulo>& r, double x, double y, const std::string& texto) {
        return std::any_of(r.begin(), r.end(), [&](const EscreveRotulo& l) {
            return l.Texto == texto && std::hypot(l.X - x, l.Y - y) < 15;
        });
    };
    for (; b <= 500; ++b) {
        const auto [x, y] = meio(b);
        if (!temRotuloPerto(rotulos, x, y, QuatroAlgarismos(a.relatorio.Esforcos[3][b]))) break;
    }
    ASSERT_LE(b, 500);
    const auto [x, y] = meio(b);
    Enquadramento e;
    e.Amplia(10, x, y);
    const Desenho ampliado = DesenhaDiagrama(a.e(), o, Tela, e);
    EXPECT_TRUE(temRotuloPerto(Rotulos(ampliado), x, y, QuatroAlgarismos(a.relatorio.Esforcos[3][b]))) << "barra " << b;
    std::set<int> alturas;
    for (const Desenho* d : {&ajustado, &ampliado})
        for (const auto& f : Fontes(*d)) alturas.insert(f.AlturaCelula);
    EXPECT_EQ(alturas, std::set<int>{14});
    // Nothing recorded lies far outside the picture, however far the zoom.
    for (const auto& s : Segmentos(ampliado)) {
        EXPECT_GE(std::min({s.X1, s.X2, s.Y1, s.Y2}), -64);
        EXPECT_LE(std::max({s.X1, s.X2}), LarguraVista + 64);
    }
}

struct Seta {
    Cor cor;
    double x, y, dx, dy;  // the point, and the direction it points in
};
// The arrows' heads: the first vertex is the point, the other two the base.
std::vector<Seta> Setas(const Desenho& d)
{
    std::vector<Seta> setas;
    for (const auto& p : Poligonos(d)) {
        if (p.Vertices.size() != 3 || p.Vertices[0].Y > AlturaVista - 30) continue;  // the legend's
        if (p.Preenchimento != CorCargas && p.Preenchimento != CorReacoes) continue;
        const double bx = (p.Vertices[1].X + p.Vertices[2].X) / 2.0, by = (p.Vertices[1].Y + p.Vertices[2].Y) / 2.0;
        setas.push_back({p.Preenchimento, double(p.Vertices[0].X), double(p.Vertices[0].Y), p.Vertices[0].X - bx,
                         p.Vertices[0].Y - by});
    }
    return setas;
}

// TresBarras: loads (5, 0) at node 2 and (10, -20) at node 3; the report's
// reactions (-15, -7.5) at node 1 and (0, 27.5) at node 2. The arrows say
// the sense, the labels the magnitude: "20" beside the downward arrow.
TEST(CargasEReacoes, SetasApontamComoOsSinaisDizemERotulosDizemAsMagnitudes)
{
    Analise a(TresBarras);
    const OpcoesDiagrama o = Opcoes(Vista::CargasEReacoes);
    const Desenho d = DesenhaDiagrama(a.e(), o, Tela);
    const Transformacao2D t = TransformacaoDoDiagrama(a.e(), o, Tela);
    const struct {
        Cor cor;
        int no;
        int sx, sy;  // the direction in the picture (y downwards)
        double folga;
    } esperadas[] = {
        {CorCargas, 2, +1, 0, 3},  {CorCargas, 3, +1, 0, 3},  {CorCargas, 3, 0, +1, 3},
        {CorReacoes, 1, -1, 0, 18}, {CorReacoes, 1, 0, +1, 18}, {CorReacoes, 2, 0, -1, 18},
    };
    const auto setas = Setas(d);
    EXPECT_EQ(setas.size(), std::size(esperadas));
    for (const auto& e : esperadas) {
        const double nx = t.X(a.e().Coordenadas[e.no][1]), ny = t.Y(a.e().Coordenadas[e.no][2]);
        const bool achada = std::any_of(setas.begin(), setas.end(), [&](const Seta& s) {
            const bool sentido = (e.sx == 0 || s.dx * e.sx > 0) && (e.sy == 0 || s.dy * e.sy > 0) &&
                                 (e.sx != 0 || std::abs(s.dx) < 1) && (e.sy != 0 || std::abs(s.dy) < 1);
            return s.cor == e.cor && sentido && std::abs(std::hypot(s.x - nx, s.y - ny) - e.folga) <= 1.5;
        });
        EXPECT_TRUE(achada) << "nó " << e.no << " (" << e.sx << ", " << e.sy << ")";
    }
    std::set<std::string> textos;
    for (const auto& r : Rotulos(d)) textos.insert(r.Texto);
    EXPECT_EQ(textos, (std::set<std::string>{"5", "10", "20", "15", "7.5", "27.5", "cargas", "reações"}));
    for (const auto& r : a.relatorio.Reacoes[1])
        for (const std::string& valor : {r.X, r.Y})
            if (Numero(valor) != 0) {
                EXPECT_TRUE(textos.count(QuatroAlgarismos(valor.substr(valor[0] == '-' ? 1 : 0)))) << valor;
            }
}

// Two load rows on one node add up, as the analysis adds them: node 3's
// (10, -20) given as (4, -5) and (6, -15) draws one arrow per direction,
// labelled 10 and 20, as the single row does.
TEST(CargasEReacoes, DuasLinhasNoMesmoNoDesenhamASoma)
{
    Analise a([] {
        Trelica()
            .No(1, 0, 0).No(2, 4, 0).No(3, 4, 3)
            .Barra(1, 1, 2).Barra(2, 2, 3).Barra(3, 1, 3)
            .Material(1, 1000).Secao(1, 1)
            .Apoio(1, 11).Apoio(2, 1)
            .Carga(1, 3, 4, -5).Carga(1, 2, 5, 0).Carga(1, 3, 6, -15);
    });
    EXPECT_EQ(a.e().Cargas[1][3][1], 10);
    EXPECT_EQ(a.e().Cargas[1][3][2], -20);
    const Desenho d = DesenhaDiagrama(a.e(), Opcoes(Vista::CargasEReacoes), Tela);
    const auto setas = Setas(d);
    EXPECT_EQ(std::count_if(setas.begin(), setas.end(), [](const Seta& s) { return s.cor == CorCargas; }), 3);
    std::multiset<std::string> textos;
    for (const auto& r : Rotulos(d)) textos.insert(r.Texto);
    EXPECT_EQ(textos, (std::multiset<std::string>{"5", "10", "20", "15", "7.5", "27.5", "cargas", "reações"}));
}

TEST(CargasEReacoes, DeslocamentoPrescritoMarcadoComSeuValor)
{
    Analise a([] {
        TresBarras();
        RotinasCalculo::DeslocPrescritos[2][2] = -0.01L;
    });
    const Desenho d = DesenhaDiagrama(a.e(), Opcoes(Vista::CargasEReacoes), Tela);
    std::set<std::string> textos;
    for (const auto& r : Rotulos(d)) textos.insert(r.Texto);
    EXPECT_TRUE(textos.count("dy = -0.01"));  // an equation: with its sign
    EXPECT_TRUE(textos.count("deslocamento prescrito"));
    // The settled support carries bar 2's force, 27.5 (its magnitude, four
    // significant digits at most).
    EXPECT_TRUE(textos.count("27.5"));
    const auto prescritas = SegmentosNaCor(d, Cor{170, 0, 170});
    ASSERT_FALSE(prescritas.empty());
    EXPECT_TRUE(prescritas[0].Caneta.Tracejada);
    EXPECT_GT(prescritas[0].Y2, prescritas[0].Y1);  // downwards, as -0.01 along Y
}

// Resting on a bar's middle or on a node; the numbers whole.
TEST(Dicas, BarraENoSobOPonteiro)
{
    Analise a(TresBarras);
    const OpcoesDiagrama o = Opcoes(Vista::EsforcosNormais);
    const Transformacao2D t = TransformacaoDoDiagrama(a.e(), o, Tela);
    const double x2 = t.X(4), y2 = t.Y(0), y3 = t.Y(3);
    const ItemDiagrama barra = ItemEm(a.e(), o, Tela, {}, x2 + 3, (y2 + y3) / 2);
    EXPECT_EQ(barra, (ItemDiagrama{ItemDiagrama::Barra, 2}));
    EXPECT_EQ(TextoDaDica(a.e(), 1, barra), "Barra 2: nós 2 e 3\nEsforço: -27.5\nComprimento: 3\nÁrea: 1");
    const ItemDiagrama no = ItemEm(a.e(), o, Tela, {}, x2 + 2, y3 - 2);
    EXPECT_EQ(no, (ItemDiagrama{ItemDiagrama::No, 3}));
    EXPECT_EQ(TextoDaDica(a.e(), 1, no), "Nó 3: X = 4, Y = 3\ndx = 0.14\ndy = -0.0825\nCarga: Fx = 10, Fy = -20");
    // Supports: the reactions of the directions held (node 2 rolls along X,
    // by N·L/EA = 5·4/1000); what the supports let move is the penalty's residue.
    const std::string fixo = TextoDaDica(a.e(), 1, {ItemDiagrama::No, 1});
    EXPECT_TRUE(fixo.starts_with("Nó 1: X = 0, Y = 0\ndx = ")) << fixo;
    EXPECT_TRUE(fixo.ends_with("\nReação: Rx = -15, Ry = -7.5")) << fixo;
    const std::string rolo = TextoDaDica(a.e(), 1, {ItemDiagrama::No, 2});
    EXPECT_TRUE(rolo.starts_with("Nó 2: X = 4, Y = 0\ndx = 0.02\ndy = ")) << rolo;
    EXPECT_TRUE(rolo.ends_with("\nCarga: Fx = 5, Fy = 0\nReação: Ry = 27.5")) << rolo;
    EXPECT_EQ(ItemEm(a.e(), o, Tela, {}, 5, 5).Tipo, ItemDiagrama::Nenhum);
    // In the deformed shape the node is where it is drawn.
    const OpcoesDiagrama deformada = Opcoes(Vista::Deformada);
    const Transformacao2D td = TransformacaoDoDiagrama(a.e(), deformada, Tela);
    const Real f = FatorEmUso(a.e(), deformada);
    EXPECT_EQ(ItemEm(a.e(), deformada, Tela, {}, td.X(4 + f * 0.14L), td.Y(3 - f * 0.0825L)),
              (ItemDiagrama{ItemDiagrama::No, 3}));
}

// Structures with no extent along an axis, or none at all, still fit.
TEST(Enquadramento, EstruturaSemAlturaOuSemNos)
{
    Analise a([] {
        Trelica().No(1, 0, 0).No(2, 5, 0).Barra(1, 1, 2).Material(1, 100).Secao(1, 1).Apoio(1, 11).Apoio(2, 1)
            .Carga(1, 2, 10, 0);
    });
    for (const Vista v : {Vista::Deformada, Vista::EsforcosNormais, Vista::CargasEReacoes}) {
        const auto s = Segmentos(DesenhaDiagrama(a.e(), Opcoes(v), Tela));
        ASSERT_FALSE(s.empty());
        EXPECT_GT(s[0].X1, 0);
        EXPECT_LT(s[0].X2, LarguraVista);
    }
    const EstruturaAnalisada vazia{};
    for (const Vista v : {Vista::Deformada, Vista::EsforcosNormais, Vista::CargasEReacoes}) {
        const Desenho d = DesenhaDiagrama(vazia, Opcoes(v), Tela);
        EXPECT_TRUE(Segmentos(d).empty() && Rotulos(d).empty() && Poligonos(d).empty());
    }
}

} // namespace
