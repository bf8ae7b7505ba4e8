// quovara-calc run as a program: its output, its messages, its exit status.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "arquivos/Leitor.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/MetafileWmf.h"
#include "TrelicaTeste.h"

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

TEST(QuovaraCalcAjuda, MostraAsOpcoesEOsCodigosDeSaida)
{
    const std::string ajuda =
        "Uso:\n"
        "  quovara-calc ARQUIVO.dat              lê e analisa o arquivo de dados, escreve o relatório\n"
        "                                        (ARQUIVO.sai) e mostra o seu caminho\n"
        "  quovara-calc --verifica ARQUIVO.dat   lê o arquivo de dados e não escreve nada\n"
        "  quovara-calc --regrava ENTRADA.dat SAIDA.dat\n"
        "                                        lê ENTRADA e salva os dados em SAIDA, como o comando Salvar\n"
        "  quovara-calc --desenho ARQUIVO.dat    como ARQUIVO.dat, mas antes grava o desenho da estrutura em\n"
        "                                        desenho.wmf, na pasta atual\n"
        "  quovara-calc --help                   mostra esta ajuda\n"
        "\n"
        "Códigos de saída:\n"
        "  0  concluído\n"
        "  1  argumentos errados, ou o arquivo de dados não pode ser aberto\n"
        "  2  a leitura parou: \"Leitura interrompida na etapa N (NOME)\"\n"
        "  3  a análise foi recusada ou falhou: \"Dados incorretos. Cálculo não efetuado\" e o motivo\n"
        "  4  não foi possível salvar, ou a releitura do arquivo salvo parou\n"
        "  5  o desenho não pôde ser gravado\n"
        "  7  a saída padrão não pôde ser escrita (o caminho do relatório escrito vai para a saída de erros)\n";
    for (const char* opcao : {"--help", "-h"}) {
        const auto r = Roda(opcao);
        EXPECT_EQ(r.status, 0) << opcao;
        EXPECT_EQ(r.saida, ajuda) << opcao;
        EXPECT_EQ(r.erros, "") << opcao;
    }
}

// --regrava: the same road as the window's save.
TEST(QuovaraCalcRegrava, ExemploSaiIgualEArquivoLfSaiNoFormatoDoPrograma)
{
    PastaTemporaria pasta;
    const auto r = Roda("--regrava '" + Exemplo("trelica-exemplo.dat") + "' '" + pasta.Caminho("s.dat") + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(LeBytes(pasta.Caminho("s.dat")), LeBytes(Exemplo("trelica-exemplo.dat")));

    // Written by hand: LF, loose blanks, a record over two lines, 2.0 and
    // 2e2 for 2 and 200; regravado in place.
    const std::string manual = pasta.Caminho("manual.dat");
    GravaBytes(manual, Cp1252("TRELIÇA\nTreliça de exemplo\nCOORDENADAS DOS NÓS = 3\n1 0 0\n2 4.0 0\n3 2 3\n"
                              "INCIDÊNCIAS DAS BARRAS = 3\n1 1 2\n 1 1\n2 2 3 1 1\n3 1 3 1 1\n"
                              "PROPRIEDADES ELÁSTICAS = 1\n1 2e2\nPROPRIEDADES SEÇÕES = 1\n1 1e-3\n"
                              "CONDIÇÕES DE CONTORNO = 2\n1 11 0 0\n2 1 0 0\nCARREGAMENTO = 1\n"
                              "----Carregamento ----=1\n3 10 -20"));
    const auto m = Roda("--regrava '" + manual + "' '" + manual + "'");
    EXPECT_EQ(m.status, 0);
    EXPECT_EQ(m.erros, "");
    EXPECT_EQ(LeBytes(manual), LeBytes(Exemplo("trelica-exemplo.dat")));
}

TEST(QuovaraCalcRegrava, CadaCodigoDeSaida)
{
    PastaTemporaria pasta;
    const std::string saida = pasta.Caminho("s.dat");
    // A coordinate that the reader's form makes 18 characters wide.
    GravaBytes(pasta.Caminho("largo.dat"), [] {
        std::string b = LeBytes(Exemplo("trelica-exemplo.dat"));
        return b.replace(b.find("    1              0"), 20, "    1 -1.23456789012e-4");
    }());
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
         "Leitura interrompida na etapa 4 (LerPropElasticas)\n", false},
        {"--regrava '" + Exemplo("ponte.dat") + "' '" + pasta.Caminho("x/s.dat") + "'", 4,
         "Não foi possível salvar\nNão foi possível criar \"" + pasta.Caminho("x/s.dat") +
             "\": No such file or directory\n",
         false},
        {"--regrava '" + pasta.Caminho("largo.dat") + "' '" + saida + "'", 4,
         "Não foi possível salvar\nTabela de nós, linha 1, coluna 1 (X): o valor '-0.000123456789012' não deixa "
         "branco no campo de 15 caracteres e se junta no arquivo ao valor anterior\n",
         true},
    };
    for (const auto& c : casos) {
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
    EXPECT_NE(LeBytes(saida).find(Cp1252("    1-0.000123456789012              0")), std::string::npos);
}

// quovara-calc run with `pasta` as its current folder.
Resultado RodaEm(const PastaTemporaria& pasta, const std::string& argumentos)
{
    Resultado r;
    r.status = ExecutaComando("cd '" + pasta.Caminho() + "' && '" + QUOVARA_CALC + "' " + argumentos, &r.saida, &r.erros);
    return r;
}

// The metafile of the file's structure drawn with the starting settings at
// 787 × 379 and shift 0, made here through the library.
std::string MetafileEsperado(const std::string& arquivo)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    std::int32_t NumErro = 0;
    Abrir(estado, arquivo, NumErro, [](const std::string&) {});
    EXPECT_EQ(NumErro, 0);
    return MetafileWmf(DesenhaEstrutura(configuracao, 787, 379, 0), 787, 379);
}

TEST(QuovaraCalcDesenho, GravaDesenhoWmfNaPastaAtualEDepoisAnalisa)
{
    for (const char* exemplo : {"trelica-exemplo.dat", "ponte.dat"}) {
        PastaTemporaria pasta;
        GravaBytes(pasta.Caminho("dados.dat"), LeBytes(Exemplo(exemplo)));
        GravaBytes(pasta.Caminho("desenho.wmf"), "antigo");
        const auto r = RodaEm(pasta, "--desenho dados.dat");
        EXPECT_EQ(r.status, 0) << exemplo;
        EXPECT_EQ(r.saida, "dados.sai\n") << exemplo;
        EXPECT_EQ(r.erros, "") << exemplo;
        EXPECT_EQ(LeBytes(pasta.Caminho("desenho.wmf")), MetafileEsperado(Exemplo(exemplo))) << exemplo;
        EXPECT_NE(LeBytes(pasta.Caminho("dados.sai")).find("Esforcos nos Elementos:1"), std::string::npos);
    }
}

TEST(QuovaraCalcDesenho, DesenhoQueNaoPodeSerGravadoSaiComCincoSemAnalisar)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("dados.dat"), LeBytes(Exemplo("trelica-exemplo.dat")));
    ExecutaComando("mkdir '" + pasta.Caminho("desenho.wmf") + "'");
    const auto r = RodaEm(pasta, "--desenho dados.dat");
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "Não foi possível abrir\nNão foi possível criar \"desenho.wmf\": Is a directory\n");
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("dados.sai")));
}

TEST(QuovaraCalcDesenho, AnaliseRecusadaDepoisDoDesenhoSaiComTres)
{
    PastaTemporaria pasta;
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    bytes.replace(bytes.find("       3       1       3"), 24, "       3       1       7");
    GravaBytes(pasta.Caminho("dados.dat"), bytes);
    const auto r = RodaEm(pasta, "--desenho dados.dat");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.saida, "");
    EXPECT_NE(r.erros.find("Dados incorretos. Cálculo não efetuado\n"), std::string::npos);
    EXPECT_TRUE(ArquivoExiste(pasta.Caminho("desenho.wmf")));
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("dados.sai")));
}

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

} // namespace
