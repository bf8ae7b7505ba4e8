// The standard trusses as generated: their sizes counted on the drawings of
// each type, isostatic and stable, numbered along the span, their supports,
// loads and sections, the profile of their stiffness, the ranges of panels
// the model's capacities leave, and the refusals.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "TrelicaSalva.h"
#include "calculo/Analise.h"
#include "calculo/ConfereEstrutura.h"

using namespace ModelosTrelica;

namespace {

constexpr auto Inferior = Banzo::Inferior;
constexpr auto Superior = Banzo::Superior;

// j nodes, m bars and the loaded nodes, counted on a drawing of each type.
struct Tamanho {
    TipoTrelica tipo;
    int paineis;
    Banzo banzo;
    int nos, barras, cargas;
};
const Tamanho Tamanhos[] = {
    {TipoTrelica::Pratt, 2, Inferior, 4, 5, 1},  // two end posts, a chord of two bars, one vertical
    {TipoTrelica::Pratt, 6, Inferior, 12, 21, 5},  // the bridge of exemplos/ponte.dat
    {TipoTrelica::Pratt, 6, Superior, 12, 21, 5},
    {TipoTrelica::Howe, 4, Superior, 8, 13, 3},
    {TipoTrelica::Warren, 2, Inferior, 5, 7, 1},
    {TipoTrelica::Warren, 3, Superior, 7, 11, 3},
    {TipoTrelica::WarrenMontantes, 3, Inferior, 10, 17, 5},  // a load at every foot of a vertical too
    {TipoTrelica::WarrenMontantes, 3, Superior, 10, 17, 3},
    {TipoTrelica::Fink, 2, Superior, 7, 11, 3},  // the classic W: four web members
    {TipoTrelica::Fink, 3, Inferior, 11, 19, 4},
    {TipoTrelica::HoweTelhado, 2, Superior, 8, 13, 3},
    {TipoTrelica::PrattTelhado, 3, Inferior, 12, 21, 5},
};

std::string Nome(const Tamanho& c)
{
    return IdentificadorDoTipo(c.tipo) + " n=" + std::to_string(c.paineis) +
           (c.banzo == Inferior ? " inferior" : " superior");
}

ParametrosTrelica ParametrosDo(const Tamanho& c) { return Parametros(c.tipo, 12, 3, c.paineis, c.banzo); }

TEST(TrelicaPadrao, TamanhosDosDesenhosEGrauZero)
{
    for (const Tamanho& c : Tamanhos) {
        const TrelicaGerada t = Gerada(ParametrosDo(c));
        EXPECT_EQ(t.Nos.size(), c.nos) << Nome(c);
        EXPECT_EQ(t.Barras.size(), c.barras) << Nome(c);
        EXPECT_EQ(t.Cargas.size(), c.cargas) << Nome(c);
        ASSERT_EQ(t.Apoios.size(), 2u) << Nome(c);
        // The left end pinned, the right end on a roller free in x.
        EXPECT_EQ(t.Apoios[0].No, 1);
        EXPECT_TRUE(t.Apoios[0].RestritoX && t.Apoios[0].RestritoY);
        EXPECT_EQ(t.Apoios[1].No, c.nos);
        EXPECT_TRUE(!t.Apoios[1].RestritoX && t.Apoios[1].RestritoY);
        const int r = 3;
        EXPECT_EQ(c.barras + r - 2 * c.nos, 0) << Nome(c);
    }
}

// The check of the structure, on the model read back from the saved file,
// finds it isostatic and nothing else: no mechanism, no coinciding nodes,
// no repeated bars.
TEST(TrelicaPadrao, VerificacaoAchaSoIsostatica)
{
    PastaTemporaria pasta;
    for (const Tamanho& c : Tamanhos) {
        GeraESalva(ParametrosDo(c), pasta.Caminho("t.dat"));
        const RotinasCalculo::Constatacoes achadas = RotinasCalculo::ConfereEstrutura();
        std::string lista;
        for (const auto& a : achadas) {
            lista += '\n';
            lista += LinhaDaConstatacao(a);
        }
        ASSERT_EQ(achadas.size(), 1u) << Nome(c) << lista;
        EXPECT_EQ(achadas[0].Tipo, RotinasCalculo::Gravidade::Informacao) << Nome(c);
        EXPECT_NE(achadas[0].Texto.find("= 0: a estrutura é isostática"), std::string::npos) << achadas[0].Texto;
    }
}

// Column by column along the span, the lower node first; so no bar joins
// nodes more than three numbers apart.
TEST(TrelicaPadrao, NumeradaAoLongoDoVao)
{
    for (const Tamanho& c : Tamanhos) {
        const TrelicaGerada t = Gerada(ParametrosDo(c));
        EXPECT_EQ(t.Nos.front().X, 0);
        EXPECT_EQ(t.Nos.back().X, 12);
        EXPECT_EQ(t.Nos.front().Y, 0);
        EXPECT_EQ(t.Nos.back().Y, 0);
        for (std::size_t i = 1; i < t.Nos.size(); ++i) {
            const NoGerado& a = t.Nos[i - 1];
            const NoGerado& b = t.Nos[i];
            EXPECT_TRUE(a.X < b.X || (a.X == b.X && a.Y < b.Y)) << Nome(c) << ": nó " << i + 1;
        }
        for (const BarraGerada& b : t.Barras) EXPECT_LE(std::abs(b.NoInicial - b.NoFinal), 3) << Nome(c);
    }
}

// P downward at every node of the loaded chord but the supports: the lower
// chord is every node on y = 0, the upper chord every node above it.
TEST(TrelicaPadrao, CargasNoBanzoCarregado)
{
    for (const Tamanho& c : Tamanhos) {
        const TrelicaGerada t = Gerada(ParametrosDo(c));
        std::vector<int> esperados;
        for (int no = 2; no < static_cast<int>(t.Nos.size()); ++no)
            if ((t.Nos[static_cast<std::size_t>(no - 1)].Y == 0) == (c.banzo == Inferior)) esperados.push_back(no);
        std::vector<int> carregados;
        for (const CargaGerada& q : t.Cargas) {
            carregados.push_back(q.No);
            EXPECT_EQ(q.X, 0);
            EXPECT_EQ(q.Y, -10);
        }
        EXPECT_EQ(carregados, esperados) << Nome(c);
        EXPECT_EQ(t.TituloDoCaso, "Carga nos nós");
    }
    // A negative P lifts; a P of 0 still gives the entries.
    EXPECT_EQ(Gerada(Parametros(TipoTrelica::Howe, 8, 1, 4, Superior, -2.5)).Cargas[0].Y, 2.5);
    EXPECT_EQ(Gerada(Parametros(TipoTrelica::Howe, 8, 1, 4, Superior, 0)).Cargas.size(), 3u);
}

// With three areas: chords section 1, diagonals 2, verticals 3; a type
// without verticals gets two sections. The verticals are the bars whose
// ends share their x; the lower chord (both ends on y = 0) is chord.
TEST(TrelicaPadrao, SecoesPorPeca)
{
    const struct {
        TipoTrelica tipo;
        int paineis;
        int banzos, diagonais, montantes;  // counted on the drawings
    } casos[] = {
        {TipoTrelica::Pratt, 6, 12, 4, 5},  // the end posts among the upper chord
        {TipoTrelica::Warren, 3, 5, 6, 0},
        {TipoTrelica::WarrenMontantes, 3, 8, 6, 3},
        {TipoTrelica::Fink, 2, 7, 4, 0},
        {TipoTrelica::HoweTelhado, 2, 8, 2, 3},
    };
    for (const auto& c : casos) {
        ParametrosTrelica p = Parametros(c.tipo, 12, 3, c.paineis, Inferior);
        p.Areas = {0.01L, 0.02L, 0.03L};
        const TrelicaGerada t = Gerada(p);
        const std::string nome = IdentificadorDoTipo(c.tipo);
        int porSecao[4] = {};
        for (const BarraGerada& b : t.Barras) {
            ++porSecao[b.Secao];
            const NoGerado& i = t.Nos[static_cast<std::size_t>(b.NoInicial - 1)];
            const NoGerado& f = t.Nos[static_cast<std::size_t>(b.NoFinal - 1)];
            EXPECT_EQ(b.Secao == 3, i.X == f.X) << nome;
            if (i.Y == 0 && f.Y == 0) {
                EXPECT_EQ(b.Secao, 1) << nome;
            }
        }
        EXPECT_EQ(porSecao[1], c.banzos) << nome;
        EXPECT_EQ(porSecao[2], c.diagonais) << nome;
        EXPECT_EQ(porSecao[3], c.montantes) << nome;
        const std::vector<Real> areas(p.Areas.begin(), p.Areas.begin() + (c.montantes > 0 ? 3 : 2));
        EXPECT_EQ(t.Areas, areas) << nome;
    }
    // One area: one section for every bar.
    const TrelicaGerada uma = Gerada(Parametros(TipoTrelica::Pratt, 12, 2, 6, Inferior));
    EXPECT_EQ(uma.Areas, std::vector<Real>{AreaPadrao});
    for (const BarraGerada& b : uma.Barras) EXPECT_EQ(b.Secao, 1);
    EXPECT_EQ(uma.Modulo, ModuloPadrao);
}

// The rule of the profile on the worked example of the equation storage:
// bars 1-2 and 2-3 store 17 terms, a bar 1-3 more makes the full 21; and
// the Pratt of two panels by hand (the lowest neighbours 1, 1, 1, 2 give
// columns 1, 2, 3, 4, 5, 6, 5, 6).
TEST(TrelicaPadrao, TermosDoPerfilAMao)
{
    TrelicaGerada t;
    t.Nos.resize(3);
    t.Barras = {{1, 2}, {2, 3}};
    EXPECT_EQ(TermosDoPerfil(t), 17);
    t.Barras.push_back({3, 1});
    EXPECT_EQ(TermosDoPerfil(t), 21);
    EXPECT_EQ(TermosDoPerfil(Gerada(Parametros(TipoTrelica::Pratt, 4, 1, 2, Inferior))), 32);
}

// The ranges of panels, worked out from the capacities: the loads of one
// case (50) bind first for every type, long before the 180 nodes, the 500
// bars or the 10000 terms of the profile. Pratt and Howe: n - 1 loads, n
// even; Warren: n - 1 below, n above; with verticals 2n - 1 below; roof
// trusses 2n - 1, the Fink's lower chord 2n - 2.
TEST(TrelicaPadrao, FaixaDePaineisPelasCapacidades)
{
    const struct {
        TipoTrelica tipo;
        Banzo banzo;
        int maximo, passo;
        const char* acima;
    } casos[] = {
        {TipoTrelica::Pratt, Inferior, 50, 2, "com 52 painéis seriam 51 nós carregados"},
        {TipoTrelica::Howe, Superior, 50, 2, "com 52 painéis seriam 51 nós carregados"},
        {TipoTrelica::Warren, Inferior, 51, 1, "com 52 painéis seriam 51 nós carregados"},
        {TipoTrelica::Warren, Superior, 50, 1, "com 51 painéis seriam 51 nós carregados"},
        {TipoTrelica::WarrenMontantes, Inferior, 25, 1, "com 26 painéis seriam 51 nós carregados"},
        {TipoTrelica::WarrenMontantes, Superior, 50, 1, "com 51 painéis seriam 51 nós carregados"},
        {TipoTrelica::Fink, Superior, 25, 1, "com 26 painéis por água seriam 51 nós carregados"},
        {TipoTrelica::Fink, Inferior, 26, 1, "com 27 painéis por água seriam 52 nós carregados"},
        {TipoTrelica::HoweTelhado, Superior, 25, 1, "com 26 painéis por água seriam 51 nós carregados"},
        {TipoTrelica::PrattTelhado, Inferior, 25, 1, "com 26 painéis por água seriam 51 nós carregados"},
    };
    PastaTemporaria pasta;
    for (const auto& c : casos) {
        const std::string nome = IdentificadorDoTipo(c.tipo);
        const FaixaPaineis f = FaixaDePaineis(c.tipo, c.banzo);
        EXPECT_EQ(f.Minimo, 2) << nome;
        EXPECT_EQ(f.Maximo, c.maximo) << nome;
        EXPECT_EQ(f.Passo, c.passo) << nome;
        EXPECT_EQ(f.AcimaDoMaximo, std::string(c.acima) + ", e o limite é 50 por carregamento") << nome;

        // The largest accepted: its profile, as the analysis lays it out
        // from the file, is the one counted here, and within the limit.
        const TrelicaGerada t = GeraESalva(Parametros(c.tipo, 30, 3, c.maximo, c.banzo), pasta.Caminho("t.dat"));
        RotinasCalculo::PreparaAnalise();
        RotinasCalculo::MontaPerfil();
        EXPECT_EQ(RotinasCalculo::EnderecoDiagonal[RotinasCalculo::NumEquacoes], TermosDoPerfil(t)) << nome;
        EXPECT_LE(TermosDoPerfil(t), RotinasCalculo::MaxTermos) << nome;

        // The first refused names the capacity.
        auto recusada = GeraTrelica(Parametros(c.tipo, 30, 3, c.maximo + c.passo, c.banzo));
        ASSERT_TRUE(std::holds_alternative<RecusaGeracao>(recusada)) << nome;
        const RecusaGeracao& r = std::get<RecusaGeracao>(recusada);
        EXPECT_EQ(r.Sobre, Parametro::Paineis);
        EXPECT_NE(r.Texto.find(f.AcimaDoMaximo), std::string::npos) << r.Texto;
    }
}

TEST(TrelicaPadrao, RecusaONomeEAFaixaDoPrimeiroParametroErrado)
{
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real inf = std::numeric_limits<Real>::infinity();
    const auto com = [](auto muda) {
        ParametrosTrelica p = Parametros(TipoTrelica::Pratt, 12, 2, 6, Inferior);
        muda(p);
        return p;
    };
    const struct {
        const char* nome;
        ParametrosTrelica p;
        Parametro sobre;
        const char* texto;
    } casos[] = {
        {"vão 0", com([](auto& p) { p.Vao = 0; }), Parametro::Vao, "Vão 0 não aceito: o vão deve ser maior que 0."},
        {"vão negativo e altura 0", com([](auto& p) { p.Vao = -3; p.Altura = 0; }), Parametro::Vao,
         "Vão -3 não aceito: o vão deve ser maior que 0."},
        {"vão NaN", com([nan](auto& p) { p.Vao = nan; }), Parametro::Vao, "Vão NAN não aceito: o vão deve ser maior que 0."},
        {"altura infinita", com([inf](auto& p) { p.Altura = inf; }), Parametro::Altura,
         "Altura INF não aceita: a altura deve ser maior que 0."},
        {"painéis ímpares", com([](auto& p) { p.Paineis = 7; }), Parametro::Paineis,
         "Número de painéis 7 não aceito: a treliça Pratt carregada no banzo inferior aceita de 2 a 50 painéis, em "
         "número par."},
        {"um painel", com([](auto& p) { p.Paineis = 1; }), Parametro::Paineis,
         "Número de painéis 1 não aceito: a treliça Pratt carregada no banzo inferior aceita de 2 a 50 painéis, em "
         "número par."},
        {"painéis demais", com([](auto& p) { p.Tipo = TipoTrelica::HoweTelhado; p.Paineis = 1000000; }),
         Parametro::Paineis,
         "Número de painéis 1000000 não aceito: a tesoura Howe carregada no banzo inferior aceita de 2 a 25 painéis "
         "por água; com 26 painéis por água seriam 51 nós carregados, e o limite é 50 por carregamento."},
        {"carga infinita", com([inf](auto& p) { p.Carga = -inf; }), Parametro::Carga,
         "Carga -INF não aceita: a carga deve ser um número finito."},
        {"módulo negativo", com([](auto& p) { p.Modulo = -1; }), Parametro::Modulo,
         "Módulo de elasticidade -1 não aceito: o módulo deve ser maior que 0."},
        {"duas áreas", com([](auto& p) { p.Areas = {1, 2}; }), Parametro::Areas,
         "São 2 áreas: dê uma área para todas as barras, ou três (banzos, diagonais, montantes)."},
        {"nenhuma área", com([](auto& p) { p.Areas.clear(); }), Parametro::Areas,
         "São 0 áreas: dê uma área para todas as barras, ou três (banzos, diagonais, montantes)."},
        {"área 0 entre três", com([](auto& p) { p.Areas = {1, 0, 2}; }), Parametro::Areas,
         "Área 0 não aceita: cada área deve ser maior que 0."},
    };
    for (const auto& c : casos) {
        auto g = GeraTrelica(c.p);
        ASSERT_TRUE(std::holds_alternative<RecusaGeracao>(g)) << c.nome;
        EXPECT_EQ(std::get<RecusaGeracao>(g).Sobre, c.sobre) << c.nome;
        EXPECT_EQ(std::get<RecusaGeracao>(g).Texto, c.texto) << c.nome;
    }
}

TEST(TrelicaPadrao, NomesETitulo)
{
    for (const TipoTrelica tipo : TodosOsTipos) EXPECT_EQ(TipoDoIdentificador(IdentificadorDoTipo(tipo)), tipo);
    EXPECT_EQ(TipoDoIdentificador("Pratt"), std::nullopt);
    EXPECT_EQ(TipoDoIdentificador("warren montantes"), std::nullopt);
    EXPECT_EQ(NomeDoTipo(TipoTrelica::WarrenMontantes), "Warren com montantes");
    EXPECT_EQ(NomeDoTipo(TipoTrelica::HoweTelhado), "Howe de telhado");

    EXPECT_EQ(Gerada(Parametros(TipoTrelica::Pratt, 12, 2, 6, Inferior)).Titulo,
              "Treliça Pratt, vão 12, altura 2, 6 painéis, carga 10 no banzo inferior");
    ParametrosTrelica fink = Parametros(TipoTrelica::Fink, 8.5L, 2, 3, Superior, 2.5L);
    fink.BanzoCarregado.reset();
    EXPECT_EQ(Gerada(fink).Titulo, "Tesoura Fink, vão 8.5, altura 2, 3 painéis por água, carga 2.5 no banzo superior");
}

// A value typed for a parameter: a decimal comma reads as the point; any
// other text, the sentence naming the parameter, the text and what it takes.
TEST(TrelicaPadrao, ValorDigitadoOuASentencaQueORecusa)
{
    const struct {
        const char* dado;
        long double valor;  // read; NaN when refused
        const char* recusa;
    } casos[] = {
        {"1,5", 1.5L, ""},
        {"-2,1E8", -2.1e8L, ""},
        {"0.1", 0.1L, ""},
        {"1e4000", 1e4000L, ""},
        {"doze", NAN, "--vao: \"doze\" não é um número; dê o vão, maior que 0."},
        {"1,000.5", NAN, "--vao: \"1,000.5\" não é um número; dê o vão, maior que 0."},
        {"1e5000", NAN, "--vao: \"1e5000\" não é um número; dê o vão, maior que 0."},
        {"", NAN, "--vao: \"\" não é um número; dê o vão, maior que 0."},
    };
    const std::string oQue = OQueAceita(Parametro::Vao, TipoTrelica::Pratt, Banzo::Inferior);
    for (const auto& c : casos) {
        Real valor = 7;
        const auto recusa = LeReal("--vao", c.dado, oQue, valor);
        if (std::isnan(c.valor)) {
            ASSERT_TRUE(recusa) << c.dado;
            EXPECT_EQ(*recusa, c.recusa);
            EXPECT_EQ(valor, 7) << c.dado;
        } else {
            EXPECT_FALSE(recusa) << c.dado << ": " << recusa.value_or("");
            EXPECT_EQ(valor, c.valor) << c.dado;
        }
    }
}

} // namespace
