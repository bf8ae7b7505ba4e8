// The menu "Editar", beside "Arquivo": "Desfazer" (Ctrl+Z) and "Refazer"
// (Ctrl+Shift+Z, Ctrl+Y) take back and do again every change of the input:
// cells, counts, titles, load cases added or removed. Opening a file, Novo
// and "analisa dados" replace the input and leave nothing to undo; undoing
// back to what was last read or saved takes the "*" off the caption.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include "arquivos/Contagem.h"
#include "controles/Dialogos.h"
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
    AgendaLegenda();
}

void TDadosEstruturaGeral::Refaz()
{
    ConcluiEdicoes();
    edicao_->Pilha().redo();
    AgendaLegenda();
}

void TDadosEstruturaGeral::ConcluiEdicoes()
{
    for (GradeEntrada* grade : StringGrids_) grade->ConcluiEdicao();
    for (Tabela t : TodasAsTabelas) ConcluiContagem(t);
}

void TDadosEstruturaGeral::ContagemDigitada(Tabela t, const QString& texto)
{
    const std::string digitado = texto.toStdString();
    if (!ContagemAceita(digitado)) return;
    edicao_->AlteraTabela(t, [&] { DefineTextoContagem(estado_, t, digitado); }, Alteracao::Seguida::Sim);
}

// The box goes back to the count before the message shows: the message
// takes the focus, and the box would be left again.
void TDadosEstruturaGeral::ConcluiContagem(Tabela t)
{
    QLineEdit* caixa = CaixasContagem_[static_cast<std::size_t>(t)];
    const QString contagem = QString::fromStdString(estado_.Caixa(t).Texto);
    const QString digitado = caixa->text();
    if (digitado == contagem) return;
    caixa->setText(contagem);
    dialogos_.Mensagem(this, QString::fromStdString(MensagemContagemInvalida(digitado.toStdString())));
}

// A text box would take Ctrl+Z for its own undo: left unanswered, the key
// goes to the menu's shortcut.
bool TDadosEstruturaGeral::PedeDesfazer(QEvent* evento)
{
    if (evento->type() != QEvent::ShortcutOverride) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    return tecla->matches(QKeySequence::Undo) || tecla->matches(QKeySequence::Redo) ||
           tecla->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           tecla->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}
