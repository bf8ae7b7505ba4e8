#pragma once
// The truss at the model's limits, exemplos/limite.dat, as the benchmarks
// take it: read into the model from where it stands, and analysed under a
// name in a scratch folder, where the report (limite.sai) is written; the
// folder goes when the program ends.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "entrada/EstadoEntrada.h"
#include "arquivos/Leitor.h"

// exemplos/limite.dat read into the model and the input state, again at
// every call; the state holds the titles read.
inline const EstadoEntrada& LeEstadoDoLimite()
{
    static ConfiguracaoDesenho configuracao;
    static EstadoEntrada estado(configuracao);
    std::int32_t NumErro = 0;
    Abrir(estado, std::string(QUOVARA_EXEMPLOS) + "/limite.dat", NumErro, nullptr);
    if (NumErro != 0) std::abort();
    return estado;
}

// The same read; the drawing's settings it read (its title among them).
inline const ConfiguracaoDesenho& LeLimite() { return LeEstadoDoLimite().Configuracao; }

// The name to give the analysis: limite.dat in the scratch folder (the
// analysis uses the name alone, for its report's).
inline const std::string& NomeDoLimite()
{
    struct Rascunho {
        std::string pasta = (std::filesystem::temp_directory_path() / "quovara-bench-XXXXXX").string();
        Rascunho()
        {
            if (!mkdtemp(pasta.data())) std::abort();
        }
        ~Rascunho()
        {
            std::error_code erro;
            std::filesystem::remove_all(pasta, erro);
        }
    };
    static const Rascunho rascunho;
    static const std::string nome = rascunho.pasta + "/limite.dat";
    return nome;
}
