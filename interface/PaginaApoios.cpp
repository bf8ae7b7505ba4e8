/*
 * Lays out the supports tab at fixed pixel positions: a caption, a table frame bound to
 * Tabela::Apoios and a note on the codes; window growth is passed on to the table alone, as
 * height.
 */
#include "interface/PaginaApoios.h"

#include <QLabel>

#include "controles/Rotulo.h"

PaginaApoios::PaginaApoios(ContextoEntrada& contexto, QWidget* pai) : QWidget(pai)
{
    CriaRotulo(this, "Label4", "Número de nós restringidos:", 13, 16);
    apoios_ = new QuadroTabela(Tabela::Apoios, contexto, this, {{187, 8}, {13, 38, 372, 363}});
    QLabel* codigos = CriaRotulo(this, "Label10",
                                 "Os códigos para as restrições são: 1 (um) para a direção restringida e 0 (zero) "
                                 "para a direção livre",
                                 424, 78);
    codigos->setWordWrap(true);
    codigos->setGeometry(424, 78, 293, 32);
}

void PaginaApoios::Cresce(QSize d)
{
    apoios_->Cresce(d.height());
}
