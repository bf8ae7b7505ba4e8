#include "interface/Programa.h"

#include <cstring>
#include <filesystem>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "interface/Estilo.h"
#include "interface/FechaAposPintar.h"
#include "interface/Fontes.h"
#include "interface/Icones.h"
#include "interface/NomesDeArquivo.h"

namespace {

// The texts of the file dialogs that Qt's Brazilian translation (6.4)
// leaves out: the kind of a folder, a drive, a link.
class TraducoesQueFaltam : public QTranslator {
public:
    QString translate(const char* contexto, const char* texto, const char*, int) const override
    {
        static const std::pair<const char*, const char*> Textos[] = {
            {"Folder", "Pasta"}, {"Drive", "Unidade"}, {"Shortcut", "Atalho"}, {"Unknown", "Desconhecido"}};
        if (std::strcmp(contexto, "QAbstractFileIconProvider") != 0) return {};
        for (const auto& [ingles, portugues] : Textos)
            if (std::strcmp(texto, ingles) == 0) return QString::fromUtf8(portugues);
        return {};
    }
    bool isEmpty() const override { return false; }
};

// The toolkit's own texts (file dialogs, the colour chooser, message-box
// buttons, the text boxes' context menus) in Brazilian Portuguese, as the
// rest of the program speaks, whatever the user's locale. Without the
// translations installed they stay in English, and the program runs.
// The toolkit's own formats follow too: the file dialogs' dates, sizes and
// kinds of file ("Pasta") are Brazilian. The program's numbers never go
// through the toolkit's locale (texto/Numeros.h), so they keep their point.
void InstalaTraducoesDoToolkit()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator traducoes;
    static TraducoesQueFaltam lacunas;
    if (traducoes.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&traducoes);
        QApplication::installTranslator(&lacunas);
    }
}

// The whole path of a name given on the command line, as the open dialog
// gives it, its bytes kept (interface/NomesDeArquivo.h).
QString CaminhoInteiro(const std::string& nome)
{
    std::string caminho = nome;
    std::error_code erro;
    const std::filesystem::path atual = nome.starts_with('/') ? std::filesystem::path() : std::filesystem::current_path(erro);
    if (!atual.empty() && !erro) caminho = atual.string() + "/" + nome;
    return QDir::cleanPath(NomeNaJanela(caminho));
}

} // namespace

void PreparaAplicacao()
{
    InstalaTraducoesDoToolkit();
    InstalaEstilo();
    QApplication::setApplicationName(TituloAplicacao);
    QApplication::setOrganizationName(TituloAplicacao);
    QApplication::setDesktopFileName(QStringLiteral("quovara"));
    QApplication::setWindowIcon(IconePrograma());
    InstalaFontesSubstitutas();
    QApplication::setFont(Fonte("MS Sans Serif", 13));
}

JanelasDoPrograma::JanelasDoPrograma(Dialogos& dialogos) : dialogos(dialogos), DadosEstruturaGeral(Configuracao, dialogos) {}

void IniciaJanelas(JanelasDoPrograma& janelas, const ArgumentosJanela& argumentos)
{
    TDadosEstruturaGeral& janela = janelas.DadosEstruturaGeral;
    janela.show();
    QTimer::singleShot(0, &janela, [&janela, &dialogos = janelas.dialogos, argumentos] {
        const QString impedimento = ArquivosRecentes::Impedimento();
        if (!impedimento.isEmpty()) dialogos.Mensagem(&janela, impedimento);
        if (argumentos.Arquivo) janela.AbreArquivo(CaminhoInteiro(*argumentos.Arquivo));
        if (argumentos.SaiAposPintar) FechaAposPrimeiraPintura(janela);
    });
}
