/*
 * Puts a proxy between the file dialog and its file model that rewrites only the displayed text of
 * the size and date columns, using the application's default QLocale.
 */
#include "controles/DialogoArquivos.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// The columns of the toolkit's file list.
constexpr int ColunaTamanho = 1, ColunaData = 3;

class ListaEmPortugues : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Other roles, such as icons and alignment, pass through unchanged, as does everything
        // while the source is not a file system model.
        if (papel != Qt::DisplayRole || !arquivos) return QIdentityProxyModel::data(indice, papel);
        // The file model accepts only its own indexes, not the proxy's.
        const QModelIndex origem = mapToSource(indice);
        if (indice.column() == ColunaData) return QLocale().toString(arquivos->lastModified(origem), QLocale::ShortFormat);
        // Folders have no size in the list.
        if (indice.column() == ColunaTamanho && !arquivos->isDir(origem))
            return QLocale().formattedDataSize(arquivos->size(origem));
        return QIdentityProxyModel::data(indice, papel);
    }
};

} // namespace

void PreparaDialogoDeArquivos(QFileDialog& dialogo) { dialogo.setProxyModel(new ListaEmPortugues(&dialogo)); }
