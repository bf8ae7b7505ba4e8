// The drawing command: picture recorded, shown, then written to
// "desenho.wmf" in the current working directory, with its two failures.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "desenho/ApoioDesenho.h"
#include "desenho/DesenhaEstrutura.h"
#include "desenho/MetafileWmf.h"
#include "texto/Erros.h"

namespace {

// Exercises DesenhaEGravaEstrutura with a callback standing in for the screen, and GravaMetafile
// directly on paths chosen to fail. The fixture supplies a loaded model and a temporary current
// folder, where the command's relative file name lands. The tests pin how far the command gets: a
// bad scale stops it before the callback, an uncreatable file only after it.
constexpr int W = 787, H = 379;

// Runs the test inside a temporary folder as the current working directory.
class GravaDesenho : public ::testing::Test {
protected:
    // The model lives in globals that other tests change, so it is loaded again before each test.
    void SetUp() override { ModeloExemplo(); }

    // Built with the fixture, before SetUp, and anew for each test, so no desenho.wmf carries
    // over.
    PastaAtualTemporaria pasta_;
};

TEST_F(GravaDesenho, MostraEDepoisSubstituiDesenhoWmfNaPastaAtual)
{
    GravaBytes("desenho.wmf", "antigo");
    const Desenho esperado = DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0);
    int mostrado = 0;
    DesenhaEGravaEstrutura(ConfiguracaoDesenho{}, W, H, 0, [&](const Desenho& d) {
        ++mostrado;
        EXPECT_EQ(d, esperado);
        EXPECT_EQ(LeBytes("desenho.wmf"), "antigo");  // shown before it is saved
    });
    EXPECT_EQ(mostrado, 1);
    EXPECT_EQ(LeBytes(pasta_.Caminho("desenho.wmf")), MetafileWmf(esperado, W, H));
}

TEST_F(GravaDesenho, EscalaInvalidaNaoMostraNemTocaNoArquivo)
{
    GravaBytes("desenho.wmf", "antigo");
    ConfiguracaoDesenho c;
    c.Escala = "12,5";
    bool mostrado = false;
    try {
        DesenhaEGravaEstrutura(c, W, H, 0, [&](const Desenho&) { mostrado = true; });
        FAIL();
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "'12,5' is not a valid floating point value");
    }
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(LeBytes("desenho.wmf"), "antigo");
}

TEST_F(GravaDesenho, ArquivoQueNaoPodeSerCriadoFalhaDepoisDeMostrar)
{
    // A folder already holding the name makes opening it for writing fail whatever the user's
    // permissions.
    std::filesystem::create_directory("desenho.wmf");
    bool mostrado = false;
    try {
        DesenhaEGravaEstrutura(ConfiguracaoDesenho{}, W, H, 0, [&](const Desenho&) { mostrado = true; });
        FAIL();
    } catch (const ErroEntradaSaida& e) {
        EXPECT_STREQ(e.what(), "Não foi possível criar \"desenho.wmf\": é uma pasta");
    }
    EXPECT_TRUE(mostrado);
}

TEST_F(GravaDesenho, GravacaoQueFalhaNomeiaOArquivoEOMotivo)
{
    const Desenho d = DesenhaEstrutura(ConfiguracaoDesenho{}, W, H, 0);
    try {
        // On Linux this device opens normally and refuses the data for lack of space, which
        // reaches the write error instead of the creation one.
        GravaMetafile(d, W, H, "/dev/full");
        FAIL();
    } catch (const ErroEntradaSaida& e) {
        EXPECT_STREQ(e.what(), "Não foi possível escrever em \"/dev/full\": não há espaço no disco");
    }
    EXPECT_THROW(GravaMetafile(d, W, H, pasta_.Caminho("nao/existe.wmf")), ErroEntradaSaida);
}

} // namespace
