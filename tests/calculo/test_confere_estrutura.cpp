// The check of the structure: refusals as findings, the count m + r - 2j,
// one named node and direction per mechanism, the other warnings, no false
// alarm on stable trusses, and an analysis left as it was.
#include <algorithm>
#include <cfenv>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "AbreDados.h"
#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "calculo/Calcula.h"
#include "calculo/ConfereEstrutura.h"
#include "calculo/Mecanismos.h"
#include "calculo/Perfil.h"

using namespace RotinasCalculo;

namespace {

struct Esperada {
    Gravidade tipo;
    Assunto sobre;
    std::optional<Tabela> tabela;
    int linha;
    const char* palavras;  // words the sentence must hold
    int caso = 0;
};

std::string Todas(const Constatacoes& lista)
{
    std::string texto;
    for (const Constatacao& c : lista) texto += "\n  " + LinhaDaConstatacao(c);
    return texto;
}

void Confere(const char* nome, const Constatacoes& lista, const std::vector<Esperada>& esperadas)
{
    ASSERT_EQ(lista.size(), esperadas.size()) << nome << Todas(lista);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Constatacao& c = lista[i];
        const Esperada& e = esperadas[i];
        EXPECT_EQ(c.Tipo, e.tipo) << nome << ": " << c.Texto;
        EXPECT_EQ(c.Sobre, e.sobre) << nome << ": " << c.Texto;
        EXPECT_EQ(c.Item.Tabela, e.tabela) << nome << ": " << c.Texto;
        EXPECT_EQ(c.Item.Linha, e.linha) << nome << ": " << c.Texto;
        EXPECT_EQ(c.Item.Caso, e.caso) << nome << ": " << c.Texto;
        EXPECT_NE(c.Texto.find(e.palavras), std::string::npos) << nome << ": " << c.Texto;
    }
}

// The square of four bars with E = 1 and A = 1.
Trelica QuadradoUnitario(int codigo2)
{
    return Quadrado(codigo2).Material(1, 1).Secao(1, 1);
}

// The worked example of the report's geometry without supports or loads.
Trelica Triangulo()
{
    Trelica t;
    t.No(1, 0, 0).No(2, 4, 0).No(3, 4, 3).Barra(1, 1, 2).Barra(2, 2, 3).Barra(3, 1, 3).Material(1, 1000).Secao(1, 1);
    return t;
}

constexpr auto Erro = Gravidade::Erro;
constexpr auto Aviso = Gravidade::Aviso;
constexpr auto Info = Gravidade::Informacao;
constexpr std::optional<Tabela> Nenhuma;
constexpr auto Nos = Tabela::Nos;

TEST(ConfereEstrutura, MecanismosNomeiamUmNoEUmaDirecaoCada)
{
    const auto instavel = [](const char* palavras, int no) {
        return Esperada{Aviso, Assunto::Mecanismo, Nos, no, palavras};
    };
    const Esperada seriaIsostatica{Aviso, Assunto::Indeterminacao, Nenhuma, 0,
                                   "= 0: pela contagem a estrutura seria isostática, mas é geometricamente instável"};
    const struct {
        const char* nome;
        std::function<void()> monta;
        std::vector<Esperada> esperadas;
    } casos[] = {
        // The top chord slides sideways: the x of node 4 follows node 3 freely.
        {"quadrado sem diagonal, dois apoios fixos", [] { QuadradoUnitario(11); },
         {seriaIsostatica, instavel("A estrutura é instável: o nó 4 pode se deslocar na direção x sem resistência", 4)}},
        {"quadrado sem diagonal, apoio fixo e rolete", [] { QuadradoUnitario(1); },
         {{Erro, Assunto::Indeterminacao, Nenhuma, 0, "m + r \u2212 2j = 4 + 3 \u2212 8 = \u22121: a estrutura é hipostática"},
          instavel("o nó 4 pode se deslocar na direção x", 4)}},
        {"nó entre duas barras alinhadas",
         [] { Trelica().No(1, 0, 0).No(2, 1, 0).No(3, 2, 0).Barra(1, 1, 2).Barra(2, 2, 3).Material(1, 1).Secao(1, 1)
                  .Apoio(1, 11).Apoio(3, 11); },
         {seriaIsostatica, instavel("o nó 2 pode se deslocar na direção y", 2)}},
        // Three rollers in y: nothing holds the whole truss in x.
        {"só roletes verticais", [] { Triangulo().Apoio(1, 1).Apoio(2, 1).Apoio(3, 1); },
         {seriaIsostatica, instavel("o nó 3 pode se deslocar na direção x", 3)}},
        // Bar 3 (1-3) left out: node 3 hangs from a vertical bar.
        {"uma barra a menos", [] { Triangulo().Apoio(1, 11).Apoio(2, 1); NumBarras = 2; },
         {{Erro, Assunto::Indeterminacao, Nenhuma, 0, "= 2 + 3 \u2212 6 = \u22121: a estrutura é hipostática"},
          instavel("o nó 3 pode se deslocar na direção x", 3)}},
        // A second triangle, 4-5-6, without supports: its three rigid
        // motions, each found where it first fits in the directions
        // numbered so far: the turn about node 6 (x of 5), then, with x of
        // 5 held, the turn about node 5 (x of 6) and the rise (y of 6).
        {"duas partes, uma sem apoio",
         [] { Triangulo().Apoio(1, 11).Apoio(2, 1).No(4, 10, 0).No(5, 14, 0).No(6, 14, 3)
                  .Barra(4, 4, 5).Barra(5, 5, 6).Barra(6, 4, 6); },
         {{Erro, Assunto::Indeterminacao, Nenhuma, 0, "= 6 + 3 \u2212 12 = \u22123: a estrutura é hipostática"},
          instavel("o nó 5 pode se deslocar na direção x", 5), instavel("o nó 6 pode se deslocar na direção x", 6),
          instavel("o nó 6 pode se deslocar na direção y", 6)}},
        {"barra solta sem apoios",
         [] { Trelica().No(1, 0, 0).No(2, 0, 1).Barra(1, 1, 2).Material(1, 1).Secao(1, 1); },
         {{Erro, Assunto::Indeterminacao, Nenhuma, 0, "= 1 + 0 \u2212 4 = \u22123"},
          instavel("o nó 1 pode se deslocar na direção x", 1), instavel("o nó 2 pode se deslocar na direção x", 2),
          instavel("o nó 2 pode se deslocar na direção y", 2)}},
        // x of node 2 free under a vertical bar: held by nothing, then by
        // the spring that a prescribed value in a free direction makes.
        {"direção livre sem mola",
         [] { Trelica().No(1, 0, 0).No(2, 0, 1).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(1, 11).Apoio(2, 1); },
         {seriaIsostatica, instavel("o nó 2 pode se deslocar na direção x", 2)}},
        {"direção livre sobre mola",
         [] { Trelica().No(1, 0, 0).No(2, 0, 1).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(1, 11)
                  .Apoio(2, 1, 500, 0); },
         {{Info, Assunto::Indeterminacao, Nenhuma, 0, "= 1 (r inclui 1 mola): a estrutura é hiperestática de grau 1"}}},
        // Node 2 held by springs alone, in both directions: the count takes
        // them as supports, or it would call the truss hypostatic.
        {"nó sobre duas molas",
         [] { Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(1, 11)
                  .Apoio(2, 0, 500, 500); },
         {{Info, Assunto::Indeterminacao, Nenhuma, 0,
           "m + r \u2212 2j = 1 + 4 \u2212 4 = 1 (r inclui 2 molas): a estrutura é hiperestática de grau 1"}}},
        // A negative value pulls instead of holding: no spring in the count.
        {"valor negativo numa direção livre",
         [] { Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(1, 11)
                  .Apoio(2, 0, 0, -500); },
         {{Erro, Assunto::Indeterminacao, Nenhuma, 0, "= 1 + 2 \u2212 4 = \u22121: a estrutura é hipostática"}}},
        {"quadrado com diagonal", [] { QuadradoUnitario(1).Barra(5, 1, 3); },
         {{Info, Assunto::Indeterminacao, Nenhuma, 0, "m + r \u2212 2j = 5 + 3 \u2212 8 = 0: a estrutura é isostática"}}},
        {"triângulo com dois apoios fixos", [] { Triangulo().Apoio(1, 11).Apoio(2, 11); },
         {{Info, Assunto::Indeterminacao, Nenhuma, 0, "= 1: a estrutura é hiperestática de grau 1"}}},
    };
    for (const auto& c : casos) {
        c.monta();
        Confere(c.nome, ConfereEstrutura(), c.esperadas);
    }
}

TEST(ConfereEstrutura, OutrosAvisosApontamSuaLinha)
{
    const Esperada isostatica{Info, Assunto::Indeterminacao, Nenhuma, 0, "a estrutura é isostática"};
    const struct {
        const char* nome;
        std::function<void()> monta;
        std::vector<Esperada> esperadas;
    } casos[] = {
        // Node 4 lies on node 3 but is held on its own by bars to 1 and 2.
        {"dois nós no mesmo ponto", [] { TresBarras(); Trelica(Trelica::Continua).No(4, 4, 3).Barra(4, 1, 4).Barra(5, 2, 4); },
         {isostatica,
          {Aviso, Assunto::NosCoincidentes, Nos, 4, "Os nós 3 e 4 têm as mesmas coordenadas (4, 3)"}}},
        {"duas barras entre os mesmos nós", [] { TresBarras(); Trelica(Trelica::Continua).Barra(4, 3, 1); },
         {{Info, Assunto::Indeterminacao, Nenhuma, 0, "hiperestática de grau 1"},
          {Aviso, Assunto::BarrasRepetidas, Tabela::Barras, 4, "As barras 3 e 4 ligam os mesmos nós (1 e 3)"}}},
        // Node 1 is fixed; node 2 is held in y only, so its x load is not
        // named; loads of zero are not named either. One finding per load
        // case, at its first row so named, lists every force.
        {"cargas em direções restringidas",
         [] { TresBarras(); Trelica(Trelica::Continua).Carga(1, 1, 7, -2).Carga(1, 2, 3, -4).Carga(2, 2, 0, 5); },
         {isostatica,
          {Aviso, Assunto::CargaEmApoio, Tabela::Cargas, 3,
           "Caso 1: 3 forças em direção restringida, que vão direto para as reações: x no nó 1 (carga 3), "
           "y no nó 1 (carga 3), y no nó 2 (carga 4)", 1},
          {Aviso, Assunto::CargaEmApoio, Tabela::Cargas, 1,
           "Caso 2: uma força em direção restringida, que vai direto para a reação: y no nó 2 (carga 1)", 2}}},
        // Refused by the analysis: the refusal alone, with its row.
        {"barra de comprimento zero", [] { TresBarras(); Coordenadas[3][2] = 0; },
         {{Erro, Assunto::Dados, Tabela::Barras, 2, "Barra 2: os nós 2 e 3 têm as mesmas coordenadas"}}},
        {"nó em duas linhas de apoio", [] { TresBarras(); Trelica(Trelica::Continua).Apoio(1, 1); },
         {{Erro, Assunto::Dados, Tabela::Apoios, 3, "Nó 1 aparece em duas linhas de apoio (linhas 1 e 3)"}}},
        {"carga num nó que não existe", [] { TresBarras(); NoCarregado[2][1] = 8; },
         {{Erro, Assunto::Dados, Tabela::Cargas, 2, "Carga 2 do caso 1: nó 8 não existe", 1}}},
        {"contagem fora do limite", [] { TresBarras(); NumApoios = 51; },
         {{Erro, Assunto::Dados, Nenhuma, 0, "Número de apoios 51 fora do limite de 0 a 50"}}},
    };
    for (const auto& c : casos) {
        c.monta();
        Confere(c.nome, ConfereEstrutura(), c.esperadas);
    }
}

// The samples and the worked example: stable, only the count.
TEST(ConfereEstrutura, TrelicasEstaveisNaoDaoAlarme)
{
    const struct {
        const char* exemplo;  // nullptr: the worked example built in the model
        const char* palavras;
    } casos[] = {
        {nullptr, "= 3 + 3 \u2212 6 = 0: a estrutura é isostática"},
        {"trelica-exemplo.dat", "= 3 + 3 \u2212 6 = 0: a estrutura é isostática"},
        {"tres-barras.dat", "= 3 + 3 \u2212 6 = 0: a estrutura é isostática"},
        {"ponte.dat", "= 21 + 3 \u2212 24 = 0: a estrutura é isostática"},
        // 12 fixed nodes.
        {"limite.dat", "= 500 + 24 \u2212 360 = 164: a estrutura é hiperestática de grau 164"},
    };
    for (const auto& c : casos) {
        const std::string nome = c.exemplo ? c.exemplo : "exemplo do relatório";
        if (c.exemplo) {
            ZeraModelo();
            ASSERT_EQ(AbreDados(Exemplo(c.exemplo)), 0) << nome;
        } else {
            TresBarras();
        }
        Confere(nome.c_str(), ConfereEstrutura(), {{Info, Assunto::Indeterminacao, Nenhuma, 0, c.palavras}});
    }
}

// After an analysis that goes through, the screen of its own pivots never
// calls firm a structure in which the search finds a mechanism, and calls
// firm every stable truss of the samples, where the search is then spared;
// the findings without the search are then those with it.
TEST(ConfereEstrutura, TriagemDosPivosDaAnaliseNaoEscondeMecanismos)
{
    const auto exemplo = [](const char* nome) {
        return [nome] {
            ZeraModelo();
            ASSERT_EQ(AbreDados(Exemplo(nome)), 0) << nome;
        };
    };
    const struct {
        const char* nome;
        std::function<void()> monta;
        bool estavel;
    } casos[] = {
        {"quadrado sem diagonal, dois apoios fixos", [] { QuadradoUnitario(11); }, false},
        {"quadrado sem diagonal, outros números",
         [] { QuadradoUnitario(11); PropElasticas[1][1] = 2E8L; PropSecoes[1][1] = 0.001L; }, false},
        {"nó entre duas barras alinhadas",
         [] { Trelica().No(1, 0, 0).No(2, 1, 0).No(3, 2, 0).Barra(1, 1, 2).Barra(2, 2, 3).Material(1, 1).Secao(1, 1)
                  .Apoio(1, 11).Apoio(3, 11); }, false},
        {"só roletes verticais", [] { Triangulo().Apoio(1, 1).Apoio(2, 1).Apoio(3, 1); }, false},
        {"direção livre sobre mola",
         [] { Trelica().No(1, 0, 0).No(2, 0, 1).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(1, 11)
                  .Apoio(2, 1, 500, 0); }, true},
        {"quadrado com diagonal", [] { QuadradoUnitario(1).Barra(5, 1, 3); }, true},
        {"triângulo com dois apoios fixos", [] { Triangulo().Apoio(1, 11).Apoio(2, 11); }, true},
        {"exemplo do relatório", TresBarras, true},
        {"ponte.dat", exemplo("ponte.dat"), true},
        {"limite.dat", exemplo("limite.dat"), true},
    };
    PastaTemporaria pasta;
    int instaveisAnalisadas = 0;
    for (const auto& c : casos) {
        c.monta();
        try {
            Calcula(pasta.Caminho("t.dat"));
        } catch (const ErroAnalise&) {
            EXPECT_FALSE(c.estavel) << c.nome;
            continue;  // a failed analysis always gets the search
        }
        const bool firmes = PivosLivresFirmes();
        EXPECT_EQ(firmes, c.estavel) << c.nome;
        EXPECT_EQ(Mecanismos().empty(), c.estavel) << c.nome;
        if (!c.estavel) ++instaveisAnalisadas;
        if (firmes) {
            EXPECT_EQ(Todas(ConfereEstruturaSemMecanismos()), Todas(ConfereEstrutura())) << c.nome;
        }
    }
    // The sway of the square runs through the analysis with a tiny pivot.
    EXPECT_GE(instaveisAnalisadas, 1);
}

// The message of a failed analysis: the mechanisms among the findings,
// the directions of one node together, at most MaxNosNomeados nodes named.
TEST(ConfereEstrutura, TextoDosMecanismosJuntaAsDirecoesDeCadaNo)
{
    const auto lista = [](std::vector<std::pair<int, int>> mecanismos) {
        Constatacoes c{{Gravidade::Aviso, Assunto::Indeterminacao, {}, "Grau", 0, 0}};
        for (const auto& [no, direcao] : mecanismos) c.push_back({Aviso, Assunto::Mecanismo, {}, "", no, direcao});
        c.push_back({Gravidade::Aviso, Assunto::CargaEmApoio, {}, "Caso 1", 0, 0});
        return c;
    };
    const std::string instavel = "a estrutura é instável: ";
    const struct {
        std::vector<std::pair<int, int>> mecanismos;
        std::string texto;
    } casos[] = {
        {{}, ""},
        {{{3, 1}}, TextoDoMecanismo(3, 1)},
        {{{3, 2}}, instavel + "o nó 3 pode se deslocar na direção y sem resistência"},
        {{{5, 1}, {5, 2}}, instavel + "o nó 5 pode se deslocar nas direções x e y sem resistência"},
        {{{5, 1}, {6, 1}, {6, 2}},
         instavel + "o nó 5 pode se deslocar na direção x sem resistência; o nó 6 pode se deslocar nas direções x e "
                    "y sem resistência"},
        {{{1, 1}, {2, 2}, {3, 1}, {4, 1}, {4, 2}, {7, 1}, {7, 2}, {9, 2}},
         instavel + "o nó 1 pode se deslocar na direção x sem resistência; o nó 2 pode se deslocar na direção y sem "
                    "resistência; o nó 3 pode se deslocar na direção x sem resistência; o nó 4 pode se deslocar nas "
                    "direções x e y sem resistência; e mais 3 mecanismos"},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}},
         instavel + "o nó 1 pode se deslocar na direção x sem resistência; o nó 2 pode se deslocar na direção x sem "
                    "resistência; o nó 3 pode se deslocar na direção x sem resistência; o nó 4 pode se deslocar na "
                    "direção x sem resistência; e mais 1 mecanismo"},
    };
    ASSERT_EQ(MaxNosNomeados, 4);
    for (const auto& c : casos) EXPECT_EQ(TextoDosMecanismos(lista(c.mecanismos)), c.texto) << c.texto;
}

TEST(ConfereEstrutura, ModeloVazioNaoDaNada)
{
    ZeraModelo();
    EXPECT_TRUE(ConfereEstrutura().empty());
}

// Run between the steps of an analysis, the check changes nothing of it:
// its arrays, its flags, its report.
TEST(ConfereEstrutura, NaoMexeNaAnaliseEmCurso)
{
    PastaTemporaria pasta;
    TresBarras();
    ArquivoSaida.emplace(pasta.Caminho("t.sai"));
    PreparaAnalise();
    MontaPerfil();
    MontaRigidez();
    MontaCargas();
    AplicaApoios();
    const std::vector<std::int32_t> enderecos(EnderecoDiagonal, EnderecoDiagonal + MaxEquacoes + 1);
    const std::vector<Real> rigidez(Rigidez, Rigidez + MaxTermos + 1);
    const std::vector<Real> cargas(&VetorCargas[0][0], &VetorCargas[0][0] + (MaxEquacoes + 1) * (ColunasCargas + 1));
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);
    ASSERT_EQ(ConfereEstrutura().size(), 1u);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    EXPECT_EQ(std::vector<std::int32_t>(EnderecoDiagonal, EnderecoDiagonal + MaxEquacoes + 1), enderecos);
    EXPECT_TRUE(std::equal(rigidez.begin(), rigidez.end(), Rigidez));
    EXPECT_TRUE(std::equal(cargas.begin(), cargas.end(), &VetorCargas[0][0]));
    ResolveSistema();
    EsforcosBarras();
    ArquivoSaida->Fecha();
    ArquivoSaida.reset();
    EXPECT_EQ(LeBytes(pasta.Caminho("t.sai")), RelatorioTresBarras());
}

// Absurd numbers overflow inside the check; the flags an analysis tests
// stay as they were, and the check still gives its count.
TEST(ConfereEstrutura, EstouroNaVerificacaoNaoDeixaFlags)
{
    TresBarras();
    PropElasticas[1][1] = 1E4932L;
    PropSecoes[1][1] = 1E4932L;
    std::feclearexcept(FE_ALL_EXCEPT);
    const Constatacoes lista = ConfereEstrutura();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista[0].Sobre, Assunto::Indeterminacao);
}

} // namespace
