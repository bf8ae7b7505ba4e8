#pragma once
// The pages of the report's document on any paged device (a PDF writer, a
// printer, a print preview): the band at the top of every page (the
// structure's title at the left, the data file's name at the right), the
// foot ("Página 3 de 12"), and the cursor that runs down the area between
// them, beginning a new page where a block does not fit. Lengths are the
// device's pixels; fonts in points, measured for the device.
//
// The document is laid out twice: first without a painter, only to count
// the pages, then painted with the total known. A printer may ask for some
// of the pages alone: the others are laid out as ever, but not painted, and
// the device gets only the pages asked for.
#include <string>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

enum class EstiloTexto { Corpo, Tabela, TabelaNegrito, Faixa, Titulo, Secao, Subtitulo };

class PaginasRelatorio {
public:
    // Begins the first page. `pintor`, active on `dispositivo`, or null to
    // count only; `total` is the number of pages the foot tells (0 while
    // counting); pages `de` to `ate` (from 1, both included) are painted.
    PaginasRelatorio(QPagedPaintDevice& dispositivo, QPainter* pintor, const std::string& titulo,
                     const std::string& arquivo, int total, int de = 1, int ate = 1 << 30);

    // The painter, while the current page is one to paint; else null, and
    // what would be drawn on it is only laid out.
    QPainter* Pintor() const { return Pintada(pagina_) ? pintor_ : nullptr; }
    double Mm(double milimetros) const { return milimetros * pixelsPorMm_; }
    double Largura() const { return largura_; }
    int Pagina() const { return pagina_; }

    QFont Fonte(EstiloTexto estilo) const;
    QFontMetricsF Medidas(EstiloTexto estilo) const;

    // Where what is left of the page starts, and how tall it is.
    double Cursor() const { return cursor_; }
    double Resta() const { return base_ - cursor_; }
    // The top of a block `altura` tall, placed at the cursor, which moves
    // under it; on a new page when the block does not fit what is left,
    // unless the page is still empty (a block taller than a page is cut at
    // its foot).
    double Reserva(double altura);
    // A new page, unless the current one is still empty.
    void NovaPagina();
    void Espaco(double milimetros);

    // A text the width of the page, its words wrapped onto lines.
    void Paragrafo(const std::string& texto, EstiloTexto estilo);

private:
    bool Pintada(int pagina) const { return pintor_ && pagina >= de_ && pagina <= ate_; }
    void ComecaPagina();
    void Faixa();
    void Pe();

    QPagedPaintDevice& dispositivo_;
    QPainter* pintor_;
    QString titulo_, arquivo_;
    int total_;
    int de_, ate_;
    double pixelsPorMm_;
    double largura_, altura_;  // the device's paint area
    double topo_, base_;       // of the area between the band and the foot
    double cursor_ = 0;
    int pagina_ = 0;
    bool vazia_ = true;
};
