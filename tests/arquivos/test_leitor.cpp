// The data file reader: the model, the tables, the titles and NumErro.
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "ParadasLeitura.h"
#include "TrelicaTeste.h"
#include "entrada/Contagem.h"
#include "arquivos/Leitor.h"
#include "calculo/Modelo.h"
#include "texto/Erros.h"

using namespace RotinasCalculo;

namespace {

// Builds the bytes of a data file from UTF-8 lines: each goes through Cp1252 and ends in CR LF,
// the last one included. A test that needs another ending or a raw byte sequence edits the
// returned string instead.
std::string Bytes(const std::vector<std::string>& linhas)
{
    std::string saida;
    for (const auto& l : linhas) saida += Cp1252(l) + "\r\n";
    return saida;
}

// Rows of a table as text, column by column, for whole-table comparisons.
std::vector<std::vector<std::string>> Linhas(const TabelaEntrada& g)
{
    std::vector<std::vector<std::string>> saida;
    for (int l = 0; l < g.NumLinhas(); ++l) {
        saida.emplace_back();
        // Celula takes the column first and the row second. Row 0 is the heading row, so the
        // result has one row more than the table has records.
        for (int c = 0; c < g.NumColunas(); ++c) saida.back().push_back(g.Celula(c, l));
    }
    return saida;
}

// Each test starts with a new folder, configuration, tables and warning list, but the model lives
// in globals shared by the whole program, so SetUp has to zero it. Without that, a value left by
// an earlier test could satisfy an expectation here.
class Leitor : public ::testing::Test {
protected:
    void SetUp() override { ZeraModelo(); }

    // Writes the bytes to a file and opens it, returning the step where the read stopped, or 0
    // when it read whole. NumErro starts at -1 so that a 0 can only come from Abrir. Warnings are
    // appended to avisos and not cleared, so a test that reads several times must clear them
    // itself before counting.
    std::int32_t Le(const std::string& bytes)
    {
        GravaBytes(pasta.Caminho("dados.dat"), bytes);
        std::int32_t NumErro = -1;
        Abrir(estado, pasta.Caminho("dados.dat"), NumErro, [this](const std::string& m) { avisos.push_back(m); });
        return NumErro;
    }
    std::int32_t Le(const std::vector<std::string>& linhas) { return Le(Bytes(linhas)); }

    PastaTemporaria pasta;
    ConfiguracaoDesenho configuracao;
    // Built on configuracao, which must be declared above it: members are initialised in
    // declaration order. Titles read from a file show up in configuracao.
    EstadoEntrada estado{configuracao};
    std::vector<std::string> avisos;
};

TEST_F(Leitor, ExemploEnchesModeloTabelasETitulos)
{
    ASSERT_EQ(Le(LeBytes(Exemplo("trelica-exemplo.dat"))), 0);
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(GrausPorNo, 2);
    EXPECT_EQ(GrausPorBarra, 4);
    EXPECT_EQ(NumNos, 3);
    EXPECT_EQ(NumEquacoes, 6);
    // The model's arrays count from 1, so this is X of node 3 and [3][2] is its Y.
    EXPECT_EQ(Coordenadas[3][1], 2.0L);
    EXPECT_EQ(Coordenadas[3][2], 3.0L);
    EXPECT_EQ(Incidencias[3][1], 1);
    EXPECT_EQ(Incidencias[3][2], 3);
    EXPECT_EQ(Incidencias[3][3], 0);
    EXPECT_EQ(PropElasticas[1][1], 200.0L);
    EXPECT_EQ(PropSecoes[1][1], 0.001L);
    EXPECT_EQ(CodigoRestricao[1], 11);
    // The model holds the restriction code as an integer, so the file's 01 becomes 1; the supports
    // table below shows it with two digits again.
    EXPECT_EQ(CodigoRestricao[2], 1);
    EXPECT_EQ(NumCasosCarga, 1);
    EXPECT_EQ(NumNosCarregados[1], 1);
    EXPECT_EQ(NoCarregado[1][1], 3);
    // The middle index is the direction, 1 for X and 2 for Y.
    EXPECT_EQ(CargasNodais[1][2][1], -20.0L);
    EXPECT_EQ(configuracao.Titulo, "Treliça de exemplo");
    EXPECT_EQ(estado.Edit8, "----Carregamento ----");

    using L = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Materiais)), (L{{"N.", "E"}, {"1", "200"}}));
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Secoes)), (L{{"N.", "Área"}, {"1", "0.001"}}));
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Nos)),
              (L{{"Nó", "X", "Y"}, {"1", "0", "0"}, {"2", "4", "0"}, {"3", "2", "3"}}));
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Barras)),
              (L{{"Barra", "NóInicial", "NóFinal", "seção", "Material"},
                 {"1", "1", "2", "1", "1"},
                 {"2", "2", "3", "1", "1"},
                 {"3", "1", "3", "1", "1"}}));
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Apoios)),
              (L{{"N.", "Nó", "Restrições XY", "Def. X", "Def. Y"},
                 {"1", "1", "11", "0", "0"},
                 {"2", "2", "01", "0", "0"}}));
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Cargas)),
              (L{{"N.", "Nó", "Carga X", "Carga Y"}, {"1", "3", "10", "-20"}}));
    // These counts follow the order of TodasAsTabelas, so a change of that order must be repeated
    // here. The box position must equal the number in its text.
    const char* contagens[] = {"1", "1", "3", "3", "2", "1"};
    for (std::size_t i = 0; i < TodasAsTabelas.size(); ++i) {
        EXPECT_EQ(estado.Caixa(TodasAsTabelas[i]).Texto, contagens[i]);
        EXPECT_EQ(estado.Caixa(TodasAsTabelas[i]).Posicao, std::stoi(contagens[i]));
    }
}

// A command that only analyses reads the model and the title, and leaves
// the tables alone: the same model, and the same analysis, as a whole read.
TEST_F(Leitor, SoOModeloDeixaAsTabelas)
{
    ASSERT_EQ(Le(LeBytes(Exemplo("trelica-exemplo.dat"))), 0);
    // X of node 3 in the first file, compared after the second read to show that the cell was not
    // rewritten.
    const std::string no = estado.Grade(Tabela::Nos).Celula(1, 3);
    std::int32_t NumErro = -1;
    Abrir(estado, Exemplo("ponte.dat"), NumErro, nullptr, nullptr, DestinoLeitura::SoModelo);
    ASSERT_EQ(NumErro, 0);
    EXPECT_EQ(NumBarras, 21);
    // The heading and the three nodes of the first file, although the model now holds the bridge.
    EXPECT_EQ(estado.Grade(Tabela::Nos).NumLinhas(), 4);
    EXPECT_EQ(estado.Grade(Tabela::Nos).Celula(1, 3), no);
    EXPECT_EQ(estado.Caixa(Tabela::Barras).Texto, "3");
    const std::string titulo = configuracao.Titulo;
    const auto modelo = DadosDoModelo();

    // Zeroed so that the whole read has to fill the model by itself; otherwise the comparison
    // could pass on what the model-only read left behind.
    ZeraModelo();
    ASSERT_EQ(Le(LeBytes(Exemplo("ponte.dat"))), 0);
    EXPECT_EQ(DadosDoModelo(), modelo);
    EXPECT_EQ(configuracao.Titulo, titulo);
}

TEST_F(Leitor, CabecalhoSemPalavraChaveAvisaELeAssimMesmo)
{
    auto linhas = LinhasDoExemplo();
    linhas[6] = "BARRAS = 3";
    linhas[10] = "PROPRIEDADES ELASTICAS =     1";
    ASSERT_EQ(Le(linhas), 0);
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0], "Erro nas incidências das barras BARRAS = 3");
    EXPECT_EQ(avisos[1], "Erro nas propriedades elásticas PROPRIEDADES ELASTICAS =     1");
    EXPECT_EQ(NumBarras, 3);
    EXPECT_EQ(Incidencias[2][2], 3);
}

TEST_F(Leitor, CadaPalavraChaveTemSuaMensagem)
{
    const struct {
        std::size_t linha;
        const char* mensagem;
    } casos[] = {
        {12, "Erro nas propriedades da seção "},
        {14, "Erro nas condições de contorno "},
        {17, "Erro no carregamento "},
    };
    for (const auto& c : casos) {
        auto linhas = LinhasDoExemplo();
        // Replaces the words but keeps the count, which is the last digit of the line: a supports
        // header ending in 2 becomes "X =     2". The records below still match their count, so
        // the read must finish with just the warning.
        linhas[c.linha] = "X =     " + linhas[c.linha].substr(linhas[c.linha].size() - 1);
        avisos.clear();
        ASSERT_EQ(Le(linhas), 0) << c.mensagem;
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0], std::string(c.mensagem) + linhas[c.linha]);
    }
}

TEST_F(Leitor, AcentoEmUtf8FalhaAPalavraChaveMasAContagemValeAinda)
{
    // The accent is swapped in the finished bytes because Bytes would convert it to Windows-1252.
    // The reader takes the two UTF-8 bytes C3 81 as two characters, Ã and U+0081, and the warning
    // shows both.
    std::string bytes = Bytes(LinhasDoExemplo());
    const std::string cp = "EL\xC1STICAS", utf8 = "EL\xC3\x81STICAS";
    bytes.replace(bytes.find(cp), cp.size(), utf8);
    ASSERT_EQ(Le(bytes), 0);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], "Erro nas propriedades elásticas PROPRIEDADES ELÃ\u0081STICAS =     1");
    EXPECT_EQ(NumMateriais, 1);
}

TEST_F(Leitor, FalhaDeUmValorParaNaEtapaEDeixaAsTabelas)
{
    ASSERT_EQ(Le(LeBytes(Exemplo("ponte.dat"))), 0);
    const auto nosAntes = Linhas(estado.Grade(Tabela::Nos));
    auto linhas = LinhasDoExemplo();
    linhas[10] = "PROPRIEDADES ELÁSTICAS =     2";
    linhas[11] = "         1                 2,5";
    EXPECT_EQ(Le(linhas), 4);
    // The count is stored before the records are read, so it is already 2 when step 4 stops. Steps
    // 1 to 3 have replaced the bridge's values, while the sections of step 5 were not reached.
    EXPECT_EQ(NumMateriais, 2);
    EXPECT_EQ(NumNos, 3);
    EXPECT_EQ(Coordenadas[3][2], 3.0L);
    EXPECT_EQ(NumBarras, 3);
    EXPECT_EQ(NumSecoes, 2);  // the sections keep the bridge's
    // The tables change only after a whole read, so they still show the bridge while the model is
    // a mix of both files.
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Nos)), nosAntes);
    EXPECT_EQ(estado.Caixa(Tabela::Nos).Texto, "12");
    EXPECT_EQ(configuracao.Titulo, "Treliça de exemplo");  // step 1 completed
}

// One way to break the example: the line at zero-based index linha is replaced by texto, and the
// read must stop at step NumErro. nome only labels a failure.
struct CasoFalha {
    const char* nome;
    std::size_t linha;
    const char* texto;
    std::int32_t NumErro;
};

TEST_F(Leitor, LeituraInterrompidaNaEtapaCerta)
{
    // The two integers beyond 32 bits are chosen to catch wrapping: 4294967299 is 2^32 + 3 and
    // would wrap to 3, the correct node count, and 4294967297 would wrap to node 1. A reader that
    // dropped the high bits would accept both files. In "2-0.000123456789012" no blank separates
    // the node number from X, so the two cannot be told apart.
    const CasoFalha casos[] = {
        {"branco depois da contagem", 2, "COORDENADAS DOS NÓS =     3 ", 2},
        {"contagem com letras", 2, "COORDENADAS DOS NÓS = tres", 2},
        {"tabulação antes da contagem", 2, "COORDENADAS DOS NÓS =\t3", 2},
        {"linha vazia no lugar do cabeçalho", 6, "", 3},
        {"nó e X juntos", 4, "    2-0.000123456789012              0", 2},
        {"nó acima da capacidade", 4, "  181              4              0", 2},
        {"nó zero", 4, "    0              4              0", 2},
        {"nós acima da capacidade", 2, "COORDENADAS DOS NÓS =   181", 2},
        {"contagem negativa", 6, "INCIDÊNCIAS DAS BARRAS =    -1", 3},
        {"barra acima da capacidade", 7, "     501       1       2       1       1", 3},
        {"material 11", 11, "        11                 200", 4},
        {"seção com letra", 13, "         1               0.00x", 5},
        {"apoios demais", 14, "CONDIÇÕES DE CONTORNO =    51", 6},
        {"quatro casos", 17, "CARREGAMENTO =     4", 7},
        {"51 cargas", 18, "----Carregamento ---- = 51", 7},
        {"tabulação antes da contagem do caso", 18, "Carga =\t1", 7},
        {"contagem além de 32 bits", 2, "COORDENADAS DOS NÓS = 4294967299", 2},
        {"inteiro além de 32 bits", 7, "       1 4294967297       2       1       1", 3},
        {"real além do alcance", 11, "         1              1e5000", 4},
    };
    for (const auto& c : casos) {
        // Each row starts from a zeroed model and a fresh copy of the lines, so one broken line is
        // the only difference from the good example.
        ZeraModelo();
        auto linhas = LinhasDoExemplo();
        linhas[c.linha] = c.texto;
        EXPECT_EQ(Le(linhas), c.NumErro) << c.nome;
    }
}

TEST_F(Leitor, ArquivoQueTerminaNaUltimaCargaLeZeros)
{
    std::string bytes = Bytes(LinhasDoExemplo());
    // The last "10" is the X load of the only load record, so the file now ends after node number
    // 3, with both load values gone.
    bytes.resize(bytes.rfind("10"));
    // Nonzero values put in first, so that the zeros expected below must have been written by the
    // read and not left by ZeraModelo.
    CargasNodais[1][1][1] = 99;
    CargasNodais[1][2][1] = 99;
    ASSERT_EQ(Le(bytes), 0);
    EXPECT_EQ(NoCarregado[1][1], 3);
    EXPECT_EQ(CargasNodais[1][1][1], 0.0L);
    EXPECT_EQ(CargasNodais[1][2][1], 0.0L);
}

TEST_F(Leitor, ArquivoSemFimDeLinhasOuComLfSoServe)
{
    std::string bytes;
    for (const auto& l : LinhasDoExemplo()) bytes += Cp1252(l) + "\n";
    // Drops the final LF, so the file ends right after the last digit of -20.
    bytes.pop_back();
    ASSERT_EQ(Le(bytes), 0);
    EXPECT_EQ(CargasNodais[1][2][1], -20.0L);
}

TEST_F(Leitor, DoisCasosCadaUmComSeuTituloContagemELinhasOPrimeiroMostrado)
{
    auto linhas = LinhasDoExemplo();
    linhas[17] = "CARREGAMENTO =     2";
    linhas.push_back("Vento = 2");
    linhas.push_back("         1              5              0");
    linhas.push_back("         2            5.5              0");
    ASSERT_EQ(Le(linhas), 0);
    EXPECT_EQ(NumCasosCarga, 2);
    EXPECT_EQ(NumNosCarregados[2], 2);
    EXPECT_EQ(NoCarregado[2][2], 2);
    // The model and the tables both keep the two cases, but the window's title, box and grid show
    // one at a time, and a read leaves case 1 shown.
    ASSERT_EQ(estado.NumCasos(), 2);
    EXPECT_EQ(estado.CasoMostrado(), 1);
    EXPECT_EQ(estado.Edit8, "----Carregamento ----");
    using L = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Cargas)), (L{{"N.", "Nó", "Carga X", "Carga Y"}, {"1", "3", "10", "-20"}}));
    EXPECT_EQ(estado.TituloDoCaso(2), "Vento");
    EXPECT_EQ(estado.CaixaDoCaso(2).Texto, "2");
    EXPECT_EQ(Linhas(estado.GradeDoCaso(2)),
              (L{{"N.", "Nó", "Carga X", "Carga Y"}, {"1", "1", "5", "0"}, {"2", "2", "5.5", "0"}}));
    // Switches what Edit8, Caixa and Grade give for the loads to case 2; the position 2 is that
    // case's count.
    estado.MostraCaso(2);
    EXPECT_EQ(estado.Edit8, "Vento");
    EXPECT_EQ(estado.Caixa(Tabela::Cargas).Posicao, 2);

    // A file of one case after it: one case again, case 1 shown.
    ASSERT_EQ(Le(LinhasDoExemplo()), 0);
    EXPECT_EQ(estado.NumCasos(), 1);
    EXPECT_EQ(estado.CasoMostrado(), 1);
    EXPECT_EQ(Linhas(estado.Grade(Tabela::Cargas)), (L{{"N.", "Nó", "Carga X", "Carga Y"}, {"1", "3", "10", "-20"}}));
}

TEST_F(Leitor, LeituraQueParaNasCargasDeixaOsCasosComoEstavamEOUltimoTituloLido)
{
    auto linhas = LinhasDoExemplo();
    linhas[17] = "CARREGAMENTO =     2";
    linhas.push_back("Vento = 1");
    linhas.push_back("         1              5              0");
    ASSERT_EQ(Le(linhas), 0);
    linhas[18] = "Outro = 1";
    linhas[20] = "Quebrado = x";
    ASSERT_EQ(Le(linhas), 7);
    EXPECT_EQ(estado.NumCasos(), 2);
    // Edit8 receives each title as it is read, so it ends with the broken one, while the stored
    // cases keep the titles and rows of the previous whole read.
    EXPECT_EQ(estado.Edit8, "Quebrado");
    EXPECT_EQ(estado.TituloDoCaso(2), "Vento");
    EXPECT_EQ(estado.GradeDoCaso(2).Celula(2, 1), "5");
}

TEST_F(Leitor, TituloDoCasoAntesDoIgual)
{
    // The title is what stands before the equals sign, less one blank at most: two blanks leave
    // "Carga 1 " with one. A line without an equals sign is all count and gives an empty title.
    const struct {
        const char* linha;
        const char* titulo;
    } casos[] = {
        {"Carga 1 = 1", "Carga 1"},
        {"Carga 1=1", "Carga 1"},
        {"Carga 1  = 1", "Carga 1 "},
        {" = 1", ""},
        {"1", ""},
    };
    for (const auto& c : casos) {
        auto linhas = LinhasDoExemplo();
        linhas[18] = c.linha;
        ASSERT_EQ(Le(linhas), 0) << c.linha;
        EXPECT_EQ(estado.Edit8, c.titulo) << c.linha;
    }
}

TEST_F(Leitor, NosForaDeOrdemERegistroEmDuasLinhas)
{
    auto linhas = LinhasDoExemplo();
    // Node 2 now comes before node 1. The number in the record, not its place in the file, picks
    // the entry in the model and the row in the table.
    std::swap(linhas[3], linhas[4]);
    // Bar 2 has only two of its five fields here, so the reader goes on to the inserted line for
    // 3, 1 and 1. What follows the fifth field is skipped, and bar 3 starts on the next line.
    linhas[8] = "       2       2";
    linhas.insert(linhas.begin() + 9, "       3       1       1   ignorado 7");
    ASSERT_EQ(Le(linhas), 0);
    EXPECT_EQ(Coordenadas[1][1], 0.0L);
    EXPECT_EQ(Coordenadas[2][1], 4.0L);
    EXPECT_EQ(estado.Grade(Tabela::Nos).Celula(1, 2), "4");
    EXPECT_EQ(Incidencias[2][2], 3);
    EXPECT_EQ(MaterialDaBarra[2], 1);
    EXPECT_EQ(Incidencias[3][1], 1);
}

TEST_F(Leitor, CodigoDeRestricaoComDoisDigitos)
{
    auto linhas = LinhasDoExemplo();
    linhas[15] = "  1  111           0           0";
    linhas[16] = "  2    1           0           0";
    ASSERT_EQ(Le(linhas), 0);
    // The model keeps the code whole, while the table shows two digits: 111 as 11 and 1 as 01.
    EXPECT_EQ(CodigoRestricao[1], 111);
    EXPECT_EQ(estado.Grade(Tabela::Apoios).Celula(2, 1), "11");
    EXPECT_EQ(estado.Grade(Tabela::Apoios).Celula(2, 2), "01");
}

TEST_F(Leitor, ContagemZeroDeixaSoOCabecalho)
{
    auto linhas = LinhasDoExemplo();
    linhas[14] = "CONDIÇÕES DE CONTORNO =     0";
    // Removes both support records, so that the load header comes straight after the zero count.
    linhas.erase(linhas.begin() + 15, linhas.begin() + 17);
    ASSERT_EQ(Le(linhas), 0);
    const auto& g = estado.Grade(Tabela::Apoios);
    EXPECT_EQ(g.NumLinhas(), 1);
    EXPECT_EQ(g.Celula(0, 0), "N.");
    EXPECT_EQ(estado.Caixa(Tabela::Apoios).Texto, "0");
}

// A file without load cases reads as one case without loads, whatever an
// earlier file left in the model's load case 1.
TEST_F(Leitor, SemCasosDeCargaUmCasoVazio)
{
    auto linhas = LinhasDoExemplo();
    linhas[17] = "CARREGAMENTO =     2";
    linhas.push_back("Vento = 0");
    ASSERT_EQ(Le(linhas), 0);
    linhas[17] = "CARREGAMENTO =     0";
    linhas.resize(18);
    ASSERT_EQ(Le(linhas), 0);
    EXPECT_EQ(NumCasosCarga, 0);
    EXPECT_EQ(NumNosCarregados[1], 1);  // the model keeps it
    EXPECT_EQ(estado.NumCasos(), 1);
    EXPECT_EQ(estado.Edit8, "----Carregamento ----");
    EXPECT_EQ(estado.Caixa(Tabela::Cargas).Texto, "0");
    EXPECT_EQ(estado.Grade(Tabela::Cargas).NumLinhas(), 1);
}

TEST_F(Leitor, MenosNosQueAntesDeixaAsLinhasVelhas)
{
    ASSERT_EQ(Le(LeBytes(Exemplo("ponte.dat"))), 0);
    ASSERT_EQ(Le(LinhasDoExemplo()), 0);
    EXPECT_EQ(NumNos, 3);
    // A shorter file does not clear the entries past its count: this is still the bridge's node 5.
    // NoLido and BarraLida tell which entries the last read filled, so code that meets a number
    // above the count must look there and not at the values.
    EXPECT_EQ(Coordenadas[5][1], 16.0L);
    EXPECT_FALSE(NoLido[5]);
    EXPECT_TRUE(NoLido[3]);
    EXPECT_TRUE(BarraLida[3]);
    EXPECT_FALSE(BarraLida[4]);
}

TEST_F(Leitor, ArquivoInexistenteFalhaSemMudarNada)
{
    // 42 is neither 0 nor a step number, so finding it again shows that a file that cannot be
    // opened leaves NumErro unwritten.
    std::int32_t NumErro = 42;
    EXPECT_THROW(Abrir(estado, pasta.Caminho("nada.dat"), NumErro, nullptr), ErroEntradaSaida);
    EXPECT_EQ(NumErro, 42);
    // The untouched node table of a new state has two rows, the heading and one more.
    EXPECT_EQ(estado.Grade(Tabela::Nos).NumLinhas(), 2);
    EXPECT_EQ(configuracao.Titulo, ConfiguracaoDesenho{}.Titulo);
}

TEST(NomeEtapa, MensagemDaLeituraInterrompida)
{
    // The number is the NumErro that Abrir gives back, so these names must stay in the order in
    // which the steps run.
    EXPECT_EQ(MensagemLeituraInterrompida(2), "Leitura interrompida na etapa 2 (LerCoordenadas)");
    EXPECT_EQ(MensagemLeituraInterrompida(6), "Leitura interrompida na etapa 6 (LerCondicoesContorno)");
    EXPECT_EQ(NomeEtapa(7), "LerCarregamento");
}

} // namespace
