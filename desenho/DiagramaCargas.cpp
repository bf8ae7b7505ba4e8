// Loads and reactions: the structure with the supports, an arrow for every
// load component of the case and one for every reaction component (another
// colour), each pointing as its sign says, its length growing with its
// value within a readable range; prescribed displacements marked by a
// dashed arrow. The arrow tells the sense, so a force's label is its
// magnitude alone ("100" beside a downward arrow). The labels are placed
// once every arrow is drawn, the prescribed displacements first, then the
// forces from the largest down, each at the first place about its arrow's
// free end that covers neither a line nor another label.
#include <algorithm>
#include <cmath>

#include "desenho/CenaDiagrama.h"
#include "texto/Numeros.h"

namespace {

constexpr double SetaMinima = 22, SetaMaxima = 60;  // screen pixels
constexpr double FolgaCarga = 3;    // between a load's point and its node
constexpr double FolgaReacao = 18;  // between a reaction's point and its node: past the support
constexpr double FolgaRotulo = 3;   // between an arrow and its label

// The places for the label of an arrow `comprimento` picture pixels long
// whose free end (a force's tail, a prescribed displacement's point) is
// `livre`, the arrow running from there along v (a unit vector along X or
// Y): beyond the free end; beside the arrow at that end, on either side;
// at the two corners beyond it; beside the arrow's middle.
std::vector<LugarRotulo> LugaresDaSeta(PontoPlano livre, PontoPlano v, double comprimento, double folga)
{
    const PontoPlano n{-v.Y, v.X}, menosN{v.Y, -v.X}, fora{-v.X, -v.Y};
    const auto em = [&](double aoLongo, double ao) {
        return PontoPlano{livre.X + v.X * aoLongo + n.X * ao, livre.Y + v.Y * aoLongo + n.Y * ao};
    };
    return {Lugar(em(-folga, 0), fora),
            Lugar(em(0, folga), n, v),
            Lugar(em(0, -folga), menosN, v),
            Lugar(em(-folga, folga), fora, n),
            Lugar(em(-folga, -folga), fora, menosN),
            Lugar(em(comprimento / 2, folga), n),
            Lugar(em(comprimento / 2, -folga), menosN)};
}

// The arrow of one component ends `folga` pixels before the node; its
// label's places are kept in `pedidos`.
void SetaComValor(CenaDiagrama& c, PontoPlano no, int k, Real valor, Real maior, double folga, const Cor& cor,
                  std::vector<PedidoRotulo>& pedidos)
{
    TracadorDiagrama& tr = c.tracador;
    const double kk = c.k();
    const PontoPlano u = Sentido(k, valor);
    const double comprimento =
        maior > 0 ? SetaMinima + (SetaMaxima - SetaMinima) * static_cast<double>(std::fabs(valor) / maior) : SetaMinima;
    const PontoPlano ponta{no.X - u.X * folga * kk, no.Y - u.Y * folga * kk};
    tr.Caneta(cor, 2);
    tr.Seta(ponta, u, comprimento, cor);
    const PontoPlano cauda{ponta.X - u.X * comprimento * kk, ponta.Y - u.Y * comprimento * kk};
    pedidos.push_back(
        {valor, cor, TextoDoValor(std::fabs(valor)), 0, LugaresDaSeta(cauda, u, comprimento * kk, FolgaRotulo * kk)});
}

bool Conta(Real valor, Real maior) { return valor != 0 && std::fabs(valor) >= 1e-9L * maior; }

void DesenhaCargasDoCaso(CenaDiagrama& c, std::vector<PedidoRotulo>& pedidos)
{
    Real maior = 0;
    for (int n = 1; n <= c.e.NumNos(); ++n)
        for (int k = 1; k <= 2; ++k) maior = std::max(maior, std::fabs(c.e.Cargas[c.caso][n][k]));
    for (int n = 1; n <= c.e.NumNos(); ++n)
        for (int k = 1; k <= 2; ++k) {
            const Real F = c.e.Cargas[c.caso][n][k];
            if (Conta(F, maior)) SetaComValor(c, c.No(n), k, F, maior, FolgaCarga, CoresDiagrama::Cargas, pedidos);
        }
}

void DesenhaReacoesDoCaso(CenaDiagrama& c, std::vector<PedidoRotulo>& pedidos)
{
    const auto& R = c.e.Resultados.Reacoes[c.caso];
    Real maior = 0;
    for (int s = 1; s <= c.e.NumApoios(); ++s)
        for (int k = 1; k <= 2; ++k) maior = std::max(maior, std::fabs(R[s][k]));
    for (int s = 1; s <= c.e.NumApoios(); ++s) {
        if (!c.e.NoValido(c.e.NoApoio[s])) continue;
        for (int k = 1; k <= 2; ++k)
            if (Conta(R[s][k], maior) && std::isfinite(R[s][k]))
                SetaComValor(c, c.No(c.e.NoApoio[s]), k, R[s][k], maior, FolgaReacao, CoresDiagrama::Reacoes, pedidos);
    }
}

// A restrained direction with a prescribed displacement other than 0.
bool TemPrescrito(const EstruturaAnalisada& e, int s, int k) { return e.Restringido(s, k) && e.DeslocPrescritos[s][k] != 0; }

// Leaving the node the way it is moved, one arrow's length long; its label
// says the value with its sign, as an equation does.
bool DesenhaPrescritos(CenaDiagrama& c, std::vector<PedidoRotulo>& pedidos)
{
    TracadorDiagrama& tr = c.tracador;
    const double kk = c.k();
    bool algum = false;
    for (int s = 1; s <= c.e.NumApoios(); ++s) {
        if (!c.e.NoValido(c.e.NoApoio[s])) continue;
        for (int k = 1; k <= 2; ++k) {
            if (!TemPrescrito(c.e, s, k)) continue;
            const Real d = c.e.DeslocPrescritos[s][k];
            const PontoPlano u = Sentido(k, d), no = c.No(c.e.NoApoio[s]);
            const PontoPlano ponta{no.X + u.X * SetaMinima * kk, no.Y + u.Y * SetaMinima * kk};
            tr.Caneta(CoresDiagrama::Prescritos, 1.5, true);
            tr.Seta(ponta, u, SetaMinima, CoresDiagrama::Prescritos);
            pedidos.push_back({d, CoresDiagrama::Prescritos,
                               std::string(k == 1 ? "dx" : "dy") + " = " + TextoDoValor(d), 0,
                               LugaresDaSeta(ponta, {-u.X, -u.Y}, SetaMinima * kk, FolgaRotulo * kk)});
            algum = true;
        }
    }
    return algum;
}

} // namespace

void DesenhaCargas(CenaDiagrama& c)
{
    TracadorDiagrama& tr = c.tracador;
    tr.Caneta(CoresDiagrama::CinzaEscuro, 2);
    DesenhaBarras(c, false);
    DesenhaApoios(c, CoresDiagrama::CinzaEscuro);
    if (c.caso == 0) return;
    std::vector<PedidoRotulo> forcas, prescritos;
    DesenhaCargasDoCaso(c, forcas);
    DesenhaReacoesDoCaso(c, forcas);
    std::vector<EntradaLegenda> legenda = {{CoresDiagrama::Cargas, "cargas", true}, {CoresDiagrama::Reacoes, "reações", true}};
    if (DesenhaPrescritos(c, prescritos)) legenda.push_back({CoresDiagrama::Prescritos, "deslocamento prescrito", false, true});
    DesenhaLegenda(c, legenda);
    if (!c.opcoes.MostrarValores) return;
    EscrevePorValor(tr, std::move(prescritos));
    EscrevePorValor(tr, std::move(forcas));
}
