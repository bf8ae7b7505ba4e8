// What the pointer rests on in a diagram, and what its tooltip says.
#include <cmath>
#include <limits>

#include "desenho/CenaDiagrama.h"
#include "desenho/DistanciaAoSegmento.h"
#include "texto/Numeros.h"

namespace {

constexpr double AlcanceNo = 6, AlcanceBarra = 5;  // screen pixels

} // namespace

ItemDiagrama ItemEm(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, const Quadro& quadro,
                    const Enquadramento& enquadramento, double x, double y)
{
    Quadro tela = quadro;
    // The pointer comes in screen pixels; at an Ampliacao of 2 the nodes would lie at twice their
    // distance from the corner.
    tela.Ampliacao = 1;
    const Transformacao2D t = TransformacaoDoDiagrama(e, opcoes, tela, enquadramento);
    const Real fator = FatorEmUso(e, opcoes);
    const auto posicao = [&](int n) {
        Real X, Y;
        PosicaoComFator(e, opcoes, fator, n, X, Y);
        return PontoPlano{t.X(X), t.Y(Y)};
    };
    const PontoPlano p{x, y};
    ItemDiagrama item;
    // The reach doubles as the best distance so far, so anything farther is refused without a
    // separate test. A distance equal to it is accepted, so of two nodes drawn at one point the
    // higher number wins.
    double melhor = AlcanceNo;
    for (int n = 1; n <= e.NumNos(); ++n) {
        const PontoPlano q = posicao(n);
        const double d = std::hypot(q.X - p.X, q.Y - p.Y);
        if (d <= melhor) {
            melhor = d;
            item = {ItemDiagrama::No, n};
        }
    }
    // A bar ends at its nodes, so a pointer on a node is within reach of its bars as well;
    // returning here gives the node precedence.
    if (item.Tipo != ItemDiagrama::Nenhum) return item;
    // A reach of 5 pixels becomes 25, to match what Distancia2AoSegmento returns.
    melhor = AlcanceBarra * AlcanceBarra;  // squares of distances from here on
    for (int b = 1; b <= e.NumBarras(); ++b) {
        // The node numbers of such a bar cannot be used as indices into the coordinates.
        if (!e.BarraValida(b)) continue;
        const double d = Distancia2AoSegmento(p, posicao(e.Incidencias[b][1]), posicao(e.Incidencias[b][2]));
        if (d <= melhor) {
            melhor = d;
            item = {ItemDiagrama::Barra, b};
        }
    }
    return item;
}

namespace {

// The node's loads in the case, when it has any, and the reactions of its
// support rows along their restrained directions.
std::string ForcasNoNo(const EstruturaAnalisada& e, int caso, int n)
{
    std::string texto;
    // The case is used as an index unchecked here; TextoDaDica calls this with a case in
    // 1..NumCasos.
    const Real Fx = e.Cargas[caso][n][1], Fy = e.Cargas[caso][n][2];
    if (Fx != 0 || Fy != 0) texto += "\nCarga: Fx = " + FormatoGeral(Fx) + ", Fy = " + FormatoGeral(Fy);
    for (int s = 1; s <= e.NumApoios(); ++s) {
        // Several support rows may name the same node, and each that restrains a direction adds
        // its own line. A row that restrains neither has no reaction to show.
        if (e.NoApoio[s] != n || !(e.Restringido(s, 1) || e.Restringido(s, 2))) continue;
        texto += "\nReação:";
        if (e.Restringido(s, 1)) texto += " Rx = " + FormatoGeral(e.Resultados.Reacoes[caso][s][1]);
        // The comma is written just when both components are, so a support restrained along Y
        // alone reads "Reação: Ry = ...".
        if (e.Restringido(s, 1) && e.Restringido(s, 2)) texto += ",";
        if (e.Restringido(s, 2)) texto += " Ry = " + FormatoGeral(e.Resultados.Reacoes[caso][s][2]);
    }
    return texto;
}

} // namespace

// The numbers whole, in the tables' general form (twelve significant
// digits), where the labels round them to four.
std::string TextoDaDica(const EstruturaAnalisada& e, int caso, const ItemDiagrama& item)
{
    // Outside the range the tooltip keeps the geometry and leaves out force, displacements, loads
    // and reactions.
    const bool comCaso = caso >= 1 && caso <= e.NumCasos();
    const std::string numero = std::to_string(item.Numero);
    // The number is checked against the structure given, since an item may have been found in
    // another one.
    if (item.Tipo == ItemDiagrama::Barra && item.Numero >= 1 && item.Numero <= e.NumBarras()) {
        const int b = item.Numero;
        std::string texto = "Barra " + numero + ": nós " + std::to_string(e.Incidencias[b][1]) + " e " +
                            std::to_string(e.Incidencias[b][2]);
        if (comCaso) texto += "\nEsforço: " + FormatoGeral(e.Resultados.Esforcos[caso][b]);
        texto += "\nComprimento: " + FormatoGeral(e.Resultados.Comprimentos[b]);
        texto += "\nÁrea: " + FormatoGeral(e.Resultados.Areas[b]);
        return texto;
    }
    // Coordinates come first, then the displacements of the case, then what ForcasNoNo adds; its
    // lines begin with their own line break, so an unloaded, unsupported node leaves no blank
    // line.
    if (item.Tipo == ItemDiagrama::No && e.NoValido(item.Numero)) {
        const int n = item.Numero;
        std::string texto = "Nó " + numero + ": X = " + FormatoGeral(e.Coordenadas[n][1]) +
                            ", Y = " + FormatoGeral(e.Coordenadas[n][2]);
        if (comCaso)
            texto += "\ndx = " + FormatoGeral(e.Resultados.Deslocamentos[caso][n][1]) +
                     "\ndy = " + FormatoGeral(e.Resultados.Deslocamentos[caso][n][2]) + ForcasNoNo(e, caso, n);
        return texto;
    }
    // Nothing under the pointer, or a number outside the structure, gives an empty text.
    return {};
}
