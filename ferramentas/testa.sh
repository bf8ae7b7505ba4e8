#!/usr/bin/env bash
# Every test of Quovara on Debian 12: installs what is missing, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the whole suite
# under CTest, the two fuzz runs (the reader's and the whole road's, about a
# minute each) included. Then builds the Debian package from a Release
# build, installs it on this machine with apt-get and checks the installed
# programs and files.
set -euo pipefail
cd "$(dirname "$0")/.."
. ferramentas/pacotes.sh
instala_pacotes g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
  clang-14 libclang-rt-14-dev locales qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation \
  libwmf-bin fonts-urw-base35 imagemagick libmagickcore-6.q16-6-extra poppler-utils libxml2-utils
cmake -S . -B build/testes -DCMAKE_BUILD_TYPE=Debug -DQUOVARA_SANITIZE=ON -DQUOVARA_FUZZ=ON
cmake --build build/testes -j"$(nproc)"
ctest --test-dir build/testes --output-on-failure -j"$(nproc)"

pacote=$(ferramentas/empacota.sh)
ferramentas/verifica-pacote.sh "$pacote" build/testes/interface/quovara-calc
