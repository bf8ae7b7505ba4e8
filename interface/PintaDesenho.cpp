/*
 * Replays a list of drawing records, in order, onto a white image. std::visit picks the Pintura
 * overload for each record. Pen, font and move records draw nothing themselves but set the state
 * that later lines and texts use, so the order of the records matters.
 */
#include "interface/PintaDesenho.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QColor CorQt(const Cor& cor) { return QColor(cor.Vermelho, cor.Verde, cor.Azul); }

// The painter's state between records: the current point, the text colour.
struct Pintura {
    QPainter& pintor;
    QPoint atual;
    QColor letras;

    void operator()(const PreencheRetangulo& r)
    {
        // A QRect made from two points includes both, so the -1 leaves the right and bottom edges
        // out: from 0 to 10 it fills columns 0 to 9.
        pintor.fillRect(QRect(QPoint(r.Esquerda, r.Topo), QPoint(r.Direita - 1, r.Base - 1)), CorQt(r.Preenchimento));
    }
    void operator()(const DefineCaneta& c)
    {
        pintor.setPen(QPen(CorQt(c.Traco), c.Largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void operator()(const MovePara& m) { atual = {m.X, m.Y}; }
    void operator()(const LinhaAte& l)
    {
        const QPoint fim(l.X, l.Y);
        pintor.drawLine(atual, fim);
        atual = fim;
    }
    void operator()(const DefineFonte& f)
    {
        pintor.setFont(FonteDeAlturaDeCelula(QString::fromStdString(f.Familia), f.AlturaCelula));
        letras = CorQt(f.Letras);
    }
    void operator()(const EscreveTexto& t)
    {
        const QString texto = QString::fromStdString(t.Texto);
        const QFontMetrics medidas(pintor.font());
        const QRect fundo(t.X, t.Y, medidas.horizontalAdvance(texto), medidas.ascent() + medidas.descent());
        pintor.fillRect(fundo, CorQt(t.Fundo));
        // Text is drawn with the painter's pen, so the line pen is put aside and restored for the
        // lines that follow.
        const QPen caneta = pintor.pen();
        pintor.setPen(letras);
        // drawText takes the baseline, while the record gives the top of the text.
        pintor.drawText(QPoint(t.X, t.Y + medidas.ascent()), texto);
        pintor.setPen(caneta);
    }
};

} // namespace

QFont FonteDeAlturaDeCelula(const QString& familia, int alturaCelula)
{
    QFont fonte(familia);
    // Tries sizes downwards from the cell height and stops at the first that fits; if none does,
    // the font stays at 1 pixel.
    for (int pixels = std::max(alturaCelula, 1); pixels >= 1; --pixels) {
        fonte.setPixelSize(pixels);
        const QFontMetrics medidas(fonte);
        if (medidas.ascent() + medidas.descent() <= alturaCelula) break;
    }
    return fonte;
}

QImage PintaDesenho(const Desenho& desenho, int largura, int altura)
{
    QImage figura(largura, altura, QImage::Format_RGB32);
    figura.fill(Qt::white);
    QPainter pintor(&figura);
    Pintura pintura{pintor, {}, Qt::black};
    for (const RegistroDesenho& registro : desenho) std::visit(pintura, registro);
    return figura;
}
