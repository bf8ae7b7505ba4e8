/*
 * Holds one image that painting copies to the widget, so a repaint needs no new drawing.
 */
#include "interface/AreaDesenho.h"

#include <QPainter>

AreaDesenho::AreaDesenho(int largura, int altura, QWidget* pai)
    : QWidget(pai), figura_(largura, altura, QImage::Format_RGB32)
{
    figura_.fill(Qt::white);
    setFixedSize(largura, altura);
}

void AreaDesenho::Mostra(const QImage& figura)
{
    figura_ = figura;
    // Only schedules the repaint; paintEvent runs later from the event loop.
    update();
}

void AreaDesenho::Limpa()
{
    figura_.fill(Qt::white);
    update();
}

void AreaDesenho::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.drawImage(0, 0, figura_);
}
