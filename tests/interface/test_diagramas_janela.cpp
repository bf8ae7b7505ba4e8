// The tab "Diagramas" driven through its widgets: the diagrams of the
// structure opened and calculated, its views and cases, zoom, pan and
// tooltips, the exports (read back: the SVG parsed, the PNG by ImageMagick,
// the PDF by pdftoppm), and the hint whenever the results go away.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "ApoioTestes.h"
#include "TrelicaTeste.h"
#include "calculo/Modelo.h"
#include "interface/ApoioJanela.h"
#include "interface/VistaDiagramas.h"
#include "texto/Numeros.h"

namespace {

class Diagramas : public ::testing::Test {
protected:
    // Opens a copy of an example through Abrir, which also calculates it.
    void Abre(const std::string& exemplo)
    {
        p.dialogos.aAbrir = {CopiaParaAqui(Exemplo(exemplo), QString::fromStdString(exemplo))};
        p.Dispara("Abrir2");
        ASSERT_TRUE(p.dialogos.mensagens.isEmpty()) << p.dialogos.mensagens.join('|').toStdString();
    }
    VistaDiagramas* Area() { return p.Filho<VistaDiagramas>("DiagramaArea"); }
    Transformacao2D Transformacao()
    {
        VistaDiagramas* a = Area();
        return TransformacaoDoDiagrama(*a->Estrutura(), a->Opcoes(), Quadro{a->width(), a->height()},
                                       a->EnquadramentoAtual());
    }
    // The bars' values in the report, by bar: the ";"-separated fourth field.
    static std::map<int, QString> ValoresDoRelatorio(const std::string& relatorio, int caso)
    {
        std::map<int, QString> valores;
        const QString texto = QString::fromLatin1(LeBytes(relatorio));
        const QStringList linhas = texto.mid(texto.indexOf(QString("Esforcos nos Elementos:%1").arg(caso))).split("\r\n");
        for (const QString& linha : linhas.mid(2)) {
            const QStringList campos = linha.split(';');
            if (campos.size() != 6) break;
            valores[campos[0].trimmed().toInt()] = campos[3].trimmed();
        }
        return valores;
    }

private:
    PastaAtualTemporaria pasta_;

protected:
    Programa p;
};

QStringList TextosDosRotulos(const Desenho& d)
{
    QStringList textos;
    for (const auto& r : d)
        if (const auto* t = std::get_if<EscreveRotulo>(&r)) textos << QString::fromStdString(t->Texto);
    return textos;
}

std::vector<DefineCaneta> CanetasDasLinhas(const Desenho& d)
{
    std::vector<DefineCaneta> canetas;
    DefineCaneta atual;
    for (const auto& r : d) {
        if (const auto* c = std::get_if<DefineCaneta>(&r)) atual = *c;
        if (std::holds_alternative<LinhaAte>(r)) canetas.push_back(atual);
    }
    return canetas;
}

bool TemCor(const QImage& imagem, QRgb procurada, int tolerancia = 40)
{
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QRgb c = imagem.pixel(x, y);
            if (std::abs(qRed(c) - qRed(procurada)) + std::abs(qGreen(c) - qGreen(procurada)) +
                    std::abs(qBlue(c) - qBlue(procurada)) <= tolerancia)
                return true;
        }
    return false;
}

// Pixels that are not white, of the whole image.
double FracaoPintada(const QImage& imagem)
{
    long pintados = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (qGray(imagem.pixel(x, y)) < 235) ++pintados;
    return static_cast<double>(pintados) / (imagem.width() * imagem.height());
}

const QRgb Azul = qRgb(0, 70, 210), Vermelho = qRgb(210, 30, 30);

// A value of the report as the diagrams write it, in four significant digits.
QString QuatroAlgarismos(const QString& doRelatorio)
{
    return QString::fromStdString(FormatoSignificativo(std::stold(doRelatorio.toStdString()), 4));
}

// The Pratt bridge: top chord (bars 7 to 10) red, bottom chord (1 to 6)
// blue, each value the report's in four significant digits.
TEST_F(Diagramas, PonteEmEsforcosNormaisBanzoSuperiorVermelhoInferiorAzulComOsValoresDoRelatorio)
{
    auto* paginas = p.Filho<QTabWidget>("PageControl1");
    ASSERT_EQ(paginas->count(), 8);
    const QStringList abas = {"Materiais e seções", "Barras", "Apoios", "Carregamento", "Desenho", "Resultados", "Diagramas",
                              "Modelo"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(paginas->tabText(i), abas[i]);
    EXPECT_EQ(paginas->widget(6)->objectName(), "TabSheet7");
    EXPECT_EQ(Area()->Estrutura(), nullptr);
    EXPECT_FALSE(p.Filho<QComboBox>("DiagramaVista")->isEnabled());

    Abre("ponte.dat");
    ASSERT_NE(Area()->Estrutura(), nullptr);
    EXPECT_EQ(p.AbaAtual(), "TabSheet5");  // Abrir still shows the drawing
    paginas->setCurrentIndex(6);
    p.Filho<QComboBox>("DiagramaVista")->setCurrentIndex(1);
    ASSERT_EQ(Area()->Opcoes().vista, Vista::EsforcosNormais);
    EXPECT_EQ(p.Filho<QComboBox>("DiagramaCaso")->count(), 1);

    const Desenho d = Area()->Registros();
    const auto canetas = CanetasDasLinhas(d);
    ASSERT_GE(canetas.size(), 21u);
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(canetas[b - 1].Traco, (Cor{0, 70, 210})) << "barra " << b;
    for (int b = 7; b <= 10; ++b) EXPECT_EQ(canetas[b - 1].Traco, (Cor{210, 30, 30})) << "barra " << b;
    const auto valores = ValoresDoRelatorio("ponte.sai", 1);
    ASSERT_EQ(valores.size(), 21u);
    const QStringList textos = TextosDosRotulos(d);
    for (const auto& [b, valor] : valores)
        EXPECT_TRUE(textos.contains(QuatroAlgarismos(valor))) << b << " " << valor.toStdString();

    p.Filho<QCheckBox>("DiagramaValores")->setChecked(false);
    EXPECT_EQ(TextosDosRotulos(Area()->Registros()), (QStringList{"tração", "compressão"}));
}

TEST_F(Diagramas, VistasCasosEFatorDigitado)
{
    GravaBytes("dois.dat", [] {
        TresBarras();
        Trelica(Trelica::Continua).Carga(2, 3, -10, 20);
        return DadosDoModelo("Dois casos");
    }());
    p.dialogos.aAbrir = {Local("dois.dat")};
    p.Dispara("Abrir2");
    p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(6);
    auto* casos = p.Filho<QComboBox>("DiagramaCaso");
    ASSERT_EQ(casos->count(), 2);
    p.Filho<QComboBox>("DiagramaVista")->setCurrentIndex(1);
    const QStringList caso1 = TextosDosRotulos(Area()->Registros());
    casos->setCurrentIndex(1);
    EXPECT_EQ(Area()->Opcoes().Caso, 2);
    const QStringList caso2 = TextosDosRotulos(Area()->Registros());
    for (const auto& [b, valor] : ValoresDoRelatorio("dois.sai", 2)) EXPECT_TRUE(caso2.contains(QuatroAlgarismos(valor))) << b;
    EXPECT_NE(caso1, caso2);

    // The factor is typed in the deformed view only; nonsense keeps the automatic one.
    auto* fator = p.Filho<QLineEdit>("DiagramaFator");
    EXPECT_FALSE(fator->isEnabled());
    p.Filho<QComboBox>("DiagramaVista")->setCurrentIndex(0);
    ASSERT_TRUE(fator->isEnabled());
    fator->setText("50");
    EXPECT_EQ(Area()->Opcoes().Fator, 50);
    EXPECT_EQ(TextosDosRotulos(Area()->Registros()).first(), "Deformada ×50.0");
    fator->setText("-3");
    EXPECT_EQ(Area()->Opcoes().Fator, 0);
    p.Filho<QComboBox>("DiagramaVista")->setCurrentIndex(2);
    EXPECT_EQ(Area()->Opcoes().vista, Vista::CargasEReacoes);
    EXPECT_TRUE(TextosDosRotulos(Area()->Registros()).contains("reações"));
}

// Wheel about the pointer, drag, double click; resting on a bar.
TEST_F(Diagramas, ZoomArrasteAjusteEDicas)
{
    Abre("tres-barras.dat");
    p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(6);
    p.Filho<QComboBox>("DiagramaVista")->setCurrentIndex(1);
    VistaDiagramas* area = Area();
    const Transformacao2D t = Transformacao();
    const QPoint meioDaBarra1(static_cast<int>(t.X(2)), static_cast<int>(t.Y(0)) - 1);
    EXPECT_EQ(area->DicaEm(meioDaBarra1).split('\n').first(), "Barra 1: nós 1 e 2");
    QHelpEvent ajuda(QEvent::ToolTip, meioDaBarra1, area->mapToGlobal(meioDaBarra1));
    QApplication::sendEvent(area, &ajuda);
    EXPECT_TRUE(QToolTip::text().startsWith("Barra 1: nós 1 e 2\nEsforço: 5\n")) << QToolTip::text().toStdString();

    QWheelEvent roda(QPointF(meioDaBarra1), QPointF(area->mapToGlobal(meioDaBarra1)), {}, {0, 120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &roda);
    EXPECT_DOUBLE_EQ(area->EnquadramentoAtual().Zoom, 1.25);
    EXPECT_EQ(area->DicaEm(meioDaBarra1).split('\n').first(), "Barra 1: nós 1 e 2");  // still under the pointer

    const double antes = area->EnquadramentoAtual().DeslocX;
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 90), area->mapToGlobal(QPointF(140, 90)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(140, 90));
    EXPECT_DOUBLE_EQ(area->EnquadramentoAtual().DeslocX, antes + 40);
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(area->EnquadramentoAtual().Zoom, 1);
    EXPECT_EQ(area->EnquadramentoAtual().DeslocX, 0);
}

// The SVG parsed back: every bar a line, every value a text; the PNG (at
// twice the pixels) read by ImageMagick and the PDF (A4 landscape, without
// raster images) by pdftoppm: neither blank, both red and blue.
TEST_F(Diagramas, ExportaSvgPngEPdfDaVistaAtual)
{
    Abre("ponte.dat");
    p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(6);
    p.Filho<QComboBox>("DiagramaVista")->setCurrentIndex(1);
    p.dialogos.aExportar = {Local("p.svg"), Local("p.png"), Local("p.pdf"), Local("p.txt"), Local("nada/p.svg"),
                            Local("nada/p.png"), Local("nada/p.pdf")};
    for (int i = 0; i < 7; ++i) p.Filho<QPushButton>("DiagramaExportar")->click();
    EXPECT_EQ(p.dialogos.nomesPropostosExportar.first(), Local("ponte-esforcos-caso1.svg"));
    ASSERT_EQ(p.dialogos.mensagens.size(), 4);
    EXPECT_TRUE(p.dialogos.mensagens[0].startsWith("Não foi possível exportar o diagrama\n"));
    EXPECT_TRUE(p.dialogos.mensagens[0].contains(".svg, .png ou .pdf"));
    // A folder that does not exist, whatever the kind of picture: the reason in Portuguese.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(p.dialogos.mensagens[i].endsWith("nada/p." + QStringList{"svg", "png", "pdf"}[i - 1] +
                                                     "\": arquivo ou pasta inexistente"))
            << p.dialogos.mensagens[i].toStdString();

    QFile svg("p.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int linhasDeBarras = 0;
    QStringList textos;
    QString titulo;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString cor = xml.attributes().value("stroke").toString();
        if (xml.name() == u"line" && (cor == "#0046d2" || cor == "#d21e1e" || cor == "#969696")) ++linhasDeBarras;
        if (xml.name() == u"text") textos << xml.readElementText();
        if (xml.name() == u"title") titulo = xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(linhasDeBarras, 21 + 2);  // and the legend's two strokes
    for (const auto& [b, valor] : ValoresDoRelatorio("ponte.sai", 1)) EXPECT_TRUE(textos.contains(QuatroAlgarismos(valor))) << b;
    EXPECT_TRUE(textos.contains("Ponte Pratt de 24 m em aço (kN, m)"));
    EXPECT_TRUE(textos.contains("Esforços normais, caso 1"));
    EXPECT_EQ(titulo, "Ponte Pratt de 24 m em aço (kN, m) — Esforços normais, caso 1");

    std::string erros;
    ASSERT_EQ(ExecutaComando("convert-im6.q16 p.png ppm:p-png.ppm", nullptr, &erros), 0) << erros;
    const QImage png("p-png.ppm");
    EXPECT_EQ(png.size(), QSize(2 * Area()->width(), 2 * (Area()->height() + 28)));
    EXPECT_GT(FracaoPintada(png), 0.01);
    EXPECT_TRUE(TemCor(png, Azul) && TemCor(png, Vermelho));

    std::string info;
    ASSERT_EQ(ExecutaComando("pdfinfo p.pdf", &info, &erros), 0) << erros;
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;  // landscape
    EXPECT_EQ(LeBytes("p.pdf").find("/Subtype /Image"), std::string::npos);
    ASSERT_EQ(ExecutaComando("pdftoppm -r 60 -singlefile p.pdf p-pdf", nullptr, &erros), 0) << erros;
    const QImage pdf("p-pdf.ppm");
    ASSERT_FALSE(pdf.isNull());
    EXPECT_GT(pdf.width(), pdf.height());
    EXPECT_GT(FracaoPintada(pdf), 0.01);
    EXPECT_TRUE(TemCor(pdf, Azul) && TemCor(pdf, Vermelho));
}

// The picture is written through links, so never into the data file: not
// by a link named like a picture that points at it.
TEST_F(Diagramas, ExportarNaoGravaNoArquivoDeDados)
{
    Abre("ponte.dat");
    const std::string dados = LeBytes(Local("ponte.dat").toStdString());
    ASSERT_TRUE(QFile::link(Local("ponte.dat"), Local("elo.svg")));
    p.dialogos.aExportar = {Local("elo.svg")};
    p.Filho<QPushButton>("DiagramaExportar")->click();
    ASSERT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_EQ(p.dialogos.mensagens[0], "Não foi possível exportar o diagrama\n" + Local("elo.svg") +
                                           ": substituiria o próprio arquivo de dados");
    EXPECT_EQ(LeBytes(Local("ponte.dat").toStdString()), dados);
}

// A factor typed for one file: kept when the same file is calculated again
// or read again, back to automatic when another file is opened, or after
// Novo, even when the same file comes back.
TEST_F(Diagramas, FatorDigitadoVoltaAoAutomaticoComOutroArquivoOuNovo)
{
    auto* fator = p.Filho<QLineEdit>("DiagramaFator");
    const auto digita = [&] {
        p.Filho<QTabWidget>("PageControl1")->setCurrentIndex(6);
        p.Filho<QComboBox>("DiagramaVista")->setCurrentIndex(0);
        fator->setText("500");
        ASSERT_EQ(Area()->Opcoes().Fator, 500);
    };
    const auto automatico = [&](const char* quando) {
        EXPECT_TRUE(fator->text().isEmpty()) << quando << ": " << fator->text().toStdString();
        EXPECT_EQ(Area()->Opcoes().Fator, 0) << quando;
        ASSERT_NE(Area()->Estrutura(), nullptr) << quando;
        EXPECT_EQ(TextosDosRotulos(Area()->Registros()).first(),
                  "Deformada ×" + QString::fromStdString(TextoDoFator(FatorAutomatico(*Area()->Estrutura(), 1))))
            << quando;
    };
    Abre("ponte.dat");
    digita();
    p.Dispara("Calcula1");
    EXPECT_EQ(Area()->Opcoes().Fator, 500);
    p.Dispara("analisadados1");
    p.Dispara("Calcula1");
    EXPECT_EQ(Area()->Opcoes().Fator, 500);
    EXPECT_EQ(TextosDosRotulos(Area()->Registros()).first(), "Deformada ×500");

    Abre("tres-barras.dat");
    automatico("outro arquivo");

    digita();
    p.Dispara("Novo1");
    EXPECT_TRUE(fator->text().isEmpty());
    p.dialogos.aAbrir = {Local("tres-barras.dat")};
    p.Dispara("Abrir2");
    automatico("Novo, depois o mesmo arquivo");
}

// Whatever makes the results no longer those of the structure shown
// clears the tab back to its hint.
TEST_F(Diagramas, AnalisaDadosCalculoQueFalhaENovoAbrirLimpamOsDiagramas)
{
    Abre("ponte.dat");
    ASSERT_NE(Area()->Estrutura(), nullptr);
    p.Dispara("analisadados1");
    EXPECT_EQ(Area()->Estrutura(), nullptr);
    EXPECT_FALSE(p.Filho<QPushButton>("DiagramaExportar")->isEnabled());
    EXPECT_EQ(p.Filho<QComboBox>("DiagramaCaso")->count(), 0);

    p.Dispara("Calcula1");
    ASSERT_NE(Area()->Estrutura(), nullptr);
    EXPECT_TRUE(p.Filho<QPushButton>("DiagramaExportar")->isEnabled());
    RotinasCalculo::Incidencias[1][2] = 99;  // a bar to a node the model lacks: the analysis refuses it
    p.Dispara("Calcula1");
    EXPECT_EQ(p.dialogos.mensagens.size(), 1);
    EXPECT_EQ(Area()->Estrutura(), nullptr);

    RotinasCalculo::Incidencias[1][2] = 2;
    p.Dispara("Calcula1");
    ASSERT_NE(Area()->Estrutura(), nullptr);
    p.dialogos.aAbrir = {Local("nao-existe.dat")};
    p.Dispara("Abrir2");
    EXPECT_EQ(Area()->Estrutura(), nullptr);

    p.dialogos.mensagens.clear();
    Abre("ponte.dat");
    ASSERT_NE(Area()->Estrutura(), nullptr);
    p.Dispara("Novo1");
    EXPECT_EQ(Area()->Estrutura(), nullptr);
    EXPECT_FALSE(p.Filho<QPushButton>("DiagramaExportar")->isEnabled());
    EXPECT_EQ(p.Filho<QComboBox>("DiagramaCaso")->count(), 0);
    // The hint is what the view paints.
    const QImage vista = Area()->grab().toImage();
    EXPECT_GT(FracaoPintada(vista), 0);
    EXPECT_LT(FracaoPintada(vista), 0.05);
}

} // namespace
