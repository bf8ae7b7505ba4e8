// The toolkit's own texts in Brazilian Portuguese whatever the user's
// locale: the file dialog, the colour chooser and the message boxes the
// program opens. Run under LANG=C (Traducoes.*, registered with that
// environment) and in the process under pt_BR.UTF-8 (LocaleBrasileiro.*).
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "controles/Dialogos.h"

namespace {

// What a person reads in the modal dialog the program opens: the texts of
// its buttons and labels, and its title; the dialog is then closed.
struct Textos {
    QString titulo;
    QStringList botoes, rotulos;
};

Textos NoDialogo(const std::function<void()>& abre)
{
    Textos t;
    QTimer::singleShot(0, [&t] {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo) return;
        t.titulo = dialogo->windowTitle();
        for (const QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->text().isEmpty()) t.botoes << b->text();
        for (const QLabel* l : dialogo->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) t.rotulos << l->text();
        dialogo->close();
    });
    abre();
    return t;
}

void DialogosDoToolkitEmPortugues()
{
    DialogosQt dialogos;
    const Textos abrir = NoDialogo([&] { dialogos.EscolheArquivoParaAbrir(nullptr, QString()); });
    EXPECT_TRUE(abrir.botoes.contains("&Abrir")) << abrir.botoes.join('|').toStdString();
    EXPECT_TRUE(abrir.botoes.contains("Cancelar")) << abrir.botoes.join('|').toStdString();
    EXPECT_TRUE(abrir.rotulos.contains("Procurar em:")) << abrir.rotulos.join('|').toStdString();
    EXPECT_FALSE(abrir.botoes.contains("&Open"));

    const Textos salvar = NoDialogo([&] { dialogos.EscolheArquivoParaSalvar(nullptr, "teste", QString()); });
    EXPECT_EQ(salvar.titulo, "Digite um nome para o novo arquivo");
    EXPECT_TRUE(salvar.botoes.contains("&Salvar")) << salvar.botoes.join('|').toStdString();

    const Textos cor = NoDialogo([&] { dialogos.EscolheCor(nullptr, Qt::blue); });
    EXPECT_EQ(cor.titulo, "Selecionar cor");
    EXPECT_TRUE(cor.rotulos.contains("Cores &básicas")) << cor.rotulos.join('|').toStdString();
    EXPECT_TRUE(cor.botoes.contains("Cancelar")) << cor.botoes.join('|').toStdString();

    // The text boxes' context menu; the dialogs' dates and sizes.
    EXPECT_EQ(QApplication::translate("QLineEdit", "&Undo"), "&Desfazer");
    EXPECT_EQ(QLocale().monthName(12), "dezembro");
    // What Qt's own translation leaves out: the kind of a folder.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "Pasta");
    EXPECT_EQ(QLocale().formattedDataSize(2048), "2,00 KiB");
}

TEST(Traducoes, DialogosDoToolkitEmPortugues) { DialogosDoToolkitEmPortugues(); }

TEST(LocaleBrasileiro, DialogosDoToolkitEmPortugues) { DialogosDoToolkitEmPortugues(); }

} // namespace
