// The tab "Modelo" with the truss at the model's limits (180 nodes, 500
// bars, its supports and the loads of case 1 shown) in a view of 1600 ×
// 900: a redraw as the screen asks for it (the pointer moving, a zoom),
// one after an edit (the tables read again), the records alone, and the
// search for the node or bar under the pointer, which runs at every move
// of the mouse.
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>

#include "bench/Limite.h"
#include "desenho/DesenhoModelo.h"
#include "edicao/Esboco.h"
#include "interface/VistaModelo.h"

namespace {

constexpr int Largura = 1600, Altura = 900;

const EsbocoEstrutura& Esboco()
{
    static const EsbocoEstrutura esboco = EsbocoDasTabelas(LeEstadoDoLimite());
    return esboco;
}

// The view as the tab holds it, fitted, every number shown.
VistaModelo& Vista()
{
    static VistaModelo vista([]() -> const EsbocoEstrutura& { return Esboco(); });
    vista.resize(Largura, Altura);
    return vista;
}

void RedesenhoDaAba(benchmark::State& state)
{
    VistaModelo& vista = Vista();
    vista.Ajusta();
    QImage figura(Largura, Altura, QImage::Format_RGB32);
    for (auto _ : state) vista.render(&figura);
    state.counters["registros"] = static_cast<double>(vista.Registros().size());
}
BENCHMARK(RedesenhoDaAba)->Unit(benchmark::kMillisecond);

// The tables read again, as after every edit, then the redraw.
void RedesenhoAposEdicao(benchmark::State& state)
{
    const EstadoEntrada& estado = LeEstadoDoLimite();
    VistaModelo& vista = Vista();
    vista.Ajusta();
    QImage figura(Largura, Altura, QImage::Format_RGB32);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EsbocoDasTabelas(estado));
        vista.render(&figura);
    }
}
BENCHMARK(RedesenhoAposEdicao)->Unit(benchmark::kMillisecond);

void RegistrosDaAba(benchmark::State& state)
{
    const Transformacao2D t = EnquadraModelo(Esboco(), Largura, Altura);
    for (auto _ : state) benchmark::DoNotOptimize(DesenhaModelo(Esboco(), OpcoesModelo{}, t, Largura, Altura));
}
BENCHMARK(RegistrosDaAba)->Unit(benchmark::kMillisecond);

// The pointer at each of 25 × 14 places across the view, on nodes, on bars
// and between them.
void ItemSobOPonteiro(benchmark::State& state)
{
    const Transformacao2D t = EnquadraModelo(Esboco(), Largura, Altura);
    int i = 0, achados = 0, vezes = 0;
    for (auto _ : state) {
        const double x = 32 + 64 * (i % 25), y = 32 + 64 * ((i / 25) % 14);
        const ItemModelo item = ItemNoModelo(Esboco(), t, x, y);
        benchmark::DoNotOptimize(item);
        achados += item.Tipo != ItemModelo::Nenhum;
        ++vezes;
        ++i;
    }
    state.counters["achados"] = vezes ? static_cast<double>(achados) / vezes : 0;
}
BENCHMARK(ItemSobOPonteiro)->Unit(benchmark::kMicrosecond);

} // namespace

// The view needs a widgets application; no screen is needed.
int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
