#include "entrada/Contagem.h"

#include <algorithm>

#include "entrada/LinhaNumerada.h"
#include "texto/Numeros.h"

namespace {

void Avisa(EstadoEntrada& estado, Tabela t)
{
    if (estado.ContagemMudou) estado.ContagemMudou(t);
}

} // namespace

bool ContagemAceita(std::string_view texto)
{
    std::int32_t n = 0;
    return TextoEhInteiro(SemBrancosIniciais(texto), n) && n >= 0 && n <= MaxLinhasTabela;
}

std::string MensagemContagemInvalida(std::string_view texto)
{
    return "A quantidade \"" + std::string(texto) + "\" não é válida: use um número de 0 a " +
           std::to_string(MaxLinhasTabela) + ".";
}

void MudancaContagem(EstadoEntrada& estado, Tabela t)
{
    CaixaContagem& caixa = estado.Caixa(t);
    const int n = ConverteInteiro(caixa.Texto);
    if (n < 0 || n > MaxLinhasTabela) throw ErroContagem(MensagemContagemInvalida(caixa.Texto));
    caixa.Posicao = std::clamp(n, caixa.Minimo, caixa.Maximo);

    // Row n, the last, gets its number and the defaults its empty cells
    // lack, whether the count rose or fell; so does every row that a jump
    // brings into view. A row the user typed in and hid keeps its text, and
    // a count typed digit by digit (4, then 50, then 500) changes no value
    // of the rows it passes. A count of 0 leaves the title row alone.
    TabelaEntrada& grade = estado.Grade(t);
    const int antigas = grade.NumLinhas() - 1;
    grade.DefineNumLinhas(n + 1);
    for (int linha = std::max(1, std::min(antigas + 1, n)); linha <= n; ++linha) NumeraLinha(grade, t, linha);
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
