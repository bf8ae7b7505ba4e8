#pragma once
// TAboutBox: the small "Sobre" box with the program's icon, name, version
// and date, a credit line and a contact line; OK (or Enter) closes it. It
// opens centred on the screen.
#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* pai = nullptr);
    void setVisible(bool visivel) override;
};
