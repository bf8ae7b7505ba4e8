#include "interface/ImpressaoRelatorio.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

#include "controles/Dialogos.h"
#include "relatorio/DocumentoRelatorio.h"
#include "texto/Erros.h"

namespace {

// The pointer of a wait while the pages are laid out: limite.dat's take a
// moment.
struct CursorDeEspera {
    CursorDeEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorDeEspera() { QGuiApplication::restoreOverrideCursor(); }
};

// The document's name in the system's queue of printing, and the file's
// when the user prints to one.
QString NomeDoDocumento(const DadosRelatorio& dados)
{
    return QString::fromStdString(dados.Estrutura.Titulo.empty() ? std::string("Relatório Quovara") : dados.Estrutura.Titulo);
}

} // namespace

ImpressaoRelatorio::ImpressaoRelatorio(Dialogos& dialogos, QWidget* janela)
    : QObject(janela), dialogos_(dialogos), janela_(janela), impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    PreparaPaginaA4(*impressora_);
}

// The dialogs are the window's children and go with it, before the printer.
ImpressaoRelatorio::~ImpressaoRelatorio()
{
    delete visualizacao_;
    delete dialogo_;
}

ResultadoComando ImpressaoRelatorio::Imprime(const DadosRelatorio& dados)
{
    if (!dialogo_) {
        dialogo_ = new QPrintDialog(impressora_.get(), janela_);
        dialogo_->setObjectName("DialogoImpressao");
        dialogo_->setWindowTitle(QStringLiteral("Imprimir relatório"));
        dialogo_->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    impressora_->setDocName(NomeDoDocumento(dados));
    // Every page, unless the user asks for fewer this time.
    impressora_->setPrintRange(QPrinter::AllPages);
    dialogos_.MostraModal(*dialogo_);
    if (dialogo_->result() != QDialog::Accepted) return {};
    PaginasPedidas pedidas;
    if (impressora_->printRange() == QPrinter::PageRange) pedidas = {impressora_->fromPage(), impressora_->toPage()};
    try {
        const CursorDeEspera espera;
        DesenhaRelatorio(*impressora_, dados, pedidas);
    } catch (const std::exception& e) {
        return ComandoFalhou(Desfecho::DesenhoFalhou, MensagemNaoImprimiu, TextoDaFalha(e));
    }
    return {};
}

void ImpressaoRelatorio::Visualiza(const DadosRelatorio& dados)
{
    if (!visualizacao_) {
        visualizacao_ = new QPrintPreviewDialog(impressora_.get(), janela_);
        visualizacao_->setObjectName("VisualizacaoImpressao");
        visualizacao_->setWindowTitle(QStringLiteral("Visualizar impressão"));
        // Room for a whole page at a size that can be read.
        const QRect tela = janela_->screen()->availableGeometry();
        visualizacao_->resize(std::min(tela.width() * 9 / 10, 1000), tela.height() * 9 / 10);
        connect(visualizacao_, &QPrintPreviewDialog::paintRequested, this, &ImpressaoRelatorio::PintaVisualizacao);
    }
    impressora_->setDocName(NomeDoDocumento(dados));
    // The preview shows every page; its own print dialog may then ask for fewer.
    impressora_->setPrintRange(QPrinter::AllPages);
    dados_ = &dados;
    // The dialog lays its pages out when first shown only: shown again, it
    // would keep those of the document it showed then.
    if (visualizada_) visualizacao_->findChild<QPrintPreviewWidget*>()->updatePreview();
    visualizada_ = true;
    dialogos_.MostraModal(*visualizacao_);
    dados_ = nullptr;
}

// Asked by the preview for its pages, and again whenever the user turns
// the paper or changes it, or prints from it: then on the printer, with the
// pages chosen in the print dialog it opens (which closes the preview).
void ImpressaoRelatorio::PintaVisualizacao(QPrinter* impressora)
{
    if (!dados_) return;
    PaginasPedidas pedidas;
    if (impressora->printRange() == QPrinter::PageRange) pedidas = {impressora->fromPage(), impressora->toPage()};
    try {
        const CursorDeEspera espera;
        DesenhaRelatorio(*impressora, *dados_, pedidas);
    } catch (const std::exception& e) {
        dialogos_.Mensagem(janela_, QString::fromUtf8(MensagemNaoImprimiu) + "\n" + QString::fromStdString(TextoDaFalha(e)));
    }
}
