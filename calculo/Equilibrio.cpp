#include "calculo/Equilibrio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calculo/Modelo.h"
#include "calculo/Perfil.h"
#include "calculo/PreservaFlags.h"
#include "calculo/Resultados.h"
#include "texto/Numeros.h"

namespace RotinasCalculo {

namespace {

// Forces at a point add to the sums: Fx, Fy and the moment about the
// origin, x·Fy - y·Fx.
struct Somas {
    Real Fx = 0, Fy = 0, M = 0;
    void Soma(int no, Real fx, Real fy)
    {
        Fx += fx;
        Fy += fy;
        M += Coordenadas[no][1] * fy - Coordenadas[no][2] * fx;
    }
};

// A residual rounded to two significant digits, then written in the
// shortest form: "3.6E-13", "500", "0" (without a sign).
std::string Residuo(Real valor)
{
    Real arredondado;
    if (!TextoEhReal(FormataC("%.1LE", valor), arredondado)) return FormataC("%LG", valor);
    return FormataC("%.10LG", arredondado + 0.0L);
}

// The largest distance of a node from the origin: the lever of the moments.
Real MaiorBraco()
{
    Real braco = 0;
    for (int n = 1; n <= Resultados.NumNos; ++n)
        braco = std::max(braco, std::hypot(Coordenadas[n][1], Coordenadas[n][2]));
    return braco;
}

// A prescribed value in a free direction of a support is a spring to the
// ground: it pulls the node back by its stiffness times the displacement.
// The report gives that direction no reaction, but the spring's force holds
// the structure as a reaction does.
Real ForcaDaMola(int lc, int s, int k)
{
    const Real rigidez = DeslocPrescritos[s][k];
    if (rigidez == 0 || DirecaoRestrita(CodigoRestricao[s], k)) return 0;
    return -rigidez * Resultados.Deslocamentos[lc][NoApoio[s]][k];
}

Constatacao EquilibrioDoCaso(int lc, Real braco)
{
    Somas somas;
    Real maiorCarga = 0, maiorReacao = 0;
    for (int j = 1; j <= NumNosCarregados[lc]; ++j) {
        const Real fx = CargasNodais[j][1][lc], fy = CargasNodais[j][2][lc];
        somas.Soma(NoCarregado[j][lc], fx, fy);
        maiorCarga = std::max({maiorCarga, std::fabs(fx), std::fabs(fy)});
    }
    for (int s = 1; s <= Resultados.NumApoios; ++s) {
        const Real rx = Resultados.Reacoes[lc][s][1] + ForcaDaMola(lc, s, 1);
        const Real ry = Resultados.Reacoes[lc][s][2] + ForcaDaMola(lc, s, 2);
        somas.Soma(NoApoio[s], rx, ry);
        maiorReacao = std::max({maiorReacao, std::fabs(rx), std::fabs(ry)});
    }
    // Without loads (a settlement alone), the reactions set the scale.
    const Real forca = maiorCarga > 0 ? maiorCarga : maiorReacao;
    const Real momento = forca * (braco > 0 ? braco : 1);
    // Written so that a NaN fails the test too.
    const bool fecha = std::fabs(somas.Fx) <= LimiteDoResiduo * forca &&
                       std::fabs(somas.Fy) <= LimiteDoResiduo * forca &&
                       std::fabs(somas.M) <= LimiteDoResiduo * momento;
    Constatacao c;
    c.Sobre = Assunto::Equilibrio;
    c.Tipo = fecha ? Gravidade::Informacao : Gravidade::Aviso;
    c.Texto = "Caso " + std::to_string(lc) + ": \u03A3Fx = " + Residuo(somas.Fx) + ", \u03A3Fy = " +
              Residuo(somas.Fy) + ", \u03A3M = " + Residuo(somas.M) + " (maior carga " +
              FormataC("%.10LG", maiorCarga) + ")";
    if (!fecha) c.Texto += ": as reações não equilibram as cargas";
    return c;
}

} // namespace

Constatacoes ConfereEquilibrio()
{
    if (!Resultados.Completos) return {};
    PreservaFlags flags;
    const Real braco = MaiorBraco();
    Constatacoes lista;
    for (int lc = 1; lc <= Resultados.NumCasos; ++lc) lista.push_back(EquilibrioDoCaso(lc, braco));
    return lista;
}

} // namespace RotinasCalculo
