#pragma once
// Small helpers shared by the tests: files as bytes, a private temporary
// folder, data files written from UTF-8 lines, a Brazilian locale.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

std::string LeBytes(const std::string& caminho);
void GravaBytes(const std::string& caminho, std::string_view bytes);
bool ArquivoExiste(const std::string& caminho);
// A regular file by that name itself (a link to one is not).
bool EhArquivoComum(const std::string& nome);

// A folder of its own for one test, removed with everything in it.
class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
    const std::string& Caminho() const { return pasta_; }
    std::string Caminho(const std::string& nome) const { return pasta_ + "/" + nome; }

private:
    std::string pasta_;
};

// A folder of its own that is also the current folder while it lives (the
// drawing writes "desenho.wmf" into the current folder).
class PastaAtualTemporaria : public PastaTemporaria {
public:
    PastaAtualTemporaria();
    ~PastaAtualTemporaria();

private:
    std::string anterior_;
};

std::string Exemplo(const std::string& nome);     // a file of exemplos/
std::string DadoTeste(const std::string& nome);   // a file of tests/dados/
// A report of tests/relatorios/: the bytes a sample's analysis writes, kept
// to show that they stay the same.
std::string RelatorioGuardado(const std::string& nome);

// Windows-1252 bytes of a UTF-8 literal (fails the test if it cannot be held).
std::string Cp1252(std::string_view utf8);
// The lines joined with CR LF after each, in Windows-1252.
std::string LinhasCrLf(std::initializer_list<std::string_view> linhas);

// Generates pt_BR.UTF-8 once per process into a temporary LOCPATH and
// returns that folder (empty if localedef failed).
std::string PastaLocalePtBr();

// The C library under pt_BR.UTF-8 (its decimal separator a comma) for as
// long as the object lives, then back to "C"; Ativo() is false when the
// locale could not be generated or set.
class LocaleBrasileiro {
public:
    LocaleBrasileiro();
    ~LocaleBrasileiro();
    LocaleBrasileiro(const LocaleBrasileiro&) = delete;
    LocaleBrasileiro& operator=(const LocaleBrasileiro&) = delete;
    bool Ativo() const { return ativo_; }

private:
    bool ativo_ = false;
};

// Runs a command with /bin/sh; returns its exit status and fills the two
// outputs when given.
int ExecutaComando(const std::string& comando, std::string* saida = nullptr, std::string* erros = nullptr);

// A command's exit status and both of its outputs.
struct Execucao {
    int status;
    std::string saida, erros;
};
Execucao Executa(const std::string& comando);

// A program run as a child process, the way a shell that leaves every
// signal at its default action starts it: SIGPIPE and SIGXFSZ are set back
// to their default in the child whatever this process does with them, so
// that only the program's own handling of them shows.
struct Lancamento {
    std::vector<std::string> argumentos;  // the program's path first
    int pasta = -1;                       // its current folder, by descriptor (-1: this process's)
    std::optional<rlim_t> limiteArquivo;  // RLIMIT_FSIZE, in bytes (`ulimit -f`)
    bool saidaSemLeitor = false;          // standard output a pipe whose reader is gone
    bool usuarioComum = false;            // run as the user nobody (65534) when this process is root
};
// Its exit status as a shell gives it (128 + the signal that ended it; 127
// when it could not be started), and both of its outputs. A child that
// runs past 60 s is ended by SIGALRM.
Execucao Lanca(const Lancamento& lancamento);

// A limit on the size of the files this process writes, for as long as the
// object lives; SIGXFSZ is ignored, so a write past the limit fails with
// EFBIG: a full disk that even root cannot bypass.
class LimiteTamanhoArquivo {
public:
    explicit LimiteTamanhoArquivo(rlim_t bytes);
    ~LimiteTamanhoArquivo();
    LimiteTamanhoArquivo(const LimiteTamanhoArquivo&) = delete;
    LimiteTamanhoArquivo& operator=(const LimiteTamanhoArquivo&) = delete;

private:
    struct rlimit antes_{};
    void (*sinal_)(int) = nullptr;
};

// The names in a folder (hidden ones included), sorted.
std::vector<std::string> ArquivosDaPasta(const std::string& pasta);

// Runs `trabalho` in a child process (fork). When the work calls the
// function it is given, the child stops there: the parent sends it `sinal`
// and then lets it go on (which matters only when it survives the signal).
// Returns the child's wait status; a child that throws exits with 2.
int InterrompeComSinal(const std::function<void(const std::function<void()>& para)>& trabalho, int sinal);
