#pragma once
// For measuring how long the program takes to start: the window closes
// right after its first paint, and the process ends as it ends when the
// person closes it.
class QWidget;

// The next paint of `janela` (one is asked for now) closes it.
void FechaAposPrimeiraPintura(QWidget& janela);
