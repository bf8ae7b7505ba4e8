// quovara-calc --figura: the picture of a view written as SVG after the
// usual analysis, and its refusals.
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "RodaCalc.h"
#include "TrelicaTeste.h"
#include "comandos/Figura.h"
#include "arquivos/Leitor.h"
#include "calculo/Calcula.h"
#include "texto/Numeros.h"

namespace {

// The figure made here through the library: read, analyse, ExecutaFigura.
std::string FiguraEsperada(const PastaTemporaria& pasta, const std::string& arquivo, VistaFigura vista, int caso)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    std::int32_t NumErro = 0;
    // The error code decides whether the read worked, so the message callback does nothing. EXPECT
    // is used because the ASSERT macros return without a value and would not compile in a function
    // that returns a string.
    Abrir(estado, arquivo, NumErro, [](const std::string&) {});
    EXPECT_EQ(NumErro, 0);
    // Calcula is not given estado, so the order matters: Abrir must have loaded the model before
    // it runs, and the figure comes last because it draws the results.
    RotinasCalculo::Calcula(pasta.Caminho("esperada.dat"));
    EXPECT_TRUE(ExecutaFigura(estado, vista, caso, pasta.Caminho("esperada.svg"), "").Concluido());
    // The expected figure has its own name, so it never overwrites the f.svg that the command
    // wrote in the same folder.
    return LeBytes(pasta.Caminho("esperada.svg"));
}

// Returns the first capture group of each match, in text order and with duplicates kept, so size()
// counts occurrences. The pattern therefore needs at least one group, even where only the count
// matters; without one, each match would give an empty string.
std::vector<std::string> Todos(const std::string& texto, const std::string& padrao)
{
    std::vector<std::string> r;
    // The iterators keep a pointer to the regex, so it has to be a named object that outlives the
    // loop, not a temporary.
    const std::regex re(padrao);
    for (auto i = std::sregex_iterator(texto.begin(), texto.end(), re); i != std::sregex_iterator(); ++i)
        r.push_back((*i)[1]);
    return r;
}

TEST(QuovaraCalcFigura, EsforcosDoCasoTresDoLimite)
{
    PastaTemporaria pasta;
    // The command writes its report beside the data file, so it works on a copy and the examples
    // folder stays as it was.
    GravaBytes(pasta.Caminho("limite.dat"), LeBytes(Exemplo("limite.dat")));
    const auto r = RodaEm(pasta, "--figura esforcos limite.dat f.svg --caso 3");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, "limite.sai\n");
    EXPECT_EQ(r.erros, "");
    const std::string svg = LeBytes(pasta.Caminho("f.svg"));
    // The comparison is byte for byte: the command must draw just what the library draws for the
    // same data, view and case.
    EXPECT_EQ(svg, FiguraEsperada(pasta, Exemplo("limite.dat"), VistaFigura::Esforcos, 3));
    EXPECT_NE(svg.find("<title>Treliça no limite do modelo: 180 nós, 500 barras, 10000 termos — Esforços normais, "
                       "caso 3</title>"), std::string::npos);
    // Every bar a line in the colour of its sign (the legend has one of each).
    const auto cores = Todos(svg, "<line [^>]*stroke=\"(#0046d2|#d21e1e|#969696)\"");
    // With one line for each of the 500 bars, 2 are left for the legend.
    EXPECT_EQ(cores.size(), 502u);
    // Every value written is a force the report prints for case 3, in four
    // significant digits (the report's 0.00000 of a bar that carries nothing is 0).
    const std::string relatorio = LeBytes(pasta.Caminho("limite.sai"));
    // Case 3 is the last in this file, so cutting from its heading to the end leaves out the
    // forces of cases 1 and 2. If the heading is missing, substr throws and the test fails.
    const std::string bloco = relatorio.substr(relatorio.find("Esforcos nos Elementos:3"));
    std::set<std::string> doRelatorio;
    // A row is three integers and then the force, each closed by a semicolon: "12; 3; 4;
    // -15.12500;" yields "-15.12500".
    for (const std::string& N : Todos(bloco, "\r\n *[0-9]+; *[0-9]+; *[0-9]+; *(-?[0-9]+\\.[0-9]{5});"))
        doRelatorio.insert(FormatoSignificativo(std::stold(N), 4));
    // This must hold before the values are compared: with rows missing from the block, a correct
    // label in the figure could look wrong.
    ASSERT_EQ(Todos(bloco, "(\r\n *[0-9]+; *[0-9]+; *[0-9]+;)").size(), 500u);
    const auto valores = Todos(svg, ">(-?[0-9]+(\\.[0-9]+)?)</text>");
    // The bars long enough to carry their values, beside no other bar.
    EXPECT_GE(valores.size(), 3u);
    for (const std::string& v : valores) EXPECT_TRUE(doRelatorio.count(v)) << v;
}

TEST(QuovaraCalcFigura, CadaVistaDaPonteEUmSvgBemFormado)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    const struct {
        const char* vista;
        const char* nome;
    } vistas[] = {{"estrutura", "Estrutura"}, {"deformada", "Deformada, caso 1"},
                  {"esforcos", "Esforços normais, caso 1"}, {"cargas", "Cargas e reações, caso 1"}};
    for (const auto& v : vistas) {
        const std::string svg = std::string(v.vista) + ".svg";
        // No --caso is given, so the names expected above also check that the case defaults to 1.
        const auto r = RodaEm(pasta, std::string("--figura ") + v.vista + " ponte.dat " + svg);
        EXPECT_EQ(r.status, 0) << v.vista;
        EXPECT_EQ(r.erros, "") << v.vista;
        std::string erros;
        // With --noout xmllint only parses, so status 0 means well-formed XML. The program must be
        // installed where the tests run.
        EXPECT_EQ(ExecutaComando("xmllint --noout '" + pasta.Caminho(svg) + "'", nullptr, &erros), 0) << v.vista << erros;
        const std::string bytes = LeBytes(pasta.Caminho(svg));
        EXPECT_NE(bytes.find(std::string(">") + v.nome + "</text>"), std::string::npos) << v.vista;
        EXPECT_NE(bytes.find(">Ponte Pratt de 24 m em aço (kN, m)</text>"), std::string::npos) << v.vista;
    }
    // The structure drawing of the tab "Desenho": its 21 bars and 2 supports
    // of three lines, its 21 numbers.
    const std::string estrutura = LeBytes(pasta.Caminho("estrutura.svg"));
    EXPECT_EQ(Todos(estrutura, "<line [^>]*stroke=\"(#000080)\"").size(), 21u);
    EXPECT_EQ(Todos(estrutura, "<line [^>]*stroke=\"(#ff0000)\"").size(), 6u);
    EXPECT_EQ(Todos(estrutura, ">([0-9]+)</text>").size(), 21u);
}

TEST(QuovaraCalcFigura, VistaOuCasoErradoSaiComUmSemEscrever)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("limite.dat"), LeBytes(Exemplo("limite.dat")));
    // A null erro means the exact wording is not compared; the run must still print something to
    // the error output.
    const struct {
        const char* argumentos;
        const char* erro;
    } casos[] = {
        {"--figura corte limite.dat f.svg", "quovara-calc: vista desconhecida: corte (use estrutura, deformada, esforcos ou cargas).\n"},
        {"--figura esforcos limite.dat f.svg --caso 4", "quovara-calc: o arquivo não tem o caso de carga 4: tem 3.\n"},
        {"--figura esforcos limite.dat f.svg --caso 0", "quovara-calc: caso de carga inválido: 0.\n"},
        {"--figura esforcos limite.dat f.svg --caso x", "quovara-calc: caso de carga inválido: x.\n"},
        {"--figura esforcos limite.dat f.svg --caso", nullptr},
        {"--figura esforcos limite.dat f.svg --fator 3", nullptr},
        {"--figura esforcos limite.dat ''", nullptr},
        {"--figura esforcos limite.dat", nullptr},
        {"--figura", nullptr},
    };
    for (const auto& c : casos) {
        const auto r = RodaEm(pasta, c.argumentos);
        EXPECT_EQ(r.status, 1) << c.argumentos;
        EXPECT_EQ(r.saida, "") << c.argumentos;
        if (c.erro) {
            EXPECT_EQ(r.erros, std::string(c.erro) + "Use \"quovara-calc --help\" para ver as opções.\n");
        }
        EXPECT_NE(r.erros, "") << c.argumentos;
        // Neither a report nor a figure may appear, so the refusal has to come before the analysis
        // writes anything.
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"limite.dat"}) << c.argumentos;
    }
}

TEST(QuovaraCalcFigura, LeituraAnaliseOuGravacaoQueFalhaDizOQue)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("ponte.dat"), LeBytes(Exemplo("ponte.dat")));
    std::string recusado = LeBytes(Exemplo("trelica-exemplo.dat"));
    // The 24 characters are three fields of eight columns, and the new text has the same length,
    // so only the last value changes, from 3 to 7, and the columns stay aligned. The file can
    // still be read, but the analysis refuses it.
    recusado.replace(recusado.find("       3       1       3"), 24, "       3       1       7");
    GravaBytes(pasta.Caminho("recusado.dat"), recusado);
    const auto semPasta = RodaEm(pasta, "--figura cargas ponte.dat nada/f.svg");
    EXPECT_EQ(semPasta.status, 5);
    EXPECT_EQ(semPasta.saida, "ponte.sai\n");  // analysed as usual first
    // rfind with position 0 tests whether the text starts with this line.
    EXPECT_EQ(semPasta.erros.rfind("Não foi possível gravar a figura\n", 0), 0u) << semPasta.erros;
    EXPECT_NE(semPasta.erros.find("nada/f.svg"), std::string::npos) << semPasta.erros;
    // The figure is written through links, so never where the data file is
    // read: named as the data file itself, or a link to it.
    const std::string dados = LeBytes(pasta.Caminho("ponte.dat"));
    ExecutaComando("ln -s ponte.dat '" + pasta.Caminho("elo.svg") + "'");
    for (const std::string saida : {"ponte.dat", "elo.svg"}) {
        const auto propria = RodaEm(pasta, "--figura estrutura ponte.dat " + saida);
        EXPECT_EQ(propria.status, 5) << saida;
        EXPECT_EQ(propria.erros, "Não foi possível gravar a figura\nA figura \"" + saida +
                                     "\" substituiria o próprio arquivo de dados\n");
        EXPECT_EQ(LeBytes(pasta.Caminho("ponte.dat")), dados) << saida;
    }
    // From here each run stops at a later stage, with its own status: 1 when the file does not
    // open, 2 when reading breaks off, 3 when the analysis refuses the data.
    const auto naoAbre = RodaEm(pasta, "--figura cargas nada.dat f.svg");
    EXPECT_EQ(naoAbre.status, 1);
    const auto parada = RodaEm(pasta, "--figura cargas '" + DadoTeste("truncado.dat") + "' f.svg");
    EXPECT_EQ(parada.status, 2);
    const auto falha = RodaEm(pasta, "--figura cargas recusado.dat f.svg");
    EXPECT_EQ(falha.status, 3);
    EXPECT_NE(falha.erros.find("Dados incorretos. Cálculo não efetuado"), std::string::npos);
    // One check serves the three failed runs, since all of them name f.svg and no earlier run in
    // this test does.
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("f.svg")));
}


// A structure analysed with warnings (a square without a diagonal sways)
// keeps its status 6 and still gets its figure.
TEST(QuovaraCalcFigura, MecanismoSaiComSeisEGravaAFigura)
{
    PastaTemporaria pasta;
    // DadosDoModelo receives only the title, so the model must be built by this chain before its
    // data is written out.
    Quadrado(11).Material(1, 2E8L).Secao(1, 0.001L).Carga(1, 3, 10, -20);
    GravaBytes(pasta.Caminho("quadrado.dat"), DadosDoModelo("Quadrado sem diagonal"));
    const auto r = RodaEm(pasta, "--figura deformada quadrado.dat f.svg");
    EXPECT_EQ(r.status, 6);
    EXPECT_EQ(r.saida, "quadrado.sai\n");
    EXPECT_EQ(r.erros.rfind("Cálculo efetuado com avisos\n", 0), 0u) << r.erros;
    EXPECT_NE(LeBytes(pasta.Caminho("f.svg")).find("<svg"), std::string::npos);
}

} // namespace
