/*
 * Builds a picture area of fixed size centred in a frame, with a shift spinner below whose clicks
 * are passed on as Deslocado. Cresce only moves the frame and the spinner, by the same offset, so
 * they stay together.
 */
#include "interface/PaginaDesenho.h"

#include <algorithm>

#include <QFrame>

#include "controles/UpDown.h"
#include "interface/AreaDesenho.h"

namespace {
constexpr int LarguraDesenho = 787, AlturaDesenho = 379;
constexpr int LarguraMoldura = 793, AlturaMoldura = 385;
} // namespace

PaginaDesenho::PaginaDesenho(QWidget* pai) : QWidget(pai)
{
    auto* moldura = new QFrame(this);
    moldura->setObjectName("Panel1");
    moldura->setFrameStyle(QFrame::Box | QFrame::Plain);
    moldura->setGeometry(0, 0, LarguraMoldura, AlturaMoldura);
    moldura_ = moldura;
    Image1 = new AreaDesenho(LarguraDesenho, AlturaDesenho, moldura);
    Image1->setObjectName("Image1");
    // Leaves a 3 pixel margin on each side, (793 - 787) / 2, for the frame's line.
    Image1->move((LarguraMoldura - LarguraDesenho) / 2, (AlturaMoldura - AlturaDesenho) / 2);
    UpDown9 = new UpDown(Qt::Horizontal, -500, 500, 10, this);
    UpDown9->setObjectName("UpDown9");
    UpDown9->setGeometry(243, 391, 325, 21);
    connect(UpDown9, &UpDown::Clicado, this, &PaginaDesenho::Deslocado);
}

void PaginaDesenho::Cresce(QSize d)
{
    // Half the gain goes on each side: 100 pixels wider moves things 50 to the right. A negative
    // gain counts as 0.
    const QPoint desvio(std::max(0, d.width()) / 2, std::max(0, d.height()) / 2);
    moldura_->move(desvio);
    // Offsets start from the original position, so d is the total gain since the start, not the
    // latest step.
    UpDown9->move(QPoint(243, 391) + desvio);
}
