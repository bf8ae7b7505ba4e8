// The view of the tab "Modelo" alone, over a structure of its own: what a
// move of the pointer finds, and what it costs.
#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "interface/VistaModelo.h"

namespace {

// A move of the pointer looks once for what lies under it: that search
// runs over every node and bar, and is what a move costs on a large
// structure. The point taken is a node's place on a node (nodes only for
// Barra), the grid's elsewhere.
TEST(VistaModeloSozinha, MovimentoDoPonteiroProcuraUmaVez)
{
    EsbocoEstrutura e;
    e.Nos = {{0, 0, true}, {4.3L, 0.4L, true}};
    e.Barras = {{1, 2, 1, 1}};
    int leituras = 0;
    VistaModelo vista([&]() -> const EsbocoEstrutura& {
        ++leituras;
        return e;
    });
    vista.resize(400, 300);
    const Transformacao2D t = vista.Transformacao();
    const struct {
        Ferramenta ferramenta;
        Real x, y, px, py;
    } casos[] = {{Ferramenta::Selecionar, 4.3L, 0.4L, 4.3L, 0.4L},
                 {Ferramenta::Barra, 4.3L, 0.4L, 4.3L, 0.4L},
                 {Ferramenta::Barra, 2.15L, 0.2L, 2, 0},
                 {Ferramenta::No, 1.2L, 2.2L, 1, 2},
                 {Ferramenta::Apoio, 0, 0, 0, 0}};
    for (const auto& c : casos) {
        vista.DefineFerramenta(c.ferramenta);
        leituras = 0;
        const QPointF pixel(t.X(c.x), t.Y(c.y));
        QMouseEvent movimento(QEvent::MouseMove, pixel, vista.mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&vista, &movimento);
        EXPECT_EQ(leituras, 1) << static_cast<double>(c.x) << " " << static_cast<double>(c.y);
        Real x = -1, y = -1;
        ASSERT_TRUE(vista.TemPonteiro());
        vista.Ponteiro(x, y);
        EXPECT_EQ(x, c.px);
        EXPECT_EQ(y, c.py);
    }
}

} // namespace
