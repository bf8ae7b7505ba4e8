// Mechanisms: the L·D·Lᵀ factorisation of the stiffness of the free
// directions, watching each pivot against its column's diagonal.
//
// The bound of a collapsed pivot, LimiteDoPivo = 1e-10 of the diagonal. The
// reduced diagonal d_j = K(j,j) - sum_i l_ij·g_ij is a difference of at most
// 359 products; for a stiffness matrix (positive semidefinite) each product
// g_ij²/d_i lies between 0 and K(j,j), so where the exact d_j is 0 the
// computed one is rounding residue of at most about 360 · 2^-64 · K(j,j),
// some 2e-17 of the diagonal, and a few orders more when the factors of the
// earlier columns carry their own residue: below 1e-13 of it. A stable
// direction keeps as pivot the share of its stiffness that does not reach it
// through the directions numbered before it; that share falls to 1e-10 only
// where stiffnesses meeting at a node differ by ten orders of magnitude, or
// where two bars meet at about 1e-5 rad from a straight line (the
// transverse stiffness goes with the square of the angle). There the
// analysis keeps fewer than 9 of its 19 digits and the node moves some 1e10
// times more than its neighbours: a mechanism in all but name. The bound
// thus sits three orders above the worst rounding and well below the
// stiffness of any real truss.
#include "calculo/Mecanismos.h"

#include <algorithm>
#include <cmath>

#include "calculo/Analise.h"
#include "calculo/Barra.h"
#include "calculo/Modelo.h"
#include "calculo/Perfil.h"
#include "calculo/PreservaFlags.h"

namespace RotinasCalculo {

namespace {

// The stiffness of the free directions, numbered 1..N in equation order, as
// a profile of its own: column j holds rows m_j..j at the addresses
// D[j-1]+1 .. D[j], the diagonal last (as the analysis stores its matrix).
class RigidezLivre {
public:
    RigidezLivre();
    int N = 0;
    std::vector<int> equacaoDe;   // [1..N]: the equation of free direction j
    std::vector<Real> diagonal;   // [1..N]: K(j,j) before the reduction

    Real& K(int i, int j) { return termos_[D_[j] - (j - i)]; }
    int PrimeiraLinha(int j) const { return j - (D_[j] - D_[j - 1]) + 1; }
    // &K(m, j): the start of rows m..j-1 of column j, stored one after another.
    Real* Coluna(int m, int j) { return &termos_[D_[j] - (j - m)]; }

private:
    void Numera();
    void LocalizaBarra(int e, int lm[4 + 1]) const;
    void MontaPerfil();
    void MontaBarras();
    void SomaMolas();

    std::vector<int> livre_;  // [1..NumEquacoes]: position among the free directions, 0 if restrained
    std::vector<int> D_;      // [0..N]
    std::vector<Real> termos_;
};

RigidezLivre::RigidezLivre()
{
    Numera();
    MontaPerfil();
    MontaBarras();
    SomaMolas();
    diagonal.assign(N + 1, 0);
    for (int j = 1; j <= N; ++j) diagonal[j] = K(j, j);
}

// The free directions, in equation order; those of the support rows whose
// digit is set are left out.
void RigidezLivre::Numera()
{
    const std::vector<bool> restrita = EquacoesRestritas();
    livre_.assign(NumEquacoes + 1, 0);
    equacaoDe.assign(1, 0);
    for (int q = 1; q <= NumEquacoes; ++q) {
        if (restrita[q]) continue;
        equacaoDe.push_back(q);
        livre_[q] = ++N;
    }
}

// lm[1..4]: the free positions of x Ni, y Ni, x Nf, y Nf (0 where restrained).
void RigidezLivre::LocalizaBarra(int e, int lm[4 + 1]) const
{
    int n = 0;
    for (int j = 1; j <= NosPorBarra; ++j)
        for (int k = 1; k <= GrausPorNo; ++k) lm[++n] = livre_[Equacao(Incidencias[e][j], k)];
}

// Column heights from the bars (each column holds its diagonal at least),
// then the addresses of the diagonals by running sums.
void RigidezLivre::MontaPerfil()
{
    std::vector<int> primeira(N + 1);
    for (int j = 1; j <= N; ++j) primeira[j] = j;
    for (int e = 1; e <= NumBarras; ++e) {
        int lm[4 + 1];
        LocalizaBarra(e, lm);
        int p = N + 1;
        for (int i = 1; i <= 4; ++i)
            if (lm[i] != 0 && lm[i] < p) p = lm[i];
        for (int i = 1; i <= 4; ++i)
            if (lm[i] != 0 && p < primeira[lm[i]]) primeira[lm[i]] = p;
    }
    D_.assign(N + 1, 0);
    for (int j = 1; j <= N; ++j) D_[j] = D_[j - 1] + (j - primeira[j] + 1);
    termos_.assign(D_[N] + 1, 0);
}

// The element matrix of every bar, as the analysis forms it, on the free
// rows and columns (upper triangle).
void RigidezLivre::MontaBarras()
{
    for (int e = 1; e <= NumBarras; ++e) {
        MatrizDaBarra Ke;
        MontaMatrizDaBarra(e, Ke);
        int lm[4 + 1];
        LocalizaBarra(e, lm);
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                if (lm[i] != 0 && lm[j] != 0 && lm[j] >= lm[i]) K(lm[i], lm[j]) += Ke[i][j];
    }
}

// A prescribed value in a free direction of a support node is a spring of
// that stiffness in the analysis; it holds the direction here too.
void RigidezLivre::SomaMolas()
{
    for (int i = 1; i <= NumApoios; ++i)
        for (int k = 1; k <= GrausPorNo; ++k) {
            const int j = livre_[Equacao(NoApoio[i], k)];
            if (j != 0) K(j, j) += DeslocPrescritos[i][k];
        }
}

// sum_{r = 0 .. n-1} a[r]·b[r] in four running sums: the order of the terms
// does not matter to a test against a bound, and the sums do not wait on
// one another.
Real Produto(const Real* a, const Real* b, int n)
{
    Real s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int r = 0;
    for (; r + 4 <= n; r += 4) {
        s0 += a[r] * b[r];
        s1 += a[r + 1] * b[r + 1];
        s2 += a[r + 2] * b[r + 2];
        s3 += a[r + 3] * b[r + 3];
    }
    for (; r < n; ++r) s0 += a[r] * b[r];
    return (s0 + s1) + (s2 + s3);
}

bool PivoColapsado(Real d, Real diagonal)
{
    return std::fabs(d) <= LimiteDoPivo * std::fabs(diagonal);
}

} // namespace

// Column by column (j = 1..N), K(i,j) becoming l_ij and K(j,j) d_j:
//   g_ij = K(i,j) - sum_{r = max(m_i, m_j) .. i-1} l_ri·g_rj   (i = m_j .. j-1)
//   l_ij = g_ij / d_i,   d_j = K(j,j) - sum_{i = m_j .. j-1} l_ij·g_ij.
// l_ij is formed as g_ij · (1 / d_i), one division per column. A held
// direction i has 1 / d_i taken as 0, so l_ij = 0 in every later column:
// its row and column drop out of what follows.
std::vector<DirecaoDoNo> Mecanismos()
{
    RigidezLivre k;
    std::vector<Real> inverso(k.N + 1, 0);  // 1 / d_i, 0 for a held direction
    std::vector<DirecaoDoNo> mecanismos;
    for (int j = 1; j <= k.N; ++j) {
        const int mj = k.PrimeiraLinha(j);
        // i = m_j+1 .. j-1: g_ij
        for (int i = mj + 1; i < j; ++i) {
            const int m = std::max(k.PrimeiraLinha(i), mj);
            k.K(i, j) -= Produto(k.Coluna(m, i), k.Coluna(m, j), i - m);
        }
        // i = m_j .. j-1: l_ij, and d_j
        Real d = k.K(j, j);
        for (int i = mj; i < j; ++i) {
            const Real g = k.K(i, j);
            const Real l = g * inverso[i];
            k.K(i, j) = l;
            d -= l * g;
        }
        k.K(j, j) = d;
        if (!PivoColapsado(d, k.diagonal[j])) {
            inverso[j] = 1 / d;
            continue;
        }
        const int q = k.equacaoDe[j];
        mecanismos.push_back({(q - 1) / GrausPorNo + 1, (q - 1) % GrausPorNo + 1});
    }
    return mecanismos;
}

bool PivosLivresFirmes()
{
    PreservaFlags flags;
    // The largest axial stiffness k of a bar: a penalised row r takes at most
    // about K(r,j)²/1e60 <= k²/1e60 from a free pivot; 1e-12 of the pivot's
    // diagonal at the most, far below the margin between the two bounds.
    Real k = 0;
    for (int e = 1; e <= NumBarras; ++e) {
        Real L, c, s;
        ComprimentoECossenos(e, L, c, s);
        k = std::max(k, std::fabs(RigidezAxial(e, L)));
    }
    const Real tomado = 4 * k * k / Penalidade;
    const std::vector<bool> restrita = EquacoesRestritas();
    // j = 1..NumEquacoes, the free ones: d_j = U(j,j)² against K(j,j).
    for (int j = 1; j <= NumEquacoes; ++j) {
        if (restrita[j]) continue;
        // K = UᵀU: the assembled diagonal K(j,j) is the sum of the squares
        // of U's column j, the pivot U(j,j)² the last of them.
        Real diagonal = 0;
        for (int i = PrimeiraLinha(j); i <= j; ++i) diagonal += Rigidez[Endereco(i, j)] * Rigidez[Endereco(i, j)];
        const Real u = Rigidez[EnderecoDiagonal[j]];
        if (!std::isfinite(u) || !std::isfinite(diagonal) || !std::isfinite(tomado)) return false;
        if (!(tomado <= 1e-12L * diagonal)) return false;
        if (!(u * u > LimiteDaTriagem * diagonal)) return false;
    }
    return true;
}

} // namespace RotinasCalculo
