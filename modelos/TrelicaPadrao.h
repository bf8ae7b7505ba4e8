#pragma once
// Standard trusses from a few dimensions: the type, the span, the height,
// the number of panels, the load, the modulus and the areas give a plane
// truss ready to analyse, as a plain description (nodes, bars, material,
// sections, supports, one load case and the structure's title) that the
// input tables take.
//
// Geometry of each type (x along the span from the left support, y up;
// L the span, h the height, n the panels; the lower chord on y = 0):
//
// Banzos paralelos (parallel chords), panels of width a = L/n:
// - Pratt and Howe: lower nodes at x = i·a (i = 0..n), upper nodes at
//   x = i·a, y = h (i = 1..n-1); inclined end posts from each support to
//   the first upper node, which belong to the upper chord; a vertical at
//   every upper node; one diagonal in each inner panel. Pratt: the
//   diagonals fall from the upper chord towards midspan, so they meet at
//   the lower middle node (in tension under gravity); Howe: they rise
//   towards midspan and meet at the upper middle node (in compression).
//   n even (the truss is symmetric), at least 2.
// - Warren: lower nodes at x = i·a (i = 0..n), upper nodes at mid-panel,
//   x = (i + 1/2)·a (i = 0..n-1); diagonals alternating up and down from
//   support to support, no verticals: n triangles standing on the lower
//   chord. Any n from 2.
// - Warren com montantes: the Warren above with a vertical from every
//   upper node down to a lower node at mid-panel, so the lower chord has
//   2n segments of a/2. Any n from 2.
//
// Tesouras de telhado (symmetric pitched roof trusses), n panels on each
// half (each água), the ridge at x = L/2, y = h:
// - Howe de telhado and Pratt de telhado: lower nodes at x = i·a with
//   a = L/(2n) (i = 0..2n), upper nodes on the rafters above them
//   (i = 1..2n-1, y = h·i/n on the left half, symmetric on the right); a
//   vertical at every upper node, the king post at the ridge included;
//   one diagonal in each panel but the two at the supports. Pratt: each
//   diagonal rises from a lower node to the upper node next to it towards
//   the ridge, the last two meeting at the ridge (in tension under
//   gravity); Howe: each falls from an upper node to the lower node next
//   to it towards midspan, the last two meeting at the foot of the king
//   post (struts, in compression). The rafters carry much of the shear,
//   so the directions are the reverse of the bridges' of the same name.
// - Fink (W): each rafter divided into n equal panels, upper nodes at
//   x = i·L/(2n); the lower chord divided into 2n - 1 equal panels, lower
//   nodes at x = k·L/(2n - 1); no verticals: the web zigzags on each half
//   from the first rafter node down to the lower chord, up to the next
//   rafter node, and so on to the ridge, each lower node lying between
//   the rafter nodes it joins. n = 2 is the classic W of four web members.
//   Any n from 2.
//
// Every type, as generated, is a simple truss built triangle by triangle:
// with the left lower node pinned (11) and the right lower node on a
// roller free in x (01) it is isostatic (m + r = 2j) and stable.
//
// Numbering: nodes along the span, column by column, the lower node of a
// column before the upper one, so that a bar never joins nodes more than
// three numbers apart and the stiffness profile stays near its least.
// Bars in groups: the lower chord from left to right, then the upper
// chord from the left support to the right one (end posts or rafters
// included), then the verticals, then the diagonals, each group from left
// to right.
//
// Sections: one area for every bar, or three: section 1 the chords,
// section 2 the diagonals, section 3 the verticals (a type without
// verticals gets sections 1 and 2 only). One material, E.
//
// Loads: one load case titled "Carga nos nós", a force P downward (-y) at
// every node of the loaded chord other than the supports; P < 0 lifts.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "texto/Real.h"

namespace ModelosTrelica {

enum class TipoTrelica { Pratt, Howe, Warren, WarrenMontantes, Fink, HoweTelhado, PrattTelhado };
inline constexpr TipoTrelica TodosOsTipos[] = {TipoTrelica::Pratt,       TipoTrelica::Howe,
                                                TipoTrelica::Warren,      TipoTrelica::WarrenMontantes,
                                                TipoTrelica::Fink,        TipoTrelica::HoweTelhado,
                                                TipoTrelica::PrattTelhado};

enum class Banzo { Inferior, Superior };

// What a bar is in the truss, which gives its section.
enum class Peca { Banzo, Diagonal, Montante };

// The type's name as the user reads it: "Pratt", "Warren com montantes",
// "Howe de telhado".
std::string NomeDoTipo(TipoTrelica tipo);
// Its short name, one word: "pratt", "warren-montantes", "howe-telhado";
// and the type of a short name.
std::string IdentificadorDoTipo(TipoTrelica tipo);
std::optional<TipoTrelica> TipoDoIdentificador(std::string_view identificador);
bool EhTesoura(TipoTrelica tipo);

// The chord a type is loaded on unless told otherwise: the lower one of a
// bridge (the deck hangs there), the upper one of a roof truss.
Banzo BanzoPadrao(TipoTrelica tipo);

// Values given when the user gives none: a steel truss in kN and m
// (E = 210 GPa, 10 cm² bars, 10 kN at each node).
inline constexpr Real CargaPadrao = 10;
inline constexpr Real ModuloPadrao = 2.1e8L;
inline constexpr Real AreaPadrao = 0.001L;

struct ParametrosTrelica {
    TipoTrelica Tipo = TipoTrelica::Pratt;
    Real Vao = 0;      // L
    Real Altura = 0;   // h: between the chords, or the rise at the ridge
    int Paineis = 0;   // n: in the span, or on each half of a roof
    Real Carga = CargaPadrao;
    std::optional<Banzo> BanzoCarregado;  // empty: BanzoPadrao(Tipo)
    Real Modulo = ModuloPadrao;
    // One area for every bar, or three: chords, diagonals, verticals.
    std::vector<Real> Areas{AreaPadrao};
};

struct NoGerado {
    Real X = 0, Y = 0;
};
struct BarraGerada {
    int NoInicial = 0, NoFinal = 0;  // node numbers, from 1
    int Secao = 1;
    Peca Tipo = Peca::Banzo;
};
struct ApoioGerado {
    int No = 0;
    bool RestritoX = false, RestritoY = false;
};
struct CargaGerada {
    int No = 0;
    Real X = 0, Y = 0;
};

inline const std::string TituloCargaGerada = "Carga nos nós";

// A truss as the tables hold it: node i is Nos[i - 1], bar b Barras[b - 1],
// section s Areas[s - 1]; one material, Modulo.
struct TrelicaGerada {
    std::string Titulo;  // the structure's title: "Treliça Pratt, vão 12, ..."
    std::vector<NoGerado> Nos;
    std::vector<BarraGerada> Barras;
    Real Modulo = 0;
    std::vector<Real> Areas;
    std::vector<ApoioGerado> Apoios;
    std::string TituloDoCaso = TituloCargaGerada;
    std::vector<CargaGerada> Cargas;
};

// Which parameter a refusal is about, so that a form can point at its field.
enum class Parametro { Vao, Altura, Paineis, Carga, Modulo, Areas };

struct RecusaGeracao {
    Parametro Sobre;
    std::string Texto;  // a sentence naming the parameter, its value and its range
};

// The numbers of panels a type accepts, loaded on that chord: Minimo to
// Maximo in steps of Passo (2 where n must be even). Above Maximo the truss
// passes a capacity of the model, which AcimaDoMaximo names ("com 52
// painéis seriam 51 nós carregados, e o limite é 50 por carregamento").
struct FaixaPaineis {
    int Minimo = 2;
    int Maximo = 2;
    int Passo = 1;
    std::string AcimaDoMaximo;
};
FaixaPaineis FaixaDePaineis(TipoTrelica tipo, Banzo banzo);

// What a parameter takes, as a message that asks for it says it: "o vão,
// maior que 0"; for the panels the range of the type loaded on that chord,
// "o número de painéis, de 2 a 50, em número par".
std::string OQueAceita(Parametro sobre, TipoTrelica tipo, Banzo banzo);

// The real typed for a parameter, a decimal comma taken for the point
// ("1,5"); or, when `dado` is no number, the sentence that refuses it,
// `nome: "dado" não é um número; dê ` and what it takes (`oQue`, as
// OQueAceita or the caller's own words say it).
std::optional<std::string> LeReal(std::string_view nome, const std::string& dado, std::string_view oQue, Real& valor);

// The truss of those parameters, or the refusal of the first that is out
// of range: the span, the height and the modulus must be greater than 0,
// each area too (one or three of them), the load finite, and the panels
// within FaixaDePaineis (no capacity of the model passed: 180 nodes, 500
// bars, 50 supports, 50 loads in a case, 10000 terms of the profile).
std::variant<TrelicaGerada, RecusaGeracao> GeraTrelica(const ParametrosTrelica& parametros);

// The terms the stiffness profile of the truss stores, laid out as the
// analysis lays it out: each equation's column reaches up to the first
// equation of the lowest node that shares a bar with its node.
int TermosDoPerfil(const TrelicaGerada& trelica);

} // namespace ModelosTrelica
