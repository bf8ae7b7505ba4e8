// What the reader refuses to take: files that are not regular (a pipe, a
// device), a file above its size bound, a line above its length bound.
#include <chrono>
#include <functional>
#include <fcntl.h>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "sistema/ArquivoLeitura.h"
#include "texto/Erros.h"

namespace {

std::string MensagemAoAbrir(const std::string& nome)
{
    try {
        ArquivoTextoLeitura f(nome);
    } catch (const ErroEntradaSaida& e) {
        return e.what();
    }
    return "abriu";
}

// A pipe with no writer would keep the open waiting, /dev/zero would never
// end: both are refused at once.
TEST(LeituraLimitada, SoArquivoComumEAbertoESemEspera)
{
    PastaTemporaria pasta;
    const std::string cano = pasta.Caminho("cano.dat");
    ASSERT_EQ(::mkfifo(cano.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("cano.dat", pasta.Caminho("atalho.dat").c_str()), 0);
    GravaBytes(pasta.Caminho("comum.dat"), "TRELI\xC7" "A\r\n");
    ASSERT_EQ(::symlink("comum.dat", pasta.Caminho("link.dat").c_str()), 0);
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(MensagemAoAbrir(cano), "Não foi possível abrir \"" + cano + "\": não é um arquivo comum");
    EXPECT_EQ(MensagemAoAbrir(pasta.Caminho("atalho.dat")),
              "Não foi possível abrir \"" + pasta.Caminho("atalho.dat") + "\": não é um arquivo comum");
    EXPECT_EQ(MensagemAoAbrir("/dev/zero"), "Não foi possível abrir \"/dev/zero\": não é um arquivo comum");
    EXPECT_EQ(MensagemAoAbrir(pasta.Caminho()), "Não foi possível abrir \"" + pasta.Caminho() + "\": é uma pasta");
    // A socket cannot be opened at all, /dev/tty not without a terminal:
    // each is what it is, not a reader gone.
    const std::string soquete = pasta.Caminho("soquete.dat");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    soquete.copy(endereco.sun_path, sizeof endereco.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco), 0);
    ::close(s);
    EXPECT_EQ(MensagemAoAbrir(soquete), "Não foi possível abrir \"" + soquete + "\": não é um arquivo comum");
    if (ArquivoExiste("/dev/tty")) {
        EXPECT_EQ(MensagemAoAbrir("/dev/tty"), "Não foi possível abrir \"/dev/tty\": não é um arquivo comum");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
    EXPECT_EQ(MensagemAoAbrir(pasta.Caminho("link.dat")), "abriu");
}

std::string MensagemDoLimite(ArquivoTextoLeitura& f)
{
    try {
        f.LeLinha();
    } catch (const ErroLimite& e) {
        return e.what();
    }
    return "leu";
}

TEST(LeituraLimitada, LinhaAteOLimiteELidaUmaMaiorParaNomeandoALinha)
{
    PastaTemporaria pasta;
    const std::size_t limite = ArquivoTextoLeitura::MaxBytesLinha;
    const std::string nome = pasta.Caminho("f.dat");
    GravaBytes(nome, "um\r\n" + std::string(limite, 'a') + "\r\n" + std::string(limite, 'b') + "\n" +
                         std::string(limite, 'c') + "\rd\r\n");
    ArquivoTextoLeitura f(nome);
    EXPECT_EQ(f.LeLinha(), "um");
    EXPECT_EQ(f.LeLinha(), std::string(limite, 'a'));  // its CR is the line end's
    EXPECT_EQ(f.LeLinha(), std::string(limite, 'b'));
    EXPECT_EQ(MensagemDoLimite(f), "A linha 4 passa de 65536 caracteres, o maior comprimento de linha aceito");
}

// Line ends are counted across the reader's buffer (64 KiB at a time).
TEST(LeituraLimitada, LinhaContadaAlemDeVariosBuffers)
{
    PastaTemporaria pasta;
    std::string bytes;
    for (int i = 0; i < 70000; ++i) bytes += i % 2 ? "12\n" : "3\r\n";
    bytes += std::string(ArquivoTextoLeitura::MaxBytesLinha + 1, ' ');
    GravaBytes(pasta.Caminho("f.dat"), bytes);
    ArquivoTextoLeitura f(pasta.Caminho("f.dat"));
    for (int i = 0; i < 70000; ++i) ASSERT_EQ(f.LeInteiro(), i % 2 ? 12 : 3);
    f.PulaLinha();
    EXPECT_EQ(f.LinhaAtual(), 70001);
    EXPECT_EQ(MensagemDoLimite(f), "A linha 70001 passa de 65536 caracteres, o maior comprimento de linha aceito");
}

// The bound holds for every line the reader goes through, not only those
// LeLinha takes whole: the rest of a record line that PulaLinha skips, the
// blanks before a number.
TEST(LeituraLimitada, LinhaLidaEmParteOuPuladaTambemTemOLimite)
{
    PastaTemporaria pasta;
    const std::size_t limite = ArquivoTextoLeitura::MaxBytesLinha;
    const std::string nome = pasta.Caminho("f.dat");
    const struct {
        const char* nome;
        std::string bytes;
        std::function<void(ArquivoTextoLeitura&)> le;  // reads line 2 as the reader would
    } casos[] = {
        {"comentário pulado", "1\r\n2 3 " + std::string(70000, 'x') + "\r\n4\r\n",
         [](ArquivoTextoLeitura& f) {
             EXPECT_EQ(f.LeInteiro(), 2);
             EXPECT_EQ(f.LeInteiro(), 3);
             f.PulaLinha();
         }},
        {"brancos antes de um número", "1\r\n" + std::string(limite + 1, ' ') + "5\r\n",
         [](ArquivoTextoLeitura& f) { f.LeInteiro(); }},
        {"brancos até o fim do arquivo", "1\r\n" + std::string(limite + 1, ' '),
         [](ArquivoTextoLeitura& f) { f.FimAposBrancos(); }},
    };
    for (const auto& c : casos) {
        GravaBytes(nome, c.bytes);
        ArquivoTextoLeitura f(nome);
        EXPECT_EQ(f.LeInteiro(), 1) << c.nome;
        f.PulaLinha();
        try {
            c.le(f);
            ADD_FAILURE() << c.nome;
        } catch (const ErroLimite& e) {
            EXPECT_STREQ(e.what(), "A linha 2 passa de 65536 caracteres, o maior comprimento de linha aceito") << c.nome;
        }
    }

    // At the bound, a line skipped in part is read as before.
    GravaBytes(nome, "1 " + std::string(limite - 2, 'x') + "\r\n7\n" + std::string(limite - 1, ' ') + "8");
    ArquivoTextoLeitura f(nome);
    EXPECT_EQ(f.LeInteiro(), 1);
    f.PulaLinha();
    EXPECT_EQ(f.LeInteiro(), 7);
    EXPECT_EQ(f.LeInteiro(), 8);
    EXPECT_TRUE(f.FimDeArquivo());
}

// Sparse files: as large as they say, with no disk behind them.
TEST(LeituraLimitada, ArquivoAcimaDoLimiteParaAntesDoPrimeiroByte)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Caminho("grande.dat");
    GravaBytes(nome, "");
    ASSERT_EQ(::truncate(nome.c_str(), ArquivoTextoLeitura::MaxBytesArquivo + 1), 0);
    ArquivoTextoLeitura grande(nome);
    EXPECT_EQ(MensagemDoLimite(grande), "O arquivo passa de 67108864 bytes (64 MiB), o maior tamanho aceito");

    // At the bound the file is read, and its line of zeros stops it.
    ASSERT_EQ(::truncate(nome.c_str(), ArquivoTextoLeitura::MaxBytesArquivo), 0);
    ArquivoTextoLeitura noLimite(nome);
    EXPECT_EQ(MensagemDoLimite(noLimite), "A linha 1 passa de 65536 caracteres, o maior comprimento de linha aceito");
}

} // namespace
