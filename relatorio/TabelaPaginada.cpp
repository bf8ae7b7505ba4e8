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
    g.folga = p.Mm(1.4);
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

void Titulo(PaginasRelatorio& p, const TabelaRelatorio& t, const Geometria& g, bool continuacao)
{
    const double topo = p.Reserva(g.titulo);
    QPainter* pintor = p.Pintor();
    if (!pintor) return;
    pintor->setFont(p.Fonte(EstiloTexto::Subtitulo));
    pintor->setPen(Qt::black);
    const QString titulo = QString::fromStdString(t.Titulo) + (continuacao ? QStringLiteral(" (continuação)") : QString());
    pintor->drawText(QRectF(0, topo, p.Largura(), g.titulo), Qt::AlignLeft | Qt::AlignVCenter, titulo);
}

// The header row with `topo` at its top, on a tint between two rules.
void Cabecalho(QPainter& pintor, PaginasRelatorio& p, const TabelaRelatorio& t, const Geometria& g, double topo)
{
    pintor.fillRect(QRectF(0, topo, LarguraTotal(g), g.linha), FundoDoCabecalho);
    pintor.setFont(p.Fonte(EstiloTexto::TabelaNegrito));
    pintor.setPen(Qt::black);
    for (std::size_t c = 0; c < t.Colunas.size(); ++c)
        Celula(pintor, g, c, topo, QString::fromStdString(t.Colunas[c].Titulo), t.Colunas[c].Numerica);
    pintor.setPen(QPen(Qt::black, p.Mm(0.25)));
    pintor.drawLine(QPointF(0, topo), QPointF(LarguraTotal(g), topo));
    pintor.drawLine(QPointF(0, topo + g.linha), QPointF(LarguraTotal(g), topo + g.linha));
}

void Linha(QPainter& pintor, PaginasRelatorio& p, const TabelaRelatorio& t, const Geometria& g, const LinhaTabela& l,
           double topo)
{
    if (l.Destacada) pintor.fillRect(QRectF(0, topo, LarguraTotal(g), g.linha), FundoDoDestaque);
    pintor.setFont(p.Fonte(l.Destacada ? EstiloTexto::TabelaNegrito : EstiloTexto::Tabela));
    pintor.setPen(Qt::black);
    for (std::size_t c = 0; c < t.Colunas.size(); ++c)
        Celula(pintor, g, c, topo, QString::fromStdString(l.Celulas[c]), t.Colunas[c].Numerica);
}

// One column of the table on the page, `x` from the left: its header, rows
// [primeira, primeira + n), and the rule that closes it.
void Coluna(PaginasRelatorio& p, const TabelaRelatorio& t, const Geometria& g, double x, double topo,
            std::size_t primeira, std::size_t n)
{
    QPainter* pintor = p.Pintor();
    if (!pintor) return;
    pintor->save();
    pintor->translate(x, 0);
    Cabecalho(*pintor, p, t, g, topo);
    for (std::size_t i = 0; i < n; ++i) Linha(*pintor, p, t, g, t.Linhas[primeira + i], topo + g.linha * (1 + i));
    const double fim = topo + g.linha * (1 + n);
    pintor->setPen(QPen(Qt::black, p.Mm(0.25)));
    pintor->drawLine(QPointF(0, fim), QPointF(LarguraTotal(g), fim));
    pintor->restore();
}

std::size_t Teto(std::size_t a, std::size_t b) { return (a + b - 1) / b; }

} // namespace

// A table narrow enough runs in up to three columns side by side, filled
// one after the other, the last page's shared evenly among them.
void DesenhaTabela(PaginasRelatorio& p, const TabelaRelatorio& t)
{
    if (t.Colunas.empty()) return;
    const Geometria g = Mede(p, t);
    const double vao = p.Mm(8), largura = LarguraTotal(g);
    const std::size_t colunas = std::clamp<std::size_t>(static_cast<std::size_t>((p.Largura() + vao) / (largura + vao)), 1, 3);
    p.Espaco(3);
    std::size_t feitas = 0;
    bool continuacao = false;
    do {
        // The title is never the last line of a page: it keeps its header and a row.
        if (p.Resta() < g.titulo + 2 * g.linha) p.NovaPagina();
        Titulo(p, t, g, continuacao);
        const std::size_t cabem = std::max<std::size_t>(1, static_cast<std::size_t>(p.Resta() / g.linha) - 1);
        const std::size_t resto = t.Linhas.size() - feitas;
        const std::size_t usadas = std::min(colunas, std::max<std::size_t>(1, Teto(resto, cabem)));
        const std::size_t porColuna = std::min(cabem, Teto(resto, usadas));
        const double topo = p.Cursor();
        for (std::size_t c = 0; c < usadas; ++c) {
            const std::size_t n = std::min(porColuna, t.Linhas.size() - feitas);
            if (n == 0 && c > 0) break;
            Coluna(p, t, g, static_cast<double>(c) * (largura + vao), topo, feitas, n);
            feitas += n;
        }
        p.Reserva(g.linha * (1 + porColuna));
        continuacao = true;
        if (feitas < t.Linhas.size()) p.NovaPagina();
    } while (feitas < t.Linhas.size());
}
