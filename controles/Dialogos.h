#pragma once
// Every dialog the commands open goes through this one small interface, so
// that the commands can be driven without a person.
#include <optional>

#include <QColor>
#include <QString>

#include "controles/DialogoCsv.h"

class QDialog;
class QWidget;

// The answer to a question of the program.
enum class Resposta { Sim, Nao, Cancelar };

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // The chosen full path, or nothing when the user cancels. The dialog
    // starts in `pasta` (the current folder when empty); a whole path
    // proposed for saving takes it to that path's folder instead.
    virtual std::optional<QString> EscolheArquivoParaAbrir(QWidget* pai, const QString& pasta) = 0;
    virtual std::optional<QString> EscolheArquivoParaSalvar(QWidget* pai, const QString& nomeProposto,
                                                            const QString& pasta) = 0;
    // The picture file of a diagram (.svg, .png or .pdf), proposed as `nomeProposto`.
    virtual std::optional<QString> EscolheArquivoParaExportar(QWidget* pai, const QString& nomeProposto) = 0;
    // A file that a command writes, of the kind `filtro` names ("Documento
    // PDF (*.pdf)", its extension added to a name without one), under the
    // caption `titulo`, proposed as `nomeProposto`; a file of that name is
    // replaced once the user says so.
    virtual std::optional<QString> EscolheArquivoParaGravar(QWidget* pai, const QString& titulo, const QString& filtro,
                                                           const QString& nomeProposto) = 0;
    // The CSV file of the results with its choices, in one dialog that
    // starts from `proposta`.
    virtual std::optional<EscolhaCsv> EscolheArquivoCsv(QWidget* pai, const EscolhaCsv& proposta) = 0;
    // A plain message box captioned with the application title, no icon.
    virtual void Mensagem(QWidget* pai, const QString& texto) = 0;
    // The general error box: caption the application title, error icon.
    virtual void Erro(QWidget* pai, const QString& texto) = 0;
    // A question with the buttons Sim, Não and Cancelar, captioned with the
    // application title; closing the box is Cancelar.
    virtual Resposta Pergunta(QWidget* pai, const QString& texto) = 0;
    // The colour chooser opened on `inicial`; nothing when cancelled.
    virtual std::optional<QColor> EscolheCor(QWidget* pai, const QColor& inicial) = 0;
    // Shows a dialog modally and returns when it closes.
    virtual void MostraModal(QDialog& dialogo) = 0;
};

// The real dialogs of the platform.
class DialogosQt : public Dialogos {
public:
    std::optional<QString> EscolheArquivoParaAbrir(QWidget* pai, const QString& pasta) override;
    std::optional<QString> EscolheArquivoParaSalvar(QWidget* pai, const QString& nomeProposto,
                                                    const QString& pasta) override;
    std::optional<QString> EscolheArquivoParaExportar(QWidget* pai, const QString& nomeProposto) override;
    std::optional<QString> EscolheArquivoParaGravar(QWidget* pai, const QString& titulo, const QString& filtro,
                                                   const QString& nomeProposto) override;
    std::optional<EscolhaCsv> EscolheArquivoCsv(QWidget* pai, const EscolhaCsv& proposta) override;
    void Mensagem(QWidget* pai, const QString& texto) override;
    void Erro(QWidget* pai, const QString& texto) override;
    Resposta Pergunta(QWidget* pai, const QString& texto) override;
    std::optional<QColor> EscolheCor(QWidget* pai, const QColor& inicial) override;
    void MostraModal(QDialog& dialogo) override;
};

// The caption of every message box and the name on the task bar.
inline const QString TituloAplicacao = QStringLiteral("Quovara");
