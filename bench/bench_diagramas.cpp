// The diagrams of the truss at the model's limits (180 nodes, 500 bars,
// three load cases), each view built as drawing records and painted into
// an image of the window's picture size, 787 × 379: what switching views
// and cases and every step of a zoom cost.
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/Limite.h"
#include "calculo/Calcula.h"
#include "desenho/Diagramas.h"
#include "desenho/PintaDesenho.h"

namespace {

constexpr int Largura = 787, Altura = 379;

// exemplos/limite.dat read and analysed, once.
const EstruturaAnalisada& Limite()
{
    static const std::unique_ptr<EstruturaAnalisada> estrutura = [] {
        const ConfiguracaoDesenho& configuracao = LeLimite();
        RotinasCalculo::Calcula(NomeDoLimite());
        return std::make_unique<EstruturaAnalisada>(FotografaAnalise(configuracao.Titulo));
    }();
    return *estrutura;
}

OpcoesDiagrama Opcoes(const benchmark::State& state)
{
    OpcoesDiagrama o;
    o.vista = static_cast<Vista>(state.range(0));
    o.Caso = static_cast<int>(state.range(1));
    return o;
}

void Rotulo(benchmark::State& state) { state.SetLabel(NomeDaVista(static_cast<Vista>(state.range(0)))); }

// The picture cleared and the records painted over it, as the view paints.
void LimpaEPinta(QImage& figura, const Desenho& d)
{
    figura.fill(Qt::white);
    QPainter pintor(&figura);
    PintaDiagrama(pintor, d);
}

// Records and picture, as the view does at every change, framed by `zoom`.
void ConstroiEPintaEm(benchmark::State& state, const Enquadramento& zoom)
{
    const EstruturaAnalisada& e = Limite();
    const OpcoesDiagrama o = Opcoes(state);
    QImage figura(Largura, Altura, QImage::Format_RGB32);
    std::size_t registros = 0;
    for (auto _ : state) {
        const Desenho d = DesenhaDiagrama(e, o, Quadro{Largura, Altura}, zoom);
        LimpaEPinta(figura, d);
        registros = d.size();
    }
    state.counters["registros"] = static_cast<double>(registros);
    Rotulo(state);
}

// The whole structure in view.
void ConstroiEPinta(benchmark::State& state) { ConstroiEPintaEm(state, Enquadramento{}); }
BENCHMARK(ConstroiEPinta)->ArgsProduct({{0, 1, 2}, {1, 3}})->Unit(benchmark::kMillisecond);

// The records alone.
void Constroi(benchmark::State& state)
{
    const EstruturaAnalisada& e = Limite();
    const OpcoesDiagrama o = Opcoes(state);
    for (auto _ : state) benchmark::DoNotOptimize(DesenhaDiagrama(e, o, Quadro{Largura, Altura}));
    Rotulo(state);
}
BENCHMARK(Constroi)->ArgsProduct({{0, 1, 2}, {3}})->Unit(benchmark::kMillisecond);

// The picture alone, from records built once.
void Pinta(benchmark::State& state)
{
    const Desenho d = DesenhaDiagrama(Limite(), Opcoes(state), Quadro{Largura, Altura});
    QImage figura(Largura, Altura, QImage::Format_RGB32);
    for (auto _ : state) LimpaEPinta(figura, d);
    Rotulo(state);
}
BENCHMARK(Pinta)->ArgsProduct({{0, 1, 2}, {3}})->Unit(benchmark::kMillisecond);

// Zoomed in four times about the middle: fewer lines, more labels.
void ConstroiEPintaAmpliado(benchmark::State& state)
{
    Enquadramento zoom;
    zoom.Amplia(4, Largura / 2.0, Altura / 2.0);
    ConstroiEPintaEm(state, zoom);
}
BENCHMARK(ConstroiEPintaAmpliado)->ArgsProduct({{0, 1, 2}, {3}})->Unit(benchmark::kMillisecond);

} // namespace

// The fonts need a GUI application; no screen is needed.
int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
