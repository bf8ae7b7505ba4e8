// What the window hands in after a calculation: the report's PDF written
// and read back with pdftotext, the same pages printed through Qt's own
// print dialog to its PDF printer and shown in the preview; and the
// commands with no results, and with tables changed after the calculation.
#include <cstring>
#include <sstream>

#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "LeituraCsv.h"
#include "LeituraPdf.h"
#include "calculo/Modelo.h"
#include "calculo/Resultados.h"
#include "interface/ApoioJanela.h"
#include "texto/Numeros.h"

using namespace RotinasCalculo;

namespace {

std::vector<std::vector<Palavras>> PaginasDoPdf(const QString& pdf) { return ::PaginasDoPdf(pdf.toStdString()); }

bool TemLinha(const std::vector<std::vector<Palavras>>& paginas, const std::string& linha)
{
    for (const auto& pagina : paginas)
        if (std::find(pagina.begin(), pagina.end(), PalavrasDe(linha)) != pagina.end()) return true;
    return false;
}

// Every page numbered "Página i de n", n the pages there are.
void ConfereNumeracao(const std::vector<std::vector<Palavras>>& paginas)
{
    ASSERT_FALSE(paginas.empty());
    for (std::size_t i = 0; i < paginas.size(); ++i)
        EXPECT_EQ(paginas[i].back(), PalavrasDe("Página " + std::to_string(i + 1) + " de " + std::to_string(paginas.size())));
}

const char* const ComandosDeDocumentos[] = {"ExportarRelatorio1", "ExportarResultados1", "Imprimir1",
                                            "VisualizarImpressao1"};

class DocumentosJanela : public ::testing::Test {
protected:
    // Opens a copy of an example through Abrir, which also calculates it.
    QString Abre(const std::string& exemplo)
    {
        const QString nome = CopiaParaAqui(Exemplo(exemplo), QString::fromStdString(exemplo));
        p.dialogos.aAbrir = {nome};
        p.Dispara("Abrir2");
        EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
        return nome;
    }
    bool Habilitados(bool esperado)
    {
        bool todos = true;
        for (const char* acao : ComandosDeDocumentos) todos = todos && p.Filho<QAction>(acao)->isEnabled() == esperado;
        return todos;
    }
    // The person in the print dialog: Qt's own printer to a PDF file, and
    // pages `de` to `ate` when given; then OK.
    void ImprimeEmPdf(const QString& arquivo, int de = 0, int ate = 0)
    {
        p.dialogos.aoMostrar = [=](QDialog& dialogo) {
            auto* impressao = qobject_cast<QPrintDialog*>(&dialogo);
            ASSERT_NE(impressao, nullptr);
            QPrinter* impressora = impressao->printer();
            impressora->setOutputFormat(QPrinter::PdfFormat);
            impressora->setOutputFileName(arquivo);
            if (de > 0) {
                impressora->setPrintRange(QPrinter::PageRange);
                impressora->setFromTo(de, ate);
            }
            impressao->done(QDialog::Accepted);
        };
    }

private:
    PastaAtualTemporaria pasta_;

protected:
    Programa p;
};

// tres-barras.dat, whose values are known by hand: the document written
// from the window, beside the data file as proposed, holds them in its
// tables, names the file and numbers every page.
TEST_F(DocumentosJanela, PdfDaJanelaTemOsValoresEAsPaginasNumeradas)
{
    const QString dados = Abre("tres-barras.dat");
    p.dialogos.aGravar = {Local("entrega.pdf")};
    p.Dispara("ExportarRelatorio1");
    EXPECT_EQ(p.dialogos.nomesPropostosGravar, QStringList{Local("tres-barras.pdf")});
    EXPECT_EQ(p.dialogos.titulosGravar, QStringList{"Exportar relatório (PDF)"});
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(p.Filho<QStatusBar>("StatusBar1")->currentMessage(), "Relatório gravado em " + Local("entrega.pdf"));
    const auto paginas = PaginasDoPdf(Local("entrega.pdf"));
    ConfereNumeracao(paginas);
    for (const std::string& linha :
         {"Arquivo de dados: " + dados.toStdString(), std::string("3 4 3"), std::string("3 10 -20"),
          std::string("3 0.1400000 -0.0825000 maior deslocamento"), std::string("2 0.00000 27.50000 maior reação"),
          std::string("1 1 2 5.00000 T"), std::string("2 2 3 -27.50000 C maior compressão"),
          std::string("3 1 3 12.50000 T maior tração"), std::string("Esforços normais, caso 1")})
        EXPECT_TRUE(TemLinha(paginas, linha)) << linha;
    for (const auto& pagina : paginas)
        EXPECT_EQ(pagina.front(), PalavrasDe("Três barras: apoio fixo no nó 1, móvel no nó 2 tres-barras.dat"));
}

// The results of the structure shown, or none: the four commands are
// enabled only after a calculation that was done, and a calculation that
// fails, a new structure or a file read again takes them away.
TEST_F(DocumentosJanela, SoHaDocumentosComResultadosDaEstruturaMostrada)
{
    EXPECT_TRUE(Habilitados(false));
    Abre("ponte.dat");
    EXPECT_TRUE(Habilitados(true));
    p.Dispara("analisadados1");
    EXPECT_TRUE(Habilitados(false));
    p.Dispara("Calcula1");
    EXPECT_TRUE(Habilitados(true));
    p.Dispara("Novo1");
    EXPECT_TRUE(Habilitados(false));
    // A mechanism: the roller of node 2 taken away.
    std::string texto = LeBytes(Exemplo("tres-barras.dat"));
    texto.replace(texto.find("  2   01"), 8, "  2   00");
    GravaBytes("mecanismo.dat", texto);
    p.dialogos.aAbrir = {Local("mecanismo.dat")};
    p.Dispara("Abrir2");
    ASSERT_FALSE(p.dialogos.mensagens.isEmpty());
    EXPECT_TRUE(Habilitados(false));
    // Nothing is asked nor written by a command that is disabled, from the
    // menu or from its key.
    p.dialogos.mensagens.clear();
    p.janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.janela));
    QTest::keyClick(&p.janela, Qt::Key_P, Qt::ControlModifier);
    for (const char* acao : ComandosDeDocumentos) p.Dispara(acao);
    EXPECT_TRUE(p.dialogos.nomesPropostosGravar.isEmpty());
    EXPECT_TRUE(p.dialogos.propostasCsv.isEmpty());
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty());
    EXPECT_TRUE(p.dialogos.perguntas.isEmpty());
}

// A load changed after the calculation: the document would contradict the
// table. Each command asks to save and calculate again; Cancelar or Não
// leave the file and the results alone and write nothing; Sim saves,
// calculates and writes the document of the new load.
TEST_F(DocumentosJanela, TabelasAlteradasDepoisDoCalculoPedemNovoCalculo)
{
    Abre("tres-barras.dat");
    const std::string original = LeBytes("tres-barras.dat");
    const Real N2 = Resultados.Esforcos[1][2];
    p.DigitaCelula("StringGrid6", 2, 3, "-40");
    for (const Resposta resposta : {Resposta::Cancelar, Resposta::Nao}) {
        p.dialogos.perguntas.clear();
        for (const char* acao : ComandosDeDocumentos) {
            p.dialogos.respostas = {resposta};
            p.Dispara(acao);
        }
        EXPECT_EQ(p.dialogos.perguntas,
                  (QStringList{"As tabelas mudaram desde o último cálculo. Salvar e calcular de novo antes de "
                               "exportar o relatório?",
                               "As tabelas mudaram desde o último cálculo. Salvar e calcular de novo antes de "
                               "exportar os resultados?",
                               "As tabelas mudaram desde o último cálculo. Salvar e calcular de novo antes de imprimir?",
                               "As tabelas mudaram desde o último cálculo. Salvar e calcular de novo antes de "
                               "visualizar a impressão?"}));
    }
    EXPECT_TRUE(p.dialogos.nomesPropostosGravar.isEmpty());
    EXPECT_TRUE(p.dialogos.propostasCsv.isEmpty());
    EXPECT_EQ(LeBytes("tres-barras.dat"), original);
    EXPECT_TRUE(MesmosBits(Resultados.Esforcos[1][2], N2));

    p.dialogos.respostas = {Resposta::Sim};
    p.dialogos.aGravar = {Local("novo.pdf")};
    p.Dispara("ExportarRelatorio1");
    EXPECT_NE(LeBytes("tres-barras.dat").find("-40\r\n"), std::string::npos);
    EXPECT_FALSE(p.janela.windowTitle().startsWith('*'));
    EXPECT_NEAR(static_cast<double>(Resultados.Esforcos[1][2]), -47.5, 1e-9);  // 20 more down at node 3
    const auto paginas = PaginasDoPdf(Local("novo.pdf"));
    EXPECT_TRUE(TemLinha(paginas, "3 10 -40"));
    EXPECT_TRUE(TemLinha(paginas, "2 2 3 -47.50000 C maior compressão"));
    EXPECT_FALSE(TemLinha(paginas, "3 10 -20"));
}

// The tables the document shows are those analysed, whatever happened
// between: a change undone asks nothing; a calculation that left the
// tables' change out (Não to saving first) is not theirs, until undone.
TEST_F(DocumentosJanela, OQueContaSaoAsTabelasAnalisadas)
{
    Abre("tres-barras.dat");
    p.DigitaCelula("StringGrid6", 2, 3, "-40");
    p.Dispara("Desfazer1");
    p.dialogos.aGravar = {Local("a.pdf")};
    p.Dispara("ExportarRelatorio1");
    EXPECT_TRUE(p.dialogos.perguntas.isEmpty());
    EXPECT_TRUE(ArquivoExiste("a.pdf"));

    p.DigitaCelula("StringGrid6", 2, 3, "-40");
    p.dialogos.respostas = {Resposta::Nao};
    p.Dispara("Calcula1");  // the file as saved, the new load left out
    ASSERT_EQ(p.dialogos.perguntas, QStringList{"As tabelas foram alteradas. Salvar antes de calcular?"});
    p.dialogos.respostas = {Resposta::Cancelar};
    p.Dispara("ExportarRelatorio1");
    ASSERT_EQ(p.dialogos.perguntas.size(), 2);
    EXPECT_TRUE(p.dialogos.perguntas[1].startsWith("As tabelas mudaram desde o último cálculo."));
    p.Dispara("Desfazer1");
    p.dialogos.aGravar = {Local("b.pdf")};
    p.Dispara("ExportarRelatorio1");
    EXPECT_EQ(p.dialogos.perguntas.size(), 2);
    EXPECT_TRUE(TemLinha(PaginasDoPdf(Local("b.pdf")), "3 10 -20"));
}

// Files that cannot be written are told, as the other commands tell
// theirs; the data file itself is never written over.
TEST_F(DocumentosJanela, FalhasDeGravacaoDizemPorque)
{
    const QString dados = Abre("tres-barras.dat");
    const std::string original = LeBytes("tres-barras.dat");
    p.dialogos.aGravar = {Local("falta/r.pdf"), dados};
    p.Dispara("ExportarRelatorio1");
    p.Dispara("ExportarRelatorio1");
    p.dialogos.escolhasCsv = {EscolhaCsv{Local("falta/r.csv")}, EscolhaCsv{dados}};
    p.Dispara("ExportarResultados1");
    p.Dispara("ExportarResultados1");
    ASSERT_EQ(p.dialogos.mensagens.size(), 4);
    for (int i : {0, 1}) EXPECT_TRUE(p.dialogos.mensagens[i].startsWith("Não foi possível gravar o relatório em PDF\n"));
    for (int i : {2, 3}) EXPECT_TRUE(p.dialogos.mensagens[i].startsWith("Não foi possível gravar os resultados em CSV\n"));
    for (int i : {0, 2}) EXPECT_TRUE(p.dialogos.mensagens[i].contains("falta")) << p.dialogos.mensagens[i].toStdString();
    for (int i : {1, 3})
        EXPECT_TRUE(p.dialogos.mensagens[i].contains("próprio arquivo de dados")) << p.dialogos.mensagens[i].toStdString();
    EXPECT_EQ(LeBytes("tres-barras.dat"), original);
    EXPECT_EQ(p.Filho<QStatusBar>("StatusBar1")->currentMessage(), QString());
}

// "Imprimir…" through Qt's print dialog to its PDF printer: the pages of
// the exported document, the same text; pages asked for alone come out
// alone, numbered of the whole; cancelled, nothing is printed.
TEST_F(DocumentosJanela, ImprimeAsPaginasDoRelatorio)
{
    Abre("ponte.dat");
    p.dialogos.aGravar = {Local("exportado.pdf")};
    p.Dispara("ExportarRelatorio1");
    const auto exportado = PaginasDoPdf(Local("exportado.pdf"));
    ASSERT_EQ(exportado.size(), 5u);

    ImprimeEmPdf(Local("impresso.pdf"));
    p.Dispara("Imprimir1");
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    EXPECT_EQ(PaginasDoPdf(Local("impresso.pdf")), exportado);

    ImprimeEmPdf(Local("parte.pdf"), 2, 3);
    p.Dispara("Imprimir1");
    const auto parte = PaginasDoPdf(Local("parte.pdf"));
    EXPECT_EQ(parte, (std::vector<std::vector<Palavras>>{exportado[1], exportado[2]}));

    p.dialogos.aoMostrar = [](QDialog& dialogo) { dialogo.done(QDialog::Rejected); };
    p.Dispara("Imprimir1");
    // The next print starts from every page again, on the printer chosen.
    p.dialogos.aoMostrar = [](QDialog& dialogo) {
        QPrinter* impressora = qobject_cast<QPrintDialog*>(&dialogo)->printer();
        EXPECT_EQ(impressora->printRange(), QPrinter::AllPages);
        EXPECT_EQ(impressora->outputFileName(), Local("parte.pdf"));
        impressora->setOutputFileName(Local("falta/r.pdf"));
        dialogo.done(QDialog::Accepted);
    };
    p.Dispara("Imprimir1");
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_TRUE(p.dialogos.mensagens[0].startsWith("Não foi possível imprimir o relatório\n"));
}

// The preview lays out the document's pages, as many as the PDF has, and
// prints them from its own button onto the same printer; closed and shown
// again for another structure, it shows that one's pages.
TEST_F(DocumentosJanela, VisualizacaoMostraAsPaginasDoRelatorio)
{
    Abre("tres-barras.dat");
    p.dialogos.aGravar = {Local("tres-barras.pdf")};
    p.Dispara("ExportarRelatorio1");
    const std::size_t paginasTresBarras = PaginasDoPdf(Local("tres-barras.pdf")).size();
    ASSERT_NE(paginasTresBarras, 5u);
    int paginas = 0;
    p.dialogos.aoMostrar = [&](QDialog& dialogo) {
        paginas = dialogo.findChild<QPrintPreviewWidget*>()->pageCount();
        dialogo.done(QDialog::Rejected);  // closed, as its window's close box does
    };
    p.Dispara("VisualizarImpressao1");
    EXPECT_EQ(paginas, static_cast<int>(paginasTresBarras));

    Abre("ponte.dat");
    p.dialogos.aoMostrar = [&](QDialog& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), "Visualizar impressão");
        auto* vista = dialogo.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vista, nullptr);
        paginas = vista->pageCount();
        QPrinter* impressora = qobject_cast<QPrintPreviewDialog*>(&dialogo)->printer();
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(Local("da-visualizacao.pdf"));
        vista->print();
    };
    p.Dispara("VisualizarImpressao1");
    EXPECT_EQ(paginas, 5);
    const auto impresso = PaginasDoPdf(Local("da-visualizacao.pdf"));
    EXPECT_EQ(impresso.size(), 5u);
    ConfereNumeracao(impresso);
    EXPECT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
}

// The items' place in "Arquivo": after "Salvar", before "Recentes", in a
// group of their own, printing under Ctrl+P.
TEST_F(DocumentosJanela, LugarNoMenuArquivo)
{
    QMenu* arquivo = p.janela.menuBar()->actions().value(0)->menu();
    ASSERT_NE(arquivo, nullptr);
    QStringList textos;
    for (QAction* a : arquivo->actions()) textos << (a->isSeparator() ? "-" : a->text());
    const qsizetype salvar = textos.indexOf("Salvar");
    ASSERT_GE(salvar, 0);
    EXPECT_EQ(textos.mid(salvar, 9), (QStringList{"Salvar", "-", "Exportar relatório (PDF)…", "Exportar resultados (CSV)…",
                                                  "-", "Imprimir…", "Visualizar impressão", "-", "Recentes"}));
    EXPECT_EQ(p.Filho<QAction>("Imprimir1")->shortcut(), QKeySequence("Ctrl+P"));
}

} // namespace
