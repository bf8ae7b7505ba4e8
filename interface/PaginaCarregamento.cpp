/*
 * Connects the loads table, the case title and the case selector to the shared input state. User
 * actions run inside edicao.Protegido; title changes are recorded with Guarda, and adding or
 * removing a case goes through AlteraCasos. The handlers change the state without refreshing the
 * selector or title themselves: that is done by SincronizaCasos and SincronizaTitulo, which copy
 * the state back into the widgets.
 */
#include "interface/PaginaCarregamento.h"

#include <utility>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculo/Modelo.h"
#include "controles/Rotulo.h"
#include "interface/EdicaoEntrada.h"

PaginaCarregamento::PaginaCarregamento(ContextoEntrada& contexto, QWidget* pai) : QWidget(pai), contexto_(contexto)
{
    CriaRotulo(this, "Label5", "Número de nós carregados", 13, 16);
    cargas_ = new QuadroTabela(Tabela::Cargas, contexto, this, {{196, 8}, {13, 38, 348, 363}});
    Edit8 = new QLineEdit(QString::fromStdString(contexto_.estado.Edit8), this);
    Edit8->setObjectName("Edit8");
    Edit8->setGeometry(392, 38, 345, 24);
    Edit8->installEventFilter(this);
    // textEdited fires only for the user's typing, so the setText in SincronizaTitulo does not
    // record an edit of its own.
    connect(Edit8, &QLineEdit::textEdited, this,
            [this](const QString& texto) { contexto_.edicao.Protegido([&] { TituloEditado(texto); }); });
    QLabel* lembrete = CriaRotulo(this, "Label1",
                                  "Lembre-se que as cargas verticais pra baixo são dadas com valores negativos", 392, 78);
    lembrete->setWordWrap(true);
    lembrete->setGeometry(392, 78, 337, 32);
    CriaSeletorDeCasos();
    // Needs the selector and buttons to exist already, so it follows CriaSeletorDeCasos.
    SincronizaCasos();
}

void PaginaCarregamento::TituloEditado(const QString& texto)
{
    EstadoEntrada& estado = contexto_.estado;
    // Stores the new title and keeps the old one in a single step, as the recorded change needs
    // both.
    std::string antes = std::exchange(estado.Edit8, texto.toStdString());
    contexto_.edicao.Guarda(Alteracao::DoTituloDoCaso(estado.CasoMostrado(), std::move(antes), estado.Edit8));
    emit TituloDigitado();
}

// Above the title: which case is shown ("Caso 2 de 3"), and the buttons
// that add a case after the last and remove the case shown. What was typed
// in the case shown is kept before another case shows.
void PaginaCarregamento::CriaSeletorDeCasos()
{
    CasoCarga = new QComboBox(this);
    CasoCarga->setObjectName("CasoCarga");
    CasoCarga->setGeometry(392, 8, 100, 24);
    CasoCarga->setToolTip("Caso de carga mostrado");
    NovoCaso = new QPushButton("Novo caso", this);
    NovoCaso->setObjectName("NovoCaso");
    NovoCaso->setGeometry(498, 8, 80, 24);
    NovoCaso->setToolTip(QString("Acrescenta um caso de carga (até %1)").arg(RotinasCalculo::MaxCasosCarga));
    RemoveCaso = new QPushButton("Remover caso", this);
    RemoveCaso->setObjectName("RemoveCaso");
    RemoveCaso->setGeometry(582, 8, 90, 24);
    RemoveCaso->setToolTip("Remove o caso de carga mostrado");
    // The lambdas below capture these references; they name objects held by the context, not
    // locals, so they stay usable after this function returns as long as the context's objects
    // live.
    EstadoEntrada& estado = contexto_.estado;
    EdicaoEntrada& edicao = contexto_.edicao;
    // activated fires only on the user's choice, so the setCurrentIndex in SincronizaCasos does
    // not come back here as a change of case.
    connect(CasoCarga, &QComboBox::activated, this, [this, &estado, &edicao](int indice) {
        edicao.Protegido([&] {
            cargas_->ConcluiEdicao();
            // The list counts from 0, the cases from 1.
            estado.MostraCaso(indice + 1);
        });
    });
    // Adding and removing a case can be undone; showing another cannot (it changes no data).
    connect(NovoCaso, &QPushButton::clicked, this, [this, &estado, &edicao] {
        edicao.Protegido([&] {
            cargas_->ConcluiEdicao();
            edicao.AlteraCasos([&] { estado.AcrescentaCaso(RotinasCalculo::MaxCasosCarga); });
        });
    });
    connect(RemoveCaso, &QPushButton::clicked, this, [this, &estado, &edicao] {
        edicao.Protegido([&] {
            // The open cell is finished outside AlteraCasos, so its text goes into the case while
            // that case still exists.
            cargas_->ConcluiEdicao();
            edicao.AlteraCasos([&] { estado.RemoveCasoMostrado(); });
        });
    });
}

void PaginaCarregamento::SincronizaTitulo() { Edit8->setText(QString::fromStdString(contexto_.estado.Edit8)); }

// The selector follows the cases of the input state.
void PaginaCarregamento::SincronizaCasos()
{
    const int casos = contexto_.estado.NumCasos();
    // Each label includes the total, so a different count makes all of them stale; with the same
    // count the items are kept and only the selection moves.
    if (CasoCarga->count() != casos) {
        CasoCarga->clear();
        for (int q = 1; q <= casos; ++q) CasoCarga->addItem(QString("Caso %1 de %2").arg(q).arg(casos));
    }
    CasoCarga->setCurrentIndex(contexto_.estado.CasoMostrado() - 1);
    NovoCaso->setEnabled(casos < RotinasCalculo::MaxCasosCarga);
    // The last remaining case cannot be removed with the button.
    RemoveCaso->setEnabled(casos > 1);
}

// The title's undo and redo keys are the menu's.
bool PaginaCarregamento::eventFilter(QObject* objeto, QEvent* evento)
{
    // Returning true keeps the event from the line edit, so its built-in undo does not act as
    // well.
    if (objeto == Edit8 && PedeDesfazer(evento)) return true;
    return QWidget::eventFilter(objeto, evento);
}
