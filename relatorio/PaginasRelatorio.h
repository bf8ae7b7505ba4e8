#pragma once
// The pages of the report's document on any paged device (a PDF writer, a
// printer, a print preview): the band at the top of every page (the
// structure's title at the left, the data file's name at the right), the
// foot ("Página 3 de 12"), and the cursor that runs down the area between
// them, beginning a new page where a block does not fit. Lengths are the
// device's pixels; fonts in points, measured for the device.
//
// The document is laid out twice: first without a painter, only to count
// the pages, then painted with the total known.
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
    // counting).
    PaginasRelatorio(QPagedPaintDevice& dispositivo, QPainter* pintor, const std::string& titulo,
                     const std::string& arquivo, int total);

    QPainter* Pintor() const { return pintor_; }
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
    void ComecaPagina();
    void Faixa();
    void Pe();

    QPagedPaintDevice& dispositivo_;
    QPainter* pintor_;
    QString titulo_, arquivo_;
    int total_;
    double pixelsPorMm_;
    double largura_, altura_;  // the device's paint area
    double topo_, base_;       // of the area between the band and the foot
    double cursor_ = 0;
    int pagina_ = 0;
    bool vazia_ = true;
};
