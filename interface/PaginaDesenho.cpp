#include "interface/PaginaDesenho.h"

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
    Image1 = new AreaDesenho(LarguraDesenho, AlturaDesenho, moldura);
    Image1->setObjectName("Image1");
    Image1->move((LarguraMoldura - LarguraDesenho) / 2, (AlturaMoldura - AlturaDesenho) / 2);
    UpDown9 = new UpDown(Qt::Horizontal, -500, 500, 10, this);
    UpDown9->setObjectName("UpDown9");
    UpDown9->setGeometry(243, 391, 325, 21);
    connect(UpDown9, &UpDown::Clicado, this, &PaginaDesenho::Deslocado);
}
