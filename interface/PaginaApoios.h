#pragma once
// The tab "Apoios": the supports (StringGrid5, counted by Edit6), with the
// reminder of what the restraint codes mean.
#include <QWidget>

#include "interface/QuadroTabela.h"

class PaginaApoios : public QWidget {
    Q_OBJECT
public:
    PaginaApoios(ContextoEntrada& contexto, QWidget* pai = nullptr);
    QuadroTabela& Apoios() { return *apoios_; }

    // The tables taller by the room the window gained.
    void Cresce(QSize d);

private:
    QuadroTabela* apoios_ = nullptr;
};
