// The results of the truss at the model's limits (180 nodes, 500 bars,
// three load cases) handed in: the whole PDF report (33 A4 pages: every
// table, the structure's picture, three diagrams per case) and the CSV of
// every result with all its digits, in one file or one file per table.
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include "comandos/ResultadosCsv.h"
#include "bench/Limite.h"
#include "relatorio/DocumentoRelatorio.h"

namespace {

// exemplos/limite.dat read and analysed, once, and its report's data.
const DadosRelatorio& Dados()
{
    static const std::unique_ptr<DadosRelatorio> dados = [] {
        const EstadoEntrada& estado = LeEstadoDoLimite();
        const ResultadoComando calculo = ExecutaCalcula(NomeDoLimite(), TextoDoRelatorio::NaoLer);
        if (!calculo.Concluido()) std::abort();
        return std::make_unique<DadosRelatorio>(FotografaRelatorio(estado, NomeDoLimite(), calculo, "Quovara"));
    }();
    return *dados;
}

std::string NaPasta(const std::string& nome) { return NomeDoLimite().substr(0, NomeDoLimite().rfind('/') + 1) + nome; }

// The document laid out, its PDF in memory.
void RelatorioPdfEmMemoria(benchmark::State& state)
{
    const DadosRelatorio& d = Dados();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = RelatorioPdf(d).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(RelatorioPdfEmMemoria)->Unit(benchmark::kMillisecond);

// What --pdf does after the analysis: the document written as a file.
void RelatorioPdfGravado(benchmark::State& state)
{
    const DadosRelatorio& d = Dados();
    for (auto _ : state)
        if (!ExecutaRelatorioPdf(d, NaPasta("limite.pdf"), NomeDoLimite()).Concluido()) state.SkipWithError("não gravou");
}
BENCHMARK(RelatorioPdfGravado)->Unit(benchmark::kMillisecond);

// What --csv does after the analysis: one file, or one file per table.
void CsvGravado(benchmark::State& state)
{
    const DadosRelatorio& d = Dados();
    OpcoesCsv opcoes;
    opcoes.UmArquivoPorTabela = state.range(0) != 0;
    for (auto _ : state)
        if (!ExecutaCsv(d, opcoes, NaPasta("limite.csv"), NomeDoLimite()).Concluido()) state.SkipWithError("não gravou");
    state.SetLabel(opcoes.UmArquivoPorTabela ? "um arquivo por tabela" : "um arquivo");
}
BENCHMARK(CsvGravado)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The text of the one file alone, in memory.
void CsvEmMemoria(benchmark::State& state)
{
    const DadosRelatorio& d = Dados();
    for (auto _ : state) benchmark::DoNotOptimize(CsvDosResultados(d, SeparadorCsv::PontoEVirgula));
}
BENCHMARK(CsvEmMemoria)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
