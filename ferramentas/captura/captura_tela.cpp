// Pictures of the window as a person sees it: the real main window, with its
// About box and settings dialog, opens a data file through its Abrir command
// (the file dialog answered by this program) and each requested tab is saved
// as a PNG.
//
//   captura_tela ARQUIVO.dat TAB:SAIDA.png [TAB:SAIDA.png ...]
//
// TAB is the tab's number, 1 "Materiais e seções" to 8 "Modelo", or
// "sobre" or "config" for the About box and the settings dialog, or
// "deformada", "esforcos" or "cargas" for the tab "Diagramas" in that view.
#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include "desenho/configura.h"
#include "interface/About.h"
#include "interface/Programa.h"

namespace {

// The views of the tab "Diagramas", in the order of its list.
const QStringList VistasDosDiagramas = {"deformada", "esforcos", "cargas"};

// The real dialogs, but the open dialog answers with the given file.
class DialogosRoteirizados : public DialogosQt {
public:
    explicit DialogosRoteirizados(QString arquivo) : arquivo_(std::move(arquivo)) {}
    std::optional<QString> EscolheArquivoParaAbrir(QWidget*, const QString&) override { return arquivo_; }
    void Mensagem(QWidget*, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    void Erro(QWidget*, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    std::optional<QColor> EscolheCor(QWidget*, const QColor&) override { return std::nullopt; }

private:
    QString arquivo_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    PreparaAplicacao();
    if (argc < 3) {
        std::fprintf(stderr, "uso: captura_tela ARQUIVO.dat TAB:SAIDA.png ...\n");
        return 1;
    }

    DialogosRoteirizados dialogos(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    JanelasDoPrograma janelas(dialogos);
    TDadosEstruturaGeral& janela = janelas.DadosEstruturaGeral;
    janela.show();

    int falhas = 0;
    QTimer::singleShot(300, [&] {
        janela.Abrir2Click();
        auto* paginas = janela.findChild<QTabWidget*>("PageControl1");
        for (int i = 2; i < argc; ++i) {
            const QStringList partes = QString::fromLocal8Bit(argv[i]).split(':');
            if (partes.size() != 2) { ++falhas; continue; }
            QWidget* alvo = &janela;
            if (partes[0] == "sobre") alvo = &janela.AboutBox();
            else if (partes[0] == "config") alvo = &janela.Config();
            else if (VistasDosDiagramas.contains(partes[0])) {
                paginas->setCurrentIndex(6);
                janela.findChild<QComboBox*>("DiagramaVista")->setCurrentIndex(VistasDosDiagramas.indexOf(partes[0]));
            } else paginas->setCurrentIndex(partes[0].toInt() - 1);
            alvo->show();
            QApplication::processEvents();
            const QPixmap figura = alvo->screen()->grabWindow(alvo->winId());
            if (alvo != &janela) alvo->hide();
            if (!figura.save(partes[1])) ++falhas;
        }
        aplicacao.quit();
    });
    aplicacao.exec();
    return falhas == 0 ? 0 : 1;
}
