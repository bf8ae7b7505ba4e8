/*
 * Places, joins, moves and redefines nodes and bars by changing their tables. Each public edit
 * wraps a private worker in DentroDasCapacidades, which runs it on a copy and, if nothing is
 * refused, again on the input. A worker may therefore throw after it has written rows, since those
 * are in the copy, and must touch only the state passed to it. Workers read the tables into a
 * sketch, which does not follow later writes: some count on the old picture, others read the
 * tables again after a change.
 */
#include "edicao/NosEBarras.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "edicao/Capacidades.h"
#include "edicao/Esboco.h"
#include "edicao/LinhasDeTabela.h"

namespace {

// Relative to the bar's squared length in SobreABarra, so it needs no unit of length.
constexpr Real Tolerancia = 1e-9L;

std::string Numero(int n) { return std::to_string(n); }

// The node standing exactly at (x, y), or at the values a new node's cells
// would hold; 0 when there is none.
int NoEm(const EsbocoEstrutura& e, Real x, Real y)
{
    // Both forms are compared: the values as given match a node whose cell carries more digits
    // than a written cell keeps, and the rounded ones match a node that an earlier edit wrote from
    // the same values.
    const Real xc = ComoNaCelula(Tabela::Nos, 1, x), yc = ComoNaCelula(Tabela::Nos, 2, y);
    for (int n = 1; n <= e.NumNos(); ++n) {
        if (!e.NoValido(n)) continue;
        const EsbocoEstrutura::No& no = e.NoDe(n);
        if ((no.X == x && no.Y == y) || (no.X == xc && no.Y == yc)) return n;
    }
    return 0;
}

// The bar joining nodes a and b, either way; 0 when there is none.
int BarraEntre(const EsbocoEstrutura& e, int a, int b, int fora = 0)
{
    for (int k = 1; k <= e.NumBarras(); ++k) {
        const EsbocoEstrutura::Barra& barra = e.BarraDe(k);
        // `fora` is a bar left out of the search; the default 0 leaves out none, as bars start at
        // 1.
        if (k == fora) continue;
        if ((barra.NoInicial == a && barra.NoFinal == b) || (barra.NoInicial == b && barra.NoFinal == a)) return k;
    }
    return 0;
}

// A new last bar from `de` to `ate` with the section and material cells given.
int NovaBarra(EstadoEntrada& estado, int de, int ate, const std::string& secao, const std::string& material)
{
    const int b = NovaLinha(estado, Tabela::Barras);
    TabelaEntrada& g = estado.Grade(Tabela::Barras);
    EscreveInteiro(estado, Tabela::Barras, 1, b, de);
    EscreveInteiro(estado, Tabela::Barras, 2, b, ate);
    g.DefineCelula(3, b, secao);
    g.DefineCelula(4, b, material);
    return b;
}

// Bar b now ends at node `no`; a new last bar goes on from there to its old end.
void Divide(EstadoEntrada& estado, int b, int no)
{
    TabelaEntrada& g = estado.Grade(Tabela::Barras);
    // Copied before anything is written, because the next write replaces the old end. The cells go
    // over as text, so section and material stay as typed even when they are not readable numbers.
    const std::string fim = g.Celula(2, b), secao = g.Celula(3, b), material = g.Celula(4, b);
    EscreveInteiro(estado, Tabela::Barras, 2, b, no);
    const int nova = NovaLinha(estado, Tabela::Barras);
    EscreveInteiro(estado, Tabela::Barras, 1, nova, no);
    g.DefineCelula(2, nova, fim);
    g.DefineCelula(3, nova, secao);
    g.DefineCelula(4, nova, material);
}

NoColocado Coloca(EstadoEntrada& estado, Real x, Real y, int barra)
{
    // Read before the new node exists, and it stays the list of old bars while Divide adds rows.
    // With 5 bars, of which 2 and 4 are split, bars 6 and 7 are added and the loop still ends at
    // 5.
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    if (const int n = NoEm(e, x, y)) return {n, false, {}};
    const int no = NovaLinha(estado, Tabela::Nos);
    EscreveReal(estado, Tabela::Nos, 1, no, x);
    EscreveReal(estado, Tabela::Nos, 2, no, y);
    NoColocado colocado{no, true, {}};
    // The test uses the point as the cells hold it, since that is where the node will stand when
    // the tables are read again.
    const Real px = ComoNaCelula(Tabela::Nos, 1, x), py = ComoNaCelula(Tabela::Nos, 2, y);
    for (int b = 1; b <= e.NumBarras(); ++b) {
        if (!e.BarraValida(b)) continue;
        const EsbocoEstrutura::No &a = e.NoDe(e.BarraDe(b).NoInicial), &f = e.NoDe(e.BarraDe(b).NoFinal);
        // The bar named by the caller is split without the test of position, so a point slightly
        // off its line still divides it. It must be a valid bar of the sketch; 0 names none.
        if (b == barra || SobreABarra(a.X, a.Y, f.X, f.Y, px, py)) {
            Divide(estado, b, no);
            colocado.BarrasDivididas.push_back(b);
        }
    }
    return colocado;
}

int Resolve(EstadoEntrada& estado, const Extremo& extremo)
{
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    // The number alone is not enough: after a renumbering or a move it may belong to a node
    // elsewhere, and then the coordinates decide.
    if (e.NoValido(extremo.No) && e.NoDe(extremo.No).X == extremo.X && e.NoDe(extremo.No).Y == extremo.Y)
        return extremo.No;
    return Coloca(estado, extremo.X, extremo.Y, 0).No;
}

// The nodes from a to f along the bar: a, the nodes it passes in order, f.
std::vector<int> NosAoLongo(const EsbocoEstrutura& e, int a, int f)
{
    const EsbocoEstrutura::No &A = e.NoDe(a), &F = e.NoDe(f);
    std::vector<std::pair<Real, int>> meio;
    for (int n = 1; n <= e.NumNos(); ++n) {
        if (n == a || n == f || !e.NoValido(n)) continue;
        const EsbocoEstrutura::No& P = e.NoDe(n);
        if (!SobreABarra(A.X, A.Y, F.X, F.Y, P.X, P.Y)) continue;
        // The dot product with the bar's direction grows from A to F, so sorting by it gives the
        // order along the bar. From (0,0) to (10,0), nodes at X = 7 and X = 2 give 70 and 20, and
        // the one at 2 comes first.
        meio.push_back({(P.X - A.X) * (F.X - A.X) + (P.Y - A.Y) * (F.Y - A.Y), n});
    }
    std::sort(meio.begin(), meio.end());
    std::vector<int> nos{a};
    for (const auto& [t, n] : meio) nos.push_back(n);
    nos.push_back(f);
    return nos;
}

BarrasFeitas Acrescenta(EstadoEntrada& estado, const Extremo& inicio, const Extremo& fim, int secao, int material)
{
    BarrasFeitas feitas;
    feitas.NoInicial = Resolve(estado, inicio);
    // Resolved after the first end has been written, so two ends at the same new point give the
    // same node and are refused below.
    feitas.NoFinal = Resolve(estado, fim);
    if (feitas.NoInicial == feitas.NoFinal)
        throw RecusaEdicao("A barra ligaria o nó " + Numero(feitas.NoInicial) + " a ele mesmo; nada foi alterado.");
    // Read again, since placing the ends may have added nodes and split bars; the pieces must be
    // compared with the bars as they are now.
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    const std::vector<int> nos = NosAoLongo(e, feitas.NoInicial, feitas.NoFinal);
    int repetida = 0;
    for (std::size_t i = 0; i + 1 < nos.size(); ++i) {
        if (const int k = BarraEntre(e, nos[i], nos[i + 1])) {
            repetida = k;
            ++feitas.Repetidas;
            continue;
        }
        feitas.Barras.push_back(NovaBarra(estado, nos[i], nos[i + 1], Numero(secao), Numero(material)));
    }
    if (!feitas.Barras.empty()) return feitas;
    // Two nodes mean a single piece, so `repetida` is the one bar it repeats and can be named.
    // With more pieces it would hold only the last one found.
    if (nos.size() == 2)
        throw RecusaEdicao("A barra repetiria a barra " + Numero(repetida) + ", entre os nós " +
                           Numero(feitas.NoInicial) + " e " + Numero(feitas.NoFinal) + "; nada foi alterado.");
    throw RecusaEdicao("Cada trecho da barra repetiria uma barra que já existe; nada foi alterado.");
}

// Refused when node n, at (x, y) as its cells would hold them, would stand
// where a node that is not among `movidos` stands.
void ConfereLugar(const EsbocoEstrutura& e, int n, Real x, Real y, const std::vector<bool>& movidos)
{
    const Real xc = ComoNaCelula(Tabela::Nos, 1, x), yc = ComoNaCelula(Tabela::Nos, 2, y);
    for (int m = 1; m <= e.NumNos(); ++m) {
        // A node that moves too leaves its old place, which is then free. With nodes at X = 0 and
        // X = 3 both moved by 3, the first may land where the second stood.
        if (m == n || !e.NoValido(m) || movidos[static_cast<std::size_t>(m)]) continue;
        if (e.NoDe(m).X == xc && e.NoDe(m).Y == yc)
            throw RecusaEdicao("O nó " + Numero(n) + " ficaria no mesmo ponto que o nó " + Numero(m) +
                               "; nada foi alterado.");
    }
}

void Move(EstadoEntrada& estado, const std::vector<int>& nos, Real dx, Real dy)
{
    const EsbocoEstrutura e = EsbocoDasTabelas(estado);
    // Marks instead of the list itself: a number given twice moves its node once, and one that is
    // no valid node is passed over.
    std::vector<bool> movidos(static_cast<std::size_t>(e.NumNos()) + 1, false);
    for (const int n : nos)
        if (e.NoValido(n)) movidos[static_cast<std::size_t>(n)] = true;
    // Each place is checked against the sketch before the first write, and the writes take the old
    // coordinates from the same sketch.
    for (int n = 1; n <= e.NumNos(); ++n)
        if (movidos[static_cast<std::size_t>(n)]) ConfereLugar(e, n, e.NoDe(n).X + dx, e.NoDe(n).Y + dy, movidos);
    for (int n = 1; n <= e.NumNos(); ++n) {
        if (!movidos[static_cast<std::size_t>(n)]) continue;
        EscreveReal(estado, Tabela::Nos, 1, n, e.NoDe(n).X + dx);
        EscreveReal(estado, Tabela::Nos, 2, n, e.NoDe(n).Y + dy);
    }
}

void ConfereNo(const EsbocoEstrutura& e, int n)
{
    if (n < 1 || n > e.NumNos() || !e.NoValido(n)) throw RecusaEdicao("O nó " + Numero(n) + " não existe; nada foi alterado.");
}

} // namespace

bool SobreABarra(Real ax, Real ay, Real bx, Real by, Real px, Real py)
{
    const Real ux = bx - ax, uy = by - ay, vx = px - ax, vy = py - ay;
    const Real quadrado = ux * ux + uy * uy;
    // Refuses a bar of no length and, since the comparison is negated, also one whose length is
    // not a number.
    if (!(quadrado > 0) || !std::isfinite(quadrado)) return false;
    // For A (0,0), B (10,0) and P (4,0), `quadrado` is 100, `produto` 40 and `vetorial` 0, so P is
    // on the bar. The cross product is the distance from the line times the length: the limit of
    // 1e-7 here allows a distance of 1e-8, a billionth of the length.
    const Real produto = ux * vx + uy * vy, vetorial = ux * vy - uy * vx;
    return std::fabs(vetorial) <= Tolerancia * quadrado && produto > Tolerancia * quadrado &&
           produto < (1 - Tolerancia) * quadrado;
}

NoColocado ColocaNo(EstadoEntrada& estado, Real x, Real y, int barra)
{
    return DentroDasCapacidades(estado, [&](EstadoEntrada& e) { return Coloca(e, x, y, barra); });
}

BarrasFeitas AcrescentaBarra(EstadoEntrada& estado, const Extremo& inicio, const Extremo& fim, int secao, int material)
{
    return DentroDasCapacidades(estado,
                                [&](EstadoEntrada& e) { return Acrescenta(e, inicio, fim, secao, material); });
}

void MoveNos(EstadoEntrada& estado, const std::vector<int>& nos, Real dx, Real dy)
{
    // A move by nothing would still write the cells again in the general form.
    if (dx == 0 && dy == 0) return;
    DentroDasCapacidades(estado, [&](EstadoEntrada& e) { Move(e, nos, dx, dy); });
}

void DefineNo(EstadoEntrada& estado, int no, Real x, Real y)
{
    DentroDasCapacidades(estado, [&](EstadoEntrada& e) {
        const EsbocoEstrutura esboco = EsbocoDasTabelas(e);
        ConfereNo(esboco, no);
        // No node is marked as moving, so every other valid node can block the place; the node
        // itself is skipped by its number.
        ConfereLugar(esboco, no, x, y, std::vector<bool>(static_cast<std::size_t>(esboco.NumNos()) + 1, false));
        EscreveReal(e, Tabela::Nos, 1, no, x);
        EscreveReal(e, Tabela::Nos, 2, no, y);
    });
}

void DefineBarra(EstadoEntrada& estado, int barra, int noInicial, int noFinal, int secao, int material)
{
    DentroDasCapacidades(estado, [&](EstadoEntrada& e) {
        const EsbocoEstrutura esboco = EsbocoDasTabelas(e);
        if (barra < 1 || barra > esboco.NumBarras())
            throw RecusaEdicao("A barra " + Numero(barra) + " não existe; nada foi alterado.");
        ConfereNo(esboco, noInicial);
        ConfereNo(esboco, noFinal);
        if (noInicial == noFinal)
            throw RecusaEdicao("A barra ligaria o nó " + Numero(noInicial) + " a ele mesmo; nada foi alterado.");
        // The bar's own row is left out, or changing only its section would find the bar itself as
        // the repeated one.
        if (const int k = BarraEntre(esboco, noInicial, noFinal, barra))
            throw RecusaEdicao("A barra " + Numero(k) + " já liga os nós " + Numero(noInicial) + " e " +
                               Numero(noFinal) + "; nada foi alterado.");
        EscreveInteiro(e, Tabela::Barras, 1, barra, noInicial);
        EscreveInteiro(e, Tabela::Barras, 2, barra, noFinal);
        EscreveInteiro(e, Tabela::Barras, 3, barra, secao);
        EscreveInteiro(e, Tabela::Barras, 4, barra, material);
    });
}
