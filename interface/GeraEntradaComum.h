#pragma once
// What the main window's command files (GeraEntrada*.cpp) share.
#include <QString>

// File names as bytes: NomeNoSistema gives the bytes the system takes.
#include "interface/NomesDeArquivo.h"

// The client area as designed: the tool bar at the top, the status bar at
// the bottom, the tabs between them.
constexpr int LarguraCliente = 800, AlturaCliente = 500;
constexpr int AlturaBarraFerramentas = 36, AlturaBarraEstado = 19;

// Said by the commands that need the current data file when there is none.
inline QString SemArquivoAtual() { return QStringLiteral("Abra ou salve um arquivo de dados primeiro."); }
