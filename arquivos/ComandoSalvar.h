#pragma once
// The save command's work once its dialog has given a path: the current
// data file becomes that path, the input state is saved to it and read
// back, and a failure becomes the message the user sees.
#include <optional>
#include <string>

#include "arquivos/EstadoEntrada.h"
#include "arquivos/Leitor.h"

// The first line of the message of a failed save.
inline constexpr const char* MensagemNaoFoiPossivelSalvar = "Não foi possível salvar";

// Sets NomeArquivoAtual to `caminho` (also when the save then fails) and
// saves the state there with Salvar, the keyword messages of the read-back
// going to `aviso`. Returns nothing when the file was saved and read back
// whole; otherwise "Não foi possível salvar", a line end and what failed:
// the system's reason naming the file, the cell or box that Windows-1252
// cannot hold, or "Leitura interrompida na etapa N (NOME)". Either way the
// caller then sets the window caption to `caminho`.
std::optional<std::string> ExecutaSalvar(EstadoEntrada& estado, std::string& NomeArquivoAtual,
                                         const std::string& caminho, const FuncaoAviso& aviso);
