/*
 * Adapts the input table to Qt's item-view protocol. The constructor hangs lambdas on the table's
 * observer, so changes it reports reach the views as Qt signals: a new row count as a begin/end
 * pair, a change of contents as a model reset, a single cell as dataChanged or headerDataChanged.
 * Typed text goes the other way, from setData into DefineCelula, directly or through the installed
 * edit function. Model indices are one less than table indices throughout.
 */
#include "interface/ModeloTabela.h"

ModeloTabela::ModeloTabela(TabelaEntrada& tabela, QObject* pai) : QAbstractTableModel(pai), tabela_(tabela)
{
    tabela_.observador.AntesDeMudarLinhas = [this](int antigas, int novas) { AntesDeMudarLinhas(antigas, novas); };
    tabela_.observador.DepoisDeMudarLinhas = [this] { DepoisDeMudarLinhas(); };
    tabela_.observador.CelulaMudou = [this](int coluna, int linha) { CelulaMudou(coluna, linha); };
    // Another load case coming into view: every row and cell is new.
    tabela_.observador.AntesDeTrocarConteudo = [this] { beginResetModel(); };
    tabela_.observador.DepoisDeTrocarConteudo = [this] { endResetModel(); };
}

// The lambdas capture this and the table is only referenced, so they are cleared here; otherwise
// the table could call a destroyed model.
ModeloTabela::~ModeloTabela() { tabela_.observador = {}; }

int ModeloTabela::rowCount(const QModelIndex& pai) const
{
    // The model is flat: a valid parent is a cell, and cells have no children.
    return pai.isValid() ? 0 : tabela_.NumLinhas() - 1;
}

int ModeloTabela::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : tabela_.NumColunas() - 1;
}

QVariant ModeloTabela::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || (papel != Qt::DisplayRole && papel != Qt::EditRole)) return {};
    return QString::fromStdString(tabela_.Celula(indice.column() + 1, indice.row() + 1));
}

bool ModeloTabela::setData(const QModelIndex& indice, const QVariant& valor, int papel)
{
    if (!indice.isValid() || papel != Qt::EditRole) return false;
    // Captures locals by reference, so the edit function must run it before setData returns, not
    // store it.
    const auto escreve = [&] { tabela_.DefineCelula(indice.column() + 1, indice.row() + 1, valor.toString().toStdString()); };
    if (edicao_)
        edicao_(escreve);
    else
        escreve();
    return true;
}

Qt::ItemFlags ModeloTabela::flags(const QModelIndex& indice) const
{
    if (!indice.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant ModeloTabela::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole) return {};
    return orientacao == Qt::Horizontal ? QString::fromStdString(tabela_.Celula(secao + 1, 0))
                                        : QString::fromStdString(tabela_.Celula(0, secao + 1));
}

void ModeloTabela::AntesDeMudarLinhas(int antigas, int novas)
{
    // Data rows are the table's rows 1.., model rows 0..
    if (novas > antigas) {
        mudanca_ = Mudanca::Insercao;
        // Counts include the header row: going from 4 to 6 inserts model rows 3 to 4.
        beginInsertRows({}, antigas - 1, novas - 2);
    } else {
        mudanca_ = Mudanca::Remocao;
        // Going from 6 to 4 removes model rows 3 to 4.
        beginRemoveRows({}, novas - 1, antigas - 2);
    }
}

void ModeloTabela::DepoisDeMudarLinhas()
{
    // The closing call gets no counts, so mudanca_ carries which begin call has to be matched.
    if (mudanca_ == Mudanca::Insercao) endInsertRows();
    if (mudanca_ == Mudanca::Remocao) endRemoveRows();
    mudanca_ = Mudanca::Nenhuma;
}

void ModeloTabela::CelulaMudou(int coluna, int linha)
{
    if (linha == 0 && coluna > 0) {
        emit headerDataChanged(Qt::Horizontal, coluna - 1, coluna - 1);
    } else if (coluna == 0 && linha > 0) {
        // A hidden row has no model row, so a change in it emits nothing.
        if (linha < tabela_.NumLinhas()) emit headerDataChanged(Qt::Vertical, linha - 1, linha - 1);
    } else if (linha > 0 && linha < tabela_.NumLinhas()) {
        const QModelIndex i = index(linha - 1, coluna - 1);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
}
