// Assembly of the system: the stiffness of the bars, the load vectors and the
// supports imposed by the penalty.
#include "calculo/Analise.h"
#include "calculo/Barra.h"
#include "calculo/Perfil.h"

namespace RotinasCalculo {

namespace {

// Adds the 4 × 4 element matrix of bar e into Rigidez, upper triangle only.
// Rows and columns: x Ni, y Ni, x Nf, y Nf.
void SomaBarra(int e)
{
    MatrizDaBarra Ke;
    MontaMatrizDaBarra(e, Ke);
    int LM[4 + 1];
    int n = 0;
    for (int j = 1; j <= NosPorBarra; ++j)
        for (int direcao = 1; direcao <= GrausPorNo; ++direcao) LM[++n] = Equacao(Incidencias[e][j], direcao);

    // i, j = 1..GrausPorBarra; LM[j] >= LM[i]: row LM[i] of column LM[j].
    for (int i = 1; i <= GrausPorBarra; ++i)
        for (int j = 1; j <= GrausPorBarra; ++j)
            if (LM[j] >= LM[i]) Rigidez[Endereco(LM[i], LM[j])] += Ke[i][j];
}

} // namespace

// Clears the profile laid out by MontaPerfil and adds the bars into it.
// Reads EnderecoDiagonal and the model; writes Rigidez[1..D[NumEquacoes]].
void MontaRigidez()
{
    const int termos = NumEquacoes >= 1 ? EnderecoDiagonal[NumEquacoes] : 0;
    for (int a = 1; a <= termos; ++a) Rigidez[a] = 0;
    RigidezBarras();
}

// Adds the stiffness of bars 1..NumBarras, in order, into Rigidez. A bar of
// zero length raises an invalid operation (0/0 in its cosines).
void RigidezBarras()
{
    for (int e = 1; e <= NumBarras; ++e) SomaBarra(e);
}

// One load vector per case: VetorCargas[q][lc] = sum of the nodal loads of
// case lc on equation q; two entries at the same node add up.
void MontaCargas()
{
    for (int q = 1; q <= NumEquacoes; ++q)
        for (int lc = 1; lc <= NumCasosCarga; ++lc) VetorCargas[q][lc] = 0;
    for (int lc = 1; lc <= NumCasosCarga; ++lc)
        for (int j = 1; j <= NumNosCarregados[lc]; ++j)
            for (int k = 1; k <= GrausPorNo; ++k)
                VetorCargas[Equacao(NoCarregado[j][lc], k)][lc] += CargasNodais[j][k][lc];
}

// Imposes the supports. In every direction of a support node the prescribed
// value is added to the diagonal (a spring where the direction is free); in a
// restrained direction the penalty is added too, and the loads of every case
// get diagonal · prescribed value, so that the solution gives the prescribed
// displacement. Must follow MontaRigidez and MontaCargas.
void AplicaApoios()
{
    for (int i = 1; i <= NumApoios; ++i) {
        for (int k = 1; k <= GrausPorNo; ++k) {
            const int q = Equacao(NoApoio[i], k);
            const int d = EnderecoDiagonal[q];
            Rigidez[d] += DeslocPrescritos[i][k];
            if (DirecaoRestrita(CodigoRestricao[i], k)) {
                Rigidez[d] += Penalidade;
                for (int lc = 1; lc <= NumCasosCarga; ++lc) VetorCargas[q][lc] += Rigidez[d] * DeslocPrescritos[i][k];
            }
        }
    }
}

} // namespace RotinasCalculo
