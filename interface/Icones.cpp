/*
 * Draws the icons in code as shapes on a 32-unit square, so the same coordinates serve any pixel
 * size. The icon functions pass their painter calls to one helper, which clears a picture, scales
 * the painter to it and wraps the result as a QIcon. The program's icon is drawn by a public
 * function, which can also paint on a painter its caller has already scaled. Later shapes cover
 * earlier ones, so the order of the calls matters.
 */
#include "interface/Icones.h"

#include <cmath>
#include <functional>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Draws on a 32 × 32 grid into a picture of `lado` pixels a side: the tool
// buttons show theirs at 18, so 36 is sharp on a screen of twice the
// density; the program's icon, shown larger, gets 64.
QIcon Desenha(const std::function<void(QPainter&)>& figura, int lado = 36)
{
    QPixmap pixmap(lado, lado);
    // A new pixmap starts with undefined pixels; clearing them keeps the parts a figure leaves
    // bare see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // At 36 pixels the factor is 1.125, so a pen of width 2 comes out 2.25 pixels wide; at 64 it
    // is 2.
    p.scale(lado / 32.0, lado / 32.0);
    figura(p);
    // Painting ends before the icon takes the pixmap, because Qt deep-copies a pixmap that still
    // has an active painter.
    p.end();
    return QIcon(pixmap);
}

const QColor Contorno(40, 40, 40);
const QColor Azul(30, 90, 170);
const QColor Verde(0, 128, 128);

} // namespace

// A truss with a tick: "Verificar estrutura".
QIcon IconeVerificar()
{
    return Desenha([](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.drawPolygon(QPolygonF({{3, 26}, {23, 26}, {13, 10}}));
        p.setPen(QPen(QColor(0, 140, 60), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{14, 17}, {20, 24}, {30, 6}}));
    });
}

QIcon IconeNovo()
{
    return Desenha([](QPainter& p) {
        p.setPen(QPen(Contorno, 1.5));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}}));
        p.drawPolyline(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
    });
}

QIcon IconeAbrir()
{
    return Desenha([](QPainter& p) {
        p.setPen(QPen(Contorno, 1.5));
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygonF({{3, 8}, {11, 8}, {14, 11}, {27, 11}, {27, 27}, {3, 27}}));
        p.setBrush(QColor(250, 222, 120));
        // Drawn last, so the lighter front hides the lower part of the back; both share the bottom
        // edge at y = 27.
        p.drawPolygon(QPolygonF({{6, 15}, {30, 15}, {27, 27}, {3, 27}}));
    });
}

QIcon IconeSalvar()
{
    return Desenha([](QPainter& p) {
        p.setPen(QPen(Contorno, 1.5));
        p.setBrush(Azul);
        p.drawRect(QRectF(4, 4, 24, 24));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(8, 18, 16, 10));
    });
}

QIcon IconeCalcular()
{
    return Desenha([](QPainter& p) {
        p.setPen(QPen(Contorno, 1.5));
        p.setBrush(QColor(235, 235, 235));
        p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
        p.setBrush(QColor(170, 210, 170));
        p.drawRect(QRectF(9, 6, 14, 6));
        p.setBrush(Contorno);
        // Columns start at x = 9.5, 14.5 and 19.5, rows at y = 15, 19.5 and 24, so the last key
        // ends at (22.5, 26.5), inside the body.
        for (int linha = 0; linha < 3; ++linha)
            for (int coluna = 0; coluna < 3; ++coluna) p.drawRect(QRectF(9.5 + 5 * coluna, 15 + 4.5 * linha, 3, 2.5));
    });
}

QIcon IconeDesenhar()
{
    return Desenha([](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.drawPolygon(QPolygonF({{3, 24}, {29, 24}, {16, 8}}));
        p.drawLine(QPointF(16, 8), QPointF(16, 24));
        p.setPen(QPen(Qt::red, 1.2));
        p.drawPolygon(QPolygonF({{3, 24}, {0.5, 29}, {5.5, 29}}));
        p.drawPolygon(QPolygonF({{29, 24}, {26.5, 29}, {31.5, 29}}));
    });
}

QIcon IconeConfiguracao()
{
    return Desenha([](QPainter& p) {
        QPainterPath engrenagem;
        // Sixteen points 22.5 degrees apart alternate between radius 13 and 9.5, giving eight
        // teeth: point 0 is (29, 16), point 1 about (24.8, 19.6).
        for (int i = 0; i < 16; ++i) {
            const double angulo = i * M_PI / 8;
            const double raio = (i % 2 == 0) ? 13 : 9.5;
            const QPointF ponto(16 + raio * std::cos(angulo), 16 + raio * std::sin(angulo));
            if (i == 0) engrenagem.moveTo(ponto); else engrenagem.lineTo(ponto);
        }
        engrenagem.closeSubpath();
        // The path keeps Qt's default odd-even fill, so this inner circle becomes a hole.
        engrenagem.addEllipse(QPointF(16, 16), 4, 4);
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(150, 150, 160));
        p.drawPath(engrenagem);
    });
}

QIcon IconePrograma() { return Desenha(DesenhaIconePrograma, 64); }

void DesenhaIconePrograma(QPainter& p)
{
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    p.setPen(QPen(Verde, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A polyline does not close itself, so the first point is repeated at the end.
    p.drawPolyline(QPolygonF({{4, 23}, {28, 23}, {22, 11}, {10, 11}, {4, 23}}));
    p.drawPolyline(QPolygonF({{10, 11}, {16, 23}, {22, 11}}));
    p.setBrush(Verde);
    for (QPointF no : {QPointF(4, 23), QPointF(16, 23), QPointF(28, 23), QPointF(10, 11), QPointF(22, 11)})
        p.drawEllipse(no, 1.8, 1.8);
}
