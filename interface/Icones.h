#pragma once
// The program's own pictures for the tool buttons and the windows, drawn
// here so that they are crisp at any size.
#include <QIcon>

QIcon IconeNovo();
QIcon IconeAbrir();
QIcon IconeSalvar();
QIcon IconeCalcular();
QIcon IconeDesenhar();
QIcon IconeConfiguracao();
QIcon IconeVerificar();
// A small teal truss: the program's icon.
QIcon IconePrograma();

class QPainter;
// The program's icon drawn on a 32 × 32 grid: the windows and the icons
// installed for the desktop are all drawn by this one function.
void DesenhaIconePrograma(QPainter& p);
