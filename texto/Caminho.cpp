#include "texto/Caminho.h"

#include <climits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

bool GravarAlcancaria(const std::string& nome, const std::string& dados)
{
    if (dados.empty()) return false;
    return MesmoArquivo(nome, dados) || CaminhoPassaPor(dados, nome);
}
