#pragma once
// The Calcula command's work, without the window: name the report after the
// data file, create it, run the six steps of the analysis, close it.
#include <string>

#include "calculo/ErroAnalise.h"

namespace RotinasCalculo {

// The report's name: the data file's path up to the first "." of the file's
// own name after its first character (folders above it are not searched),
// then ".sai". A name without such a "." gets ".sai" appended:
// dados/ponte.nova.dat → dados/ponte.sai, obras.2012/ponte.dat →
// obras.2012/ponte.sai, .oculta.dat → .oculta.sai (a hidden file keeps its
// own report, not the ".sai" of every hidden file of its folder).
std::string NomeRelatorio(const std::string& NomeArquivoAtual);

// Checks the model (VerificaDados), then creates the report empty, runs
// MontaPerfil, MontaRigidez, MontaCargas, AplicaApoios, ResolveSistema and
// EsforcosBarras, closes the report and returns its name. The report is
// written as a new file that takes its name when closed (texto/
// ArquivoEscrita.h, Troca): a link of that name is replaced, never written
// through. A report whose name the data file is read through (the same
// name, or a link on the way to it) is refused before anything is
// touched. Every failure throws ErroAnalise with the detail for the
// user: a refusal of the model (no file touched), a fatal condition of the
// analysis (the report left empty; its line(s) in SaidaPadrao(), which the
// caller writes to standard output, for nothing here writes there), a
// floating-point error, or an input/output error with the system's reason.
// A failure after the report was created leaves in it what had been written
// and closes it. Resultados holds the whole analysis once Calcula returns,
// and is marked incomplete by any failure.
std::string Calcula(const std::string& NomeArquivoAtual);

} // namespace RotinasCalculo
