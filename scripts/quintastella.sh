#!/usr/bin/env bash
# Installs what is missing, builds, then starts the program ("avvia") or runs
# every test ("prova").  Usage: scripts/quintastella.sh avvia|prova
set -euo pipefail
cd "$(dirname "$0")/.."

PACCHETTI=(g++ cmake ninja-build ccache pkg-config qt6-base-dev qt6-multimedia-dev qt6-charts-dev
           libgl-dev libxlsxwriter-dev libfluidsynth-dev timgm6mb-soundfont libgtest-dev libgmock-dev
           libbenchmark-dev xvfb xauth fonts-liberation2 poppler-utils)
mancanti=()
for p in "${PACCHETTI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
  echo "Installo: ${mancanti[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${mancanti[@]}"
fi

export CCACHE_DIR="${CCACHE_DIR:-$PWD/.ccache}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

case "${1:-avvia}" in
  avvia)
    exec build/quintastella ;;
  prova)
    cd build
    QT_QPA_PLATFORM=offscreen LC_ALL=C ctest --output-on-failure -j "$(nproc)" ;;
  *)
    echo "uso: $0 avvia|prova" >&2; exit 2 ;;
esac
