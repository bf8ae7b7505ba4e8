#include "controles/PosicaoJanela.h"

#include <algorithm>

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

QRect AreaDisponivel(const QWidget& janela)
{
    const QWidget* referencia = janela.parentWidget() ? janela.parentWidget()->window() : &janela;
    const QScreen* tela = referencia->screen();
    return tela ? tela->availableGeometry() : QRect();
}

QSize Bordas(const QWidget& janela) { return janela.frameGeometry().size() - janela.geometry().size(); }

// The frame's size: the window's own size (its layout settled first, as
// showing it would) with the borders the window manager has given it; a
// dialog not shown yet has none, and is taken to get those of its parent.
QSize Moldura(QWidget& janela)
{
    if (QLayout* disposicao = janela.layout()) disposicao->activate();
    QSize bordas = Bordas(janela);
    if (bordas.isNull() && !janela.isVisible() && janela.parentWidget()) bordas = Bordas(*janela.parentWidget()->window());
    return janela.size() + bordas;
}

} // namespace

QPoint PosicaoDentroDaArea(const QRect& area, const QSize& moldura, const QPoint& desejada)
{
    const int x = std::max(area.left(), std::min(desejada.x(), area.left() + area.width() - moldura.width()));
    const int y = std::max(area.top(), std::min(desejada.y(), area.top() + area.height() - moldura.height()));
    return {x, y};
}

void PoeDentroDaTela(QWidget& janela, const QPoint& desejada)
{
    const QRect area = AreaDisponivel(janela);
    janela.move(area.isEmpty() ? desejada : PosicaoDentroDaArea(area, Moldura(janela), desejada));
}

void CentraNaTela(QWidget& janela)
{
    const QRect area = AreaDisponivel(janela);
    if (area.isEmpty()) return;
    const QSize moldura = Moldura(janela);
    const QPoint canto(area.left() + (area.width() - moldura.width()) / 2,
                       area.top() + (area.height() - moldura.height()) / 2);
    janela.move(PosicaoDentroDaArea(area, moldura, canto));
}
