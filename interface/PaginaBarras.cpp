/*
 * Places the node and bar tables side by side, both working on the same input context, and hands
 * each the full height gained by the window, not a share of it.
 */
#include "interface/PaginaBarras.h"

#include "controles/Rotulo.h"

PaginaBarras::PaginaBarras(ContextoEntrada& contexto, QWidget* pai) : QWidget(pai)
{
    CriaRotulo(this, "Label9", "Coordenadas dos nós:", 10, 16);
    nos_ = new QuadroTabela(Tabela::Nos, contexto, this, {{164, 13}, {7, 38, 238, 355}, 15});
    CriaRotulo(this, "Label3", "Número de barras:", 251, 16);
    barras_ = new QuadroTabela(Tabela::Barras, contexto, this, {{370, 13}, {251, 38, 310, 355}});
}

void PaginaBarras::Cresce(QSize d)
{
    nos_->Cresce(d.height());
    barras_->Cresce(d.height());
}
