#pragma once
// The tab "Materiais e seções": the materials (StringGrid1, counted by
// Edit2) and the sections (StringGrid2, counted by Edit3), each with its
// caption.
#include <QWidget>

#include "interface/QuadroTabela.h"

class PaginaMateriais : public QWidget {
    Q_OBJECT
public:
    PaginaMateriais(ContextoEntrada& contexto, QWidget* pai = nullptr);
    QuadroTabela& Materiais() { return *materiais_; }
    QuadroTabela& Secoes() { return *secoes_; }

    // The tables taller by the room the window gained.
    void Cresce(QSize d);

private:
    QuadroTabela* materiais_ = nullptr;
    QuadroTabela* secoes_ = nullptr;
};
