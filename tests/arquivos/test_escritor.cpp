// The data file writer: the file it writes from the input state, its
// read-back, and the save command's failures.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "entrada/Contagem.h"
#include "arquivos/Escritor.h"
#include "entrada/RetratoEntrada.h"
#include "calculo/Modelo.h"
#include "texto/Erros.h"

using namespace RotinasCalculo;

namespace {

class Escritor : public ::testing::Test {
protected:
    // Saving reads the file back into the global model, so each test has to start from a cleared
    // one.
    void SetUp() override { ZeraModelo(); }

    void LeExemplo(const std::string& nome = "trelica-exemplo.dat")
    {
        // Starts at a value that is not success, so the 0 expected below must have been set by
        // Abrir.
        std::int32_t NumErro = -1;
        Abrir(estado, Exemplo(nome), NumErro, nullptr);
        // A failed ASSERT leaves this helper only: the test that called it goes on, already marked
        // as failed.
        ASSERT_EQ(NumErro, 0);
    }
    // Saves to the file `nome` of the test's folder, reading it back.
    void Salva(const std::string& nome = "salvo.dat")
    {
        Salvar(estado, pasta.Caminho(nome), [this](const std::string& m) { avisos.push_back(m); });
    }
    std::string Salvo(const std::string& nome = "salvo.dat") { return LeBytes(pasta.Caminho(nome)); }
    TabelaEntrada& Grade(Tabela t) { return estado.Grade(t); }

    PastaTemporaria pasta;
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    std::vector<std::string> avisos;
};

TEST_F(Escritor, ExemploLidoOuDigitadoDaOMesmoArquivo)
{
    const std::string exemplo = LeBytes(Exemplo("trelica-exemplo.dat"));
    LeExemplo();
    Salva();
    EXPECT_EQ(Salvo(), exemplo);
    EXPECT_TRUE(avisos.empty());

    // The same tables typed by hand into a new window.
    ConfiguracaoDesenho outraConfiguracao;
    // Separate from the fixture's state, so nothing read from the sample can reach the tables
    // typed here.
    EstadoEntrada digitado(outraConfiguracao);
    outraConfiguracao.Titulo = "Treliça de exemplo";
    const std::vector<std::pair<Tabela, std::vector<std::vector<std::string>>>> tabelas{
        {Tabela::Materiais, {{"1", "200"}}},
        {Tabela::Secoes, {{"1", "0.001"}}},
        {Tabela::Nos, {{"1", "0", "0"}, {"2", "4", "0"}, {"3", "2", "3"}}},
        {Tabela::Barras, {{"1", "1", "2", "1", "1"}, {"2", "2", "3", "1", "1"}, {"3", "1", "3", "1", "1"}}},
        {Tabela::Apoios, {{"1", "1", "11", "0", "0"}, {"2", "2", "01", "0", "0"}}},
        {Tabela::Cargas, {{"1", "3", "10", "-20"}}},
    };
    for (const auto& [t, linhas] : tabelas) {
        // A new window already has one row in each table, so the steps start at the second: three
        // nodes take two steps.
        for (int n = 2; n <= static_cast<int>(linhas.size()); ++n) PassoContagem(digitado, t, +1);
        // Grid row 0 holds the headings, so entry 0 of the list goes to row 1; columns start at 0,
        // which holds the row's own number.
        for (std::size_t i = 0; i < linhas.size(); ++i)
            for (std::size_t c = 0; c < linhas[i].size(); ++c)
                digitado.Grade(t).DefineCelula(static_cast<int>(c), static_cast<int>(i + 1), linhas[i][c]);
    }
    // Compares the text in memory, without saving, so no read-back can put the typed cells into
    // the reader's form first.
    EXPECT_EQ(TextoArquivoDados(digitado), exemplo);
}

TEST_F(Escritor, CelulasEscritasComoDigitadasEVoltamNaFormaDoLeitor)
{
    LeExemplo();
    Grade(Tabela::Materiais).DefineCelula(1, 1, "2.5e3");
    Grade(Tabela::Secoes).DefineCelula(1, 1, "1.00");
    configuracao.Titulo = "  Ponte € 1  ";
    Salva();
    const std::string bytes = Salvo();
    // The typed form goes into the file right-aligned in its field of 20; only the tables change
    // form, when the file is read back.
    EXPECT_NE(bytes.find("\r\n         1               2.5e3\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n         1                1.00\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(0, 24), "TRELI\xC7" "A\r\n  Ponte \x80 1  \r\n");
    EXPECT_EQ(Grade(Tabela::Materiais).Celula(1, 1), "2500");
    EXPECT_EQ(Grade(Tabela::Secoes).Celula(1, 1), "1");
    EXPECT_EQ(PropElasticas[1][1], 2500.0L);
    EXPECT_EQ(configuracao.Titulo, "  Ponte € 1  ");
}

TEST_F(Escritor, VariosCasosLidosEEscritosCadaUmComSeuTituloELinhas)
{
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    // The text replaced is 20 bytes long and only its last digit changes, so the rest of the file
    // stays in place.
    bytes.replace(bytes.find("CARREGAMENTO =     1"), 20, "CARREGAMENTO =     2");
    // The load cases end the file, so a second one can simply be appended: its title line with the
    // number of rows, then the rows.
    bytes += "Vento = 2\r\n         1              5              0\r\n         2              5              0\r\n";
    GravaBytes(pasta.Caminho("dois-casos.dat"), bytes);
    std::int32_t NumErro = -1;
    Abrir(estado, pasta.Caminho("dois-casos.dat"), NumErro, nullptr);
    ASSERT_EQ(NumErro, 0);
    ASSERT_EQ(NumCasosCarga, 2);

    Salva();
    EXPECT_EQ(Salvo(), bytes);
    EXPECT_EQ(NumCasosCarga, 2);
    EXPECT_EQ(NumNosCarregados[2], 2);
    // Edit8 holds the title of the case shown, which is case 1 after a read; the other case's
    // title is asked for by number.
    EXPECT_EQ(estado.Edit8, "----Carregamento ----");
    EXPECT_EQ(estado.TituloDoCaso(2), "Vento");

    // A third case, added and typed in, shown when saved: each case keeps
    // its place in the file; dropping it gives the file of two again.
    estado.AcrescentaCaso(MaxCasosCarga);
    estado.Edit8 = "Sismo";
    Grade(Tabela::Cargas).DefineCelula(1, 1, "2");
    Grade(Tabela::Cargas).DefineCelula(2, 1, "0");
    Grade(Tabela::Cargas).DefineCelula(3, 1, "-1.5");
    Salva();
    // The save wrote from the tables while case 3 was shown, yet the cases must come out in their
    // own order, 1 to 3.
    const std::string salvo = Salvo();
    EXPECT_EQ(salvo.substr(salvo.find("CARREGAMENTO")),
              LinhasCrLf({"CARREGAMENTO =     3", "----Carregamento ---- = 1", "         3             10            -20",
                          "Vento = 2", "         1              5              0", "         2              5              0",
                          "Sismo = 1", "         2              0           -1.5"}));
    EXPECT_EQ(NumCasosCarga, 3);
    // The indices are row, component and case: row 1, y, case 3.
    EXPECT_EQ(CargasNodais[1][2][3], -1.5L);
    EXPECT_EQ(estado.CasoMostrado(), 1);  // the read-back shows case 1
    // The read-back left case 1 shown, and the removal takes the case that is shown: without this
    // step the wrong one would go.
    estado.MostraCaso(3);
    estado.RemoveCasoMostrado();
    Salva();
    EXPECT_EQ(Salvo(), bytes);
}

// A text that cannot be written names its case when there are several.
TEST_F(Escritor, TextoForaDoWindows1252NomeiaOCaso)
{
    LeExemplo();
    // A second case whose row holds a load.
    const auto novoCaso = [&] {
        // Adding a case also shows it, so the cells below are those of the new case: node 3 with
        // the load (4, 5).
        estado.AcrescentaCaso(MaxCasosCarga);
        for (int c = 1; c <= 3; ++c) Grade(Tabela::Cargas).DefineCelula(c, 1, std::to_string(c + 2));
    };
    novoCaso();
    // Each change spoils one kind of text in case 2: its title, a cell or its row count. The
    // messages name the case because the state has two.
    const struct {
        std::function<void()> muda;
        const char* mensagem;
    } casos[] = {
        {[&] { estado.Edit8 = "Carga → 2"; },
         "Título do carregamento do caso 2: o caractere '→' não existe no Windows-1252"},
        {[&] { Grade(Tabela::Cargas).DefineCelula(2, 1, "1✓"); },
         "Tabela de cargas do caso 2, linha 1, coluna 2 (Carga X): o caractere '✓' não existe no Windows-1252"},
        {[&] { estado.Caixa(Tabela::Cargas).Texto = "1✓"; },
         "Quantidade da tabela de cargas do caso 2: o caractere '✓' não existe no Windows-1252"},
    };
    for (const auto& c : casos) {
        c.muda();
        try {
            TextoArquivoDados(estado);
            ADD_FAILURE() << c.mensagem;
        } catch (const ErroCaractereCp1252& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        // Drops the spoilt case and puts a fresh one in its place, so the next change again finds
        // two cases and no other bad text.
        estado.RemoveCasoMostrado();
        novoCaso();
    }
}

// An empty cell would be written as blanks only, and the reader would take
// the next value in the file for it, shifting the rest: the save refuses it
// before anything is written, naming the table, the row and the column.
TEST_F(Escritor, CelulaVaziaRecusadaAntesDeEscrever)
{
    // The cells cover each table, its number column included, and hold nothing, blanks or a tab:
    // all of these count as empty. With a single load case the message leaves the case number out.
    const struct {
        const char* nome;
        std::function<void(EstadoEntrada&)> muda;
        const char* mensagem;
        Tabela tabela;
        int coluna, linha;  // the cell emptied, kept as typed
    } casos[] = {
        {"só a Carga X de um caso novo",
         [](EstadoEntrada& e) {
             // The new case has only its load in x, so the node, the first empty cell of the row,
             // is the one named.
             e.AcrescentaCaso(MaxCasosCarga);
             e.Grade(Tabela::Cargas).DefineCelula(2, 1, "777");
         },
         "Carregamento, caso 2, linha 1: a coluna Nó está vazia", Tabela::Cargas, 1, 1},
        {"carga de um caso só", [](EstadoEntrada& e) { e.Grade(Tabela::Cargas).DefineCelula(3, 1, "  "); },
         "Carregamento, linha 1: a coluna Carga Y está vazia", Tabela::Cargas, 3, 1},
        {"coordenada", [](EstadoEntrada& e) { e.Grade(Tabela::Nos).DefineCelula(2, 2, ""); },
         "Nós, linha 2: a coluna Y está vazia", Tabela::Nos, 2, 2},
        {"número da barra", [](EstadoEntrada& e) { e.Grade(Tabela::Barras).DefineCelula(0, 3, ""); },
         "Barras, linha 3: a coluna Barra está vazia", Tabela::Barras, 0, 3},
        {"material", [](EstadoEntrada& e) { e.Grade(Tabela::Materiais).DefineCelula(1, 1, "\t"); },
         "Materiais, linha 1: a coluna E está vazia", Tabela::Materiais, 1, 1},
        {"seção", [](EstadoEntrada& e) { e.Grade(Tabela::Secoes).DefineCelula(1, 1, ""); },
         "Seções, linha 1: a coluna Área está vazia", Tabela::Secoes, 1, 1},
        {"deslocamento prescrito", [](EstadoEntrada& e) { e.Grade(Tabela::Apoios).DefineCelula(3, 2, " "); },
         "Apoios, linha 2: a coluna Def. X está vazia", Tabela::Apoios, 3, 2},
    };
    const std::string antigo = LeBytes(Exemplo("ponte.dat"));
    for (const auto& c : casos) {
        ZeraModelo();
        LeExemplo();
        c.muda(estado);
        // Kept as typed, blanks included, to show that the refused save does not tidy the cell.
        const std::string digitado = Grade(c.tabela).Celula(c.coluna, c.linha);
        std::filesystem::remove(pasta.Caminho("novo.dat"));
        GravaBytes(pasta.Caminho("salvo.dat"), antigo);
        // A mark no file could give: a read-back would replace it with the node count, so finding
        // -7 afterwards proves that none took place.
        NumNos = -7;
        // Both an existing name and a new one: the refusal must neither touch the first nor create
        // the second.
        for (const char* nome : {"salvo.dat", "novo.dat"}) {
            try {
                Salva(nome);
                ADD_FAILURE() << c.nome << ": " << nome;
            } catch (const ErroCelulaVazia& e) {
                EXPECT_STREQ(e.what(), c.mensagem) << nome;
            }
        }
        EXPECT_EQ(Salvo(), antigo) << c.nome;
        // The listing would also show a temporary file left in the folder.
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"salvo.dat"}) << c.nome;
        EXPECT_EQ(NumNos, -7) << c.nome;  // no read-back
        EXPECT_EQ(Grade(c.tabela).Celula(c.coluna, c.linha), digitado) << c.nome;
    }
}

// A file that reads back whole but gives another value than the one typed
// does not hold the tables: the first place that differs is named with both
// values, a file of that name stays as it was, a new name is written, and
// the tables and the model are put back as they were before the save.
TEST_F(Escritor, ReleituraComOutroValorNaoSubstituiOAntigoEDevolveAsTabelas)
{
    // In the coordinate case the reader takes 2 for X and 1 for Y and skips the 3. In the repeated
    // number case the bar typed as 1, from node 1 to node 2, is replaced by the next row, from 2
    // to 3, so the initial node of bar 1 reads back as 2.
    const struct {
        const char* nome;
        std::function<void(EstadoEntrada&)> muda;
        const char* mensagem;
    } casos[] = {
        // "1 000": the reader takes 1 for X and 000 for Y; -20 is skipped.
        {"milhar separado por branco", [](EstadoEntrada& e) { e.Grade(Tabela::Cargas).DefineCelula(2, 1, "1 000"); },
         "Carregamento, linha 1, coluna Carga X: \"1 000\" foi salvo, mas o arquivo, relido, dá 1"},
        {"dois valores numa coordenada", [](EstadoEntrada& e) { e.Grade(Tabela::Nos).DefineCelula(1, 3, "2 1"); },
         "Nós, linha 3, coluna X: \"2 1\" foi salvo, mas o arquivo, relido, dá 2"},
        // The last case's count hides its second row from the reader.
        {"contagem abaixo das linhas do último caso",
         [](EstadoEntrada& e) {
             TabelaEntrada& cargas = e.Grade(Tabela::Cargas);
             // Three grid rows are the headings and two loads, while the count box still says 1.
             cargas.DefineNumLinhas(3);
             for (int c = 0; c <= 3; ++c) cargas.DefineCelula(c, 2, std::to_string(c + 1));
         },
         "Carregamento: 2 linhas foram salvas, mas o arquivo, relido, dá 1"},
        // Two rows numbered 1: the second overwrites the first.
        {"número de barra repetido", [](EstadoEntrada& e) { e.Grade(Tabela::Barras).DefineCelula(0, 2, "1"); },
         "Barras, linha 1, coluna NóInicial: \"1\" foi salvo, mas o arquivo, relido, dá 2"},
    };
    const std::string antigo = LeBytes(Exemplo("ponte.dat"));
    for (const auto& c : casos) {
        ZeraModelo();
        LeExemplo();
        c.muda(estado);
        // Taken after the change and before the save: the tables have to come back to exactly what
        // was typed, not to the sample.
        const RetratoEntrada digitado(estado);
        // The text is taken before the save, so it can be compared with the file whatever the save
        // does to the tables.
        const std::string texto = TextoArquivoDados(estado);
        GravaBytes(pasta.Caminho("salvo.dat"), antigo);
        std::filesystem::remove(pasta.Caminho("novo.dat"));
        try {
            Salva();
            ADD_FAILURE() << c.nome;
        } catch (const ErroReleituraDiferente& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(c.mensagem) + "\nO arquivo \"" + pasta.Caminho("salvo.dat") + "\" ficou como estava.");
        }
        EXPECT_EQ(Salvo(), antigo) << c.nome;
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"salvo.dat"}) << c.nome;
        EXPECT_TRUE(RetratoEntrada(estado) == digitado) << c.nome;
        // The model holds the file read before the save.
        EXPECT_EQ(NumNos, 3) << c.nome;
        EXPECT_EQ(Coordenadas[3][1], 2.0L) << c.nome;
        EXPECT_EQ(CargasNodais[1][1][1], 10.0L) << c.nome;
        // For the \"1 000\" case the read-back alone would leave 0 here, and for the repeated bar
        // it would leave 2 in the incidence checked next: the old values show that the model was
        // put back.
        EXPECT_EQ(CargasNodais[1][2][1], -20.0L) << c.nome;
        EXPECT_EQ(Incidencias[1][1], 1) << c.nome;

        try {
            Salva("novo.dat");
            ADD_FAILURE() << c.nome;
        } catch (const ErroReleituraDiferente& e) {
            // With a new name the message ends after the difference: there is no older file to say
            // anything about.
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        EXPECT_EQ(Salvo("novo.dat"), texto) << c.nome;
        EXPECT_TRUE(RetratoEntrada(estado) == digitado) << c.nome;
    }
}

// The read-back's forms are not the typed ones ("1.00" comes back 1, "01"
// as the code 1, "2.5e3" as 2500): the values agree, and the save is done.
TEST_F(Escritor, OutraFormaDoMesmoValorNaoEDiferenca)
{
    LeExemplo();
    // Each cell gets another spelling of the value it already has, such as 4.000 for 4, +3 for 3
    // and -0 for 0, and the node count gets a leading blank: a comparison of texts would refuse
    // them all.
    Grade(Tabela::Nos).DefineCelula(1, 2, "4.000");
    Grade(Tabela::Nos).DefineCelula(2, 3, "+3");
    Grade(Tabela::Materiais).DefineCelula(1, 1, "2.0E2");
    Grade(Tabela::Materiais).DefineCelula(0, 1, " 1");
    Grade(Tabela::Apoios).DefineCelula(2, 2, "1");
    Grade(Tabela::Apoios).DefineCelula(3, 1, "-0");
    Grade(Tabela::Cargas).DefineCelula(3, 1, "-2e1");
    estado.Caixa(Tabela::Nos).Texto = " 3";
    EXPECT_NO_THROW(Salva());
    EXPECT_EQ(Grade(Tabela::Nos).Celula(1, 2), "4");
    // The support code comes back with two digits, whatever was typed.
    EXPECT_EQ(Grade(Tabela::Apoios).Celula(2, 2), "01");
    EXPECT_EQ(Grade(Tabela::Cargas).Celula(3, 1), "-20");
}

// A value as wide as its field, or wider, is written unchanged with no
// blank before it, so it runs into the value before it: the reader would
// take the two as one (another valid number, or none). Under a new name the
// file stays written; over a file of that name it is not, and the old file
// stays as it was. Either way the save reports the cell and reads nothing
// back.
TEST_F(Escritor, ValorTaoLargoQuantoOCampoJuntaSeAoAnterior)
{
    // The texts have 18 characters for a field of 15, then exactly 15, 8 and 20 for fields of
    // those widths. The last two rows do not join: one brings its own leading blank, and the other
    // is the first value on its line, with nothing before it.
    const struct {
        Tabela tabela;
        int coluna, linha;
        const char* texto;
        const char* linhaEscrita;
        const char* mensagem;  // nullptr: no join, read back whole
    } casos[] = {
        {Tabela::Nos, 1, 1, "-0.000123456789012", "    1-0.000123456789012              0",
         "Tabela de nós, linha 1, coluna 1 (X): o valor '-0.000123456789012' não deixa branco no campo de 15 "
         "caracteres e se junta no arquivo ao valor anterior"},
        {Tabela::Nos, 2, 3, "123456789012345", "    3              2123456789012345",
         "Tabela de nós, linha 3, coluna 2 (Y): o valor '123456789012345' não deixa branco no campo de 15 "
         "caracteres e se junta no arquivo ao valor anterior"},
        {Tabela::Barras, 1, 2, "12345678", "       212345678       3       1       1",
         "Tabela de barras, linha 2, coluna 1 (NóInicial): o valor '12345678' não deixa branco no campo de 8 "
         "caracteres e se junta no arquivo ao valor anterior"},
        {Tabela::Materiais, 1, 1, "1.2345678901234567E5", "         11.2345678901234567E5",
         "Tabela de materiais, linha 1, coluna 1 (E): o valor '1.2345678901234567E5' não deixa branco no campo de "
         "20 caracteres e se junta no arquivo ao valor anterior"},
        {Tabela::Barras, 1, 2, " 2345678", "       2 2345678       3       1       1", nullptr},
        {Tabela::Apoios, 1, 1, "1000", "1000   11           0           0", nullptr},
    };
    const std::string antigo = LeBytes(Exemplo("ponte.dat"));
    for (const auto& c : casos) {
        // Each value is saved twice, first under a new name and then over an older file, since
        // only the second leaves the file on disk unchanged.
        for (const bool existe : {false, true}) {
            ZeraModelo();
            LeExemplo();
            Grade(c.tabela).DefineCelula(c.coluna, c.linha, c.texto);
            std::filesystem::remove(pasta.Caminho("salvo.dat"));
            if (existe) GravaBytes(pasta.Caminho("salvo.dat"), antigo);
            NumNos = -7;
            try {
                Salva();
                // Reached only when the save did not throw, which is right just for the rows
                // without a message; their read-back has replaced the -7 with 3.
                EXPECT_EQ(c.mensagem, nullptr) << c.texto;
                EXPECT_EQ(NumNos, 3) << c.texto;
            } catch (const ErroCamposJuntos& e) {
                const std::string mantido =
                    existe ? "\nO arquivo \"" + pasta.Caminho("salvo.dat") + "\" ficou como estava." : "";
                // If a row that should not join throws all the same, the empty text stands in for
                // its null message, so the comparison fails instead of reading a null pointer.
                EXPECT_EQ(e.what(), std::string(c.mensagem ? c.mensagem : "") + mantido);
                EXPECT_EQ(NumNos, -7) << c.texto;  // no read-back
                EXPECT_EQ(Grade(c.tabela).Celula(c.coluna, c.linha), c.texto);
                if (existe) {
                    EXPECT_EQ(Salvo(), antigo) << c.texto;
                    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"salvo.dat"});
                    // The old file is still in place, so the line looked for below would not be
                    // there.
                    continue;
                }
            }
            // The line breaks on both sides make this match the whole line, so an extra blank or
            // digit at either end fails.
            EXPECT_NE(Salvo().find("\r\n" + std::string(c.linhaEscrita) + "\r\n"), std::string::npos) << c.texto;
        }
    }
}

TEST_F(Escritor, ContagemQueDiscordaDaTabela)
{
    LeExemplo();
    PassoContagem(estado, Tabela::Barras, +1);
    // Only the two nodes are typed: the number 4, the section and the material of the new row come
    // from the step above, as the line expected below shows.
    for (int c = 1; c <= 2; ++c) Grade(Tabela::Barras).DefineCelula(c, 4, std::to_string(c + 1));
    estado.Caixa(Tabela::Barras).Texto = "3";  // the box says 3 above 4 rows
    // The name is new, so the file stays written although the read-back stops: after three bars
    // the reader meets the fourth row where the next heading should be.
    EXPECT_THROW(Salva(), ErroReleitura);
    const std::string salvo = Salvo();
    EXPECT_NE(salvo.find(LinhasCrLf({"INCIDÊNCIAS DAS BARRAS =     3", "       1       1       2       1       1",
                                     "       2       2       3       1       1", "       3       1       3       1       1",
                                     "       4       2       3       1       1", "PROPRIEDADES ELÁSTICAS =     1"})),
              std::string::npos);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], "Erro nas propriedades elásticas        4       2       3       1       1");
    // The bars read before the stop count as the box said, 3, not 4 as in the table.
    EXPECT_EQ(NumBarras, 3);
}

TEST_F(Escritor, TextoForaDoWindows1252RecusadoSemEscreverNada)
{
    // Among the texts are a character of four UTF-8 bytes, which the message quotes whole, and the
    // byte FF, which cannot occur in UTF-8 and is reported without being quoted.
    const struct {
        const char* nome;
        std::function<void(EstadoEntrada&)> muda;
        const char* mensagem;
    } casos[] = {
        {"título", [](EstadoEntrada& e) { e.Configuracao.Titulo = "Ponte ✓"; },
         "Título da estrutura: o caractere '✓' não existe no Windows-1252"},
        {"célula", [](EstadoEntrada& e) { e.Grade(Tabela::Barras).DefineCelula(2, 3, "3✓"); },
         "Tabela de barras, linha 3, coluna 2 (NóFinal): o caractere '✓' não existe no Windows-1252"},
        {"Edit8", [](EstadoEntrada& e) { e.Edit8 = "Carga → 1"; },
         "Título do carregamento: o caractere '→' não existe no Windows-1252"},
        {"contagem", [](EstadoEntrada& e) { e.Caixa(Tabela::Apoios).Texto = "2\xF0\x9F\x98\x80"; },
         "Quantidade da tabela de apoios: o caractere '\xF0\x9F\x98\x80' não existe no Windows-1252"},
        {"bytes soltos", [](EstadoEntrada& e) { e.Grade(Tabela::Cargas).DefineCelula(2, 1, "1\xFF"); },
         "Tabela de cargas, linha 1, coluna 2 (Carga X): o texto tem bytes que não formam caracteres UTF-8"},
    };
    const std::string antigo = LeBytes(Exemplo("ponte.dat"));
    for (const auto& c : casos) {
        // Reading the sample again replaces the text spoilt by the previous case; otherwise its
        // message would come up in place of this one's.
        LeExemplo();
        GravaBytes(pasta.Caminho("salvo.dat"), antigo);
        c.muda(estado);
        NumNos = -7;
        try {
            Salva();
            ADD_FAILURE() << c.nome;
        } catch (const ErroCaractereCp1252& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
        EXPECT_EQ(Salvo(), antigo) << c.nome;
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"salvo.dat"});
        EXPECT_EQ(NumNos, -7) << c.nome;  // no read-back
    }
}

TEST_F(Escritor, PastaInexistenteAlvoPastaOuFalhaNoMeioDeixamOAntigo)
{
    LeExemplo("ponte.dat");
    const std::string antigo = LeBytes(Exemplo("trelica-exemplo.dat"));
    GravaBytes(pasta.Caminho("salvo.dat"), antigo);
    // The size limit used below is 1000 bytes: a shorter text would fit, and the failure in the
    // middle of writing would not happen.
    ASSERT_GT(TextoArquivoDados(estado).size(), 1000u);
    const struct {
        std::string nome;
        const char* motivo;
        // Where a limit is set the file can be created but not written to its end, so the message
        // expected says \"escrever em\" instead of \"criar\".
        rlim_t limite;  // 0: none
    } casos[] = {
        {"nao/existe.dat", "arquivo ou pasta inexistente", 0},
        {"salvo.dat/filho.dat", "um nome do caminho não é uma pasta", 0},
        {"", "é uma pasta", 0},
        {"salvo.dat", "arquivo grande demais", 1000},
    };
    for (const auto& c : casos) {
        NumNos = -7;
        // The case with no name stands for the folder itself as the target; an empty name given to
        // Salvar would do nothing at all.
        const std::string nome = c.nome.empty() ? pasta.Caminho() : pasta.Caminho(c.nome);
        try {
            // Declared inside the try block so that it is destroyed as soon as the save returns or
            // throws, before the checks read files again.
            std::optional<LimiteTamanhoArquivo> limite;
            if (c.limite) limite.emplace(c.limite);
            Salvar(estado, nome, nullptr);
            ADD_FAILURE() << c.nome;
        } catch (const ErroEntradaSaida& e) {
            EXPECT_EQ(std::string(e.what()), "Não foi possível " + std::string(c.limite ? "escrever em" : "criar") +
                                                 " \"" + nome + "\": " + c.motivo);
        }
        EXPECT_EQ(Salvo(), antigo) << c.nome;
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"salvo.dat"});
        EXPECT_EQ(NumNos, -7) << c.nome;
    }
}

// The new file is read back before it takes the name: one that stops the
// reader leaves a file of that name as it was (a new name is written), and
// the tables as they were.
TEST_F(Escritor, ArquivoQueNaoSeReleNaoSubstituiOAntigo)
{
    const std::string antigo = LeBytes(Exemplo("ponte.dat"));
    const struct {
        const char* nome;
        std::function<void(EstadoEntrada&)> muda;
        const char* mensagem;
    } casos[] = {
        // The largest long double, in the tables' 12 digits, is above it.
        {"maior real", [](EstadoEntrada& e) { e.Grade(Tabela::Materiais).DefineCelula(1, 1, "1.18973149536E4932"); },
         "Leitura interrompida na etapa 4 (LerPropElasticas)\n"
         "linha 12: \"1.18973149536E4932\" passa do maior número real aceito"},
        {"contagem menor que a tabela", [](EstadoEntrada& e) { e.Caixa(Tabela::Nos).Texto = "2"; },
         "Leitura interrompida na etapa 3 (LerIncidencias)\n"
         "linha 6: \"    3              2              3\" não é o cabeçalho esperado \"INCIDÊNCIAS DAS BARRAS = n\" — "
         "parece uma linha de dados: confira a quantidade de nós"},
        {"linha longa demais", [](EstadoEntrada& e) { e.Edit8 = std::string(70000, 'c'); },
         "Leitura interrompida na etapa 7 (LerCarregamento)\n"
         "A linha 19 passa de 65536 caracteres, o maior comprimento de linha aceito"},
    };
    for (const auto& c : casos) {
        // Starts each case from whole tables, without the change made by the case before it.
        LeExemplo();
        c.muda(estado);
        GravaBytes(pasta.Caminho("salvo.dat"), antigo);
        std::filesystem::remove(pasta.Caminho("novo.dat"));
        const std::string digitado = estado.Grade(Tabela::Materiais).Celula(1, 1);
        try {
            Salva();
            ADD_FAILURE() << c.nome;
        } catch (const ErroReleitura& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(c.mensagem) + "\nO arquivo \"" + pasta.Caminho("salvo.dat") + "\" ficou como estava.");
        }
        EXPECT_EQ(Salvo(), antigo) << c.nome;
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"salvo.dat"}) << c.nome;
        EXPECT_EQ(estado.Grade(Tabela::Materiais).Celula(1, 1), digitado) << c.nome;
        // Headings and three nodes: even when the reader took only two nodes, the table has its
        // third row back.
        EXPECT_EQ(Grade(Tabela::Nos).NumLinhas(), 4) << c.nome;

        try {
            Salva("novo.dat");
            ADD_FAILURE() << c.nome;
        } catch (const ErroReleitura& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
        // The tables were put back after the failed read, so they give again the very text that
        // was written.
        EXPECT_EQ(Salvo("novo.dat"), TextoArquivoDados(estado)) << c.nome;
    }
}

TEST_F(Escritor, NomeVazioNaoEscreveNemLe)
{
    LeExemplo();
    // An empty name is not an error: the save returns without throwing, the model keeps the 3
    // nodes read above and no file appears.
    Salvar(estado, "", nullptr);
    EXPECT_EQ(NumNos, 3);
    EXPECT_TRUE(ArquivosDaPasta(pasta.Caminho()).empty());
}

TEST_F(Escritor, TituloDoCarregamentoSobreviveAosCiclos)
{
    LeExemplo();
    // The titles try blanks at both ends, no text at all, and control characters: the last one is
    // U+0081, which has to come back from the file as itself.
    for (const char* titulo : {"  Caso com brancos  ", "", "Carga 1 ", "€ peso próprio\x7F", "\xC2\x81"}) {
        estado.Edit8 = titulo;
        Salva();
        // The first file is the measure for the next three: a title that lost or gained a blank on
        // each cycle would differ from it.
        const std::string primeiro = Salvo();
        for (int ciclo = 0; ciclo < 3; ++ciclo) {
            Salva();
            EXPECT_EQ(estado.Edit8, titulo);
            EXPECT_EQ(Salvo(), primeiro);
        }
    }
}

} // namespace

// A file without load cases reads as one case without loads, and is saved
// as that one case: its count 1, its title line with 0, no rows.
TEST_F(Escritor, ArquivoSemCasosDeCargaSalvaUmCasoVazio)
{
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    const std::size_t carregamento = bytes.find("CARREGAMENTO =");
    ASSERT_NE(carregamento, std::string::npos);
    // Cuts the file where its loads begin and ends it with a count of 0, so no title or row
    // follows.
    bytes = bytes.substr(0, carregamento) + "CARREGAMENTO =     0\r\n";
    GravaBytes(pasta.Caminho("sem-casos.dat"), bytes);
    std::int32_t NumErro = -1;
    Abrir(estado, pasta.Caminho("sem-casos.dat"), NumErro, nullptr);
    ASSERT_EQ(NumErro, 0);

    Salva();
    // The part before the loads is unchanged; the case written has the default title, since the
    // file gave none.
    EXPECT_EQ(Salvo(), bytes.substr(0, carregamento) + "CARREGAMENTO =     1\r\n----Carregamento ---- = 0\r\n");
    // The read-back takes the file just written, so the model now has the one empty case and no
    // longer the 0 of the original file.
    EXPECT_EQ(NumCasosCarga, 1);
    EXPECT_EQ(NumNosCarregados[1], 0);
}
