// The analysis of the truss at the model's limits (180 nodes, 500 bars, a
// profile of 10000 terms, three load cases): the six steps together, and the
// whole road of quovara-calc (read, analyse, write the report).
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Limite.h"
#include "calculo/Calcula.h"
#include "calculo/Perfil.h"
#include "calculo/RotinasCalculo.h"

using namespace RotinasCalculo;

namespace {

// Floating-point operations of the profile factorisation: per column j and
// row i = m_j..j, one multiply and one subtract for each r of the dot
// product, one division above the diagonal, one square root on it.
double OperacoesDaFatoracao()
{
    double operacoes = 0;
    for (int j = 1; j <= NumEquacoes; ++j) {
        const int mj = PrimeiraLinha(j);
        for (int i = mj; i <= j; ++i) {
            const int m = std::max(PrimeiraLinha(i), mj);
            operacoes += 2.0 * (i - m) + 1;
        }
    }
    return operacoes;
}

void Contadores(benchmark::State& state)
{
    const double operacoes = OperacoesDaFatoracao();
    state.counters["termos"] = EnderecoDiagonal[NumEquacoes];
    state.counters["flop_fatoracao"] = operacoes;
    state.counters["flop_fatoracao_por_s"] =
        benchmark::Counter(operacoes, benchmark::Counter::kIsIterationInvariantRate);
}

void SeisEtapas(benchmark::State& state)
{
    LeLimite();
    for (auto _ : state) benchmark::DoNotOptimize(Calcula(NomeDoLimite()));
    Contadores(state);
}
BENCHMARK(SeisEtapas)->Unit(benchmark::kMicrosecond);

void LeAnalisaEscreve(benchmark::State& state)
{
    for (auto _ : state) {
        LeLimite();
        benchmark::DoNotOptimize(Calcula(NomeDoLimite()));
    }
    Contadores(state);
}
BENCHMARK(LeAnalisaEscreve)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
