/*
 * Drives the program's main window in tests with nobody at the screen. DialogosDeTeste takes the
 * place of the dialogs: it notes what the program asked and answers from queues, so a test fills a
 * queue before the action that opens the dialog, and an empty queue counts as a cancel. Programa
 * finds widgets by object name and clicks, types and reads through them, so the program's own
 * signal handlers run. The remaining helpers deal with files in the current folder, blank figures
 * and a settings folder used while a test runs.
 */
#include "interface/ApoioJanela.h"

#include <cstdlib>

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "ApoioTestes.h"
#include "calculo/Modelo.h"
#include "interface/AreaDesenho.h"
#include "interface/GradeEntrada.h"
#include "controles/UpDown.h"

namespace {

// The next answer of a queue (none: the dialog was cancelled); none too
// when the queue is empty.
std::optional<QString> Tira(std::deque<std::optional<QString>>& fila)
{
    if (fila.empty()) return std::nullopt;
    // The name is moved out before pop_front destroys its entry. A queued cancel is used up too:
    // nullopt followed by "a.dat" gives one cancel, then the name.
    const bool escolhido = fila.front().has_value();
    QString nome = escolhido ? std::move(*fila.front()) : QString();
    fila.pop_front();
    if (!escolhido) return std::nullopt;
    return nome;
}

} // namespace

std::optional<QString> DialogosDeTeste::EscolheArquivoParaAbrir(QWidget*, const QString& pasta)
{
    pastasIniciais << pasta;
    return Tira(aAbrir);
}

std::optional<QString> DialogosDeTeste::EscolheArquivoParaSalvar(QWidget*, const QString& nomeProposto,
                                                                  const QString& pasta)
{
    pastasIniciais << pasta;
    nomesPropostos << nomeProposto;
    return Tira(aSalvar);
}

Resposta DialogosDeTeste::Pergunta(QWidget*, const QString& texto)
{
    perguntas << texto;
    if (respostas.empty()) return Resposta::Cancelar;
    const Resposta r = respostas.front();
    respostas.pop_front();
    return r;
}

std::optional<QString> DialogosDeTeste::EscolheArquivoParaExportar(QWidget*, const QString& nomeProposto)
{
    nomesPropostosExportar << nomeProposto;
    return Tira(aExportar);
}

std::optional<QString> DialogosDeTeste::EscolheArquivoParaGravar(QWidget*, const QString& titulo, const QString&,
                                                                  const QString& nomeProposto)
{
    titulosGravar << titulo;
    nomesPropostosGravar << nomeProposto;
    if (aGravar.empty()) return std::nullopt;
    auto r = aGravar.front();
    aGravar.pop_front();
    return r;
}

std::optional<EscolhaCsv> DialogosDeTeste::EscolheArquivoCsv(QWidget*, const EscolhaCsv& proposta)
{
    propostasCsv << proposta;
    if (escolhasCsv.empty()) return std::nullopt;
    auto r = escolhasCsv.front();
    escolhasCsv.pop_front();
    return r;
}

std::optional<QColor> DialogosDeTeste::EscolheCor(QWidget*, const QColor& inicial)
{
    coresIniciais << inicial;
    if (cores.empty()) return std::nullopt;
    auto r = cores.front();
    cores.pop_front();
    return r;
}

// show() returns at once, where exec() would wait for a user. The test's callback therefore does
// all its work while the dialog is visible, and the caller continues as soon as it returns.
void DialogosDeTeste::MostraModal(QDialog& dialogo)
{
    dialogo.show();
    if (aoMostrar) aoMostrar(dialogo);
    dialogo.hide();
}

ModeloZerado::ModeloZerado() { RotinasCalculo::ZeraModelo(); }

// Both later initialisers read janelas, so the class must declare it before them: members are
// built in declaration order, not in the order written here.
Programa::Programa()
    : janelas(dialogos),
      configuracao(janelas.Configuracao),
      janela(janelas.DadosEstruturaGeral)
{
    janela.show();
}

TAboutBox& Programa::about() { return janela.AboutBox(); }

TConfig& Programa::config() { return janela.Config(); }

// Climbs from the component to the ancestor that is a page of the tabs; a page passed in matches
// itself. A component outside them fails the test but does not stop it.
void Programa::MostraAbaDe(QWidget* componente)
{
    auto* abas = Filho<QTabWidget>("PageControl1");
    for (QWidget* w = componente; w; w = w->parentWidget())
        if (abas->indexOf(w) >= 0) {
            abas->setCurrentWidget(w);
            return;
        }
    ADD_FAILURE() << "fora das abas: " << componente->objectName().toStdString();
}

void Programa::Dispara(const char* acao) { Filho<QAction>(acao)->trigger(); }

void Programa::Clica(const char* botao) { Filho<QAbstractButton>(botao)->click(); }

void Programa::ClicaSpinner(const char* nome, int sentido)
{
    Filho<UpDown>(nome)->findChild<QToolButton*>(sentido > 0 ? "mais" : "menos")->click();
}

// The selection makes the first key replace the old text, and the box changes once per key: "25"
// passes through "2". An empty text sends no key, so the old content stays.
void Programa::Digita(const char* caixa, const QString& texto)
{
    QLineEdit* e = Filho<QLineEdit>(caixa);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
}

void Programa::DigitaCelula(const char* grade, int linha, int coluna, const QString& texto)
{
    auto* g = Filho<GradeEntrada>(grade);
    MostraAbaDe(g);
    // Rows and columns count the headers as 0, while the model holds only data: cell 1, 1 is index
    // 0, 0.
    const QModelIndex i = g->model()->index(linha - 1, coluna - 1);
    g->setCurrentIndex(i);
    g->edit(i);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr) << grade << " " << linha << " " << coluna;
    editor->selectAll();
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the text and closes the editor in a queued call.
    QCoreApplication::processEvents();
    // processEvents() alone can leave deleteLater() pending when no event loop is running, and the
    // closed editor would remain a child of the viewport.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Programa::Celula(const char* grade, int linha, int coluna)
{
    auto* g = Filho<GradeEntrada>(grade);
    if (linha == 0) return g->model()->headerData(coluna - 1, Qt::Horizontal).toString();
    if (coluna == 0) return g->model()->headerData(linha - 1, Qt::Vertical).toString();
    return g->model()->index(linha - 1, coluna - 1).data().toString();
}

int Programa::Linhas(const char* grade) { return Filho<GradeEntrada>(grade)->model()->rowCount(); }

QStringList Programa::Recentes()
{
    auto* menu = Filho<QMenu>("Recentes1");
    menu->popup(janela.mapToGlobal(QPoint(0, 0)));
    QStringList caminhos;
    // Disabled entries are left out here, but EscolheRecente counts them in its position, which
    // starts at 1.
    for (QAction* item : menu->actions())
        if (item->isEnabled()) caminhos << item->data().toString();
    menu->hide();
    return caminhos;
}

void Programa::EscolheRecente(int posicao)
{
    auto* menu = Filho<QMenu>("Recentes1");
    menu->popup(janela.mapToGlobal(QPoint(0, 0)));
    QAction* item = menu->actions().value(posicao - 1);
    menu->hide();
    ASSERT_NE(item, nullptr) << posicao;
    item->trigger();
}

QString Programa::AbaAtual() { return Filho<QTabWidget>("PageControl1")->currentWidget()->objectName(); }

QString Programa::Resultados() { return Filho<QPlainTextEdit>("RichEdit1")->toPlainText(); }

QImage Programa::Figura() { return Filho<AreaDesenho>("Image1")->Figura(); }

QString CopiaParaAqui(const std::string& origem, const QString& nome)
{
    GravaBytes(nome.toStdString(), LeBytes(origem));
    return Local(nome);
}

QString Local(const QString& nome)
{
    return QDir::current().absoluteFilePath(nome);
}

// The comparison includes alpha, so transparent white is not blank. An image without pixels is.
bool EmBranco(const QImage& figura)
{
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            if (figura.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

ConfiguracoesTemporarias::ConfiguracoesTemporarias()
{
    // The old value is kept before it is overwritten; unset stays distinct from empty, so the
    // destructor can restore either.
    if (const char* anterior = std::getenv("XDG_CONFIG_HOME")) anterior_ = anterior;
    setenv("XDG_CONFIG_HOME", pasta_.Caminho().c_str(), 1);
}

ConfiguracoesTemporarias::~ConfiguracoesTemporarias()
{
    if (anterior_)
        setenv("XDG_CONFIG_HOME", anterior_->c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
