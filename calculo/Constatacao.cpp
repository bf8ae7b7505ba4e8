/*
 * Renders a finding as one line of text and scans a list, stopping at the first match, for a kind
 * or a subject.
 */
#include "calculo/Constatacao.h"

#include <algorithm>

namespace RotinasCalculo {

std::string LinhaDaConstatacao(const Constatacao& c)
{
    switch (c.Tipo) {
    case Gravidade::Erro: return "erro: " + c.Texto;
    case Gravidade::Aviso: return "aviso: " + c.Texto;
    // Leaves the switch, so the return below also covers a value outside the enumerators.
    case Gravidade::Informacao: break;
    }
    return "info: " + c.Texto;
}

bool Contem(const Constatacoes& lista, Gravidade tipo)
{
    return std::any_of(lista.begin(), lista.end(), [tipo](const Constatacao& c) { return c.Tipo == tipo; });
}

bool Contem(const Constatacoes& lista, Assunto sobre)
{
    return std::any_of(lista.begin(), lista.end(), [sobre](const Constatacao& c) { return c.Sobre == sobre; });
}

} // namespace RotinasCalculo
