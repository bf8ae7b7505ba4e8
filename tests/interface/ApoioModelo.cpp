/*
 * Drives the "Modelo" tab through synthetic Qt events, so tests exercise the same widgets and
 * focus rules as a person. Model coordinates go through the view's current transformation to
 * become pixels, and the events are then sent to the view or to the focused widget. Forms are
 * answered by a callback that must be installed before the gesture that opens them. The gestures
 * add to one shared counter, which a test can compare with a limit.
 */
#include "ApoioModelo.h"

#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "interface/PaginaModelo.h"
#include "interface/VistaModelo.h"

void AbaModelo::SetUp()
{
    // The settings and current folders must be in place before the windows are built, since the
    // program may use both from the start.
    configuracoes = std::make_unique<ConfiguracoesTemporarias>();
    pasta = std::make_unique<PastaAtualTemporaria>();
    p = std::make_unique<Programa>();
    p->janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p->janela));
}

void AbaModelo::TearDown()
{
    // Reverse of the creation order: the windows go while their folders still exist.
    p.reset();
    pasta.reset();
    configuracoes.reset();
}

void AbaModelo::MostraAba()
{
    auto* abas = p->Filho<QTabWidget>("PageControl1");
    // Relies on the model tab being the last one.
    abas->setCurrentIndex(abas->count() - 1);
    ++acoes;
    QCoreApplication::processEvents();
    // Pending layouts are forced through because the pixels computed later depend on the view's
    // final size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    // Shown, the tab gives its view the keys.
    ASSERT_EQ(QApplication::focusWidget(), &Vista());
}

VistaModelo& AbaModelo::Vista() { return p->janela.Modelo().Vista(); }

const EsbocoEstrutura& AbaModelo::Esboco() { return p->janela.Modelo().Esboco(); }

QString AbaModelo::MensagemDaBarra() { return p->Filho<QStatusBar>("StatusBar1")->currentMessage(); }

QPoint AbaModelo::Pixel(Real x, Real y)
{
    const Transformacao2D& t = Vista().Transformacao();
    // Rounds to the nearest pixel; a plain cast would cut 99.7 down to 99.
    return {static_cast<int>(std::lround(t.X(x))), static_cast<int>(std::lround(t.Y(y)))};
}

void AbaModelo::Clica(Real x, Real y, Qt::KeyboardModifiers modificadores)
{
    const QPoint pixel = Pixel(x, y);
    QTest::mouseMove(&Vista(), pixel);
    QTest::mouseClick(&Vista(), Qt::LeftButton, modificadores, pixel);
    QCoreApplication::processEvents();
    ++acoes;
}

void AbaModelo::ClicaNoNo(int no)
{
    const EsbocoEstrutura::No n = Esboco().NoDe(no);
    Clica(n.X, n.Y);
}

void AbaModelo::DuploClique(Real x, Real y)
{
    QTest::mouseDClick(&Vista(), Qt::LeftButton, Qt::NoModifier, Pixel(x, y));
    QCoreApplication::processEvents();
    // A double click counts as two actions, a whole drag as one.
    acoes += 2;
}

void AbaModelo::Arrasta(Real x0, Real y0, Real x1, Real y1, Qt::KeyboardModifiers modificadores)
{
    const QPoint a = Pixel(x0, y0), b = Pixel(x1, y1);
    QTest::mousePress(&Vista(), Qt::LeftButton, modificadores, a);
    // The halfway stop gives the view movement with the button held before the end point is
    // reached.
    QTest::mouseMove(&Vista(), (a + b) / 2);
    QTest::mouseMove(&Vista(), b);
    QTest::mouseRelease(&Vista(), Qt::LeftButton, modificadores, b);
    QCoreApplication::processEvents();
    ++acoes;
}

// A form closed gives the main window back its focus, as a window manager
// does.
void AbaModelo::Tecla(int tecla, Qt::KeyboardModifiers modificadores)
{
    if (QApplication::activeWindow() != &p->janela) {
        p->janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &p->janela; }));
    }
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, static_cast<Qt::Key>(tecla), modificadores);
    QCoreApplication::processEvents();
    ++acoes;
}

void AbaModelo::Digita(const QString& texto)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    for (const QChar c : texto) {
        // Focus is looked up again for each character, because a key may move it to another
        // widget.
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        ++acoes;
    }
    QCoreApplication::processEvents();
}

// The form comes up in front, its first field ready, as a window manager
// gives it the focus.
void AbaModelo::NoFormulario(std::function<void(QDialog&)> resposta)
{
    if (!resposta) {
        // An empty function removes the earlier answer, which otherwise stays installed for later
        // forms.
        p->dialogos.aoMostrar = {};
        return;
    }
    p->dialogos.aoMostrar = [resposta = std::move(resposta)](QDialog& f) {
        // A transient window counts as active with its parent: wait for the
        // application's own word.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }));
        resposta(f);
    };
}

void AbaModelo::TeclaNoFormulario(QDialog& f, int tecla)
{
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
    QTest::keyClick(foco, static_cast<Qt::Key>(tecla));
    ++acoes;
}

void AbaModelo::DigitaNoFormulario(QDialog& f, const QString& texto)
{
    for (const QChar c : texto) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.focusWidget(), c.toLatin1());
        ++acoes;
    }
}

void AbaModelo::ClicaNoFormulario(QDialog& f, const char* nome)
{
    auto* botao = f.findChild<QAbstractButton*>(nome);
    ASSERT_NE(botao, nullptr) << nome;
    QTest::mouseClick(botao, Qt::LeftButton);
    ++acoes;
}

void AbaModelo::SalvaComo(const QString& nome)
{
    // Queued before Ctrl+S, as the dialog asks for its answer while the key is being handled.
    p->dialogos.aSalvar = {Local(nome)};
    Tecla(Qt::Key_S, Qt::ControlModifier);
    // "pratt.dat" adds 5 + 1 = 6, the extension left out; with the shortcut counted by Tecla,
    // saving costs 7.
    acoes += static_cast<int>(QFileInfo(nome).completeBaseName().size()) + 1;  // the name typed, Return
}

