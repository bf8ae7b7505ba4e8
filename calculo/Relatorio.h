#pragma once
// The report's blocks of one load case that ResolveSistema writes once the
// displacements are known. EsforcosBarras (calculo/Analise.h) writes the rest.
namespace RotinasCalculo {

// "--------Deslocamentos": node, displacement x and y (14:7), then an empty line.
void EscreveDeslocamentos(int lc);

// "--------reações de apoio": for each support its node and reactions (12:5),
// each computed just before its line (ReacaoDoApoio, calculo/Reacoes.h).
void EscreveReacoes(int lc);

} // namespace RotinasCalculo
