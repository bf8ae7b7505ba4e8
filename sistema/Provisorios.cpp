#include "sistema/Provisorios.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Sinais[] = {SIGTERM, SIGHUP, SIGINT};

// One recorded file. `ativo` is set last and cleared first, so that the
// handler never sees a half-written entry.
struct Provisorio {
    volatile std::sig_atomic_t ativo = 0;
    int pasta = -1;
    pid_t processo = 0;
    char nome[64] = {};
};

// A save, a report and a drawing at once are the most a program keeps;
// a file beyond these is only removed by its writer.
Provisorio provisorios[8];
bool instalado = false;

// Only calls that are safe in a signal handler.
void AoSinal(int sinal)
{
    const int erro = errno;
    const pid_t eu = ::getpid();
    for (const Provisorio& p : provisorios)
        if (p.ativo && p.processo == eu) ::unlinkat(p.pasta, p.nome, 0);
    struct sigaction padrao{};
    padrao.sa_handler = SIG_DFL;
    ::sigaction(sinal, &padrao, nullptr);
    // Held back until the handler returns, then handled by default: the
    // process ends as the signal ends it.
    ::raise(sinal);
    errno = erro;
}

void InstalaUmaVez()
{
    if (instalado) return;
    instalado = true;
    struct sigaction nossa{};
    nossa.sa_handler = AoSinal;
    sigemptyset(&nossa.sa_mask);
    for (const int s : Sinais) sigaddset(&nossa.sa_mask, s);
    nossa.sa_flags = SA_RESTART;
    for (const int s : Sinais) {
        struct sigaction atual{};
        if (::sigaction(s, nullptr, &atual) != 0) continue;
        if (!(atual.sa_flags & SA_SIGINFO) && atual.sa_handler == SIG_DFL) ::sigaction(s, &nossa, nullptr);
    }
}

// The three signals held back while it lives.
class SinaisRetidos {
public:
    SinaisRetidos()
    {
        sigset_t retidos;
        sigemptyset(&retidos);
        for (const int s : Sinais) sigaddset(&retidos, s);
        ::pthread_sigmask(SIG_BLOCK, &retidos, &antes_);
    }
    ~SinaisRetidos() { ::pthread_sigmask(SIG_SETMASK, &antes_, nullptr); }
    SinaisRetidos(const SinaisRetidos&) = delete;
    SinaisRetidos& operator=(const SinaisRetidos&) = delete;

private:
    sigset_t antes_;
};

} // namespace

int CriaProvisorio(int pasta, const char* nome, int& registro)
{
    registro = -1;
    InstalaUmaVez();
    const SinaisRetidos retidos;
    const int fd = ::openat(pasta, nome, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || std::strlen(nome) >= sizeof provisorios[0].nome) return fd;
    for (int i = 0; i < static_cast<int>(std::size(provisorios)); ++i) {
        Provisorio& p = provisorios[i];
        if (p.ativo) continue;
        p.pasta = pasta;
        p.processo = ::getpid();
        std::strcpy(p.nome, nome);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        p.ativo = 1;
        registro = i;
        break;
    }
    return fd;
}

void EsqueceProvisorio(int registro)
{
    if (registro < 0 || registro >= static_cast<int>(std::size(provisorios))) return;
    provisorios[registro].ativo = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}
