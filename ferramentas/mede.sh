#!/usr/bin/env bash
# Measures the analysis of the truss at the model's limits (exemplos/limite.dat)
# on a Release build: the Google Benchmark programs (the analysis, the check of
# the structure, the diagrams built and painted), then quovara-calc's whole
# run beside an empty C++ program, with hyperfine.
#
# hyperfine times the commands of one invocation one after the other, all the
# runs of the first before those of the second; on a shared machine the load
# can change in between. So the two programs are timed in turn, in short
# rounds (RODADAS rounds of POR_RODADA runs each, the order swapped every
# round), and the ratio is that of the means of all their runs.
set -euo pipefail
cd "$(dirname "$0")/.."
. ferramentas/pacotes.sh
instala_pacotes g++ cmake make pkg-config libbenchmark-dev hyperfine jq qt6-base-dev fonts-liberation
# The window's libraries are built for the diagrams' benchmark (it paints
# with Qt); quovara-calc links none of them, and is the same program either way.
cmake -S . -B build/medida -DCMAKE_BUILD_TYPE=Release -DQUOVARA_BENCHMARK=ON -DQUOVARA_TESTES=OFF -DQUOVARA_JANELA=ON
cmake --build build/medida -j"$(nproc)" --target bench_analise bench_confere bench_diagramas quovara-calc programa_vazio
build/medida/bench/bench_analise --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
build/medida/bench/bench_confere --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
build/medida/bench/bench_diagramas --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cp exemplos/limite.dat "$pasta/"
calc="build/medida/interface/quovara-calc $pasta/limite.dat"
vazio=build/medida/bench/programa_vazio
rodadas=${RODADAS:-40}
por_rodada=${POR_RODADA:-25}

# hyperfine, quiet: its warnings (outliers) would repeat every round; its
# errors are shown.
hyperfine_quieto() {
  if ! hyperfine -N --style none "$@" > /dev/null 2> "$pasta/erros"; then
    cat "$pasta/erros" >&2
    exit 1
  fi
}
hyperfine_quieto --warmup 50 --runs 10 "$calc" "$vazio"
for ((i = 1; i <= rodadas; i++)); do
  if ((i % 2)); then ordem=("$calc" "$vazio"); else ordem=("$vazio" "$calc"); fi
  hyperfine_quieto --warmup 3 --runs "$por_rodada" --export-json "$pasta/rodada$i.json" "${ordem[@]}"
done

echo
echo "$rodadas rounds of $por_rodada runs of each, in turn (hyperfine -N):"
# One line per run: round, program (0 quovara-calc, 1 the empty one), seconds.
for ((i = 1; i <= rodadas; i++)); do
  jq -r --arg vazio "$vazio" --arg i "$i" \
    '.results[] | (if .command == $vazio then 1 else 0 end) as $p | .times[] | "\($i) \($p) \(.)"' "$pasta/rodada$i.json"
done | awk -v calc="$calc" -v vazio="$vazio" '
  { n[$2]++; s[$2] += $3; q[$2] += $3 * $3; r[$1, $2] += $3
    if (!($2 in lo) || $3 < lo[$2]) lo[$2] = $3
    if ($3 > hi[$2]) hi[$2] = $3 }
  END {
    nome[0] = calc; nome[1] = vazio
    for (p = 0; p <= 1; p++) {
      m[p] = s[p] / n[p]; d[p] = sqrt((q[p] - n[p] * m[p] * m[p]) / (n[p] - 1))
      printf "  %s\n    mean %.2f ms ± %.2f ms   min %.2f ms   max %.2f ms   (%d runs)\n",
             nome[p], 1000 * m[p], 1000 * d[p], 1000 * lo[p], 1000 * hi[p], n[p]
    }
    razao = m[0] / m[1]
    printf "  ratio of the means: %.2f ± %.2f\n", razao, razao * sqrt((d[0] / m[0]) ^ 2 + (d[1] / m[1]) ^ 2)
    k = 0
    for (i = 1; (i, 0) in r; i++) rr[++k] = r[i, 0] / r[i, 1]
    for (i = 2; i <= k; i++) for (j = i; j > 1 && rr[j - 1] > rr[j]; j--) { t = rr[j]; rr[j] = rr[j - 1]; rr[j - 1] = t }
    printf "  ratio round by round: median %.2f, from %.2f to %.2f\n", (k % 2 ? rr[(k + 1) / 2] : (rr[k / 2] + rr[k / 2 + 1]) / 2), rr[1], rr[k]
  }'
