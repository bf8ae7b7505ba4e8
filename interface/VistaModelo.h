#pragma once
// The drawing of the tab "Modelo", which the user edits with the mouse.
// The view stays where the user puts it while the structure changes: it
// fits the structure when first shown, when the input is replaced (a file
// read, Novo) and on a double click on empty space, and fits it again when
// the window grows or shrinks while the view is still as fitted; the wheel zooms about
// the pointer, the middle button (or the left one with the space bar
// held) pans. The pointer snaps to a node within a few pixels, otherwise
// to the grid.
//
// The tools: Selecionar (a click chooses a node or a bar, Shift+click adds
// or takes out, a drag on empty space chooses by rectangle, a drag on a
// chosen node moves the chosen nodes, Delete removes them, a double click
// opens an item's form); Nó (a click places a node, on a bar it splits
// it); Barra (a click starts a bar, each next click ends it there and
// starts the next from its end, until Esc, the right button or a click on
// the end just made); Apoio and Carga (a click on a node opens its form).
// Esc cancels what is under way, and otherwise goes back to Selecionar.
// The edits themselves are asked of the page (the signals below).
#include <functional>
#include <optional>
#include <vector>

#include <QPoint>
#include <QWidget>

#include "desenho/DesenhoModelo.h"
#include "edicao/NosEBarras.h"

enum class Ferramenta { Selecionar, No, Barra, Apoio, Carga };

class VistaModelo : public QWidget {
    Q_OBJECT
public:
    // `esboco` gives the structure as the tables describe it now.
    VistaModelo(std::function<const EsbocoEstrutura&()> esboco, QWidget* pai = nullptr);

    Ferramenta FerramentaAtual() const { return ferramenta_; }
    void DefineFerramenta(Ferramenta f);
    Real Grade() const { return grade_; }
    void DefineGrade(Real espacamento);
    void DefineNumeros(bool nos, bool barras);

    // The structure fitted to the view at its next paint.
    void Ajusta();
    const Transformacao2D& Transformacao();
    // The records of what the view shows now.
    Desenho Registros();

    const std::vector<int>& NosEscolhidos() const { return nos_; }
    const std::vector<int>& BarrasEscolhidas() const { return barras_; }
    void LimpaEscolha();
    // The chosen numbers past the structure's counts dropped (after an
    // edit in the tables).
    void ConfereEscolha();

    // The bar under way, from the end just made: the next click ends the
    // next bar (the page calls it once a bar is made).
    void ContinuaDe(const Extremo& extremo);
    const std::optional<Extremo>& InicioDaBarra() const { return inicio_; }
    // A point typed in the coordinates box: what a click there does with
    // the tool in use (Nó, Barra).
    void PontoDigitado(Real x, Real y);
    // Where the pointer is, snapped (a node's place, or the grid).
    bool TemPonteiro() const { return temPonteiro_; }
    void Ponteiro(Real& x, Real& y) const;

signals:
    void FerramentaMudou(Ferramenta f);
    void NoPedido(Real x, Real y, int barra);
    void BarraPedida(Extremo inicio, Extremo fim);
    void ApoioPedido(int no);
    void CargaPedida(int no);
    void FormularioPedido(ItemModelo item);
    void MovimentoPedido(std::vector<int> nos, Real dx, Real dy);
    void RemocaoPedida();
    void PonteiroMudou();
    // A digit, a sign or a point typed with Nó or Barra: the start of a
    // point's coordinates.
    void CoordenadasIniciadas(QString texto);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    enum class Arrasto { Nenhum, Vista, Retangulo, Nos };

    const EsbocoEstrutura& Esboco() const { return esboco_(); }
    OpcoesModelo Opcoes() const;
    EsbocoEstrutura Deslocado() const;
    void AjustaSeDevido();
    // The item a tool looks for at a pixel: nodes only for Apoio, Carga and
    // Barra; of the item found there, what the tool takes.
    ItemModelo ItemEm(QPointF pixel) const;
    ItemModelo DaFerramenta(const ItemModelo& item) const;
    // The snapped model point at a pixel, and the node there if any; the
    // same from the item found there.
    Extremo PontoEm(QPointF pixel) const;
    Extremo PontoDe(const EsbocoEstrutura& e, const ItemModelo& item, QPointF pixel) const;
    void AtualizaPonteiro(QPointF pixel);
    void Clique(QPointF pixel, Qt::KeyboardModifiers modificadores);
    void CliqueSelecionar(QPointF pixel, Qt::KeyboardModifiers modificadores);
    void CliqueBarra(const Extremo& ponto);
    void TerminaArrasto(QPointF pixel, Qt::KeyboardModifiers modificadores);
    bool Cancela();
    void Escolhe(const ItemModelo& item, bool acrescenta);

    std::function<const EsbocoEstrutura&()> esboco_;
    Ferramenta ferramenta_ = Ferramenta::Selecionar;
    Real grade_ = 1;
    bool numerosNos_ = true, numerosBarras_ = true;
    Transformacao2D t_;
    bool ajustar_ = true;
    bool enquadrada_ = false;  // as fitted, neither zoomed nor panned since
    std::vector<int> nos_, barras_;
    ItemModelo sob_;
    std::optional<Extremo> inicio_;
    bool temPonteiro_ = false;
    Extremo ponteiro_;
    // A press of the left button, what it may become, and where it is now.
    Arrasto arrasto_ = Arrasto::Nenhum;
    bool pressionado_ = false, arrastou_ = false, duplo_ = false;
    QPointF pressao_, atual_;
    int noArrastado_ = 0;
    Real dx_ = 0, dy_ = 0;  // the chosen nodes' move, while they are dragged
    bool espaco_ = false;
};
