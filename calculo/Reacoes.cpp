#include "calculo/Reacoes.h"

#include "calculo/Analise.h"
#include "calculo/Barra.h"
#include "calculo/Perfil.h"

namespace RotinasCalculo {

namespace {

// (K · u) of direction k of node `no`, K of the bars alone: for each bar
// that meets the node, the row of its element matrix for that end and
// direction times the displacements of its ends (x Ni, y Ni, x Nf, y Nf).
Real ForcaDasBarras(int no, int k, int lc)
{
    Real soma = 0;
    for (int e = 1; e <= NumBarras; ++e)
        for (int j = 1; j <= NosPorBarra; ++j) {
            if (Incidencias[e][j] != no) continue;
            MatrizDaBarra Ke;
            MontaMatrizDaBarra(e, Ke);
            const int linha = (j - 1) * GrausPorNo + k;
            int coluna = 0;
            for (int jj = 1; jj <= NosPorBarra; ++jj)
                for (int kk = 1; kk <= GrausPorNo; ++kk)
                    soma += Ke[linha][++coluna] * VetorCargas[Equacao(Incidencias[e][jj], kk)][lc];
        }
    return soma;
}

// The load of case lc on direction k of node `no`: its entries added up, as
// MontaCargas adds them.
Real CargaAplicada(int no, int k, int lc)
{
    Real carga = 0;
    for (int j = 1; j <= NumNosCarregados[lc]; ++j)
        if (NoCarregado[j][lc] == no) carga += CargasNodais[j][k][lc];
    return carga;
}

} // namespace

void ReacaoDoApoio(int s, int lc)
{
    const int no = NoApoio[s];
    for (int k = 1; k <= GrausPorNo; ++k) {
        Reacoes[s][k] = 0;
        if (!DirecaoRestrita(CodigoRestricao[s], k)) continue;
        const Real v = DeslocPrescritos[s][k];
        if (v == 0)
            Reacoes[s][k] += (v - VetorCargas[Equacao(no, k)][lc]) * Penalidade;
        else
            Reacoes[s][k] = ForcaDasBarras(no, k, lc) - CargaAplicada(no, k, lc);
    }
}

} // namespace RotinasCalculo
