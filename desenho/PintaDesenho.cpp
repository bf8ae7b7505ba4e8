/*
 * Replays a list of drawing records on a QPainter, either one the caller supplies or one opened on
 * a fresh white image. A single visitor object takes the records in list order and carries the
 * current point, pen, font and letter colour from one to the next, so how a record looks depends
 * on those before it. Handlers that change the painter's pen for text or polygons put the line pen
 * back before they return. The caller's painter keeps the pen and font of the last records.
 */
#include "desenho/PintaDesenho.h"

#include <optional>

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

QColor CorQt(const Cor& cor) { return QColor(cor.Vermelho, cor.Verde, cor.Azul); }

// The painter's state between records: the current point, the pen, the
// font with its measures and the text colour.
struct Pintura {
    QPainter& pintor;
    Qt::PenCapStyle ponta;
    QPoint atual;
    QColor letras = Qt::black;
    QPen caneta;
    DefineFonte fonteAtual;
    std::optional<QFontMetrics> medidas;

    // The measures of the painter's font, taken once until the font changes.
    const QFontMetrics& Medidas()
    {
        if (!medidas) medidas.emplace(pintor.font());
        return *medidas;
    }

    void operator()(const PreencheRetangulo& r)
    {
        // A QRect built from two points includes both of them, hence the -1: Esquerda 10 and
        // Direita 20 fill pixels 10 to 19.
        pintor.fillRect(QRect(QPoint(r.Esquerda, r.Topo), QPoint(r.Direita - 1, r.Base - 1)), CorQt(r.Preenchimento));
    }
    void operator()(const DefineCaneta& c)
    {
        // Dashes get flat ends, since round or square ones would lengthen each dash by half the
        // pen width at both ends and eat into the gaps.
        caneta = QPen(CorQt(c.Traco), c.Largura, c.Tracejada ? Qt::DashLine : Qt::SolidLine,
                      c.Tracejada ? Qt::FlatCap : ponta, Qt::RoundJoin);
        pintor.setPen(caneta);
    }
    void operator()(const MovePara& m) { atual = {m.X, m.Y}; }
    void operator()(const LinhaAte& l)
    {
        const QPoint fim(l.X, l.Y);
        pintor.drawLine(atual, fim);
        atual = fim;
    }
    // The font is looked for again only when its family or height changes.
    void operator()(const DefineFonte& f)
    {
        // Finding a font tries sizes one by one, so an unchanged one is kept; the colour below is
        // still taken from every record.
        if (!medidas || f.Familia != fonteAtual.Familia || f.AlturaCelula != fonteAtual.AlturaCelula) {
            pintor.setFont(FonteDeAlturaDeCelula(QString::fromStdString(f.Familia), f.AlturaCelula));
            medidas.emplace(pintor.font());
        }
        fonteAtual = f;
        letras = CorQt(f.Letras);
    }
    void operator()(const EscreveTexto& t)
    {
        const QString texto = QString::fromStdString(t.Texto);
        const QFontMetrics& m = Medidas();
        const QRect fundo(t.X, t.Y, m.horizontalAdvance(texto), m.ascent() + m.descent());
        pintor.fillRect(fundo, CorQt(t.Fundo));
        pintor.setPen(letras);
        // drawText expects the baseline, not the top of the box, so the ascent is added to Y.
        pintor.drawText(QPoint(t.X, t.Y + m.ascent()), texto);
        pintor.setPen(caneta);
    }
    void operator()(const PreenchePoligono& p)
    {
        QPolygon poligono;
        poligono.reserve(static_cast<int>(p.Vertices.size()));
        for (const Ponto& v : p.Vertices) poligono << QPoint(v.X, v.Y);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(CorQt(p.Preenchimento));
        pintor.drawPolygon(poligono);
        pintor.setBrush(Qt::NoBrush);
        pintor.setPen(caneta);
    }
    // The box placed about the anchor, turned about it.
    void operator()(const EscreveRotulo& r)
    {
        const QFontMetrics& m = Medidas();
        const QString texto = QString::fromStdString(r.Texto);
        const int largura = m.horizontalAdvance(texto), altura = m.ascent() + m.descent();
        // Offsets of the box from the anchor, in whole pixels: a centred text 41 wide starts at
        // -20, and one 15 high in the middle has its top at -7.
        const int esquerda = r.Horizontal == AlinhamentoH::Esquerda ? 0
                             : r.Horizontal == AlinhamentoH::Centro ? -largura / 2
                                                                     : -largura;
        const int topo = r.Vertical == AlinhamentoV::Topo ? 0 : r.Vertical == AlinhamentoV::Meio ? -altura / 2 : -altura;
        const bool girado = r.Angulo != 0;
        QPoint origem(r.X, r.Y);
        if (girado) {
            pintor.save();
            pintor.translate(origem);
            // Qt turns clockwise for positive angles because y grows downwards, so the sign is
            // flipped. After the translation the anchor is the local origin, which is why `origem`
            // becomes (0, 0).
            pintor.rotate(-r.Angulo);
            origem = {};
        }
        if (r.ComFundo) pintor.fillRect(QRect(origem.x() + esquerda - 1, origem.y() + topo, largura + 2, altura), CorQt(r.Fundo));
        pintor.setPen(letras);
        pintor.drawText(QPoint(origem.x() + esquerda, origem.y() + topo + m.ascent()), texto);
        if (girado) {
            // Brings back the line pen together with the transform, as both were current at the
            // save.
            pintor.restore();
        } else {
            pintor.setPen(caneta);
        }
    }
};

} // namespace

QFont FonteDeAlturaDeCelula(const QString& familia, int alturaCelula)
{
    QFont fonte(familia);
    // Going down from the cell height, the first size that fits is the largest. A height of 0 or
    // less, or a font that fits at no size, ends at 1 pixel.
    for (int pixels = std::max(alturaCelula, 1); pixels >= 1; --pixels) {
        fonte.setPixelSize(pixels);
        const QFontMetrics medidas(fonte);
        if (medidas.ascent() + medidas.descent() <= alturaCelula) break;
    }
    return fonte;
}

void PintaRegistros(QPainter& pintor, const Desenho& desenho, PontasDasLinhas pontas)
{
    Pintura pintura{pintor, pontas == PontasDasLinhas::Quadradas ? Qt::SquareCap : Qt::RoundCap, {}, Qt::black,
                    pintor.pen(), {}, std::nullopt};
    for (const RegistroDesenho& registro : desenho) std::visit(pintura, registro);
}

QImage PintaDesenho(const Desenho& desenho, int largura, int altura)
{
    QImage figura(largura, altura, QImage::Format_RGB32);
    figura.fill(Qt::white);
    QPainter pintor(&figura);
    PintaRegistros(pintor, desenho);
    return figura;
}

void PintaDiagrama(QPainter& pintor, const Desenho& desenho)
{
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    PintaRegistros(pintor, desenho, PontasDasLinhas::Quadradas);
}

QImage PintaDiagrama(const Desenho& desenho, int largura, int altura)
{
    QImage figura(largura, altura, QImage::Format_RGB32);
    figura.fill(Qt::white);
    QPainter pintor(&figura);
    PintaDiagrama(pintor, desenho);
    return figura;
}
