#pragma once
// The model checked before an analysis: what would make the analysis read
// outside the model, build a broken profile, or use rows an earlier file left.
namespace RotinasCalculo {

// Throws ErroAnalise naming the first fault found, in Portuguese
// ("Barra 7: nó final 12 não existe", "Nó 3 não consta do arquivo").
// A model with nothing in it (as before any read) passes.
void VerificaDados();

} // namespace RotinasCalculo
