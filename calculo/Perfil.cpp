// MontaPerfil: equation numbering and the profile (skyline) of the stiffness
// matrix.
#include "calculo/Analise.h"
#include "calculo/ErroAnalise.h"
#include "calculo/Perfil.h"
#include "texto/Numeros.h"

namespace RotinasCalculo {

// Lays out the profile: column q reaches from its diagonal up to the first
// equation of the lowest-numbered node that shares a bar with q's node.
// Reads NumEquacoes, NumBarras, NosPorBarra, GrausPorNo, Incidencias; writes
// EnderecoDiagonal[1..NumEquacoes] as the addresses of the diagonals in
// Rigidez. A profile beyond MaxTermos is fatal: ErroAnalise carrying the
// line "memoria insuficiente" with the need and the capacity for standard
// output.
void MontaPerfil()
{
    // q = 1..NumEquacoes: heights start at 0.
    for (int q = 1; q <= NumEquacoes; ++q) EnderecoDiagonal[q] = 0;

    for (int e = 1; e <= NumBarras; ++e) {
        // m: position of the lowest node of the bar (of two equal, the first).
        int m = 1;
        for (int j = 2; j <= NosPorBarra; ++j)
            if (Incidencias[e][j] != 0 && Incidencias[e][j] < Incidencias[e][m]) m = j;
        const int p = Equacao(Incidencias[e][m], 1);
        // Height of equation q from this bar: q - p + 1.
        for (int j = 1; j <= NosPorBarra; ++j) {
            if (Incidencias[e][j] == 0) continue;
            for (int k = 1; k <= GrausPorNo; ++k) {
                const int q = Equacao(Incidencias[e][j], k);
                if (EnderecoDiagonal[q] < q - p + 1) EnderecoDiagonal[q] = q - p + 1;
            }
        }
    }

    // Heights to addresses: D[j] = D[j-1] + h_j, j = 2..NumEquacoes.
    for (int j = 2; j <= NumEquacoes; ++j) EnderecoDiagonal[j] += EnderecoDiagonal[j - 1];

    const int termos = NumEquacoes >= 1 ? EnderecoDiagonal[NumEquacoes] : 0;
    if (termos > MaxTermos) {
        const std::string linha = "memoria insuficiente " + InteiroEm(termos, 6) + InteiroEm(MaxTermos, 6);
        CondicaoFatal(linha + "\n", linha);
    }
}

} // namespace RotinasCalculo
