/*
 * Decides whether an edit may stand by comparing the tables before and after it against fixed
 * limits. Item counts are checked first, then the size of the stiffness matrix's profile, and the
 * first excess found becomes the message; an empty string means the edit fits. A separate function
 * makes a copy of the state for trying edits on.
 */
#include "edicao/Capacidades.h"

#include <algorithm>

#include "calculo/Analise.h"
#include "calculo/Modelo.h"
#include "edicao/Esboco.h"
#include "edicao/LinhasDeTabela.h"

using namespace RotinasCalculo;

namespace {

// "181 nós passariam do limite de 180": the count after the edit, when it
// passes the limit and grows.
std::string Passa(int antes, int depois, int limite, const std::string& itens, const std::string& doLimite)
{
    // A table already over its limit can still be reduced: with a limit of 180, going from 185 to
    // 184 passes, from 180 to 181 does not.
    if (depois <= limite || depois <= antes) return "";
    return std::to_string(depois) + " " + itens + " passariam do limite de " + std::to_string(limite) + doLimite +
           "; nada foi alterado.";
}

} // namespace

// Node n's equations k = 1, 2 have the height 2·(n − m) + k, m the lowest
// node among n and those that share a bar with it; a node without a bar
// has none.
long long TermosDoPerfil(const EsbocoEstrutura& e, const std::vector<int>& numeracao)
{
    // `numeracao`, when given, holds node n's new number at n - 1; those numbers index `menor`, so
    // they must lie from 1 to the node count.
    const int nos = e.NumNos();
    const auto numero = [&](int n) { return numeracao.empty() ? n : numeracao[static_cast<std::size_t>(n - 1)]; };
    std::vector<int> menor(static_cast<std::size_t>(nos) + 1, 0);
    for (const EsbocoEstrutura::Barra& b : e.Barras) {
        if (b.NoInicial < 1 || b.NoInicial > nos || b.NoFinal < 1 || b.NoFinal > nos) continue;
        const int i = numero(b.NoInicial), f = numero(b.NoFinal), m = std::min(i, f);
        for (const int n : {i, f}) {
            int& atual = menor[static_cast<std::size_t>(n)];
            atual = atual == 0 ? m : std::min(atual, m);
        }
    }
    long long termos = 0;
    // The two heights add up to 4·(n − m) + 3. Bars 1–2 and 2–3 give 3 + 7 + 7 = 17.
    for (int n = 1; n <= nos; ++n)
        if (const int m = menor[static_cast<std::size_t>(n)]) termos += 4LL * (n - m) + 3;
    return termos;
}

std::string CapacidadePassada(const EstadoEntrada& antes, const EstadoEntrada& depois)
{
    std::string r = Passa(ItensDaTabela(antes, Tabela::Nos), ItensDaTabela(depois, Tabela::Nos), MaxNos, "nós", "");
    if (r.empty())
        r = Passa(ItensDaTabela(antes, Tabela::Barras), ItensDaTabela(depois, Tabela::Barras), MaxBarras, "barras", "");
    if (r.empty())
        r = Passa(ItensDaTabela(antes, Tabela::Apoios), ItensDaTabela(depois, Tabela::Apoios), MaxApoios,
                  "apoios", "");
    for (int caso = 1; r.empty() && caso <= depois.NumCasos(); ++caso) {
        // A case the edit has just added counts as 0 loads before it.
        const int antigas = caso <= antes.NumCasos() ? ItensDaGrade(antes.GradeDoCaso(caso)) : 0;
        r = Passa(antigas, ItensDaGrade(depois.GradeDoCaso(caso)), MaxNosCarregados,
                  "cargas no caso " + std::to_string(caso), " por caso");
    }
    if (!r.empty()) return r;
    const long long termosAntes = TermosDoPerfil(EsbocoDasTabelas(antes));
    const long long termos = TermosDoPerfil(EsbocoDasTabelas(depois));
    if (termos <= MaxTermos || termos <= termosAntes) return "";
    return "O perfil da matriz de rigidez passaria a " + std::to_string(termos) + " termos, além do limite de " +
           std::to_string(MaxTermos) + "; nada foi alterado. \"Renumerar nós\" pode reduzi-lo.";
}

EstadoEntrada CopiaDeEnsaio(const EstadoEntrada& estado)
{
    EstadoEntrada copia = estado;
    // The copy takes the notification members along with the data; they are emptied so that
    // changes to it do not reach the original's listeners.
    for (TabelaEntrada& grade : copia.Grades) grade.observador = {};
    copia.ContagemMudou = {};
    copia.TituloCargaMudou = {};
    copia.TituloEstruturaMudou = {};
    copia.CasosMudaram = {};
    return copia;
}
