// Calcula: the report's name, the whole report, and every way the analysis
// is refused or fails.
#include <filesystem>
#include <cctype>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "AbreDados.h"
#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "calculo/Calcula.h"
#include "calculo/Resultados.h"
#include "texto/Numeros.h"

using namespace RotinasCalculo;

namespace {

// Tests build the truss in the model's global arrays, hand Calcula a path and read back the report
// it writes beside that path. googletest renews the fixture's members for each test but not those
// globals, so every test starts by rebuilding or clearing the model.
class Calculo : public ::testing::Test {
protected:
    // Runs Calcula expecting a failure; returns its message ("" if none).
    std::string Falha()
    {
        // Only ErroAnalise counts as a failure here; another exception type escapes and fails the
        // test. The text is copied into the returned string before the exception object is gone.
        try {
            Calcula(dados);
        } catch (const ErroAnalise& e) {
            return e.what();
        }
        return "";
    }

    // Must stay above the two paths: members are initialized in declaration order, and both
    // initializers call pasta.Caminho.
    PastaTemporaria pasta;
    // No test writes this file. The model is already in memory, and the path serves to place and
    // name the report.
    const std::string dados = pasta.Caminho("trelica.dat");
    const std::string relatorio = pasta.Caminho("trelica.sai");
};

TEST(NomeRelatorio, PrimeiroPontoDoNomeDoArquivo)
{
    // The cut is made in the file name only, so the dots of "obras.2012" do not count. In "..dat"
    // the first character is skipped, the second dot is the cut, and "." plus ".sai" gives
    // "..sai".
    const struct {
        const char* dados;
        const char* relatorio;
    } casos[] = {
        {"dados/ponte.dat", "dados/ponte.sai"},
        {"dados/ponte.nova.dat", "dados/ponte.sai"},
        {"obras.2012/ponte.dat", "obras.2012/ponte.sai"},
        {"/tmp/obras.2012/ponte", "/tmp/obras.2012/ponte.sai"},
        {"dados/ponte", "dados/ponte.sai"},
        {"ponte.dat", "ponte.sai"},
        // A hidden file: the first "." after the name's first character.
        {".oculta.dat", ".oculta.sai"},
        {"dados/.oculta.v2.dat", "dados/.oculta.sai"},
        {"obras.2012/.oculta", "obras.2012/.oculta.sai"},
        {"..dat", "..sai"},
    };
    for (const auto& c : casos) EXPECT_EQ(NomeRelatorio(c.dados), c.relatorio) << c.dados;
}

TEST_F(Calculo, ExemploDeTresBarrasByteAByte)
{
    TresBarras();
    EXPECT_EQ(Calcula(dados), relatorio);
    EXPECT_EQ(LeBytes(relatorio), RelatorioTresBarras());

    // The same through the sample data file and the reader.
    ZeraModelo();
    // Copied first because the report lands beside the data file; run on the sample itself, it
    // would be written among the samples.
    std::filesystem::copy_file(Exemplo("tres-barras.dat"), pasta.Caminho("exemplo.dat"));
    ASSERT_EQ(AbreDados(pasta.Caminho("exemplo.dat")), 0);
    EXPECT_EQ(Calcula(pasta.Caminho("exemplo.dat")), pasta.Caminho("exemplo.sai"));
    EXPECT_EQ(LeBytes(pasta.Caminho("exemplo.sai")), RelatorioTresBarras());
}

TEST_F(Calculo, TresCasosDaoOsBlocosDeCadaCasoSozinho)
{
    // Adds the loads of one of three cases under load case lc of the model in place. The same
    // loads can thus run alone as case 1 or together as cases 1 to 3.
    const auto cargas = [](int caso, int lc) {
        Trelica t(Trelica::Continua);
        if (caso == 1) t.Carga(lc, 2, 5, 0).Carga(lc, 3, 10, -20);
        if (caso == 2) t.Carga(lc, 3, 0, -5);
        if (caso == 3) t.Carga(lc, 2, 3, 3).Carga(lc, 3, -1, 0.5L);
    };
    std::string nos, barras;
    for (int caso = 1; caso <= 3; ++caso) {
        TresBarras();
        // Drops the loads that TresBarras brings, so that only those of cargas remain.
        NumCasosCarga = NumNosCarregados[1] = 0;
        cargas(caso, 1);
        Calcula(dados);
        const std::string sozinho = LeBytes(relatorio);
        // The joint report holds the node blocks of all cases first and the bar blocks after them,
        // so each lone report is cut where its bar block starts.
        const auto corte = sozinho.find("\r\nEsforcos nos Elementos:1\r\n");
        ASSERT_NE(corte, std::string::npos);
        nos += sozinho.substr(0, corte);
        // Skips 26 characters: CR LF (2), the heading up to its colon (23) and the digit 1. The
        // heading is put back with the number the case has in the joint run; the CR LF after the
        // digit is kept.
        barras += "\r\nEsforcos nos Elementos:" + std::to_string(caso) + sozinho.substr(corte + 26);
    }
    TresBarras();
    NumCasosCarga = NumNosCarregados[1] = 0;
    for (int caso = 1; caso <= 3; ++caso) cargas(caso, caso);
    Calcula(dados);
    EXPECT_EQ(LeBytes(relatorio), nos + barras);
}

TEST_F(Calculo, ApoioLivreComMolaMostraReacaoZero)
{
    // y restrained, x free on a spring of 500: the x reaction reads 0.
    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 1, 500, 0).Carga(1, 2, 1500, 0);
    // The bar's stiffness 1000 * 1 / 1 and the spring's 500 add up to 1500, so the load of 1500
    // moves node 2 by 1 and the bar takes 1000. The other 500 goes into the spring and is not
    // printed as a reaction.
    Calcula(dados);
    const std::string r = LeBytes(relatorio);
    EXPECT_NE(r.find(LinhasCrLf({"   2     1.0000000     0.0000000"})), std::string::npos) << r;
    EXPECT_NE(r.find(LinhasCrLf({"   2     0.00000     0.00000"})), std::string::npos) << r;
    EXPECT_NE(r.find(LinhasCrLf({"     1;   1;   2;    1000.00000;       1.00000;     1.0000000"})), std::string::npos)
        << r;
}

TEST_F(Calculo, RecusasNomeiamOItemENaoTocamNenhumArquivo)
{
    // Each entry breaks one thing in a sound model. Setting Coordenadas[3][2] to 0, for instance,
    // drops node 3 onto node 2, and bar 2 loses its length.
    const struct {
        std::function<void()> estraga;
        const char* mensagem;
    } casos[] = {
        {[] { Incidencias[2][2] = 12; }, "Barra 2: nó final 12 não existe"},
        {[] { Incidencias[1][1] = 0; }, "Barra 1: nó inicial 0 não existe"},
        {[] { MaterialDaBarra[3] = 2; }, "Barra 3: material 2 não existe"},
        {[] { SecaoDaBarra[3] = 0; }, "Barra 3: seção 0 não existe"},
        {[] { NoApoio[2] = 4; }, "Apoio 2: nó 4 não existe"},
        {[] { NoCarregado[2][1] = -1; }, "Carga 2 do caso 1: nó -1 não existe"},
        {[] { NoLido[3] = false; }, "Nó 3 não consta do arquivo"},
        {[] { BarraLida[2] = false; }, "Barra 2 não consta do arquivo"},
        {[] { NumMateriais = 2; }, "Material 2 não consta do arquivo"},
        {[] { NumSecoes = 2; }, "Seção 2 não consta do arquivo"},
        {[] { Trelica(Trelica::Continua).No(4, 9, 9); }, "Nó 4 não está ligado a nenhuma barra"},
        {[] { Coordenadas[3][2] = 0; }, "Barra 2: os nós 2 e 3 têm as mesmas coordenadas"},
        {[] { Incidencias[3][2] = 1; }, "Barra 3: os dois extremos são o nó 1"},
        {[] { Trelica(Trelica::Continua).Apoio(2, 10); }, "Nó 2 aparece em duas linhas de apoio (linhas 2 e 3)"},
        {[] { CodigoRestricao[2] = 12; },
         "Apoio 2 (nó 2): código de restrição 12 não é válido — use 00, 01, 10 ou 11"},
        {[] { CodigoRestricao[1] = 20; },
         "Apoio 1 (nó 1): código de restrição 20 não é válido — use 00, 01, 10 ou 11"},
        {[] { CodigoRestricao[1] = -1; },
         "Apoio 1 (nó 1): código de restrição -1 não é válido — use 00, 01, 10 ou 11"},
        {[] { NumBarras = 501; }, "Número de barras 501 fora do limite de 0 a 500"},
        {[] { NumEquacoes = 802; }, "802 equações: o limite é 800"},
        {[] { GrausPorNo = 3; }, "O modelo não é uma treliça plana lida de um arquivo de dados"},
    };
    for (const auto& c : casos) {
        // Rebuilt on every pass, or the damage of one entry would decide the message of the next.
        TresBarras();
        c.estraga();
        EXPECT_EQ(Falha(), c.mensagem);
        // The refusal has to come before the report is opened, so not even an empty file may
        // appear.
        EXPECT_FALSE(ArquivoExiste(relatorio)) << c.mensagem;
    }
}

TEST_F(Calculo, SemArquivoOuComRelatorioNoLugarDosDadosRecusa)
{
    TresBarras();
    EXPECT_THROW(Calcula(""), ErroAnalise);
    // The report of "dados.sai" would be "dados.sai" itself, and writing it would destroy the
    // input. The bytes are read back to show they survived.
    GravaBytes(pasta.Caminho("dados.sai"), "dados");
    EXPECT_THROW(Calcula(pasta.Caminho("dados.sai")), ErroAnalise);
    EXPECT_EQ(LeBytes(pasta.Caminho("dados.sai")), "dados");
}

TEST_F(Calculo, ModeloVazioDaRelatorioVazio)
{
    ZeraModelo();
    EXPECT_EQ(Calcula(dados), relatorio);
    EXPECT_TRUE(ArquivoExiste(relatorio));
    EXPECT_EQ(LeBytes(relatorio), "");
}

} // namespace

namespace {

// The report's lines, without their CR LF.
std::vector<std::string> Linhas(const std::string& bytes)
{
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    // Steps over each CR LF; empty lines are kept as "", while text after the last CR LF is
    // dropped.
    for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        linhas.push_back(bytes.substr(inicio, fim - inicio));
    return linhas;
}

// The report written again from Resultados alone, field by field.
std::vector<std::string> LinhasDosResultados()
{
    // Follows the report's order: displacements and reactions case by case, then the bars of all
    // cases. Node and bar labels come from the model's arrays, so the model must not change
    // between Calcula and this call.
    std::vector<std::string> linhas;
    const ResultadosAnalise& r = Resultados;
    for (int lc = 1; lc <= r.NumCasos; ++lc) {
        for (int n = 1; n <= r.NumNos; ++n)
            linhas.push_back(InteiroEm(n, 4) + RealEm(r.Deslocamentos[lc][n][1], 14, 7) +
                             RealEm(r.Deslocamentos[lc][n][2], 14, 7));
        // Reactions are indexed by support row, not by node; NoApoio gives the node to print.
        for (int s = 1; s <= r.NumApoios; ++s)
            linhas.push_back(InteiroEm(NoApoio[s], 4) + RealEm(r.Reacoes[lc][s][1], 12, 5) +
                             RealEm(r.Reacoes[lc][s][2], 12, 5));
    }
    for (int lc = 1; lc <= r.NumCasos; ++lc)
        for (int b = 1; b <= r.NumBarras; ++b)
            linhas.push_back(InteiroEm(b, 6) + ";" + InteiroEm(Incidencias[b][1], 4) + ";" +
                             InteiroEm(Incidencias[b][2], 4) + ";" + RealEm(r.Esforcos[lc][b], 14, 5) + ";" +
                             RealEm(r.Comprimentos[b], 14, 5) + ";" + RealEm(r.Areas[b], 14, 7));
    return linhas;
}

// The report's lines of numbers: those that start with a digit's field.
std::vector<std::string> LinhasDeNumeros(const std::string& bytes)
{
    // Headings start with a letter and fall out, as do blank lines. The cast matters because
    // isdigit is undefined for a negative char.
    std::vector<std::string> numeros;
    for (const std::string& l : Linhas(bytes))
        if (!l.empty() && l.find_first_not_of(' ') != std::string::npos &&
            std::isdigit(static_cast<unsigned char>(l[l.find_first_not_of(' ')])))
            numeros.push_back(l);
    return numeros;
}

TEST_F(Calculo, ResultadosGuardamOQueORelatorioImprime)
{
    TresBarras();
    Calcula(dados);
    ASSERT_TRUE(Resultados.Completos);
    // Compared exactly, hence the L: where long double is wider, a plain 0.14 would be a different
    // number.
    EXPECT_EQ(Resultados.Deslocamentos[1][3][1], 0.14L);
    // Bar 2 is 3 long and carries -27.5; with E * A = 1000 it shortens by 27.5 * 3 / 1000 =
    // 0.0825, which is how far node 3 sinks.
    EXPECT_NEAR(static_cast<double>(Resultados.Deslocamentos[1][3][2]), -0.0825, 1e-15);
    EXPECT_NEAR(static_cast<double>(Resultados.Reacoes[1][2][2]), 27.5, 1e-9);
    EXPECT_EQ(Resultados.Reacoes[1][2][1], 0);  // a free direction
    EXPECT_NEAR(static_cast<double>(Resultados.Esforcos[1][2]), -27.5, 1e-12);
    EXPECT_EQ(Resultados.Comprimentos[3], 5);
    // Both sides are text, so they agree to the printed digits, not to full precision.
    EXPECT_EQ(LinhasDosResultados(), LinhasDeNumeros(LeBytes(relatorio)));

    // Three load cases, 500 bars: every field again.
    ZeraModelo();
    std::filesystem::copy_file(Exemplo("limite.dat"), pasta.Caminho("limite.dat"));
    ASSERT_EQ(AbreDados(pasta.Caminho("limite.dat")), 0);
    const std::string saida = Calcula(pasta.Caminho("limite.dat"));
    ASSERT_TRUE(Resultados.Completos);
    // With a single case, a wrong order of the node and bar blocks would go unnoticed.
    EXPECT_EQ(Resultados.NumCasos, 3);
    EXPECT_EQ(LinhasDosResultados(), LinhasDeNumeros(LeBytes(saida)));
}

TEST_F(Calculo, AnaliseQueFalhaOuERecusadaDeixaResultadosIncompletos)
{
    TresBarras();
    Calcula(dados);
    ASSERT_TRUE(Resultados.Completos);
    // Completos was true just before, so the false seen below comes from this refusal and not from
    // a flag never set.
    Incidencias[2][2] = 9;  // refused before the analysis
    EXPECT_NE(Falha(), "");
    EXPECT_FALSE(Resultados.Completos);

    TresBarras();
    Calcula(dados);
    ASSERT_TRUE(Resultados.Completos);
    // All three bars use material 1, so no bar has stiffness left. The model still passes the
    // checks made beforehand and fails only while being solved.
    PropElasticas[1][1] = 0;  // a zero pivot: a fatal condition
    EXPECT_EQ(Falha(), "divisao por zero");
    EXPECT_FALSE(Resultados.Completos);
}

} // namespace
