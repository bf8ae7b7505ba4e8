#pragma once
// A spinner without a text box of its own: two arrow buttons, side by side
// (horizontal) or stacked (vertical). A click moves the position by the
// step, kept within the limits, and then tells which arrow was pressed.
#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(Qt::Orientation orientacao, int minimo, int maximo, int incremento, QWidget* pai = nullptr);

    int Posicao() const { return posicao_; }
    void DefinePosicao(int posicao);
    int Minimo() const { return minimo_; }
    int Maximo() const { return maximo_; }
    // The click of an arrow, as a person does it (+1 up or right, -1 down or left).
    void Clica(int sentido);

signals:
    void Clicado(int sentido);

protected:
    // With the focus, the arrow keys click it.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QToolButton* CriaSeta(Qt::ArrowType seta, int sentido);

    int minimo_, maximo_, incremento_;
    int posicao_;
};
