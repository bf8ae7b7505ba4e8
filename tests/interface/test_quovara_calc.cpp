// quovara-calc run as a program: its output, its messages, its exit status.
#include <filesystem>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "calculo/TrelicaTeste.h"

namespace {

struct Resultado {
    int status;
    std::string saida;
    std::string erros;
};

Resultado Roda(const std::string& argumentos)
{
    Resultado r;
    r.status = ExecutaComando(std::string("'") + QUOVARA_CALC + "' " + argumentos, &r.saida, &r.erros);
    return r;
}

TEST(QuovaraCalcVerifica, ArquivoInteiroSaiComZeroSemEscreverNada)
{
    PastaTemporaria pasta;
    const auto r = Roda("--verifica '" + Exemplo("trelica-exemplo.dat") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "");
}

TEST(QuovaraCalcVerifica, PalavraChaveAusenteVaiParaOErroELeituraContinua)
{
    const auto r = Roda("--verifica '" + DadoTeste("barras-sem-palavra-chave.dat") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erros, "Erro nas incidências das barras BARRAS =     3\n");
}

TEST(QuovaraCalcVerifica, LeituraInterrompidaSaiComDois)
{
    const struct {
        const char* arquivo;
        const char* mensagem;
    } casos[] = {
        {"virgula-decimal.dat", "Leitura interrompida na etapa 4 (LerPropElasticas)\n"},
        {"contagem-com-branco.dat", "Leitura interrompida na etapa 2 (LerCoordenadas)\n"},
        {"truncado.dat", "Erro nas propriedades da seção PROPRIEDADES\n"
                         "Leitura interrompida na etapa 5 (LerPropSecoes)\n"},
        {"inteiro-enorme.dat", "Leitura interrompida na etapa 3 (LerIncidencias)\n"},
        {"real-1e5000.dat", "Leitura interrompida na etapa 5 (LerPropSecoes)\n"},
    };
    for (const auto& c : casos) {
        const auto r = Roda(std::string("--verifica '") + DadoTeste(c.arquivo) + "'");
        EXPECT_EQ(r.status, 2) << c.arquivo;
        EXPECT_EQ(r.saida, "") << c.arquivo;
        EXPECT_EQ(r.erros, c.mensagem) << c.arquivo;
    }
}

TEST(QuovaraCalcVerifica, ArquivoQueNaoAbreOuArgumentosErradosSaemComUm)
{
    PastaTemporaria pasta;
    const auto r = Roda("--verifica '" + pasta.Caminho("nada.dat") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erros.find("nada.dat"), std::string::npos);
    EXPECT_EQ(r.saida, "");
    for (const char* argumentos : {"", "--verifica", "--desconhecida x", "--verifica a b"}) {
        const auto e = Roda(argumentos);
        EXPECT_EQ(e.status, 1) << argumentos;
        EXPECT_NE(e.erros, "") << argumentos;
    }
}

TEST(QuovaraCalcAjuda, ListaOsCodigosDeSaida)
{
    const auto r = Roda("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.saida.find("Códigos de saída"), std::string::npos);
    EXPECT_NE(r.saida.find("--verifica"), std::string::npos);
}

} // namespace

// quovara-calc ARQUIVO.dat: the analysis from the command line.
namespace {

using namespace RotinasCalculo;

struct Analise : public ::testing::Test {
    // Writes the model as a data file in the temporary folder and runs on it.
    Resultado RodaModelo(const std::string& sufixo = "")
    {
        GravaBytes(dados, DadosDoModelo());
        return Roda("'" + dados + "'" + sufixo);
    }

    PastaTemporaria pasta;
    const std::string dados = pasta.Caminho("trelica.dat");
    const std::string relatorio = pasta.Caminho("trelica.sai");
};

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
    Incidencias[2][2] = 12;
    auto r = RodaModelo();
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, Recusa + "Barra 2: nó final 12 não existe\n");
    EXPECT_FALSE(ArquivoExiste(relatorio));

    // A node the file skips: rows 1, 2 and 4 of a count of 3.
    TresBarras();
    std::string texto = DadosDoModelo();
    texto.replace(texto.find("\r\n    3 4 3\r\n"), 13, "\r\n    4 4 3\r\n");
    GravaBytes(dados, texto);
    r = Roda("'" + dados + "'");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.erros, Recusa + "Nó 3 não consta do arquivo\n");
    EXPECT_FALSE(ArquivoExiste(relatorio));
}

TEST_F(Analise, CondicoesFataisSoEscrevemSuasLinhasNaSaidaPadrao)
{
    const struct {
        const char* nome;
        void (*monta)();
        const char* saida;
    } casos[] = {
        {"barra vertical sem apoios",
         [] { Trelica().No(1, 0, 0).No(2, 0, 1).Barra(1, 1, 2).Material(1, 1).Secao(1, 1); },
         "\ndivisao por zero\n"},
        {"barra horizontal sem apoios",
         [] { Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1).Secao(1, 1); }, "divisao por zero\n"},
        {"rigidez negativa",
         [] {
             Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, -1).Secao(1, 1).Apoio(1, 11).Apoio(2, 1);
         },
         "numero negativo na raiz\n"},
        {"perfil de 10001 termos", [] { FaixaComLeque(99, 69, 22); }, "memoria insuficiente  10001 10000\n"},
    };
    for (const auto& c : casos) {
        c.monta();
        const auto r = RodaModelo();
        EXPECT_EQ(r.status, 3) << c.nome;
        EXPECT_EQ(r.saida, c.saida) << c.nome;
        std::string linha = c.saida;
        linha.erase(0, linha.find_first_not_of('\n'));
        EXPECT_EQ(r.erros, Recusa + linha) << c.nome;
        EXPECT_EQ(LeBytes(relatorio), "") << c.nome;
    }
}

TEST_F(Analise, SaidaPadraoQueNaoPodeSerEscritaViraErroDeEntradaSaida)
{
    Trelica().No(1, 0, 0).No(2, 0, 1).Barra(1, 1, 2).Material(1, 1).Secao(1, 1);
    auto r = RodaModelo(" >&-");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.erros, Recusa + "Não foi possível escrever na saída padrão: Bad file descriptor\n");
    EXPECT_EQ(LeBytes(relatorio), "");

    r = RodaModelo(" >/dev/full");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.erros, Recusa + "Não foi possível escrever na saída padrão: No space left on device\n");
}

TEST_F(Analise, ErroDePontoFlutuanteERelatorioQueNaoPodeSerCriado)
{
    TresBarras();
    Coordenadas[3][2] = 0;  // bar 2 of zero length
    auto r = RodaModelo();
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, Recusa + "divisão por zero em MontaRigidez\n");
    EXPECT_EQ(LeBytes(relatorio), "");

    TresBarras();
    std::filesystem::remove(relatorio);
    std::filesystem::create_directory(relatorio);
    r = RodaModelo();
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.erros, Recusa + "Não foi possível criar \"" + relatorio + "\": Is a directory\n");
}

TEST_F(Analise, LeituraQueParaOuArquivoQueNaoAbreNaoAnalisam)
{
    std::filesystem::copy_file(DadoTeste("truncado.dat"), dados);
    auto r = Roda("'" + dados + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "Erro nas propriedades da seção PROPRIEDADES\nLeitura interrompida na etapa 5 (LerPropSecoes)\n");
    EXPECT_FALSE(ArquivoExiste(relatorio));

    r = Roda("'" + pasta.Caminho("nada.dat") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erros.find("nada.dat"), std::string::npos);
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("nada.sai")));
}

TEST(QuovaraCalcAjuda, ListaAAnaliseESeuCodigoDeSaida)
{
    const auto r = Roda("--help");
    EXPECT_NE(r.saida.find("quovara-calc ARQUIVO.dat"), std::string::npos);
    EXPECT_NE(r.saida.find("  3  a análise foi recusada ou falhou"), std::string::npos);
}

} // namespace
