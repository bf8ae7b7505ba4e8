/*
 * Turns edits of the input tables and load cases into steps that can be undone, and serves the
 * grids' copy, paste, erase and new row requests. An edit runs inside AlteraTabela, AlteraCasos or
 * AlteraCargas, which copy the state before it and hand the difference to Guarda. From there
 * Empilha puts the command on pilha_, or in grupo_ while Agrupa is running. A group reaches the
 * stack as one macro once its work has succeeded; if the work throws, its steps are undone and the
 * stack is left untouched.
 */
#include "interface/EdicaoEntrada.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStatusBar>
#include <QUndoCommand>

#include "entrada/Colagem.h"
#include "entrada/Contagem.h"
#include "interface/GradeEntrada.h"

namespace {

// A change already made when it is pushed: the stack's first redo has
// nothing to do.
class ComandoAlteracao : public QUndoCommand {
public:
    ComandoAlteracao(EstadoEntrada& estado, Alteracao alteracao) : estado_(estado), alteracao_(std::move(alteracao)) {}
    void undo() override { alteracao_.Desfaz(estado_); }
    void redo() override
    {
        // QUndoStack::push calls redo() at once, and repeating the change there would apply it
        // twice. Only the redo after an undo gets past this test.
        if (feita_) {
            feita_ = false;
            return;
        }
        alteracao_.Refaz(estado_);
    }
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* outro) override
    {
        // The stack offers only commands with an equal id, and 1 is used by this class alone, so
        // the cast holds. On true the stack drops the newer command.
        return alteracao_.Junta(static_cast<const ComandoAlteracao*>(outro)->alteracao_);
    }

private:
    EstadoEntrada& estado_;
    Alteracao alteracao_;
    bool feita_ = true;
};

// The smallest block of the table holding the selected cells (the current
// cell when none is), as rows and columns of the table (from 1).
struct Retangulo {
    int coluna0, linha0, coluna1, linha1;
};

std::optional<Retangulo> Selecao(GradeEntrada& grade)
{
    QModelIndexList indices = grade.selectionModel()->selectedIndexes();
    if (indices.isEmpty() && grade.currentIndex().isValid()) indices << grade.currentIndex();
    if (indices.isEmpty()) return std::nullopt;
    // The view's model leaves out the title row and the number column, hence the + 1: its cell (0,
    // 0) is column 1, row 1 of the table.
    Retangulo r{indices[0].column() + 1, indices[0].row() + 1, indices[0].column() + 1, indices[0].row() + 1};
    for (const QModelIndex& i : indices) {
        r.coluna0 = std::min(r.coluna0, i.column() + 1);
        r.coluna1 = std::max(r.coluna1, i.column() + 1);
        r.linha0 = std::min(r.linha0, i.row() + 1);
        r.linha1 = std::max(r.linha1, i.row() + 1);
    }
    return r;
}

} // namespace

// Qt sends ShortcutOverride to the focused widget before it tries the shortcuts. The two key pairs
// are tested by hand because the standard Redo keys differ between platforms.
bool PedeDesfazer(QEvent* evento)
{
    if (evento->type() != QEvent::ShortcutOverride) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    return tecla->matches(QKeySequence::Undo) || tecla->matches(QKeySequence::Redo) ||
           tecla->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           tecla->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

EdicaoEntrada::EdicaoEntrada(EstadoEntrada& estado, std::function<void(const std::function<void()>&)> protegido,
                             QObject* pai)
    : QObject(pai), estado_(estado), protegido_(std::move(protegido))
{
}

void EdicaoEntrada::LigaGrade(GradeEntrada* grade, Tabela t)
{
    // Cells typed in the grid are written through AlteraTabela too, so they can be undone like the
    // requests below.
    grade->Modelo().DefineEdicao([this, t](const std::function<void()>& escreve) { AlteraTabela(t, escreve); });
    connect(grade, &GradeEntrada::CopiaPedida, this, [this, grade] { protegido_([&] { Copia(*grade); }); });
    connect(grade, &GradeEntrada::ColagemPedida, this, [this, grade, t] { protegido_([&] { Cola(*grade, t); }); });
    connect(grade, &GradeEntrada::ApagamentoPedido, this, [this, grade, t] { protegido_([&] { Apaga(*grade, t); }); });
    connect(grade, &GradeEntrada::LinhaPedida, this, [this, t] { protegido_([&] { AcrescentaLinha(t); }); });
}

// One more row, as raising the count by one gives it.
void EdicaoEntrada::AcrescentaLinha(Tabela t)
{
    // NumLinhas() includes the title row: with 4 there are 3 data rows, and the count box gets
    // "4".
    const int linhas = estado_.Grade(t).NumLinhas() - 1;
    AlteraTabela(t, [&] { DefineTextoContagem(estado_, t, std::to_string(linhas + 1)); });
}

void EdicaoEntrada::AlteraTabela(Tabela t, const std::function<void()>& mudanca, Alteracao::Seguida seguida)
{
    const FotoTabela antes = Fotografa(estado_, t);
    try {
        mudanca();
    } catch (...) {
        // A change that throws may already have written some cells. Recording them lets an undo,
        // or DesfazGrupo within a group, take them back.
        Guarda(Alteracao::DaTabela(antes, estado_, seguida));
        throw;
    }
    Guarda(Alteracao::DaTabela(antes, estado_, seguida));
}

void EdicaoEntrada::AlteraCasos(const std::function<void()>& mudanca)
{
    ConjuntoDeCasos antes = estado_.Casos();
    mudanca();
    Guarda(Alteracao::DosCasos(std::move(antes), estado_.Casos()));
}

void EdicaoEntrada::Agrupa(const QString& nome, const std::function<void()>& trabalho)
{
    // A group inside another adds its steps to the outer one, which alone makes the macro and
    // handles a failure.
    if (agrupando_ > 0) {
        trabalho();
        return;
    }
    ++agrupando_;
    try {
        trabalho();
    } catch (...) {
        --agrupando_;
        DesfazGrupo();
        throw;
    }
    --agrupando_;
    std::vector<std::unique_ptr<QUndoCommand>> feitos = std::move(grupo_);
    grupo_.clear();
    // An empty macro would still leave an entry in the undo list that does nothing.
    if (feitos.empty()) return;
    pilha_.beginMacro(nome);
    for (std::unique_ptr<QUndoCommand>& passo : feitos) pilha_.push(passo.release());
    pilha_.endMacro();
}

// What a group that failed had made, taken back, the latest first.
void EdicaoEntrada::DesfazGrupo()
{
    std::vector<std::unique_ptr<QUndoCommand>> feitos = std::move(grupo_);
    grupo_.clear();
    // These commands never reached pilha_, so undo() is called on them directly; they are freed
    // when feitos goes out of scope.
    for (auto passo = feitos.rbegin(); passo != feitos.rend(); ++passo) (*passo)->undo();
}

// Each nested call takes its copy before mudanca runs, and on the way out records only its own
// part: loads first, then supports, bars and nodes. Agrupa joins the four into one undo step under
// nome.
void EdicaoEntrada::AlteraEstrutura(const QString& nome, const std::function<void()>& mudanca)
{
    Agrupa(nome, [&] {
        AlteraTabela(Tabela::Nos, [&] {
            AlteraTabela(Tabela::Barras, [&] { AlteraTabela(Tabela::Apoios, [&] { AlteraCargas(mudanca); }); });
        });
    });
}

// The loads of every case, in one change: an edit of the structure reaches
// the cases not shown too.
void EdicaoEntrada::AlteraCargas(const std::function<void()>& mudanca)
{
    ConjuntoDeCasos antes = estado_.Casos();
    try {
        mudanca();
    } catch (...) {
        Guarda(Alteracao::DosCasos(std::move(antes), estado_.Casos()));
        throw;
    }
    Guarda(Alteracao::DosCasos(std::move(antes), estado_.Casos()));
}

void EdicaoEntrada::Guarda(Alteracao alteracao)
{
    // A change that altered nothing makes no undo step, yet aoAlterar_ is still called.
    if (!alteracao.Vazia()) Empilha(new ComandoAlteracao(estado_, std::move(alteracao)));
    if (aoAlterar_) aoAlterar_();
}

void EdicaoEntrada::Empilha(QUndoCommand* comando)
{
    // Either way the raw pointer gets an owner: the unique_ptr in grupo_, or the stack.
    if (agrupando_ > 0) grupo_.emplace_back(comando);
    else pilha_.push(comando);
}

void EdicaoEntrada::Copia(GradeEntrada& grade)
{
    const auto r = Selecao(grade);
    if (!r) return;
    const std::string texto = TextoDoBloco(grade.Modelo().Tabela(), r->coluna0, r->linha0, r->coluna1, r->linha1);
    QApplication::clipboard()->setText(QString::fromStdString(texto));
}

// The block goes in at the current cell (the first cell when there is none),
// and comes out selected.
void EdicaoEntrada::Cola(GradeEntrada& grade, Tabela t)
{
    const QString texto = QApplication::clipboard()->text();
    if (texto.isEmpty()) return;
    const QModelIndex atual = grade.currentIndex();
    const int coluna = atual.isValid() ? atual.column() + 1 : 1;
    const int linha = atual.isValid() ? atual.row() + 1 : 1;
    Colagem colagem;
    AlteraTabela(t, [&] { colagem = ColaBloco(estado_, t, coluna, linha, BlocoDoTexto(texto.toStdString())); });
    // With nothing pasted there is no block to select, and the current selection stays.
    if (colagem.linhas == 0 || colagem.colunas == 0) return;
    const QAbstractItemModel* modelo = grade.model();
    // Back to the model's indices from 0, with the last cell included: 3 rows pasted at table row
    // 2 cover model rows 1 to 2 + 3 - 2 = 3.
    const QItemSelection colado(modelo->index(linha - 1, coluna - 1),
                                modelo->index(linha + colagem.linhas - 2, coluna + colagem.colunas - 2));
    grade.selectionModel()->select(colado, QItemSelectionModel::ClearAndSelect);
    if (barra_) barra_->showMessage(QString::fromStdString(DescreveColagem(colagem)));
}

void EdicaoEntrada::Apaga(GradeEntrada& grade, Tabela t)
{
    QModelIndexList indices = grade.selectionModel()->selectedIndexes();
    if (indices.isEmpty() && grade.currentIndex().isValid()) indices << grade.currentIndex();
    // Cells are erased one by one, so a selection with gaps keeps the cells between, unlike Copia,
    // which takes the whole enclosing block. The single AlteraTabela around the loop makes it one
    // undo step.
    AlteraTabela(t, [&] {
        for (const QModelIndex& i : indices)
            ApagaCelulas(estado_, t, i.column() + 1, i.row() + 1, i.column() + 1, i.row() + 1);
    });
}
