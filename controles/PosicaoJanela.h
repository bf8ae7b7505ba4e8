#pragma once
// Where the program's windows appear on the screen. A window's position is
// that of its frame (title bar and borders included), as the window
// manager draws it; before a window is first shown its frame is not known
// yet: a dialog's is taken to be as its parent's, the main window's counts
// as nothing until it is on the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The position nearest to `desejada` at which a frame of size `moldura`
// lies inside `area`; a frame larger than the area keeps its top left
// corner inside it.
QPoint PosicaoDentroDaArea(const QRect& area, const QSize& moldura, const QPoint& desejada);

// Moves a window to `desejada`, or as near as keeps it inside the
// available area of its screen (the desktop less panels and task bars).
void PoeDentroDaTela(QWidget& janela, const QPoint& desejada);

// Centres a window on the available area of the screen of its parent (of
// its own screen when it has none), whatever the window manager would do.
void CentraNaTela(QWidget& janela);
