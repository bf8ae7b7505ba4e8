#pragma once
// The tab "Desenho": the picture area (Image1) in its frame (Panel1), and
// under it the shift spinner (UpDown9) whose every click moves the drawing
// sideways by 10 pixels and asks for it again.
#include <QWidget>

class AreaDesenho;
class UpDown;

class PaginaDesenho : public QWidget {
    Q_OBJECT
public:
    explicit PaginaDesenho(QWidget* pai = nullptr);
    AreaDesenho& Area() { return *Image1; }
    UpDown& Deslocamento() { return *UpDown9; }

    // The drawing and the spinner under it kept in the middle of the room
    // the window gained: the picture itself never changes size.
    void Cresce(QSize d);

signals:
    // A click of the shift spinner, which has moved its position.
    void Deslocado();

private:
    AreaDesenho* Image1 = nullptr;
    UpDown* UpDown9 = nullptr;
    QWidget* moldura_ = nullptr;
};
