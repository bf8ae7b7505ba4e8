#include "interface/NomesDeArquivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>

namespace {

constexpr char16_t ByteSolto = 0xDC00;

// The length of the UTF-8 character that starts at texto[i] (2 to 4 bytes,
// or 1 for ASCII), or 0 when the bytes there form none: a stray
// continuation byte, an overlong form, a surrogate, a code point beyond
// U+10FFFF or a sequence cut short.
std::size_t CaractereUtf8(std::string_view texto, std::size_t i, char32_t& ponto)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) {
        ponto = b;
        return 1;
    }
    const std::size_t n = b >= 0xF8 ? 0 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > texto.size()) return 0;
    ponto = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        ponto = ponto << 6 | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t Minimo[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ponto < Minimo[n] || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return 0;
    return n;
}

void AcrescentaUtf8(std::string& bytes, char32_t ponto)
{
    if (ponto < 0x80) {
        bytes += static_cast<char>(ponto);
    } else if (ponto < 0x800) {
        bytes += static_cast<char>(0xC0 | ponto >> 6);
        bytes += static_cast<char>(0x80 | (ponto & 0x3F));
    } else if (ponto < 0x10000) {
        bytes += static_cast<char>(0xE0 | ponto >> 12);
        bytes += static_cast<char>(0x80 | (ponto >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (ponto & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | ponto >> 18);
        bytes += static_cast<char>(0x80 | (ponto >> 12 & 0x3F));
        bytes += static_cast<char>(0x80 | (ponto >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (ponto & 0x3F));
    }
}

// The one entry of the folder `pasta` whose name the dialogs show as
// `mostrado`; nothing when none or several are.
std::optional<std::string> EntradaMostradaComo(int pasta, const QString& mostrado)
{
    const int fd = ::openat(pasta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!d) {
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    std::optional<std::string> achada;
    int achadas = 0;
    while (const dirent* e = ::readdir(d))
        if (QFile::decodeName(e->d_name) == mostrado && ++achadas == 1) achada = e->d_name;
    ::closedir(d);
    if (achadas != 1) return std::nullopt;
    return achada;
}

} // namespace

QString NomeNaJanela(std::string_view bytes)
{
    QString nome;
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t ponto = 0;
        const std::size_t n = CaractereUtf8(bytes, i, ponto);
        if (n == 0) {
            nome += QChar(static_cast<char16_t>(ByteSolto + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        nome += QString::fromUcs4(&ponto, 1);
        i += n;
    }
    return nome;
}

std::string NomeNoSistema(const QString& nome)
{
    std::string bytes;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const char16_t u = nome[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < nome.size() && nome[i + 1].isLowSurrogate()) {
            AcrescentaUtf8(bytes, QChar::surrogateToUcs4(u, nome[++i].unicode()));
        } else if (u >= ByteSolto + 0x80 && u <= ByteSolto + 0xFF) {
            bytes += static_cast<char>(u - ByteSolto);
        } else {
            AcrescentaUtf8(bytes, QChar::isSurrogate(u) ? char32_t{0xFFFD} : char32_t{u});
        }
    }
    return bytes;
}

// Part by part from the root (or the current folder), each from its
// folder's descriptor: a part that exists as written is kept; one with
// U+FFFD that does not is looked for among its folder's entries.
QString NomeEscolhido(const QString& nome)
{
    if (!nome.contains(QChar(0xFFFD))) return nome;
    const QStringList partes = nome.split('/');
    int pasta = ::open(nome.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    QStringList achadas;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        QString parte = partes[i];
        struct stat info{};
        if (pasta >= 0 && parte.contains(QChar(0xFFFD)) &&
            ::fstatat(pasta, NomeNoSistema(parte).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            if (const auto entrada = EntradaMostradaComo(pasta, parte)) parte = NomeNaJanela(*entrada);
        achadas << parte;
        if (pasta < 0 || i + 1 == partes.size()) continue;
        const int dentro = parte.isEmpty() ? ::dup(pasta)
                                           : ::openat(pasta, NomeNoSistema(parte).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(pasta);
        pasta = dentro;
    }
    if (pasta >= 0) ::close(pasta);
    return achadas.join('/');
}

bool EhArquivoComum(const QString& nome)
{
    struct stat info{};
    return ::stat(NomeNoSistema(nome).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
