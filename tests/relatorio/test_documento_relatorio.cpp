// The report's document as the window will use it: printed through Qt's
// printer to a PDF file, the same pages as the PDF written directly; and
// its tables marking the largest values.
#include <algorithm>
#include <memory>

#include <QPrinter>
#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "DadosAnalisados.h"
#include "LeituraPdf.h"
#include "arquivos/Leitor.h"
#include "calculo/Modelo.h"
#include "relatorio/DocumentoRelatorio.h"
#include "relatorio/TabelasRelatorio.h"

namespace {

// exemplos/ponte.dat read and analysed in a folder of the test's own, and
// the report's data taken right after.
class DocumentoRelatorio : public ::testing::Test, protected ExemploAnalisado {
protected:
    void SetUp() override
    {
        Analisa("ponte.dat");
        ASSERT_TRUE(dados);
    }
    std::string Texto(const std::string& pdf) { return TextoDoPdf(pdf); }
};

// "Imprimir…" paints the document on the printer the print dialog and the
// preview hand over; printed to a PDF file it reads as the PDF written
// directly, page for page.
TEST_F(DocumentoRelatorio, ImpressoraEmPdfDaAsMesmasPaginas)
{
    GravaBytes(pasta.Caminho("direto.pdf"), RelatorioPdf(*dados));
    {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(pasta.Caminho("impresso.pdf")));
        PreparaPaginaA4(impressora);
        DesenhaRelatorio(impressora, *dados);
    }
    const std::string direto = Texto(pasta.Caminho("direto.pdf")), impresso = Texto(pasta.Caminho("impresso.pdf"));
    EXPECT_EQ(impresso, direto);
    EXPECT_NE(direto.find("Página 5 de 5"), std::string::npos) << direto;
    EXPECT_EQ(std::count(direto.begin(), direto.end(), '\f'), 5);
}

// A printer is laid out within its own page: a smaller paper gives more
// pages, each numbered of the new total.
TEST_F(DocumentoRelatorio, OutroPapelOutrasPaginas)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromStdString(pasta.Caminho("a5.pdf")));
    impressora.setPageSize(QPageSize(QPageSize::A5));
    DesenhaRelatorio(impressora, *dados);
    const std::string texto = Texto(pasta.Caminho("a5.pdf"));
    const auto paginas = std::count(texto.begin(), texto.end(), '\f');
    EXPECT_GT(paginas, 5);
    EXPECT_NE(texto.find("Página " + std::to_string(paginas) + " de " + std::to_string(paginas)), std::string::npos);
}

std::vector<std::string> Paginas(const std::string& texto) { return PaginasDoTexto(texto); }

// A printer asked for some pages gets those alone, each as in the whole
// document and numbered of the whole; asked for none that there is, it
// gets nothing, and the reason says how many there are.
TEST_F(DocumentoRelatorio, SoAsPaginasPedidas)
{
    GravaBytes(pasta.Caminho("inteiro.pdf"), RelatorioPdf(*dados));
    const std::vector<std::string> inteiro = Paginas(Texto(pasta.Caminho("inteiro.pdf")));
    ASSERT_EQ(inteiro.size(), 5u);
    struct Caso {
        PaginasPedidas pedidas;
        std::size_t de, ate;  // from 1, in the whole document
    };
    const Caso casos[] = {{{2, 3}, 2, 3}, {{4, 0}, 4, 5}, {{0, 1}, 1, 1}, {{5, 9}, 5, 5}};
    for (const Caso& c : casos) {
        const std::string nome = pasta.Caminho("parte.pdf");
        {
            QPrinter impressora(QPrinter::HighResolution);
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(QString::fromStdString(nome));
            PreparaPaginaA4(impressora);
            DesenhaRelatorio(impressora, *dados, c.pedidas);
        }
        const std::vector<std::string> esperadas(inteiro.begin() + static_cast<long>(c.de) - 1,
                                                 inteiro.begin() + static_cast<long>(c.ate));
        EXPECT_EQ(Paginas(Texto(nome)), esperadas) << c.pedidas.De << "-" << c.pedidas.Ate;
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromStdString(pasta.Caminho("nada.pdf")));
    PreparaPaginaA4(impressora);
    try {
        DesenhaRelatorio(impressora, *dados, {6, 9});
        ADD_FAILURE() << "desenhou páginas que não há";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "o relatório tem 5 páginas: nenhuma das pedidas");
    }
    EXPECT_FALSE(ArquivoExiste(pasta.Caminho("nada.pdf")));
}

// The rows marked in a table of results, by their first cell.
std::vector<std::string> Marcadas(const TabelaRelatorio& t, const std::string& marca)
{
    std::vector<std::string> r;
    for (const LinhaTabela& l : t.Linhas)
        if (l.Celulas.back() == marca) {
            EXPECT_TRUE(l.Destacada);
            r.push_back(l.Celulas[0]);
        }
    return r;
}

// The bridge is symmetric under a symmetric load, and its bar 15 (node 4
// to node 10) carries nothing: mirrored bars and supports carry the same,
// and nodes 4 and 10 move alike. Every row of a largest value as the
// report writes it is marked, not one of them by chance.
TEST_F(DocumentoRelatorio, MarcaCadaLinhaDoMaiorValor)
{
    const std::vector<TabelaRelatorio> t = TabelasDoCaso(*dados, 1);
    ASSERT_EQ(t.size(), 3u);
    using V = std::vector<std::string>;
    EXPECT_EQ(Marcadas(t[0], "maior deslocamento"), (V{"4", "10"}));
    EXPECT_EQ(Marcadas(t[1], "maior reação"), (V{"1", "7"}));
    EXPECT_EQ(Marcadas(t[2], "maior tração"), (V{"3", "4"}));
    EXPECT_EQ(Marcadas(t[2], "maior compressão"), (V{"8", "9"}));
    EXPECT_EQ(t[2].Linhas[14].Celulas[3], "0.00000");
    EXPECT_EQ(t[2].Linhas[14].Celulas[4], "");  // neither tension nor compression
    EXPECT_EQ(t[2].Linhas[0].Celulas[4], "T");
    EXPECT_EQ(t[2].Linhas[6].Celulas[4], "C");
    const std::size_t destacadas = static_cast<std::size_t>(std::count_if(
        t[2].Linhas.begin(), t[2].Linhas.end(), [](const LinhaTabela& l) { return l.Destacada; }));
    EXPECT_EQ(destacadas, 4u);
}

} // namespace
