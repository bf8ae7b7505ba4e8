#pragma once
// TConfig, the drawing settings dialog ("Configuração"): it shows and edits
// the drawing settings in place. Whatever the user leaves in its controls
// is in force at once; there is no way to cancel an edit, and Enter and Esc
// do not close it. The structure's title travels in the data file, so the
// dialog shows the title the last file read gave. It opens centred on the
// screen.
#include <QColor>
#include <QDialog>

#include "desenho/ConfiguracaoDesenho.h"

class Dialogos;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class UpDown;

class TConfig : public QDialog {
    Q_OBJECT
public:
    // The colour chooser is the one of `dialogos`, as for the main window.
    TConfig(ConfiguracaoDesenho& configuracao, Dialogos& dialogos, QWidget* pai = nullptr);

    // "Cor das barras": the chooser opens on the colour last confirmed in it
    // (black the first time); a confirmed colour fills the swatch.
    void Button1Click();
    // "Ok": closes the dialog with the cancel result, like its close box.
    void Ok_ConfigClick();

    void setVisible(bool visivel) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void LigaControles();
    void PintaAmostra();
    void TomaTamanhoFonte();

    ConfiguracaoDesenho& configuracao_;
    Dialogos& dialogos_;
    QColor ultimaCorEscolhida_ = Qt::black;

    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Ok_Config = nullptr;
    QLineEdit* Edit9 = nullptr;
    UpDown* UpDown7 = nullptr;
    QLineEdit* Edit10 = nullptr;
    UpDown* UpDown8 = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* Button1 = nullptr;
};
