// The command cores: each outcome of open, save and calculate with the
// whole message the user is shown.
#include <csignal>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "comandos/Comandos.h"
#include "calculo/Modelo.h"
#include "calculo/Resultados.h"
#include "TrelicaTeste.h"
#include "texto/Cp1252.h"
#include "texto/Erros.h"

using namespace RotinasCalculo;

namespace {

class Comandos : public ::testing::Test {
protected:
    void SetUp() override { ZeraModelo(); }

    ResultadoComando AbreExemplo(const std::string& nome = "trelica-exemplo.dat")
    {
        return ExecutaAbrir(estado, Exemplo(nome), Anota());
    }
    FuncaoAviso Anota()
    {
        return [this](const std::string& m) { avisos.push_back(m); };
    }

    PastaTemporaria pasta;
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

    const ResultadoComando parou = ExecutaAbrir(estado, DadoTeste("virgula-decimal.dat"), Anota(), desenha);
    EXPECT_EQ(parou.desfecho, Desfecho::LeituraInterrompida);
    EXPECT_EQ(parou.NumErro, 4);
    EXPECT_EQ(parou.Mensagem(), "Leitura interrompida na etapa 4 (LerPropElasticas)\n"
                                "linha 12: \"2,5\" não é um número real — use ponto como separador decimal");
    EXPECT_EQ(desenhos, 1);

    const ResultadoComando falta = ExecutaAbrir(estado, pasta.Caminho("nada.dat"), Anota(), desenha);
    EXPECT_EQ(falta.desfecho, Desfecho::NaoAbriu);
    EXPECT_EQ(falta.Titulo, "Não foi possível abrir");
    EXPECT_NE(falta.Detalhe.find(pasta.Caminho("nada.dat")), std::string::npos);
    EXPECT_EQ(falta.Mensagem(), falta.Titulo + "\n" + falta.Detalhe);
    EXPECT_EQ(desenhos, 1);

    const ResultadoComando semDesenho = ExecutaAbrir(estado, Exemplo("trelica-exemplo.dat"), Anota(),
                                                     [] { throw std::runtime_error("'x' is not a valid floating point value"); });
    EXPECT_EQ(semDesenho.desfecho, Desfecho::DesenhoFalhou);
    EXPECT_EQ(semDesenho.Mensagem(), "Não foi possível abrir\n'x' is not a valid floating point value");
    EXPECT_TRUE(avisos.empty());
}

TEST_F(Comandos, SalvarDizOQueFalhou)
{
    ASSERT_TRUE(AbreExemplo().Concluido());
    EXPECT_TRUE(ExecutaSalvar(estado, pasta.Caminho("a.dat"), Anota()).Concluido());
    EXPECT_EQ(LeBytes(pasta.Caminho("a.dat")), LeBytes(Exemplo("trelica-exemplo.dat")));

    const ResultadoComando falta = ExecutaSalvar(estado, pasta.Caminho("x/b.dat"), Anota());
    EXPECT_EQ(falta.desfecho, Desfecho::NaoSalvou);
    EXPECT_EQ(falta.Mensagem(), "Não foi possível salvar\nNão foi possível criar \"" + pasta.Caminho("x/b.dat") +
                                    "\": arquivo ou pasta inexistente");

    configuracao.Titulo = "✓";
    EXPECT_EQ(ExecutaSalvar(estado, pasta.Caminho("c.dat"), Anota()).Mensagem(),
              "Não foi possível salvar\nTítulo da estrutura: o caractere '✓' não existe no Windows-1252");
    configuracao.Titulo = "ok";

    // The read-back's keyword message reaches the caller, then its stop.
    estado.Caixa(Tabela::Barras).Texto = "2";
    const ResultadoComando parou = ExecutaSalvar(estado, pasta.Caminho("d.dat"), Anota());
    EXPECT_EQ(parou.Mensagem(), "Não foi possível salvar\nLeitura interrompida na etapa 4 (LerPropElasticas)\n"
                                "linha 10: \"       3       1       3       1       1\" não é o cabeçalho esperado "
                                "\"PROPRIEDADES ELÁSTICAS = n\" — parece uma linha de dados: confira a quantidade "
                                "de barras");
    EXPECT_EQ(parou.NumErro, 4);
    EXPECT_EQ(falta.NumErro, 0);
    EXPECT_EQ(avisos,
              std::vector<std::string>{"Erro nas propriedades elásticas        3       1       3       1       1"});
    EXPECT_TRUE(ArquivoExiste(pasta.Caminho("d.dat")));
}

TEST_F(Comandos, CalculaDevolveORelatorioComoTextoOuDizPorQueNaoCalculou)
{
    const std::string dados = pasta.Caminho("tres.dat");
    TresBarras();
    GravaBytes(dados, DadosDoModelo());
    ASSERT_TRUE(ExecutaAbrir(estado, dados, Anota()).Concluido());

    const ResultadoComando feito = ExecutaCalcula(dados);
    ASSERT_TRUE(feito.Concluido()) << feito.Mensagem();
    EXPECT_EQ(feito.NomeRelatorio, pasta.Caminho("tres.sai"));
    std::string esperado = Cp1252ParaUtf8(RelatorioTresBarras());
    std::erase(esperado, '\r');
    EXPECT_EQ(feito.Relatorio, esperado);
    EXPECT_EQ(LeBytes(feito.NomeRelatorio), RelatorioTresBarras());

    const ResultadoComando semTexto = ExecutaCalcula(dados, TextoDoRelatorio::NaoLer);
    EXPECT_TRUE(semTexto.Concluido());
    EXPECT_EQ(semTexto.Relatorio, "");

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
    const auto mostra = [&](const Desenho& d) { mostrados += d.empty() ? 0 : 1; };
    const std::string dados = Exemplo("trelica-exemplo.dat");
    EXPECT_TRUE(ExecutaDesenha(configuracao, 787, 379, 0, mostra, dados).Concluido());
    EXPECT_TRUE(ArquivoExiste("desenho.wmf"));

    std::filesystem::remove("desenho.wmf");
    std::filesystem::create_directory("desenho.wmf");
    const ResultadoComando semArquivo = ExecutaDesenha(configuracao, 787, 379, 0, mostra, dados);
    EXPECT_EQ(semArquivo.desfecho, Desfecho::DesenhoFalhou);
    EXPECT_EQ(semArquivo.Mensagem(), "Não foi possível gravar desenho.wmf: é uma pasta");
    EXPECT_EQ(mostrados, 2);

    configuracao.Escala = "1,5";
    EXPECT_THROW(ExecutaDesenha(configuracao, 787, 379, 0, mostra, dados), ErroConversao);
    EXPECT_EQ(mostrados, 2);
}

// A data file read through the name desenho.wmf, itself or by a link, is
// never replaced by its own drawing; the picture is still shown.
TEST_F(Comandos, DesenhoNaoSubstituiOArquivoDeDados)
{
    ASSERT_TRUE(AbreExemplo().Concluido());
    PastaAtualTemporaria aqui;
    const std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    int mostrados = 0;
    const auto mostra = [&](const Desenho& d) { mostrados += d.empty() ? 0 : 1; };
    const struct {
        const char* dados;
        const char* elo;  // a symbolic link to desenho.wmf, or nothing
    } casos[] = {{"desenho.wmf", nullptr}, {"a.dat", "a.dat"}, {"pasta/../desenho.wmf", nullptr}};
    std::filesystem::create_directory("pasta");
    for (const auto& c : casos) {
        GravaBytes("desenho.wmf", bytes);
        if (c.elo) std::filesystem::create_symlink("desenho.wmf", c.elo);
        const ResultadoComando r = ExecutaDesenha(configuracao, 787, 379, 0, mostra, c.dados);
        EXPECT_EQ(r.desfecho, Desfecho::DesenhoFalhou) << c.dados;
        EXPECT_EQ(r.Mensagem(), "Não foi possível gravar desenho.wmf: substituiria o próprio arquivo de dados");
        EXPECT_EQ(LeBytes("desenho.wmf"), bytes) << c.dados;
        if (c.elo) std::filesystem::remove(c.elo);
    }
    EXPECT_EQ(mostrados, 3);
    // Another data file beside it: desenho.wmf is the drawing's again.
    GravaBytes("b.dat", bytes);
    EXPECT_TRUE(ExecutaDesenha(configuracao, 787, 379, 0, mostra, "b.dat").Concluido());
    EXPECT_NE(LeBytes("desenho.wmf"), bytes);
}

TEST_F(Comandos, NovoVoltaEstadoEModeloAoComeco)
{
    ASSERT_TRUE(AbreExemplo("limite.dat").Concluido());
    ExecutaNovo(estado);
    EXPECT_EQ(NumNos, 0);
    EXPECT_EQ(NumCasosCarga, 0);
    EXPECT_EQ(GrausPorNo, 0);
    EXPECT_EQ(Coordenadas[180][2], 0.0L);
    EXPECT_EQ(estado.NumCasos(), 1);
    EXPECT_EQ(estado.Grade(Tabela::Barras).NumLinhas(), 2);
    EXPECT_EQ(estado.Grade(Tabela::Barras).Celula(1, 1), "");
    EXPECT_EQ(configuracao.Titulo, ConfiguracaoDesenho{}.Titulo);
}

// Calcula checks the structure first: an error refuses it as the analysis's
// own refusals do, warnings go with a calculation done, and a fatal
// condition of a structure with a mechanism says where it moves.
TEST_F(Comandos, CalculaConfereAEstruturaAntesEDepoisDaAnalise)
{
    const std::string dados = pasta.Caminho("q.dat"), relatorio = pasta.Caminho("q.sai");
    const auto quadrado = [](int codigo2, Real E = 2E8L, Real A = 0.001L) {
        Quadrado(codigo2).Material(1, E).Secao(1, A).Carga(1, 3, 10, -20);
    };

    quadrado(1);
    const ResultadoComando hipostatica = ExecutaCalcula(dados);
    EXPECT_EQ(hipostatica.desfecho, Desfecho::CalculoFalhou);
    EXPECT_EQ(hipostatica.Mensagem(), "Dados incorretos. Cálculo não efetuado\n"
                                      "Grau de indeterminação m + r \u2212 2j = 4 + 3 \u2212 8 = \u22121: "
                                      "a estrutura é hipostática");
    EXPECT_TRUE(hipostatica.ComMecanismo());
    EXPECT_FALSE(ArquivoExiste(relatorio));

    // Both corners fixed: the count is 0 and the top chord sways; the
    // report is written, then the warnings, equilibrium included.
    quadrado(11);
    const ResultadoComando instavel = ExecutaCalcula(dados);
    ASSERT_TRUE(instavel.Concluido()) << instavel.Mensagem();
    EXPECT_TRUE(instavel.ComMecanismo());
    EXPECT_TRUE(ArquivoExiste(relatorio));
    const std::string avisos = instavel.MensagemDosAvisos();
    const std::string inicio =
        "Cálculo efetuado com avisos\n"
        "aviso: Grau de indeterminação m + r \u2212 2j = 4 + 4 \u2212 8 = 0: pela contagem a estrutura seria "
        "isostática, mas é geometricamente instável\n"
        "aviso: A estrutura é instável: o nó 4 pode se deslocar na direção x sem resistência\n"
        "aviso: Caso 1: ";
    EXPECT_EQ(avisos.substr(0, inicio.size()), inicio) << avisos;
    EXPECT_NE(avisos.find("(maior carga 20): as reações não equilibram as cargas"), std::string::npos) << avisos;
    ASSERT_EQ(instavel.Equilibrio.size(), 1u);

    // The same square with other numbers: the rounding beside the penalties
    // leaves a negative pivot in the sway instead of a tiny positive one.
    quadrado(11, 200, 1);
    EXPECT_EQ(ExecutaCalcula(dados).Mensagem(),
              "Dados incorretos. Cálculo não efetuado\nnumero negativo na raiz (a estrutura é instável: "
              "o nó 4 pode se deslocar na direção x sem resistência)");

    // Node 1 free in x under a vertical bar: the first pivot is exactly 0.
    Trelica().No(1, 0, 0).No(2, 0, 1).Barra(1, 1, 2).Material(1, 200).Secao(1, 1).Apoio(1, 1).Apoio(2, 11);
    const ResultadoComando fatal = ExecutaCalcula(dados);
    EXPECT_EQ(fatal.Mensagem(), "Dados incorretos. Cálculo não efetuado\ndivisao por zero (a estrutura é instável: "
                                "o nó 1 pode se deslocar na direção x sem resistência)");
    EXPECT_EQ(LeBytes(relatorio), "");

    TresBarras();
    const ResultadoComando estavel = ExecutaCalcula(dados);
    ASSERT_TRUE(estavel.Concluido());
    EXPECT_EQ(estavel.MensagemDosAvisos(), "");
    EXPECT_FALSE(estavel.ComMecanismo());
    ASSERT_EQ(estavel.Constatacoes.size(), 1u);
    EXPECT_EQ(estavel.Constatacoes[0].Tipo, Gravidade::Informacao);
    ASSERT_EQ(estavel.Equilibrio.size(), 1u);
    EXPECT_EQ(estavel.Equilibrio[0].Tipo, Gravidade::Informacao);
    EXPECT_EQ(LeBytes(relatorio), RelatorioTresBarras());

    // Refused by the check after a whole analysis: the results in memory
    // are no longer those of the structure.
    ASSERT_TRUE(RotinasCalculo::Resultados.Completos);
    quadrado(1);
    EXPECT_FALSE(ExecutaCalcula(dados).Concluido());
    EXPECT_FALSE(RotinasCalculo::Resultados.Completos);
}

// A structure the check finds unstable whose analysis fails in its
// arithmetic, a division by zero that is not one of the fatal lines: the
// message names every node and direction that moves, as the findings (the
// search made after the failure) list them. A failure of the report's file
// is told as it is, with no word of mechanisms.
TEST_F(Comandos, FalhaDaSolucaoNomeiaOsMecanismos)
{
    const std::string dados = pasta.Caminho("r.dat");
    std::filesystem::copy_file(DadoTeste("roletes-e-no-alinhado.dat"), dados);
    ASSERT_TRUE(ExecutaAbrir(estado, dados, Anota()).Concluido());
    const ResultadoComando r = ExecutaCalcula(dados);
    EXPECT_EQ(r.desfecho, Desfecho::CalculoFalhou);
    EXPECT_EQ(r.Mensagem(), "Dados incorretos. Cálculo não efetuado\ndivisão por zero em ResolveSistema (a estrutura "
                            "é instável: o nó 5 pode se deslocar nas direções x e y sem resistência)");
    std::vector<std::pair<int, int>> mecanismos;
    for (const Constatacao& c : r.Constatacoes)
        if (c.Sobre == Assunto::Mecanismo) mecanismos.emplace_back(c.No, c.Direcao);
    EXPECT_EQ(mecanismos, (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}}));

    std::filesystem::remove(pasta.Caminho("r.sai"));
    std::filesystem::create_directory(pasta.Caminho("r.sai"));
    EXPECT_EQ(ExecutaCalcula(dados).Mensagem(),
              "Dados incorretos. Cálculo não efetuado\nNão foi possível criar \"" + pasta.Caminho("r.sai") +
                  "\": é uma pasta");
}

// The warnings of a calculation, counted: loads on restrained directions
// make one per load case, however many they are.
TEST_F(Comandos, AvisosContadosUmPorCasoDeCargasEmApoios)
{
    const std::string dados = pasta.Caminho("c.dat");
    TresBarras();
    Trelica(Trelica::Continua).Carga(1, 1, 0, -3).Carga(1, 2, 0, 4).Carga(2, 1, 1, 1).Carga(2, 3, 0, -1);
    const ResultadoComando r = ExecutaCalcula(dados);
    ASSERT_TRUE(r.Concluido()) << r.Mensagem();
    EXPECT_EQ(r.NumeroDeAvisos(), 2);
    ASSERT_EQ(r.Avisos().size(), 2u);
    EXPECT_EQ(r.Avisos()[0].Item.Caso, 1);
    EXPECT_EQ(r.Avisos()[1].Item.Caso, 2);
    EXPECT_EQ(r.MensagemDosAvisos(),
              "Cálculo efetuado com avisos\n"
              "aviso: Caso 1: 2 forças em direção restringida, que vão direto para as reações: y no nó 1 (carga 3), "
              "y no nó 2 (carga 4)\n"
              "aviso: Caso 2: 2 forças em direção restringida, que vão direto para as reações: x no nó 1 (carga 1), "
              "y no nó 1 (carga 1)");

    TresBarras();
    EXPECT_EQ(ExecutaCalcula(dados).NumeroDeAvisos(), 0);
}

// An allocation that fails is one more failure of the command, told in
// the user's words; a read stops at its step.
TEST_F(Comandos, FaltaDeMemoriaViraMensagemDoComando)
{
    const ResultadoComando lendo =
        ExecutaAbrir(estado, DadoTeste("barras-sem-palavra-chave.dat"), [](const std::string&) { throw std::bad_alloc(); });
    EXPECT_EQ(lendo.desfecho, Desfecho::LeituraInterrompida);
    EXPECT_EQ(lendo.NumErro, 3);
    EXPECT_EQ(lendo.Mensagem(),
              "Leitura interrompida na etapa 3 (LerIncidencias)\nNão há memória suficiente para concluir o comando");

    const ResultadoComando desenhando =
        ExecutaAbrir(estado, Exemplo("ponte.dat"), Anota(), [] { throw std::bad_alloc(); });
    EXPECT_EQ(desenhando.desfecho, Desfecho::DesenhoFalhou);
    EXPECT_EQ(desenhando.Mensagem(), "Não foi possível abrir\nNão há memória suficiente para concluir o comando");
}

TEST_F(Comandos, LeituraParadaPorUmLimiteDizPorQue)
{
    GravaBytes(pasta.Caminho("longa.dat"), "TRELI\xC7" "A\r\n" + std::string(100000, 't') + "\r\n");
    const ResultadoComando r = ExecutaAbrir(estado, pasta.Caminho("longa.dat"), Anota());
    EXPECT_EQ(r.desfecho, Desfecho::LeituraInterrompida);
    EXPECT_EQ(r.Mensagem(), "Leitura interrompida na etapa 1 (LerCabecalho)\n"
                            "A linha 2 passa de 65536 caracteres, o maior comprimento de linha aceito");
}

// The user logs out while the save's read-back shows a message (the count
// box says 2 above 3 nodes, so the third node line stands where the bars
// header is due): the old file stays, and no new file is left beside it.
TEST_F(Comandos, SinalDuranteOSalvamentoNaoDeixaArquivoProvisorio)
{
    ASSERT_TRUE(AbreExemplo().Concluido());
    const std::string antigo = LeBytes(Exemplo("ponte.dat"));
    GravaBytes(pasta.Caminho("a.dat"), antigo);
    estado.Caixa(Tabela::Nos).Texto = "2";
    for (const int sinal : {SIGTERM, SIGHUP}) {
        const int fim = InterrompeComSinal(
            [&](const std::function<void()>& para) {
                ExecutaSalvar(estado, pasta.Caminho("a.dat"), [&](const std::string&) { para(); });
                ::_exit(5);  // the message was never shown
            },
            sinal);
        EXPECT_TRUE(WIFSIGNALED(fim) && WTERMSIG(fim) == sinal) << fim;
        EXPECT_EQ(LeBytes(pasta.Caminho("a.dat")), antigo);
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"a.dat"});
    }
}

} // namespace
