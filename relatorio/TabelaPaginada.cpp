#include "relatorio/TabelaPaginada.h"

#include <algorithm>
#include <vector>

#include <QPainter>

namespace {

const QColor FundoDoCabecalho(232, 236, 242);
const QColor FundoDoDestaque(255, 243, 190);

// The columns' places across the page, and the heights of the lines.
struct Geometria {
    std::vector<double> esquerda, largura;
    double folga;  // inside a cell, at either side
    double linha;  // height of a row
    double titulo; // height of the title line
};

Geometria Mede(PaginasRelatorio& p, const TabelaRelatorio& t)
{
    Geometria g;
    g.folga = p.Mm(1.6);
    const QFontMetricsF corpo = p.Medidas(EstiloTexto::Tabela), negrito = p.Medidas(EstiloTexto::TabelaNegrito);
    g.linha = negrito.height() * 1.4;
    g.titulo = p.Medidas(EstiloTexto::Subtitulo).height() * 1.5;
    double x = 0;
    for (std::size_t c = 0; c < t.Colunas.size(); ++c) {
        double largura = negrito.horizontalAdvance(QString::fromStdString(t.Colunas[c].Titulo));
        for (const LinhaTabela& l : t.Linhas)
            largura = std::max(largura, (l.Destacada ? negrito : corpo).horizontalAdvance(QString::fromStdString(l.Celulas[c])));
        g.esquerda.push_back(x);
        g.largura.push_back(largura + 2 * g.folga);
        x += g.largura.back();
    }
    // Wider than the page: every column narrowed in proportion.
    if (x > p.Largura())
        for (std::size_t c = 0; c < g.largura.size(); ++c) {
            g.esquerda[c] *= p.Largura() / x;
            g.largura[c] *= p.Largura() / x;
        }
    return g;
}

double LarguraTotal(const Geometria& g) { return g.esquerda.back() + g.largura.back(); }

void Celula(QPainter& pintor, const Geometria& g, std::size_t c, double topo, const QString& texto, bool numerica)
{
    const QRectF caixa(g.esquerda[c] + g.folga, topo, g.largura[c] - 2 * g.folga, g.linha);
    pintor.drawText(caixa, Qt::AlignVCenter | (numerica ? Qt::AlignRight : Qt::AlignLeft), texto);
}

// The title (with "(continuação)" on the pages after the first) and the
// header row, kept together with the first row under them.
void Cabecalho(PaginasRelatorio& p, const TabelaRelatorio& t, const Geometria& g, bool continuacao)
{
    if (p.Resta() < g.titulo + 2 * g.linha) p.NovaPagina();
    const double topo = p.Reserva(g.titulo);
    const double cabecalho = p.Reserva(g.linha);
    QPainter* pintor = p.Pintor();
    if (!pintor) return;
    pintor->setFont(p.Fonte(EstiloTexto::Subtitulo));
    pintor->setPen(Qt::black);
    const QString titulo = QString::fromStdString(t.Titulo) + (continuacao ? QStringLiteral(" (continuação)") : QString());
    pintor->drawText(QRectF(0, topo, p.Largura(), g.titulo), Qt::AlignLeft | Qt::AlignVCenter, titulo);
    pintor->fillRect(QRectF(0, cabecalho, LarguraTotal(g), g.linha), FundoDoCabecalho);
    pintor->setFont(p.Fonte(EstiloTexto::TabelaNegrito));
    for (std::size_t c = 0; c < t.Colunas.size(); ++c)
        Celula(*pintor, g, c, cabecalho, QString::fromStdString(t.Colunas[c].Titulo), t.Colunas[c].Numerica);
    pintor->setPen(QPen(Qt::black, p.Mm(0.25)));
    pintor->drawLine(QPointF(0, cabecalho), QPointF(LarguraTotal(g), cabecalho));
    pintor->drawLine(QPointF(0, cabecalho + g.linha), QPointF(LarguraTotal(g), cabecalho + g.linha));
}

void Linha(PaginasRelatorio& p, const TabelaRelatorio& t, const Geometria& g, const LinhaTabela& l, double topo)
{
    QPainter* pintor = p.Pintor();
    if (!pintor) return;
    if (l.Destacada) pintor->fillRect(QRectF(0, topo, LarguraTotal(g), g.linha), FundoDoDestaque);
    pintor->setFont(p.Fonte(l.Destacada ? EstiloTexto::TabelaNegrito : EstiloTexto::Tabela));
    pintor->setPen(Qt::black);
    for (std::size_t c = 0; c < t.Colunas.size(); ++c)
        Celula(*pintor, g, c, topo, QString::fromStdString(l.Celulas[c]), t.Colunas[c].Numerica);
}

// The rule that closes the table, or its part on a page.
void Fecho(PaginasRelatorio& p, const Geometria& g, double y)
{
    if (!p.Pintor()) return;
    p.Pintor()->setPen(QPen(Qt::black, p.Mm(0.25)));
    p.Pintor()->drawLine(QPointF(0, y), QPointF(LarguraTotal(g), y));
}

} // namespace

void DesenhaTabela(PaginasRelatorio& p, const TabelaRelatorio& t)
{
    if (t.Colunas.empty()) return;
    const Geometria g = Mede(p, t);
    p.Espaco(3);
    Cabecalho(p, t, g, false);
    for (const LinhaTabela& l : t.Linhas) {
        if (p.Resta() < g.linha) {
            Fecho(p, g, p.Cursor());
            p.NovaPagina();
            Cabecalho(p, t, g, true);
        }
        Linha(p, t, g, l, p.Reserva(g.linha));
    }
    Fecho(p, g, p.Cursor());
}
