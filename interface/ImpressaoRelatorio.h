#pragma once
// The report's document on paper: the system's print dialog and the print
// preview, each built the first time it is asked for, over one printer
// that keeps what the user chose in them (the printer, the paper, the
// copies) for the rest of the run. Both paint the very pages of the PDF
// file, laid out anew for the paper chosen.
#include <memory>

#include <QObject>

#include "comandos/Comandos.h"

class Dialogos;
class QPrintDialog;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;
struct DadosRelatorio;

inline constexpr const char* MensagemNaoImprimiu = "Não foi possível imprimir o relatório";

class ImpressaoRelatorio : public QObject {
public:
    ImpressaoRelatorio(Dialogos& dialogos, QWidget* janela);
    ~ImpressaoRelatorio() override;

    // The print dialog, then the pages asked for on the printer chosen;
    // nothing when the user cancels. A failure: DesenhoFalhou,
    // MensagemNaoImprimiu and the reason.
    ResultadoComando Imprime(const DadosRelatorio& dados);
    // The preview of the pages, from which they may be printed too; a
    // failure to lay them out is told in a message box.
    void Visualiza(const DadosRelatorio& dados);

private:
    void PintaVisualizacao(QPrinter* impressora);

    Dialogos& dialogos_;
    QWidget* janela_;
    std::unique_ptr<QPrinter> impressora_;
    QPrintDialog* dialogo_ = nullptr;
    QPrintPreviewDialog* visualizacao_ = nullptr;
    bool visualizada_ = false;               // the preview shown once
    const DadosRelatorio* dados_ = nullptr;  // while the preview is shown
};
