/*
 * Builds the starting input state: six titled tables, spinner limits, and one numbered row in each
 * table, written by the same count handler that serves later changes.
 */
#include "arquivos/EstadoEntrada.h"

#include "arquivos/Contagem.h"

namespace {

std::array<TabelaEntrada, 6> TabelasIniciais()
{
    // Grade() indexes by the enum's value, so this order must stay that of Tabela.
    return {
        TabelaEntrada({{"N.", 25}, {"E", 80}}),
        TabelaEntrada({{"N.", 25}, {"Área", 70}}),
        TabelaEntrada({{"Nó", 20}, {"X", 65}, {"Y", 65}}),
        TabelaEntrada({{"Barra", 40}, {"NóInicial", 65}, {"NóFinal", 65}, {"seção", 50}, {"Material", 50}}),
        TabelaEntrada({{"N.", 20}, {"Nó", 30}, {"Restrições XY", 110}, {"Def. X", 80}, {"Def. Y", 80}}),
        TabelaEntrada({{"N.", 20}, {"Nó", 30}, {"Carga X", 80}, {"Carga Y", 80}}),
    };
}

} // namespace

EstadoEntrada::EstadoEntrada(ConfiguracaoDesenho& configuracao)
    : Grades(TabelasIniciais()), Configuracao(configuracao)
{
    Caixa(Tabela::Materiais).Maximo = 100;
    Caixa(Tabela::Secoes).Maximo = 100;
    // Runs after the limits are set, because the handler clamps each spinner to them.
    for (const Tabela t : TodasAsTabelas) MudancaContagem(*this, t);
}
