/*
 * Puts each choice or message of the program on the screen as a modal Qt dialog and turns its
 * outcome into a plain value: a path, a colour, a Resposta, or nothing on cancel. The four file
 * choosers share one course: build a QFileDialog on the stack, set its mode and suffix, pass it
 * through PreparaDialogoDeArquivos, then let Escolhido run it. Both message boxes go through
 * MostraMensagem, and the CSV choice is handed on whole to EscolheCsvNoDialogo. No state is kept
 * between calls.
 */
#include "controles/Dialogos.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "controles/DialogoArquivos.h"
#include "controles/DialogoCsv.h"

namespace {
const QString FiltroDados = QStringLiteral("Arquivos de dados (*.dat)");

void MostraMensagem(QWidget* pai, const QString& texto, QMessageBox::Icon icone)
{
    QMessageBox caixa(icone, TituloAplicacao, texto, QMessageBox::Ok, pai);
    caixa.exec();
}

// The path chosen in the dialog, or nothing when it is cancelled.
std::optional<QString> Escolhido(QFileDialog& dialogo)
{
    // An accepted dialog with an empty selection counts as cancelled, so that first() is never
    // called on an empty list.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().first();
}

} // namespace

std::optional<QString> DialogosQt::EscolheArquivoParaAbrir(QWidget* pai, const QString& pasta)
{
    QFileDialog dialogo(pai, QString(), pasta, FiltroDados);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    PreparaDialogoDeArquivos(dialogo);
    return Escolhido(dialogo);
}

std::optional<QString> DialogosQt::EscolheArquivoParaSalvar(QWidget* pai, const QString& nomeProposto,
                                                             const QString& pasta)
{
    QFileDialog dialogo(pai, QStringLiteral("Digite um nome para o novo arquivo"), pasta, FiltroDados);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(QStringLiteral("dat"));
    // A file of that name is replaced without a question.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Comes after the constructor has set `pasta`, so a whole path proposed here takes the dialog
    // to its own folder.
    dialogo.selectFile(nomeProposto);
    PreparaDialogoDeArquivos(dialogo);
    return Escolhido(dialogo);
}

// The kind of picture follows the filter chosen, unless the name has its own extension.
std::optional<QString> DialogosQt::EscolheArquivoParaExportar(QWidget* pai, const QString& nomeProposto)
{
    const QStringList filtros = {QStringLiteral("Figura SVG (*.svg)"), QStringLiteral("Imagem PNG (*.png)"),
                                 QStringLiteral("Documento PDF (*.pdf)")};
    // Parallel to `filtros`: the same index must give the filter and its extension, so a new
    // format needs an entry in both, at the same place.
    const QStringList extensoes = {QStringLiteral("svg"), QStringLiteral("png"), QStringLiteral("pdf")};
    QFileDialog dialogo(pai, QStringLiteral("Exportar diagrama"), QString(), filtros.join(QStringLiteral(";;")));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(extensoes[0]);
    // The lambda holds the local lists and the dialog by reference, which is sound because the
    // signal comes while exec() runs inside this function. Choosing "Imagem PNG (*.png)" gives
    // index 1, hence the suffix "png"; a filter not in the list leaves the suffix as it was.
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&](const QString& filtro) {
        const qsizetype i = filtros.indexOf(filtro);
        if (i >= 0) dialogo.setDefaultSuffix(extensoes[i]);
    });
    dialogo.selectFile(nomeProposto);
    PreparaDialogoDeArquivos(dialogo);
    return Escolhido(dialogo);
}

std::optional<QString> DialogosQt::EscolheArquivoParaGravar(QWidget* pai, const QString& titulo, const QString& filtro,
                                                            const QString& nomeProposto)
{
    QFileDialog dialogo(pai, titulo, QString(), filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // "Documento PDF (*.pdf)" gives "pdf".
    const qsizetype inicio = filtro.lastIndexOf(QStringLiteral("*.")), fim = filtro.indexOf(u')', inicio);
    // In the example "*." is at 15 and ")" at 20, so mid(17, 3) is taken. With several patterns
    // the last one counts; without any, no default suffix is set.
    if (inicio >= 0 && fim > inicio) dialogo.setDefaultSuffix(filtro.mid(inicio + 2, fim - inicio - 2));
    dialogo.selectFile(nomeProposto);
    PreparaDialogoDeArquivos(dialogo);
    return Escolhido(dialogo);
}

std::optional<EscolhaCsv> DialogosQt::EscolheArquivoCsv(QWidget* pai, const EscolhaCsv& proposta)
{
    return EscolheCsvNoDialogo(pai, proposta);
}

void DialogosQt::Mensagem(QWidget* pai, const QString& texto) { MostraMensagem(pai, texto, QMessageBox::NoIcon); }

void DialogosQt::Erro(QWidget* pai, const QString& texto) { MostraMensagem(pai, texto, QMessageBox::Critical); }

Resposta DialogosQt::Pergunta(QWidget* pai, const QString& texto)
{
    // Starts with NoButton so that the box holds just the three buttons added below, with their
    // Portuguese captions.
    QMessageBox caixa(QMessageBox::Question, TituloAplicacao, texto, QMessageBox::NoButton, pai);
    QPushButton* sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(sim);
    // Escape or closing the box then counts as a click on Cancelar.
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    // The answer is read from the button clicked, since exec() gives no standard button code for
    // buttons added by caption and role.
    if (caixa.clickedButton() == sim) return Resposta::Sim;
    if (caixa.clickedButton() == nao) return Resposta::Nao;
    return Resposta::Cancelar;
}

std::optional<QColor> DialogosQt::EscolheCor(QWidget* pai, const QColor& inicial)
{
    const QColor cor = QColorDialog::getColor(inicial, pai);
    // QColorDialog reports a cancel as an invalid colour.
    if (!cor.isValid()) return std::nullopt;
    return cor;
}

void DialogosQt::MostraModal(QDialog& dialogo) { dialogo.exec(); }
