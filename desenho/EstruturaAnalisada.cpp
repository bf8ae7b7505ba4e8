/*
 * Copies the shared arrays of the truss model and the latest results into one value of its own.
 */
#include "desenho/EstruturaAnalisada.h"

#include <algorithm>

#include "calculo/Perfil.h"

using namespace RotinasCalculo;

bool EstruturaAnalisada::Restringido(int s, int k) const
{
    return DirecaoRestrita(CodigoRestricao[s], k);
}

EstruturaAnalisada FotografaAnalise(const std::string& titulo)
{
    // Zeroed, because the loads below are added to what is there.
    EstruturaAnalisada e{};
    e.Titulo = titulo;
    // The results come first: NumNos() and the other counts that bound the loops below are read
    // from them.
    e.Resultados = RotinasCalculo::Resultados;
    for (int n = 1; n <= e.NumNos(); ++n)
        for (int k = 1; k <= 2; ++k) e.Coordenadas[n][k] = Coordenadas[n][k];
    for (int b = 1; b <= e.NumBarras(); ++b)
        for (int j = 1; j <= 2; ++j) e.Incidencias[b][j] = Incidencias[b][j];
    for (int s = 1; s <= e.NumApoios(); ++s) {
        e.NoApoio[s] = NoApoio[s];
        e.CodigoRestricao[s] = CodigoRestricao[s];
        for (int k = 1; k <= 2; ++k) e.DeslocPrescritos[s][k] = DeslocPrescritos[s][k];
    }
    // Each entry j of case lc loads node NoCarregado[j][lc].
    for (int lc = 1; lc <= e.NumCasos(); ++lc) {
        // Held to the table's size, so a wrong count cannot read past its rows.
        const int entradas = std::clamp(NumNosCarregados[lc], 0, MaxNosCarregados);
        for (int j = 1; j <= entradas; ++j) {
            const int n = NoCarregado[j][lc];
            if (!e.NoValido(n)) continue;
            for (int k = 1; k <= 2; ++k) e.Cargas[lc][n][k] += CargasNodais[j][k][lc];
        }
    }
    return e;
}
