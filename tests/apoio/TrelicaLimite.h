#pragma once
// The truss at the model's limits, for the benchmark and its sample file
// exemplos/limite.dat.

// A cantilever wall of 12 × 15 nodes numbered column by column (180 nodes),
// its cells braced by one diagonal, plus 13 long diagonals that fill the
// profile to exactly 10000 terms with 500 bars; the first column fixed;
// three load cases.
void TrelicaNoLimite();

// The title line of exemplos/limite.dat.
inline constexpr const char* TituloTrelicaNoLimite = "Treliça no limite do modelo: 180 nós, 500 barras, 10000 termos";
