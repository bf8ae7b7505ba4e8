// The new file that takes a name: a link in the way replaced, never written
// through; a pipe never waited for; the new file removed when its folder
// moves or a signal ends the process.
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "sistema/ArquivoEscrita.h"
#include "texto/Erros.h"

namespace {

using Modo = ArquivoTextoEscrita::Modo;

void Grava(const std::string& nome, Modo modo, std::string_view texto)
{
    ArquivoTextoEscrita f(nome, modo);
    f.Escreve(texto);
    f.Fecha();
}

// Whatever has the name, the new file takes it; what a link pointed to
// keeps its text, a folder its contents.
TEST(Troca, OQueTemONomeESubstituidoSemSerEscritoAtraves)
{
    const struct {
        const char* o_que;
        std::function<int(const std::string&)> prepara;  // 0 when done
    } casos[] = {
        {"nada", [](const std::string&) { return 0; }},
        {"um arquivo", [](const std::string& n) { GravaBytes(n, "antigo\r\n"); return 0; }},
        {"um link para outro arquivo", [](const std::string& n) { return ::symlink("alvo.txt", n.c_str()); }},
        {"um link quebrado", [](const std::string& n) { return ::symlink("nenhum.txt", n.c_str()); }},
        {"um link para uma pasta", [](const std::string& n) { return ::symlink("pasta", n.c_str()); }},
        {"outro nome do mesmo arquivo", [](const std::string& n) {
             return ::link((std::filesystem::path(n).parent_path() / "alvo.txt").c_str(), n.c_str());
         }},
    };
    for (const auto& c : casos) {
        PastaTemporaria pasta;
        GravaBytes(pasta.Caminho("alvo.txt"), "alvo\r\n");
        std::filesystem::create_directory(pasta.Caminho("pasta"));
        const std::string nome = pasta.Caminho("r.sai");
        ASSERT_EQ(c.prepara(nome), 0) << c.o_que;
        Grava(nome, Modo::Troca, "novo\r\n");
        EXPECT_TRUE(EhArquivoComum(nome)) << c.o_que;
        EXPECT_EQ(LeBytes(nome), "novo\r\n") << c.o_que;
        EXPECT_EQ(LeBytes(pasta.Caminho("alvo.txt")), "alvo\r\n") << c.o_que;
        EXPECT_TRUE(ArquivosDaPasta(pasta.Caminho("pasta")).empty()) << c.o_que;
        EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), (std::vector<std::string>{"alvo.txt", "pasta", "r.sai"})) << c.o_que;
    }
}

TEST(Troca, ArquivoAntigoDaSuasPermissoesEFicaSeONovoForAbandonado)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Caminho("r.sai");
    GravaBytes(nome, "antigo\r\n");
    ASSERT_EQ(::chmod(nome.c_str(), 0640), 0);
    Grava(nome, Modo::Troca, "novo\r\n");
    struct stat info{};
    ASSERT_EQ(::stat(nome.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    {
        ArquivoTextoEscrita f(nome, Modo::Troca);
        f.Escreve(std::string(70000, 'x'));  // past the buffer: some bytes are already on disk
    }
    EXPECT_EQ(LeBytes(nome), "novo\r\n");
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"r.sai"});
}

// As a file written in place keeps what reached it before a refused write,
// Fecha puts that in place, and still reports the failure.
TEST(Troca, EscritaRecusadaPoeNoLugarOQueOSistemaAceitou)
{
    PastaTemporaria pasta;
    const std::string nome = pasta.Caminho("r.sai");
    GravaBytes(nome, "antigo\r\n");
    {
        LimiteTamanhoArquivo limite(1000);
        ArquivoTextoEscrita f(nome, Modo::Troca);
        EXPECT_THROW(f.Escreve(std::string(100000, 'x')), ErroEntradaSaida);
        EXPECT_EQ(LeBytes(nome), "antigo\r\n");
        EXPECT_THROW(f.Fecha(), ErroEntradaSaida);
    }
    EXPECT_EQ(LeBytes(nome), std::string(1000, 'x'));
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"r.sai"});
}

// Opening a pipe for writing waits for a reader: nobody may be coming.
TEST(EscritaEmCano, SemLeitorFalhaNaHoraEmQualquerModo)
{
    PastaTemporaria pasta;
    const std::string cano = pasta.Caminho("cano");
    ASSERT_EQ(::mkfifo(cano.c_str(), 0600), 0);
    for (const Modo modo : {Modo::Direto, Modo::Substituicao, Modo::Troca}) {
        try {
            ArquivoTextoEscrita f(cano, modo);
            ADD_FAILURE() << static_cast<int>(modo);
        } catch (const ErroEntradaSaida& e) {
            EXPECT_EQ(std::string(e.what()), "Não foi possível criar \"" + cano + "\": nenhum programa está lendo (dispositivo ou endereço inexistente)");
        }
        EXPECT_TRUE(std::filesystem::is_fifo(cano));
    }
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"cano"});
}

// The folder moved away under the save: the name given is gone, the save
// fails, and the new file is removed from where the folder now is.
TEST(PastaRenomeada, ANovaFicaForaEOAntigoComoEstava)
{
    for (const Modo modo : {Modo::Substituicao, Modo::Troca}) {
        PastaTemporaria pasta;
        const std::string obra = pasta.Caminho("obra"), movida = pasta.Caminho("movida");
        std::filesystem::create_directory(obra);
        GravaBytes(obra + "/dados.dat", "antigo\r\n");
        ArquivoTextoEscrita f(obra + "/dados.dat", modo);
        f.Escreve("novo\r\n");
        ASSERT_EQ(::rename(obra.c_str(), movida.c_str()), 0);
        try {
            f.Fecha();
            ADD_FAILURE() << static_cast<int>(modo);
        } catch (const ErroEntradaSaida& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Não foi possível substituir \"" + obra + "/dados.dat\": arquivo ou pasta inexistente");
        }
        EXPECT_EQ(ArquivosDaPasta(movida), std::vector<std::string>{"dados.dat"}) << static_cast<int>(modo);
        EXPECT_EQ(LeBytes(movida + "/dados.dat"), "antigo\r\n");
    }
}

// A signal that ends the process while the new file is being written
// removes it first; the process still ends by that signal.
TEST(SinalDuranteAEscrita, RemoveONovoEDeixaOAntigo)
{
    for (const Modo modo : {Modo::Substituicao, Modo::Troca}) {
        for (const int sinal : {SIGTERM, SIGHUP, SIGINT}) {
            PastaTemporaria pasta;
            const std::string antigo = pasta.Caminho("dados.dat");
            GravaBytes(antigo, "antigo\r\n");
            const int estado = InterrompeComSinal(
                [&](const std::function<void()>& para) {
                    ArquivoTextoEscrita f(antigo, modo);
                    f.Escreve(std::string(70000, 'x'));
                    if (ArquivosDaPasta(pasta.Caminho()).size() != 2) ::_exit(4);  // the new file is there
                    para();
                    f.Fecha();
                },
                sinal);
            const std::string caso = std::to_string(static_cast<int>(modo)) + " " + strsignal(sinal);
            EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal) << caso << ": " << estado;
            EXPECT_EQ(LeBytes(antigo), "antigo\r\n") << caso;
            EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"dados.dat"}) << caso;
        }
    }
}

// A program run with SIGHUP ignored (nohup) keeps it ignored: the save
// goes on to its end.
TEST(SinalDuranteAEscrita, SinalIgnoradoContinuaIgnorado)
{
    PastaTemporaria pasta;
    const std::string antigo = pasta.Caminho("dados.dat");
    GravaBytes(antigo, "antigo\r\n");
    const int estado = InterrompeComSinal(
        [&](const std::function<void()>& para) {
            std::signal(SIGHUP, SIG_IGN);
            ArquivoTextoEscrita f(antigo, Modo::Substituicao);
            f.Escreve("novo\r\n");
            para();
            f.Fecha();
        },
        SIGHUP);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_EQ(LeBytes(antigo), "novo\r\n");
    EXPECT_EQ(ArquivosDaPasta(pasta.Caminho()), std::vector<std::string>{"dados.dat"});
}

} // namespace
