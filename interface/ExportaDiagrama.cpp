#include "interface/ExportaDiagrama.h"

#include <stdexcept>

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "desenho/FiguraComTitulo.h"
#include "desenho/SvgDesenho.h"
#include "desenho/PintaDesenho.h"
#include "interface/NomesDeArquivo.h"
#include "sistema/ArquivoEscrita.h"
#include "sistema/Caminho.h"

namespace {

std::runtime_error Falha(const QString& nome, const QString& motivo)
{
    return std::runtime_error((nome + ": " + motivo).toStdString());
}

// The picture's bytes are made in memory and written as the SVG file is:
// a file that cannot be written is told with the system's reason, in
// Portuguese, and an old file of that name stays whole until the new one is.
void GravaBytes(const QString& nome, const QByteArray& bytes)
{
    ArquivoTextoEscrita arquivo(NomeNoSistema(nome), ArquivoTextoEscrita::Modo::Substituicao);
    arquivo.Escreve(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    arquivo.Fecha();
}

void GravaPng(const QString& nome, const FiguraDiagrama& f)
{
    QByteArray bytes;
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    QImageWriter escritor(&memoria, "png");
    if (!escritor.write(PintaDiagrama(f.Registros, f.Largura, f.Altura))) throw Falha(nome, escritor.errorString());
    GravaBytes(nome, bytes);
}

// The picture fills the page within its margins, its aspect kept, centred.
void GravaPdf(const QString& nome, const FiguraDiagrama& f)
{
    QByteArray bytes;
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&memoria);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setTitle(QString::fromStdString(f.Titulo));
    pdf.setCreator(QStringLiteral("Quovara"));
    QPainter pintor;
    if (!pintor.begin(&pdf)) throw Falha(nome, QStringLiteral("o documento não pôde ser começado"));
    const double escala = std::min(pdf.width() / static_cast<double>(f.Largura), pdf.height() / static_cast<double>(f.Altura));
    pintor.translate((pdf.width() - escala * f.Largura) / 2, (pdf.height() - escala * f.Altura) / 2);
    pintor.scale(escala, escala);
    // What the records hold beyond the picture's edges stays off the page.
    pintor.setClipRect(QRect(0, 0, f.Largura, f.Altura));
    pintor.setRenderHint(QPainter::Antialiasing);
    PintaRegistros(pintor, f.Registros, PontasDasLinhas::Quadradas);
    if (!pintor.end()) throw Falha(nome, QStringLiteral("o documento não pôde ser concluído"));
    memoria.close();
    GravaBytes(nome, bytes);
}

} // namespace

void ExportaDiagrama(const QString& nome, const EstruturaAnalisada& estrutura, const OpcoesDiagrama& opcoes,
                     int largura, int altura, const Enquadramento& enquadramento, const QString& dados)
{
    if (MesmoArquivo(NomeNoSistema(nome), NomeNoSistema(dados)))
        throw Falha(nome, QStringLiteral("substituiria o próprio arquivo de dados"));
    const QString extensao = QFileInfo(nome).suffix().toLower();
    // The PDF's records at four pixels per screen pixel: finer placing once
    // the page enlarges them.
    const double ampliacao = extensao == "png" ? 2 : extensao == "pdf" ? 4 : 1;
    if (extensao != "svg" && extensao != "png" && extensao != "pdf")
        throw Falha(nome, QStringLiteral("use a extensão .svg, .png ou .pdf"));
    const FiguraDiagrama f = FiguraDoDiagrama(estrutura, opcoes, Quadro{largura, altura, ampliacao}, enquadramento);
    if (extensao == "svg") {
        GravaSvg(f.Registros, f.Largura, f.Altura, f.Titulo, NomeNoSistema(nome));
    } else if (extensao == "png") {
        GravaPng(nome, f);
    } else {
        GravaPdf(nome, f);
    }
}
