#include "texto/ArquivoEscrita.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "texto/Erros.h"

namespace {
constexpr std::size_t TamanhoBuffer = 65536;
}

ArquivoTextoEscrita::ArquivoTextoEscrita(const std::string& nome) : nome_(nome)
{
    fd_ = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("criar", nome, errno));
    buffer_.reserve(TamanhoBuffer);
}

ArquivoTextoEscrita::~ArquivoTextoEscrita()
{
    if (fd_ >= 0) ::close(fd_);
}

void ArquivoTextoEscrita::Escreve(std::string_view bytes)
{
    if (fd_ < 0) throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, EBADF));
    buffer_ += bytes;
    if (buffer_.size() >= TamanhoBuffer) Descarrega();
}

void ArquivoTextoEscrita::FimDeLinha() { Escreve("\r\n"); }

void ArquivoTextoEscrita::Descarrega()
{
    std::size_t feito = 0;
    while (feito < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + feito, buffer_.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int codigo = n < 0 ? errno : EIO;
            buffer_.clear();
            throw ErroEntradaSaida(MensagemErroSistema("escrever em", nome_, codigo));
        }
        feito += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void ArquivoTextoEscrita::Fecha()
{
    if (fd_ < 0) return;
    try {
        Descarrega();
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw ErroEntradaSaida(MensagemErroSistema("fechar", nome_, errno));
}
