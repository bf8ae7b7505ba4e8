/*
 * Keeps an integer position within two limits and steps it from arrow buttons or arrow keys. Both
 * routes end in Clica, which moves the position before emitting Clicado, so a listener reads the
 * new value. DefinePosicao clamps but emits nothing.
 */
#include "controles/UpDown.h"

#include <algorithm>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

// Starts at the allowed value nearest 0: limits 1 to 50 start at 1. minimo must not exceed maximo,
// as std::clamp requires.
UpDown::UpDown(Qt::Orientation orientacao, int minimo, int maximo, int incremento, QWidget* pai)
    : QWidget(pai), minimo_(minimo), maximo_(maximo), incremento_(incremento),
      posicao_(std::clamp(0, minimo, maximo))
{
    const bool horizontal = orientacao == Qt::Horizontal;
    auto* caixa = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->setSpacing(0);
    caixa->addWidget(CriaSeta(horizontal ? Qt::LeftArrow : Qt::UpArrow, horizontal ? -1 : +1));
    caixa->addWidget(CriaSeta(horizontal ? Qt::RightArrow : Qt::DownArrow, horizontal ? +1 : -1));
    setFocusPolicy(Qt::TabFocus);
}

QToolButton* UpDown::CriaSeta(Qt::ArrowType seta, int sentido)
{
    auto* botao = new QToolButton(this);
    botao->setArrowType(seta);
    botao->setAutoRepeat(true);
    // Clicking an arrow leaves the focus where it was; only the spinner itself takes it, by Tab.
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    botao->setMinimumSize(1, 1);
    botao->setObjectName(sentido > 0 ? "mais" : "menos");
    connect(botao, &QToolButton::clicked, this, [this, sentido] { Clica(sentido); });
    return botao;
}

void UpDown::DefinePosicao(int posicao) { posicao_ = std::clamp(posicao, minimo_, maximo_); }

void UpDown::Clica(int sentido)
{
    // At a limit the position stays put, but the signal is still sent.
    DefinePosicao(posicao_ + sentido * incremento_);
    emit Clicado(sentido);
}

void UpDown::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        Clica(+1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        Clica(-1);
        break;
    default:
        QWidget::keyPressEvent(evento);
    }
}
