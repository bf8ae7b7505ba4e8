// Text files: lines and numbers taken apart as the data file reader needs,
// and verified writes.
#include <sys/resource.h>
#include <csignal>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "texto/ArquivoEscrita.h"
#include "texto/ArquivoLeitura.h"
#include "texto/Erros.h"

namespace {

// The reader is declared after the folder, so it is destroyed first and lets go of its file before
// the folder's destructor runs.
class ArquivoTexto : public ::testing::Test {
protected:
    // Rewrites f.txt and replaces the reader held, so a reference from an earlier call dangles
    // once this one returns.
    ArquivoTextoLeitura& Abre(std::string_view bytes)
    {
        GravaBytes(pasta.Caminho("f.txt"), bytes);
        arquivo = std::make_unique<ArquivoTextoLeitura>(pasta.Caminho("f.txt"));
        return *arquivo;
    }
    PastaTemporaria pasta;
    std::unique_ptr<ArquivoTextoLeitura> arquivo;
};

TEST_F(ArquivoTexto, LinhasTerminamEmLfOuCrLfE1ATerminaOArquivo)
{
    // The literal is split after \x1A because a hex escape takes in every hex digit that follows,
    // and the c of cinco is one. The lone \r in the third line is content.
    auto& f = Abre("um\r\ndois\ntr\res\r\nquatro\x1A" "cinco\n");
    EXPECT_EQ(f.LeLinha(), "um");
    EXPECT_EQ(f.LeLinha(), "dois");
    EXPECT_EQ(f.LeLinha(), "tr\res");
    EXPECT_EQ(f.LeLinha(), "quatro");
    EXPECT_TRUE(f.FimDeArquivo());
    EXPECT_EQ(f.LeLinha(), "");
}

TEST_F(ArquivoTexto, NumerosPulamBrancosEAFimDeLinhaEFimDeArquivoDaZero)
{
    auto& f = Abre("  \t 12\r\n\r\n  -3.5e1 7 sobra\r\nproxima\r\n  42");
    EXPECT_EQ(f.LeInteiro(), 12);
    EXPECT_EQ(f.LeReal(), -35.0L);
    EXPECT_EQ(f.LeInteiro(), 7);
    f.PulaLinha();
    EXPECT_EQ(f.LeLinha(), "proxima");
    EXPECT_EQ(f.LeInteiro(), 42);
    EXPECT_EQ(f.LeInteiro(), 0);
    EXPECT_EQ(f.LeReal(), 0.0L);
}

TEST_F(ArquivoTexto, CorridaLongaECortadaEOrestoComecaOProximoNumero)
{
    // 33 digits: the first 32 are one integer (too big), the 33rd the next.
    auto& f = Abre(std::string(32, '1') + "5");
    EXPECT_THROW(f.LeInteiro(), ErroConversao);
    EXPECT_EQ(f.LeInteiro(), 5);
    // A real is cut later than an integer: the 64 zeros are one value and 7 starts the next. With
    // a cut at 32 the second read would give 0 again.
    auto& g = Abre(std::string(64, '0') + "7 x");
    EXPECT_EQ(g.LeReal(), 0.0L);
    EXPECT_EQ(g.LeReal(), 7.0L);
    EXPECT_THROW(g.LeReal(), ErroConversao);
}

TEST_F(ArquivoTexto, VirgulaDecimalEValoresJuntosSaoInvalidos)
{
    // A value runs on to the next blank, so 1-0.0005 must be refused whole, not read as 1 with
    // -0.0005 left over.
    auto& f = Abre("1,5 1-0.0005");
    EXPECT_THROW(f.LeReal(), ErroConversao);
    EXPECT_THROW(f.LeInteiro(), ErroConversao);
}

TEST_F(ArquivoTexto, AbrirArquivoInexistenteOuPastaFalha)
{
    EXPECT_THROW(ArquivoTextoLeitura(pasta.Caminho("nao-existe.dat")), ErroEntradaSaida);
    EXPECT_THROW(ArquivoTextoLeitura(pasta.Caminho("")), ErroEntradaSaida);
    try {
        ArquivoTextoLeitura f(pasta.Caminho("nao-existe.dat"));
        FAIL();
    } catch (const ErroEntradaSaida& e) {
        EXPECT_NE(std::string(e.what()).find("nao-existe.dat"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
    }
}

TEST_F(ArquivoTexto, EscritaGravaBytesComCrLf)
{
    ArquivoTextoEscrita f(pasta.Caminho("s.txt"));
    f.Escreve("TRELI\xC7" "A");
    f.FimDeLinha();
    f.Escreve("fim");
    f.FimDeLinha();
    // Escreve gathers bytes in a buffer; Fecha has to write them out before the file is compared.
    f.Fecha();
    EXPECT_EQ(LeBytes(pasta.Caminho("s.txt")), "TRELI\xC7" "A\r\nfim\r\n");
}

TEST_F(ArquivoTexto, EscritaQueOSistemaRecusaFalha)
{
    EXPECT_THROW(ArquivoTextoEscrita(pasta.Caminho("nao/existe.txt")), ErroEntradaSaida);
    EXPECT_THROW(ArquivoTextoEscrita(pasta.Caminho("")), ErroEntradaSaida);

    // A file-size limit that root cannot bypass: the write fails with EFBIG.
    struct rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    // By default SIGXFSZ ends the process; ignored, it lets write return EFBIG.
    auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    // Only the soft limit drops, so it can be raised again without privileges.
    limite.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    bool falhou = false;
    try {
        ArquivoTextoEscrita f(pasta.Caminho("grande.txt"));
        // 10000 bytes against a limit of 1000: the refusal comes here or, if the buffer holds them
        // all, in Fecha.
        for (int i = 0; i < 100; ++i) f.Escreve(std::string(100, 'x'));
        f.Fecha();
    } catch (const ErroEntradaSaida& e) {
        falhou = true;
        EXPECT_NE(std::string(e.what()).find("grande.txt"), std::string::npos);
    }
    // The limit binds the whole process, so it is restored before later tests write files.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_TRUE(falhou);
}

} // namespace
