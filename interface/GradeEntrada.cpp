#include "interface/GradeEntrada.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>

namespace {
constexpr int AlturaLinha = 24;
}

GradeEntrada::GradeEntrada(TabelaEntrada& tabela, QWidget* pai) : QTableView(pai), modelo_(tabela, this)
{
    setModel(&modelo_);
    setShowGrid(true);
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Typing into a cell replaces its text; a double click or F2 edits it.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

    QHeaderView* titulos = horizontalHeader();
    titulos->setFixedHeight(AlturaLinha);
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
    numeros->setFixedWidth(tabela.LarguraColuna(0));

    if (auto* canto = findChild<QAbstractButton*>()) {
        canto->installEventFilter(this);
        canto->setEnabled(false);
    }
    connect(&modelo_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation, int, int) {
        if (auto* canto = findChild<QAbstractButton*>()) canto->update();
    });
}

bool GradeEntrada::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Paint && objeto->isWidgetType()) {
        PintaCanto(static_cast<QWidget*>(objeto));
        return true;
    }
    return QTableView::eventFilter(objeto, evento);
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
    opcao.position = QStyleOptionHeader::OnlyOneSection;
    opcao.text = QString::fromStdString(modelo_.Tabela().Celula(0, 0));
    opcao.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QStylePainter pintor(canto);
    pintor.drawControl(QStyle::CE_Header, opcao);
}
