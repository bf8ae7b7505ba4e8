// The main window's side of the check of the structure: the command
// "Verificar estrutura", the list of findings and the
// way from a finding to its row, the warnings after a calculation.
#include <QTabWidget>

#include "calculo/ConfereEstrutura.h"
#include "controles/Dialogos.h"
#include "controles/PosicaoJanela.h"
#include "interface/GeraEntrada.h"
#include "interface/GeraEntradaComum.h"
#include "interface/GradeEntrada.h"
#include "interface/ListaConstatacoes.h"

using RotinasCalculo::ItemDoModelo;

// Checks the structure as last read (what Calcula would analyse) and shows
// the findings, with the equilibrium of the latest calculation of it.
void TDadosEstruturaGeral::VerificarEstrutura1Click()
{
    if (!ModeloPronto("verificar")) return;
    AbreVerificacao(ConstatacoesDoModelo());
}

// The list, created at its first use, in front: beside the main window
// (or, on a screen with no room beside it, where it covers no table). The
// main window may have moved or been maximised since the list was placed:
// a list that would now lie over the tables, or come back over the main
// window, is placed anew; one the user put clear of both stays there.
void TDadosEstruturaGeral::AbreVerificacao(const RotinasCalculo::Constatacoes& lista)
{
    const bool nova = !Verificacao_;
    if (nova) {
        Verificacao_ = new ListaConstatacoes(this);
        Verificacao_->AoEscolher = [this](const ItemDoModelo& item) { MostraItem(item); };
    }
    const QRect tabelas = AreaDasTabelas(), moldura = Verificacao_->frameGeometry();
    const bool cobre =
        moldura.intersects(tabelas) || (!Verificacao_->isVisible() && moldura.intersects(frameGeometry()));
    if (nova || cobre)
        PoeSemCobrir(*Verificacao_, {frameGeometry(), tabelas}, {frameGeometry().right() + 8, frameGeometry().top()});
    Verificacao_->Mostra(lista);
    Verificacao_->show();
    Verificacao_->raise();
    Verificacao_->activateWindow();
}

// The tables of the tab in front as they show on the screen (the page
// itself when it has none).
QRect TDadosEstruturaGeral::AreaDasTabelas() const
{
    QWidget* pagina = PageControl1->currentWidget();
    QRect area;
    for (Tabela t : TodasAsTabelas) {
        const QuadroTabela* quadro = QuadroConstruido(t);
        const GradeEntrada* grade = quadro ? quadro->Grade() : nullptr;
        if (grade && grade->isVisible() && pagina->isAncestorOf(grade))
            area |= QRect(grade->mapToGlobal(QPoint(0, 0)), grade->size());
    }
    return area.isValid() ? area : QRect(pagina->mapToGlobal(QPoint(0, 0)), pagina->size());
}

// The findings of the model as last read, with the equilibrium of its latest
// calculation; none when the model does not hold the current data file.
RotinasCalculo::Constatacoes TDadosEstruturaGeral::ConstatacoesDoModelo() const
{
    if (!modelo_.Confere()) return {};
    RotinasCalculo::Constatacoes lista = RotinasCalculo::ConfereEstrutura();
    lista.insert(lista.end(), Equilibrio_.begin(), Equilibrio_.end());
    return lista;
}

// An open list follows the model: a new read, a save or Novo refreshes it.
void TDadosEstruturaGeral::AtualizaVerificacao()
{
    if (Verificacao_ && Verificacao_->isVisible()) Verificacao_->Mostra(ConstatacoesDoModelo());
}

// The tab of the item's table in front, its row selected; a load row is
// shown in its load case.
void TDadosEstruturaGeral::MostraItem(const ItemDoModelo& item)
{
    if (!item.Tabela) return;
    const Tabela tabela = *item.Tabela;
    GradeEntrada* grade = Quadro(tabela).Grade();
    MostraPagina(*grade->parentWidget());
    if (tabela == Tabela::Cargas && item.Caso >= 1 && item.Caso <= estado_.NumCasos())
        Protegido([&] { estado_.MostraCaso(item.Caso); });
    const int linha = item.Linha - 1;
    if (linha < 0 || linha >= grade->model()->rowCount()) return;
    grade->selectRow(linha);
    grade->scrollTo(grade->model()->index(linha, 0));
    grade->setFocus();
    // The list moves off the tables when it lies over them, never over the row shown.
    const QRect tabelas = AreaDasTabelas();
    if (Verificacao_ && Verificacao_->frameGeometry().intersects(tabelas)) {
        const QRect linhaNaTela(grade->viewport()->mapToGlobal(grade->visualRect(grade->model()->index(linha, 0)).topLeft()),
                                QSize(grade->viewport()->width(), grade->rowHeight(linha)));
        PoeSemCobrir(*Verificacao_, {frameGeometry(), tabelas, linhaNaTela}, Verificacao_->pos());
    }
}

// After a calculation: the equilibrium is kept for the list (none after a
// failure), and an open list shows the findings of this calculation.
void TDadosEstruturaGeral::GuardaVerificacao(const ResultadoComando& resultado)
{
    Equilibrio_ = resultado.Equilibrio;
    if (!Verificacao_ || !Verificacao_->isVisible()) return;
    RotinasCalculo::Constatacoes lista = resultado.Constatacoes;
    lista.insert(lista.end(), Equilibrio_.begin(), Equilibrio_.end());
    Verificacao_->Mostra(lista);
}

// The warnings of a calculation done: the list of findings opens with them
// all, and a short message says how many there are.
void TDadosEstruturaGeral::MostraAvisos(const ResultadoComando& resultado)
{
    const int avisos = resultado.NumeroDeAvisos();
    if (avisos == 0) return;
    RotinasCalculo::Constatacoes lista = resultado.Constatacoes;
    lista.insert(lista.end(), resultado.Equilibrio.begin(), resultado.Equilibrio.end());
    AbreVerificacao(lista);
    dialogos_.Mensagem(this, avisos == 1 ? QStringLiteral("Cálculo efetuado com 1 aviso")
                                         : QStringLiteral("Cálculo efetuado com %1 avisos").arg(avisos));
}
