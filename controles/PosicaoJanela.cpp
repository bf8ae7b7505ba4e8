#include "controles/PosicaoJanela.h"

#include <algorithm>
#include <array>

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

namespace {

constexpr int Folga = 8;

// The places beside `r`, top or left edges aligned with it, with a gap.
std::array<QPoint, 4> Vizinhancas(const QRect& r, const QSize& moldura)
{
    return {QPoint(r.right() + 1 + Folga, r.top()), QPoint(r.left() - Folga - moldura.width(), r.top()),
            QPoint(r.left(), r.bottom() + 1 + Folga), QPoint(r.left(), r.top() - Folga - moldura.height())};
}

bool CobreAlgum(const QRect& quadro, const QList<QRect>& evitar, qsizetype desde)
{
    for (qsizetype j = desde; j < evitar.size(); ++j)
        if (quadro.intersects(evitar[j])) return true;
    return false;
}

// Right or left of `r`, where the area leaves more room, as wide as that room.
QRect AoLadoEstreito(const QRect& area, const QSize& moldura, const QRect& r)
{
    const int direita = area.right() - r.right() - Folga, esquerda = r.left() - Folga - area.left();
    const int largura = std::min(moldura.width(), std::max(direita, esquerda));
    const int x = direita >= esquerda ? r.right() + 1 + Folga : r.left() - Folga - largura;
    const QSize tamanho(largura, moldura.height());
    return QRect(PosicaoDentroDaArea(area, tamanho, QPoint(x, r.top())), tamanho);
}

// Above or below `r`, where the area leaves more room, as tall as that room.
QRect AcimaOuAbaixo(const QRect& area, const QSize& moldura, const QRect& r)
{
    const int acima = r.top() - Folga - area.top(), abaixo = area.bottom() - r.bottom() - Folga;
    const int altura = std::min(moldura.height(), std::max(acima, abaixo));
    const int y = acima >= abaixo ? r.top() - Folga - altura : r.bottom() + 1 + Folga;
    const QSize tamanho(moldura.width(), altura);
    return QRect(PosicaoDentroDaArea(area, tamanho, QPoint(r.left(), y)), tamanho);
}

// A smaller frame is taken only when it keeps the least size and covers
// none of the rectangles from `desde` on.
bool Serve(const QRect& quadro, const QSize& minima, const QList<QRect>& evitar, qsizetype desde)
{
    return quadro.width() >= minima.width() && quadro.height() >= minima.height() && !CobreAlgum(quadro, evitar, desde);
}

} // namespace

QRect LugarQueNaoCobre(const QRect& area, const QSize& moldura, const QList<QRect>& evitar, const QPoint& desejada,
                       const QSize& minima)
{
    for (qsizetype i = 0; i < evitar.size(); ++i) {
        for (const QPoint& lugar : Vizinhancas(evitar[i], moldura)) {
            const QRect quadro(PosicaoDentroDaArea(area, moldura, lugar), moldura);
            if (!CobreAlgum(quadro, evitar, i)) return quadro;
        }
        if (i == 0) {
            const QRect estreito = AoLadoEstreito(area, moldura, evitar[0]);
            if (Serve(estreito, minima, evitar, 0)) return estreito;
        }
    }
    if (!evitar.isEmpty()) {
        const QRect baixo = AcimaOuAbaixo(area, moldura, evitar.last());
        if (Serve(baixo, minima, evitar, evitar.size() - 1)) return baixo;
    }
    return QRect(PosicaoDentroDaArea(area, moldura, desejada), moldura);
}

void PoeDentroDaTela(QWidget& janela, const QPoint& desejada)
{
    const QRect area = AreaDisponivel(janela);
    janela.move(area.isEmpty() ? desejada : PosicaoDentroDaArea(area, Moldura(janela), desejada));
}

void PoeSemCobrir(QWidget& janela, const QList<QRect>& evitar, const QPoint& desejada)
{
    const QRect area = AreaDisponivel(janela);
    if (area.isEmpty()) {
        janela.move(desejada);
        return;
    }
    const QSize moldura = Moldura(janela), bordas = moldura - janela.size();
    const QRect lugar = LugarQueNaoCobre(area, moldura, evitar, desejada,
                                         janela.minimumSize().expandedTo(janela.minimumSizeHint()) + bordas);
    if (lugar.size() != moldura) janela.resize(lugar.size() - bordas);
    janela.move(lugar.topLeft());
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
