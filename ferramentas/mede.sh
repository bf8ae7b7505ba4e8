#!/usr/bin/env bash
# Measures the analysis of the truss at the model's limits (exemplos/limite.dat)
# on a Release build: the Google Benchmark programs (the analysis, the check of
# the structure, the diagrams built and painted, the tab "Modelo" redrawn and
# its search under the pointer, the PDF report and the CSV, the file opened
# as the window opens it),
# then quovara-calc's whole run beside an empty C++ program, with hyperfine,
# the two timed in turn in short rounds (ferramentas/em-turnos.sh: RODADAS
# rounds of POR_RODADA runs each), the ratio that of the means of all their
# runs.
set -euo pipefail
cd "$(dirname "$0")/.."
. ferramentas/pacotes.sh
instala_pacotes g++ cmake make pkg-config libbenchmark-dev hyperfine jq qt6-base-dev fonts-liberation
# The window's libraries are built for the diagrams' benchmark (it paints
# with Qt); quovara-calc links none of them, and is the same program either way.
cmake -S . -B build/medida -DCMAKE_BUILD_TYPE=Release -DQUOVARA_BENCHMARK=ON -DQUOVARA_TESTES=OFF -DQUOVARA_JANELA=ON
cmake --build build/medida -j"$(nproc)" --target bench_analise bench_confere bench_diagramas bench_modelo bench_relatorio bench_abre quovara-calc \
  programa_vazio
build/medida/bench/bench_analise --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
build/medida/bench/bench_confere --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
build/medida/bench/bench_diagramas --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
build/medida/bench/bench_modelo --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
build/medida/bench/bench_relatorio --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
build/medida/bench/bench_abre --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cp exemplos/limite.dat "$pasta/"
calc="build/medida/interface/quovara-calc $pasta/limite.dat"
vazio=build/medida/bench/programa_vazio
rodadas=${RODADAS:-40}
por_rodada=${POR_RODADA:-25}

. ferramentas/em-turnos.sh
mede_em_turnos "$rodadas" "$por_rodada" 50 "$calc" "$vazio"
