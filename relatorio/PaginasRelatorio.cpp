/*
 * Runs a cursor down the area between band and foot and turns the page when a block does not fit.
 * Blocks take their place through Reserva, which may call NovaPagina; ComecaPagina then resets the
 * cursor and paints band and foot. Cursor and page number advance alike with or without a painter,
 * so a counting pass foretells the painted one; only the drawing and the device's page feed depend
 * on the pages to paint.
 */
#include "relatorio/PaginasRelatorio.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// Point sizes and weights of the styles.
struct Estilo {
    double pontos;
    bool negrito;
};
Estilo DoEstilo(EstiloTexto estilo)
{
    switch (estilo) {
    case EstiloTexto::Corpo: return {9.5, false};
    case EstiloTexto::Tabela: return {8, false};
    case EstiloTexto::TabelaNegrito: return {8, true};
    case EstiloTexto::Faixa: return {7.5, false};
    case EstiloTexto::Titulo: return {16, true};
    case EstiloTexto::Secao: return {13, true};
    case EstiloTexto::Subtitulo: return {10, true};
    }
    return {9, false};
}

const QColor CinzaDaFaixa(90, 90, 90);

} // namespace

PaginasRelatorio::PaginasRelatorio(QPagedPaintDevice& dispositivo, QPainter* pintor, const std::string& titulo,
                                   const std::string& arquivo, int total, int de, int ate)
    : dispositivo_(dispositivo),
      pintor_(pintor),
      titulo_(QString::fromStdString(titulo)),
      arquivo_(QString::fromStdString(arquivo)),
      total_(total),
      de_(de),
      ate_(ate),
      pixelsPorMm_(dispositivo.logicalDpiY() / 25.4),
      largura_(dispositivo.width()),
      altura_(dispositivo.height())
{
    // The band and the foot each take a line of their font and a gap.
    const double linha = Medidas(EstiloTexto::Faixa).height();
    // The rule under the band lies 1.5 mm below its text, so 4.5 mm stay clear above the content;
    // at the foot 3.5 mm do. Both limits must be set before ComecaPagina, which puts the cursor at
    // topo_.
    topo_ = linha + Mm(6);
    base_ = altura_ - linha - Mm(5);
    ComecaPagina();
}

QFont PaginasRelatorio::Fonte(EstiloTexto estilo) const
{
    const Estilo e = DoEstilo(estilo);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSizeF(e.pontos);
    fonte.setBold(e.negrito);
    return fonte;
}

QFontMetricsF PaginasRelatorio::Medidas(EstiloTexto estilo) const { return QFontMetricsF(Fonte(estilo), &dispositivo_); }

void PaginasRelatorio::ComecaPagina()
{
    // The number goes up first, since Pintor() judges by it whether this page is painted.
    ++pagina_;
    cursor_ = topo_;
    vazia_ = true;
    if (!Pintor()) return;
    Faixa();
    Pe();
}

// The structure's title at the left and the data file's name at the right,
// each cut short with "…" when the two would meet; a rule under them.
void PaginasRelatorio::Faixa()
{
    const QFontMetricsF m = Medidas(EstiloTexto::Faixa);
    pintor_->setFont(Fonte(EstiloTexto::Faixa));
    pintor_->setPen(CinzaDaFaixa);
    // On a page 180 mm wide the file's name gets at most 87 mm; if it takes 30, the title may have
    // 144, which leaves 6 mm between them.
    const double metade = largura_ / 2 - Mm(3);
    const QString arquivo = m.elidedText(arquivo_, Qt::ElideMiddle, metade);
    const QString titulo = m.elidedText(titulo_, Qt::ElideRight, largura_ - m.horizontalAdvance(arquivo) - Mm(6));
    pintor_->drawText(QPointF(0, m.ascent()), titulo);
    pintor_->drawText(QPointF(largura_ - m.horizontalAdvance(arquivo), m.ascent()), arquivo);
    pintor_->setPen(QPen(CinzaDaFaixa, Mm(0.2)));
    pintor_->drawLine(QPointF(0, m.height() + Mm(1.5)), QPointF(largura_, m.height() + Mm(1.5)));
}

void PaginasRelatorio::Pe()
{
    const QFontMetricsF m = Medidas(EstiloTexto::Faixa);
    pintor_->setFont(Fonte(EstiloTexto::Faixa));
    pintor_->setPen(CinzaDaFaixa);
    const QString pagina = QStringLiteral("Página %1 de %2").arg(pagina_).arg(total_);
    pintor_->drawText(QPointF(largura_ - m.horizontalAdvance(pagina), altura_ - m.descent()), pagina);
    pintor_->setPen(QPen(CinzaDaFaixa, Mm(0.2)));
    pintor_->drawLine(QPointF(0, altura_ - m.height() - Mm(1.5)), QPointF(largura_, altura_ - m.height() - Mm(1.5)));
}

double PaginasRelatorio::Reserva(double altura)
{
    if (!vazia_ && altura > Resta()) NovaPagina();
    const double topo = cursor_;
    cursor_ += altura;
    vazia_ = false;
    return topo;
}

void PaginasRelatorio::NovaPagina()
{
    if (vazia_) return;
    // The device begins on its first page: a new one only between two painted.
    if (Pintada(pagina_) && Pintada(pagina_ + 1)) dispositivo_.newPage();
    // For pages 3 to 5 the device feeds twice, from 3 to 4 and from 4 to 5. The page begins after
    // the feed, so that its band and foot land on the new sheet.
    ComecaPagina();
}

void PaginasRelatorio::Espaco(double milimetros)
{
    // Space at the top of a page is dropped, and the rest is capped at the foot: with 2 mm left, a
    // request for 6 takes just those 2.
    if (!vazia_) cursor_ = std::min(cursor_ + Mm(milimetros), base_);
}

void PaginasRelatorio::Paragrafo(const std::string& texto, EstiloTexto estilo)
{
    const QString q = QString::fromStdString(texto);
    const QFontMetricsF m = Medidas(estilo);
    const int opcoes = Qt::AlignLeft | Qt::TextWordWrap;
    const QRectF caixa = m.boundingRect(QRectF(0, 0, largura_, 1e6), opcoes, q);
    // Reserva may turn the page, so the painter is asked for afterwards; asked before, it would
    // answer for the page just left.
    const double topo = Reserva(caixa.height());
    QPainter* pintor = Pintor();
    if (!pintor) return;
    pintor->setFont(Fonte(estilo));
    pintor->setPen(Qt::black);
    pintor->drawText(QRectF(0, topo, largura_, caixa.height()), opcoes, q);
}
