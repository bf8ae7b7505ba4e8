#include "sistema/Caminho.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "texto/Erros.h"

std::string PastaDe(const std::string& caminho)
{
    const auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

std::string NomeDe(const std::string& caminho)
{
    const auto barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

namespace {

// A folder entry: the folder, as the system knows it, and the name in it.
struct Entrada {
    dev_t dispositivo;
    ino_t inode;
    std::string nome;
    bool operator==(const Entrada&) const = default;
};

std::optional<Entrada> EntradaDe(const std::string& caminho)
{
    struct stat pasta{};
    if (::stat(PastaDe(caminho).c_str(), &pasta) != 0) return std::nullopt;
    return Entrada{pasta.st_dev, pasta.st_ino, NomeDe(caminho)};
}

// The path a symbolic link points to, read from the link's own folder;
// nothing when `caminho` is no link.
std::optional<std::string> DestinoDoLink(const std::string& caminho)
{
    char texto[PATH_MAX];
    const ssize_t n = ::readlink(caminho.c_str(), texto, sizeof texto);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof texto) return std::nullopt;
    const std::string destino(texto, static_cast<std::size_t>(n));
    return destino.front() == '/' ? destino : PastaDe(caminho) + "/" + destino;
}

} // namespace

bool CaminhoPassaPor(const std::string& nome, const std::string& entrada)
{
    if (nome == entrada) return true;
    const std::optional<Entrada> alvo = EntradaDe(entrada);
    if (!alvo) return false;
    // As many links as the system follows before it gives up (ELOOP).
    std::optional<std::string> atual = nome;
    for (int salto = 0; atual && salto <= 40; ++salto) {
        if (EntradaDe(*atual) == alvo) return true;
        atual = DestinoDoLink(*atual);
    }
    return false;
}

bool MesmoArquivo(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

namespace {

// A folder opened only to be looked into, or -1 with errno set.
int AbrePasta(int de, const std::string& pasta)
{
    return ::openat(de, pasta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A path joined to the folder it is relative to (an absolute path stands alone).
std::string Junta(const std::string& pasta, const std::string& caminho)
{
    if (caminho.front() == '/' || pasta == ".") return caminho;
    return pasta + "/" + caminho;
}

// Follows the links from the entry `e`, one a step; `nome` names the file
// in the messages.
void SegueAPartirDe(EntradaDePasta& e, const std::string& nome)
{
    const auto falha = [&](int codigo) {
        ::close(e.pasta);
        throw ErroEntradaSaida(MensagemErroSistema("criar", nome, codigo));
    };
    std::vector<Entrada> seguidos;
    for (;;) {
        if (e.nome.empty() || e.nome == "." || e.nome == "..") falha(EISDIR);
        char texto[PATH_MAX];
        const ssize_t n = ::readlinkat(e.pasta, e.nome.c_str(), texto, sizeof texto);
        if (n < 0 && (errno == EINVAL || errno == ENOENT)) return;  // no link: the entry itself
        if (n < 0) falha(errno);
        if (n == 0 || static_cast<std::size_t>(n) == sizeof texto) falha(ENAMETOOLONG);
        struct stat pasta{};
        if (::fstat(e.pasta, &pasta) != 0) falha(errno);
        const Entrada link{pasta.st_dev, pasta.st_ino, e.nome};
        if (std::find(seguidos.begin(), seguidos.end(), link) != seguidos.end()) {
            ::close(e.pasta);
            throw ErroEntradaSaida("Não foi possível criar \"" + nome + "\": os links simbólicos formam um ciclo");
        }
        // As many links as the system follows before it gives up.
        if (seguidos.size() == 40) falha(ELOOP);
        seguidos.push_back(link);
        const std::string destino(texto, static_cast<std::size_t>(n));
        const int seguinte = AbrePasta(e.pasta, PastaDe(destino));
        if (seguinte < 0) falha(errno);
        ::close(e.pasta);
        e.pasta = seguinte;
        e.caminho = Junta(PastaDe(e.caminho), destino);
        e.nome = NomeDe(destino);
    }
}

} // namespace

EntradaDePasta SegueLinks(const std::string& nome)
{
    EntradaDePasta e{AbrePasta(AT_FDCWD, PastaDe(nome)), NomeDe(nome), nome};
    if (e.pasta < 0) throw ErroEntradaSaida(MensagemErroSistema("criar", nome, errno));
    SegueAPartirDe(e, nome);
    return e;
}

bool GravarAlcancaria(const std::string& nome, const std::string& dados)
{
    if (dados.empty()) return false;
    return MesmoArquivo(nome, dados) || CaminhoPassaPor(dados, nome);
}
