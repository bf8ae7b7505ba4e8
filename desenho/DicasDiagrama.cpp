// What the pointer rests on in a diagram, and what its tooltip says.
#include <cmath>
#include <limits>

#include "desenho/CenaDiagrama.h"
#include "texto/Numeros.h"

namespace {

constexpr double AlcanceNo = 6, AlcanceBarra = 5;  // screen pixels

// Distance from p to the segment a–b.
double DistanciaAoSegmento(PontoPlano p, PontoPlano a, PontoPlano b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

} // namespace

ItemDiagrama ItemEm(const EstruturaAnalisada& e, const OpcoesDiagrama& opcoes, const Quadro& quadro,
                    const Enquadramento& enquadramento, double x, double y)
{
    Quadro tela = quadro;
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
    double melhor = AlcanceNo;
    for (int n = 1; n <= e.NumNos(); ++n) {
        const PontoPlano q = posicao(n);
        const double d = std::hypot(q.X - p.X, q.Y - p.Y);
        if (d <= melhor) {
            melhor = d;
            item = {ItemDiagrama::No, n};
        }
    }
    if (item.Tipo != ItemDiagrama::Nenhum) return item;
    melhor = AlcanceBarra;
    for (int b = 1; b <= e.NumBarras(); ++b) {
        if (!e.BarraValida(b)) continue;
        const double d = DistanciaAoSegmento(p, posicao(e.Incidencias[b][1]), posicao(e.Incidencias[b][2]));
        if (d <= melhor) {
            melhor = d;
            item = {ItemDiagrama::Barra, b};
        }
    }
    return item;
}

std::string TextoDaDica(const EstruturaAnalisada& e, int caso, const ItemDiagrama& item)
{
    const bool comCaso = caso >= 1 && caso <= e.NumCasos();
    const std::string numero = std::to_string(item.Numero);
    if (item.Tipo == ItemDiagrama::Barra && item.Numero >= 1 && item.Numero <= e.NumBarras()) {
        const int b = item.Numero;
        std::string texto = "Barra " + numero + ": nós " + std::to_string(e.Incidencias[b][1]) + " e " +
                            std::to_string(e.Incidencias[b][2]);
        if (comCaso) texto += "\nEsforço: " + TextoDoRelatorio(e.Resultados.Esforcos[caso][b], 14, 5);
        texto += "\nComprimento: " + TextoDoRelatorio(e.Resultados.Comprimentos[b], 14, 5);
        texto += "\nÁrea: " + TextoDoRelatorio(e.Resultados.Areas[b], 14, 7);
        return texto;
    }
    if (item.Tipo == ItemDiagrama::No && e.NoValido(item.Numero)) {
        const int n = item.Numero;
        std::string texto = "Nó " + numero + ": X = " + FormatoGeral(e.Coordenadas[n][1]) +
                            ", Y = " + FormatoGeral(e.Coordenadas[n][2]);
        if (comCaso)
            texto += "\ndx = " + TextoDoRelatorio(e.Resultados.Deslocamentos[caso][n][1], 14, 7) +
                     "\ndy = " + TextoDoRelatorio(e.Resultados.Deslocamentos[caso][n][2], 14, 7);
        return texto;
    }
    return {};
}
