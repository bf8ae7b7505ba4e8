# mede_em_turnos RODADAS POR_RODADA AQUECIMENTO COMANDO REFERENCIA [PAUSA]
#
# Times COMANDO against REFERENCIA with hyperfine (-N), in turn: RODADAS
# rounds of POR_RODADA runs of each, the order swapped every round, after
# AQUECIMENTO runs of each to warm up. hyperfine times the commands of one
# invocation one after the other, all the runs of the first before those of
# the second; on a shared machine the load can change in between, so short
# rounds in turn see the same load. Prints the mean, spread and extremes of
# each, the ratio of the means of all their runs, and the median and range
# of the round-by-round ratios. With PAUSA (seconds), every run waits that
# long first, untimed, so that it starts as a program started by a person
# does: not in the wake of another run whose leftovers (a window the display
# is still taking down) share the machine with it. Sourced by the
# measuring scripts.
mede_em_turnos() {
  local rodadas=$1 por_rodada=$2 aquecimento=$3 comando=$4 referencia=$5
  local jsons i
  local pausa=()
  [ -n "${6:-}" ] && pausa=(--prepare "sleep $6")
  jsons=$(mktemp -d)
  # hyperfine, quiet: its warnings (outliers) would repeat every round;
  # its errors are shown.
  hyperfine_quieto() {
    if ! hyperfine -N --style none "$@" > /dev/null 2> "$jsons/erros"; then
      cat "$jsons/erros" >&2
      rm -rf "$jsons"
      exit 1
    fi
  }
  hyperfine_quieto "${pausa[@]}" --warmup "$aquecimento" --runs 2 "$comando" "$referencia"
  for ((i = 1; i <= rodadas; i++)); do
    if ((i % 2)); then ordem=("$comando" "$referencia"); else ordem=("$referencia" "$comando"); fi
    hyperfine_quieto "${pausa[@]}" --warmup 3 --runs "$por_rodada" --export-json "$jsons/rodada$i.json" "${ordem[@]}"
  done

  echo
  echo "$rodadas rounds of $por_rodada runs of each, in turn (hyperfine -N):"
  # One line per run: round, program (0 the one measured, 1 the reference), seconds.
  for ((i = 1; i <= rodadas; i++)); do
    jq -r --arg ref "$referencia" --arg i "$i" \
      '.results[] | (if .command == $ref then 1 else 0 end) as $p | .times[] | "\($i) \($p) \(.)"' "$jsons/rodada$i.json"
  done | awk -v comando="$comando" -v referencia="$referencia" '
    { n[$2]++; s[$2] += $3; q[$2] += $3 * $3; r[$1, $2] += $3
      if (!($2 in lo) || $3 < lo[$2]) lo[$2] = $3
      if ($3 > hi[$2]) hi[$2] = $3 }
    END {
      nome[0] = comando; nome[1] = referencia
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
  rm -rf "$jsons"
}
