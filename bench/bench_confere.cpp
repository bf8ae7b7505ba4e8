// The check of the structure on the truss at the model's limits
// (exemplos/limite.dat: 180 nodes, 500 bars, 12 fixed nodes, three load
// cases): the whole check before an analysis, its search for mechanisms
// alone, and the equilibrium after the analysis.
#include <benchmark/benchmark.h>

#include "bench/Limite.h"
#include "calculo/Calcula.h"
#include "calculo/ConfereEstrutura.h"
#include "calculo/Equilibrio.h"
#include "calculo/Mecanismos.h"

using namespace RotinasCalculo;

namespace {

void Confere(benchmark::State& state)
{
    LeLimite();
    for (auto _ : state) benchmark::DoNotOptimize(ConfereEstrutura());
}
BENCHMARK(Confere)->Unit(benchmark::kMicrosecond);

void SoMecanismos(benchmark::State& state)
{
    LeLimite();
    for (auto _ : state) benchmark::DoNotOptimize(Mecanismos());
}
BENCHMARK(SoMecanismos)->Unit(benchmark::kMicrosecond);

// The report goes to a scratch folder; only the equilibrium is timed.
void Equilibrio(benchmark::State& state)
{
    LeLimite();
    Calcula(NomeDoLimite());
    for (auto _ : state) benchmark::DoNotOptimize(ConfereEquilibrio());
}
BENCHMARK(Equilibrio)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
