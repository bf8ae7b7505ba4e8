/*
 * Gives the tests files, temporary folders, a locale and child processes. What a test changes in
 * its own process (current folder, locale, size limit) is held by an object whose destructor puts
 * it back, so these objects must be destroyed in the reverse order of their creation. Commands and
 * launched programs write to two files in a temporary folder, which are read once the child has
 * ended; files, unlike pipes, cannot fill up and block it.
 */
#include "ApoioTestes.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "texto/Cp1252.h"

namespace fs = std::filesystem;

std::string LeBytes(const std::string& caminho)
{
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void GravaBytes(const std::string& caminho, std::string_view bytes)
{
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) ADD_FAILURE() << "não gravou " << caminho;
}

bool ArquivoExiste(const std::string& caminho) { return fs::exists(caminho); }

bool EhArquivoComum(const std::string& nome)
{
    struct stat info{};
    return ::lstat(nome.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

PastaTemporaria::PastaTemporaria()
{
    // mkdtemp writes the chosen name over the six X's, so the string must be modifiable.
    std::string modelo = (fs::temp_directory_path() / "quovara-XXXXXX").string();
    if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp");
    pasta_ = modelo;
}

PastaTemporaria::~PastaTemporaria()
{
    std::error_code ec;
    // A test may have taken away the owner's permissions on the folder, and remove_all could then
    // not empty it. Both calls take an error_code because a destructor must not throw.
    fs::permissions(pasta_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(pasta_, ec);
}

// The base class has already created the new folder when the current one is noted here; the change
// of folder comes last.
PastaAtualTemporaria::PastaAtualTemporaria() : anterior_(fs::current_path().string())
{
    fs::current_path(Caminho());
}

PastaAtualTemporaria::~PastaAtualTemporaria()
{
    // Runs before the base destructor, so the process has left the folder by the time it is
    // removed.
    std::error_code ec;
    fs::current_path(anterior_, ec);
}

std::string Exemplo(const std::string& nome) { return std::string(QUOVARA_EXEMPLOS) + "/" + nome; }
std::string DadoTeste(const std::string& nome) { return std::string(QUOVARA_DADOS_TESTE) + "/" + nome; }
std::string RelatorioGuardado(const std::string& nome)
{
    return std::string(QUOVARA_RELATORIOS_GUARDADOS) + "/" + nome;
}

std::string Cp1252(std::string_view utf8)
{
    const auto bytes = Utf8ParaCp1252(utf8);
    if (!bytes) {
        ADD_FAILURE() << "texto fora do Windows-1252: " << utf8;
        return {};
    }
    return *bytes;
}

std::string LinhasCrLf(std::initializer_list<std::string_view> linhas)
{
    std::string saida;
    for (const auto linha : linhas) saida += Cp1252(linha) + "\r\n";
    return saida;
}

std::string PastaLocalePtBr()
{
    // The static keeps the first result, an empty string included: a failed localedef is not tried
    // again in this process.
    static const std::string pasta = [] {
        std::string modelo = (fs::temp_directory_path() / "quovara-locale-XXXXXX").string();
        if (!mkdtemp(modelo.data())) return std::string();
        const std::string comando = "localedef -i pt_BR -f UTF-8 '" + modelo + "/pt_BR.UTF-8' >/dev/null 2>&1";
        const int r = std::system(comando.c_str());
        // localedef exits 1 on mere warnings; the compiled locale is what counts.
        if (!fs::exists(modelo + "/pt_BR.UTF-8/LC_NUMERIC")) {
            (void)r;
            return std::string();
        }
        return modelo;
    }();
    return pasta;
}

LocaleBrasileiro::LocaleBrasileiro()
{
    const std::string pasta = PastaLocalePtBr();
    if (pasta.empty()) return;
    // Must come before setlocale, which looks for the locale's files in LOCPATH.
    setenv("LOCPATH", pasta.c_str(), 1);
    ativo_ = std::setlocale(LC_ALL, "pt_BR.UTF-8") != nullptr;
}

LocaleBrasileiro::~LocaleBrasileiro()
{
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

int ExecutaComando(const std::string& comando, std::string* saida, std::string* erros)
{
    PastaTemporaria pasta;
    const std::string arqSaida = pasta.Caminho("saida"), arqErros = pasta.Caminho("erros");
    // The parentheses make the redirections cover the whole command: in "a; b" the output of both
    // is caught, not just that of b.
    const std::string linha = "(" + comando + ") >'" + arqSaida + "' 2>'" + arqErros + "'";
    const int estado = std::system(linha.c_str());
    if (saida) *saida = LeBytes(arqSaida);
    if (erros) *erros = LeBytes(arqErros);
    // -1 stands for a shell that did not exit normally, so it cannot be confused with an exit
    // status, 0 to 255.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

Execucao Executa(const std::string& comando)
{
    Execucao e;
    e.status = ExecutaComando(comando, &e.saida, &e.erros);
    return e;
}

LimiteTamanhoArquivo::LimiteTamanhoArquivo(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &antes_);
    // Ignored before the limit drops, and restored by the destructor only after the limit is back,
    // so no write in between can meet the low limit with the signal active.
    sinal_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes_;
    // Only the soft limit changes: lowering the hard one could not be undone without privilege.
    limite.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limite) != 0) ADD_FAILURE() << "setrlimit(RLIMIT_FSIZE)";
}

LimiteTamanhoArquivo::~LimiteTamanhoArquivo()
{
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, sinal_);
}

std::vector<std::string> ArquivosDaPasta(const std::string& pasta)
{
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta)) nomes.push_back(entrada.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// Two pipes: the child tells it has stopped on one and waits on the other
// until the parent closes it, which it does only after the signal was sent:
// a signal pending when the child wakes is handled before the child goes on.
int InterrompeComSinal(const std::function<void(const std::function<void()>& para)>& trabalho, int sinal)
{
    int parou[2], segue[2];
    if (::pipe(parou) != 0 || ::pipe(segue) != 0) throw std::runtime_error("pipe");
    const pid_t filho = ::fork();
    if (filho < 0) throw std::runtime_error("fork");
    if (filho == 0) {
        ::close(parou[0]);
        ::close(segue[1]);
        // The read blocks until every write end of `segue` is closed. The child closed its own
        // copy above; had it kept that, the end of file would never come.
        const auto para = [&] {
            char c = 'p';
            if (::write(parou[1], &c, 1) != 1) ::_exit(3);
            while (::read(segue[0], &c, 1) > 0) {}
        };
        // Every way out of the child is _exit, so it never returns into the test program copied by
        // fork nor runs its exit handlers.
        try {
            trabalho(para);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(parou[1]);
    ::close(segue[0]);
    char c;
    // Work that ends without calling `para` closes the pipe, read returns 0 and no signal is sent.
    // This needs the parent's own copy of parou[1] closed first.
    if (::read(parou[0], &c, 1) == 1) ::kill(filho, sinal);
    ::close(segue[1]);
    ::close(parou[0]);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    return estado;
}

namespace {

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void ExecutaNoFilho(const Lancamento& l, char* const* argv, int saida, int erros)
{
    if (l.pasta >= 0 && ::fchdir(l.pasta) != 0) ::_exit(127);
    struct sigaction padrao{};
    padrao.sa_handler = SIG_DFL;
    // Ignored signals stay ignored through exec. SIGALRM is reset as well, since the alarm set
    // below survives exec and must be able to end the program.
    for (const int sinal : {SIGPIPE, SIGXFSZ, SIGALRM}) ::sigaction(sinal, &padrao, nullptr);
    sigset_t nenhum;
    sigemptyset(&nenhum);
    ::sigprocmask(SIG_SETMASK, &nenhum, nullptr);
    if (l.limiteArquivo) {
        struct rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = *l.limiteArquivo;
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(127);
    }
    // The copies made by dup2 do not carry O_CLOEXEC, so the program keeps 1 and 2 while the
    // originals close at exec.
    if (::dup2(saida, STDOUT_FILENO) < 0 || ::dup2(erros, STDERR_FILENO) < 0) ::_exit(127);
    // The groups go first: after setuid the process is no longer root and could not change them.
    if (l.usuarioComum && ::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(127);
    ::alarm(60);
    ::execv(argv[0], argv);
    ::_exit(127);
}

} // namespace

Execucao Lanca(const Lancamento& l)
{
    PastaTemporaria pasta;
    const std::string arqSaida = pasta.Caminho("saida"), arqErros = pasta.Caminho("erros");
    // Built before fork, because allocating memory in the child is not safe there. The pointers
    // refer to the strings of `l`, which outlive the call; execv does not modify them.
    std::vector<char*> argv;
    for (const std::string& a : l.argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int saida = ::open(arqSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int erros = ::open(arqErros.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (l.saidaSemLeitor) {
        int cano[2];
        if (::pipe2(cano, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        ::close(cano[0]);  // the reader is gone before the program starts
        ::close(saida);
        saida = cano[1];
    }
    const pid_t filho = ::fork();
    if (filho < 0) throw std::runtime_error("fork");
    if (filho == 0) ExecutaNoFilho(l, argv.data(), saida, erros);
    ::close(saida);
    ::close(erros);
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {}
    Execucao e;
    // For example, a program ended by SIGPIPE (13) gives 141.
    e.status = WIFEXITED(estado) ? WEXITSTATUS(estado) : WIFSIGNALED(estado) ? 128 + WTERMSIG(estado) : -1;
    e.saida = LeBytes(arqSaida);
    e.erros = LeBytes(arqErros);
    return e;
}
