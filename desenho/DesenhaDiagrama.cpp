// A diagram drawn: the scene of the view asked for, and where it puts the nodes.
#include "desenho/CenaDiagrama.h"

// Column 1 of Coordenadas is X and column 2 is Y; nodes are numbered from 1.
PontoPlano CenaDiagrama::No(int n) const { return {t.X(e.Coordenadas[n][1]), t.Y(e.Coordenadas[n][2])}; }

PontoPlano CenaDiagrama::NoDesenhado(int n) const
{
    Real X, Y;
    // Fills X and Y in model units; the transform is the same as in No, so both positions of a
    // node can be compared in the picture.
    PosicaoComFator(e, opcoes, fator, n, X, Y);
    return {t.X(X), t.Y(Y)};
}

Desenho DesenhaDiagrama(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, const Quadro& quadro,
                        const Enquadramento& enquadramento)
{
    Desenho d;
    d.reserve(4096);
    TracadorDiagrama tracador(d, quadro);
    // Goes in before the view's own items, which are painted over it in list order.
    d.push_back(PreencheRetangulo{0, 0, tracador.Largura() + 1, tracador.Altura() + 1, CoresDiagrama::Branco});
    CenaDiagrama cena{e, opcoes, TransformacaoDoDiagrama(e, opcoes, quadro, enquadramento), tracador,
                      CasoValido(e, opcoes.Caso), FatorEmUso(e, opcoes)};
    // `cena` refers to locals and arguments of this call, so the views must not keep it.
    switch (opcoes.vista) {
    case Vista::Deformada: DesenhaDeformada(cena); break;
    case Vista::EsforcosNormais: DesenhaEsforcos(cena); break;
    case Vista::CargasEReacoes: DesenhaCargas(cena); break;
    }
    return d;
}
