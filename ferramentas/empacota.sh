#!/usr/bin/env bash
# Builds the Debian package of Quovara from a Release build on Debian 12,
# installing what the build needs when it is missing (as root, or through
# sudo), and prints the package's path: build/pacote/quovara_VERSION_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
. ferramentas/pacotes.sh
instala_pacotes g++ cmake make pkg-config qt6-base-dev qt6-svg-dev dpkg-dev
cmake -S . -B build/pacote -DCMAKE_BUILD_TYPE=Release -DQUOVARA_TESTES=OFF >/dev/null
rm -f build/pacote/quovara_*.deb
cmake --build build/pacote -j"$(nproc)" --target package >&2
ls "$(pwd)"/build/pacote/quovara_*_amd64.deb
