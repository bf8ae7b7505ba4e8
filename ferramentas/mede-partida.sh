#!/usr/bin/env bash
# Times Quovara's whole start, from the process launch to the main window's
# first paint and its close, against an empty Qt Widgets program that does
# the same (ferramentas/partida/janela_vazia), with hyperfine, the two in
# turn, on the X display (a new Xvfb one when there is none).
#
#   ferramentas/mede-partida.sh              the Release build (build/partida)
#   ferramentas/mede-partida.sh --instalado  the installed /usr/bin/quovara
set -euo pipefail
cd "$(dirname "$0")/.."
. ferramentas/pacotes.sh
instala_pacotes g++ cmake make pkg-config qt6-base-dev qt6-svg-dev fonts-liberation xvfb xauth hyperfine jq
cmake -S . -B build/partida -DCMAKE_BUILD_TYPE=Release -DQUOVARA_TESTES=OFF
cmake --build build/partida -j"$(nproc)" --target quovara janela_vazia
quovara=$(realpath build/partida/interface/quovara)
[ "${1:-}" = --instalado ] && quovara=/usr/bin/quovara
vazia=$(realpath build/partida/ferramentas/partida/janela_vazia)
turnos=$(realpath ferramentas/em-turnos.sh)

# desenho.wmf and the settings stay out of the user's way.
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cd "$pasta"
export XDG_CONFIG_HOME="$pasta"
# The two timed in turn (ferramentas/em-turnos.sh), RODADAS rounds of
# POR_RODADA runs of each, every run after a pause of PAUSA seconds (0.05):
# a person starts the program once, on a display that is not still taking
# down the window of a start a millisecond before, whose leftovers would
# share the machine with the start being timed.
medida=(bash -c '. "$0"; mede_em_turnos "$1" "$2" 5 "$3" "$4" "$5"' "$turnos" "${RODADAS:-15}" "${POR_RODADA:-10}"
  "$quovara --sai-apos-pintar" "$vazia" "${PAUSA:-0.05}")
if [ -n "${DISPLAY:-}" ]; then
  "${medida[@]}"
else
  xvfb-run -a -s '-screen 0 1600x900x24' "${medida[@]}"
fi
