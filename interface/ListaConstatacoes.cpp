/*
 * Shows the findings of a check as rows of a list and turns a double-click back into the finding
 * behind it. Mostra keeps its own copy of the findings and gives each row its position in that
 * copy; Escolhido reads the position from the clicked row and passes the finding's item to
 * AoEscolher.
 */
#include "interface/ListaConstatacoes.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controles/Dialogos.h"

using RotinasCalculo::Constatacao;
using RotinasCalculo::Gravidade;

namespace {

QIcon IconeDoTipo(const QWidget& w, Gravidade tipo)
{
    // Erro and Aviso have icons of their own; Informacao leaves the switch and takes the
    // information icon below, as would a value outside the enumeration.
    switch (tipo) {
    case Gravidade::Erro: return w.style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case Gravidade::Aviso: return w.style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case Gravidade::Informacao: break;
    }
    return w.style()->standardIcon(QStyle::SP_MessageBoxInformation);
}

} // namespace

ListaConstatacoes::ListaConstatacoes(QWidget* pai) : QDialog(pai)
{
    setObjectName("Verificacao");
    setWindowTitle(TituloAplicacao + QStringLiteral(" — Verificar estrutura"));
    resize(560, 280);
    // Narrower or shorter when the screen leaves it no other room beside the tables.
    setMinimumSize(320, 160);
    auto* dica = new QLabel(QStringLiteral("Clique duas vezes numa linha para ver o item na sua tabela."), this);
    dica->setWordWrap(true);
    lista_ = new QListWidget(this);
    lista_->setObjectName("ListaConstatacoes");
    lista_->setWordWrap(true);
    lista_->setIconSize(QSize(16, 16));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName("BotaoFechar");
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(dica);
    disposicao->addWidget(lista_);
    disposicao->addWidget(fechar, 0, Qt::AlignRight);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &ListaConstatacoes::Escolhido);
}

void ListaConstatacoes::Mostra(const RotinasCalculo::Constatacoes& constatacoes)
{
    // The copy and the rows are replaced together: the indices kept in the rows are valid only for
    // this copy.
    constatacoes_ = constatacoes;
    lista_->clear();
    // This row gets no UserRole data, which is how Escolhido tells it from a finding.
    if (constatacoes_.empty()) lista_->addItem(QStringLiteral("Nenhuma constatação."));
    for (std::size_t i = 0; i < constatacoes_.size(); ++i) {
        const Constatacao& c = constatacoes_[i];
        auto* linha = new QListWidgetItem(IconeDoTipo(*this, c.Tipo),
                                          QString::fromStdString(LinhaDaConstatacao(c)), lista_);
        linha->setData(Qt::UserRole, static_cast<int>(i));
    }
}

// The row named by the finding, for those that name one.
void ListaConstatacoes::Escolhido(QListWidgetItem* linha)
{
    const QVariant indice = linha->data(Qt::UserRole);
    if (!indice.isValid()) return;
    const Constatacao& c = constatacoes_[static_cast<std::size_t>(indice.toInt())];
    // A finding without a table has no row to go to, and AoEscolher may not have been set; either
    // way the double-click does nothing.
    if (c.Item.Tabela && AoEscolher) AoEscolher(c.Item);
}

