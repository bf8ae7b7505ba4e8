/*
 * Lays out two count-and-table pairs, each under its caption, at fixed pixel places over one
 * shared input context.
 */
#include "interface/PaginaMateriais.h"

#include "controles/Rotulo.h"
#include "interface/GradeEntrada.h"

PaginaMateriais::PaginaMateriais(ContextoEntrada& contexto, QWidget* pai) : QWidget(pai)
{
    CriaRotulo(this, "Label7", "tipos de materiais:", 13, 17);
    materiais_ = new QuadroTabela(Tabela::Materiais, contexto, this, {{128, 12}, {20, 43, 236, 358}});
    CriaRotulo(this, "Label8", "tipos de seções:", 261, 18);
    secoes_ = new QuadroTabela(Tabela::Secoes, contexto, this, {{366, 12}, {262, 42, 339, 359}});
    // A click on these two tables repaints them.
    for (QuadroTabela* quadro : {materiais_, secoes_}) {
        GradeEntrada* grade = quadro->Grade();
        // QWidget::update is overloaded, so qOverload<>() picks the slot without arguments, which
        // repaints the whole viewport and not just the clicked cell.
        connect(grade, &QAbstractItemView::clicked, grade->viewport(), qOverload<>(&QWidget::update));
    }
}

void PaginaMateriais::Cresce(QSize d)
{
    materiais_->Cresce(d.height());
    secoes_->Cresce(d.height());
}
