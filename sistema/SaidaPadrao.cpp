/*
 * Repeats write until the whole view is out, resuming after a partial write and after EINTR.
 */
#include "sistema/SaidaPadrao.h"

#include <cerrno>
#include <string>
#include <unistd.h>

#include "texto/Erros.h"
#include "texto/MotivosSistema.h"

void EscreveSaidaPadrao(std::string_view bytes)
{
    std::size_t feito = 0;
    while (feito < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + feito, bytes.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 leaves errno unset, so EIO gives the reason and the loop cannot spin.
            const int codigo = n < 0 ? errno : EIO;
            throw ErroEntradaSaida(std::string("Não foi possível escrever na saída padrão: ") +
                                   MotivoDoSistemaEmPortugues(codigo));
        }
        feito += static_cast<std::size_t>(n);
    }
}
