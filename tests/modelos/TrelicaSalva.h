#pragma once
// A standard truss generated, put into the input tables and saved as the
// save command saves them, which reads the file back into the model.
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "comandos/Comandos.h"
#include "comandos/TrelicaGerada.h"
#include "modelos/TrelicaPadrao.h"

inline ModelosTrelica::ParametrosTrelica Parametros(ModelosTrelica::TipoTrelica tipo, Real vao, Real altura,
                                                     int paineis, ModelosTrelica::Banzo banzo, Real carga = 10)
{
    ModelosTrelica::ParametrosTrelica p;
    p.Tipo = tipo;
    p.Vao = vao;
    p.Altura = altura;
    p.Paineis = paineis;
    p.BanzoCarregado = banzo;
    p.Carga = carga;
    return p;
}

// The truss of the parameters, which the test expects to be accepted.
inline ModelosTrelica::TrelicaGerada Gerada(const ModelosTrelica::ParametrosTrelica& p)
{
    auto gerada = ModelosTrelica::GeraTrelica(p);
    if (const auto* recusa = std::get_if<ModelosTrelica::RecusaGeracao>(&gerada)) {
        ADD_FAILURE() << recusa->Texto;
        return {};
    }
    return std::get<ModelosTrelica::TrelicaGerada>(gerada);
}

// Generates, fills the tables and saves them as `nome`; the model then
// holds the file.
inline ModelosTrelica::TrelicaGerada GeraESalva(const ModelosTrelica::ParametrosTrelica& p, const std::string& nome)
{
    const ModelosTrelica::TrelicaGerada t = Gerada(p);
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    PreencheTrelicaGerada(estado, t);
    const ResultadoComando salvo = ExecutaSalvar(estado, nome, nullptr);
    EXPECT_TRUE(salvo.Concluido()) << salvo.Mensagem();
    return t;
}
