// The yardstick of Quovara's start: an empty Qt Widgets program that opens
// a window of the main window's client size and, as `quovara
// --sai-apos-pintar` does, closes it right after its first paint once the
// event loop runs.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "interface/FechaAposPintar.h"

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.resize(800, 500);
    janela.show();
    QTimer::singleShot(0, &janela, [&janela] { FechaAposPrimeiraPintura(janela); });
    return aplicacao.exec();
}
