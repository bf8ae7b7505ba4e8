#include "interface/QuadroTabela.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>

#include "entrada/Contagem.h"
#include "controles/UpDown.h"
#include "interface/EdicaoEntrada.h"
#include "interface/GradeEntrada.h"

namespace {
// An enum value of 0 gives UpDown1 and StringGrid1, but Edit2, since the box's number is one
// higher.
int Numero(Tabela t) { return static_cast<int>(t) + 1; }
} // namespace

QuadroTabela::QuadroTabela(Tabela t, ContextoEntrada& contexto, QWidget* pagina, const Lugar& lugar)
    : QObject(pagina), t_(t), contexto_(contexto)
{
    const CaixaContagem& dados = contexto_.estado.Caixa(t);
    // The text goes in once the box has its page's font: a box made with
    // its text lays it out first in the application's font, which would
    // then be loaded at start for nothing.
    caixa_ = new QLineEdit(pagina);
    caixa_->setText(QString::fromStdString(dados.Texto));
    caixa_->setObjectName(QString("Edit%1").arg(Numero(t) + 1));
    caixa_->setGeometry(lugar.contagem.x(), lugar.contagem.y(), 33, 24);
    caixa_->installEventFilter(this);
    spinner_ = new UpDown(Qt::Vertical, dados.Minimo, dados.Maximo, 1, pagina);
    spinner_->setObjectName(QString("UpDown%1").arg(Numero(t)));
    spinner_->setGeometry(lugar.contagem.x() + 33, lugar.contagem.y(), lugar.larguraSpinner, 24);
    spinner_->DefinePosicao(dados.Posicao);
    grade_ = new GradeEntrada(contexto_.estado.Grade(t), pagina);
    grade_->setObjectName(QString("StringGrid%1").arg(Numero(t)));
    grade_->setGeometry(lugar.grade);
    lugarProjetado_ = lugar.grade;
    contexto_.edicao.LigaGrade(grade_, t);

    EdicaoEntrada& edicao = contexto_.edicao;
    connect(caixa_, &QLineEdit::textEdited, this,
            [this, &edicao](const QString& texto) { edicao.Protegido([&] { Digitada(texto); }); });
    connect(caixa_, &QLineEdit::editingFinished, this, [this, &edicao] { edicao.Protegido([&] { ConcluiContagem(); }); });
    connect(spinner_, &UpDown::Clicado, this, [this, &edicao](int sentido) { edicao.Protegido([&] { Passo(sentido); }); });
}

void QuadroTabela::Sincroniza()
{
    const CaixaContagem& dados = contexto_.estado.Caixa(t_);
    const QString texto = QString::fromStdString(dados.Texto);
    // setText moves the cursor to the end, so a box that already holds the text is left alone
    // while the user types in it.
    if (caixa_->text() != texto) caixa_->setText(texto);
    spinner_->DefinePosicao(dados.Posicao);
}

void QuadroTabela::Cresce(int dy)
{
    // The height is counted from the designed one, so calls do not add up: designed at 358, a gain
    // of 100 gives 458, and a later gain of 40 gives 398. A negative gain leaves 358.
    grade_->resize(lugarProjetado_.width(), lugarProjetado_.height() + std::max(0, dy));
}

void QuadroTabela::ConcluiEdicao()
{
    grade_->ConcluiEdicao();
    ConcluiContagem();
}

// Typing a count and clicking its spinner are one change until something else changes.
void QuadroTabela::Digitada(const QString& texto)
{
    const std::string digitado = texto.toStdString();
    // Text that is not accepted stays in the box and the state keeps its former count, until
    // ConcluiContagem settles the difference.
    if (!ContagemAceita(digitado)) return;
    contexto_.edicao.AlteraTabela(t_, [&] { DefineTextoContagem(contexto_.estado, t_, digitado); },
                                  Alteracao::Seguida::Sim);
}

// The box goes back to the count before the message shows: the message
// takes the focus, and the box would be left again.
void QuadroTabela::ConcluiContagem()
{
    const QString contagem = QString::fromStdString(contexto_.estado.Caixa(t_).Texto);
    const QString digitado = caixa_->text();
    // An accepted count is already in the state, so the texts match and nothing is said.
    if (digitado == contagem) return;
    caixa_->setText(contagem);
    contexto_.avisa(QString::fromStdString(MensagemContagemInvalida(digitado.toStdString())));
}

// A count half typed gives way to the arrows, which step the count.
void QuadroTabela::Passo(int sentido)
{
    caixa_->setText(QString::fromStdString(contexto_.estado.Caixa(t_).Texto));
    contexto_.edicao.AlteraTabela(t_, [&] { PassoContagem(contexto_.estado, t_, sentido); }, Alteracao::Seguida::Sim);
}

// The arrow keys in the box step its spinner; its undo and redo keys are
// the menu's.
bool QuadroTabela::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != caixa_) return QObject::eventFilter(objeto, evento);
    // Returning true keeps the event from the box, whose own undo would otherwise act on its text
    // alone.
    if (PedeDesfazer(evento)) return true;
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
            spinner_->Clica(tecla == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}
