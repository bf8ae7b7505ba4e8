#pragma once
// An input table shown in a QTableView: the model reads and writes the cells
// of the toolkit-free TabelaEntrada. Row 0 of the table (the column titles)
// is the horizontal header, column 0 (the row numbers) the vertical header,
// and the title of column 0 stands in the corner; the data cells are rows
// 1.. and columns 1.. of the table. Rows hidden by a lower count keep their
// cells in the table.
#include <functional>

#include <QAbstractTableModel>

#include "entrada/TabelaEntrada.h"

class ModeloTabela : public QAbstractTableModel {
    Q_OBJECT
public:
    ModeloTabela(TabelaEntrada& tabela, QObject* pai = nullptr);
    ~ModeloTabela() override;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    TabelaEntrada& Tabela() { return tabela_; }
    // What is typed into a cell is written by `escreve`, which whoever
    // edits the input runs (and keeps to undo); written at once without one.
    using Edicao = std::function<void(const std::function<void()>& escreve)>;
    void DefineEdicao(Edicao edicao) { edicao_ = std::move(edicao); }

private:
    void AntesDeMudarLinhas(int antigas, int novas);
    void DepoisDeMudarLinhas();
    void CelulaMudou(int coluna, int linha);

    TabelaEntrada& tabela_;
    Edicao edicao_;
    enum class Mudanca { Nenhuma, Insercao, Remocao } mudanca_ = Mudanca::Nenhuma;
};
