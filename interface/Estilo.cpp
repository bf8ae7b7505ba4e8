/*
 * Wraps the default style in a proxy that answers two icon requests itself and passes the others
 * on.
 */
#include "interface/Estilo.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>

namespace {

// ">>", as the menu bar shows when its menus do not all fit.
QIcon SetaDupla(bool horizontal)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    // Turns the drawing a quarter clockwise within the same square: (x, y) lands on (16 - y, x),
    // so the arrows point down.
    if (!horizontal) {
        p.translate(16, 0);
        p.rotate(90);
    }
    for (const int x : {4, 9}) p.drawPolyline(QPolygonF({{qreal(x), 4}, {qreal(x) + 4, 8}, {qreal(x), 12}}));
    // Painting must end before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

class EstiloQuovara : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap qual, const QStyleOption* opcao, const QWidget* widget) const override
    {
        if (qual == SP_ToolBarHorizontalExtensionButton || qual == SP_ToolBarVerticalExtensionButton)
            return SetaDupla(qual == SP_ToolBarHorizontalExtensionButton);
        return QProxyStyle::standardIcon(qual, opcao, widget);
    }
};

} // namespace

// QApplication takes ownership of the style.
void InstalaEstilo() { QApplication::setStyle(new EstiloQuovara); }
