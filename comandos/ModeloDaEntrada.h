#pragma once
// The model filled from the input with no data file of the user's: a new
// structure, not yet saved (a standard truss just made), is drawn as the
// file that saving it would write.
#include "comandos/Comandos.h"

inline constexpr const char* MensagemEstruturaNaoDesenhada = "Não foi possível desenhar a estrutura nova";

// Writes the input state as the data file a save would write, under a new
// name of its own in the system's temporary folder ($TMPDIR, else /tmp),
// reads it back into the model alone, the model first at zero so that no
// row of an earlier file stays, and removes it. The model then holds what
// saving the tables and reading them back would give; the tables are not
// touched (the titles read back are those written). A failure (the folder
// cannot be written, a cell the file cannot hold) leaves the model at
// zero: DesenhoFalhou, MensagemEstruturaNaoDesenhada and what failed.
ResultadoComando CarregaEntradaNoModelo(EstadoEntrada& estado);
