// quovara-calc run as a program: its output, its messages, its exit status.
#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "arquivos/Leitor.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/MetafileWmf.h"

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
    EXPECT_NE(r.saida.find("--desenho"), std::string::npos);
    EXPECT_NE(r.saida.find("  5  o desenho não pôde ser gravado\n"), std::string::npos);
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

TEST(QuovaraCalcDesenho, GravaDesenhoWmfNaPastaAtual)
{
    for (const char* exemplo : {"trelica-exemplo.dat", "ponte.dat"}) {
        PastaTemporaria pasta;
        GravaBytes(pasta.Caminho("desenho.wmf"), "antigo");
        const auto r = RodaEm(pasta, std::string("--desenho '") + Exemplo(exemplo) + "'");
        EXPECT_EQ(r.status, 0) << exemplo;
        EXPECT_EQ(r.saida, "") << exemplo;
        EXPECT_EQ(r.erros, "") << exemplo;
        EXPECT_EQ(LeBytes(pasta.Caminho("desenho.wmf")), MetafileEsperado(Exemplo(exemplo))) << exemplo;
    }
}

TEST(QuovaraCalcDesenho, DesenhoQueNaoPodeSerGravadoSaiComCinco)
{
    PastaTemporaria pasta;
    ExecutaComando("mkdir '" + pasta.Caminho("desenho.wmf") + "'");
    const auto r = RodaEm(pasta, "--desenho '" + Exemplo("trelica-exemplo.dat") + "'");
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros, "Não foi possível criar \"desenho.wmf\": Is a directory\n");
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
