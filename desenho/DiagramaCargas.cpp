// Loads and reactions: the structure with the supports, an arrow for every
// load component of the case and one for every reaction component (another
// colour), each pointing as its sign says, its length growing with its
// value within a readable range, the value beside its tail; prescribed
// displacements marked by a dashed arrow and their value.
#include <algorithm>
#include <cmath>

#include "desenho/CenaDiagrama.h"
#include "texto/Numeros.h"

namespace {

constexpr double SetaMinima = 22, SetaMaxima = 60;  // screen pixels
constexpr double FolgaCarga = 3;    // between a load's point and its node
constexpr double FolgaReacao = 18;  // between a reaction's point and its node: past the support

// Unit vector of a component along X (k = 1) or Y (k = 2) of sign `valor`,
// in the picture (y downwards).
PontoPlano Sentido(int k, Real valor)
{
    const double s = valor < 0 ? -1 : 1;
    return k == 1 ? PontoPlano{s, 0} : PontoPlano{0, -s};
}

// The arrow of one component ends `folga` pixels before the node; its value
// stands beyond its tail.
void SetaComValor(CenaDiagrama& c, PontoPlano no, int k, Real valor, Real maior, double folga, const Cor& cor,
                  const std::string& texto)
{
    TracadorDiagrama& tr = c.tracador;
    const double kk = c.k();
    const PontoPlano u = Sentido(k, valor);
    const double comprimento =
        maior > 0 ? SetaMinima + (SetaMaxima - SetaMinima) * static_cast<double>(std::fabs(valor) / maior) : SetaMinima;
    const PontoPlano ponta{no.X - u.X * folga * kk, no.Y - u.Y * folga * kk};
    tr.Caneta(cor, 2);
    tr.Seta(ponta, u, comprimento, cor);
    if (!c.opcoes.MostrarValores) return;
    const PontoPlano cauda{ponta.X - u.X * (comprimento + 3) * kk, ponta.Y - u.Y * (comprimento + 3) * kk};
    tr.Fonte(AlturaRotulo, cor);
    if (k == 2) {
        tr.Rotulo(cauda, texto, 0, AlinhamentoH::Centro, u.Y > 0 ? AlinhamentoV::Base : AlinhamentoV::Topo);
    } else {
        tr.Rotulo(cauda, texto, 0, u.X > 0 ? AlinhamentoH::Direita : AlinhamentoH::Esquerda, AlinhamentoV::Meio);
    }
}

bool Conta(Real valor, Real maior) { return valor != 0 && std::fabs(valor) >= 1e-9L * maior; }

void DesenhaCargasDoCaso(CenaDiagrama& c)
{
    Real maior = 0;
    for (int n = 1; n <= c.e.NumNos(); ++n)
        for (int k = 1; k <= 2; ++k) maior = std::max(maior, std::fabs(c.e.Cargas[c.caso][n][k]));
    for (int n = 1; n <= c.e.NumNos(); ++n)
        for (int k = 1; k <= 2; ++k) {
            const Real F = c.e.Cargas[c.caso][n][k];
            if (Conta(F, maior)) SetaComValor(c, c.No(n), k, F, maior, FolgaCarga, CoresDiagrama::Cargas, FormatoGeral(F));
        }
}

void DesenhaReacoesDoCaso(CenaDiagrama& c)
{
    const auto& R = c.e.Resultados.Reacoes[c.caso];
    Real maior = 0;
    for (int s = 1; s <= c.e.NumApoios(); ++s)
        for (int k = 1; k <= 2; ++k) maior = std::max(maior, std::fabs(R[s][k]));
    for (int s = 1; s <= c.e.NumApoios(); ++s) {
        if (!c.e.NoValido(c.e.NoApoio[s])) continue;
        for (int k = 1; k <= 2; ++k)
            if (Conta(R[s][k], maior) && std::isfinite(R[s][k]))
                SetaComValor(c, c.No(c.e.NoApoio[s]), k, R[s][k], maior, FolgaReacao, CoresDiagrama::Reacoes,
                             TextoDoRelatorio(R[s][k], 12, 5));
    }
}

// A restrained direction with a prescribed displacement other than 0.
bool TemPrescrito(const EstruturaAnalisada& e, int s, int k) { return e.Restringido(s, k) && e.DeslocPrescritos[s][k] != 0; }

bool DesenhaPrescritos(CenaDiagrama& c)
{
    bool algum = false;
    for (int s = 1; s <= c.e.NumApoios(); ++s) {
        if (!c.e.NoValido(c.e.NoApoio[s])) continue;
        for (int k = 1; k <= 2; ++k) {
            if (!TemPrescrito(c.e, s, k)) continue;
            const Real d = c.e.DeslocPrescritos[s][k];
            // Leaving the node the way it is moved: the point one arrow's length on.
            const PontoPlano u = Sentido(k, d), no = c.No(c.e.NoApoio[s]);
            const double kk = c.k();
            const PontoPlano ponta{no.X + u.X * SetaMinima * kk, no.Y + u.Y * SetaMinima * kk};
            const std::string texto = std::string(k == 1 ? "dx" : "dy") + " = " + TextoDoRelatorio(d, 14, 7);
            TracadorDiagrama& tr = c.tracador;
            tr.Caneta(CoresDiagrama::Prescritos, 1.5, true);
            tr.Seta(ponta, u, SetaMinima, CoresDiagrama::Prescritos);
            if (c.opcoes.MostrarValores) {
                tr.Fonte(AlturaRotulo, CoresDiagrama::Prescritos);
                tr.Rotulo({ponta.X + (k == 1 ? u.X * 3 * kk : 4 * kk), ponta.Y + (k == 2 ? u.Y * 3 * kk : 0)}, texto, 0,
                          k == 1 && u.X < 0 ? AlinhamentoH::Direita : AlinhamentoH::Esquerda,
                          k == 2 ? (u.Y > 0 ? AlinhamentoV::Topo : AlinhamentoV::Base) : AlinhamentoV::Meio);
            }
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
    DesenhaCargasDoCaso(c);
    DesenhaReacoesDoCaso(c);
    std::vector<EntradaLegenda> legenda = {{CoresDiagrama::Cargas, "cargas", true}, {CoresDiagrama::Reacoes, "reações", true}};
    if (DesenhaPrescritos(c)) legenda.push_back({CoresDiagrama::Prescritos, "deslocamento prescrito", false, true});
    DesenhaLegenda(c, legenda);
}
