#pragma once
// The small forms of the tab "Modelo": a node's coordinates, a bar's nodes,
// material and section, a node's support, a node's load. Each is a column
// of labelled fields over "OK" and "Cancelar"; Return is OK, Esc cancels.
// OK is refused, with the reason in the form, while a field of a real
// holds no number (a decimal comma is taken as a point) or is empty.
#include <vector>

#include <QDialog>

#include "texto/Real.h"

class QButtonGroup;
class QFormLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The real a person typed: blanks about it, a decimal comma or a point;
// false when the text holds no number.
bool LeReal(const QString& texto, Real& valor);

class FormularioModelo : public QDialog {
    Q_OBJECT
public:
    FormularioModelo(const QString& titulo, QWidget* pai = nullptr);

    // A field for a real showing `valor` in the tables' form.
    QLineEdit* CampoReal(const char* nome, const QString& rotulo, Real valor);
    QSpinBox* CampoInteiro(const char* nome, const QString& rotulo, int valor, int minimo, int maximo);
    // One of a set of choices, one of which is marked.
    QRadioButton* Opcao(const char* nome, const QString& texto, bool marcada);
    // The number in a field of a real (once OK was accepted).
    static Real Valor(const QLineEdit* campo);

    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QFormLayout* campos_ = nullptr;
    QLabel* aviso_ = nullptr;
    QButtonGroup* opcoes_ = nullptr;
    std::vector<QLineEdit*> reais_;
};
