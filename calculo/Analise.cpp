#include "calculo/Analise.h"

namespace RotinasCalculo {

std::int32_t EnderecoDiagonal[MaxEquacoes + 1];
Real Rigidez[MaxTermos + 1];
Real VetorCargas[MaxEquacoes + 1][ColunasCargas + 1];
Real Reacoes[MaxApoios + 1][3 + 1];
Real DeslocBarra[12 + 1];
std::optional<ArquivoTextoEscrita> ArquivoSaida;

} // namespace RotinasCalculo
