// quovara-calc run as a program: its output, its messages, its exit status.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "ParadasLeitura.h"
#include "arquivos/Leitor.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/MetafileWmf.h"
#include "TrelicaTeste.h"

namespace {

// Runs the quovara-calc program through the shell and compares its exit status, both output
// streams and the files it leaves with what is expected. Arguments are appended unquoted after the
// quoted program path, so callers quote their own paths and may add redirections. The first groups
// feed it data files on disk; the Analise tests build a model in shared arrays, write it as a data
// file and run the analysis on that. The statuses expected here are 0 for success, 1 for bad
// arguments or a file that does not open, 2 for an interrupted reading, 3 for a refused or failed
// analysis, 4 for a failed save, 5 for a drawing that cannot be written and 6 for an analysed
// mechanism.
Execucao Roda(const std::string& argumentos) { return Executa(std::string("'") + QUOVARA_CALC + "' " + argumentos); }

// quovara-calc run with `pasta` as its current folder.
Execucao RodaEm(const PastaTemporaria& pasta, const std::string& argumentos)
{
    // The && keeps the program from running in the wrong folder if cd fails. Relative names in the
    // arguments, and outputs such as desenho.wmf, then land in the temporary folder.
    return Executa("cd '" + pasta.Caminho() + "' && '" + QUOVARA_CALC + "' " + argumentos);
}

// Success is silent: a script can tell a good file by status 0 alone, so a stray line on either
// stream fails the test.
TEST(QuovaraCalcVerifica, ArquivoInteiroSaiComZeroSemEscreverNada)
{
    PastaTemporaria pasta;
    const auto r = Roda("--verifica '" + Exemplo("trelica-exemplo.dat") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "");
}

// A missing keyword is reported but does not stop the reader. Status 0 together with text on
// standard error is therefore a valid outcome, and callers must not take the text as failure.
TEST(QuovaraCalcVerifica, PalavraChaveAusenteVaiParaOErroELeituraContinua)
{
    const auto r = Roda("--verifica '" + DadoTeste("barras-sem-palavra-chave.dat") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erros, "Erro nas incidências das barras BARRAS =     3\n");
}

// Covers a wrong decimal separator, a count with a trailing blank, a missing header and numbers
// out of range. All end with status 2 and leave standard output empty.
TEST(QuovaraCalcVerifica, LeituraInterrompidaSaiComDois)
{
    // Each message is the complete standard error. For truncado.dat it has three lines, because
    // the reader's non-fatal keyword message comes out before the two lines of the stop. 1e5000 is
    // out of range even for an 80-bit long double, whose largest value is about 1.19e4932.
    const struct {
        const char* arquivo;
        const char* mensagem;
    } casos[] = {
        {"virgula-decimal.dat", "Leitura interrompida na etapa 4 (LerPropElasticas)\n"
                                "linha 12: \"2,5\" não é um número real — use ponto como separador decimal\n"},
        {"contagem-com-branco.dat", "Leitura interrompida na etapa 2 (LerCoordenadas)\n"
                                    "linha 3: a quantidade de nós \"3 \" não é um número inteiro — apague o que vem "
                                    "depois do número (brancos, tabulações)\n"},
        {"truncado.dat", "Erro nas propriedades da seção PROPRIEDADES\n"
                         "Leitura interrompida na etapa 5 (LerPropSecoes)\n"
                         "linha 13: \"PROPRIEDADES\" não é o cabeçalho esperado \"PROPRIEDADES SEÇÕES = n\"\n"},
        {"inteiro-enorme.dat", "Leitura interrompida na etapa 3 (LerIncidencias)\n"
                               "linha 10: \"99999999999999\" passa do maior número inteiro, 2147483647\n"},
        {"real-1e5000.dat", "Leitura interrompida na etapa 5 (LerPropSecoes)\n"
                            "linha 14: \"1e5000\" passa do maior número real aceito\n"},
    };
    for (const auto& c : casos) {
        const auto r = Roda(std::string("--verifica '") + DadoTeste(c.arquivo) + "'");
        EXPECT_EQ(r.status, 2) << c.arquivo;
        EXPECT_EQ(r.saida, "") << c.arquivo;
        EXPECT_EQ(r.erros, c.mensagem) << c.arquivo;
    }
}

// Every stop of the reader: the step, then the line and the cause, on
// standard error.
TEST(QuovaraCalcVerifica, CadaParadaDizALinhaEOMotivo)
{
    PastaTemporaria pasta;
    const std::string dados = pasta.Caminho("dados.dat");
    // The cases come from a shared table, so a stop added there is run here too. The same
    // dados.dat is rewritten for each case.
    for (const ParadaDeLeituraEsperada& c : ParadasDeLeitura()) {
        GravaBytes(dados, c.bytes);
        const auto r = Roda("--verifica '" + dados + "'");
        EXPECT_EQ(r.status, 2) << c.nome;
        EXPECT_EQ(r.saida, "") << c.nome;
        // Rebuilds the two closing lines from the case: the line that names the step, then the
        // line with the cause.
        const std::string linhas = MensagemLeituraInterrompida(c.etapa) + "\n" + c.motivo + "\n";
        // Cases marked avisa also print something before the stop. The strict size comparison
        // demands that earlier text, while ends_with fixes the two lines as the last thing
        // written. The other cases must print the two lines and nothing more.
        if (c.avisa)
            EXPECT_TRUE(r.erros.size() > linhas.size() && r.erros.ends_with(linhas)) << c.nome << ": " << r.erros;
        else
            EXPECT_EQ(r.erros, linhas) << c.nome;
    }
}

// Whatever reads a data file says the same two lines when it stops.
TEST(QuovaraCalcVerifica, TodoCaminhoDeLeituraDizAsDuasLinhas)
{
    PastaTemporaria pasta;
    // Copied under a short name into an otherwise empty folder, so that the listing at the end
    // shows whatever a run leaves behind.
    GravaBytes(pasta.Caminho("d.dat"), LeBytes(DadoTeste("virgula-decimal.dat")));
    const std::string linhas = "Leitura interrompida na etapa 4 (LerPropElasticas)\n"
                               "linha 12: \"2,5\" não é um número real — use ponto como separador decimal\n";
    // One run per mode that reads a data file: plain analysis, check, rewrite, drawing, --confere
    // and figure. The modes that take a destination get one, so that the reading is what fails and
    // not the argument count.
    for (const std::string argumentos : {"d.dat", "--verifica d.dat", "--regrava d.dat s.dat", "--desenho d.dat",
                                         "--confere d.dat", "--figura estrutura d.dat f.svg"}) {
        const auto r = RodaEm(pasta, argumentos);
        EXPECT_EQ(r.status, 2) << argumentos;
        EXPECT_EQ(r.erros, linhas) << argumentos;
    }
    // The folder is shared by the six runs, so this one listing shows that none of them left
    // s.dat, f.svg, desenho.wmf or a report after the failed reading.
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"d.dat"});
}

// Status 1 covers failures before any data is read, which keeps them apart from status 2, where
// the file opened but its contents stopped the reader.
TEST(QuovaraCalcVerifica, ArquivoQueNaoAbreOuArgumentosErradosSaemComUm)
{
    PastaTemporaria pasta;
    const auto r = Roda("--verifica '" + pasta.Caminho("nada.dat") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erros.find("nada.dat"), std::string::npos);
    EXPECT_EQ(r.saida, "");
    // No argument, an option without its file, an unknown option and one file too many. Just the
    // presence of a message is checked, so its wording may change freely.
    for (const char* argumentos : {"", "--verifica", "--desconhecida x", "--verifica a b"}) {
        const auto e = Roda(argumentos);
        EXPECT_EQ(e.status, 1) << argumentos;
        EXPECT_NE(e.erros, "") << argumentos;
    }
}

// The version is the project's, the one the package carries too.
TEST(QuovaraCalcAjuda, VersionMostraAVersaoDoProjeto)
{
    const auto r = Roda("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, std::string("quovara-calc ") + QUOVARA_VERSAO + "\n");
    EXPECT_EQ(r.erros, "");
    // The option accepts no companion: a file name after it is an argument error, not something to
    // ignore.
    EXPECT_EQ(Roda("--version a.dat").status, 1);
}

// --regrava: the same road as the window's save.
TEST(QuovaraCalcRegrava, ExemploSaiIgualEArquivoLfSaiNoFormatoDoPrograma)
{
    PastaTemporaria pasta;
    const auto r = Roda("--regrava '" + Exemplo("trelica-exemplo.dat") + "' '" + pasta.Caminho("s.dat") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "");
    // Reading and saving must give back the same bytes, including blanks, column widths and line
    // ends.
    EXPECT_EQ(LeBytes(pasta.Caminho("s.dat")), LeBytes(Exemplo("trelica-exemplo.dat")));

    // Written by hand: LF, loose blanks, a record over two lines, 2.0 and
    // 2e2 for 2 and 200; regravado in place.
    const std::string manual = pasta.Caminho("manual.dat");
    GravaBytes(manual, Cp1252("TRELIÇA\nTreliça de exemplo\nCOORDENADAS DOS NÓS = 3\n1 0 0\n2 4.0 0\n3 2 3\n"
                              "INCIDÊNCIAS DAS BARRAS = 3\n1 1 2\n 1 1\n2 2 3 1 1\n3 1 3 1 1\n"
                              "PROPRIEDADES ELÁSTICAS = 1\n1 2e2\nPROPRIEDADES SEÇÕES = 1\n1 1e-3\n"
                              "CONDIÇÕES DE CONTORNO = 2\n1 11 0 0\n2 1 0 0\nCARREGAMENTO = 1\n"
                              "----Carregamento ----=1\n3 10 -20"));
    // Source and destination are the same path, so the input has to be read in full before the
    // output is opened. Opening the output first would empty the file still to be read.
    const auto m = Roda("--regrava '" + manual + "' '" + manual + "'");
    EXPECT_EQ(m.status, 0);
    EXPECT_EQ(m.erros, "");
    // The loose file describes the same truss as the example, so its normalised form must equal
    // the example byte for byte.
    EXPECT_EQ(LeBytes(manual), LeBytes(Exemplo("trelica-exemplo.dat")));
}

// Ties each way --regrava can end to its status, its message and whether the destination exists
// afterwards.
TEST(QuovaraCalcRegrava, CadaCodigoDeSaida)
{
    PastaTemporaria pasta;
    const std::string saida = pasta.Caminho("s.dat");
    // A coordinate that the reader's form makes 18 characters wide.
    GravaBytes(pasta.Caminho("largo.dat"), [] {
        // Swaps the X of node 1 for a wider number. The pattern is 20 characters, 5 for the node
        // number and 15 for the coordinate. If the example's layout changed, find would return
        // npos and replace would throw, instead of leaving the data unaltered unnoticed.
        std::string b = LeBytes(Exemplo("trelica-exemplo.dat"));
        return b.replace(b.find("    1              0"), 20, "    1 -1.23456789012e-4");
    }());
    // The last case has to stay last, because the check after the loop reads the s.dat it leaves.
    // In that case escreve is true despite status 4: the file is written and the joined column is
    // reported.
    const struct {
        std::string argumentos;
        int status;
        std::string erros;  // empty: any message
        bool escreve;
    } casos[] = {
        {"--regrava '" + DadoTeste("barras-sem-palavra-chave.dat") + "' '" + saida + "'", 0,
         "Erro nas incidências das barras BARRAS =     3\n", true},
        {"--regrava '" + pasta.Caminho("nada.dat") + "' '" + saida + "'", 1, "", false},
        {"--regrava '" + Exemplo("ponte.dat") + "'", 1, "", false},
        {"--regrava '" + Exemplo("ponte.dat") + "' ''", 1, "", false},
        {"--regrava '" + DadoTeste("virgula-decimal.dat") + "' '" + saida + "'", 2,
         "Leitura interrompida na etapa 4 (LerPropElasticas)\n"
         "linha 12: \"2,5\" não é um número real — use ponto como separador decimal\n",
         false},
        {"--regrava '" + Exemplo("ponte.dat") + "' '" + pasta.Caminho("x/s.dat") + "'", 4,
         "Não foi possível salvar\nNão foi possível criar \"" + pasta.Caminho("x/s.dat") +
             "\": arquivo ou pasta inexistente\n",
         false},
        {"--regrava '" + pasta.Caminho("largo.dat") + "' '" + saida + "'", 4,
         "Não foi possível salvar\nTabela de nós, linha 1, coluna 1 (X): o valor '-0.000123456789012' não deixa "
         "branco no campo de 15 caracteres e se junta no arquivo ao valor anterior\n",
         true},
    };
    for (const auto& c : casos) {
        // Without this, an s.dat left by an earlier case would make the existence check
        // meaningless for the next one.
        std::remove(saida.c_str());
        const auto r = Roda(c.argumentos);
        EXPECT_EQ(r.status, c.status) << c.argumentos;
        EXPECT_EQ(r.saida, "") << c.argumentos;
        if (c.erros.empty())
            EXPECT_NE(r.erros, "") << c.argumentos;
        else
            EXPECT_EQ(r.erros, c.erros) << c.argumentos;
        EXPECT_EQ(ArquivoExiste(saida), c.escreve) << c.argumentos;
    }
    // -0.000123456789012 takes 18 characters in a field of 15, so it touches the node number: "
    // 1" and the value become one run of text. The next field still gets its full 15 characters.
    EXPECT_NE(LeBytes(saida).find(Cp1252("    1-0.000123456789012              0")), std::string::npos);
}


// The metafile of the file's structure drawn with the starting settings at
// 787 × 379 and shift 0, made here through the library.
std::string MetafileEsperado(const std::string& arquivo)
{
    // DesenhaEstrutura below is handed settings, a size and a shift but no file name, so Abrir
    // must have loaded the structure before it is called.
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    std::int32_t NumErro = 0;
    // Reader messages are dropped by the empty callback; success is judged by NumErro alone.
    Abrir(estado, arquivo, NumErro, [](const std::string&) {});
    EXPECT_EQ(NumErro, 0);
    // The size is given twice, once to lay out the drawing and once to the metafile. The two must
    // agree, and must match the size the program uses, or the byte comparison fails.
    return MetafileWmf(DesenhaEstrutura(configuracao, 787, 379, 0), 787, 379);
}

// --desenho does two jobs in order: the drawing goes to desenho.wmf in the current folder, then
// the analysis runs and writes its report.
TEST(QuovaraCalcDesenho, GravaDesenhoWmfNaPastaAtualEDepoisAnalisa)
{
    for (const char* exemplo : {"trelica-exemplo.dat", "ponte.dat"}) {
        PastaTemporaria pasta;
        GravaBytes(pasta.Caminho("dados.dat"), LeBytes(Exemplo(exemplo)));
        // An old file with other contents shows that the drawing replaces what was there.
        GravaBytes(pasta.Caminho("desenho.wmf"), "antigo");
        const auto r = RodaEm(pasta, "--desenho dados.dat");
        EXPECT_EQ(r.status, 0) << exemplo;
        // The report's path is printed in the form the input was given: a relative dados.dat gives
        // a relative dados.sai.
        EXPECT_EQ(r.saida, "dados.sai\n") << exemplo;
        EXPECT_EQ(r.erros, "") << exemplo;
        EXPECT_EQ(LeBytes(pasta.Caminho("desenho.wmf")), MetafileEsperado(Exemplo(exemplo))) << exemplo;
        EXPECT_NE(LeBytes(pasta.Caminho("dados.sai")).find("Esforcos nos Elementos:1"), std::string::npos);
    }
}

// The drawing comes first, and its failure ends the run before the analysis, so no report may
// appear.
TEST(QuovaraCalcDesenho, DesenhoQueNaoPodeSerGravadoSaiComCincoSemAnalisar)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("dados.dat"), LeBytes(Exemplo("trelica-exemplo.dat")));
    // A folder holding the output's name makes creating the file fail whatever the user's
    // permissions.
    ExecutaComando("mkdir '" + pasta.Caminho("desenho.wmf") + "'");
    const auto r = RodaEm(pasta, "--desenho dados.dat");
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.saida, "");
    // As the window tells it.
    EXPECT_EQ(r.erros, "Não foi possível gravar desenho.wmf: é uma pasta\n");
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("dados.sai")));
}

// The drawing is written before the model is checked for analysis, so a refused model still leaves
// desenho.wmf behind, with status 3 and no report.
TEST(QuovaraCalcDesenho, AnaliseRecusadaDepoisDoDesenhoSaiComTres)
{
    PastaTemporaria pasta;
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    // Turns the end node of bar 3 from 3 into 7, a node the truss does not have. Both strings are
    // 24 characters, three columns of 8, so the rest of the file keeps its layout.
    bytes.replace(bytes.find("       3       1       3"), 24, "       3       1       7");
    GravaBytes(pasta.Caminho("dados.dat"), bytes);
    const auto r = RodaEm(pasta, "--desenho dados.dat");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.saida, "");
    EXPECT_NE(r.erros.find("Dados incorretos. Cálculo não efetuado\n"), std::string::npos);
    EXPECT_TRUE(ArquivoExiste(pasta.Caminho("desenho.wmf")));
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("dados.sai")));
}

// Neither an argument error nor a reading stopped halfway may leave a drawing. The folder is
// shared by the cases, so a file left by one would also fail those after it.
TEST(QuovaraCalcDesenho, LeituraQueFalhaNaoDesenha)
{
    PastaTemporaria pasta;
    const struct {
        std::string argumentos;
        int status;
    } casos[] = {
        {"--desenho '" + pasta.Caminho("nada.dat") + "'", 1},
        {"--desenho", 1},
        {"--desenho '" + Exemplo("ponte.dat") + "' a", 1},
        {"--desenho '" + DadoTeste("truncado.dat") + "'", 2},
    };
    for (const auto& c : casos) {
        const auto r = RodaEm(pasta, c.argumentos);
        EXPECT_EQ(r.status, c.status) << c.argumentos;
        EXPECT_NE(r.erros, "") << c.argumentos;
        EXPECT_FALSE(ArquivoExiste(pasta.Caminho("desenho.wmf"))) << c.argumentos;
    }
}

} // namespace

// quovara-calc ARQUIVO.dat: the analysis from the command line.
namespace {

using namespace RotinasCalculo;

// Gives each test its own folder with fixed input and report paths. The members are initialised in
// declaration order, so pasta must stay above the two paths built from it.
struct Analise : public ::testing::Test {
    // Writes the model as a data file in the temporary folder and runs on it.
    Execucao RodaModelo(const std::string& sufixo = "")
    {
        // DadosDoModelo takes no argument: it writes out the model that the test has just put in
        // the shared arrays. A test must therefore build its model before calling RodaModelo.
        GravaBytes(dados, DadosDoModelo());
        // The suffix goes after the closing quote, so the shell reads it as syntax. The tests use
        // it for redirections such as " >&-".
        return Roda("'" + dados + "'" + sufixo);
    }

    PastaTemporaria pasta;
    const std::string dados = pasta.Caminho("trelica.dat");
    const std::string relatorio = pasta.Caminho("trelica.sai");
};

// First line of a refused or failed analysis on standard error; the reason follows on the next
// line.
const std::string Recusa = "Dados incorretos. Cálculo não efetuado\n";

TEST_F(Analise, ExemploDeTresBarrasEscreveORelatorioEMostraOCaminho)
{
    std::filesystem::create_directory(pasta.Caminho("obras.2012"));
    const std::string copia = pasta.Caminho("obras.2012/tres.barras.dat");
    std::filesystem::copy_file(Exemplo("tres-barras.dat"), copia);
    const auto r = Roda("'" + copia + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, pasta.Caminho("obras.2012/tres.sai") + "\n");
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(LeBytes(pasta.Caminho("obras.2012/tres.sai")), RelatorioTresBarras());
}

TEST_F(Analise, TrelicaNoLimiteDoModeloEAnalisada)
{
    std::filesystem::copy_file(Exemplo("limite.dat"), dados);
    const auto r = Roda("'" + dados + "'");
    EXPECT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(r.saida, relatorio + "\n");
    EXPECT_NE(LeBytes(relatorio).find("Esforcos nos Elementos:3"), std::string::npos);
}

TEST_F(Analise, RecusaVaiParaOErroSemCriarRelatorio)
{
    TresBarras();
    // Makes bar 2 end at node 12, which does not exist. The refusal comes before the report is
    // created, hence the check that there is no file.
    Incidencias[2][2] = 12;
    auto r = RodaModelo();
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, Recusa + "Barra 2: nó final 12 não existe\n");
    EXPECT_FALSE(ArquivoExiste(relatorio));

    // A node the file skips: rows 1, 2 and 4 of a count of 3.
    TresBarras();
    std::string texto = DadosDoModelo();
    // Renumbers the third node row from 3 to 4 without changing its length. The count still says
    // 3, so the reader accepts the rows and the gap has to be found by the check of the model.
    texto.replace(texto.find("\r\n    3 4 3\r\n"), 13, "\r\n    4 4 3\r\n");
    GravaBytes(dados, texto);
    r = Roda("'" + dados + "'");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.erros, Recusa + "Nó 3 não consta do arquivo\n");
    EXPECT_FALSE(ArquivoExiste(relatorio));
}

// A bar with node 1 held in y only and node 2 fixed: the count is 0 and the
// x of node 1 moves freely (its diagonal, the first pivot, is exactly 0).
void BarraVerticalComNo1Livre()
{
    // In the restraint code the tens digit holds x and the units digit holds y: 1 stands for 01, y
    // alone, and 11 holds both. One bar, three restraints and two nodes give 1 + 3 − 4 = 0.
    Trelica().No(1, 0, 0).No(2, 0, 1).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(1, 1).Apoio(2, 11);
}

// These failures appear inside the solution, after the model has been accepted. The short line
// goes to standard output, and standard error repeats it after the refusal, with the mechanism
// when one is known.
TEST_F(Analise, CondicoesFataisSoEscrevemSuasLinhasNaSaidaPadrao)
{
    const struct {
        const char* nome;
        void (*monta)();
        const char* saida;
        const char* mecanismo;  // what the message adds to the line
    } casos[] = {
        {"barra vertical com o nó 1 livre em x", BarraVerticalComNo1Livre, "\ndivisao por zero\n",
         " (a estrutura é instável: o nó 1 pode se deslocar na direção x sem resistência)"},
        // y of node 1 free beside a horizontal bar: column 3 meets U(2,2) = 0.
        {"barra horizontal com o nó 1 livre em y",
         [] { Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1).Secao(1, 1).Apoio(1, 10).Apoio(2, 11); },
         "divisao por zero\n", " (a estrutura é instável: o nó 1 pode se deslocar na direção y sem resistência)"},
        {"rigidez negativa",
         [] {
             // The bar has stiffness EA/L = −1 and the one free displacement is x of node 2. The
             // diagonal there is negative, and its square root cannot be taken.
             Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, -1).Secao(1, 1).Apoio(1, 11).Apoio(2, 1);
         },
         "numero negativo na raiz\n", ""},
        {"perfil de 10001 termos", [] { FaixaComLeque(99, 69, 22); }, "memoria insuficiente  10001 10000\n", ""},
    };
    for (const auto& c : casos) {
        c.monta();
        const auto r = RodaModelo();
        EXPECT_EQ(r.status, 3) << c.nome;
        EXPECT_EQ(r.saida, c.saida) << c.nome;
        std::string linha = c.saida;
        // Derives the standard error line from the standard output one: leading line breaks go,
        // and the mechanism is inserted before the final line break. "\ndivisao por zero\n"
        // becomes "divisao por zero (a estrutura ...)\n".
        linha.erase(0, linha.find_first_not_of('\n'));
        linha.insert(linha.size() - 1, c.mecanismo);
        EXPECT_EQ(r.erros, Recusa + linha) << c.nome;
        // No partial results may be found in the report after a failed solution.
        EXPECT_EQ(LeBytes(relatorio), "") << c.nome;
    }
}

TEST_F(Analise, SaidaPadraoQueNaoPodeSerEscritaViraErroDeEntradaSaida)
{
    BarraVerticalComNo1Livre();
    // The shell closes standard output before the program starts, so writing the fatal line fails.
    // The write error then takes the place of the zero pivot in the message.
    auto r = RodaModelo(" >&-");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.erros, Recusa + "Não foi possível escrever na saída padrão: o arquivo não está aberto\n");
    EXPECT_EQ(LeBytes(relatorio), "");

    // On Linux /dev/full can be opened but refuses writes for lack of space, so the error shows up
    // when the data is written out, not when the output is opened.
    r = RodaModelo(" >/dev/full");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.erros, Recusa + "Não foi possível escrever na saída padrão: não há espaço no disco\n");
}

TEST_F(Analise, ErroDePontoFlutuanteERelatorioQueNaoPodeSerCriado)
{
    TresBarras();
    // The coordinates of nodes 1 and 3 still differ, so the refusal of coincident nodes does not
    // catch this bar. The failure shows up as a division by zero while the stiffness is assembled,
    // and standard output stays empty.
    Coordenadas[3][1] = 1E-3000L;  // bar 3 (1-3): Δx² underflows to 0, and so does its length
    Coordenadas[3][2] = 0;
    auto r = RodaModelo();
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, Recusa + "divisão por zero em MontaRigidez\n");
    EXPECT_EQ(LeBytes(relatorio), "");

    TresBarras();
    // The first run may have left a report under this name, and a folder cannot be created where a
    // file exists.
    std::filesystem::remove(relatorio);
    std::filesystem::create_directory(relatorio);
    r = RodaModelo();
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.erros, Recusa + "Não foi possível criar \"" + relatorio + "\": é uma pasta\n");
}

// The analysis must not start on data read halfway, and an input that does not exist must not give
// rise to a report of its own name.
TEST_F(Analise, LeituraQueParaOuArquivoQueNaoAbreNaoAnalisam)
{
    std::filesystem::copy_file(DadoTeste("truncado.dat"), dados);
    auto r = Roda("'" + dados + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "Erro nas propriedades da seção PROPRIEDADES\nLeitura interrompida na etapa 5 (LerPropSecoes)\n"
                       "linha 13: \"PROPRIEDADES\" não é o cabeçalho esperado \"PROPRIEDADES SEÇÕES = n\"\n");
    EXPECT_FALSE(ArquivoExiste(relatorio));

    r = Roda("'" + pasta.Caminho("nada.dat") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erros.find("nada.dat"), std::string::npos);
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("nada.sai")));
}

// The refusals of a bar at one point, of a node in two support rows and of
// a restraint code the digits cannot say.
TEST_F(Analise, RecusasDoModeloSaemComTresSemRelatorio)
{
    // Each function spoils the three-bar truss in one way. Node 3 is moved onto node 2 at (4, 0),
    // so bar 2 has no length; a third support row repeats node 2; code 12 has a digit other than 0
    // or 1. Trelica::Continua adds to the present model, where a plain Trelica() starts a new one.
    const struct {
        void (*estraga)();
        const char* mensagem;
    } casos[] = {
        {[] { Coordenadas[3][1] = 4; Coordenadas[3][2] = 0; }, "Barra 2: os nós 2 e 3 têm as mesmas coordenadas"},
        {[] { Trelica(Trelica::Continua).Apoio(2, 11); }, "Nó 2 aparece em duas linhas de apoio (linhas 2 e 3)"},
        {[] { CodigoRestricao[2] = 12; },
         "Apoio 2 (nó 2): código de restrição 12 não é válido — use 00, 01, 10 ou 11"},
    };
    for (const auto& c : casos) {
        // Rebuilt before each case, so that one fault does not carry over and hide the next.
        TresBarras();
        c.estraga();
        const auto r = RodaModelo();
        EXPECT_EQ(r.status, 3) << c.mensagem;
        EXPECT_EQ(r.saida, "") << c.mensagem;
        EXPECT_EQ(r.erros, Recusa + c.mensagem + "\n");
        EXPECT_FALSE(ArquivoExiste(relatorio)) << c.mensagem;
    }
}

// A square of four bars without a diagonal, both bottom corners fixed: the
// report is written, the warnings follow on standard error, status 6.
TEST_F(Analise, MecanismoAnalisadoSaiComSeisEAvisaNaSaidaDeErros)
{
    Quadrado(11).Material(1, 2E8L).Secao(1, 0.001L).Carga(1, 3, 10, -20);
    const auto r = RodaModelo();
    EXPECT_EQ(r.status, 6);
    EXPECT_EQ(r.saida, relatorio + "\n");
    EXPECT_NE(LeBytes(relatorio).find("Esforcos nos Elementos:1"), std::string::npos);
    const std::string inicio =
        "Cálculo efetuado com avisos\n"
        "aviso: Grau de indeterminação m + r \u2212 2j = 4 + 4 \u2212 8 = 0: pela contagem a estrutura seria "
        "isostática, mas é geometricamente instável\n"
        "aviso: A estrutura é instável: o nó 4 pode se deslocar na direção x sem resistência\n"
        "aviso: Caso 1: ";
    // Just the start is compared: the wording after "Caso 1: " is left open. The lines up to there
    // fix the order of the warnings, the count first, then the moving node, then the load case.
    EXPECT_EQ(r.erros.substr(0, inicio.size()), inicio) << r.erros;

    // Other warnings alone: status 0, the report and the warning.
    TresBarras();
    // The load of −3 in y falls on node 1, which is held in that direction, so it goes straight
    // into the reaction. That deserves a warning but is no mechanism, and the status stays 0.
    Trelica(Trelica::Continua).Carga(1, 1, 0, -3);
    const auto c = RodaModelo();
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.saida, relatorio + "\n");
    EXPECT_EQ(c.erros, "Cálculo efetuado com avisos\naviso: Caso 1: uma força em direção restringida, que vai "
                       "direto para a reação: y no nó 1 (carga 3)\n");
}

// Four rollers in y and node 5 between two bars in one line: the check
// finds node 5 free in x (nothing holds the truss sideways) and in y
// (across the bars); the analysis meets a zero pivot, its division by
// zero a floating-point error, and the message says where the truss moves.
TEST_F(Analise, FalhaDaSolucaoNomeiaOsMecanismos)
{
    std::filesystem::copy_file(DadoTeste("roletes-e-no-alinhado.dat"), dados);
    const auto confere = Roda("--confere '" + dados + "'");
    // --confere gives x and y a line each, while the failed analysis below joins both directions
    // in one bracket for the same node.
    EXPECT_NE(confere.saida.find("aviso: A estrutura é instável: o nó 5 pode se deslocar na direção x sem "
                                 "resistência\naviso: A estrutura é instável: o nó 5 pode se deslocar na direção y "
                                 "sem resistência\n"),
              std::string::npos)
        << confere.saida;
    const auto r = Roda("'" + dados + "'");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, Recusa + "divisão por zero em ResolveSistema (a estrutura é instável: o nó 5 pode se deslocar "
                                "nas direções x e y sem resistência)\n");
}

// A settled support: its reaction in the report is the force of the bar it
// holds (27.5, as without the settlement: the truss is isostatic, statics
// alone give it), and the loads balance without a warning.
TEST_F(Analise, ApoioRecalcadoTemSuaReacaoESemAviso)
{
    TresBarras();
    DeslocPrescritos[2][2] = -0.01L;
    const auto r = RodaModelo();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erros, "");
    // The search includes both line breaks, so the whole row must match: node 2, no reaction in x,
    // 27.5 in y.
    EXPECT_NE(LeBytes(relatorio).find("\r\n   2     0.00000    27.50000\r\n"), std::string::npos);
}

// The samples have no settlement: the report of each one that is analysed
// is the bytes kept under its name in tests/relatorios/, which the
// reactions of settled supports leave alone. A sample without a kept
// report must not be analysed.
TEST_F(Analise, RelatoriosDosExemplosSemRecalqueNaoMudam)
{
    std::vector<std::string> amostras;
    // An empty name gives the folder itself, so new samples in either folder are picked up without
    // touching this test.
    for (const std::string& nome : ArquivosDaPasta(Exemplo(""))) amostras.push_back(Exemplo(nome));
    for (const std::string& nome : ArquivosDaPasta(DadoTeste(""))) amostras.push_back(DadoTeste(nome));
    int comparados = 0;
    for (const std::string& amostra : amostras) {
        // The same input name serves all samples, and copy_file throws on an existing target
        // unless told to overwrite it.
        std::filesystem::copy_file(amostra, dados, std::filesystem::copy_options::overwrite_existing);
        // A report left by the previous sample must not be taken for this one's.
        std::filesystem::remove(relatorio);
        const auto r = Roda("'" + dados + "'");
        const std::string guardado = RelatorioGuardado(std::filesystem::path(amostra).stem().string() + ".sai");
        // A missing kept report is itself the expectation that the sample does not end with status
        // 0. A new sample that analyses without warnings of a mechanism therefore needs its report
        // stored as well, under its stem: ponte.dat looks for ponte.sai.
        if (!ArquivoExiste(guardado)) {
            EXPECT_NE(r.status, 0) << amostra;
            continue;
        }
        EXPECT_EQ(r.status, 0) << amostra << ": " << r.erros;
        // Compared inside EXPECT_TRUE so that a difference prints the sample's name and not two
        // whole reports.
        EXPECT_TRUE(LeBytes(relatorio) == LeBytes(guardado)) << amostra;
        ++comparados;
    }
    // Guards against a loop that compares nothing, for instance with an empty folder. The number
    // has to change when a sample with a kept report is added or removed.
    EXPECT_EQ(comparados, 6);
}

} // namespace
