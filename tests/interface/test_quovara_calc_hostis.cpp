// quovara-calc against files and folders set up as an attacker or an
// unlucky user would: each run ends in time with its status and message,
// writes through no link, and leaves the files it must keep byte for byte
// and no temporary file behind.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ApoioTestes.h"

namespace {

// Runs the program once for each entry of a table and checks what the run leaves on disk as well
// as what it says. An entry pairs a function that fills an empty folder with the arguments, the
// exit status and the exact error text, so a new situation needs only a new entry. The test loop
// fills the folder, reads the files to be kept, runs the command under a time limit, and then
// compares. Standard output is captured but not compared, since several entries close it or send
// it elsewhere.
struct Caso {
    const char* nome;
    std::function<void(const PastaTemporaria&)> prepara;
    std::string argumentos;  // run in the folder
    int status;
    std::string erros;
    std::vector<std::string> intactos;  // files (links followed) that keep their bytes
    std::vector<std::string> comuns;    // names that are regular files afterwards
};

// Works on a copy inside the temporary folder, so a run that damages its data file cannot spoil
// the shared example for later tests.
void Copia(const PastaTemporaria& pasta, const std::string& exemplo, const std::string& nome)
{
    GravaBytes(pasta.Caminho(nome), LeBytes(Exemplo(exemplo)));
}

// The target is stored as given and need not exist yet. Being relative, it resolves from the
// folder that holds the link, which is also where the program runs.
void Link(const PastaTemporaria& pasta, const char* alvo, const char* nome)
{
    // A failed ASSERT leaves only this helper: the case still runs, with the failure already
    // recorded.
    ASSERT_EQ(::symlink(alvo, pasta.Caminho(nome).c_str()), 0) << nome;
}

// No process ever opens the other end, so a plain blocking open of this name would wait forever.
// The cases use it as data file, as saved file and as report.
void Cano(const PastaTemporaria& pasta, const char* nome)
{
    ASSERT_EQ(::mkfifo(pasta.Caminho(nome).c_str(), 0600), 0) << nome;
}

// A Unix socket bound to the name, which stays in the folder.
void Soquete(const PastaTemporaria& pasta, const char* nome)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    const std::string caminho = pasta.Caminho(nome);
    // Strictly less, because the path needs a zero after it: the structure starts zeroed and the
    // copy below adds no terminator.
    ASSERT_LT(caminho.size(), sizeof endereco.sun_path);
    caminho.copy(endereco.sun_path, caminho.size());
    // EXPECT rather than ASSERT, so that the descriptor is still closed when bind fails. Closing
    // it does not remove the name.
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco), 0) << nome;
    ::close(s);
}

// A node's record line with a long comment after its values: the reader
// reads the values and skips the rest of the line.
void ComentarioLongo(const PastaTemporaria& pasta)
{
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    const std::string no = "    2              4              0";
    bytes.replace(bytes.find(no), no.size(), no + " " + std::string(70000, 'x'));
    GravaBytes(pasta.Caminho("k.dat"), bytes);
}

// The largest long double: read whole, but the tables' 12 digits round it
// above itself, so the file saved from them cannot be read back.
void MaiorReal(const PastaTemporaria& pasta)
{
    std::string bytes = LeBytes(Exemplo("trelica-exemplo.dat"));
    // At 12 significant digits 1.18973149535723... becomes 1.18973149536, which with the exponent
    // 4932 is beyond the largest value. The case saves m.dat over itself and expects the original
    // bytes to survive the refusal.
    bytes.replace(bytes.find("                 200"), 20, " 1.18973149535723176502E4932");
    GravaBytes(pasta.Caminho("m.dat"), bytes);
}

// Opening lines shared by several expected messages. Each ends in a newline because the error
// output is compared whole, and the reason follows on the next line.
const std::string Recusa = "Dados incorretos. Cálculo não efetuado\n";
const std::string NaoAbre = "Não foi possível abrir\n";
const std::string LinhaLonga = "A linha 2 passa de 65536 caracteres, o maior comprimento de linha aceito\n";

// Statuses in the table: 0 for a finished run, 1 for data that cannot be opened, 2 for a reading
// that stops, 3 for a refused report, 4 for a failed save, 5 for a refused drawing or figure, 7
// for standard output that cannot be written. The preparing functions run only when the test calls
// them, one folder at a time.
std::vector<Caso> Casos()
{
    return {
        {"links com os nomes do relatório e do desenho",
         [](const PastaTemporaria& p) {
             Copia(p, "ponte.dat", "a.dat");
             GravaBytes(p.Caminho("notas.txt"), "notas\n");
             GravaBytes(p.Caminho("outro.txt"), "outro\n");
             // Writing through this link would change notas.txt. The case wants that file
             // unchanged and a.sai turned into a regular file, so the report has to replace the
             // link itself; the drawing is held to the same below.
             Link(p, "notas.txt", "a.sai");
             Link(p, "outro.txt", "desenho.wmf");
         },
         "--desenho a.dat", 0, "", {"a.dat", "notas.txt", "outro.txt"}, {"a.sai", "desenho.wmf"}},
        {"relatório que é um link simbólico para os dados",
         [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "b.dat"); Link(p, "b.dat", "b.sai"); },
         "b.dat", 0, "", {"b.dat"}, {"b.sai"}},
        {"relatório que é outro nome do arquivo de dados",
         [](const PastaTemporaria& p) {
             Copia(p, "ponte.dat", "c.dat");
             // A hard link: both names share one file, and no link is there to be noticed.
             // Truncating c.sai in place would empty c.dat too, so the case passes only if the
             // report is a new file that takes over the name.
             ASSERT_EQ(::link(p.Caminho("c.dat").c_str(), p.Caminho("c.sai").c_str()), 0);
         },
         "c.dat", 0, "", {"c.dat"}, {"c.sai"}},
        {"dados lidos pelo nome do relatório",
         [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "d.sai"); Link(p, "d.sai", "d.dat"); },
         "d.dat", 3, Recusa + "O relatório \"d.sai\" substituiria o próprio arquivo de dados\n", {"d.sai"}, {}},
        {"dados lidos pelo nome do desenho",
         [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "desenho.wmf"); Link(p, "desenho.wmf", "e.dat"); },
         "--desenho e.dat", 5, "Não foi possível gravar desenho.wmf: substituiria o próprio arquivo de dados\n",
         {"desenho.wmf"}, {"desenho.wmf"}},
        {"figura com o nome dos dados",
         [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "f.dat"); Link(p, "f.dat", "f.svg"); },
         "--figura estrutura f.dat f.svg", 5,
         "Não foi possível gravar a figura\nA figura \"f.svg\" substituiria o próprio arquivo de dados\n", {"f.dat"},
         {"f.dat"}},
        {"/dev/zero", [](const PastaTemporaria&) {}, "/dev/zero", 1,
         NaoAbre + "Não foi possível abrir \"/dev/zero\": não é um arquivo comum\n", {}, {}},
        {"linha de título sem fim",
         [](const PastaTemporaria& p) { GravaBytes(p.Caminho("e.dat"), "TRELI\xC7" "A\r\n" + std::string(1 << 20, 'x')); },
         "e.dat", 2, "Leitura interrompida na etapa 1 (LerCabecalho)\n" + LinhaLonga, {"e.dat"}, {}},
        {"arquivo de 1 GiB",
         [](const PastaTemporaria& p) {
             // The literal is split after \xC7 because A is a hexadecimal digit and would
             // otherwise be read as part of the escape.
             GravaBytes(p.Caminho("g.dat"), "TRELI\xC7" "A\r\n");
             // Extends the file to 1 GiB without writing the bytes, so preparation stays quick
             // where the file system keeps holes. The file is left out of the unchanged list,
             // which would load the whole GiB into memory twice.
             ASSERT_EQ(::truncate(p.Caminho("g.dat").c_str(), 1 << 30), 0);
         },
         "g.dat", 2,
         "Leitura interrompida na etapa 1 (LerCabecalho)\n"
         "O arquivo passa de 67108864 bytes (64 MiB), o maior tamanho aceito\n",
         {}, {}},
        {"cano com o nome do arquivo de dados", [](const PastaTemporaria& p) { Cano(p, "f.dat"); }, "f.dat", 1,
         NaoAbre + "Não foi possível abrir \"f.dat\": não é um arquivo comum\n", {}, {}},
        {"soquete com o nome do arquivo de dados", [](const PastaTemporaria& p) { Soquete(p, "s.dat"); }, "s.dat", 1,
         NaoAbre + "Não foi possível abrir \"s.dat\": não é um arquivo comum\n", {}, {}},
        {"/dev/tty", [](const PastaTemporaria&) {}, "/dev/tty", 1,
         NaoAbre + "Não foi possível abrir \"/dev/tty\": não é um arquivo comum\n", {}, {}},
        {"comentário de 70 kB numa linha de nó", ComentarioLongo, "--verifica k.dat", 2,
         "Leitura interrompida na etapa 2 (LerCoordenadas)\n"
         "A linha 5 passa de 65536 caracteres, o maior comprimento de linha aceito\n",
         {"k.dat"}, {}},
        {"cano com o nome do arquivo salvo",
         [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "a.dat"); Cano(p, "s.dat"); },
         "--regrava a.dat s.dat", 4, "Não foi possível salvar\nNão foi possível criar \"s.dat\": nenhum programa está lendo (dispositivo ou endereço inexistente)\n",
         {"a.dat"}, {}},
        {"cano com o nome do relatório",
         [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "h.dat"); Cano(p, "h.sai"); },
         "h.dat", 3, Recusa + "Não foi possível criar \"h.sai\": nenhum programa está lendo (dispositivo ou endereço inexistente)\n", {"h.dat"}, {}},
        {"pasta com o nome do arquivo de dados",
         [](const PastaTemporaria& p) { std::filesystem::create_directory(p.Caminho("p.dat")); }, "p.dat", 1,
         NaoAbre + "Não foi possível abrir \"p.dat\": é uma pasta\n", {}, {}},
        {"maior real salvo sobre o próprio arquivo", MaiorReal, "--regrava m.dat m.dat", 4,
         "Não foi possível salvar\nLeitura interrompida na etapa 4 (LerPropElasticas)\n"
         "linha 12: \"1.18973149536E4932\" passa do maior número real aceito\n"
         "O arquivo \"m.dat\" ficou como estava.\n",
         {"m.dat"}, {}},
        {"saída padrão fechada", [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "a.dat"); }, "a.dat >&-", 7,
         "Não foi possível escrever na saída padrão o caminho do relatório \"a.sai\"\n", {"a.dat"}, {"a.sai"}},
        {"saída padrão cheia", [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "a.dat"); }, "a.dat >/dev/full",
         7, "Não foi possível escrever na saída padrão o caminho do relatório \"a.sai\"\n", {"a.dat"}, {"a.sai"}},
        {"ajuda com a saída padrão fechada", [](const PastaTemporaria&) {}, "--help >&-", 7,
         "Não foi possível escrever a ajuda na saída padrão\n", {}, {}},
        {"versão com a saída padrão cheia", [](const PastaTemporaria&) {}, "--version >/dev/full", 7,
         "Não foi possível escrever a versão na saída padrão\n", {}, {}},
        {"verificação com a saída padrão cheia", [](const PastaTemporaria& p) { Copia(p, "ponte.dat", "a.dat"); },
         "--confere a.dat >/dev/full", 7, "Não foi possível escrever na saída padrão o que a verificação encontrou\n",
         {"a.dat"}, {}},
    };
}

TEST(QuovaraCalcHostil, CadaCasoTerminaATempoSemEstragarNenhumArquivo)
{
    for (const Caso& c : Casos()) {
        // Created inside the loop, so no case sees the files, links or pipes of another.
        PastaTemporaria pasta;
        c.prepara(pasta);
        std::map<std::string, std::string> antes;
        // Has to come after the preparation and before the run. A link is read through to its
        // target, so the bytes compared are those of the file it leads to.
        for (const std::string& nome : c.intactos) antes[nome] = LeBytes(pasta.Caminho(nome));

        // A run that hangs is cut by timeout (status 124) and fails here.
        std::string saida, erros;
        const auto inicio = std::chrono::steady_clock::now();
        // The arguments go to the shell unquoted on purpose: endings such as >&- and >/dev/full
        // must act as redirections. They apply to timeout, and the program inherits the closed or
        // full output from it.
        const int status = ExecutaComando("cd '" + pasta.Caminho() + "' && timeout 30 '" + QUOVARA_CALC + "' " +
                                              c.argumentos,
                                          &saida, &erros);
        const auto duracao = std::chrono::steady_clock::now() - inicio;

        EXPECT_EQ(status, c.status) << c.nome;
        EXPECT_EQ(erros, c.erros) << c.nome;
        // Tighter than the 30 seconds of timeout: a run that ends correctly after 8 seconds passes
        // the status check and fails here.
        EXPECT_LT(duracao, std::chrono::seconds(5)) << c.nome;
        for (const auto& [nome, bytes] : antes) EXPECT_EQ(LeBytes(pasta.Caminho(nome)), bytes) << c.nome << ": " << nome;
        // Unchanged bytes alone would not show whether a link was replaced or left in place, so
        // the kind of file is checked separately.
        for (const std::string& nome : c.comuns) EXPECT_TRUE(EhArquivoComum(pasta.Caminho(nome))) << c.nome << ": " << nome;
        // Checked after failed runs as well as good ones, since a refused write must also clear
        // away its temporary file.
        for (const std::string& nome : ArquivosDaPasta(pasta.Caminho()))
            EXPECT_EQ(nome.find(".quovara-"), std::string::npos) << c.nome << ": " << nome;
    }
}

} // namespace
