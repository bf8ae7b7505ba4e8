/*
 * Builds a label owned by its parent and sized once, to its initial text.
 */
#include "controles/Rotulo.h"

QLabel* CriaRotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->move(x, y);
    rotulo->adjustSize();
    return rotulo;
}
