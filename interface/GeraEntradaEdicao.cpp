// The menu "Editar", beside "Arquivo": "Desfazer" (Ctrl+Z) and "Refazer"
// (Ctrl+Shift+Z, Ctrl+Y) take back and do again every change of the input:
// cells, counts, titles, load cases added or removed. Opening a file, Novo
// and "analisa dados" replace the input and leave nothing to undo; undoing
// back to what was last read or saved takes the "*" off the caption.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include "interface/EdicaoEntrada.h"
#include "interface/GeraEntrada.h"
#include "interface/GradeEntrada.h"

void TDadosEstruturaGeral::CriaMenuEditar()
{
    QMenu* editar = menuBar()->addMenu("Editar");
    editar->setObjectName("Editar1");
    Desfazer1 = editar->addAction("Desfazer");
    Desfazer1->setObjectName("Desfazer1");
    Desfazer1->setShortcut(QKeySequence::Undo);
    Refazer1 = editar->addAction("Refazer");
    Refazer1->setObjectName("Refazer1");
    Refazer1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QUndoStack& pilha = edicao_->Pilha();
    Desfazer1->setEnabled(pilha.canUndo());
    Refazer1->setEnabled(pilha.canRedo());
    connect(&pilha, &QUndoStack::canUndoChanged, Desfazer1, &QAction::setEnabled);
    connect(&pilha, &QUndoStack::canRedoChanged, Refazer1, &QAction::setEnabled);
    connect(Desfazer1, &QAction::triggered, this, [this] { Protegido([this] { Desfaz(); }); });
    connect(Refazer1, &QAction::triggered, this, [this] { Protegido([this] { Refaz(); }); });
}

void TDadosEstruturaGeral::Desfaz()
{
    ConcluiEdicoes();
    edicao_->Pilha().undo();
    RedesenhaDocumento();
    AgendaLegenda();
}

void TDadosEstruturaGeral::Refaz()
{
    ConcluiEdicoes();
    edicao_->Pilha().redo();
    RedesenhaDocumento();
    AgendaLegenda();
}

void TDadosEstruturaGeral::ConcluiEdicoes()
{
    for (Tabela t : TodasAsTabelas)
        if (QuadroTabela* quadro = QuadroConstruido(t)) quadro->ConcluiEdicao();
}
