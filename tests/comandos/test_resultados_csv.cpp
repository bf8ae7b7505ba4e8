// The results as CSV: every value read back is the 80-bit real in memory,
// under either separator; the texts (accents, separators, quotes) come back
// whole; one file per table; never written into the data file.
#include <cstring>
#include <locale.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "DadosAnalisados.h"
#include "LeituraCsv.h"
#include "comandos/ResultadosCsv.h"
#include "calculo/Resultados.h"
#include "texto/Numeros.h"
#include "texto/RealCompleto.h"

using namespace RotinasCalculo;

namespace {

// Each value goes out through RealCompleto and back through LeReal with the same decimal mark. The
// thirds have no finite expansion, and the list also takes in both zeros, the largest real and two
// reals below the normal range.
TEST(RealCompleto, LidoDeVoltaDaExatamenteOMesmoReal)
{
    const Real valores[] = {0.02L, 1.0L / 3, -2.0L / 3, -0.0L, 0.0L, 5.0L, -27.5L, 1e39L * 1.2345678901234567891L,
                            std::numeric_limits<Real>::max(), std::numeric_limits<Real>::denorm_min(),
                            std::numeric_limits<Real>::min() * 0.75L, 123456789012345678901.0L, 1e-5L / 3};
    // Stays in force to the end of the test, so the literal texts checked after the loops are also
    // produced under it.
    LocaleBrasileiro brasileiro;  // the user's locale has no say
    for (char decimal : {'.', ','})
        for (Real v : valores) {
            const std::string texto = RealCompleto(v, decimal);
            Real lido = 0;
            EXPECT_TRUE(LeReal(texto, decimal, lido)) << texto;
            // Compared by bits because -0.0 == 0.0 holds: a plain comparison would accept a zero
            // that lost its sign.
            EXPECT_TRUE(MesmosBits(lido, v)) << texto;
            EXPECT_LE(texto.size(), 28u) << texto;  // 21 digits, sign, mark, exponent at most
        }
    EXPECT_EQ(RealCompleto(-27.5L, ','), "-27,5");
    // With no second argument the decimal mark is a point, as 1.5E+39 below shows.
    EXPECT_EQ(RealCompleto(-0.0L), "-0");
    EXPECT_EQ(RealCompleto(1.5e39L), "1.5E+39");
}

// Runs each TEST_P once per separator. The expected numbers are taken from the tables that the
// analysis in SetUp leaves behind, so a test must not load another structure before comparing.
class ResultadosCsv : public ::testing::TestWithParam<SeparadorCsv>, protected ExemploAnalisado {
protected:
    // exemplos/limite.dat (three load cases, 500 bars) read and analysed in
    // a folder of the test's own.
    void SetUp() override
    {
        Analisa("limite.dat");
        // A fatal failure here keeps the test body from running, so the bodies may dereference
        // dados without checking it again.
        ASSERT_TRUE(dados);
    }
    // Separator and decimal mark change together: a semicolon goes with a decimal comma, a comma
    // with a decimal point, so a number never contains its own separator.
    char Separador() const { return GetParam() == SeparadorCsv::PontoEVirgula ? ';' : ','; }
    char Decimal() const { return GetParam() == SeparadorCsv::PontoEVirgula ? ',' : '.'; }

    void ConfereLinha(const std::vector<std::string>& linha, const std::vector<int>& inteiros, const std::vector<Real>& reais)
    {
        ConfereLinhaCsv(linha, inteiros, reais, Decimal());
    }
    // The rows of case lc's three tables from `l`, each after its header.
    std::size_t ConfereCaso(const std::vector<std::vector<std::string>>& l, std::size_t i, int lc, bool comNomes)
    {
        const ResultadosAnalise& R = Resultados;
        using V = std::vector<std::string>;
        // In the one file, each table under its name and followed by an empty line.
        const auto so = [&](const std::string& texto) {
            // Without names, i stays where it is: files holding one table each have neither the
            // name row nor the empty one. An empty line is expected back as a row of one empty
            // field, not as a row without fields.
            if (comNomes) {
                EXPECT_EQ(l[i++], V{texto});
            }
        };
        so("Deslocamentos");
        EXPECT_EQ(l[i++], (V{"Nó", "dx: deslocamento em x", "dy: deslocamento em y"}));
        for (int n = 1; n <= NumNos; ++n) ConfereLinha(l[i++], {n}, {R.Deslocamentos[lc][n][1], R.Deslocamentos[lc][n][2]});
        so("");
        so("Reações de apoio");
        EXPECT_EQ(l[i++], (V{"Nó", "Rx: reação em x", "Ry: reação em y"}));
        // Reactions are indexed by support, but the row shows the node that support s stands on.
        for (int s = 1; s <= NumApoios; ++s) ConfereLinha(l[i++], {NoApoio[s]}, {R.Reacoes[lc][s][1], R.Reacoes[lc][s][2]});
        so("");
        so("Esforços nas barras");
        EXPECT_EQ(l[i++], (V{"Barra", "Ni: nó inicial", "Nf: nó final", "N: esforço normal (+ tração, - compressão)",
                             "L: comprimento", "A: área"}));
        // Lengths and areas have no case index, so the same values are expected again under each
        // load case.
        for (int b = 1; b <= NumBarras; ++b)
            ConfereLinha(l[i++], {b, Incidencias[b][1], Incidencias[b][2]},
                         {R.Esforcos[lc][b], R.Comprimentos[b], R.Areas[b]});
        so("");
        // The first row not yet checked, from which the caller goes on.
        return i;
    }
};

TEST_P(ResultadosCsv, UmArquivoLidoDeVoltaDaOsValoresDaMemoria)
{
    ASSERT_TRUE(ExecutaCsv(*dados, {GetParam(), false}, pasta.Caminho("r.csv"), pasta.Caminho("limite.dat")).Concluido());
    const std::string texto = LeBytes(pasta.Caminho("r.csv"));
    ASSERT_EQ(texto.substr(0, 3), "\xEF\xBB\xBF");
    // Looks at the first line break only. With no CR LF at all, npos + 1 wraps to 0 and the
    // comparison fails as it should.
    EXPECT_EQ(texto.find('\n'), texto.find("\r\n") + 1);  // lines end with CR LF
    // The three-byte mark is cut off first, or it would become part of the first field.
    const auto l = LeCsv(texto.substr(3), Separador());
    using V = std::vector<std::string>;
    // One title row, then per case its own row, three tables with name, header and empty line (3 *
    // 3), and one row per node, support and bar. Fatal, because the rows are indexed without
    // bounds checks from here on.
    ASSERT_EQ(l.size(), 1 + 3 * (1 + 3 * 3 + static_cast<std::size_t>(NumNos + NumApoios + NumBarras)));
    EXPECT_EQ(l[0], (V{"Estrutura", "Treliça no limite do modelo: 180 nós, 500 barras, 10000 termos"}));
    std::size_t i = 1;
    for (int lc = 1; lc <= 3; ++lc) {
        EXPECT_EQ(l[i++], (V{"Caso " + std::to_string(lc), "Caso " + std::to_string(lc)}));
        i = ConfereCaso(l, i, lc, true);
    }
}

TEST_P(ResultadosCsv, TitulosComSeparadoresAspasEAcentosVoltamIntactos)
{
    dados->Estrutura.Titulo = "Ponte \"Açaí\"; vão de 2,5 m, reforço";
    // This vector counts from 0, unlike the model's tables: index 1 is the title of case 2.
    dados->TitulosDosCasos[1] = "Vento; rajada, \"forte\"";
    const auto l = LeCsv(CsvDosResultados(*dados, GetParam()).substr(3), Separador());
    EXPECT_EQ(l[0][1], "Ponte \"Açaí\"; vão de 2,5 m, reforço");
    // A separator left unquoted would split the title into more fields.
    EXPECT_EQ(l[0].size(), 2u);
    // Row 0 is the structure's title and case 1 fills the block in parentheses, so case 2 starts
    // right after it.
    const std::size_t caso2 = 1 + (1 + 3 * 3 + static_cast<std::size_t>(NumNos + NumApoios + NumBarras));
    EXPECT_EQ(l[caso2], (std::vector<std::string>{"Caso 2", "Vento; rajada, \"forte\""}));
}

TEST_P(ResultadosCsv, UmArquivoPorTabelaECaso)
{
    ASSERT_TRUE(ExecutaCsv(*dados, {GetParam(), true}, pasta.Caminho("r.CSV"), pasta.Caminho("limite.dat")).Concluido());
    const std::vector<std::string> nomes = NomesCsvPorTabela(pasta.Caminho("r.CSV"), 3);
    ASSERT_EQ(nomes.size(), 9u);
    // The names run case by case, three tables each, at 3 * (lc - 1) + t: index 4 is case 2,
    // second table. The extension comes out as .csv although r.CSV was asked for.
    EXPECT_EQ(nomes[0], pasta.Caminho("r-caso1-deslocamentos.csv"));
    EXPECT_EQ(nomes[4], pasta.Caminho("r-caso2-reacoes.csv"));
    EXPECT_EQ(nomes[8], pasta.Caminho("r-caso3-esforcos.csv"));
    // The total leaves no room for r.CSV itself: that name only serves to form the other nine.
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()).size(), 1 + 1 + 9u);  // limite.dat, limite.sai and the nine
    for (int lc = 1; lc <= 3; ++lc) {
        std::string juntos;
        for (int t = 0; t < 3; ++t) {
            const std::string texto = LeBytes(nomes[static_cast<std::size_t>(3 * (lc - 1) + t)]);
            ASSERT_EQ(texto.substr(0, 3), "\xEF\xBB\xBF");
            // Each file has its own mark, removed before joining, so that the three tables read as
            // one run of rows.
            juntos += texto.substr(3);
        }
        const auto l = LeCsv(juntos, Separador());
        // Ending exactly at l.size() shows that no file holds rows beyond its table.
        EXPECT_EQ(ConfereCaso(l, 0, lc, false), l.size());
    }
}

// The lambda's text becomes the suffix of each test's name, which must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Separadores, ResultadosCsv,
                         ::testing::Values(SeparadorCsv::PontoEVirgula, SeparadorCsv::Virgula),
                         [](const auto& info) { return info.param == SeparadorCsv::PontoEVirgula ? "PontoEVirgula" : "Virgula"; });

TEST(ResultadosCsvGravacao, NuncaNoArquivoDeDadosNemNumaPastaQueFalta)
{
    PastaTemporaria pasta;
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    const auto analisado = AnalisaExemplo(pasta, "ponte.dat", estado);
    ASSERT_TRUE(analisado);
    const DadosRelatorio& dados = *analisado;
    const std::string bytes = LeBytes(pasta.Caminho("ponte.dat"));
    // Two links to the data file: one under the name to be asked for, the other under a name
    // derived from it when there is one file per table.
    ExecutaComando("cd '" + pasta.Caminho() + "' && ln -s ponte.dat elo.csv && ln -s ponte.dat elo-caso1-reacoes.csv");
    const struct {
        std::string nome, dadosLidos;
        bool porTabela;
    } casos[] = {
        {pasta.Caminho("ponte.dat"), pasta.Caminho("ponte.dat"), false},
        {pasta.Caminho("elo.csv"), pasta.Caminho("ponte.dat"), false},
        {pasta.Caminho("elo.csv"), pasta.Caminho("ponte.dat"), true},  // elo-caso1-reacoes.csv
        {pasta.Caminho("x.csv"), pasta.Caminho("x.csv"), false},      // the data read through that name
    };
    for (const auto& c : casos) {
        // x.csv does not exist, yet it is refused because it equals the name the data were read
        // from. With one file per table, elo.csv is not itself a target; the second derived name
        // is what hits the data.
        const ResultadoComando r = ExecutaCsv(dados, {SeparadorCsv::PontoEVirgula, c.porTabela}, c.nome, c.dadosLidos);
        EXPECT_EQ(r.desfecho, Desfecho::DesenhoFalhou) << c.nome;
        EXPECT_EQ(r.Titulo, MensagemCsvNaoGravado);
        EXPECT_NE(r.Detalhe.find("substituiria o próprio arquivo de dados"), std::string::npos) << r.Detalhe;
        EXPECT_EQ(LeBytes(pasta.Caminho("ponte.dat")), bytes);
    }
    // No elo-caso1-deslocamentos.csv remains, though it comes before the refused name in the order
    // of tables: a refusal leaves no partial set behind.
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()),
              (std::vector<std::string>{"elo-caso1-reacoes.csv", "elo.csv", "ponte.dat", "ponte.sai"}));
    const ResultadoComando semPasta = ExecutaCsv(dados, {}, pasta.Caminho("nada/r.csv"), pasta.Caminho("ponte.dat"));
    EXPECT_EQ(semPasta.desfecho, Desfecho::DesenhoFalhou);
    // rfind from position 0 tests for a prefix: the message opens with the title on a line of its
    // own.
    EXPECT_EQ(semPasta.Mensagem().rfind(std::string(MensagemCsvNaoGravado) + "\n", 0), 0u) << semPasta.Mensagem();
    EXPECT_NE(semPasta.Detalhe.find("nada/r.csv"), std::string::npos) << semPasta.Detalhe;
}

} // namespace
