#!/usr/bin/env bash
# "avvia" of the project script builds the program and its help, and nothing
# of the tests or the benchmarks: every command ninja would run for its
# targets, from nothing, is listed and none may build a test or a benchmark.
# Usage: AvviaSoloIlProgramma.sh <build folder> <project script>
set -euo pipefail
cartella="$1" script="$2"
riga="$(grep -m1 '^BERSAGLI_AVVIA=' "$script")" || { echo "no BERSAGLI_AVVIA in $script"; exit 1; }
eval "$riga"
# shellcheck disable=SC2086
comandi="$(ninja -C "$cartella" -t commands $BERSAGLI_AVVIA)"
grep -q 'src/main.cpp' <<<"$comandi" || { echo "avvia does not build the program"; exit 1; }
grep -q 'qhelpgenerator' <<<"$comandi" || { echo "avvia does not build the help"; exit 1; }
grep -q -- '--target \$BERSAGLI_AVVIA' "$script" || { echo "avvia does not build BERSAGLI_AVVIA"; exit 1; }
altri="$(grep -E 'tests/|bench/|qs_core_tests|qs_gui_tests|qs_bench' <<<"$comandi" || true)"
if [ -n "$altri" ]; then
  echo "avvia builds test or benchmark targets:"
  echo "${altri:0:2000}"
  exit 1
fi
echo "avvia: $BERSAGLI_AVVIA"
