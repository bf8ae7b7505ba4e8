#include "TrelicaLimite.h"

#include "TrelicaTeste.h"

namespace {

constexpr int Linhas = 12, Colunas = 15;

// Node of row r (0 at the bottom) and column c (0 at the support).
int NoDe(int r, int c) { return c * Linhas + r + 1; }

} // namespace

void TrelicaNoLimite()
{
    Trelica t;
    t.Material(1, 205E6L).Secao(1, 0.006L).Secao(2, 0.004L);
    for (int c = 0; c < Colunas; ++c)
        for (int r = 0; r < Linhas; ++r) t.No(NoDe(r, c), 2.0L * c, 1.5L * r);
    int b = 0;
    for (int c = 0; c < Colunas; ++c)
        for (int r = 0; r < Linhas; ++r) {
            if (r + 1 < Linhas) t.Barra(++b, NoDe(r, c), NoDe(r + 1, c), 2);
            if (c + 1 < Colunas) t.Barra(++b, NoDe(r, c), NoDe(r, c + 1), 1);
            if (c + 1 < Colunas && r + 1 < Linhas) t.Barra(++b, NoDe(r, c), NoDe(r + 1, c + 1), 2);
        }
    // Node n tied to n - 27 (3 rows down, 2 columns back) raises its two
    // columns by 14 equations each; one tie to n - 29 raises them by 16:
    // 9264 + 12 · 56 + 64 = 10000 terms.
    for (int i = 0; i < 12; ++i) t.Barra(++b, NoDe(5 + i % 7, 2 + i), NoDe(2 + i % 7, i), 2);
    t.Barra(++b, NoDe(11, 14), NoDe(6, 12), 2);
    for (int r = 0; r < Linhas; ++r) t.Apoio(NoDe(r, 0), 11);
    for (int r = 0; r < Linhas; ++r) t.Carga(1, NoDe(r, Colunas - 1), 0, -50);
    for (int c = 1; c < Colunas; ++c) t.Carga(2, NoDe(Linhas - 1, c), 10, 0);
    for (int c = 1; c < Colunas; ++c) t.Carga(3, NoDe(0, c), 0, -20).Carga(3, NoDe(Linhas - 1, c), 5, -20);
}
