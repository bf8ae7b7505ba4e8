/*
 * Fills the page with a single plain-text box for the report, which the caller reaches through
 * Texto().
 */
#include "interface/PaginaResultados.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

PaginaResultados::PaginaResultados(QWidget* pai) : QWidget(pai)
{
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setPixelSize(11);
    RichEdit1->setFont(fonte);
    // Without wrapping, a long row of the report stays on one line and its columns keep their
    // alignment.
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(RichEdit1);
}
