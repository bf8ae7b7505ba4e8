#pragma once
// A data file read into the model as the program opens it. Inline: only the
// test programs that link the reader include it, and the shared test
// library stays below the reader.
#include <cstdint>
#include <string>

#include "arquivos/Leitor.h"

// Reads `caminho` into the model with the default drawing settings and no
// one to warn; returns NumErro (0 for a whole read).
inline std::int32_t AbreDados(const std::string& caminho)
{
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    std::int32_t NumErro = 0;
    Abrir(estado, caminho, NumErro, nullptr);
    return NumErro;
}
