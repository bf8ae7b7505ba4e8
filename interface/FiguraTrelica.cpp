#include "interface/FiguraTrelica.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

using namespace ModelosTrelica;

namespace {

const QColor CorBanzo(25, 55, 120);
const QColor CorAlma(80, 120, 180);
const QColor CorApoio(170, 30, 30);
const QColor CorCarga(210, 100, 0);

// The truss's coordinates (y up) onto the picture (y down). The scale and
// the origin stay in the truss's own reals: a span of 1E-310 or 1E4000,
// which a double cannot scale, still fits; only the pixel is a double.
struct Ajuste {
    Real escala = 1;
    Real x0 = 0, y0 = 0;
    QPointF operator()(const NoGerado& n) const
    {
        return {static_cast<qreal>(x0 + escala * n.X), static_cast<qreal>(y0 - escala * n.Y)};
    }
};

// The room each piece takes around the truss, in pixels of that picture.
struct Medidas {
    qreal apoio, seta, no, banzo, alma;
};

Medidas MedidasPara(const QRectF& area, bool comCargas)
{
    const qreal h = area.height();
    return {std::clamp(h * 0.09, 3.0, 10.0), comCargas ? std::clamp(h * 0.15, 8.0, 22.0) : 0,
            comCargas ? 2.0 : 0, comCargas ? 2.2 : 1.5, comCargas ? 1.3 : 1.0};
}

bool NoSuperior(const NoGerado& n) { return n.Y > 0; }

// The truss fitted into the area less its margins, in the middle of it,
// its proportions kept: the supports below, the arrows above an upper
// loaded node and below a lower one.
Ajuste Ajusta(const TrelicaGerada& t, const QRectF& area, const Medidas& m)
{
    Real xmin = t.Nos.front().X, xmax = xmin, ymin = t.Nos.front().Y, ymax = ymin;
    for (const NoGerado& n : t.Nos) {
        xmin = std::min(xmin, n.X), xmax = std::max(xmax, n.X);
        ymin = std::min(ymin, n.Y), ymax = std::max(ymax, n.Y);
    }
    bool cargaEmCima = false, cargaEmBaixo = false;
    for (const CargaGerada& c : t.Cargas) {
        if (m.seta == 0 || c.Y == 0) continue;
        (NoSuperior(t.Nos[static_cast<std::size_t>(c.No - 1)]) ? cargaEmCima : cargaEmBaixo) = true;
    }
    const qreal lado = m.apoio + 2;
    const qreal cima = 3 + (cargaEmCima ? m.seta : 0);
    const qreal baixo = 3 + std::max(m.apoio * 1.8, cargaEmBaixo ? m.seta : 0);
    const Real largura = area.width() - 2 * lado, altura = area.height() - cima - baixo;
    const Real vao = xmax - xmin, alto = ymax - ymin;
    Ajuste a;
    a.escala = std::min(vao > 0 ? largura / vao : 1, alto > 0 ? altura / alto : largura);
    a.escala = std::max<Real>(a.escala, 0);
    a.x0 = area.left() + lado + (largura - a.escala * vao) / 2 - a.escala * xmin;
    a.y0 = area.top() + cima + (altura - a.escala * alto) / 2 + a.escala * ymax;
    return a;
}

// A triangle with its tip at the node; the roller's stands on a line drawn
// a little below it.
void PintaApoio(QPainter& p, QPointF no, const ApoioGerado& apoio, qreal lado)
{
    const QPolygonF triangulo({no, no + QPointF(-lado * 0.7, lado), no + QPointF(lado * 0.7, lado)});
    p.setPen(QPen(CorApoio, 1));
    p.setBrush(CorApoio);
    p.drawPolygon(triangulo);
    const qreal base = no.y() + lado + (apoio.RestritoX ? 1.5 : lado * 0.45);
    p.drawLine(QPointF(no.x() - lado, base), QPointF(no.x() + lado, base));
}

// An arrow along y, of `comprimento`, with its tip at `ponta`.
void PintaSeta(QPainter& p, QPointF ponta, qreal comprimento)
{
    const qreal sentido = comprimento > 0 ? 1 : -1;  // 1: the arrow points down
    const qreal asa = std::min(std::fabs(comprimento) * 0.35, 5.0);
    p.drawLine(ponta - QPointF(0, comprimento), ponta);
    p.drawPolygon(
        QPolygonF({ponta, ponta + QPointF(-asa * 0.6, -sentido * asa), ponta + QPointF(asa * 0.6, -sentido * asa)}));
}

// A load stands outside the truss: above an upper node, below a lower one;
// its arrow points as the load does (down for a load of -y).
void PintaCarga(QPainter& p, QPointF no, bool superior, Real y, qreal seta)
{
    const bool desce = y < 0;
    p.setPen(QPen(CorCarga, 1.5));
    p.setBrush(CorCarga);
    if (superior)
        PintaSeta(p, desce ? no : no - QPointF(0, seta), desce ? seta : -seta);
    else
        PintaSeta(p, desce ? no + QPointF(0, seta) : no, desce ? seta : -seta);
}

} // namespace

void PintaTrelica(QPainter& p, const TrelicaGerada& t, const QRectF& area, bool comCargas)
{
    if (t.Nos.empty()) return;
    const Medidas m = MedidasPara(area, comCargas);
    const Ajuste ajuste = Ajusta(t, area, m);
    const auto ponto = [&](int no) { return ajuste(t.Nos[static_cast<std::size_t>(no - 1)]); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const BarraGerada& b : t.Barras) {
        const bool banzo = b.Tipo == Peca::Banzo;
        p.setPen(QPen(banzo ? CorBanzo : CorAlma, banzo ? m.banzo : m.alma, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(ponto(b.NoInicial), ponto(b.NoFinal));
    }
    for (const ApoioGerado& a : t.Apoios) PintaApoio(p, ponto(a.No), a, m.apoio);
    if (comCargas) {
        for (const CargaGerada& c : t.Cargas)
            if (c.Y != 0)
                PintaCarga(p, ponto(c.No), NoSuperior(t.Nos[static_cast<std::size_t>(c.No - 1)]), c.Y, m.seta);
        p.setPen(Qt::NoPen);
        p.setBrush(CorBanzo);
        for (std::size_t i = 1; i <= t.Nos.size(); ++i) p.drawEllipse(ponto(static_cast<int>(i)), m.no, m.no);
    }
    p.restore();
}

QPixmap MiniaturaDaTrelica(const TrelicaGerada& trelica, QSize tamanho)
{
    QPixmap figura(tamanho);
    figura.fill(Qt::white);
    QPainter p(&figura);
    PintaTrelica(p, trelica, QRectF(QPointF(0, 0), QSizeF(tamanho)), false);
    return figura;
}

FiguraTrelica::FiguraTrelica(QWidget* pai) : QWidget(pai)
{
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Qt::white);
    setPalette(cores);
}

void FiguraTrelica::Mostra(std::optional<TrelicaGerada> trelica)
{
    trelica_ = std::move(trelica);
    update();
}

void FiguraTrelica::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (trelica_) PintaTrelica(p, *trelica_, QRectF(rect()).adjusted(6, 6, -6, -6), true);
}
