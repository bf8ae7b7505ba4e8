/*
 * Records the undeformed structure with its numbers, using the same scene, transformation and
 * tracer as the result diagrams. One scene serves every step: the bars and supports go down first,
 * then the node labels, then the bar labels, all through a tracer that appends to the returned
 * record.
 */
#include "desenho/DiagramaNumeracao.h"

#include <string>

#include "desenho/CenaDiagrama.h"

namespace {

const Cor CorDosNos{0, 60, 160};

// A dot on every node, its number above it at the right.
void NumerosDosNos(CenaDiagrama& c)
{
    TracadorDiagrama& tr = c.tracador;
    const double k = c.k(), r = 2.5 * k;
    tr.Fonte(AlturaRotulo, CorDosNos);
    for (int n = 1; n <= c.e.NumNos(); ++n) {
        const PontoPlano p = c.No(n);
        // The dot is a square of side 2r, so 5 pixels when k is 1.
        tr.Poligono({{p.X - r, p.Y - r}, {p.X + r, p.Y - r}, {p.X + r, p.Y + r}, {p.X - r, p.Y + r}}, CorDosNos);
        tr.Rotulo({p.X + 3 * k, p.Y - 3 * k}, std::to_string(n), 0, AlinhamentoH::Esquerda, AlinhamentoV::Base);
    }
}

// Every bar's number on its middle, upright.
void NumerosDasBarras(CenaDiagrama& c)
{
    TracadorDiagrama& tr = c.tracador;
    tr.Fonte(AlturaRotulo, CoresDiagrama::Preto);
    for (int b = 1; b <= c.e.NumBarras(); ++b) {
        if (!c.e.BarraValida(b)) continue;
        const PontoPlano a = c.No(c.e.Incidencias[b][1]), f = c.No(c.e.Incidencias[b][2]);
        tr.Rotulo({(a.X + f.X) / 2, (a.Y + f.Y) / 2}, std::to_string(b), 0, AlinhamentoH::Centro, AlinhamentoV::Meio);
    }
}

} // namespace

Desenho DesenhaNumeracao(const EstruturaAnalisada& e, const Quadro& quadro)
{
    Desenho d;
    d.reserve(4096);
    TracadorDiagrama tracador(d, quadro);
    d.push_back(PreencheRetangulo{0, 0, tracador.Largura() + 1, tracador.Altura() + 1, CoresDiagrama::Branco});
    // The structure as it stands: no case, no factor.
    OpcoesDiagrama opcoes;
    // In the transformation this view, with case 0, sets only the margins: 46 at the base and 30
    // on the other sides.
    opcoes.vista = Vista::EsforcosNormais;
    opcoes.Caso = 0;
    CenaDiagrama cena{e, opcoes, TransformacaoDoDiagrama(e, opcoes, quadro), tracador, 0, 1};
    tracador.Caneta(CoresDiagrama::Cinza, 1.5);
    DesenhaBarras(cena, false);
    DesenhaApoios(cena, CoresDiagrama::CinzaEscuro);
    NumerosDosNos(cena);
    NumerosDasBarras(cena);
    return d;
}
