#pragma once
// The view of an input table: the column titles as a fixed header row, the
// row numbers as a fixed number column with the title of that column in the
// corner, 24-pixel rows, lines between all cells, columns resizable by
// dragging, Tab moving from cell to cell.
#include <QTableView>

#include "interface/ModeloTabela.h"

class GradeEntrada : public QTableView {
    Q_OBJECT
public:
    GradeEntrada(TabelaEntrada& tabela, QWidget* pai = nullptr);
    ModeloTabela& Modelo() { return modelo_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PintaCanto(QWidget* canto);

    ModeloTabela modelo_;
};
