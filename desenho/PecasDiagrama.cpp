// The pieces that every diagram draws: bars, supports, legends, values.
#include <algorithm>
#include <cmath>
#include <string>

#include "desenho/CenaDiagrama.h"
#include "texto/Numeros.h"

std::string TextoDoValor(Real valor) { return FormatoSignificativo(valor, AlgarismosDosValores); }

void EscrevePorValor(TracadorDiagrama& tr, std::vector<PedidoRotulo> pedidos)
{
    std::stable_sort(pedidos.begin(), pedidos.end(), [](const PedidoRotulo& a, const PedidoRotulo& b) {
        return std::fabs(a.valor) > std::fabs(b.valor);
    });
    for (const PedidoRotulo& p : pedidos) {
        tr.Fonte(AlturaRotulo, p.cor);
        tr.Rotulo(p.lugares, p.texto, p.angulo, p.dono, p.cobreLinhas);
    }
}

void DesenhaBarras(CenaDiagrama& c, bool desenhadas)
{
    for (int b = 1; b <= c.e.NumBarras(); ++b) {
        if (!c.e.BarraValida(b)) continue;
        const int ni = c.e.Incidencias[b][1], nf = c.e.Incidencias[b][2];
        if (desenhadas) {
            c.tracador.Linha(c.NoDesenhado(ni), c.NoDesenhado(nf), b);
        } else {
            c.tracador.Linha(c.No(ni), c.No(nf), b);
        }
    }
}

namespace {

// A triangle with its apex on the node, pointing along (ux, uy) towards it
// (its base 12 pixels back), and the line it stands on: right under the
// base when the support is fixed, 3 pixels further on rollers.
void Apoio(TracadorDiagrama& tr, PontoPlano no, double ux, double uy, bool rolos, const Cor& cor)
{
    const double k = tr.Ampliacao(), altura = 12 * k, meia = 7 * k;
    const PontoPlano base{no.X - ux * altura, no.Y - uy * altura};
    tr.Poligono({no, {base.X - uy * meia, base.Y + ux * meia}, {base.X + uy * meia, base.Y - ux * meia}}, cor);
    const double afastamento = altura + (rolos ? 4 * k : 1 * k), largo = 11 * k;
    const PontoPlano chao{no.X - ux * afastamento, no.Y - uy * afastamento};
    tr.Linha({chao.X - uy * largo, chao.Y + ux * largo}, {chao.X + uy * largo, chao.Y - ux * largo});
}

} // namespace

void DesenhaApoio(TracadorDiagrama& tr, PontoPlano no, bool restritoX, bool restritoY, const Cor& cor)
{
    if (restritoY) {
        Apoio(tr, no, 0, -1, !restritoX, cor);  // under the node, pointing up at it
    } else if (restritoX) {
        Apoio(tr, no, 1, 0, true, cor);  // at its left, pointing right at it
    }
}

void DesenhaApoios(CenaDiagrama& c, const Cor& cor)
{
    c.tracador.Caneta(cor, 1.5);
    for (int s = 1; s <= c.e.NumApoios(); ++s) {
        const int n = c.e.NoApoio[s];
        if (c.e.NoValido(n)) DesenhaApoio(c.tracador, c.No(n), c.e.Restringido(s, 1), c.e.Restringido(s, 2), cor);
    }
}

// On a white band, so that it stays readable over a zoomed structure; no
// label written after it takes its place.
void DesenhaLegenda(CenaDiagrama& c, const std::vector<EntradaLegenda>& entradas)
{
    TracadorDiagrama& tr = c.tracador;
    const double k = c.k();
    const double y = tr.Altura() - 14 * k;
    tr.Fonte(AlturaRotulo, CoresDiagrama::Preto);
    double fim = 10 * k;
    for (const EntradaLegenda& entrada : entradas) fim += 28 * k + tr.LarguraTexto(entrada.texto) + 16 * k;
    tr.Poligono({{4 * k, y - 10 * k}, {fim - 10 * k, y - 10 * k}, {fim - 10 * k, y + 10 * k}, {4 * k, y + 10 * k}},
                CoresDiagrama::Branco);
    tr.Reserva({4 * k, y - 10 * k}, {fim - 10 * k, y + 10 * k});
    double x = 10 * k;
    for (const EntradaLegenda& entrada : entradas) {
        if (entrada.seta) {
            tr.Caneta(entrada.cor, 2);
            tr.Seta({x + 22 * k, y}, {1, 0}, 22, entrada.cor);
        } else {
            tr.Caneta(entrada.cor, 5, entrada.tracejada);
            tr.Linha({x, y}, {x + 22 * k, y});
        }
        x += 28 * k;
        tr.Rotulo({x, y}, entrada.texto, 0, AlinhamentoH::Esquerda, AlinhamentoV::Meio, false, false);
        x += tr.LarguraTexto(entrada.texto) + 16 * k;
    }
}
