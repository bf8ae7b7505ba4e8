// The edits of the tab "Modelo": each a change of the tables through the
// structure's edits (edicao/), one step of the menu "Editar", told in the
// status bar, and its forms.
#include <algorithm>

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>

#include "controles/Dialogos.h"
#include "edicao/ApoiosECargas.h"
#include "edicao/Capacidades.h"
#include "edicao/LinhasDeTabela.h"
#include "edicao/Remocao.h"
#include "edicao/Renumeracao.h"
#include "interface/EdicaoEntrada.h"
#include "interface/FormularioModelo.h"
#include "interface/PaginaModelo.h"

namespace {

// {2, 5, 7} gives "2, 5 e 7": the last number is joined by " e ", the others by commas. One number
// stands alone and an empty list gives an empty text.
QString Lista(const std::vector<int>& numeros)
{
    QString texto;
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        if (i > 0) texto += i + 1 == numeros.size() ? " e " : ", ";
        texto += QString::number(numeros[i]);
    }
    return texto;
}

// The singular is for exactly 1, so 0 takes the plural. Both words are read as UTF-8, which keeps
// the accent of "nó".
QString Quantos(int n, const char* um, const char* varios)
{
    return QString::number(n) + " " + QString::fromUtf8(n == 1 ? um : varios);
}

// "o nó 3", "os nós 2, 5 e 7", "a barra 4", "8 nós e 2 barras".
QString OQue(const std::vector<int>& nos, const std::vector<int>& barras)
{
    // The limit of six counts for each kind on its own: 8 nodes with the bars 1 and 2 give "8 nós
    // e as barras 1 e 2". Nothing chosen gives an empty text.
    QStringList partes;
    if (nos.size() == 1) partes << "o nó " + QString::number(nos[0]);
    if (nos.size() > 1) partes << (nos.size() <= 6 ? "os nós " + Lista(nos) : Quantos(static_cast<int>(nos.size()), "nó", "nós"));
    if (barras.size() == 1) partes << "a barra " + QString::number(barras[0]);
    if (barras.size() > 1)
        partes << (barras.size() <= 6 ? "as barras " + Lista(barras) : Quantos(static_cast<int>(barras.size()), "barra", "barras"));
    return partes.join(" e ");
}

// "2 barras, 1 apoio e 1 carga".
QString ODependente(const Dependentes& d)
{
    QStringList partes;
    if (d.Barras) partes << Quantos(d.Barras, "barra", "barras");
    if (d.Apoios) partes << Quantos(d.Apoios, "apoio", "apoios");
    if (d.Cargas) partes << Quantos(d.Cargas, "carga", "cargas");
    // Kinds with a count of zero were left out above. Returning here for none or one also keeps
    // takeLast from running on an empty list.
    if (partes.size() <= 1) return partes.join("");
    const QString ultima = partes.takeLast();
    return partes.join(", ") + " e " + ultima;
}

} // namespace

// Callers return on false without a message of their own, since the refusal has been told here.
// Only RecusaEdicao is caught; any other exception passes through to the caller and skips the
// redraw.
bool PaginaModelo::Edita(const QString& nome, const std::function<void()>& edicao)
{
    bool feita = false;
    try {
        contexto_.edicao.AlteraEstrutura(nome, edicao);
        feita = true;
    } catch (const RecusaEdicao& recusa) {
        Informa(QString::fromStdString(recusa.what()));
    }
    // Runs after a refusal as well as after an edit, and before returning, so that a caller that
    // reads Esboco() next gets the structure with the edit in it.
    EntradaMudou();
    return feita;
}

void PaginaModelo::PoeNo(Real x, Real y, int barra)
{
    NoColocado colocado;
    // The edit fills colocado by reference while Edita runs, so its fields mean something only
    // once Edita has returned true.
    if (!Edita("Nó", [&] { colocado = ColocaNo(contexto_.estado, x, y, barra); })) return;
    // Recorded even when the point already had a node: after a click on the node at (3, 1), "@2;
    // 0" means (5, 1).
    temUltimo_ = true;
    ultimoX_ = x;
    ultimoY_ = y;
    if (!colocado.Novo) {
        Informa("Já há o nó " + QString::number(colocado.No) + " neste ponto.");
    } else if (colocado.BarrasDivididas.empty()) {
        Informa("Nó " + QString::number(colocado.No) + ".");
    } else {
        Informa("Nó " + QString::number(colocado.No) + ": dividiu a barra " + Lista(colocado.BarrasDivididas) + ".");
    }
}

void PaginaModelo::PoeBarra(const Extremo& inicio, const Extremo& fim)
{
    BarrasFeitas feitas;
    const int secao = secao_->value(), material = material_->value();
    // The section goes before the material here. Both are int, so swapping them would compile
    // without a word.
    if (!Edita("Barra", [&] { feitas = AcrescentaBarra(contexto_.estado, inicio, fim, secao, material); })) return;
    // Taken after the edit, because the end node may have been created by it.
    const EsbocoEstrutura& e = Esboco();
    temUltimo_ = true;
    // The coordinates come from the end node as the tables now hold it, not from fim, so the next
    // bar and the next "@dx; dy" start exactly at that node.
    ultimoX_ = e.NoDe(feitas.NoFinal).X;
    ultimoY_ = e.NoDe(feitas.NoFinal).Y;
    vista_->ContinuaDe({feitas.NoFinal, ultimoX_, ultimoY_});
    QString texto = (feitas.Barras.size() == 1 ? "Barra " : "Barras ") + Lista(feitas.Barras) + ", do nó " +
                    QString::number(feitas.NoInicial) + " ao nó " + QString::number(feitas.NoFinal);
    // With bars 4 and 5 made from node 1 to node 3 and one stretch already there, the text is
    // "Barras 4 e 5, do nó 1 ao nó 3, em trechos pelos nós que atravessa (1 trecho já existia)."
    if (feitas.Barras.size() > 1 || feitas.Repetidas > 0) texto += ", em trechos pelos nós que atravessa";
    if (feitas.Repetidas > 0) texto += " (" + Quantos(feitas.Repetidas, "trecho já existia", "trechos já existiam") + ")";
    Informa(texto + ".");
}

void PaginaModelo::EditaApoio(int no)
{
    const ApoioDoNo apoio = ApoioDe(contexto_.estado, no);
    FormularioModelo f("Apoio do nó " + QString::number(no), this);
    // A node without a support opens the form at fixed in x and y, so OK alone gives it that
    // support. Cancelling returns before Edita and leaves the tables alone.
    const Restricao tipo = apoio.Existe ? apoio.Tipo : Restricao::FixoXY;
    QRadioButton* fixo = f.Opcao("ApoioFixo", "&Fixo em x e y", tipo == Restricao::FixoXY);
    QRadioButton* livreX = f.Opcao("ApoioLivreX", "Rolete livre em &x", tipo == Restricao::LivreEmX);
    QRadioButton* livreY = f.Opcao("ApoioLivreY", "Rolete livre em &y", tipo == Restricao::LivreEmY);
    f.Opcao("ApoioNenhum", "&Nenhum", tipo == Restricao::Nenhuma);
    QLineEdit* dx = f.CampoReal("ApoioDx", "Def. X:", apoio.ValorX);
    QLineEdit* dy = f.CampoReal("ApoioDy", "Def. Y:", apoio.ValorY);
    const QString valores = "Valor prescrito: numa direção restringida, o deslocamento imposto; numa direção livre, "
                            "a rigidez de uma mola";
    dx->setToolTip(valores);
    dy->setToolTip(valores);
    dialogos_.MostraModal(f);
    if (f.result() != QDialog::Accepted) return;
    // The button "Nenhum" needs no pointer: it is what remains when none of the other three is
    // checked.
    const Restricao escolhida = fixo->isChecked()    ? Restricao::FixoXY
                                : livreX->isChecked() ? Restricao::LivreEmX
                                : livreY->isChecked() ? Restricao::LivreEmY
                                                      : Restricao::Nenhuma;
    // The tables are asked again for the message, so it tells whether the node has a support after
    // the edit rather than repeating the choice made in the form.
    if (Edita("Apoio", [&] {
            EscreveApoio(contexto_.estado, no, escolhida, FormularioModelo::Valor(dx), FormularioModelo::Valor(dy));
        }))
        Informa(ApoioDe(contexto_.estado, no).Existe ? "Apoio do nó " + QString::number(no) + "."
                                                     : "O nó " + QString::number(no) + " ficou sem apoio.");
}

// A node without a load is offered the last load typed, as the next node
// of a row of equal loads would take it.
void PaginaModelo::EditaCarga(int no)
{
    const CargaDoNo carga = CargaDe(contexto_.estado, no);
    const int caso = contexto_.estado.CasoMostrado();
    FormularioModelo f("Carga no nó " + QString::number(no) + " — caso " + QString::number(caso), this);
    // After a load of 0; -10 was typed, a node without one opens with 0 and -10, while a node that
    // has a load in the tables shows its own values.
    QLineEdit* fx = f.CampoReal("CargaX", "Fx:", carga.Existe ? carga.X : cargaX_);
    QLineEdit* fy = f.CampoReal("CargaY", "Fy:", carga.Existe ? carga.Y : cargaY_);
    dialogos_.MostraModal(f);
    if (f.result() != QDialog::Accepted) return;
    const Real x = FormularioModelo::Valor(fx), y = FormularioModelo::Valor(fy);
    if (!Edita("Carga", [&] { EscreveCarga(contexto_.estado, no, x, y); })) return;
    // A zero load is not remembered, so clearing one node's load leaves the last real load on
    // offer for the next. A refused edit has already returned above and is not remembered either.
    if (x != 0 || y != 0) {
        cargaX_ = x;
        cargaY_ = y;
    }
    Informa(x == 0 && y == 0 ? "O nó " + QString::number(no) + " ficou sem carga no caso " + QString::number(caso) + "."
                             : "Carga no nó " + QString::number(no) + ", caso " + QString::number(caso) + ".");
}

// An item of any other kind opens no form.
void PaginaModelo::AbreFormulario(const ItemModelo& item)
{
    if (item.Tipo == ItemModelo::No) FormularioDoNo(item.Numero);
    if (item.Tipo == ItemModelo::Barra) FormularioDaBarra(item.Numero);
}

void PaginaModelo::FormularioDoNo(int no)
{
    // A copy, so that the test after the dialog compares the typed values with those the form was
    // opened with.
    const EsbocoEstrutura::No lido = Esboco().NoDe(no);
    FormularioModelo f("Nó " + QString::number(no), this);
    QLineEdit* x = f.CampoReal("NoX", "X:", lido.X);
    QLineEdit* y = f.CampoReal("NoY", "Y:", lido.Y);
    dialogos_.MostraModal(f);
    if (f.result() != QDialog::Accepted) return;
    const Real nx = FormularioModelo::Valor(x), ny = FormularioModelo::Valor(y);
    // OK without a change makes no step in the menu "Editar". The comparison is exact, so the
    // smallest difference counts as an edit.
    if (nx == lido.X && ny == lido.Y) return;
    if (Edita("Alterar nó", [&] { DefineNo(contexto_.estado, no, nx, ny); })) Informa("Nó " + QString::number(no) + ".");
}

void PaginaModelo::FormularioDaBarra(int barra)
{
    const EsbocoEstrutura::Barra lida = Esboco().BarraDe(barra);
    const EstadoEntrada& estado = contexto_.estado;
    // At least 1, so that the range from 1 to nos stays valid while the structure has no nodes.
    const int nos = std::max(1, Esboco().NumNos());
    FormularioModelo f("Barra " + QString::number(barra), this);
    QSpinBox* inicial = f.CampoInteiro("BarraInicial", "Nó inicial:", lida.NoInicial, 1, nos);
    QSpinBox* final = f.CampoInteiro("BarraFinal", "Nó final:", lida.NoFinal, 1, nos);
    // A material or section beyond its table (typed so) is shown as it is,
    // so that OK alone leaves it.
    const int materiais = std::max({1, ItensDaTabela(estado, Tabela::Materiais), lida.Material});
    // With 2 sections in the table and a bar of section 5 the limit is max(1, 2, 5) = 5. A limit
    // of 2 would make the spin box hold 2, and OK would change the bar.
    const int secoes = std::max({1, ItensDaTabela(estado, Tabela::Secoes), lida.Secao});
    QSpinBox* material = f.CampoInteiro("BarraMaterial", "Material:", lida.Material, 1, materiais);
    QSpinBox* secao = f.CampoInteiro("BarraSecao", "Seção:", lida.Secao, 1, secoes);
    dialogos_.MostraModal(f);
    if (f.result() != QDialog::Accepted) return;
    const int i = inicial->value(), n = final->value(), m = material->value(), s = secao->value();
    if (i == lida.NoInicial && n == lida.NoFinal && m == lida.Material && s == lida.Secao) return;
    if (Edita("Alterar barra", [&] { DefineBarra(contexto_.estado, barra, i, n, s, m); }))
        Informa("Barra " + QString::number(barra) + ".");
}

void PaginaModelo::MoveNos(const std::vector<int>& nos, Real dx, Real dy)
{
    // The leading :: picks the free function that changes the tables. Without it the name would
    // find this method, which takes no tables, and the call would not compile.
    if (Edita("Mover nós", [&] { ::MoveNos(contexto_.estado, nos, dx, dy); }))
        Informa(nos.size() == 1 ? "Nó " + Lista(nos) + " movido." : "Nós " + Lista(nos) + " movidos.");
}

// A node goes with its bars, support and loads: when it has any, the user
// is asked first.
void PaginaModelo::RemoveEscolha()
{
    const std::vector<int> nos = vista_->NosEscolhidos(), barras = vista_->BarrasEscolhidas();
    if (nos.empty() && barras.empty()) return;
    // The dependents and the text are worked out before the edit, while the chosen numbers still
    // name these items. Both serve the question and the message after the removal.
    const Dependentes d = DependentesDosNos(contexto_.estado, nos, barras);
    const QString oQue = OQue(nos, barras);
    // Bars chosen without any node are removed without a question.
    if (!nos.empty() && !d.Nenhum()) {
        const QString pergunta = "Remover " + oQue + " com " + ODependente(d) + "?";
        if (dialogos_.Pergunta(this, pergunta) != Resposta::Sim) return;
    }
    if (!Edita("Remover", [&] { RemoveItens(contexto_.estado, nos, barras); })) return;
    // The following items have taken new numbers, so a choice kept by number would now point at
    // other items.
    vista_->LimpaEscolha();
    QString texto = "Removido: " + oQue;
    if (!nos.empty() && !d.Nenhum()) texto += ", com " + ODependente(d);
    Informa(texto + "; os itens seguintes foram renumerados.");
}

void PaginaModelo::Renumera()
{
    // A copy of the structure as it was. Both profile counts are taken from it before the edit,
    // the second by applying the new numbering on paper, so they compare the same structure.
    const EsbocoEstrutura e = Esboco();
    const Numeracao numeracao = NumeracaoDePerfilMinimo(e);
    const long long antes = TermosDoPerfil(e), depois = TermosDoPerfil(e, numeracao);
    // An unchanged numbering ends here, so no empty step enters the menu "Editar".
    if (NumeracaoIdentica(numeracao)) {
        Informa("A numeração dos nós já é a de menor perfil encontrada (" + QString::number(antes) + " termos).");
        return;
    }
    if (!Edita("Renumerar nós", [&] { RenumeraNos(contexto_.estado, numeracao); })) return;
    // The chosen numbers would name other nodes after the renumbering.
    vista_->LimpaEscolha();
    Informa("Nós renumerados: o perfil da matriz de rigidez passou de " + QString::number(antes) + " para " +
            QString::number(depois) + " termos.");
}
