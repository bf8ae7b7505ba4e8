#pragma once
// quovara-calc run as a user runs it, with a folder as its current folder.
// Inline: the programs that include it are told where quovara-calc is.
#include <string>

#include "ApoioTestes.h"

inline Execucao RodaEm(const PastaTemporaria& pasta, const std::string& argumentos)
{
    return Executa("cd '" + pasta.Caminho() + "' && '" + QUOVARA_CALC + "' " + argumentos);
}
