/*
 * Builds the exceptions of the analysis and turns raised floating-point flags into one of them,
 * marked or not for the naming of mechanisms.
 */
#include "calculo/ErroAnalise.h"

#include <cfenv>
#include <utility>

namespace RotinasCalculo {

ErroAnalise::ErroAnalise(const std::string& texto, std::string saidaPadrao)
    : std::runtime_error(texto), saidaPadrao_(std::move(saidaPadrao))
{
}

ErroAnalise ErroAnalise::ComMecanismos(const std::string& texto, std::string saidaPadrao)
{
    ErroAnalise erro(texto, std::move(saidaPadrao));
    erro.nomeiaMecanismos_ = true;
    return erro;
}

void CondicaoFatal(std::string_view linhas, const std::string& texto)
{
    throw ErroAnalise::ComMecanismos(texto, std::string(linhas));
}

void VerificaPontoFlutuante(const char* etapa)
{
    // Reads the flags without clearing them: one raised in an earlier unchecked step is reported
    // under the name of this one.
    const int erros = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (erros == 0) return;
    const std::string onde = std::string(" em ") + etapa;
    const std::string_view passo = etapa;
    // Compared as string_view, by content; two const char* would compare addresses.
    const bool daSolucao = passo == "ResolveSistema" || passo == "EsforcosBarras";
    const auto erro = [&](const std::string& texto) {
        return daSolucao ? ErroAnalise::ComMecanismos(texto + onde) : ErroAnalise(texto + onde);
    };
    // An infinity from a division by zero or an overflow may go on to raise
    // an invalid operation (∞ − ∞, 0 · ∞): name the likely first cause.
    if (erros & FE_DIVBYZERO) throw erro("divisão por zero");
    // With both FE_OVERFLOW and FE_INVALID raised, this line throws first and the overflow is the
    // one named.
    if (erros & FE_OVERFLOW) throw erro("estouro: número real grande demais");
    throw erro("operação inválida (0/0 ou raiz de número negativo)");
}

} // namespace RotinasCalculo
