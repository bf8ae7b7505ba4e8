// The check of the structure on the truss at the model's limits
// (exemplos/limite.dat: 180 nodes, 500 bars, 12 fixed nodes, three load
// cases): the whole check before an analysis, its search for mechanisms
// alone, and the equilibrium after the analysis.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "arquivos/EstadoEntrada.h"
#include "arquivos/Leitor.h"
#include "calculo/Calcula.h"
#include "calculo/ConfereEstrutura.h"
#include "calculo/Equilibrio.h"
#include "calculo/Mecanismos.h"

using namespace RotinasCalculo;

namespace {

const std::string Limite = std::string(QUOVARA_EXEMPLOS) + "/limite.dat";

void Le()
{
    static ConfiguracaoDesenho configuracao;
    static EstadoEntrada estado(configuracao);
    std::int32_t NumErro = 0;
    Abrir(estado, Limite, NumErro, nullptr);
    if (NumErro != 0) std::abort();
}

void Confere(benchmark::State& state)
{
    Le();
    for (auto _ : state) benchmark::DoNotOptimize(ConfereEstrutura());
}
BENCHMARK(Confere)->Unit(benchmark::kMicrosecond);

void SoMecanismos(benchmark::State& state)
{
    Le();
    for (auto _ : state) benchmark::DoNotOptimize(Mecanismos());
}
BENCHMARK(SoMecanismos)->Unit(benchmark::kMicrosecond);

// The report goes to a scratch folder; only the equilibrium is timed.
void Equilibrio(benchmark::State& state)
{
    Le();
    std::string pasta = "/tmp/quovara-bench-XXXXXX";
    if (!mkdtemp(pasta.data())) std::abort();
    Calcula(pasta + "/limite.dat");
    for (auto _ : state) benchmark::DoNotOptimize(ConfereEquilibrio());
}
BENCHMARK(Equilibrio)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
