#include "arquivos/Contagem.h"

#include <algorithm>

#include "texto/Numeros.h"

namespace {

void Avisa(EstadoEntrada& estado, Tabela t)
{
    if (estado.ContagemMudou) estado.ContagemMudou(t);
}

// How the defaults go into a row: over what it holds, or only into its
// empty cells.
enum class Padroes { Sobrescreve, SoNasVazias };

// The number and the defaults that a count handler writes into a row.
void EscreveLinha(TabelaEntrada& grade, Tabela t, int linha, Padroes modo)
{
    grade.DefineCelula(0, linha, std::to_string(linha));
    const auto padrao = [&](int coluna, const char* texto) {
        if (modo == Padroes::Sobrescreve || grade.Celula(coluna, linha).empty()) grade.DefineCelula(coluna, linha, texto);
    };
    switch (t) {
    case Tabela::Materiais:
    case Tabela::Secoes:
        padrao(1, "1.00");
        break;
    case Tabela::Barras:
        padrao(3, "1");
        padrao(4, "1");
        break;
    case Tabela::Apoios:
        padrao(3, "0.00");
        padrao(4, "0.00");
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

    // Row n, the last, gets its number and defaults, whether the count rose
    // or fell. When the count jumps up, every row it brings into view gets
    // its number, and the defaults where its cells are empty: a row the user
    // typed in and hid keeps its text. A count of 0 leaves the title row
    // alone: row 0 keeps its titles.
    TabelaEntrada& grade = estado.Grade(t);
    const int antigas = grade.NumLinhas() - 1;
    grade.DefineNumLinhas(n + 1);
    for (int linha = std::max(1, antigas + 1); linha < n; ++linha) EscreveLinha(grade, t, linha, Padroes::SoNasVazias);
    if (n >= 1) EscreveLinha(grade, t, n, Padroes::Sobrescreve);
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
