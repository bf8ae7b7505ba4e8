#pragma once
// The input tables edited as a spreadsheet, and every change of the input
// kept to be undone: Ctrl+C copies the selected block as tab-separated
// text, Ctrl+V pastes a block at the current cell, Delete clears the
// selected cells; the cells typed, the counts, the titles and the load
// cases added or removed go into one undo stack (the menu "Editar"). The
// changes themselves are the toolkit-free Alteracao and Colagem; this is
// their edge with the clipboard, the status bar and the QUndoStack.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QUndoStack>

#include "entrada/Alteracao.h"
#include "entrada/EstadoEntrada.h"

class GradeEntrada;
class QEvent;
class QStatusBar;

// Whether the event asks a text box for its own undo or redo, which the
// menu "Editar" does for the whole input: left unanswered, the key goes to
// the menu's shortcut.
bool PedeDesfazer(QEvent* evento);

class EdicaoEntrada : public QObject {
    Q_OBJECT
public:
    // `protegido` runs a handler's work, sending what it throws to the
    // general error box.
    EdicaoEntrada(EstadoEntrada& estado, std::function<void(const std::function<void()>&)> protegido,
                  QObject* pai = nullptr);

    QUndoStack& Pilha() { return pilha_; }
    // Runs a handler's work under the window's guard.
    void Protegido(const std::function<void()>& trabalho) { protegido_(trabalho); }
    void DefineBarraDeEstado(QStatusBar* barra) { barra_ = barra; }

    // The view of table t: what is typed into its cells, and its Ctrl+C,
    // Ctrl+V and Delete, come through here.
    void LigaGrade(GradeEntrada* grade, Tabela t);

    // Runs a change of table t (the loads table: of the case shown), its
    // count included, and keeps what it changed, also when it fails part
    // way (a count box keeps the text typed even when its handler refuses it).
    void AlteraTabela(Tabela t, const std::function<void()>& mudanca,
                      Alteracao::Seguida seguida = Alteracao::Seguida::Nao);
    // Runs a change of the load cases (a case added or removed).
    void AlteraCasos(const std::function<void()>& mudanca);
    // Runs `trabalho`, whose changes of the input (of any tables, counts
    // and load cases) become one step of the menu "Editar": an edit made in
    // one gesture across several tables is undone in one. The changes wait
    // apart until the work ends, so that a failure part way takes back what
    // the work had changed, and goes on, and work that changed nothing
    // leaves no step: in neither case does the stack lose what Refazer
    // would bring back. Inside another group, the outer one takes them.
    void Agrupa(const QString& nome, const std::function<void()>& trabalho);
    // Runs an edit of the structure (nodes, bars, supports and the loads of
    // every load case, counts included) as one step named `nome`; a failure
    // takes back what it had changed, and an edit that changed nothing
    // leaves no step.
    void AlteraEstrutura(const QString& nome, const std::function<void()>& mudanca);
    // A change already made (a title).
    void Guarda(Alteracao alteracao);
    // A step already made, of more than the input (the window's own state
    // that a change of the whole input carries): into the group under way,
    // else onto the stack.
    void Empilha(QUndoCommand* comando);
    // Run after every change kept (the window's caption follows).
    void AoAlterar(std::function<void()> aviso) { aoAlterar_ = std::move(aviso); }
    // Nothing left to undo: the input was replaced (Novo, a file read).
    void Esquece()
    {
        pilha_.clear();
        emit Esquecida();
    }

    void Copia(GradeEntrada& grade);
    void Cola(GradeEntrada& grade, Tabela t);
    void Apaga(GradeEntrada& grade, Tabela t);
    void AcrescentaLinha(Tabela t);

signals:
    // The input was replaced: what showed it starts afresh.
    void Esquecida();

private:
    void AlteraCargas(const std::function<void()>& mudanca);
    void DesfazGrupo();

    EstadoEntrada& estado_;
    std::function<void(const std::function<void()>&)> protegido_;
    QUndoStack pilha_;
    QStatusBar* barra_ = nullptr;
    std::function<void()> aoAlterar_;
    // The group under way (Agrupa): how deep, and the steps it has made.
    int agrupando_ = 0;
    std::vector<std::unique_ptr<QUndoCommand>> grupo_;
};
