#!/usr/bin/env bash
# Pictures of the window as a person sees it, for the README and the manual:
# the real main window under Xvfb opens exemplos/tres-barras.dat through its
# Abrir command (the file dialog answered by ferramentas/captura/captura_tela)
# and the tabs "Desenho" and "Barras" are saved as docs/tela-desenho.png and
# docs/tela-barras.png; then it opens exemplos/ponte.dat and the tab
# "Diagramas" is saved in each view as docs/tela-deformada.png,
# docs/tela-esforcos.png and docs/tela-cargas.png, and the tab "Modelo" as
# docs/tela-modelo.png.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
. ferramentas/pacotes.sh
instala_pacotes g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation xvfb xauth
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUOVARA_TESTES=OFF
cmake --build build/release -j"$(nproc)" --target captura_tela
# The report and desenho.wmf are written beside the copy, not into exemplos/.
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cp exemplos/tres-barras.dat exemplos/ponte.dat "$pasta/"
mkdir -p docs
cd "$pasta"
captura="$raiz/build/release/ferramentas/captura/captura_tela"
# Its recent files go to settings of its own, not the user's.
XDG_CONFIG_HOME="$pasta" xvfb-run -a -s '-screen 0 1600x900x24' "$captura" tres-barras.dat \
  5:"$raiz/docs/tela-desenho.png" 2:"$raiz/docs/tela-barras.png"
XDG_CONFIG_HOME="$pasta" xvfb-run -a -s '-screen 0 1600x900x24' "$captura" ponte.dat \
  deformada:"$raiz/docs/tela-deformada.png" esforcos:"$raiz/docs/tela-esforcos.png" cargas:"$raiz/docs/tela-cargas.png" \
  8:"$raiz/docs/tela-modelo.png"
echo "docs/tela-desenho.png, docs/tela-barras.png, docs/tela-deformada.png, docs/tela-esforcos.png, docs/tela-cargas.png e docs/tela-modelo.png gravadas"
