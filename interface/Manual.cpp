/*
 * Finds the user's manual on disk, reads it whole and shows it in a text browser. PastaDoPrograma
 * and LocaisDoManual give the candidate paths, LeManual returns the text with the path it came
 * from, and JanelaManual::Mostra needs both: the path tells where the pictures are. After loading
 * the Markdown, Mostra makes two passes over the new document, one naming the headings so that
 * Segue can scroll to them, the other styling code and tables.
 */
#include "interface/Manual.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QVBoxLayout>

#include "controles/Dialogos.h"
#include "controles/PosicaoJanela.h"
#include "interface/NomesDeArquivo.h"
#include "sistema/ArquivoLeitura.h"
#include "sistema/Caminho.h"
#include "sistema/ProprioPrograma.h"
#include "texto/Erros.h"

QStringList LocaisDoManual(const QString& pastaDoPrograma)
{
    // An empty list means that the program's folder is unknown; OndeFoiProcurado words its message
    // by that.
    if (pastaDoPrograma.isEmpty()) return {};
    const QString nome = QString::fromLatin1(NomeArquivoManual);
    return {QDir(pastaDoPrograma).filePath(nome),
            QDir::cleanPath(pastaDoPrograma + "/" QUOVARA_MANUAL_RELATIVO "/" + nome)};
}

QString PastaDoPrograma()
{
    const std::string programa = CaminhoDoProprioPrograma();
    return programa.empty() ? QString() : NomeNaJanela(PastaDe(programa));
}

namespace {

// "o manual não está em A nem em B".
std::string OndeFoiProcurado(const QStringList& locais)
{
    if (locais.isEmpty()) return "o caminho do próprio programa não pôde ser lido";
    std::string texto = "o manual não está em " + NomeNoSistema(locais.front());
    // The last place is joined by " nem em ", those before it by commas: for A, B and C the text
    // ends in "A, B nem em C".
    for (qsizetype i = 1; i < locais.size(); ++i) texto += (i + 1 < locais.size() ? ", " : " nem em ") + NomeNoSistema(locais[i]);
    return texto;
}

} // namespace

// Read as the data files are: opened without waiting, a regular file only,
// within the reader's bounds.
ManualLido LeManual(const QStringList& locais)
{
    // The first file that exists decides: if reading it throws, the error goes to the caller and
    // the later places are not tried.
    for (const QString& local : locais) {
        if (!QFileInfo::exists(local)) continue;
        ArquivoTextoLeitura arquivo(NomeNoSistema(local));
        // Every line gets its newline back, the last one too, whether or not the file ended in
        // one.
        std::string texto;
        while (!arquivo.FimDeArquivo()) texto += arquivo.LeLinha() + "\n";
        arquivo.Fecha();
        return {local, QString::fromStdString(texto)};
    }
    throw ErroEntradaSaida(OndeFoiProcurado(locais));
}

QString AncoraDoTitulo(const QString& titulo)
{
    // Each blank gives a hyphen of its own and a dropped character leaves nothing, so "A — B"
    // becomes "a--b", with two hyphens.
    QString ancora;
    for (const QChar c : titulo.toLower()) {
        if (c == u' ')
            ancora += u'-';
        else if (c.isLetterOrNumber() || c.isMark() || c == u'-' || c == u'_')
            ancora += c;
    }
    return ancora;
}

JanelaManual::JanelaManual(QWidget* pai) : QDialog(pai)
{
    setObjectName("JanelaManual");
    setWindowTitle(TituloAplicacao + QStringLiteral(" — Manual"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    texto_ = new QTextBrowser(this);
    texto_->setObjectName("TextoManual");
    // With this off the browser does not load a clicked target itself, and Segue alone decides
    // what a click does.
    texto_->setOpenLinks(false);
    connect(texto_, &QTextBrowser::anchorClicked, this, &JanelaManual::Segue);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(texto_);
    // Nine tenths of the screen is the upper limit: on an available area of 1366 by 768 the window
    // is 900 wide, but 691 high instead of 720.
    const QRect area = (pai ? pai->screen() : QApplication::primaryScreen())->availableGeometry();
    resize(std::min(900, area.width() * 9 / 10), std::min(720, area.height() * 9 / 10));
    CentraNaTela(*this);
}

void JanelaManual::Mostra(const ManualLido& manual)
{
    // Set before the text, so that the pictures' relative names are resolved from the manual's
    // folder.
    texto_->setSearchPaths({QFileInfo(manual.Caminho).absolutePath()});
    texto_->setMarkdown(manual.Texto);
    texto_->document()->setDocumentMargin(16);
    // Anchors and formats belong to the document just built, so both passes must follow each
    // setMarkdown.
    AncoraTitulos();
    DestacaCodigoETabelas();
}

// Each heading carries its anchor; a second heading of the same text gets
// "-1", a third "-2", as on GitHub.
void JanelaManual::AncoraTitulos()
{
    QHash<QString, int> vistas;
    for (QTextBlock bloco = texto_->document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        if (bloco.blockFormat().headingLevel() == 0 || bloco.text().isEmpty()) continue;
        QString ancora = AncoraDoTitulo(bloco.text());
        // The count is read before it is raised: 0 for the first heading of a text, which stays
        // without a suffix, then 1, 2 and so on.
        if (const int vezes = vistas[ancora]++; vezes > 0) ancora += QStringLiteral("-%1").arg(vezes);
        QTextCursor cursor(bloco);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat formato;
        formato.setAnchor(true);
        formato.setAnchorNames({ancora});
        // Merging adds the anchor to the heading's characters and keeps their size and weight.
        cursor.mergeCharFormat(formato);
    }
}

// The commands and files shown as code on a light ground, set in from the
// text; the tables' cells apart from their lines.
void JanelaManual::DestacaCodigoETabelas()
{
    QTextCursor cursor(texto_->document());
    for (QTextBlock bloco = texto_->document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        // The Markdown reader puts this property on fenced code, so other paragraphs are passed
        // over.
        if (!bloco.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) continue;
        QTextBlockFormat formato;
        formato.setBackground(QColor(243, 243, 243));
        formato.setLeftMargin(12);
        cursor.setPosition(bloco.position());
        cursor.mergeBlockFormat(formato);
    }
    // Only the frames directly under the root are visited, and those that are not tables fail the
    // cast.
    for (QTextFrame* quadro : texto_->document()->rootFrame()->childFrames()) {
        auto* tabela = qobject_cast<QTextTable*>(quadro);
        if (!tabela) continue;
        QTextTableFormat formato = tabela->format();
        formato.setCellPadding(4);
        formato.setCellSpacing(0);
        formato.setBorderCollapse(true);
        formato.setBorderBrush(QColor(160, 160, 160));
        tabela->setFormat(formato);
    }
}

// Only the links within the manual are followed: the contents' links to
// its sections.
void JanelaManual::Segue(const QUrl& link)
{
    // A link such as "#secao" has neither scheme nor path and is followed; "outro.md#secao" or a
    // web address fails the test and does nothing.
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) texto_->scrollToAnchor(link.fragment());
}
