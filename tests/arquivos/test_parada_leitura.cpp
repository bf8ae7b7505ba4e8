// Where and why the reader stops: the line of the file, the text found there
// and what was due, as the second line of the command's message.
#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "ParadasLeitura.h"
#include "comandos/Comandos.h"
#include "arquivos/Grafia.h"
#include "arquivos/Leitor.h"
#include "calculo/Modelo.h"

namespace {

struct Leitura {
    std::int32_t NumErro = -1;
    std::string motivo;
    int avisos = 0;
};

Leitura Le(const std::string& bytes)
{
    RotinasCalculo::ZeraModelo();
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("dados.dat"), bytes);
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    Leitura l;
    l.motivo = "antes";
    Abrir(estado, pasta.Caminho("dados.dat"), l.NumErro, [&l](const std::string&) { ++l.avisos; }, &l.motivo);
    return l;
}

TEST(ParadaDeLeitura, CadaParadaNomeiaALinhaOTextoEOQueSeEsperava)
{
    for (const ParadaDeLeituraEsperada& c : ParadasDeLeitura()) {
        const Leitura l = Le(c.bytes);
        EXPECT_EQ(l.NumErro, c.etapa) << c.nome;
        EXPECT_EQ(l.motivo, c.motivo) << c.nome;
        EXPECT_EQ(l.avisos > 0, c.avisa) << c.nome;
    }
}

TEST(ParadaDeLeitura, LeituraInteiraNaoDeixaMotivo)
{
    const Leitura l = Le(LeBytes(Exemplo("ponte.dat")));
    EXPECT_EQ(l.NumErro, 0);
    EXPECT_EQ(l.motivo, "");
}

// The window and quovara-calc show the step, then where and why.
TEST(ParadaDeLeitura, AbrirDizAEtapaEDepoisALinha)
{
    PastaTemporaria pasta;
    GravaBytes(pasta.Caminho("d.dat"), LeBytes(DadoTeste("virgula-decimal.dat")));
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    const ResultadoComando r = ExecutaAbrir(estado, pasta.Caminho("d.dat"), {});
    EXPECT_EQ(r.desfecho, Desfecho::LeituraInterrompida);
    EXPECT_EQ(r.Mensagem(), "Leitura interrompida na etapa 4 (LerPropElasticas)\n"
                            "linha 12: \"2,5\" não é um número real — use ponto como separador decimal");
}

// Lines end at LF, CR LF counting once; a CR alone ends none.
TEST(ParadaDeLeitura, LinhasContadasComoNumEditor)
{
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    const std::string material = "200\r\n";
    const auto lugar = bytes.find(material);
    ASSERT_NE(lugar, std::string::npos);
    bytes.replace(lugar, material.size(), "2,0\r\n");
    EXPECT_EQ(Le(bytes).motivo, "linha 12: \"2,0\" não é um número real — use ponto como separador decimal");
    // A CR alone inside a node line is a blank between two values.
    const auto no = bytes.find(Cp1252("    1              0"));
    ASSERT_NE(no, std::string::npos);
    bytes.insert(no + 5, 1, '\r');
    EXPECT_EQ(Le(bytes).motivo, "linha 12: \"2,0\" não é um número real — use ponto como separador decimal");
}

TEST(ParadaDeLeitura, GrafiaDasPalavrasDoCabecalho)
{
    const struct {
        std::string linha;
        Grafia grafia;
    } casos[] = {
        {Cp1252("PROPRIEDADES SEÇÕES =     1"), Grafia::Exata},
        {"PROPRIEDADES SECOES =     1", Grafia::SemAcentos},
        {"PROPRIEDADES SE\xC3\x87\xC3\x95" "ES = 1", Grafia::Utf8},
        {"PROPRIEDADES SE??ES = 1", Grafia::OutraCodificacao},
        {"PROPRIEDADES SE\x80\x80" "ES", Grafia::OutraCodificacao},
        {"PROPRIEDADES SE\xC3\x87OES", Grafia::Utf8},
        {"PROPRIEDADES", Grafia::Ausente},
        {"propriedades seções", Grafia::Ausente},
    };
    for (const auto& c : casos) EXPECT_EQ(GrafiaDaChave(c.linha, "PROPRIEDADES SEÇÕES"), c.grafia) << c.linha;
}

} // namespace
