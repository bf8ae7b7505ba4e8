#pragma once
// A label at its place in a window laid out by position, sized to its text.
#include <QLabel>

QLabel* CriaRotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y);
