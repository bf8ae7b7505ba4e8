#include "calculo/Analise.h"
#include "calculo/Resultados.h"

#include <algorithm>
#include <cfenv>
#include <iterator>

namespace RotinasCalculo {

std::int32_t EnderecoDiagonal[MaxEquacoes + 1];
Real Rigidez[MaxTermos + 1];
Real VetorCargas[MaxEquacoes + 1][ColunasCargas + 1];
Real Reacoes[MaxApoios + 1][3 + 1];
Real DeslocBarra[12 + 1];
std::optional<ArquivoTextoEscrita> ArquivoSaida;
ResultadosAnalise Resultados;

void PreparaAnalise()
{
    // Rows 0..NumEquacoes and 0..NumApoios, within the capacities.
    const int equacoes = std::clamp(NumEquacoes, 0, MaxEquacoes);
    const int apoios = std::clamp(NumApoios, 0, MaxApoios);
    std::fill_n(EnderecoDiagonal, equacoes + 1, 0);
    std::fill_n(&VetorCargas[0][0], (equacoes + 1) * (ColunasCargas + 1), Real(0));
    std::fill_n(&Reacoes[0][0], (apoios + 1) * (3 + 1), Real(0));
    std::fill(std::begin(DeslocBarra), std::end(DeslocBarra), Real(0));
    Resultados.Completos = false;
    Resultados.NumCasos = std::clamp(NumCasosCarga, 0, MaxCasosCarga);
    Resultados.NumNos = std::clamp(NumNos, 0, MaxNos);
    Resultados.NumApoios = apoios;
    Resultados.NumBarras = std::clamp(NumBarras, 0, MaxBarras);
    // Last, so that nothing above can raise a flag the steps would be blamed for.
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace RotinasCalculo
