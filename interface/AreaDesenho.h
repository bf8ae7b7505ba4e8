#pragma once
// Image1: the picture area of the tab "Desenho". It shows the latest picture
// at (0, 0), one picture pixel to one screen pixel, and keeps it until the
// next drawing; before the first drawing it is blank.
#include <QImage>
#include <QWidget>

class AreaDesenho : public QWidget {
    Q_OBJECT
public:
    AreaDesenho(int largura, int altura, QWidget* pai = nullptr);
    void Mostra(const QImage& figura);
    // Blank again, as before the first drawing.
    void Limpa();
    const QImage& Figura() const { return figura_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage figura_;
};
