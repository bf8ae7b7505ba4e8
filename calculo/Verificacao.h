#pragma once
// The model checked before an analysis: what would make the analysis read
// outside the model, build a broken profile, use rows an earlier file left,
// or give a result that means nothing without a word (a bar of zero length,
// a node supported twice, a restraint code the digits cannot say).
#include "calculo/Constatacao.h"
#include "calculo/ErroAnalise.h"

namespace RotinasCalculo {

// A refusal of the model: the message, and the row of the input table that
// holds the faulty item (none for a count or a constant).
class RecusaDoModelo : public ErroAnalise {
public:
    RecusaDoModelo(const std::string& texto, ItemDoModelo item) : ErroAnalise(texto), Item(item) {}
    ItemDoModelo Item;
};

// Throws RecusaDoModelo naming the first fault found, in Portuguese
// ("Barra 7: nó final 12 não existe", "Nó 3 não consta do arquivo",
// "Barra 7: os nós 3 e 4 têm as mesmas coordenadas").
// A model with nothing in it (as before any read) passes.
void VerificaDados();

} // namespace RotinasCalculo
