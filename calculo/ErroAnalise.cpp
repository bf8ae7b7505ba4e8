#include "calculo/ErroAnalise.h"

#include <cerrno>
#include <cfenv>
#include <cstring>
#include <unistd.h>

#include "texto/Erros.h"
#include "texto/Numeros.h"

namespace RotinasCalculo {

namespace {

// Writes all bytes to file descriptor 1; throws ErroEntradaSaida on failure
// (a closed descriptor, a full device).
void EscreveSaidaPadrao(std::string_view bytes)
{
    std::size_t feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + feito, bytes.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int codigo = n < 0 ? errno : EIO;
            throw ErroEntradaSaida(std::string("Não foi possível escrever na saída padrão: ") +
                                   strerror_l(codigo, LocaleC()));
        }
        feito += static_cast<std::size_t>(n);
    }
}

} // namespace

void CondicaoFatal(std::string_view linhas, const std::string& texto)
{
    EscreveSaidaPadrao(linhas);
    throw ErroAnalise(texto);
}

void VerificaPontoFlutuante(const char* etapa)
{
    const int erros = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (erros == 0) return;
    const std::string onde = std::string(" em ") + etapa;
    // An infinity from a division by zero or an overflow may go on to raise
    // an invalid operation (∞ − ∞, 0 · ∞): name the likely first cause.
    if (erros & FE_DIVBYZERO) throw ErroAnalise("divisão por zero" + onde);
    if (erros & FE_OVERFLOW) throw ErroAnalise("estouro: número real grande demais" + onde);
    throw ErroAnalise("operação inválida (0/0 ou raiz de número negativo)" + onde);
}

} // namespace RotinasCalculo
