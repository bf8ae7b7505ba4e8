/*
 * Keeps the input tables, their count boxes and the set of load cases, of which one at a time is
 * in view. The case shown lives in the loads table, its count box and Edit8, while its entry in
 * casos_ only holds the place; the other cases live in their entries. Whatever reads or replaces a
 * case must therefore first ask whether it is the one shown. MostraCaso exchanges the two places,
 * Casos and RestauraCasos copy the whole set out and in, and the views are told once the data is
 * in place.
 */
#include "entrada/EstadoEntrada.h"

#include <stdexcept>

#include "entrada/LinhaNumerada.h"

namespace {

// A table with its column titles and widths, as the window's creation sets it up.
TabelaEntrada TabelaVazia(Tabela t)
{
    switch (t) {
    case Tabela::Materiais: return TabelaEntrada({{"N.", 25}, {"E", 80}});
    case Tabela::Secoes: return TabelaEntrada({{"N.", 25}, {"Área", 70}});
    case Tabela::Nos: return TabelaEntrada({{"Nó", 20}, {"X", 65}, {"Y", 65}});
    case Tabela::Barras:
        return TabelaEntrada({{"Barra", 40}, {"NóInicial", 65}, {"NóFinal", 65}, {"seção", 50}, {"Material", 50}});
    case Tabela::Apoios:
        return TabelaEntrada({{"N.", 20}, {"Nó", 30}, {"Restrições XY", 110}, {"Def. X", 80}, {"Def. Y", 80}});
    case Tabela::Cargas: return TabelaEntrada({{"N.", 20}, {"Nó", 30}, {"Carga X", 80}, {"Carga Y", 80}});
    }
    throw std::invalid_argument("tabela desconhecida");
}

// The table as the program starts it: one data row, numbered, with its
// defaults, as the count handler writes it for 1.
TabelaEntrada TabelaInicial(Tabela t)
{
    TabelaEntrada grade = TabelaVazia(t);
    // Two rows are the title row and one data row; the row must exist before NumeraLinha fills it.
    grade.DefineNumLinhas(2);
    NumeraLinha(grade, t, 1);
    return grade;
}

CaixaContagem CaixaInicial(Tabela t)
{
    CaixaContagem caixa;
    // This limit binds the spinner, not the table: a typed count of 150 gives 150 rows, while the
    // position stops at 100.
    if (t == Tabela::Materiais || t == Tabela::Secoes) caixa.Maximo = 100;
    return caixa;
}

} // namespace

EstadoEntrada::EstadoEntrada(ConfiguracaoDesenho& configuracao)
    : Grades{TabelaInicial(Tabela::Materiais), TabelaInicial(Tabela::Secoes), TabelaInicial(Tabela::Nos),
             TabelaInicial(Tabela::Barras), TabelaInicial(Tabela::Apoios), TabelaInicial(Tabela::Cargas)},
      Configuracao(configuracao)
{
    for (const Tabela t : TodasAsTabelas) Caixa(t) = CaixaInicial(t);
    // The case shown needs an entry as well, because mostrado_ - 1 is used as an index into
    // casos_.
    casos_.push_back(CasoNovo());
}

// A load case as a new loads table starts.
CasoCarga EstadoEntrada::CasoNovo() const
{
    return {TituloCasoInicial, CaixaInicial(Tabela::Cargas), TabelaInicial(Tabela::Cargas)};
}

// Called after the state is complete, since a view may read any of it when told; views not
// connected are passed over.
void EstadoEntrada::AvisaCaso()
{
    if (ContagemMudou) ContagemMudou(Tabela::Cargas);
    if (TituloCargaMudou) TituloCargaMudou();
    if (CasosMudaram) CasosMudaram();
}

// Cases count from 1. The case shown is read from Edit8, as its entry may hold old text; a number
// with no case makes at() throw.
const std::string& EstadoEntrada::TituloDoCaso(int caso) const
{
    return caso == mostrado_ ? Edit8 : casos_.at(static_cast<std::size_t>(caso - 1)).Titulo;
}

const CaixaContagem& EstadoEntrada::CaixaDoCaso(int caso) const
{
    return caso == mostrado_ ? Caixa(Tabela::Cargas) : casos_.at(static_cast<std::size_t>(caso - 1)).Caixa;
}

const TabelaEntrada& EstadoEntrada::GradeDoCaso(int caso) const
{
    return caso == mostrado_ ? Grade(Tabela::Cargas) : casos_.at(static_cast<std::size_t>(caso - 1)).Grade;
}

void EstadoEntrada::MostraCaso(int caso)
{
    if (caso < 1 || caso > NumCasos()) throw std::out_of_range("caso de carga inexistente");
    if (caso == mostrado_) return;
    // The stand-in moves to the case coming into view, the case shown
    // takes its place apart.
    CasoCarga& antigo = casos_[static_cast<std::size_t>(mostrado_ - 1)];
    CasoCarga& novo = casos_[static_cast<std::size_t>(caso - 1)];
    // Going from case 1 to case 2: the first three exchanges put case 2 in entry 1 and the
    // placeholder in entry 2; the next three put case 2 in the loads table and case 1 in entry 1.
    // Nothing is copied or lost.
    std::swap(antigo.Titulo, novo.Titulo);
    std::swap(antigo.Caixa, novo.Caixa);
    antigo.Grade.TrocaConteudo(novo.Grade);
    std::swap(Edit8, antigo.Titulo);
    std::swap(Caixa(Tabela::Cargas), antigo.Caixa);
    Grade(Tabela::Cargas).TrocaConteudo(antigo.Grade);
    mostrado_ = caso;
    AvisaCaso();
}

void EstadoEntrada::AcrescentaCaso(int maximo)
{
    if (NumCasos() >= maximo) return;
    casos_.push_back(CasoNovo());
    // Showing the new case moves its contents into the loads table and stores the previous case in
    // its own entry.
    MostraCaso(NumCasos());
}

// The last remaining case is never removed.
void EstadoEntrada::RemoveCasoMostrado()
{
    if (NumCasos() <= 1) return;
    const int removido = mostrado_;
    // A neighbour comes into view first, so that the removed case is back in its entry when that
    // is erased. With 2 of 3 shown, case 3 is shown, entry 2 erased and mostrado_ falls to 2; with
    // 3 shown, case 2 is shown and keeps its number.
    MostraCaso(removido < NumCasos() ? removido + 1 : removido - 1);
    casos_.erase(casos_.begin() + (removido - 1));
    if (mostrado_ > removido) --mostrado_;
    if (CasosMudaram) CasosMudaram();
}

void EstadoEntrada::DefineNumCasos(int n)
{
    if (n < 1) throw std::out_of_range("sem caso de carga");
    // A case about to be cut cannot stay in view: mostrado_ would point past the end of casos_.
    if (mostrado_ > n) MostraCaso(1);
    if (n == NumCasos()) return;
    // Growing adds new cases at the end; shrinking drops the last ones with their loads.
    casos_.resize(static_cast<std::size_t>(n), CasoNovo());
    if (CasosMudaram) CasosMudaram();
}

ConjuntoDeCasos EstadoEntrada::Casos() const
{
    ConjuntoDeCasos conjunto{casos_, mostrado_};
    // The copied entry of the case shown is filled from the live table, box and title, so the set
    // is complete by itself.
    CasoCarga& mostrado = conjunto.casos[static_cast<std::size_t>(mostrado_ - 1)];
    mostrado.Titulo = Edit8;
    mostrado.Caixa = Caixa(Tabela::Cargas);
    mostrado.Grade = Grade(Tabela::Cargas);
    for (CasoCarga& caso : conjunto.casos) caso.Grade.observador = {};
    return conjunto;
}

void EstadoEntrada::RestauraCasos(const ConjuntoDeCasos& conjunto)
{
    // Checked before anything is assigned: a refused set leaves the present cases as they were.
    if (conjunto.casos.empty() || conjunto.mostrado < 1 || conjunto.mostrado > static_cast<int>(conjunto.casos.size()))
        throw std::out_of_range("casos de carga inválidos");
    casos_ = conjunto.casos;
    mostrado_ = conjunto.mostrado;
    // The case shown goes into the loads table; its entry is the stand-in.
    CasoCarga& mostrado = casos_[static_cast<std::size_t>(mostrado_ - 1)];
    Edit8 = mostrado.Titulo;
    Caixa(Tabela::Cargas) = mostrado.Caixa;
    // The exchange acts on the copy in casos_, so `conjunto` can be restored again later.
    Grade(Tabela::Cargas).TrocaConteudo(mostrado.Grade);
    AvisaCaso();
}

void EstadoEntrada::Reinicia()
{
    // Cutting to one case first brings case 1 into view if another was, so the loop below resets
    // the loads of the only case left.
    DefineNumCasos(1);
    for (const Tabela t : TodasAsTabelas) {
        TabelaEntrada nova = TabelaInicial(t);
        Grade(t).TrocaConteudo(nova);
        Caixa(t) = CaixaInicial(t);
        if (ContagemMudou) ContagemMudou(t);
    }
    Edit8 = TituloCasoInicial;
    // Only the title returns to its default; the other drawing settings are kept.
    Configuracao.Titulo = ConfiguracaoDesenho{}.Titulo;
    AvisaCaso();
}
