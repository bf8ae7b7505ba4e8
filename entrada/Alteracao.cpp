/*
 * Records a change of the input by comparing a picture taken before it with the state after it,
 * then replays either side on demand. A picture is taken first, the edit is made on the live
 * state, and a factory keeps the difference in one of four variant forms. Undo and redo both end
 * in Aplica, which takes the before or the after side of that form. Load cases are known by number
 * alone, so changes must be undone in the reverse of the order they were made, or a number may
 * mean another case.
 */
#include "entrada/Alteracao.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

bool MesmaCaixa(const CaixaContagem& a, const CaixaContagem& b)
{
    return a.Texto == b.Texto && a.Posicao == b.Posicao && a.Minimo == b.Minimo && a.Maximo == b.Maximo;
}

// The same rows shown and every cell stored, hidden rows included.
bool MesmaGrade(const TabelaEntrada& a, const TabelaEntrada& b)
{
    if (a.NumLinhas() != b.NumLinhas()) return false;
    // The longer store sets the range, so text left in a hidden row of either table still counts
    // as a difference.
    const int linhas = std::max(a.LinhasGuardadas(), b.LinhasGuardadas());
    for (int linha = 0; linha < linhas; ++linha)
        for (int coluna = 0; coluna < a.NumColunas(); ++coluna)
            if (a.Celula(coluna, linha) != b.Celula(coluna, linha)) return false;
    return true;
}

// The case shown is part of the comparison: two sets with equal loads but another case in view are
// different.
bool MesmosCasos(const ConjuntoDeCasos& a, const ConjuntoDeCasos& b)
{
    if (a.casos.size() != b.casos.size() || a.mostrado != b.mostrado) return false;
    for (std::size_t i = 0; i < a.casos.size(); ++i) {
        const CasoCarga &x = a.casos[i], &y = b.casos[i];
        if (x.Titulo != y.Titulo || !MesmaCaixa(x.Caixa, y.Caixa) || !MesmaGrade(x.Grade, y.Grade)) return false;
    }
    return true;
}

// Tables other than the loads belong to no case and get 0, so that Junta can compare case numbers
// for every table alike.
int CasoDaTabela(const EstadoEntrada& estado, Tabela t) { return t == Tabela::Cargas ? estado.CasoMostrado() : 0; }

void MostraCasoDe(EstadoEntrada& estado, Tabela t, int caso)
{
    if (t == Tabela::Cargas && caso != estado.CasoMostrado()) estado.MostraCaso(caso);
}

// Each table as the picture holds it, then the load cases and the title,
// every view told.
void Restaura(EstadoEntrada& estado, const FotoEntrada& foto)
{
    for (const FotoTabela& f : foto.tabelas) {
        // TrocaConteudo exchanges contents, so it is given a copy: the picture must stay whole for
        // the next undo or redo.
        TabelaEntrada grade = f.grade;
        estado.Grade(f.tabela).TrocaConteudo(grade);
        estado.Caixa(f.tabela) = f.caixa;
        if (estado.ContagemMudou) estado.ContagemMudou(f.tabela);
    }
    estado.RestauraCasos(foto.casos);
    estado.Configuracao.Titulo = foto.titulo;
    if (estado.TituloEstruturaMudou) estado.TituloEstruturaMudou();
}

} // namespace

FotoTabela Fotografa(const EstadoEntrada& estado, Tabela t)
{
    FotoTabela foto{t, CasoDaTabela(estado, t), estado.Grade(t), estado.Caixa(t)};
    // The copied table brings its observer along; the picture drops it, being a record that no
    // view follows.
    foto.grade.observador = {};
    return foto;
}

FotoEntrada FotografaEntrada(const EstadoEntrada& estado)
{
    FotoEntrada foto{{}, estado.Casos(), estado.Configuracao.Titulo};
    // The loads table is skipped because Casos() already carries its live contents as the entry of
    // the case shown.
    for (const Tabela t : TodasAsTabelas)
        if (t != Tabela::Cargas) foto.tabelas.push_back(Fotografa(estado, t));
    return foto;
}

// For the loads table, the case shown now must be the one shown when the picture was taken: the
// cells are compared with whatever case is in view, but filed under antes.caso.
Alteracao Alteracao::DaTabela(const FotoTabela& antes, const EstadoEntrada& depois, Seguida seguida)
{
    const TabelaEntrada& grade = depois.Grade(antes.tabela);
    // Row counts include the title row: a count raised from 3 to 5 is kept as 4 and 6.
    DeTabela d{antes.tabela,         antes.caso, antes.grade.NumLinhas(), grade.NumLinhas(), antes.caixa,
               depois.Caixa(antes.tabela), {}, seguida == Seguida::Sim};
    const int linhas = std::max(antes.grade.LinhasGuardadas(), grade.LinhasGuardadas());
    for (int linha = 0; linha < linhas; ++linha)
        for (int coluna = 0; coluna < grade.NumColunas(); ++coluna) {
            const std::string& a = antes.grade.Celula(coluna, linha);
            const std::string& b = grade.Celula(coluna, linha);
            if (a != b) d.celulas.push_back({coluna, linha, a, b});
        }
    return Alteracao(std::move(d));
}

Alteracao Alteracao::DoTituloDoCaso(int caso, std::string antes, std::string depois)
{
    return Alteracao(DeTitulo{caso, std::move(antes), std::move(depois), true});
}

Alteracao Alteracao::DoTituloDaEstrutura(std::string antes, std::string depois)
{
    // Case 0 marks the structure's title; without the joining flag, each use of the dialog stays
    // an undo of its own.
    return Alteracao(DeTitulo{0, std::move(antes), std::move(depois), false});
}

Alteracao Alteracao::DosCasos(ConjuntoDeCasos antes, ConjuntoDeCasos depois)
{
    return Alteracao(DeCasos{std::move(antes), std::move(depois)});
}

// The after picture is taken here, so this is called once the replacement is complete.
Alteracao Alteracao::DaEntrada(FotoEntrada antes, const EstadoEntrada& depois)
{
    return Alteracao(DeEntrada{std::move(antes), FotografaEntrada(depois)});
}

bool Alteracao::Vazia() const
{
    // A replaced input always counts as a change; its two pictures are not compared.
    if (std::holds_alternative<DeEntrada>(mudanca_)) return false;
    if (const auto* t = std::get_if<DeTabela>(&mudanca_))
        return t->celulas.empty() && t->linhasAntes == t->linhasDepois && MesmaCaixa(t->caixaAntes, t->caixaDepois);
    if (const auto* t = std::get_if<DeTitulo>(&mudanca_)) return t->antes == t->depois;
    // A case added or removed changes their number; an edit of the
    // structure, the rows of some.
    const auto& c = std::get<DeCasos>(mudanca_);
    return MesmosCasos(c.antes, c.depois);
}

void Alteracao::Desfaz(EstadoEntrada& estado) const { Aplica(estado, true); }

void Alteracao::Refaz(EstadoEntrada& estado) const { Aplica(estado, false); }

void Alteracao::Aplica(EstadoEntrada& estado, bool desfazendo) const
{
    if (const auto* t = std::get_if<DeTabela>(&mudanca_)) {
        MostraCasoDe(estado, t->tabela, t->caso);
        TabelaEntrada& grade = estado.Grade(t->tabela);
        // The rows first: the cells written then are seen in the rows shown.
        grade.DefineNumLinhas(desfazendo ? t->linhasAntes : t->linhasDepois);
        // Cells are written by position even when their row has just been hidden, which is how
        // hidden text comes back too.
        for (const Celula& c : t->celulas) grade.DefineCelula(c.coluna, c.linha, desfazendo ? c.antes : c.depois);
        // The box is assigned directly rather than through DefineTextoContagem, which would run
        // the count handler and fill empty cells with defaults.
        estado.Caixa(t->tabela) = desfazendo ? t->caixaAntes : t->caixaDepois;
        if (estado.ContagemMudou) estado.ContagemMudou(t->tabela);
    } else if (const auto* t = std::get_if<DeTitulo>(&mudanca_)) {
        const std::string& texto = desfazendo ? t->antes : t->depois;
        if (t->caso == 0) {
            estado.Configuracao.Titulo = texto;
            if (estado.TituloEstruturaMudou) estado.TituloEstruturaMudou();
            return;
        }
        // Edit8 belongs to the case shown, so the case must come into view before its title is
        // written.
        estado.MostraCaso(t->caso);
        estado.Edit8 = texto;
        if (estado.TituloCargaMudou) estado.TituloCargaMudou();
    } else if (const auto* c = std::get_if<DeCasos>(&mudanca_)) {
        estado.RestauraCasos(desfazendo ? c->antes : c->depois);
    } else if (const auto* e = std::get_if<DeEntrada>(&mudanca_)) {
        Restaura(estado, desfazendo ? e->antes : e->depois);
    }
}

// Only two titles or two table changes can join, both marked as continued and of the same case;
// otherwise this change is left as it was. After a join Vazia can become true: a title going from
// "A" to "AB" and back to "A" ends with equal sides.
bool Alteracao::Junta(const Alteracao& seguinte)
{
    if (auto* t = std::get_if<DeTitulo>(&mudanca_)) {
        const auto* s = std::get_if<DeTitulo>(&seguinte.mudanca_);
        if (!s || !t->seguida || !s->seguida || s->caso != t->caso) return false;
        t->depois = s->depois;
        return true;
    }
    auto* t = std::get_if<DeTabela>(&mudanca_);
    const auto* s = std::get_if<DeTabela>(&seguinte.mudanca_);
    if (!t || !s || !t->seguida || !s->seguida || t->tabela != s->tabela || t->caso != s->caso) return false;
    // Each cell keeps what it held before the first and what the last left.
    std::map<std::pair<int, int>, Celula> celulas;
    for (const Celula& c : t->celulas) celulas.emplace(std::pair{c.linha, c.coluna}, c);
    for (const Celula& c : s->celulas) {
        // An insertion that fails means the cell was already changed: "" to "5" followed by "5" to
        // "57" becomes "" to "57". Had the second change emptied it again, the loop below would
        // drop the cell.
        auto [lugar, nova] = celulas.emplace(std::pair{c.linha, c.coluna}, c);
        if (!nova) lugar->second.depois = c.depois;
    }
    t->celulas.clear();
    for (auto& [lugar, c] : celulas)
        if (c.antes != c.depois) t->celulas.push_back(std::move(c));
    // Only the after side moves on; linhasAntes and caixaAntes remain those of the first change.
    t->linhasDepois = s->linhasDepois;
    t->caixaDepois = s->caixaDepois;
    return true;
}
