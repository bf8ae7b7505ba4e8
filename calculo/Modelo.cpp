/*
 * Holds the model as global arrays and treats them as one list of byte blocks. Partes gives the
 * address and size of each block, and zeroing, copying and restoring all walk that same list, so
 * they cover the same data in the same order.
 */
#include "calculo/Modelo.h"

#include <array>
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

// Index 0 is left unused: node n has x in [n][1] and y in [n][2].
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
// Load j of case lc acts on node NoCarregado[j][lc], with Fx in [j][1][lc] and Fy in [j][2][lc], j
// running from 1 to NumNosCarregados[lc].
Real CargasNodais[MaxNosCarregados + 1][MaxComponentes + 1][MaxCasosCarga + 1];

bool NoLido[MaxNos + 1];
bool BarraLida[MaxBarras + 1];
bool MaterialLido[MaxMateriais + 1];
bool SecaoLida[MaxSecoes + 1];

namespace {

// One datum of the model, as bytes.
struct Parte {
    void* inicio;
    std::size_t tamanho;
};

// Taking a reference keeps the array type, so sizeof gives the whole array and not a pointer.
template <typename T>
Parte ParteDe(T& objeto)
{
    return {&objeto, sizeof objeto};
}

// Every datum of the model, once: what is zeroed is what is copied.
const auto& Partes()
{
    // A global added to the model must be listed here too, or it keeps its old value through
    // ZeraModelo and Restaura.
    static const std::array partes{
        ParteDe(GrausPorNo),      ParteDe(NosPorBarra),      ParteDe(GrausPorBarra),    ParteDe(NumPropElasticas),
        ParteDe(NumPropSecao),    ParteDe(DimensoesPorNo),   ParteDe(NumNos),           ParteDe(NumEquacoes),
        ParteDe(NumBarras),       ParteDe(NumMateriais),     ParteDe(NumSecoes),        ParteDe(NumApoios),
        ParteDe(NumCasosCarga),   ParteDe(NumNosCarregados), ParteDe(Coordenadas),      ParteDe(Incidencias),
        ParteDe(SecaoDaBarra),    ParteDe(MaterialDaBarra),  ParteDe(PropElasticas),    ParteDe(PropSecoes),
        ParteDe(NoApoio),         ParteDe(CodigoRestricao),  ParteDe(DeslocPrescritos), ParteDe(NoCarregado),
        ParteDe(CargasNodais),    ParteDe(NoLido),           ParteDe(BarraLida),        ParteDe(MaterialLido),
        ParteDe(SecaoLida),
    };
    return partes;
}

} // namespace

void ZeraModelo()
{
    // Zero bytes read back as 0, false and +0.0 in the types held here.
    for (const Parte& p : Partes()) std::memset(p.inicio, 0, p.tamanho);
}

CopiaDoModelo::CopiaDoModelo()
{
    for (const Parte& p : Partes()) {
        const auto* bytes = static_cast<const unsigned char*>(p.inicio);
        // Blocks are appended end to end with no sizes or markers between them; their place
        // follows from the order of Partes alone.
        bytes_.insert(bytes_.end(), bytes, bytes + p.tamanho);
    }
}

void CopiaDoModelo::Restaura() const
{
    const unsigned char* origem = bytes_.data();
    for (const Parte& p : Partes()) {
        std::memcpy(p.inicio, origem, p.tamanho);
        // Steps by the same sizes used when copying, so each block finds its own bytes; the copy
        // is unchanged and can be restored again.
        origem += p.tamanho;
    }
}

} // namespace RotinasCalculo
