/*
 * Builds the self-contained record a report is made from by copying out of the model's global
 * arrays. The structure snapshot is taken first, because both copy helpers take their bar and case
 * counts from it. The findings and the equilibrium come from the finished command's result
 * instead.
 */
#include "comandos/DadosRelatorio.h"

#include <algorithm>
#include <ctime>

using namespace RotinasCalculo;

namespace {

// The local date and time as a Brazilian reader writes them.
std::string Agora()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    char texto[32] = "";
    if (localtime_r(&t, &local)) std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M", &local);
    return texto;
}

void CopiaPropriedades(DadosRelatorio& d)
{
    // Both counts are held to the array bounds, so the loops below stay inside Elasticidade and
    // Area; a negative count becomes 0 and copies nothing.
    d.NumMateriais = std::clamp(NumMateriais, 0, MaxMateriais);
    d.NumSecoes = std::clamp(NumSecoes, 0, MaxSecoes);
    for (int m = 1; m <= d.NumMateriais; ++m) d.Elasticidade[m] = PropElasticas[m][1];
    for (int s = 1; s <= d.NumSecoes; ++s) d.Area[s] = PropSecoes[s][1];
    for (int b = 1; b <= d.Estrutura.NumBarras(); ++b) {
        d.MaterialDaBarra[b] = MaterialDaBarra[b];
        d.SecaoDaBarra[b] = SecaoDaBarra[b];
    }
}

void CopiaCasos(DadosRelatorio& d, const EstadoEntrada& estado)
{
    for (int lc = 1; lc <= d.Estrutura.NumCasos(); ++lc) {
        // A case past the titles held by the input state gets an empty one, which keeps both
        // vectors at one element per case.
        d.TitulosDosCasos.push_back(lc <= estado.NumCasos() ? estado.TituloDoCaso(lc) : std::string());
        std::vector<EntradaDeCarga> entradas;
        const int n = std::clamp(NumNosCarregados[lc], 0, MaxNosCarregados);
        for (int j = 1; j <= n; ++j) entradas.push_back({NoCarregado[j][lc], CargasNodais[j][1][lc], CargasNodais[j][2][lc]});
        d.CargasDosCasos.push_back(std::move(entradas));
    }
}

} // namespace

DadosRelatorio FotografaRelatorio(const EstadoEntrada& estado, const std::string& NomeArquivo,
                                  const ResultadoComando& calculo, const std::string& programa)
{
    DadosRelatorio d;
    d.NomeArquivo = NomeArquivo;
    d.Data = Agora();
    d.Programa = programa;
    d.Estrutura = FotografaAnalise(estado.Configuracao.Titulo);
    CopiaPropriedades(d);
    CopiaCasos(d, estado);
    d.Verificacao = calculo.Constatacoes;
    d.Equilibrio = calculo.Equilibrio;
    return d;
}
