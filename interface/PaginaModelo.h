#pragma once
// The tab "Modelo": the structure drawn and edited with the mouse and the
// keyboard. A row of controls at the top (the tools Selecionar, Nó, Barra,
// Apoio and Carga, each with a one-key shortcut; the material and section
// of new bars; the load case shown; the numbers of nodes and bars; the
// grid's spacing; "Renumerar nós" and "Enquadrar") over the view, which
// fills the rest. The six tables stay the one truth: every edit here is a
// change of the tables made as typing makes it, one step of the menu
// "Editar" each, and every change of the tables is drawn at once. The
// status bar shows the pointer's snapped coordinates (and the length and
// angle of a bar being drawn), what an edit did or why it was refused, and,
// while Nó or Barra is in use, the box where a point's coordinates are
// typed ("x; y", or "@dx; dy" from the last point).
#include <array>

#include <QPointer>
#include <QWidget>

#include "desenho/EsbocoEstrutura.h"
#include "interface/QuadroTabela.h"
#include "interface/VistaModelo.h"

class Dialogos;
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStatusBar;

class PaginaModelo : public QWidget {
    Q_OBJECT
public:
    PaginaModelo(ContextoEntrada& contexto, Dialogos& dialogos, QStatusBar* barra, QWidget* pai = nullptr);
    ~PaginaModelo() override;

    VistaModelo& Vista() { return *vista_; }
    // The structure as the tables describe it now.
    const EsbocoEstrutura& Esboco();
    // The tables changed, whoever changed them: drawn again.
    void EntradaMudou();
    // The input was replaced: the view fits it again, nothing chosen.
    void EntradaSubstituida();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaControles();
    QAction* AcaoDaFerramenta(Ferramenta f, const char* nome, const QString& texto, const QString& tecla,
                              const QString& dica);
    void CriaBarraDeEstado();
    void SincronizaControles();

    // Runs an edit of the structure as one step of the menu "Editar";
    // a refusal is told in the status bar. True when it was done.
    bool Edita(const QString& nome, const std::function<void()>& edicao);
    void Informa(const QString& texto);
    void MostraPonteiro();

    void PoeNo(Real x, Real y, int barra);
    void PoeBarra(const Extremo& inicio, const Extremo& fim);
    void EditaApoio(int no);
    void EditaCarga(int no);
    void AbreFormulario(const ItemModelo& item);
    void FormularioDoNo(int no);
    void FormularioDaBarra(int barra);
    void MoveNos(const std::vector<int>& nos, Real dx, Real dy);
    void RemoveEscolha();
    void Renumera();
    void AbreCoordenadas(const QString& texto);
    void CoordenadasDigitadas();
    void FechaCoordenadas();
    void GradeDigitada();

    ContextoEntrada& contexto_;
    Dialogos& dialogos_;
    QStatusBar* barra_;
    EsbocoEstrutura esboco_;
    bool esbocoEmDia_ = false;
    VistaModelo* vista_ = nullptr;
    std::vector<QAction*> ferramentas_;
    QSpinBox* material_ = nullptr;
    QSpinBox* secao_ = nullptr;
    QComboBox* caso_ = nullptr;
    QCheckBox* numerosNos_ = nullptr;
    QCheckBox* numerosBarras_ = nullptr;
    QLineEdit* grade_ = nullptr;
    QBoxLayout* controles_ = nullptr;
    std::array<QWidget*, 2> grupos_{};
    // In the status bar while the tab is shown.
    QPointer<QLabel> ponteiro_;
    QPointer<QWidget> caixaCoordenadas_;
    QPointer<QLineEdit> coordenadas_;
    // The last point placed, from which "@dx; dy" counts; the last load typed.
    bool temUltimo_ = false;
    Real ultimoX_ = 0, ultimoY_ = 0;
    Real cargaX_ = 0, cargaY_ = 0;
};
