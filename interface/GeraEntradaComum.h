#pragma once
// What the main window's command files (GeraEntrada*.cpp) share.
#include <QString>

// File names as bytes: NomeNoSistema gives the bytes the system takes.
#include "interface/NomesDeArquivo.h"

// Said by the commands that need the current data file when there is none.
inline QString SemArquivoAtual() { return QStringLiteral("Abra ou salve um arquivo de dados primeiro."); }
