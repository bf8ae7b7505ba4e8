#include "edicao/LinhasDeTabela.h"

#include "arquivos/CelulaReal.h"
#include "entrada/Contagem.h"
#include "texto/Numeros.h"

int ItensDaGrade(const TabelaEntrada& grade)
{
    const int linhas = grade.NumLinhas() - 1;
    if (linhas == 1 && grade.Celula(1, 1).empty() && grade.Celula(2, 1).empty()) return 0;
    return linhas;
}

int ItensDaTabela(const EstadoEntrada& estado, Tabela t) { return ItensDaGrade(estado.Grade(t)); }

int NovaLinha(EstadoEntrada& estado, Tabela t)
{
    const TabelaEntrada& grade = estado.Grade(t);
    if (ItensDaGrade(grade) == 0 && grade.NumLinhas() == 2) return 1;
    const int linha = grade.NumLinhas();
    DefineTextoContagem(estado, t, std::to_string(linha));
    return linha;
}

void RemoveLinhas(EstadoEntrada& estado, Tabela t, const std::vector<bool>& remover)
{
    TabelaEntrada& grade = estado.Grade(t);
    const int linhas = grade.NumLinhas() - 1;
    int destino = 1;
    for (int linha = 1; linha <= linhas; ++linha) {
        if (linha < static_cast<int>(remover.size()) && remover[static_cast<std::size_t>(linha)]) continue;
        if (destino != linha)
            for (int c = 1; c < grade.NumColunas(); ++c) grade.DefineCelula(c, destino, grade.Celula(c, linha));
        ++destino;
    }
    if (destino - 1 == linhas) return;
    // The rows left at the end hold nothing of their own: they would bring
    // back copies of rows that moved up when the count rises again.
    for (int linha = destino; linha <= linhas; ++linha)
        for (int c = 1; c < grade.NumColunas(); ++c) grade.DefineCelula(c, linha, {});
    DefineTextoContagem(estado, t, std::to_string(destino - 1));
}

void EscreveInteiro(EstadoEntrada& estado, Tabela t, int coluna, int linha, int valor)
{
    estado.Grade(t).DefineCelula(coluna, linha, std::to_string(valor));
}

void EscreveReal(EstadoEntrada& estado, Tabela t, int coluna, int linha, Real valor)
{
    estado.Grade(t).DefineCelula(coluna, linha, CelulaReal(t, coluna, valor));
}

Real ComoNaCelula(Tabela t, int coluna, Real valor) { return ConverteReal(CelulaReal(t, coluna, valor)); }

std::string TextoDoCodigo(bool restritoX, bool restritoY) { return {restritoX ? '1' : '0', restritoY ? '1' : '0'}; }
