#pragma once
// The capacities of the truss model kept by every edit of the structure:
// an edit that would take the nodes, the bars, the support rows, the loads
// of a load case or the stiffness profile past its limit is refused before
// anything changes, with a message that names the limit. A table already
// past its limit (typed so) does not stop an edit that does not add to it.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "desenho/EsbocoEstrutura.h"
#include "entrada/EstadoEntrada.h"

// An edit refused with nothing changed; the message says why.
class RecusaEdicao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The terms the analysis stores for the stiffness profile, counted as it
// lays the profile out: each equation's column reaches up to the first
// equation of the lowest node that shares a bar with its node. `numeracao`
// (node n becomes numeracao[n - 1]) counts them for another numbering;
// empty, for the present one.
long long TermosDoPerfil(const EsbocoEstrutura& e, const std::vector<int>& numeracao = {});

// Why `depois` may not follow `antes`; empty when it keeps every capacity.
std::string CapacidadePassada(const EstadoEntrada& antes, const EstadoEntrada& depois);

// A copy of the input to try an edit on: no window follows it.
EstadoEntrada CopiaDeEnsaio(const EstadoEntrada& estado);

// Runs `edicao` on a copy first, and on the input only when the copy keeps
// every capacity; otherwise throws RecusaEdicao and changes nothing. A
// refusal of the edit itself comes from the copy, before the input is
// touched too.
template <typename Edicao>
auto DentroDasCapacidades(EstadoEntrada& estado, Edicao&& edicao)
{
    EstadoEntrada ensaio = CopiaDeEnsaio(estado);
    edicao(ensaio);
    const std::string recusa = CapacidadePassada(estado, ensaio);
    if (!recusa.empty()) throw RecusaEdicao(recusa);
    return edicao(estado);
}
