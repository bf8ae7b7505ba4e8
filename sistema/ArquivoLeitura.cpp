#include "sistema/ArquivoLeitura.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "texto/Cp1252.h"
#include "texto/Erros.h"
#include "texto/Numeros.h"

namespace {
constexpr int FimDeArquivoDos = 0x1A;
constexpr std::size_t MaxCorridaInteiro = 32;
constexpr std::size_t MaxCorridaReal = 64;

[[noreturn]] void NaoEComum(const std::string& nome)
{
    throw ErroEntradaSaida("Não foi possível abrir \"" + nome + "\": não é um arquivo comum");
}

} // namespace

ArquivoTextoLeitura::ArquivoTextoLeitura(const std::string& nome) : nome_(nome)
{
    struct stat antes{};
    if (::stat(nome.c_str(), &antes) == 0 && !S_ISREG(antes.st_mode) && !S_ISDIR(antes.st_mode)) NaoEComum(nome);
    fd_ = ::open(nome.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("abrir", nome, errno));
    struct stat info{};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int codigo = errno;
        ::close(fd_);
        fd_ = -1;
        if (S_ISDIR(info.st_mode)) throw ErroEntradaSaida(MensagemErroSistema("abrir", nome, EISDIR));
        if (info.st_mode != 0) NaoEComum(nome);
        throw ErroEntradaSaida(MensagemErroSistema("abrir", nome, codigo));
    }
    tamanho_ = info.st_size;
}

ArquivoTextoLeitura::~ArquivoTextoLeitura()
{
    if (fd_ >= 0) ::close(fd_);
}

void ArquivoTextoLeitura::Fecha()
{
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw ErroEntradaSaida(MensagemErroSistema("fechar", nome_, errno));
}

namespace {

// The line ends among n bytes; memchr skips whole stretches of a line at
// once, and the lines are short beside the bytes.
std::int64_t FinsDeLinha(const char* p, std::size_t n)
{
    std::int64_t fins = 0;
    for (const char* const fim = p + n; p < fim && (p = static_cast<const char*>(std::memchr(p, '\n', fim - p)));
         ++p)
        ++fins;
    return fins;
}

} // namespace

std::int64_t ArquivoTextoLeitura::LinhaAtual() const
{
    if (contadaAte_ < posicao_) {
        linhasAnteriores_ += FinsDeLinha(buffer_ + contadaAte_, posicao_ - contadaAte_);
        contadaAte_ = posicao_;
    }
    return linhasAnteriores_ + 1;
}

// The next bytes into the buffer, the line ends of the bytes used up
// counted. A file above the bound stops before its first byte is taken
// (or, if it grows while read, once it passes the bound).
void ArquivoTextoLeitura::Recarrega()
{
    if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("ler", nome_, EBADF));
    if (std::max(tamanho_, lidos_) > MaxBytesArquivo)
        throw ErroLimite("O arquivo passa de " + std::to_string(MaxBytesArquivo) + " bytes (" +
                         std::to_string(MaxBytesArquivo >> 20) + " MiB), o maior tamanho aceito");
    const std::size_t contada = std::min(contadaAte_, fim_);
    linhasAnteriores_ += FinsDeLinha(buffer_ + contada, fim_ - contada);
    contadaAte_ = 0;
    const char ultimoAnterior = fim_ > 0 ? buffer_[fim_ - 1] : '\0';
    posicao_ = 0;
    fim_ = 0;
    ssize_t n;
    do n = ::read(fd_, buffer_, sizeof buffer_); while (n < 0 && errno == EINTR);
    if (n < 0) throw ErroEntradaSaida(MensagemErroSistema("ler", nome_, errno));
    fim_ = static_cast<std::size_t>(n);
    lidos_ += n;
    if (fim_ > 0) MedeLinhaQueAtravessa(ultimoAnterior);
}

// The line that the reader is in, crossing from the bytes used up into the
// new ones: from its start up to its line end (LF, a CR just before it not
// counted), or up to a byte 1A hex or the end of the new bytes. A line above
// the bound always crosses a buffer's end (the buffer is no larger), so it
// is stopped here, however the reader takes it; one whose end is still
// beyond the new bytes is measured again at the next refill. `ultimoAnterior`
// is the byte before the new ones.
void ArquivoTextoLeitura::MedeLinhaQueAtravessa(char ultimoAnterior)
{
    const std::int64_t inicioDoBuffer = lidos_ - static_cast<std::int64_t>(fim_);
    const auto* lf = static_cast<const char*>(std::memchr(buffer_, '\n', fim_));
    const std::size_t fimDaLinha = lf ? static_cast<std::size_t>(lf - buffer_) : fim_;
    const auto* dos = static_cast<const char*>(std::memchr(buffer_, FimDeArquivoDos, fimDaLinha));
    std::int64_t comprimento = inicioDoBuffer - inicioDaLinha_;
    if (dos) {
        comprimento += dos - buffer_;
    } else {
        comprimento += static_cast<std::int64_t>(fimDaLinha);
        if (lf && (fimDaLinha > 0 ? buffer_[fimDaLinha - 1] : ultimoAnterior) == '\r') --comprimento;
    }
    if (comprimento > static_cast<std::int64_t>(MaxBytesLinha))
        throw ErroLimite("A linha " + std::to_string(LinhaAtual()) + " passa de " + std::to_string(MaxBytesLinha) +
                         " caracteres, o maior comprimento de linha aceito");
    if (const void* ultimo = ::memrchr(buffer_, '\n', fim_))
        inicioDaLinha_ = inicioDoBuffer + (static_cast<const char*>(ultimo) - buffer_) + 1;
}

// Refills the buffer when it is used up; a byte 1A hex, or the end of the
// data, ends the file for good.
int ArquivoTextoLeitura::EspiaAlemDoBuffer()
{
    if (terminou_) return -1;
    if (posicao_ == fim_) {
        Recarrega();
        if (fim_ == 0) { terminou_ = true; return -1; }
    }
    const int b = static_cast<unsigned char>(buffer_[posicao_]);
    if (b == FimDeArquivoDos) { terminou_ = true; fim_ = posicao_; return -1; }
    return b;
}

bool ArquivoTextoLeitura::FimDeArquivo() { return Espia() < 0; }

bool ArquivoTextoLeitura::FimAposBrancos()
{
    int b = Espia();
    for (; b >= 0 && b <= ' '; b = Espia()) ++posicao_;
    return b < 0;
}

std::string ArquivoTextoLeitura::LeLinha()
{
    std::string linha;
    int b = Avanca();
    for (; b >= 0 && b != '\n'; b = Avanca()) linha += static_cast<char>(b);
    // LF ends a line; a CR just before it belongs to the line end.
    if (b == '\n' && !linha.empty() && linha.back() == '\r') linha.pop_back();
    return linha;
}

void ArquivoTextoLeitura::PulaLinha()
{
    for (int b = Avanca(); b >= 0 && b != '\n'; b = Avanca()) {}
}

// The run of the next number. It mostly lies whole in the buffer and is
// handed out in place, valid until the next read; a run that goes on past
// the buffer's end is gathered in `copia`.
std::string_view ArquivoTextoLeitura::LeCorrida(std::size_t maximo, std::string& copia)
{
    for (int b = Espia(); b >= 0 && b <= ' '; b = Espia()) ++posicao_;
    const std::size_t inicio = posicao_;
    const std::size_t limite = fim_ - inicio < maximo ? fim_ : inicio + maximo;
    std::size_t p = inicio;
    // A byte 1A hex is below 20 hex: it ends the run as any blank would.
    while (p < limite && static_cast<unsigned char>(buffer_[p]) > ' ') ++p;
    posicao_ = p;
    if (p < fim_ || p - inicio == maximo) return std::string_view(buffer_ + inicio, p - inicio);
    copia.assign(buffer_ + inicio, p - inicio);
    while (copia.size() < maximo && Espia() > ' ') copia += static_cast<char>(Avanca());
    return copia;
}

std::int32_t ArquivoTextoLeitura::LeInteiro()
{
    std::string copia;
    const std::string_view corrida = LeCorrida(MaxCorridaInteiro, copia);
    std::int32_t valor = 0;
    if (!corrida.empty() && !TextoEhInteiro(corrida, valor))
        throw ErroNumeroNoArquivo("'" + Cp1252ParaUtf8(corrida) + "' is not a valid integer value", LinhaAtual(),
                                  corrida, false);
    return valor;
}

Real ArquivoTextoLeitura::LeReal()
{
    std::string copia;
    const std::string_view corrida = LeCorrida(MaxCorridaReal, copia);
    Real valor = 0;
    if (!corrida.empty() && !TextoEhReal(corrida, valor))
        throw ErroNumeroNoArquivo("'" + Cp1252ParaUtf8(corrida) + "' is not a valid floating point value",
                                  LinhaAtual(), corrida, true);
    return valor;
}
