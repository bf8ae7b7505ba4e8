#!/usr/bin/env bash
# Measures the analysis of the truss at the model's limits (exemplos/limite.dat)
# on a Release build: the Google Benchmark program, then quovara-calc's whole
# run beside an empty C++ program, with hyperfine.
set -euo pipefail
cd "$(dirname "$0")/.."
. ferramentas/pacotes.sh
instala_pacotes g++ cmake make pkg-config libbenchmark-dev hyperfine
cmake -S . -B build/medida -DCMAKE_BUILD_TYPE=Release -DQUOVARA_BENCHMARK=ON -DQUOVARA_TESTES=OFF -DQUOVARA_JANELA=OFF
cmake --build build/medida -j"$(nproc)"
build/medida/bench/bench_analise --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cp exemplos/limite.dat "$pasta/"
hyperfine -N --warmup 50 --runs 1000 \
  "build/medida/interface/quovara-calc $pasta/limite.dat" \
  build/medida/bench/programa_vazio
