// Calcula: the report's name, the whole report, and every way the analysis
// is refused or fails.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "arquivos/Leitor.h"
#include "calculo/Calcula.h"

using namespace RotinasCalculo;

namespace {

class Calculo : public ::testing::Test {
protected:
    // Runs Calcula expecting a failure; returns its message ("" if none).
    std::string Falha()
    {
        try {
            Calcula(dados);
        } catch (const ErroAnalise& e) {
            return e.what();
        }
        return "";
    }

    PastaTemporaria pasta;
    const std::string dados = pasta.Caminho("trelica.dat");
    const std::string relatorio = pasta.Caminho("trelica.sai");
};

TEST(NomeRelatorio, PrimeiroPontoDoNomeDoArquivo)
{
    const struct {
        const char* dados;
        const char* relatorio;
    } casos[] = {
        {"dados/ponte.dat", "dados/ponte.sai"},
        {"dados/ponte.nova.dat", "dados/ponte.sai"},
        {"obras.2012/ponte.dat", "obras.2012/ponte.sai"},
        {"/tmp/obras.2012/ponte", "/tmp/obras.2012/ponte.sai"},
        {"dados/ponte", "dados/ponte.sai"},
        {"ponte.dat", "ponte.sai"},
    };
    for (const auto& c : casos) EXPECT_EQ(NomeRelatorio(c.dados), c.relatorio) << c.dados;
}

TEST_F(Calculo, ExemploDeTresBarrasByteAByte)
{
    TresBarras();
    EXPECT_EQ(Calcula(dados), relatorio);
    EXPECT_EQ(LeBytes(relatorio), RelatorioTresBarras());

    // The same through the sample data file and the reader.
    ZeraModelo();
    std::filesystem::copy_file(Exemplo("tres-barras.dat"), pasta.Caminho("exemplo.dat"));
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    std::int32_t NumErro = 0;
    Abrir(estado, pasta.Caminho("exemplo.dat"), NumErro, nullptr);
    ASSERT_EQ(NumErro, 0);
    EXPECT_EQ(Calcula(pasta.Caminho("exemplo.dat")), pasta.Caminho("exemplo.sai"));
    EXPECT_EQ(LeBytes(pasta.Caminho("exemplo.sai")), RelatorioTresBarras());
}

TEST_F(Calculo, TresCasosDaoOsBlocosDeCadaCasoSozinho)
{
    const auto cargas = [](int caso, int lc) {
        Trelica t(Trelica::Continua);
        if (caso == 1) t.Carga(lc, 2, 5, 0).Carga(lc, 3, 10, -20);
        if (caso == 2) t.Carga(lc, 3, 0, -5);
        if (caso == 3) t.Carga(lc, 2, 3, 3).Carga(lc, 3, -1, 0.5L);
    };
    std::string nos, barras;
    for (int caso = 1; caso <= 3; ++caso) {
        TresBarras();
        NumCasosCarga = NumNosCarregados[1] = 0;
        cargas(caso, 1);
        Calcula(dados);
        const std::string sozinho = LeBytes(relatorio);
        const auto corte = sozinho.find("\r\nEsforcos nos Elementos:1\r\n");
        ASSERT_NE(corte, std::string::npos);
        nos += sozinho.substr(0, corte);
        barras += "\r\nEsforcos nos Elementos:" + std::to_string(caso) + sozinho.substr(corte + 26);
    }
    TresBarras();
    NumCasosCarga = NumNosCarregados[1] = 0;
    for (int caso = 1; caso <= 3; ++caso) cargas(caso, caso);
    Calcula(dados);
    EXPECT_EQ(LeBytes(relatorio), nos + barras);
}

TEST_F(Calculo, ApoioLivreComMolaMostraReacaoZero)
{
    // y restrained, x free on a spring of 500: the x reaction reads 0.
    Trelica().No(1, 0, 0).No(2, 1, 0).Barra(1, 1, 2).Material(1, 1000).Secao(1, 1)
        .Apoio(1, 11).Apoio(2, 1, 500, 0).Carga(1, 2, 1500, 0);
    Calcula(dados);
    const std::string r = LeBytes(relatorio);
    EXPECT_NE(r.find(LinhasCrLf({"   2     1.0000000     0.0000000"})), std::string::npos) << r;
    EXPECT_NE(r.find(LinhasCrLf({"   2     0.00000     0.00000"})), std::string::npos) << r;
    EXPECT_NE(r.find(LinhasCrLf({"     1;   1;   2;    1000.00000;       1.00000;     1.0000000"})), std::string::npos)
        << r;
}

TEST_F(Calculo, RecusasNomeiamOItemENaoTocamNenhumArquivo)
{
    const struct {
        std::function<void()> estraga;
        const char* mensagem;
    } casos[] = {
        {[] { Incidencias[2][2] = 12; }, "Barra 2: nó final 12 não existe"},
        {[] { Incidencias[1][1] = 0; }, "Barra 1: nó inicial 0 não existe"},
        {[] { MaterialDaBarra[3] = 2; }, "Barra 3: material 2 não existe"},
        {[] { SecaoDaBarra[3] = 0; }, "Barra 3: seção 0 não existe"},
        {[] { NoApoio[2] = 4; }, "Apoio 2: nó 4 não existe"},
        {[] { NoCarregado[2][1] = -1; }, "Carga 2 do caso 1: nó -1 não existe"},
        {[] { NoLido[3] = false; }, "Nó 3 não consta do arquivo"},
        {[] { BarraLida[2] = false; }, "Barra 2 não consta do arquivo"},
        {[] { NumMateriais = 2; }, "Material 2 não consta do arquivo"},
        {[] { NumSecoes = 2; }, "Seção 2 não consta do arquivo"},
        {[] { Trelica(Trelica::Continua).No(4, 9, 9); }, "Nó 4 não está ligado a nenhuma barra"},
        {[] { NumBarras = 501; }, "Número de barras 501 fora do limite de 0 a 500"},
        {[] { NumEquacoes = 802; }, "802 equações: o limite é 800"},
        {[] { GrausPorNo = 3; }, "O modelo não é uma treliça plana lida de um arquivo de dados"},
    };
    for (const auto& c : casos) {
        TresBarras();
        c.estraga();
        EXPECT_EQ(Falha(), c.mensagem);
        EXPECT_FALSE(ArquivoExiste(relatorio)) << c.mensagem;
    }
}

TEST_F(Calculo, SemArquivoOuComRelatorioNoLugarDosDadosRecusa)
{
    TresBarras();
    EXPECT_THROW(Calcula(""), ErroAnalise);
    GravaBytes(pasta.Caminho("dados.sai"), "dados");
    EXPECT_THROW(Calcula(pasta.Caminho("dados.sai")), ErroAnalise);
    EXPECT_EQ(LeBytes(pasta.Caminho("dados.sai")), "dados");
}

TEST_F(Calculo, ModeloVazioDaRelatorioVazio)
{
    ZeraModelo();
    EXPECT_EQ(Calcula(dados), relatorio);
    EXPECT_TRUE(ArquivoExiste(relatorio));
    EXPECT_EQ(LeBytes(relatorio), "");
}

} // namespace
