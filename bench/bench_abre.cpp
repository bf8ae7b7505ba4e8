// What a user waits for most: exemplos/limite.dat (180 nodes, 500 bars,
// three load cases) opened as the window opens it, through the same
// command cores: read into the model and the six tables, the structure
// drawn and desenho.wmf written, analysed with its report written and read
// back as the results tab shows it, and the diagrams built for the
// first view. Then, apart, the same with the drawing and the diagram
// painted as the window paints them, at its picture size, 787 × 379.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/Limite.h"
#include "comandos/Comandos.h"
#include "desenho/Diagramas.h"
#include "desenho/EstruturaAnalisada.h"
#include "desenho/PintaDesenho.h"

namespace {

constexpr int Largura = 787, Altura = 379;

const std::string& Arquivo()
{
    static const std::string nome = std::string(QUOVARA_EXEMPLOS) + "/limite.dat";
    return nome;
}

struct Aberto {
    Desenho desenho;
    std::unique_ptr<EstruturaAnalisada> analisada = std::make_unique<EstruturaAnalisada>();
    Desenho diagrama;
    std::size_t relatorio = 0;
};

// Abrir: read, tables filled and drawn; then Calcula with its report's
// text; then the diagram of the first view and case.
void Abre(EstadoEntrada& estado, Aberto& a)
{
    const ResultadoComando aberto = ExecutaAbrir(estado, Arquivo(), nullptr, [&] {
        const ResultadoComando desenho = ExecutaDesenha(
            estado.Configuracao, Largura, Altura, 0, [&](const Desenho& d) { a.desenho = d; }, Arquivo());
        if (!desenho.Concluido()) std::abort();
    });
    if (!aberto.Concluido()) std::abort();
    const ResultadoComando calculo = ExecutaCalcula(NomeDoLimite(), TextoDoRelatorio::Ler);
    if (!calculo.Concluido()) std::abort();
    a.relatorio = calculo.Relatorio.size();
    *a.analisada = FotografaAnalise(estado.Configuracao.Titulo);
    a.diagrama = DesenhaDiagrama(*a.analisada, OpcoesDiagrama{}, Quadro{Largura, Altura});
}

void AbreLimite(benchmark::State& state)
{
    // desenho.wmf goes into the scratch folder.
    std::filesystem::current_path(std::filesystem::path(NomeDoLimite()).parent_path());
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    Aberto a;
    for (auto _ : state) {
        Abre(estado, a);
        benchmark::DoNotOptimize(a.relatorio);
    }
    state.counters["registros"] = static_cast<double>(a.desenho.size() + a.diagrama.size());
}
BENCHMARK(AbreLimite)->Unit(benchmark::kMillisecond)->MinTime(2);

void AbreLimiteEPinta(benchmark::State& state)
{
    std::filesystem::current_path(std::filesystem::path(NomeDoLimite()).parent_path());
    ConfiguracaoDesenho configuracao;
    EstadoEntrada estado(configuracao);
    Aberto a;
    QImage diagrama(Largura, Altura, QImage::Format_RGB32);
    for (auto _ : state) {
        Abre(estado, a);
        const QImage desenho = PintaDesenho(a.desenho, Largura, Altura);
        benchmark::DoNotOptimize(desenho.constBits());
        diagrama.fill(Qt::white);
        QPainter pintor(&diagrama);
        PintaDiagrama(pintor, a.diagrama);
    }
}
BENCHMARK(AbreLimiteEPinta)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
