#include "interface/FechaAposPintar.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window's paints; the close waits until the paint has been
// put on the screen.
class VigiaPintura : public QObject {
public:
    explicit VigiaPintura(QWidget& janela) : QObject(&janela), janela_(janela) { janela.installEventFilter(this); }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == &janela_ && evento->type() == QEvent::Paint) {
            janela_.removeEventFilter(this);
            QTimer::singleShot(0, &janela_, &QWidget::close);
        }
        return false;
    }

private:
    QWidget& janela_;
};

} // namespace

void FechaAposPrimeiraPintura(QWidget& janela)
{
    new VigiaPintura(janela);
    janela.update();
}
