#include "calculo/Modelo.h"

#include <cstring>

namespace RotinasCalculo {

std::int32_t GrausPorNo;
std::int32_t NosPorBarra;
std::int32_t GrausPorBarra;
std::int32_t NumPropElasticas;
std::int32_t NumPropSecao;
std::int32_t DimensoesPorNo;

std::int32_t NumNos;
std::int32_t NumEquacoes;
std::int32_t NumBarras;
std::int32_t NumMateriais;
std::int32_t NumSecoes;
std::int32_t NumApoios;
std::int32_t NumCasosCarga;
std::int32_t NumNosCarregados[MaxCasosCarga + 1];

Real Coordenadas[MaxNos + 1][3];
std::int32_t Incidencias[MaxBarras + 1][MaxComponentes + 1];
std::int32_t SecaoDaBarra[MaxBarras + 1];
std::int32_t MaterialDaBarra[MaxBarras + 1];
Real PropElasticas[MaxMateriais + 1][MaxComponentes + 1];
Real PropSecoes[MaxSecoes + 1][MaxComponentes + 1];
std::int32_t NoApoio[MaxApoios + 1];
std::int32_t CodigoRestricao[MaxApoios + 1];
Real DeslocPrescritos[MaxApoios + 1][MaxComponentes + 1];
std::int32_t NoCarregado[MaxNosCarregados + 1][MaxCasosCarga + 1];
Real CargasNodais[MaxNosCarregados + 1][MaxComponentes + 1][MaxCasosCarga + 1];

bool NoLido[MaxNos + 1];
bool BarraLida[MaxBarras + 1];
bool MaterialLido[MaxMateriais + 1];
bool SecaoLida[MaxSecoes + 1];

namespace {
template <typename T>
void Zera(T& objeto) { std::memset(&objeto, 0, sizeof objeto); }
} // namespace

void ZeraModelo()
{
    GrausPorNo = NosPorBarra = GrausPorBarra = 0;
    NumPropElasticas = NumPropSecao = DimensoesPorNo = 0;
    NumNos = NumEquacoes = NumBarras = NumMateriais = NumSecoes = 0;
    NumApoios = NumCasosCarga = 0;
    Zera(NumNosCarregados);
    Zera(Coordenadas);
    Zera(Incidencias);
    Zera(SecaoDaBarra);
    Zera(MaterialDaBarra);
    Zera(PropElasticas);
    Zera(PropSecoes);
    Zera(NoApoio);
    Zera(CodigoRestricao);
    Zera(DeslocPrescritos);
    Zera(NoCarregado);
    Zera(CargasNodais);
    Zera(NoLido);
    Zera(BarraLida);
    Zera(MaterialLido);
    Zera(SecaoLida);
}

} // namespace RotinasCalculo
