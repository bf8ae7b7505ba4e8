#pragma once
// The tab "Barras": the nodes' coordinates (StringGrid3, counted by Edit4)
// and the bars (StringGrid4, counted by Edit5), each with its caption.
#include <QWidget>

#include "interface/QuadroTabela.h"

class PaginaBarras : public QWidget {
    Q_OBJECT
public:
    PaginaBarras(ContextoEntrada& contexto, QWidget* pai = nullptr);
    QuadroTabela& Nos() { return *nos_; }
    QuadroTabela& Barras() { return *barras_; }

    // The tables taller by the room the window gained.
    void Cresce(QSize d);

private:
    QuadroTabela* nos_ = nullptr;
    QuadroTabela* barras_ = nullptr;
};
