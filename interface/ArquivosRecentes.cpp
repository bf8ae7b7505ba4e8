/*
 * Reads and writes the settings through a QSettings opened anew in each call, after PodeAbrir has
 * checked what stands at the path. When the check fails, readers return empty values and writers
 * do nothing.
 */
#include "interface/ArquivosRecentes.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString ChaveArquivos = QStringLiteral("Recentes/arquivos");
const QString ChavePasta = QStringLiteral("Recentes/ultimaPasta");
const QString ChaveJanela = QStringLiteral("Janela/geometria");

QString ArquivoDeConfiguracoes()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quovara/Quovara.conf");
}

// A regular file, or none (a path that cannot be reached fails to open at
// once, as an absent file does).
bool PodeAbrir()
{
    // stat looks at the file without opening it, so a FIFO cannot block here, and it follows
    // symbolic links: a link to a regular file passes.
    struct stat info{};
    return ::stat(QFile::encodeName(ArquivoDeConfiguracoes()).constData(), &info) != 0 || S_ISREG(info.st_mode);
}

// Callers that use the returned object as a temporary have it destroyed at the end of the
// statement, which writes out pending changes.
QSettings Configuracoes() { return QSettings(ArquivoDeConfiguracoes(), QSettings::IniFormat); }

} // namespace

QStringList ArquivosRecentes::Lista() const
{
    if (!PodeAbrir()) return {};
    QStringList lista = Configuracoes().value(ChaveArquivos).toStringList();
    // The file may hold a longer list than this program writes, so the limit is applied on reading
    // too.
    return lista.mid(0, Maximo);
}

QString ArquivosRecentes::UltimaPasta() const
{
    if (!PodeAbrir()) return {};
    return Configuracoes().value(ChavePasta).toString();
}

QString ArquivosRecentes::Impedimento()
{
    if (PodeAbrir()) return {};
    return QStringLiteral("O arquivo de configurações %1 não é um arquivo comum: o Quovara não o abre, e começa "
                          "sem a lista de arquivos recentes, que não será guardada.")
        .arg(ArquivoDeConfiguracoes());
}

void ArquivosRecentes::Lembra(const QString& arquivo)
{
    if (!PodeAbrir()) return;
    QStringList lista = Lista();
    // Removed before it is put in front, so a file appears once: with a, b, c, d, e stored, c
    // gives c, a, b, d, e, while a new f gives f, a, b, c, d.
    lista.removeAll(arquivo);
    lista.prepend(arquivo);
    QSettings configuracoes = Configuracoes();
    configuracoes.setValue(ChaveArquivos, lista.mid(0, Maximo));
    configuracoes.setValue(ChavePasta, QFileInfo(arquivo).absolutePath());
}

void ArquivosRecentes::Esquece(const QString& arquivo)
{
    if (!PodeAbrir()) return;
    QStringList lista = Lista();
    lista.removeAll(arquivo);
    Configuracoes().setValue(ChaveArquivos, lista);
}

QByteArray ArquivosRecentes::GeometriaDaJanela() const
{
    if (!PodeAbrir()) return {};
    return Configuracoes().value(ChaveJanela).toByteArray();
}

void ArquivosRecentes::GuardaGeometriaDaJanela(const QByteArray& geometria)
{
    if (PodeAbrir()) Configuracoes().setValue(ChaveJanela, geometria);
}
