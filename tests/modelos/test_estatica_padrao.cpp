// The standard trusses analysed, against the statics of a simply supported
// truss worked by hand: the reactions from symmetry, the chord forces by
// the method of sections (the moment M(x) of the loads and the reaction to
// the left of a cut, about the node where the other two cut bars meet,
// over the lever arm), the bars at the supports by the method of joints
// (reaction and angle), the zero-force members each type has, and the
// sign of the diagonals that names a Pratt or a Howe.
#include <cmath>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "TrelicaSalva.h"
#include "calculo/Resultados.h"

using namespace ModelosTrelica;

namespace {

constexpr auto Inferior = Banzo::Inferior;
constexpr auto Superior = Banzo::Superior;

// A truss of the type with n panels, span L, height h, P on the chord.
struct Caso {
    TipoTrelica tipo;
    int n;
    Banzo banzo;
    Real L, h, P;
};

class EstaticaPadrao : public ::testing::Test {
protected:
    // Generates, saves and analyses the truss (Calcula, through the command).
    void Analisa(const ParametrosTrelica& p)
    {
        parametros = p;
        t = GeraESalva(p, dados);
        const ResultadoComando r = ExecutaCalcula(dados, TextoDoRelatorio::NaoLer);
        ASSERT_TRUE(r.Concluido()) << r.Mensagem();
    }

    // The node at (x, y) of the drawing.
    int No(Real x, Real y) const
    {
        for (std::size_t i = 0; i < t.Nos.size(); ++i)
            if (std::fabs(t.Nos[i].X - x) < 1e-9L && std::fabs(t.Nos[i].Y - y) < 1e-9L) return static_cast<int>(i) + 1;
        ADD_FAILURE() << "nenhum nó em (" << static_cast<double>(x) << ", " << static_cast<double>(y) << ")";
        return 0;
    }

    // The force of the bar between two nodes, positive in tension.
    Real N(int a, int b) const
    {
        for (std::size_t i = 0; i < t.Barras.size(); ++i)
            if ((t.Barras[i].NoInicial == a && t.Barras[i].NoFinal == b) ||
                (t.Barras[i].NoInicial == b && t.Barras[i].NoFinal == a))
                return RotinasCalculo::Resultados.Esforcos[1][i + 1];
        ADD_FAILURE() << "nenhuma barra entre os nós " << a << " e " << b;
        return 0;
    }
    Real N(Real x1, Real y1, Real x2, Real y2) const { return N(No(x1, y1), No(x2, y2)); }

    // Each reaction: half of all the loads, the truss and its loads being
    // symmetric.
    Real R() const { return parametros.Carga * static_cast<Real>(t.Cargas.size()) / 2; }

    // M(x): the moment about the section at x of the left reaction and the
    // loads left of x (a load at x has no arm).
    Real M(Real x) const
    {
        Real m = R() * x;
        for (const CargaGerada& c : t.Cargas) {
            const Real xc = t.Nos[static_cast<std::size_t>(c.No - 1)].X;
            if (xc < x) m -= parametros.Carga * (x - xc);
        }
        return m;
    }

    // What makes a Pratt a Pratt and a Howe a Howe, bridge or roof: under
    // loads that all point down, every diagonal of the Pratt pulls and
    // every diagonal of the Howe pushes.
    void ConfereSinalDasDiagonais() const
    {
        const bool pratt = parametros.Tipo == TipoTrelica::Pratt || parametros.Tipo == TipoTrelica::PrattTelhado;
        for (std::size_t i = 0; i < t.Barras.size(); ++i) {
            if (t.Barras[i].Tipo != Peca::Diagonal) continue;
            const Real n = RotinasCalculo::Resultados.Esforcos[1][i + 1];
            EXPECT_TRUE(pratt ? n > 1e-9L : n < -1e-9L)
                << IdentificadorDoTipo(parametros.Tipo) << " n=" << parametros.Paineis << ": barra " << i + 1
                << " com " << static_cast<double>(n);
        }
    }

    void Perto(Real valor, Real esperado, const std::string& oQue) const
    {
        EXPECT_NEAR(static_cast<double>(valor), static_cast<double>(esperado), 1e-8 * (1 + std::fabs(esperado)))
            << IdentificadorDoTipo(parametros.Tipo) << " n=" << parametros.Paineis << ": " << oQue;
    }

    // Both supports carry R vertically; the pinned one takes no x force.
    void ConfereReacoes() const
    {
        const auto& reacoes = RotinasCalculo::Resultados.Reacoes[1];
        Perto(reacoes[1][1], 0, "reação x do apoio esquerdo");
        Perto(reacoes[1][2], R(), "reação y do apoio esquerdo");
        Perto(reacoes[2][2], R(), "reação y do apoio direito");
    }

    PastaTemporaria pasta;
    const std::string dados = pasta.Caminho("trelica.dat");
    ParametrosTrelica parametros;
    TrelicaGerada t;
};

// The truss of the command line's example, every figure by hand: R = 5·10/2
// = 25; the upper chord at midspan has its moment centre at the lower
// middle node, where the diagonals meet: -M(6)/h = -(25·6 - 10·4 - 10·2)/2
// = -45; the lower chord of the middle panels has it at the upper node
// before it, x = 4: M(4)/h = (100 - 20)/2 = 40; the end posts
// -R/sin 45° = -25√2, the end panels of the lower chord R·cot 45° = 25;
// the middle vertical meets a straight chord and nothing else: 0; the
// verticals at the first and last panel points hang their load: +10.
TEST_F(EstaticaPadrao, PrattDoExemplo)
{
    Analisa(Parametros(TipoTrelica::Pratt, 12, 2, 6, Inferior, 10));
    ConfereReacoes();
    Perto(R(), 25, "reação");
    Perto(N(4, 2, 6, 2), -45, "banzo superior antes do meio");
    Perto(N(6, 2, 8, 2), -45, "banzo superior depois do meio");
    Perto(N(4, 0, 6, 0), 40, "banzo inferior antes do meio");
    Perto(N(6, 0, 8, 0), 40, "banzo inferior depois do meio");
    Perto(N(0, 0, 2, 2), -25 * std::sqrt(2.0L), "montante inclinado esquerdo");
    Perto(N(12, 0, 10, 2), -25 * std::sqrt(2.0L), "montante inclinado direito");
    Perto(N(0, 0, 2, 0), 25, "primeiro painel do banzo inferior");
    Perto(N(6, 0, 6, 2), 0, "montante do meio");
    Perto(N(2, 0, 2, 2), 10, "primeiro montante");
    Perto(N(10, 0, 10, 2), 10, "último montante");
}

// Pratt and Howe of any even n, on either chord: the end posts from the
// reaction and their angle (tan θ = h/a), the lower chord's end panel
// R·a/h; at midspan -M(L/2)/h in the Pratt's upper chord (its diagonals
// meet at the lower middle node) and +M(L/2)/h in the Howe's lower chord
// (they meet at the upper one); for n >= 4 the verticals that meet a
// straight unloaded chord and nothing else carry nothing: the Pratt's
// middle one under lower loads, its first and last under upper loads, the
// Howe's middle one under upper loads.
TEST_F(EstaticaPadrao, PrattEHowe)
{
    const Caso casos[] = {
        {TipoTrelica::Pratt, 2, Inferior, 6, 2, 7},     {TipoTrelica::Pratt, 4, Superior, 16, 3, 5},
        {TipoTrelica::Pratt, 8, Inferior, 40, 5, 12.5}, {TipoTrelica::Howe, 2, Superior, 6, 1.5, 3},
        {TipoTrelica::Howe, 4, Superior, 10, 2.5, 4},   {TipoTrelica::Howe, 8, Inferior, 24, 3, 20},
    };
    for (const auto& c : casos) {
        Analisa(Parametros(c.tipo, c.L, c.h, c.n, c.banzo, c.P));
        ConfereReacoes();
        ConfereSinalDasDiagonais();
        const Real a = c.L / c.n, meio = c.L / 2;
        const Real seno = c.h / std::hypot(a, c.h);
        Perto(N(0, 0, a, c.h), -R() / seno, "montante inclinado");
        Perto(N(0, 0, a, 0), R() * a / c.h, "primeiro painel do banzo inferior");
        if (c.tipo == TipoTrelica::Pratt && c.n >= 4)
            Perto(N(meio - a, c.h, meio, c.h), -M(meio) / c.h, "banzo superior no meio");
        if (c.tipo == TipoTrelica::Howe) Perto(N(meio - a, 0, meio, 0), M(meio) / c.h, "banzo inferior no meio");
        if (c.n < 4) continue;
        const bool pratt = c.tipo == TipoTrelica::Pratt;
        if (pratt == (c.banzo == Inferior)) Perto(N(meio, 0, meio, c.h), 0, "montante do meio");
        if (pratt && c.banzo == Superior) {
            Perto(N(a, 0, a, c.h), 0, "primeiro montante");
            Perto(N(c.L - a, 0, c.L - a, c.h), 0, "último montante");
        }
    }
}

// Warren, n odd or even, on either chord: every chord bar by its section.
// The upper bar from mid-panel i-1 to mid-panel i has its moment centre at
// the lower node i·a: -M(i·a)/h; the lower bar of panel i has it at the
// upper node of that panel, (i - 1/2)·a: +M((i - 1/2)·a)/h. The end
// diagonals: -R/sin θ, tan θ = h/(a/2). With verticals the same upper
// chord; each vertical carries its foot's load under lower loads, nothing
// under upper ones.
TEST_F(EstaticaPadrao, Warren)
{
    const Caso casos[] = {
        {TipoTrelica::Warren, 3, Inferior, 9, 2, 10},          {TipoTrelica::Warren, 4, Superior, 12, 2.5, 6},
        {TipoTrelica::WarrenMontantes, 3, Inferior, 9, 2, 10}, {TipoTrelica::WarrenMontantes, 4, Superior, 10, 2, 8},
    };
    for (const auto& c : casos) {
        Analisa(Parametros(c.tipo, c.L, c.h, c.n, c.banzo, c.P));
        ConfereReacoes();
        const Real a = c.L / c.n;
        const Real seno = c.h / std::hypot(a / 2, c.h);
        Perto(N(0, 0, a / 2, c.h), -R() / seno, "diagonal esquerda");
        Perto(N(c.L, 0, c.L - a / 2, c.h), -R() / seno, "diagonal direita");
        for (int i = 1; i < c.n; ++i)
            Perto(N((i - 0.5L) * a, c.h, (i + 0.5L) * a, c.h), -M(i * a) / c.h, "banzo superior " + std::to_string(i));
        if (c.tipo == TipoTrelica::Warren) {
            for (int i = 1; i <= c.n; ++i)
                Perto(N((i - 1) * a, 0, i * a, 0), M((i - 0.5L) * a) / c.h, "banzo inferior " + std::to_string(i));
            continue;
        }
        for (int i = 0; i < c.n; ++i)
            Perto(N((i + 0.5L) * a, 0, (i + 0.5L) * a, c.h), c.banzo == Inferior ? c.P : 0,
                  "montante " + std::to_string(i));
    }
}

// The roof trusses. At a support only the rafter and the lower chord meet:
// the rafter -R/sin α and the chord R·cot α, tan α = h/(L/2). The Pratt's
// and the Fink's lower chord next to midspan has its moment centre at the
// ridge, where the rafter and the web bar cut with it meet: +M(L/2)/h; the
// Howe's at the rafter node before the ridge, (L/2 - a, h(n - 1)/n). Under
// upper loads, a vertical that meets a straight unloaded chord and nothing
// else carries nothing: the Pratt's king post, the Howe's first and last
// verticals.
TEST_F(EstaticaPadrao, Tesouras)
{
    const Caso casos[] = {
        {TipoTrelica::Fink, 2, Superior, 12, 3, 10},        {TipoTrelica::Fink, 3, Inferior, 15, 2.5, 4},
        {TipoTrelica::PrattTelhado, 2, Superior, 8, 2, 5},  {TipoTrelica::PrattTelhado, 3, Superior, 18, 3, 6},
        {TipoTrelica::HoweTelhado, 2, Superior, 10, 2, 7},  {TipoTrelica::HoweTelhado, 3, Inferior, 12, 4, 10},
    };
    for (const auto& c : casos) {
        Analisa(Parametros(c.tipo, c.L, c.h, c.n, c.banzo, c.P));
        ConfereReacoes();
        // a: the panel of the rafter (and of the lower chord but the Fink's,
        // whose lower chord has 2n - 1 panels of b).
        if (c.tipo != TipoTrelica::Fink) ConfereSinalDasDiagonais();
        const Real meio = c.L / 2, a = c.L / (2 * c.n), b = c.L / (2 * c.n - 1);
        const Real seno = c.h / std::hypot(meio, c.h);
        Perto(N(0, 0, a, c.h / c.n), -R() / seno, "água esquerda no apoio");
        Perto(N(c.L, 0, c.L - a, c.h / c.n), -R() / seno, "água direita no apoio");
        const bool fink = c.tipo == TipoTrelica::Fink;
        Perto(N(0, 0, fink ? b : a, 0), R() * meio / c.h, "banzo inferior no apoio");
        if (fink) {
            Perto(N((c.n - 1) * b, 0, c.n * b, 0), M(meio) / c.h, "banzo inferior no meio");
        } else if (c.tipo == TipoTrelica::PrattTelhado) {
            Perto(N(meio - a, 0, meio, 0), M(meio) / c.h, "banzo inferior no meio");
            if (c.banzo == Superior) Perto(N(meio, 0, meio, c.h), 0, "pendural");
        } else {
            Perto(N(meio - a, 0, meio, 0), M(meio - a) / (c.h * (c.n - 1) / c.n), "banzo inferior no meio");
            if (c.banzo == Superior) {
                Perto(N(a, 0, a, c.h / c.n), 0, "primeiro montante");
                Perto(N(c.L - a, 0, c.L - a, c.h / c.n), 0, "último montante");
            }
        }
    }
}

} // namespace
