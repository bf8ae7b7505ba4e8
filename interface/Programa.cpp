#include "interface/Programa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "interface/FechaAposPintar.h"
#include "interface/Fontes.h"
#include "interface/Icones.h"

namespace {

// The toolkit's own texts (file dialogs, the colour chooser, message-box
// buttons, the text boxes' context menus) in Brazilian Portuguese, as the
// rest of the program speaks, whatever the user's locale. Without the
// translations installed they stay in English, and the program runs.
void InstalaTraducoesDoToolkit()
{
    static QTranslator traducoes;
    if (traducoes.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducoes);
}

} // namespace

void PreparaAplicacao()
{
    InstalaTraducoesDoToolkit();
    QApplication::setApplicationName(TituloAplicacao);
    QApplication::setOrganizationName(TituloAplicacao);
    QApplication::setDesktopFileName(QStringLiteral("quovara"));
    QApplication::setWindowIcon(IconePrograma());
    InstalaFontesSubstitutas();
}

JanelasDoPrograma::JanelasDoPrograma(Dialogos& dialogos)
    : DadosEstruturaGeral(Configuracao, dialogos),
      AboutBox(&DadosEstruturaGeral),
      Config(Configuracao, dialogos, &DadosEstruturaGeral)
{
    DadosEstruturaGeral.DefineJanelasAuxiliares(&AboutBox, &Config);
}

void IniciaJanelas(JanelasDoPrograma& janelas, const ArgumentosJanela& argumentos)
{
    TDadosEstruturaGeral& janela = janelas.DadosEstruturaGeral;
    janela.show();
    QTimer::singleShot(0, &janela, [&janela, argumentos] {
        if (argumentos.Arquivo) {
            // The whole path, as the open dialog gives it.
            const QString nome = QFile::decodeName(QByteArray::fromStdString(*argumentos.Arquivo));
            janela.AbreArquivo(QDir::cleanPath(QDir::current().absoluteFilePath(nome)));
        }
        if (argumentos.SaiAposPintar) FechaAposPrimeiraPintura(janela);
    });
}
