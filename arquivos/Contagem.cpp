#include "arquivos/Contagem.h"

#include <algorithm>

#include "texto/Numeros.h"

namespace {

void Avisa(EstadoEntrada& estado, Tabela t)
{
    if (estado.ContagemMudou) estado.ContagemMudou(t);
}

// The defaults that a count handler writes into the row it touches.
void EscrevePadroes(TabelaEntrada& grade, Tabela t, int linha)
{
    switch (t) {
    case Tabela::Materiais:
    case Tabela::Secoes:
        grade.DefineCelula(1, linha, "1.00");
        break;
    case Tabela::Barras:
        grade.DefineCelula(3, linha, "1");
        grade.DefineCelula(4, linha, "1");
        break;
    case Tabela::Apoios:
        grade.DefineCelula(3, linha, "0.00");
        grade.DefineCelula(4, linha, "0.00");
        break;
    case Tabela::Nos:
    case Tabela::Cargas:
        break;
    }
}

} // namespace

void MudancaContagem(EstadoEntrada& estado, Tabela t)
{
    CaixaContagem& caixa = estado.Caixa(t);
    const int n = ConverteInteiro(caixa.Texto);
    if (n < 0 || n > MaxLinhasTabela)
        throw ErroContagem("A quantidade " + caixa.Texto + " não é válida: use um número de 0 a " +
                           std::to_string(MaxLinhasTabela) + ".");
    caixa.Posicao = std::clamp(n, caixa.Minimo, caixa.Maximo);

    // Every row the count brings into view gets its number and defaults, as
    // the spinner would write them one step at a time; when the count falls
    // (or stays), the new last row gets them again. A count of 0 leaves the
    // title row alone: row 0 keeps its titles.
    TabelaEntrada& grade = estado.Grade(t);
    const int antigas = grade.NumLinhas() - 1;
    grade.DefineNumLinhas(n + 1);
    for (int linha = std::max(1, n > antigas ? antigas + 1 : n); linha <= n; ++linha) {
        grade.DefineCelula(0, linha, std::to_string(linha));
        EscrevePadroes(grade, t, linha);
    }
    Avisa(estado, t);
}

void DefineTextoContagem(EstadoEntrada& estado, Tabela t, std::string_view texto)
{
    CaixaContagem& caixa = estado.Caixa(t);
    if (caixa.Texto == texto) return;
    caixa.Texto = texto;
    Avisa(estado, t);
    MudancaContagem(estado, t);
}

void DefinePosicaoContagem(EstadoEntrada& estado, Tabela t, int posicao)
{
    CaixaContagem& caixa = estado.Caixa(t);
    if (posicao < caixa.Minimo || posicao > caixa.Maximo) {
        caixa.Posicao = std::clamp(posicao, caixa.Minimo, caixa.Maximo);
        Avisa(estado, t);
        return;
    }
    caixa.Posicao = posicao;
    DefineTextoContagem(estado, t, std::to_string(posicao));
}

void PassoContagem(EstadoEntrada& estado, Tabela t, int passos)
{
    CaixaContagem& caixa = estado.Caixa(t);
    std::int32_t atual = caixa.Posicao;
    if (!TextoEhInteiro(caixa.Texto, atual)) atual = caixa.Posicao;
    const long long novo = std::clamp<long long>(static_cast<long long>(atual) + passos, caixa.Minimo, caixa.Maximo);
    caixa.Posicao = static_cast<int>(novo);
    DefineTextoContagem(estado, t, std::to_string(novo));
}
