#include "interface/ArquivosRecentes.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString ChaveArquivos = QStringLiteral("Recentes/arquivos");
const QString ChavePasta = QStringLiteral("Recentes/ultimaPasta");

QSettings Configuracoes() { return QSettings(QStringLiteral("Quovara"), QStringLiteral("Quovara")); }

} // namespace

QStringList ArquivosRecentes::Lista() const
{
    QStringList lista = Configuracoes().value(ChaveArquivos).toStringList();
    return lista.mid(0, Maximo);
}

QString ArquivosRecentes::UltimaPasta() const { return Configuracoes().value(ChavePasta).toString(); }

void ArquivosRecentes::Lembra(const QString& arquivo)
{
    QStringList lista = Lista();
    lista.removeAll(arquivo);
    lista.prepend(arquivo);
    QSettings configuracoes = Configuracoes();
    configuracoes.setValue(ChaveArquivos, lista.mid(0, Maximo));
    configuracoes.setValue(ChavePasta, QFileInfo(arquivo).absolutePath());
}

void ArquivosRecentes::Esquece(const QString& arquivo)
{
    QStringList lista = Lista();
    lista.removeAll(arquivo);
    Configuracoes().setValue(ChaveArquivos, lista);
}
