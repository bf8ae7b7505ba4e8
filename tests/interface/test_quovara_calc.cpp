// quovara-calc run as a program: its output, its messages, its exit status.
#include <gtest/gtest.h>

#include "ApoioTestes.h"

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
