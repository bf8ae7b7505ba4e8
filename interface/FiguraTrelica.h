#pragma once
// The picture of a standard truss as the generator made it, for the dialog
// "Novo a partir de modelo…": drawn from the truss itself, so that it shows
// exactly the nodes and bars the tables will get. The chords are drawn
// heavier than the web; the supports stand under their nodes (a triangle
// for the pin, a triangle on a line for the roller); with the loads, an
// arrow at every loaded node, pointing as the load does.
#include <optional>

#include <QPixmap>
#include <QWidget>

#include "modelos/TrelicaPadrao.h"

class QPainter;

// Draws the truss fitted into `area` (its proportions kept, room left
// around it for the supports and the arrows), with the loads or without.
void PintaTrelica(QPainter& p, const ModelosTrelica::TrelicaGerada& trelica, const QRectF& area, bool comCargas);

// The small picture of a type, for the list of types, on white.
QPixmap MiniaturaDaTrelica(const ModelosTrelica::TrelicaGerada& trelica, QSize tamanho);

// The large picture of the truss chosen; blank while there is none (the
// parameters are refused).
class FiguraTrelica : public QWidget {
    Q_OBJECT
public:
    explicit FiguraTrelica(QWidget* pai = nullptr);
    void Mostra(std::optional<ModelosTrelica::TrelicaGerada> trelica);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<ModelosTrelica::TrelicaGerada> trelica_;
};
