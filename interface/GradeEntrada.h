#pragma once
// The view of an input table: the column titles as a fixed header row, the
// row numbers as a fixed number column with the title of that column in the
// corner, 24-pixel rows, lines between all cells, columns resizable by
// dragging, Tab moving from cell to cell.
//
// An edit starts by typing (the text typed replaces the cell's), by a double
// click, by F2, or by a click on the current cell once the double-click
// interval has passed without another click or a key: whichever comes
// first, every key typed reaches the cell, in order.
//
// Ctrl+C, Ctrl+V and Delete (outside an edit) are asked of whoever edits
// the input (EdicaoEntrada): copy the selected block, paste at the current
// cell, clear the selected cells. A paste goes to the table whatever is
// open: Ctrl+V in a cell's editor closes it and pastes the block there, and
// an editor never takes a tab or a line break. Tab on the last cell of the
// last row asks for one more row, as a spreadsheet gives it.
#include <QBasicTimer>
#include <QTableView>

#include "interface/ModeloTabela.h"

class GradeEntrada : public QTableView {
    Q_OBJECT
public:
    GradeEntrada(TabelaEntrada& tabela, QWidget* pai = nullptr);
    ModeloTabela& Modelo() { return modelo_; }
    using QTableView::edit;
    // A cell is open for editing.
    bool Editando() const { return state() == EditingState; }
    // Closes the cell's editor keeping what was typed in it, and drops a
    // click's edit still waiting: a command that reads the tables then sees
    // the value.
    void ConcluiEdicao();

signals:
    void CopiaPedida();
    void ColagemPedida();
    void ApagamentoPedido();
    void LinhaPedida();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void timerEvent(QTimerEvent* evento) override;
    bool edit(const QModelIndex& indice, EditTrigger causa, QEvent* evento) override;
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;

private:
    void PintaCanto(QWidget* canto);
    void PreparaEditor(QWidget* editor);
    bool FiltraEditor(QWidget* editor, QEvent* evento);

    ModeloTabela modelo_;
    QWidget* canto_ = nullptr;
    // A click on the current cell edits it when no second click follows
    // within the double-click interval.
    QBasicTimer edicaoAdiada_;
    QPersistentModelIndex pressionada_;
    bool pressionouAAtual_ = false;
};
