#pragma once
// The truss model: the one structure the program holds, with its load cases.
// Plain static data with fixed capacities, 1-based (index 0 unused), zero at
// program start. The data file reader is its only writer; the analysis and
// the drawing only read it. A read overwrites it in place and never clears
// it: rows that a file does not write keep what an earlier file left there.
#include <cstdint>
#include <vector>

#include "texto/Real.h"

namespace RotinasCalculo {

// Capacities.
constexpr int MaxNos = 180;
constexpr int MaxBarras = 500;
constexpr int MaxMateriais = 10;
constexpr int MaxSecoes = 5;
constexpr int MaxApoios = 50;
constexpr int MaxNosCarregados = 50;  // entries of one load case
constexpr int MaxCasosCarga = 3;
constexpr int MaxComponentes = 6;     // slots per row

// Constants of the plane truss, set by the reader at every read.
extern std::int32_t GrausPorNo;        // 2: 1 = translation along X, 2 = along Y
extern std::int32_t NosPorBarra;       // 2
extern std::int32_t GrausPorBarra;     // GrausPorNo · NosPorBarra = 4
extern std::int32_t NumPropElasticas;  // 1: the modulus of elasticity
extern std::int32_t NumPropSecao;      // 1: the cross-section area
extern std::int32_t DimensoesPorNo;    // 2: X and Y

// Counts, from the header lines of the data file.
extern std::int32_t NumNos;
extern std::int32_t NumEquacoes;  // NumNos · GrausPorNo
extern std::int32_t NumBarras;
extern std::int32_t NumMateriais;
extern std::int32_t NumSecoes;
extern std::int32_t NumApoios;
extern std::int32_t NumCasosCarga;
extern std::int32_t NumNosCarregados[MaxCasosCarga + 1];

// Coordenadas[n][1] = X, [n][2] = Y of node n.
extern Real Coordenadas[MaxNos + 1][3];
// Incidencias[b][1] = start node, [b][2] = end node of bar b; slots 3..6 stay 0.
extern std::int32_t Incidencias[MaxBarras + 1][MaxComponentes + 1];
extern std::int32_t SecaoDaBarra[MaxBarras + 1];
extern std::int32_t MaterialDaBarra[MaxBarras + 1];
// PropElasticas[m][1] = E of material m; PropSecoes[s][1] = area of section s.
extern Real PropElasticas[MaxMateriais + 1][MaxComponentes + 1];
extern Real PropSecoes[MaxSecoes + 1][MaxComponentes + 1];
// The i-th restrained node, in file order: its node, its packed restraint
// code (one digit per direction, X most significant: 11, 10, 1, 0) and its
// prescribed displacements [i][1] along X, [i][2] along Y.
extern std::int32_t NoApoio[MaxApoios + 1];
extern std::int32_t CodigoRestricao[MaxApoios + 1];
extern Real DeslocPrescritos[MaxApoios + 1][MaxComponentes + 1];
// NoCarregado[j][q]: node of the j-th loaded-node entry of load case q;
// CargasNodais[j][k][q]: its force along X (k = 1) and Y (k = 2).
extern std::int32_t NoCarregado[MaxNosCarregados + 1][MaxCasosCarga + 1];
extern Real CargasNodais[MaxNosCarregados + 1][MaxComponentes + 1][MaxCasosCarga + 1];

// Which rows of nodes, bars, materials and sections the latest read of their
// section wrote. A row the file skipped keeps an earlier file's values; the
// analysis refuses to use such a row.
extern bool NoLido[MaxNos + 1];
extern bool BarraLida[MaxBarras + 1];
extern bool MaterialLido[MaxMateriais + 1];
extern bool SecaoLida[MaxSecoes + 1];

// Everything back to zero, as at program start (a new structure; tests).
void ZeraModelo();

// The whole model as it stands, kept to be put back later: a read that must
// not stay (a save whose file does not read back as the tables) is undone.
class CopiaDoModelo {
public:
    CopiaDoModelo();
    void Restaura() const;

private:
    std::vector<unsigned char> bytes_;
};

} // namespace RotinasCalculo
