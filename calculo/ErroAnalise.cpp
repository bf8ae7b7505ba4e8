#include "calculo/ErroAnalise.h"

#include <cfenv>
#include <utility>

namespace RotinasCalculo {

ErroAnalise::ErroAnalise(const std::string& texto, std::string saidaPadrao)
    : std::runtime_error(texto), saidaPadrao_(std::move(saidaPadrao))
{
}

ErroAnalise ErroAnalise::NaEtapa(std::string_view etapa, const std::string& texto, std::string saidaPadrao)
{
    ErroAnalise erro(texto, std::move(saidaPadrao));
    erro.solucao_ = etapa == "ResolveSistema" || etapa == "EsforcosBarras";
    return erro;
}

void CondicaoFatal(std::string_view etapa, std::string_view linhas, const std::string& texto)
{
    throw ErroAnalise::NaEtapa(etapa, texto, std::string(linhas));
}

void VerificaPontoFlutuante(const char* etapa)
{
    const int erros = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (erros == 0) return;
    const std::string onde = std::string(" em ") + etapa;
    // An infinity from a division by zero or an overflow may go on to raise
    // an invalid operation (∞ − ∞, 0 · ∞): name the likely first cause.
    if (erros & FE_DIVBYZERO) throw ErroAnalise::NaEtapa(etapa, "divisão por zero" + onde);
    if (erros & FE_OVERFLOW) throw ErroAnalise::NaEtapa(etapa, "estouro: número real grande demais" + onde);
    throw ErroAnalise::NaEtapa(etapa, "operação inválida (0/0 ou raiz de número negativo)" + onde);
}

} // namespace RotinasCalculo
