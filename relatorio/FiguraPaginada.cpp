/*
 * Sets a captioned picture on a page as one block, one scale mapping its pixels to the device's.
 * With or without a painter the measuring and the Reserva are the same, so counting and painting
 * break pages alike.
 */
#include "relatorio/FiguraPaginada.h"

#include <algorithm>

#include <QPainter>

#include "desenho/PintaDesenho.h"

namespace {

double AlturaDaLegenda(PaginasRelatorio& p) { return p.Medidas(EstiloTexto::Subtitulo).height() * 1.5; }

} // namespace

double AlturaDaFigura(PaginasRelatorio& p, int largura, int altura)
{
    return AlturaDaLegenda(p) + altura * p.Largura() / largura;
}

void DesenhaFigura(PaginasRelatorio& p, const std::string& legenda, int largura, int altura,
                   const std::function<Desenho()>& registros)
{
    const double alturaLegenda = AlturaDaLegenda(p);
    p.Espaco(3);
    if (p.Resta() < AlturaDaFigura(p, largura, altura)) p.NovaPagina();
    // The width decides when there is room: 900 × 600 on a page 1800 wide gets scale 2. The height
    // term is smaller only when even an empty page is too short.
    const double escala = std::min(p.Largura() / largura, (p.Resta() - alturaLegenda) / altura);
    const double topo = p.Reserva(alturaLegenda + altura * escala);
    QPainter* pintor = p.Pintor();
    if (!pintor) return;
    pintor->setFont(p.Fonte(EstiloTexto::Subtitulo));
    pintor->setPen(Qt::black);
    pintor->drawText(QRectF(0, topo, p.Largura(), alturaLegenda), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(legenda));
    pintor->save();
    pintor->translate((p.Largura() - largura * escala) / 2, topo + alturaLegenda);
    pintor->scale(escala, escala);
    // What the records hold beyond the picture's edges stays off the page.
    pintor->setClipRect(QRectF(0, 0, largura, altura));
    PintaDiagrama(*pintor, registros());
    // With clipping still on, the outer half of the frame's line would be cut off.
    pintor->setClipping(false);
    pintor->setPen(QPen(QColor(160, 160, 160), 0));
    pintor->setBrush(Qt::NoBrush);
    pintor->drawRect(QRectF(0, 0, largura, altura));
    pintor->restore();
}
