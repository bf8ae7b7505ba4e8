#include "texto/ArquivoLeitura.h"

#include <cerrno>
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
} // namespace

ArquivoTextoLeitura::ArquivoTextoLeitura(const std::string& nome) : nome_(nome)
{
    fd_ = ::open(nome.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("abrir", nome, errno));
    struct stat info{};
    if (::fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int codigo = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd_);
        fd_ = -1;
        throw ErroEntradaSaida(MensagemErroSistema("abrir", nome, codigo));
    }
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

// Refills the buffer when it is used up; a byte 1A hex, or the end of the
// data, ends the file for good.
int ArquivoTextoLeitura::EspiaAlemDoBuffer()
{
    if (terminou_) return -1;
    if (posicao_ == fim_) {
        if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("ler", nome_, EBADF));
        ssize_t n;
        do n = ::read(fd_, buffer_, sizeof buffer_); while (n < 0 && errno == EINTR);
        if (n < 0) throw ErroEntradaSaida(MensagemErroSistema("ler", nome_, errno));
        posicao_ = 0;
        fim_ = static_cast<std::size_t>(n);
        if (n == 0) { terminou_ = true; return -1; }
    }
    const int b = static_cast<unsigned char>(buffer_[posicao_]);
    if (b == FimDeArquivoDos) { terminou_ = true; fim_ = posicao_; return -1; }
    return b;
}

bool ArquivoTextoLeitura::FimDeArquivo() { return Espia() < 0; }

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
        throw ErroConversao("'" + Cp1252ParaUtf8(corrida) + "' is not a valid integer value");
    return valor;
}

Real ArquivoTextoLeitura::LeReal()
{
    std::string copia;
    const std::string_view corrida = LeCorrida(MaxCorridaReal, copia);
    Real valor = 0;
    if (!corrida.empty() && !TextoEhReal(corrida, valor))
        throw ErroConversao("'" + Cp1252ParaUtf8(corrida) + "' is not a valid floating point value");
    return valor;
}
