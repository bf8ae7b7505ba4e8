/*
 * Builds a dialog whose fields are added by its caller, one row per call, above a hidden warning
 * and the buttons. Real fields are also kept in a list, in the order they were added, which
 * decides what gets the first focus and what is checked on OK. The caller reads the numbers back
 * after acceptance, through the same parser that the check used.
 */
#include "interface/FormularioModelo.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "texto/Numeros.h"

bool LeReal(const QString& texto, Real& valor)
{
    // The text is changed in a copy, so the field keeps what was typed: " 2,5 " is parsed as
    // "2.5".
    std::string t = texto.trimmed().toStdString();
    TrocaVirgulaDecimal(t);
    return TextoEhReal(t, valor);
}

FormularioModelo::FormularioModelo(const QString& titulo, QWidget* pai) : QDialog(pai)
{
    setObjectName("FormularioModelo");
    setWindowTitle(titulo);
    auto* disposicao = new QVBoxLayout(this);
    // Of the size of its fields, wide enough for its title.
    disposicao->setSizeConstraint(QLayout::SetFixedSize);
    campos_ = new QFormLayout;
    campos_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    disposicao->addLayout(campos_);
    aviso_ = new QLabel(this);
    aviso_->setObjectName("FormularioAviso");
    aviso_->setStyleSheet("color: #b00000");
    aviso_->hide();
    disposicao->addWidget(aviso_);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setObjectName("FormularioOk");
    botoes->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    disposicao->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &FormularioModelo::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &FormularioModelo::reject);
}

QLineEdit* FormularioModelo::CampoReal(const char* nome, const QString& rotulo, Real valor)
{
    auto* campo = new QLineEdit(QString::fromStdString(FormatoGeral(valor)), this);
    campo->setObjectName(nome);
    // Room for the title in a window manager's bold letters, beside its buttons.
    campo->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 5 / 4 + 60);
    campos_->addRow(rotulo, campo);
    // Being in this list is what gets the field checked by accept.
    reais_.push_back(campo);
    return campo;
}

QSpinBox* FormularioModelo::CampoInteiro(const char* nome, const QString& rotulo, int valor, int minimo, int maximo)
{
    auto* campo = new QSpinBox(this);
    campo->setObjectName(nome);
    // The range comes before the value because a spin box clamps to its current range: with the
    // default 0 to 99, a value of 150 would become 99.
    campo->setRange(minimo, maximo);
    campo->setValue(valor);
    campos_->addRow(rotulo, campo);
    return campo;
}

QRadioButton* FormularioModelo::Opcao(const char* nome, const QString& texto, bool marcada)
{
    // The group is made at the first option and shared by later ones, so a form holds a single set
    // of exclusive choices.
    if (!opcoes_) opcoes_ = new QButtonGroup(this);
    auto* opcao = new QRadioButton(texto, this);
    opcao->setObjectName(nome);
    opcao->setChecked(marcada);
    opcoes_->addButton(opcao);
    campos_->addRow(opcao);
    return opcao;
}

// The parser's verdict is dropped here, so a field must have passed accept before its value is
// relied on.
Real FormularioModelo::Valor(const QLineEdit* campo)
{
    Real valor = 0;
    LeReal(campo->text(), valor);
    return valor;
}

// Stops at the first bad field and returns before the base class is called, which keeps the dialog
// open with that text selected for retyping.
void FormularioModelo::accept()
{
    for (QLineEdit* campo : reais_) {
        Real valor;
        if (LeReal(campo->text(), valor)) continue;
        const QString texto = campo->text();
        aviso_->setText(texto.trimmed().isEmpty() ? QString("Falta o valor.") : "\"" + texto + "\" não é um número.");
        aviso_->show();
        campo->setFocus();
        campo->selectAll();
        return;
    }
    QDialog::accept();
}

// The first field ready to be typed over.
void FormularioModelo::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A form without real fields keeps the toolkit's own choice of focus.
    if (!reais_.empty()) {
        reais_.front()->setFocus();
        reais_.front()->selectAll();
    }
}
