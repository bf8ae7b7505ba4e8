/*
 * Shows the diagrams of a shared analysis and lets the mouse move the framing over them. Each
 * paint rebuilds the records from the analysis, the options, the widget's size and the framing, so
 * a change to any of these needs no more than update(). The handlers alter the framing, and an
 * empty estrutura_ turns off drawing, zooming, dragging and tooltips.
 */
#include "interface/VistaDiagramas.h"

#include <cmath>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "desenho/PintaDesenho.h"

VistaDiagramas::VistaDiagramas(QWidget* pai) : QWidget(pai)
{
    setMouseTracking(true);
    // Tells Qt not to clear the background before painting, so paintEvent has to cover the whole
    // widget; the hint's branch fills it with white for that reason.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VistaDiagramas::Mostra(std::shared_ptr<const EstruturaAnalisada> estrutura)
{
    estrutura_ = std::move(estrutura);
    enquadramento_ = {};
    setCursor(Qt::OpenHandCursor);
    update();
}

void VistaDiagramas::Limpa()
{
    estrutura_.reset();
    enquadramento_ = {};
    // Ends a drag still under way, so that releasing the button later does not bring back the open
    // hand over the hint.
    arrastando_ = false;
    unsetCursor();
    update();
}

void VistaDiagramas::DefineOpcoes(const OpcoesDiagrama& opcoes)
{
    // The framing is kept, so changing the options does not lose the user's zoom and position.
    opcoes_ = opcoes;
    update();
}

void VistaDiagramas::Ajusta()
{
    enquadramento_ = {};
    update();
}

Desenho VistaDiagramas::Registros() const
{
    if (!estrutura_) return {};
    return DesenhaDiagrama(*estrutura_, opcoes_, QuadroDaVista(), enquadramento_);
}

QString VistaDiagramas::DicaEm(QPoint ponto) const
{
    if (!estrutura_) return {};
    // Uses the same options, frame and framing as Registros, so the item found is the one drawn
    // under the point.
    const ItemDiagrama item = ItemEm(*estrutura_, opcoes_, QuadroDaVista(), enquadramento_, ponto.x(), ponto.y());
    return QString::fromStdString(TextoDaDica(*estrutura_, opcoes_.Caso, item));
}

void VistaDiagramas::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    if (!estrutura_) {
        pintor.fillRect(rect(), Qt::white);
        pintor.setPen(QColor(110, 110, 110));
        pintor.drawText(rect(), Qt::AlignCenter, QString::fromUtf8(DicaSemDiagramas));
        return;
    }
    PintaDiagrama(pintor, Registros());
}

// A notch of the wheel (120) zooms by 1.25 about the pointer.
void VistaDiagramas::wheelEvent(QWheelEvent* evento)
{
    if (!estrutura_) return;
    // The exponent is in notches: 120 gives 1.25, -120 gives 0.8, and a fine wheel's 60 gives
    // about 1.12, so two half steps equal a whole one.
    const double fator = std::pow(1.25, evento->angleDelta().y() / 120.0);
    enquadramento_.Amplia(fator, evento->position().x(), evento->position().y());
    update();
    evento->accept();
}

void VistaDiagramas::mousePressEvent(QMouseEvent* evento)
{
    if (!estrutura_ || evento->button() != Qt::LeftButton) return;
    arrastando_ = true;
    ultimo_ = evento->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void VistaDiagramas::mouseMoveEvent(QMouseEvent* evento)
{
    if (!arrastando_) return;
    const QPoint agora = evento->position().toPoint();
    enquadramento_.Desloca(agora.x() - ultimo_.x(), agora.y() - ultimo_.y());
    // Each move shifts the framing by the distance since the previous event, so the last point
    // must advance too, or earlier shifts would be added again.
    ultimo_ = agora;
    update();
}

void VistaDiagramas::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton || !arrastando_) return;
    arrastando_ = false;
    setCursor(Qt::OpenHandCursor);
}

void VistaDiagramas::mouseDoubleClickEvent(QMouseEvent* evento)
{
    // Qt sends this event in place of the second press, so no drag starts and the release that
    // follows is ignored.
    if (evento->button() == Qt::LeftButton) Ajusta();
}

bool VistaDiagramas::event(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        auto* ajuda = static_cast<QHelpEvent*>(evento);
        const QString dica = DicaEm(ajuda->pos());
        if (dica.isEmpty()) {
            QToolTip::hideText();
            // With nothing under the pointer, the old tip is hidden and the event ignored, as Qt
            // asks of a widget that shows no tip.
            evento->ignore();
        } else {
            QToolTip::showText(ajuda->globalPos(), dica, this);
        }
        return true;
    }
    return QWidget::event(evento);
}
