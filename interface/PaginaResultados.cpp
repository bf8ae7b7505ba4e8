/*
 * Builds a page holding a single plain-text box, which a layout without margins stretches over the
 * whole page; the constructor does all the set-up, and callers reach the box through Texto().
 */
#include "interface/PaginaResultados.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "interface/Fontes.h"

PaginaResultados::PaginaResultados(QWidget* pai) : QWidget(pai)
{
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setFont(Fonte("Courier New", 11));
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(RichEdit1);
}
