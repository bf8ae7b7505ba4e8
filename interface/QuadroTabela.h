#pragma once
// One input table as its tab shows it: the count box (Edit2 .. Edit7, free
// text) with its spinner (UpDown1 .. UpDown6) at its right, and the table
// (StringGrid1 .. StringGrid6). A count typed applies as soon as the box
// holds a whole number in range; anything else waits until the box is left,
// which then says what it holds and goes back to the count. The spinner's
// arrows, and the arrow keys in the box, step the count. Every change goes
// through the input's edit, to be undone.
#include <functional>

#include <QObject>
#include <QRect>
#include <QString>

#include "entrada/EstadoEntrada.h"

class EdicaoEntrada;
class GradeEntrada;
class QLineEdit;
class UpDown;

// What the tabs of the input tables work with: the input, its edit (undo,
// paste, the handlers' guard) and the way to tell the user something.
struct ContextoEntrada {
    EstadoEntrada& estado;
    EdicaoEntrada& edicao;
    std::function<void(const QString&)> avisa;
};

class QuadroTabela : public QObject {
    Q_OBJECT
public:
    // Where the count box (33 × 24) and the table go within the tab.
    struct Lugar {
        QPoint contagem;
        QRect grade;
        int larguraSpinner = 16;
    };
    QuadroTabela(Tabela t, ContextoEntrada& contexto, QWidget* pagina, const Lugar& lugar);

    Tabela QualTabela() const { return t_; }
    GradeEntrada* Grade() const { return grade_; }
    QLineEdit* Caixa() const { return caixa_; }

    // The box and the spinner as the input holds them.
    void Sincroniza();
    // The table `dy` pixels taller than designed, as the window grows.
    void Cresce(int dy);
    // The cell's editor closed keeping its text, and a count half typed
    // told and given up.
    void ConcluiEdicao();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Digitada(const QString& texto);
    void ConcluiContagem();
    void Passo(int sentido);

    Tabela t_;
    ContextoEntrada& contexto_;
    QLineEdit* caixa_ = nullptr;
    UpDown* spinner_ = nullptr;
    GradeEntrada* grade_ = nullptr;
    QRect lugarProjetado_;
};
