#pragma once
// The user's manual (manual.md, Markdown in UTF-8) in a window of its own,
// opened by "Ajuda ▸ Manual" (F1). The file is looked for from the
// program's own file, never through the environment: beside the program in
// a build, then in the package's documentation folder
// (QUOVARA_MANUAL_RELATIVO, from the folder of the programs), with the
// pictures it shows beside it.
#include <QDialog>
#include <QString>
#include <QStringList>

class QTextBrowser;
class QUrl;

inline constexpr const char* NomeArquivoManual = "manual.md";
inline constexpr const char* MensagemManualNaoAbriu = "Não foi possível abrir o manual";

// Where the manual is looked for, in order, for a program in `pastaDoPrograma`.
QStringList LocaisDoManual(const QString& pastaDoPrograma);

// The folder of the running program's file; empty when the system cannot tell.
QString PastaDoPrograma();

struct ManualLido {
    QString Caminho;
    QString Texto;  // Markdown
};

// The manual from the first of `locais` that exists. Throws
// ErroEntradaSaida with the reason the file found cannot be read (the
// system's, or "não é um arquivo comum"), or, when there is none, with
// where it was looked for.
ManualLido LeManual(const QStringList& locais);

// The anchor a heading gets, as GitHub names it, so that the manual's
// contents link to its sections wherever it is read: the heading in lower
// case, without punctuation, blanks as hyphens ("3. O arquivo de dados"
// gives "3-o-arquivo-de-dados").
QString AncoraDoTitulo(const QString& titulo);

class JanelaManual : public QDialog {
public:
    explicit JanelaManual(QWidget* pai);

    // Shows the manual: its pictures from its own folder, each heading
    // with its anchor.
    void Mostra(const ManualLido& manual);
    QTextBrowser& Texto() const { return *texto_; }

private:
    void AncoraTitulos();
    void DestacaCodigoETabelas();
    void Segue(const QUrl& link);

    QTextBrowser* texto_ = nullptr;
};
