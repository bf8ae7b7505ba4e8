#pragma once
// Where the program's windows appear on the screen. A window's position is
// that of its frame (title bar and borders included), as the window
// manager draws it; before a window is first shown its frame is not known
// yet: a dialog's is taken to be as its parent's, the main window's counts
// as nothing until it is on the screen.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The position nearest to `desejada` at which a frame of size `moldura`
// lies inside `area`; a frame larger than the area keeps its top left
// corner inside it.
QPoint PosicaoDentroDaArea(const QRect& area, const QSize& moldura, const QPoint& desejada);

// Where a frame of size `moldura` goes inside `area` so as to cover the
// least that matters of what lies under it. `evitar` lists rectangles from
// the largest to the smallest that matters (the main window, the tables'
// visible area, the row selected). First beside the first of them (right,
// left, below, above), then, narrowed down to `minima`'s width, to its
// right or left where the area leaves more room; then beside each of the
// others in turn, a place covering none of it or what follows it; then
// above or below the last, where there is more room, shortened down to
// `minima`'s height. When even that does not fit: at `desejada` moved
// inside the area. The result is the frame's place and size.
QRect LugarQueNaoCobre(const QRect& area, const QSize& moldura, const QList<QRect>& evitar, const QPoint& desejada,
                       const QSize& minima);

// Moves (and, when it must, narrows or shortens) a window so that it covers none of
// `evitar` (LugarQueNaoCobre), on its screen's available area.
void PoeSemCobrir(QWidget& janela, const QList<QRect>& evitar, const QPoint& desejada);

// Moves a window to `desejada`, or as near as keeps it inside the
// available area of its screen (the desktop less panels and task bars).
void PoeDentroDaTela(QWidget& janela, const QPoint& desejada);

// Centres a window on the available area of the screen of its parent (of
// its own screen when it has none), whatever the window manager would do.
void CentraNaTela(QWidget& janela);
