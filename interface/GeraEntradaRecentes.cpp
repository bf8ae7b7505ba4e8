// The menu "Arquivo ▸ Recentes" of the main window: the last files opened or
// saved, each opened as Abrir opens it; one that is gone is taken out.
#include <QDir>
#include <QMenu>

#include "controles/Dialogos.h"
#include "interface/GeraEntrada.h"
#include "interface/NomesDeArquivo.h"

namespace {

// "&1 /obras/ponte.dat": the number is the item's key.
QString TextoDoItem(int posicao, const QString& arquivo)
{
    QString caminho = QDir::toNativeSeparators(arquivo);
    caminho.replace('&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(posicao).arg(caminho);
}

} // namespace

void TDadosEstruturaGeral::PreencheRecentes()
{
    Recentes1->clear();
    const QStringList arquivos = recentes_.Lista();
    if (arquivos.isEmpty()) Recentes1->addAction(QStringLiteral("Nenhum arquivo recente"))->setEnabled(false);
    for (int i = 0; i < arquivos.size(); ++i) {
        const QString arquivo = arquivos[i];
        QAction* item = Recentes1->addAction(TextoDoItem(i + 1, arquivo));
        item->setData(arquivo);
        connect(item, &QAction::triggered, this, [this, arquivo] { ExecutaComando([&] { AbreRecente(arquivo); }); });
    }
}

void TDadosEstruturaGeral::AbreRecente(const QString& nome)
{
    if (const QString arquivo = NomeEscolhido(nome); EhArquivoComum(arquivo)) {
        if (PodeDescartarAlteracoes()) AbreArquivo(arquivo);
        return;
    }
    recentes_.Esquece(nome);
    dialogos_.Mensagem(this, QStringLiteral("O arquivo %1 não existe mais; ele foi retirado da lista de recentes.")
                                 .arg(QDir::toNativeSeparators(nome)));
}
