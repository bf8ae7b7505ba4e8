#include "texto/ArquivoEscrita.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "texto/Caminho.h"
#include "texto/Erros.h"
#include "texto/Provisorios.h"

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

// A file system that cannot exchange two names (or a name gone meanwhile):
// a plain rename does the same work.
bool TrocaIndisponivel(int codigo)
{
    return codigo == ENOENT || codigo == EINVAL || codigo == ENOSYS || codigo == EOPNOTSUPP;
}

} // namespace

ArquivoTextoEscrita::ArquivoTextoEscrita(const std::string& nome, Modo modo) : modo_(modo), nome_(nome)
{
    if (modo == Modo::Direto || nome.empty()) {
        modo_ = Modo::Direto;
        AbreNoLugar();
        return;
    }
    destino_ = modo == Modo::Substituicao ? SegueLink(nome) : nome;
    struct stat info{};
    const bool existe =
        (modo == Modo::Substituicao ? ::stat(destino_.c_str(), &info) : ::lstat(destino_.c_str(), &info)) == 0;
    if (existe && S_ISDIR(info.st_mode)) throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, EISDIR));
    const bool regular = existe && S_ISREG(info.st_mode);
    // A file the saver may not write stays so: the rename would get past its
    // permission bits, which only guard its contents. (A link is replaced,
    // whatever the file it points to allows.)
    if ((modo == Modo::Substituicao ? existe : regular) &&
        ::faccessat(AT_FDCWD, destino_.c_str(), W_OK, AT_EACCESS) != 0)
        throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, errno));
    if (existe && !regular && !(modo == Modo::Troca && S_ISLNK(info.st_mode))) {
        modo_ = Modo::Direto;
        AbreNoLugar();
        return;
    }
    existe_ = existe;
    temAntigo_ = regular;
    permissoes_ = info.st_mode & 07777;
    dono_ = info.st_uid;
    grupo_ = info.st_gid;
    AbreProvisorio();
}

// The name itself, opened for writing and emptied. A pipe is opened without
// waiting for a reader, then written as any pipe once one is there.
void ArquivoTextoEscrita::AbreNoLugar()
{
    fd_ = ::open(nome_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, errno));
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags != -1) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

// Creates the new file, hidden, in the folder of the one it replaces; with
// mode 0666 less the umask, as a file created in place would have.
void ArquivoTextoEscrita::AbreProvisorio()
{
    pasta_ = ::open(PastaDe(destino_).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (pasta_ < 0) throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, errno));
    int codigo = EEXIST;
    for (int tentativa = 0; tentativa < 100 && codigo == EEXIST; ++tentativa) {
        provisorio_ = ".quovara-" + Sufixo() + ".tmp";
        fd_ = CriaProvisorio(pasta_, provisorio_.c_str(), registro_);
        if (fd_ >= 0) return;
        codigo = errno;
    }
    provisorio_.clear();
    Esquece();
    throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, codigo));
}

ArquivoTextoEscrita::~ArquivoTextoEscrita()
{
    FechaSemRelatar();
    RemoveProvisorio();
}

void ArquivoTextoEscrita::FechaSemRelatar()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void ArquivoTextoEscrita::RemoveProvisorio()
{
    if (!provisorio_.empty()) ::unlinkat(pasta_, provisorio_.c_str(), 0);
    Esquece();
}

// The new file is in place or gone: nothing more to remove, and the folder
// is let go.
void ArquivoTextoEscrita::Esquece()
{
    EsqueceProvisorio(registro_);
    registro_ = -1;
    provisorio_.clear();
    if (pasta_ >= 0) ::close(pasta_);
    pasta_ = -1;
}

// A failure loses the file: it is closed (and a new file removed), so that
// nothing written after it can reach the disk and Fecha cannot pass it off
// as complete.
void ArquivoTextoEscrita::Falha(const char* acao, int codigo)
{
    falhou_ = true;
    FechaSemRelatar();
    RemoveProvisorio();
    throw ErroEntradaSaida(MensagemErroSistema(acao, nome_, codigo));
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

// Writes the buffer out. In Troca a refused write keeps the new file, with
// what the system took, for Fecha to put in place.
void ArquivoTextoEscrita::Descarrega()
{
    std::size_t feito = 0;
    while (feito < usados_) {
        const ssize_t n = ::write(fd_, buffer_.get() + feito, usados_ - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int codigo = n < 0 ? errno : EIO;
            usados_ = 0;
            if (modo_ != Modo::Troca) Falha("escrever em", codigo);
            falhou_ = true;
            FechaSemRelatar();
            throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, codigo));
        }
        feito += static_cast<std::size_t>(n);
    }
    usados_ = 0;
}

void ArquivoTextoEscrita::Fecha()
{
    if (falhou_) {
        if (modo_ == Modo::Troca && !provisorio_.empty()) TrocaPeloNome();
        throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, EIO));
    }
    Conclui();
    PoeNoLugar();
}

void ArquivoTextoEscrita::Conclui()
{
    if (falhou_) throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, EIO));
    if (fd_ < 0) return;
    Descarrega();
    if (!provisorio_.empty()) {
        ConcluiProvisorio();
        return;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        falhou_ = true;
        throw ErroEntradaSaida(MensagemErroSistema("fechar", nome_, errno));
    }
}

// The new file, complete: the old file's permission bits and owner, on the
// disk (Substituicao), closed. Any failure removes it.
void ArquivoTextoEscrita::ConcluiProvisorio()
{
    if (temAntigo_) {
        // Only the superuser may give a file away: elsewhere the new file
        // keeps the saver as its owner, which is no failure of the save.
        if (::fchown(fd_, dono_, grupo_) != 0) {}
        if (::fchmod(fd_, permissoes_) != 0) Falha("escrever em", errno);
    }
    if (modo_ == Modo::Substituicao && ::fsync(fd_) != 0) Falha("escrever em", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Falha("fechar", errno);
}

void ArquivoTextoEscrita::PoeNoLugar()
{
    if (provisorio_.empty()) return;
    if (falhou_) throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, EIO));
    if (fd_ >= 0) Conclui();
    if (modo_ == Modo::Troca) {
        TrocaPeloNome();
        return;
    }
    if (::renameat(pasta_, provisorio_.c_str(), AT_FDCWD, destino_.c_str()) != 0) Falha("substituir", errno);
    Esquece();
}

// The new file takes the name itself. Over an existing name the two are
// exchanged in one step and the old one, now under the new file's name,
// removed: a rename over an existing file would make ext4 write the new
// file out to the disk at once (its guard for files replaced by rename),
// several times the cost of writing it.
void ArquivoTextoEscrita::TrocaPeloNome()
{
    if (existe_) {
        if (::renameat2(pasta_, provisorio_.c_str(), AT_FDCWD, destino_.c_str(), RENAME_EXCHANGE) == 0) {
            ::unlinkat(pasta_, provisorio_.c_str(), 0);
            Esquece();
            return;
        }
        if (!TrocaIndisponivel(errno)) Falha("substituir", errno);
    }
    if (::renameat(pasta_, provisorio_.c_str(), AT_FDCWD, destino_.c_str()) != 0) Falha("substituir", errno);
    Esquece();
}

std::string ArquivoTextoEscrita::NomeDoNovo() const
{
    return provisorio_.empty() ? nome_ : PastaDe(destino_) + "/" + provisorio_;
}
