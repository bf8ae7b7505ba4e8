#pragma once
// The figure command of quovara-calc, without any window: the picture of a
// view of the analysed structure written as an SVG file.
#include <optional>
#include <string>
#include <string_view>

#include "comandos/Comandos.h"
#include "entrada/EstadoEntrada.h"

enum class VistaFigura { Estrutura, Deformada, Esforcos, Cargas };

// The view of its name on the command line: "estrutura", "deformada",
// "esforcos" or "cargas"; nothing for any other.
std::optional<VistaFigura> VistaFiguraDoNome(std::string_view nome);

// Writes the SVG file `nome` of the view: the structure drawing of the tab
// "Desenho" (the settings held by `estado`, shift 0), or a diagram of load
// case `caso` (1..NumCasos) of the analysis just done, which must be whole;
// under a band with the structure's title and the view's name, 787 × 379
// pixels below it. A failure (a bad scale, a file that cannot be written,
// a name that reaches the data file `NomeArquivoDados`): DesenhoFalhou,
// "Não foi possível gravar a figura" and the reason.
ResultadoComando ExecutaFigura(const EstadoEntrada& estado, VistaFigura vista, int caso, const std::string& nome,
                               const std::string& NomeArquivoDados);

inline constexpr const char* MensagemFiguraNaoGravada = "Não foi possível gravar a figura";
