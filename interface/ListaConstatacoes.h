#pragma once
// The window of the check of the structure: the findings, one a line, each
// with the icon of its kind; a double-click on one that points at a row of
// an input table asks for that row.
#include <functional>

#include <QDialog>

#include "calculo/Constatacao.h"

class QListWidget;
class QListWidgetItem;

class ListaConstatacoes : public QDialog {
    Q_OBJECT
public:
    explicit ListaConstatacoes(QWidget* pai);

    // Replaces the list by these findings, in their order; a line saying
    // that there is none when the list is empty.
    void Mostra(const RotinasCalculo::Constatacoes& constatacoes);

    // Run on a double-click on a finding that names a row of a table.
    std::function<void(const RotinasCalculo::ItemDoModelo&)> AoEscolher;

private:
    void Escolhido(QListWidgetItem* linha);

    QListWidget* lista_ = nullptr;
    RotinasCalculo::Constatacoes constatacoes_;
};
