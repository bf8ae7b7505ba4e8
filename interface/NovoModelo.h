#pragma once
// TNovoModelo, the dialog of "Arquivo ▸ Novo a partir de modelo…": a
// standard truss from a few dimensions. On the left the list of types,
// each with a small picture of its truss for the dimensions given; on the
// right the picture of the truss chosen, how many nodes, bars and loaded
// nodes it has, and its parameters, in the data file's units: the span,
// the height (the rise at the ridge of a roof truss), the panels (on each
// half of a roof truss), the load P at every node of the loaded chord
// (downward; a negative P lifts), that chord, the modulus E, and one area
// for every bar or three (chords, diagonals, verticals). Every change draws
// the pictures again.
//
// The values are checked as quovara-calc --gera checks them, by the
// generator itself, whose sentences name the parameter, the value and the
// range ("Número de painéis 7 não aceito: a treliça Pratt carregada no
// banzo inferior aceita de 2 a 50 painéis, em número par."); a box that
// holds no number says so, with what it takes. The sentence stands under
// the parameters while a value is refused; OK then points at the box and
// stays. With a truss made, OK asks the caller (the question about unsaved
// changes) and closes only when it agrees. Cancelar and Esc close with
// nothing made. Built at its first use, the dialog keeps what was typed
// for the next time.
#include <functional>
#include <optional>

#include <QDialog>

#include "modelos/TrelicaPadrao.h"

class FiguraTrelica;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

class TNovoModelo : public QDialog {
    Q_OBJECT
public:
    explicit TNovoModelo(QWidget* pai = nullptr);

    // Asked on OK once the parameters make a truss; false keeps the dialog
    // open, as it was.
    void DefineConfirmacao(std::function<bool()> confirma) { confirma_ = std::move(confirma); }
    // The truss of the parameters shown, when they make one.
    const std::optional<ModelosTrelica::TrelicaGerada>& Trelica() const { return trelica_; }
    // The sentence of the value refused; empty when the truss is made.
    QString Recusa() const;

    void OKClick();

private:
    // A box that takes a real, and what its messages call it.
    struct Campo {
        QLineEdit* caixa;
        const char* nome;
        ModelosTrelica::Parametro parametro;
    };
    // The parameters as the boxes hold them, or the box that holds no
    // number with its sentence.
    struct Leitura {
        ModelosTrelica::ParametrosTrelica parametros;
        QWidget* campoRecusado = nullptr;
        QString recusa;
    };

    QWidget* CriaTipos();
    QWidget* CriaParametros();
    QLineEdit* Caixa(const char* nome, const QString& texto);
    ModelosTrelica::TipoTrelica TipoEscolhido() const;
    ModelosTrelica::Banzo BanzoEscolhido() const;
    bool LeReal(const Campo& campo, Real& valor, Leitura& leitura) const;
    Leitura Le() const;
    // The box a refusal of the generator is about.
    QWidget* CampoDaRecusa(const ModelosTrelica::RecusaGeracao& recusa, const Leitura& leitura) const;
    void TipoMudou();
    void Atualiza();
    void AtualizaMiniaturas(const ModelosTrelica::ParametrosTrelica& dados);

    std::function<bool()> confirma_;
    std::optional<ModelosTrelica::TrelicaGerada> trelica_;
    QWidget* campoRecusado_ = nullptr;
    std::optional<bool> tesoura_;  // whether the type shown is a roof truss; empty before the first

    QListWidget* ListaTipos = nullptr;
    FiguraTrelica* Figura = nullptr;
    QLabel *Resumo = nullptr, *Mensagem = nullptr, *RotuloAltura = nullptr, *RotuloPaineis = nullptr;
    QLineEdit *Vao = nullptr, *Altura = nullptr, *Carga = nullptr, *Modulo = nullptr;
    QLineEdit *Area = nullptr, *AreaBanzos = nullptr, *AreaDiagonais = nullptr, *AreaMontantes = nullptr;
    QSpinBox* Paineis = nullptr;
    QComboBox* BanzoCarregado = nullptr;
    QRadioButton *UmaArea = nullptr, *TresAreas = nullptr;
};
