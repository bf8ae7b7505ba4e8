/*
 * Fits a real to its file field by repeated rounding and reformatting.
 */
#include "arquivos/CelulaReal.h"

#include "arquivos/SecoesArquivo.h"
#include "texto/Numeros.h"

std::string CelulaReal(Tabela t, int coluna, Real valor)
{
    const auto cabe = static_cast<std::size_t>(LarguraNoArquivo(t, coluna) - 1);
    std::string texto = FormatoGeral(valor);
    // Each pass rounds the original valor, so rounding errors never compound; even one digit may
    // not fit.
    for (int algarismos = 11; texto.size() > cabe && algarismos >= 1; --algarismos)
        texto = FormatoGeral(ConverteReal(FormataC("%.*Le", algarismos - 1, valor)));
    return texto;
}
