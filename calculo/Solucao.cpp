// ResolveSistema: K · u = f for all load cases, by the square-root (Cholesky)
// method on the profile, K = Uᵀ · U in place.
#include <cmath>
#include <string>
#include <string_view>

#include "calculo/Analise.h"
#include "calculo/ErroAnalise.h"
#include "calculo/Perfil.h"
#include "calculo/Relatorio.h"

namespace RotinasCalculo {

namespace {

// Term of row i of column j of the profile (m_j <= i <= j).
inline Real& U(int i, int j) { return Rigidez[Endereco(i, j)]; }

// A fatal condition met by the factorisation. An arithmetic error raised on
// the way to it ends the analysis first, as it would have where it arose:
// then that error is reported, and no line is meant for standard output.
[[noreturn]] void Fatal(std::string_view linhas, const std::string& texto)
{
    VerificaPontoFlutuante("ResolveSistema");
    CondicaoFatal(linhas, texto);
}

// Reduces column j above its diagonal and its diagonal, before the root.
// A zero pivot is fatal ("divisao por zero", the first one after an empty line).
void ReduzColuna(int j)
{
    const int mj = PrimeiraLinha(j);
    if (mj >= j) return;
    if (U(mj, mj) == 0) Fatal("\ndivisao por zero\n", "divisao por zero");
    U(mj, j) = U(mj, j) / U(mj, mj);
    // i = mj+1 .. j
    for (int i = mj + 1; i <= j; ++i) {
        const int mi = PrimeiraLinha(i);
        const int m = mi > mj ? mi : mj;
        // r = max(mi, mj) .. i-1: U(i,j) -= U(r,i)·U(r,j), one term after the
        // other; the running value stays in an 80-bit register, the format it
        // has in Rigidez.
        Real uij = U(i, j);
        for (int r = m; r <= i - 1; ++r) uij -= U(r, i) * U(r, j);
        U(i, j) = uij;
        if (i < j) {
            if (U(i, i) == 0) Fatal("divisao por zero\n", "divisao por zero");
            U(i, j) = U(i, j) / U(i, i);
        }
    }
}

// K = Uᵀ · U, column by column: U(1,1) = sqrt(K(1,1)) without a test, a
// negative K(1,1) being an invalid operation that ends the analysis right
// there; then for j = 2..N the column is reduced, its diagonal tested and
// rooted.
void Fatora()
{
    U(1, 1) = std::sqrt(U(1, 1));
    VerificaPontoFlutuante("ResolveSistema");
    for (int j = 2; j <= NumEquacoes; ++j) {
        ReduzColuna(j);
        if (U(j, j) < 0) Fatal("numero negativo na raiz\n", "numero negativo na raiz");
        U(j, j) = std::sqrt(U(j, j));
    }
}

// Uᵀ · y = f, all cases: y_i = (f_i - sum_{r = m_i .. i-1} U(r,i)·y_r) / U(i,i).
void SubstituiParaFrente()
{
    for (int lc = 1; lc <= NumCasosCarga; ++lc) VetorCargas[1][lc] = VetorCargas[1][lc] / U(1, 1);
    for (int i = 2; i <= NumEquacoes; ++i) {
        const int mi = PrimeiraLinha(i);
        for (int lc = 1; lc <= NumCasosCarga; ++lc) {
            Real y = VetorCargas[i][lc];
            for (int r = mi; r <= i - 1; ++r) y -= U(r, i) * VetorCargas[r][lc];
            VetorCargas[i][lc] = y / U(i, i);
        }
    }
}

// U · u = y, all cases, i = N down to 2: u_i = y_i / U(i,i), then
// y_r -= U(r,i)·u_i for r = m_i .. i-1; finally u_1 = y_1 / U(1,1).
void SubstituiParaTras()
{
    for (int i = NumEquacoes; i >= 2; --i) {
        for (int lc = 1; lc <= NumCasosCarga; ++lc) VetorCargas[i][lc] = VetorCargas[i][lc] / U(i, i);
        for (int r = PrimeiraLinha(i); r <= i - 1; ++r)
            for (int lc = 1; lc <= NumCasosCarga; ++lc) VetorCargas[r][lc] -= U(r, i) * VetorCargas[i][lc];
    }
    for (int lc = 1; lc <= NumCasosCarga; ++lc) VetorCargas[1][lc] = VetorCargas[1][lc] / U(1, 1);
}

} // namespace

// Factorises Rigidez in place into U, solves all load cases in VetorCargas
// (loads in, displacements out), then writes for each case its displacements
// and support reactions to ArquivoSaida. Fatal conditions: a zero pivot
// ("divisao por zero") and a negative diagonal ("numero negativo na raiz").
// An arithmetic error of the solution is raised before anything is written;
// one that decides how the factorisation goes on (the root of a negative
// U(1,1), an error before a fatal test) is raised at that point.
void ResolveSistema()
{
    if (NumEquacoes >= 1) {
        Fatora();
        SubstituiParaFrente();
        SubstituiParaTras();
    }
    VerificaPontoFlutuante("ResolveSistema");
    for (int lc = 1; lc <= NumCasosCarga; ++lc) {
        EscreveDeslocamentos(lc);
        EscreveReacoes(lc);
    }
}

} // namespace RotinasCalculo
