#include "desenho/configura.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controles/Dialogos.h"
#include "controles/PosicaoJanela.h"
#include "controles/Rotulo.h"
#include "controles/UpDown.h"
#include "texto/Numeros.h"

namespace {

QLineEdit* CampoDeTexto(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar)
{
    auto* caixa = new QLineEdit(texto, pai);
    caixa->setObjectName(nome);
    caixa->setGeometry(lugar);
    return caixa;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setGeometry(lugar);
    // Neither default nor cancel: Enter presses nothing.
    botao->setAutoDefault(false);
    botao->setDefault(false);
    return botao;
}

// The number a spinner steps from: the whole number its box holds, or its
// own position when the box holds none.
int BaseDoPasso(const QString& texto, int posicao)
{
    std::int32_t valor = 0;
    return TextoEhInteiro(texto.trimmed().toStdString(), valor) ? valor : posicao;
}

} // namespace

TConfig::TConfig(ConfiguracaoDesenho& configuracao, Dialogos& dialogos, QWidget* pai)
    : QDialog(pai), configuracao_(configuracao), dialogos_(dialogos)
{
    setObjectName("Config");
    setWindowTitle("Configuração");
    QFont fonte("MS Sans Serif");
    fonte.setPixelSize(10);
    setFont(fonte);
    setFixedSize(413, 231);

    QLabel* titulo = CriaRotulo(this, "Label2", "Título:", 14, 6);
    QFont negrito = font();
    negrito.setPixelSize(15);
    negrito.setBold(true);
    titulo->setFont(negrito);
    titulo->adjustSize();
    Edit1 = CampoDeTexto(this, "Edit1", QString::fromStdString(configuracao_.Titulo), {17, 22, 235, 21});
    CheckBox1 = new QCheckBox("Número das barras", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->move(37, 59);
    CheckBox1->adjustSize();
    CheckBox1->setChecked(configuracao_.NumeroDasBarras);
    Ok_Config = Botao(this, "Ok_Config", "Ok", {98, 150, 60, 20});
    CriaRotulo(this, "Label6", "Fonte:", 37, 85);
    Edit9 = CampoDeTexto(this, "Edit9", QString::number(configuracao_.TamanhoFonte), {82, 79, 40, 21});
    UpDown7 = new UpDown(Qt::Vertical, TamanhoFonteMinimo, TamanhoFonteMaximo, PassoTamanhoFonte, this);
    UpDown7->setObjectName("UpDown7");
    UpDown7->setGeometry(122, 79, 15, 21);
    UpDown7->DefinePosicao(configuracao_.TamanhoFonte);
    CriaRotulo(this, "Label11", "Escala:", 37, 111);
    Edit10 = CampoDeTexto(this, "Edit10", QString::fromStdString(configuracao_.Escala), {82, 105, 40, 21});
    UpDown8 = new UpDown(Qt::Vertical, EscalaMinima, EscalaMaxima, PassoEscala, this);
    UpDown8->setObjectName("UpDown8");
    UpDown8->setGeometry(122, 105, 15, 21);
    UpDown8->DefinePosicao(100);
    Button1 = Botao(this, "Button1", "Cor das barras", {264, 103, 94, 25});
    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(264, 134, 94, 32);
    PintaAmostra();
    // The chooser's sixteen custom colours start white and then stay as
    // the user leaves them for the rest of the run.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::white);

    setTabOrder(Edit1, CheckBox1);
    setTabOrder(CheckBox1, Ok_Config);
    setTabOrder(Ok_Config, Edit9);
    setTabOrder(Edit9, UpDown7);
    setTabOrder(UpDown7, Edit10);
    setTabOrder(Edit10, UpDown8);
    setTabOrder(UpDown8, Button1);
    LigaControles();
}

// Each control writes its setting as the user changes it.
void TConfig::LigaControles()
{
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString& texto) { configuracao_.Titulo = texto.toStdString(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool marcado) { configuracao_.NumeroDasBarras = marcado; });
    connect(UpDown7, &UpDown::Clicado, this, [this](int sentido) {
        TomaTamanhoFonte();
        const int base = configuracao_.TamanhoFonte;
        UpDown7->DefinePosicao(base + sentido * PassoTamanhoFonte);
        Edit9->setText(QString::number(UpDown7->Posicao()));
        TomaTamanhoFonte();
    });
    connect(Edit10, &QLineEdit::textChanged, this,
            [this](const QString& texto) { configuracao_.Escala = texto.toStdString(); });
    connect(UpDown8, &UpDown::Clicado, this, [this](int sentido) {
        const int base = BaseDoPasso(Edit10->text(), UpDown8->Posicao());
        UpDown8->DefinePosicao(base + sentido * PassoEscala);
        Edit10->setText(QString::number(UpDown8->Posicao()));
    });
    connect(Button1, &QPushButton::clicked, this, &TConfig::Button1Click);
    connect(Ok_Config, &QPushButton::clicked, this, &TConfig::Ok_ConfigClick);
}

void TConfig::Button1Click()
{
    const std::optional<QColor> cor = dialogos_.EscolheCor(this, ultimaCorEscolhida_);
    if (!cor) return;
    ultimaCorEscolhida_ = *cor;
    configuracao_.CorDasBarras = {cor->red(), cor->green(), cor->blue()};
    PintaAmostra();
}

void TConfig::Ok_ConfigClick() { reject(); }

// The swatch: filled with the bar colour, a 1-pixel black outline.
void TConfig::PintaAmostra()
{
    const Cor& c = configuracao_.CorDasBarras;
    Shape1->setStyleSheet(QString("QFrame#Shape1 { background-color: rgb(%1, %2, %3); border: 1px solid black; }")
                              .arg(c.Vermelho)
                              .arg(c.Verde)
                              .arg(c.Azul));
}

// The font height is the spinner's position: the number in its box when
// that is a whole number from 2 to 100, otherwise the last valid height. It
// is taken when it is needed (a click of the spinner, the dialog closing
// before the redraw), not at every key typed into the box.
void TConfig::TomaTamanhoFonte()
{
    configuracao_.TamanhoFonte = TamanhoFonteEmVigor(Edit9->text().toStdString(), configuracao_.TamanhoFonte);
    UpDown7->DefinePosicao(configuracao_.TamanhoFonte);
}

void TConfig::hideEvent(QHideEvent* evento)
{
    TomaTamanhoFonte();
    QDialog::hideEvent(evento);
}

void TConfig::setVisible(bool visivel)
{
    if (visivel && !isVisible()) CentraNaTela(*this);
    QDialog::setVisible(visivel);
}

// The title follows the data file read since the dialog was last shown.
void TConfig::showEvent(QShowEvent* evento)
{
    const QString titulo = QString::fromStdString(configuracao_.Titulo);
    if (Edit1->text() != titulo) Edit1->setText(titulo);
    QDialog::showEvent(evento);
}

// Enter and Esc do not close the dialog.
void TConfig::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evento->accept();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}
