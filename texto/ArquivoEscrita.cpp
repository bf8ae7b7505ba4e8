#include "texto/ArquivoEscrita.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "texto/Erros.h"

namespace {

// The file a replacement puts in place: the name itself, or the file that a
// link of that name points to.
std::string SegueLink(const std::string& nome)
{
    struct stat info{};
    if (::lstat(nome.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return nome;
    char* real = ::realpath(nome.c_str(), nullptr);
    if (!real) return nome;
    std::string resolvido(real);
    std::free(real);
    return resolvido;
}

// The folder of a path: "." for a bare name, "/" for a file at the root.
std::string PastaDe(const std::string& caminho)
{
    const auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

// Six letters or digits that differ from call to call; a clash with an
// existing file is caught by O_EXCL and another name is drawn.
std::string Sufixo()
{
    static unsigned long long contador = 0;
    timespec agora{};
    ::clock_gettime(CLOCK_REALTIME, &agora);
    unsigned long long x = static_cast<unsigned long long>(agora.tv_nsec) ^
                           (static_cast<unsigned long long>(::getpid()) << 32) ^ (++contador * 0x9E3779B97F4A7C15ULL);
    static const char Letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (int i = 0; i < 6; ++i, x /= 36) s += Letras[x % 36];
    return s;
}

} // namespace

ArquivoTextoEscrita::ArquivoTextoEscrita(const std::string& nome, Modo modo) : nome_(nome)
{
    if (modo == Modo::Substituicao && !nome.empty()) {
        destino_ = SegueLink(nome);
        struct stat info{};
        const bool existe = ::stat(destino_.c_str(), &info) == 0;
        if (existe && S_ISDIR(info.st_mode)) throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, EISDIR));
        // A file the saver may not write stays so: the rename would get
        // past its permission bits, which only guard its contents.
        if (existe && ::faccessat(AT_FDCWD, destino_.c_str(), W_OK, AT_EACCESS) != 0)
            throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, errno));
        if (!existe || S_ISREG(info.st_mode)) {
            temAntigo_ = existe;
            permissoes_ = info.st_mode & 07777;
            dono_ = info.st_uid;
            grupo_ = info.st_gid;
            AbreProvisorio();
            return;
        }
    }
    fd_ = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("criar", nome, errno));
    struct stat info{};
    cortaAoFechar_ = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

// Creates the new file, hidden, in the folder of the one it replaces; with
// mode 0666 less the umask, as a file created in place would have.
void ArquivoTextoEscrita::AbreProvisorio()
{
    const std::string pasta = PastaDe(destino_);
    int codigo = EEXIST;
    for (int tentativa = 0; tentativa < 100 && codigo == EEXIST; ++tentativa) {
        provisorio_ = pasta + "/.quovara-" + Sufixo() + ".tmp";
        fd_ = ::open(provisorio_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) return;
        codigo = errno;
    }
    provisorio_.clear();
    throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, codigo));
}

ArquivoTextoEscrita::~ArquivoTextoEscrita() { Abandona(); }

// Closes without reporting: a file written over is cut to what the system
// took, a new file not yet in place is removed.
void ArquivoTextoEscrita::Abandona()
{
    if (fd_ >= 0) {
        if (cortaAoFechar_ && ::ftruncate(fd_, escritos_) != 0) {}  // nothing more can be done
        ::close(fd_);
    }
    fd_ = -1;
    if (!provisorio_.empty()) ::unlink(provisorio_.c_str());
    provisorio_.clear();
}

// Fills the buffer, writing it out each time it is full.
void ArquivoTextoEscrita::EscreveAlemDoBuffer(std::string_view bytes)
{
    if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, EBADF));
    while (!bytes.empty()) {
        if (usados_ == TamanhoBuffer) Descarrega();
        const std::size_t n = std::min(bytes.size(), TamanhoBuffer - usados_);
        std::memcpy(buffer_.get() + usados_, bytes.data(), n);
        usados_ += n;
        bytes.remove_prefix(n);
    }
}

// Writes the buffer out. A refused write loses the file: it is closed (and
// a new file removed), so that nothing written after the failure can reach
// the disk and Fecha cannot pass it off as complete.
void ArquivoTextoEscrita::Descarrega()
{
    std::size_t feito = 0;
    while (feito < usados_) {
        const ssize_t n = ::write(fd_, buffer_.get() + feito, usados_ - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int codigo = n < 0 ? errno : EIO;
            usados_ = 0;
            Abandona();
            falhou_ = true;
            throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, codigo));
        }
        feito += static_cast<std::size_t>(n);
        escritos_ += n;
    }
    usados_ = 0;
}

void ArquivoTextoEscrita::Fecha()
{
    if (falhou_) throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, EIO));
    if (fd_ < 0) return;
    Descarrega();
    if (!provisorio_.empty()) {
        Substitui();
        return;
    }
    if (cortaAoFechar_ && ::ftruncate(fd_, escritos_) != 0) {
        const int codigo = errno;
        Abandona();
        falhou_ = true;
        throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, codigo));
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        falhou_ = true;
        throw ErroEntradaSaida(MensagemErroSistema("fechar", nome_, errno));
    }
}

// The new file, complete: the old file's permission bits and owner, on the
// disk, closed, then renamed over the old name. Any failure removes it and
// leaves the old file as it was.
void ArquivoTextoEscrita::Substitui()
{
    const auto falha = [this](const char* acao, int codigo) {
        Abandona();
        falhou_ = true;
        throw ErroEntradaSaida(MensagemErroSistema(acao, nome_, codigo));
    };
    if (temAntigo_) {
        // Only the superuser may give a file away: elsewhere the new file
        // keeps the saver as its owner, which is no failure of the save.
        if (::fchown(fd_, dono_, grupo_) != 0) {}
        if (::fchmod(fd_, permissoes_) != 0) falha("escrever em", errno);
    }
    if (::fsync(fd_) != 0) falha("escrever em", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) falha("fechar", errno);
    if (::rename(provisorio_.c_str(), destino_.c_str()) != 0) falha("substituir", errno);
    provisorio_.clear();
}
