#pragma once
// A sample analysed as the commands analyse it, and the report's data taken
// right after. Inline: only the test programs that link the commands
// include it, and the shared test library stays below them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "comandos/DadosRelatorio.h"
#include "calculo/Modelo.h"

// exemplos/`exemplo` copied into `pasta`, read into `estado` (from an empty
// model) and analysed there; null, with the test failed, when either fails.
inline std::unique_ptr<DadosRelatorio> AnalisaExemplo(const PastaTemporaria& pasta, const std::string& exemplo,
                                                      EstadoEntrada& estado)
{
    RotinasCalculo::ZeraModelo();
    const std::string nome = pasta.Caminho(exemplo);
    GravaBytes(nome, LeBytes(Exemplo(exemplo)));
    const ResultadoComando aberto = ExecutaAbrir(estado, nome, nullptr);
    EXPECT_TRUE(aberto.Concluido()) << aberto.Mensagem();
    const ResultadoComando calculo = ExecutaCalcula(nome, TextoDoRelatorio::NaoLer);
    EXPECT_TRUE(calculo.Concluido()) << calculo.Mensagem();
    if (!aberto.Concluido() || !calculo.Concluido()) return nullptr;
    return std::make_unique<DadosRelatorio>(FotografaRelatorio(estado, nome, calculo, "Quovara"));
}

// What a test of the report's data holds: its folder, the input state and
// the data of the sample analysed there.
struct ExemploAnalisado {
    // AnalisaExemplo into `dados`.
    void Analisa(const std::string& exemplo) { dados = AnalisaExemplo(pasta, exemplo, estado); }

    PastaTemporaria pasta;
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado{configuracao};
    std::unique_ptr<DadosRelatorio> dados;
};
