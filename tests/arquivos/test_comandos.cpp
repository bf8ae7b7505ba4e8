// The command cores: each outcome of open, save and calculate with the
// whole message the user is shown.
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "arquivos/Comandos.h"
#include "calculo/Modelo.h"
#include "TrelicaTeste.h"
#include "texto/Cp1252.h"
#include "texto/Erros.h"

using namespace RotinasCalculo;

namespace {

// The state is built on the test's own drawing configuration, so a title or scale set there is
// what the commands see.
class Comandos : public ::testing::Test {
protected:
    // The model is global and outlives each test; without this a test would start with the
    // previous one's truss.
    void SetUp() override { ZeraModelo(); }

    ResultadoComando AbreExemplo(const std::string& nome = "trelica-exemplo.dat")
    {
        return ExecutaAbrir(estado, Exemplo(nome), Anota());
    }
    FuncaoAviso Anota()
    {
        // The function holds `this`, so it may be called only while the test object lives.
        return [this](const std::string& m) { avisos.push_back(m); };
    }

    PastaTemporaria pasta;
    // Has to stay above `estado`, which is built from it: members are initialised in the order
    // they are declared.
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    std::vector<std::string> avisos;
};

TEST_F(Comandos, AbrirDizComoTerminouEDesenhaSoAposLeituraInteira)
{
    int desenhos = 0;
    const auto desenha = [&] { ++desenhos; };

    const ResultadoComando lido = ExecutaAbrir(estado, Exemplo("ponte.dat"), Anota(), desenha);
    EXPECT_TRUE(lido.Concluido());
    EXPECT_EQ(lido.Mensagem(), "");
    EXPECT_EQ(desenhos, 1);
    EXPECT_EQ(NumBarras, 21);

    // The file stops the reader at step 4, so the drawing must not run: the counter stays at 1
    // from the first file.
    const ResultadoComando parou = ExecutaAbrir(estado, DadoTeste("virgula-decimal.dat"), Anota(), desenha);
    EXPECT_EQ(parou.desfecho, Desfecho::LeituraInterrompida);
    EXPECT_EQ(parou.NumErro, 4);
    EXPECT_EQ(parou.Mensagem(), "Leitura interrompida na etapa 4 (LerPropElasticas)");
    EXPECT_EQ(desenhos, 1);

    const ResultadoComando falta = ExecutaAbrir(estado, pasta.Caminho("nada.dat"), Anota(), desenha);
    EXPECT_EQ(falta.desfecho, Desfecho::NaoAbriu);
    EXPECT_EQ(falta.Titulo, "Não foi possível abrir");
    EXPECT_NE(falta.Detalhe.find(pasta.Caminho("nada.dat")), std::string::npos);
    EXPECT_EQ(falta.Mensagem(), falta.Titulo + "\n" + falta.Detalhe);
    EXPECT_EQ(desenhos, 1);

    // The file is read whole, but the drawing function throws: the command catches it and gives
    // the exception's text as the second line of the message.
    const ResultadoComando semDesenho = ExecutaAbrir(estado, Exemplo("trelica-exemplo.dat"), Anota(),
                                                     [] { throw std::runtime_error("'x' is not a valid floating point value"); });
    EXPECT_EQ(semDesenho.desfecho, Desfecho::DesenhoFalhou);
    EXPECT_EQ(semDesenho.Mensagem(), "Não foi possível abrir\n'x' is not a valid floating point value");
    // None of the four openings gives a keyword message, not even the one that stopped.
    EXPECT_TRUE(avisos.empty());
}

TEST_F(Comandos, SalvarDizOQueFalhou)
{
    ASSERT_TRUE(AbreExemplo().Concluido());
    EXPECT_TRUE(ExecutaSalvar(estado, pasta.Caminho("a.dat"), Anota()).Concluido());
    EXPECT_EQ(LeBytes(pasta.Caminho("a.dat")), LeBytes(Exemplo("trelica-exemplo.dat")));

    // The folder x does not exist inside the temporary folder, so the file cannot be created.
    const ResultadoComando falta = ExecutaSalvar(estado, pasta.Caminho("x/b.dat"), Anota());
    EXPECT_EQ(falta.desfecho, Desfecho::NaoSalvou);
    EXPECT_EQ(falta.Mensagem(), "Não foi possível salvar\nNão foi possível criar \"" + pasta.Caminho("x/b.dat") +
                                    "\": No such file or directory");

    configuracao.Titulo = "✓";
    EXPECT_EQ(ExecutaSalvar(estado, pasta.Caminho("c.dat"), Anota()).Mensagem(),
              "Não foi possível salvar\nTítulo da estrutura: o caractere '✓' não existe no Windows-1252");
    // A valid title again, or the next save would fail on it before reaching the read-back.
    configuracao.Titulo = "ok";

    // The read-back's keyword message reaches the caller, then its stop.
    estado.Caixa(Tabela::Barras).Texto = "2";
    // The count says 2 but the table has three bars: the reader takes two and finds the row of bar
    // 3 where the next heading should be, which stops it at step 4.
    const ResultadoComando parou = ExecutaSalvar(estado, pasta.Caminho("d.dat"), Anota());
    EXPECT_EQ(parou.Mensagem(), "Não foi possível salvar\nLeitura interrompida na etapa 4 (LerPropElasticas)");
    EXPECT_EQ(parou.NumErro, 4);
    // A save that failed before any read-back reports step 0.
    EXPECT_EQ(falta.NumErro, 0);
    EXPECT_EQ(avisos,
              std::vector<std::string>{"Erro nas propriedades elásticas        3       1       3       1       1"});
    EXPECT_TRUE(ArquivoExiste(pasta.Caminho("d.dat")));
}

TEST_F(Comandos, CalculaDevolveORelatorioComoTextoOuDizPorQueNaoCalculou)
{
    const std::string dados = pasta.Caminho("tres.dat");
    TresBarras();
    // The model is written out as a file and opened again, so the calculation below starts from
    // what the reader put in the model.
    GravaBytes(dados, DadosDoModelo());
    ASSERT_TRUE(ExecutaAbrir(estado, dados, Anota()).Concluido());

    const ResultadoComando feito = ExecutaCalcula(dados);
    ASSERT_TRUE(feito.Concluido()) << feito.Mensagem();
    EXPECT_EQ(feito.NomeRelatorio, pasta.Caminho("tres.sai"));
    // The file is Windows-1252 with CR LF, while the text returned is UTF-8 with LF alone: the
    // expected bytes are converted and lose their CRs before the comparison.
    std::string esperado = Cp1252ParaUtf8(RelatorioTresBarras());
    std::erase(esperado, '\r');
    EXPECT_EQ(feito.Relatorio, esperado);
    EXPECT_EQ(LeBytes(feito.NomeRelatorio), RelatorioTresBarras());

    const ResultadoComando semTexto = ExecutaCalcula(dados, TextoDoRelatorio::NaoLer);
    EXPECT_TRUE(semTexto.Concluido());
    EXPECT_EQ(semTexto.Relatorio, "");

    // Changes the model in memory and leaves the file as it was: the refusal shows that the
    // calculation takes its data from the model. The truss has 3 nodes, so 9 is out of range.
    Incidencias[2][2] = 9;
    const ResultadoComando recusado = ExecutaCalcula(dados);
    EXPECT_EQ(recusado.desfecho, Desfecho::CalculoFalhou);
    EXPECT_EQ(recusado.Mensagem(), "Dados incorretos. Cálculo não efetuado\nBarra 2: nó final 9 não existe");
}

// The window's drawing: a desenho.wmf that cannot be written is told apart
// from the picture, which is still handed over.
TEST_F(Comandos, DesenhaMostraAFiguraMesmoSemPoderGravarDesenhoWmf)
{
    ASSERT_TRUE(AbreExemplo().Concluido());
    PastaAtualTemporaria aqui;
    int mostrados = 0;
    // Counts only drawings that hold something, so an empty picture would not pass as shown.
    const auto mostra = [&](const Desenho& d) { mostrados += d.empty() ? 0 : 1; };
    EXPECT_TRUE(ExecutaDesenha(configuracao, 787, 379, 0, mostra).Concluido());
    EXPECT_TRUE(ArquivoExiste("desenho.wmf"));

    std::filesystem::remove("desenho.wmf");
    // A folder in the place of the file makes the write fail whatever the user's permissions.
    std::filesystem::create_directory("desenho.wmf");
    const ResultadoComando semArquivo = ExecutaDesenha(configuracao, 787, 379, 0, mostra);
    EXPECT_EQ(semArquivo.desfecho, Desfecho::DesenhoFalhou);
    EXPECT_EQ(semArquivo.Mensagem(), "Não foi possível gravar desenho.wmf: Is a directory");
    EXPECT_EQ(mostrados, 2);

    // A scale that is not a number comes out as an exception, not as an outcome, and before the
    // picture is handed over: the count stays at 2.
    configuracao.Escala = "1,5";
    EXPECT_THROW(ExecutaDesenha(configuracao, 787, 379, 0, mostra), ErroConversao);
    EXPECT_EQ(mostrados, 2);
}

TEST_F(Comandos, NovoVoltaEstadoEModeloAoComeco)
{
    // The truss at the limits fills the model up to node 180, so values left behind would show at
    // the end of the arrays too.
    ASSERT_TRUE(AbreExemplo("limite.dat").Concluido());
    ExecutaNovo(estado);
    EXPECT_EQ(NumNos, 0);
    EXPECT_EQ(NumCasosCarga, 0);
    EXPECT_EQ(GrausPorNo, 0);
    EXPECT_EQ(Coordenadas[180][2], 0.0L);
    EXPECT_EQ(estado.NumCasos(), 1);
    // Row 0 holds the headings, so 2 rows mean one empty row to type in.
    EXPECT_EQ(estado.Grade(Tabela::Barras).NumLinhas(), 2);
    EXPECT_EQ(estado.Grade(Tabela::Barras).Celula(1, 1), "");
    EXPECT_EQ(configuracao.Titulo, ConfiguracaoDesenho{}.Titulo);
}

} // namespace
