#!/usr/bin/env bash
# Builds Quovara (Release) on Debian 12, installing what is missing, and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
. ferramentas/pacotes.sh
instala_pacotes g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUOVARA_TESTES=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/interface/quovara
