#include "sistema/ArquivoEscrita.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sistema/Caminho.h"
#include "texto/Erros.h"
#include "sistema/Provisorios.h"

namespace {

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
    EntraNaPasta();
    struct stat info{};
    const int segue = modo == Modo::Substituicao ? 0 : AT_SYMLINK_NOFOLLOW;
    const bool existe = ::fstatat(pasta_, destino_.c_str(), &info, segue) == 0;
    if (existe && S_ISDIR(info.st_mode)) Recusa(EISDIR);
    const bool regular = existe && S_ISREG(info.st_mode);
    // A file the saver may not write stays so: the rename would get past its
    // permission bits, which only guard its contents. (A link is replaced,
    // whatever the file it points to allows.)
    if ((modo == Modo::Substituicao ? existe : regular) &&
        ::faccessat(pasta_, destino_.c_str(), W_OK, AT_EACCESS) != 0)
        Recusa(errno);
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

// The folder of the entry the new file will replace, open, and the entry's
// name in it: in Substituicao the entry a link of that name points to, link
// after link (texto/Caminho.h); in Troca the name itself.
void ArquivoTextoEscrita::EntraNaPasta()
{
    EntradaDePasta entrada;
    if (modo_ == Modo::Substituicao) {
        entrada = SegueLinks(nome_);
    } else {
        entrada = {::open(PastaDe(nome_).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), NomeDe(nome_), nome_};
        if (entrada.pasta < 0) Recusa(errno);
    }
    pasta_ = entrada.pasta;
    destino_ = entrada.nome;
    caminho_ = entrada.caminho;
}

// The file cannot be created: nothing was, and the folder is let go.
void ArquivoTextoEscrita::Recusa(int codigo)
{
    Esquece();
    throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, codigo));
}

// The name itself (or, after its links were followed, the entry they lead
// to), opened for writing and emptied. A pipe is opened without waiting for
// a reader, then written as any pipe once one is there.
void ArquivoTextoEscrita::AbreNoLugar()
{
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK;
    fd_ = pasta_ >= 0 ? ::openat(pasta_, destino_.c_str(), flags, 0666) : ::open(nome_.c_str(), flags, 0666);
    if (fd_ < 0) Recusa(errno);
    Esquece();
    const int estado = ::fcntl(fd_, F_GETFL);
    if (estado != -1) ::fcntl(fd_, F_SETFL, estado & ~O_NONBLOCK);
}

// Creates the new file, hidden, in the folder of the one it replaces; with
// mode 0666 less the umask, as a file created in place would have. A folder
// the user may not write refuses it, whatever the old file allows: the
// message says it is the folder.
void ArquivoTextoEscrita::AbreProvisorio()
{
    int codigo = EEXIST;
    for (int tentativa = 0; tentativa < 100 && codigo == EEXIST; ++tentativa) {
        provisorio_ = ".quovara-" + Sufixo() + ".tmp";
        fd_ = CriaProvisorio(pasta_, provisorio_.c_str(), registro_);
        if (fd_ >= 0) return;
        codigo = errno;
    }
    provisorio_.clear();
    Esquece();
    if (codigo == EACCES) throw ErroEntradaSaida("Não foi possível criar \"" + nome_ + "\": " + PastaSemEscrita());
    throw ErroEntradaSaida(MensagemErroSistema("criar", nome_, codigo));
}

std::string ArquivoTextoEscrita::PastaSemEscrita() const
{
    const std::string pasta = PastaDe(caminho_);
    return (pasta == "." ? "a pasta atual" : "a pasta \"" + pasta + "\"") + " não permite criar arquivos";
}

// The new file takes the name: by its path, as given (a folder renamed
// meanwhile no longer holds that name, and the replacement fails), or by
// the folder's descriptor when the path is too long for the system.
int ArquivoTextoEscrita::Renomeia(unsigned int como) const
{
    const bool curto = caminho_.size() < PATH_MAX;
    const int pasta = curto ? AT_FDCWD : pasta_;
    const char* nome = curto ? caminho_.c_str() : destino_.c_str();
    if (como == 0) return ::renameat(pasta_, provisorio_.c_str(), pasta, nome);
    return ::renameat2(pasta_, provisorio_.c_str(), pasta, nome, como);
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
    if (Renomeia(0) != 0) Falha("substituir", errno);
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
        if (Renomeia(RENAME_EXCHANGE) == 0) {
            ::unlinkat(pasta_, provisorio_.c_str(), 0);
            Esquece();
            return;
        }
        if (!TrocaIndisponivel(errno)) Falha("substituir", errno);
    }
    if (Renomeia(0) != 0) Falha("substituir", errno);
    Esquece();
}

// The new file by its folder's path; by the folder's descriptor (through
// /proc) when that path is too long for the system to look up.
std::string ArquivoTextoEscrita::NomeDoNovo() const
{
    if (provisorio_.empty()) return nome_;
    const std::string caminho = PastaDe(caminho_) + "/" + provisorio_;
    if (caminho.size() < PATH_MAX) return caminho;
    return "/proc/self/fd/" + std::to_string(pasta_) + "/" + provisorio_;
}
