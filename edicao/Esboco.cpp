/*
 * Turns the text of the input tables into the numbers of a structure. Row 0 of a table is its
 * heading, so the loops start at 1 and row n becomes item n of the sketch. Cells are stripped of
 * blanks at both ends and then parsed; outside the nodes table an unreadable cell gives 0 instead
 * of dropping its row, which keeps row and item numbers equal. The edits of the model read the
 * tables through these same functions.
 */
#include "edicao/Esboco.h"

#include "calculo/Perfil.h"
#include "texto/Numeros.h"

namespace {

constexpr int GrausDoPlano = 2;  // a node of a plane truss moves along X and Y

std::string_view SemBrancos(std::string_view t)
{
    t = SemBrancosIniciais(t);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Gives 0 for an unreadable cell; nodes are numbered from 1, so a half-typed bar or load refers to
// no node.
int Inteiro(const TabelaEntrada& g, int coluna, int linha)
{
    int v = 0;
    return InteiroDaCelula(g.Celula(coluna, linha), v) ? v : 0;
}

// An unreadable value counts as 0: what is drawn of a half-typed row.
Real Valor(const TabelaEntrada& g, int coluna, int linha)
{
    Real v = 0;
    return RealDaCelula(g.Celula(coluna, linha), v) ? v : 0;
}

std::vector<EsbocoEstrutura::Carga> CargasDaGrade(const TabelaEntrada& g)
{
    std::vector<EsbocoEstrutura::Carga> cargas;
    for (int i = 1; i < g.NumLinhas(); ++i) cargas.push_back({Inteiro(g, 1, i), Valor(g, 2, i), Valor(g, 3, i)});
    return cargas;
}

} // namespace

// `valor` is written only on success, so a caller's default survives a failed read.
bool InteiroDaCelula(std::string_view celula, int& valor)
{
    std::int32_t v = 0;
    if (!TextoEhInteiro(SemBrancos(celula), v)) return false;
    valor = v;
    return true;
}

bool RealDaCelula(std::string_view celula, Real& valor) { return TextoEhReal(SemBrancos(celula), valor); }

std::vector<EsbocoEstrutura::Carga> CargasDoCaso(const EstadoEntrada& estado, int caso)
{
    return CargasDaGrade(estado.GradeDoCaso(caso));
}

EsbocoEstrutura EsbocoDasTabelas(const EstadoEntrada& estado)
{
    EsbocoEstrutura e;
    const TabelaEntrada& nos = estado.Grade(Tabela::Nos);
    e.Nos.resize(static_cast<std::size_t>(nos.NumLinhas() - 1));
    for (int n = 1; n < nos.NumLinhas(); ++n) {
        EsbocoEstrutura::No& no = e.Nos[static_cast<std::size_t>(n - 1)];
        // An unreadable node keeps its place with Legivel false, so the nodes after it keep their
        // numbers. When X cannot be read, Y is not tried.
        no.Legivel = RealDaCelula(nos.Celula(1, n), no.X) && RealDaCelula(nos.Celula(2, n), no.Y);
    }
    const TabelaEntrada& barras = estado.Grade(Tabela::Barras);
    for (int b = 1; b < barras.NumLinhas(); ++b)
        e.Barras.push_back({Inteiro(barras, 1, b), Inteiro(barras, 2, b), Inteiro(barras, 3, b), Inteiro(barras, 4, b)});
    const TabelaEntrada& apoios = estado.Grade(Tabela::Apoios);
    // The restraint code's digits taken as the analysis takes them, two of
    // them whatever the model holds now.
    for (int s = 1; s < apoios.NumLinhas(); ++s) {
        const int codigo = Inteiro(apoios, 2, s);
        e.Apoios.push_back({Inteiro(apoios, 1, s), RotinasCalculo::DirecaoRestrita(codigo, 1, GrausDoPlano),
                            RotinasCalculo::DirecaoRestrita(codigo, 2, GrausDoPlano), Valor(apoios, 3, s),
                            Valor(apoios, 4, s)});
    }
    e.Cargas = CargasDaGrade(estado.Grade(Tabela::Cargas));
    return e;
}
