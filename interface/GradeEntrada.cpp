#include "interface/GradeEntrada.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyleOptionHeader>
#include <QStylePainter>

namespace {
constexpr int AlturaLinha = 24;
const char* const EditorDaGrade = "editorDaGrade";

// A header whose thickness is set: its size is known without measuring the
// text of every section, as the toolkit's header does each time the view
// lays itself out (a tenth of the window's start went into that).
class CabecalhoFixo : public QHeaderView {
public:
    CabecalhoFixo(Qt::Orientation orientacao, int espessura, QWidget* pai)
        : QHeaderView(orientacao, pai), espessura_(espessura)
    {
        setSectionsClickable(true);
        if (orientacao == Qt::Horizontal)
            setFixedHeight(espessura);
        else
            setFixedWidth(espessura);
    }
    QSize sizeHint() const override
    {
        return orientation() == Qt::Horizontal ? QSize(length(), espessura_) : QSize(espessura_, length());
    }

private:
    int espessura_;
};
} // namespace

GradeEntrada::GradeEntrada(TabelaEntrada& tabela, QWidget* pai) : QTableView(pai), modelo_(tabela, this)
{
    setHorizontalHeader(new CabecalhoFixo(Qt::Horizontal, AlturaLinha, this));
    setVerticalHeader(new CabecalhoFixo(Qt::Vertical, tabela.LarguraColuna(0), this));
    setModel(&modelo_);
    setShowGrid(true);
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Typing into a cell replaces its text; a double click or F2 edits it.
    // The toolkit's own edit on a click of the current cell ignores the keys
    // typed while it waits for a second click: that edit is this view's.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);

    QHeaderView* titulos = horizontalHeader();
    titulos->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titulos->setHighlightSections(false);
    titulos->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 1; c < tabela.NumColunas(); ++c) setColumnWidth(c - 1, tabela.LarguraColuna(c));

    QHeaderView* numeros = verticalHeader();
    numeros->setMinimumSectionSize(AlturaLinha);
    numeros->setDefaultSectionSize(AlturaLinha);
    numeros->setSectionResizeMode(QHeaderView::Fixed);
    numeros->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    numeros->setHighlightSections(false);

    if (auto* canto = findChild<QAbstractButton*>()) {
        canto_ = canto;
        canto->installEventFilter(this);
        canto->setEnabled(false);
    }
    connect(&modelo_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation, int, int) {
        if (canto_) canto_->update();
    });
}

// The view also watches its scroll bars: only the corner and the cells'
// editors are looked at here.
bool GradeEntrada::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == canto_ && evento->type() == QEvent::Paint) {
        PintaCanto(canto_);
        return true;
    }
    if (objeto->property(EditorDaGrade).toBool() && FiltraEditor(static_cast<QWidget*>(objeto), evento)) return true;
    return QTableView::eventFilter(objeto, evento);
}

// Ctrl+V in a cell's editor: the editor closes without its text and the
// block goes to the table at that cell, as it would with no editor open.
bool GradeEntrada::FiltraEditor(QWidget* editor, QEvent* evento)
{
    const bool atalho = evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress;
    if (!atalho || !static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste)) return false;
    if (evento->type() == QEvent::ShortcutOverride) {
        evento->accept();
        return true;
    }
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    setFocus();
    emit ColagemPedida();
    return true;
}

// A cell holds one value: its editor refuses tabs and line breaks (a block
// pasted from its context menu included), which would shift the fields of
// the data file.
void GradeEntrada::PreparaEditor(QWidget* editor)
{
    if (!editor || editor->property(EditorDaGrade).toBool()) return;
    editor->setProperty(EditorDaGrade, true);
    editor->installEventFilter(this);
    if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
        static const QRegularExpression SemSeparadores(QStringLiteral("[^\\t\\r\\n]*"));
        linha->setValidator(new QRegularExpressionValidator(SemSeparadores, linha));
    }
}

void GradeEntrada::ConcluiEdicao()
{
    edicaoAdiada_.stop();
    if (state() != EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GradeEntrada::mousePressEvent(QMouseEvent* evento)
{
    edicaoAdiada_.stop();
    pressionada_ = indexAt(evento->position().toPoint());
    pressionouAAtual_ = evento->button() == Qt::LeftButton && pressionada_.isValid() &&
                        pressionada_ == currentIndex() && state() != EditingState;
    QTableView::mousePressEvent(evento);
}

void GradeEntrada::mouseReleaseEvent(QMouseEvent* evento)
{
    QTableView::mouseReleaseEvent(evento);
    const bool mesmaCelula = indexAt(evento->position().toPoint()) == pressionada_;
    if (pressionouAAtual_ && mesmaCelula && evento->button() == Qt::LeftButton && state() != EditingState)
        edicaoAdiada_.start(QApplication::doubleClickInterval(), this);
    pressionouAAtual_ = false;
}

void GradeEntrada::mouseDoubleClickEvent(QMouseEvent* evento)
{
    edicaoAdiada_.stop();
    pressionouAAtual_ = false;
    QTableView::mouseDoubleClickEvent(evento);
}

// A key goes where it would go had the click not been made: into an edit it
// starts, or to move around the table.
void GradeEntrada::keyPressEvent(QKeyEvent* evento)
{
    edicaoAdiada_.stop();
    if (evento->matches(QKeySequence::Copy)) {
        emit CopiaPedida();
    } else if (evento->matches(QKeySequence::Paste)) {
        emit ColagemPedida();
    } else if (evento->key() == Qt::Key_Delete && evento->modifiers() == Qt::NoModifier) {
        emit ApagamentoPedido();
    } else {
        QTableView::keyPressEvent(evento);
    }
}

void GradeEntrada::timerEvent(QTimerEvent* evento)
{
    if (evento->timerId() != edicaoAdiada_.timerId()) {
        QTableView::timerEvent(evento);
        return;
    }
    edicaoAdiada_.stop();
    if (state() != EditingState && currentIndex().isValid()) edit(currentIndex(), AllEditTriggers, nullptr);
}

// Whatever starts an edit, a click's pending edit has no more to do.
bool GradeEntrada::edit(const QModelIndex& indice, EditTrigger causa, QEvent* evento)
{
    const bool editou = QTableView::edit(indice, causa, evento);
    if (editou) {
        edicaoAdiada_.stop();
        PreparaEditor(indexWidget(indice));
    }
    return editou;
}

// Tab on the last cell of the last row: one more row, and its first cell.
QModelIndex GradeEntrada::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex atual = currentIndex();
    const int linhas = model()->rowCount(), colunas = model()->columnCount();
    const bool noFim = atual.isValid() && atual.row() == linhas - 1 && atual.column() == colunas - 1;
    if (acao != MoveNext || !noFim) return QTableView::moveCursor(acao, modificadores);
    emit LinhaPedida();
    if (model()->rowCount() == linhas) return atual;
    return model()->index(linhas, 0);
}

// The corner holds the title of the number column ("N.", "Nó", "Barra").
void GradeEntrada::PintaCanto(QWidget* canto)
{
    QStyleOptionHeader opcao;
    opcao.initFrom(canto);
    // The corner button is switched off (it would select the whole table);
    // its title is drawn like the other titles, not greyed.
    opcao.palette = palette();
    opcao.state = QStyle::State_Enabled | QStyle::State_Raised;
    opcao.rect = canto->rect();
    // Drawn as a section of the number column under it: the style then
    // draws its right edge, the line between column 0 and column 1 that a
    // lone horizontal section leaves out ("Nó X" would read as one word).
    opcao.orientation = Qt::Vertical;
    opcao.position = QStyleOptionHeader::OnlyOneSection;
    opcao.text = QString::fromStdString(modelo_.Tabela().Celula(0, 0));
    opcao.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStylePainter pintor(canto);
    pintor.drawControl(QStyle::CE_Header, opcao);
}
