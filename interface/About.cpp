/*
 * Builds a dialog of fixed size, a sunken panel of icon and labels above an OK button, placed by
 * pixel coordinates with no layout. The constructor makes the widgets once; setVisible, through
 * which both show and hide pass, places the box at each opening.
 */
#include "interface/About.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "interface/Fontes.h"
#include "interface/Icones.h"
#include "controles/PosicaoJanela.h"
#include "controles/Rotulo.h"

TAboutBox::TAboutBox(QWidget* pai) : QDialog(pai)
{
    setObjectName("AboutBox");
    setWindowTitle("Sobre");
    // CustomizeWindowHint turns off the default title bar hints, so only those named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Fonte("MS Sans Serif", 11));
    setFixedSize(257, 223);

    auto* painel = new QFrame(this);
    painel->setObjectName("Panel1");
    painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    painel->setLineWidth(2);
    painel->setGeometry(8, 8, 240, 168);

    auto* icone = new QLabel(painel);
    icone->setObjectName("Image1");
    icone->setGeometry(98, 13, 29, 29);
    icone->setPixmap(IconePrograma().pixmap(29, 29));

    QLabel* produto = CriaRotulo(painel, "ProductName", "Quovara", 38, 55);
    QFont negrito = font();
    negrito.setPixelSize(15);
    negrito.setBold(true);
    produto->setFont(negrito);
    produto->setStyleSheet("color: rgb(0, 128, 128);");
    // No layout resizes the label, so it must be fitted again to the larger font.
    produto->adjustSize();
    CriaRotulo(painel, "Version", "Versão de teste", 76, 77);
    CriaRotulo(painel, "Label1", "23 de novembro de 2012", 61, 106);
    CriaRotulo(painel, "Label2", "Por: equipe Quovara", 61, 125);
    QLabel* contato = CriaRotulo(painel, "Label3", "quovara@example.com", 72, 144);
    contato->setStyleSheet("color: blue;");

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setGeometry(92, 187, 75, 24);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::setVisible(bool visivel)
{
    // Only the step from hidden to shown centres the box; showing it while open leaves it where
    // the user moved it.
    if (visivel && !isVisible()) CentraNaTela(*this);
    QDialog::setVisible(visivel);
}
