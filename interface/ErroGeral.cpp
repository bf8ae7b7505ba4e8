/*
 * Adds the stop by character code: "falhou" gains one, "falhou!" does not, and an empty message
 * stays empty.
 */
#include "interface/ErroGeral.h"

QString TextoErroGeral(const QString& mensagem)
{
    if (!mensagem.isEmpty() && mensagem.back().unicode() > u'.') return mensagem + u'.';
    return mensagem;
}
