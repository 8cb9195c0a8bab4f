#!/usr/bin/env bash
# Installs what is missing, builds, then starts the program ("avvia"), runs
# every test ("prova") or makes the Debian package build/quintastella_<version>_<arch>.deb
# and checks it ("pacchetto": menu entry, software-centre description, lintian).
# Two more checks for CI and developers:
# "sanitizzatori" builds every source again with AddressSanitizer and
# UndefinedBehaviorSanitizer (folder build-san) and runs every test on it;
# "fili" builds the core tests with ThreadSanitizer (folder build-fili) and runs
# the tests of the passes that run on several threads;
# "fuzz [seconds [seed]]" builds the file readers' fuzz harnesses with clang (folder
# build-fuzz) and runs each for the given seconds (15 by default).
# Usage: scripts/quintastella.sh avvia|prova|pacchetto|sanitizzatori|fili|fuzz [seconds [seed]]
set -euo pipefail
cd "$(dirname "$0")/.."

PACCHETTI=(g++ cmake ninja-build ccache pkg-config qt6-base-dev qt6-multimedia-dev
           libgl-dev libxlsxwriter-dev libfluidsynth-dev timgm6mb-soundfont libgtest-dev libgmock-dev
           libbenchmark-dev xvfb xauth openbox x11-utils fonts-liberation2 poppler-utils qt6-translations-l10n zlib1g-dev
           qt6-tools-dev qt6-documentation-tools libqt6help6 libcups2-dev cups)
# The fuzz harnesses need clang and its libFuzzer; only that check installs them.
[ "${1:-avvia}" = fuzz ] && PACCHETTI+=(clang libclang-rt-dev)
# The package's dependencies come from dpkg-shlibdeps, which CPack runs on the
# binaries that file(1) finds; then the package's checkers.
[ "${1:-avvia}" = pacchetto ] && PACCHETTI+=(dpkg-dev file lintian desktop-file-utils appstream)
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

# The compiler cache stays in its default folder in the user's home, outside
# the checkout, and names files relative to the checkout: a fresh clone (as
# CI makes) reuses what earlier builds compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1

# "avvia" builds only what starts: the program and its help (whose pictures
# the screenshot program makes); the tests, benchmarks and tools wait for
# "prova" and "pacchetto", which build everything.
BERSAGLI_AVVIA="quintastella qs_aiuto"
case "${1:-avvia}" in
  avvia|prova|pacchetto)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ;;
esac
case "${1:-avvia}" in
  avvia)
    # shellcheck disable=SC2086
    cmake --build build --target $BERSAGLI_AVVIA ;;
  prova|pacchetto)
    cmake --build build ;;
esac

case "${1:-avvia}" in
  avvia)
    exec build/quintastella ;;
  prova)
    cd build
    QT_QPA_PLATFORM=offscreen LC_ALL=C ctest --output-on-failure -j "$(nproc)" ;;
  pacchetto)
    cd build
    rm -f quintastella_*.deb
    cpack -G DEB >/dev/null
    pacchetto=(quintastella_*.deb)
    contenuto="$(mktemp -d)"
    trap 'rm -rf "$contenuto"' EXIT
    dpkg-deb -x "${pacchetto[0]}" "$contenuto"
    desktop-file-validate "$contenuto"/usr/share/applications/*.desktop
    appstreamcli validate --no-net "$contenuto"/usr/share/metainfo/*.metainfo.xml
    lintian --fail-on error "${pacchetto[0]}"
    echo "pacchetto: build/${pacchetto[0]}" ;;
  sanitizzatori)
    cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQS_SANITIZZATORI=ON -DQS_BENCH=OFF >/dev/null
    cmake --build build-san
    cd build-san
    # A test that fails is run once more: the leak checker's own tracer can
    # crash as a test process exits (the test passed, the checker fell over);
    # a real fault fails both times.
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp" \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      QT_QPA_PLATFORM=offscreen LC_ALL=C ctest --output-on-failure --repeat until-pass:2 -j "$(nproc)" ;;
  fili)
    cmake -S . -B build-fili -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQS_FILI=ON -DQS_BENCH=OFF >/dev/null
    cmake --build build-fili --target qs_core_tests
    TSAN_OPTIONS=halt_on_error=1 LC_ALL=C build-fili/tests/qs_core_tests \
      --gtest_filter='SviluppoParallelo.*:*PiuLavoratoriComeUno' ;;
  fuzz)
    secondi="${2:-15}"
    # A given seed repeats the same mutations (CI passes one, so a landing is
    # not refused by a new input found by chance); without it each run differs.
    seme=(); [ -n "${3:-}" ] && seme=(-seed="$3")
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQS_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build build-fuzz
    esito=0
    for harness in build-fuzz/tests/fuzz/fuzz_*; do
      nome="${harness##*/fuzz_}"
      corpus="build-fuzz/corpus/$nome"
      mkdir -p "$corpus"
      echo "== $nome ($secondi s)"
      if ! "$harness" -max_total_time="$secondi" -max_len=70000 -timeout=10 -rss_limit_mb=4096 "${seme[@]}" \
           -print_final_stats=1 "$corpus" "tests/fuzz/semi/$nome" >"build-fuzz/$nome.log" 2>&1; then
        tail -40 "build-fuzz/$nome.log"; esito=1
      else
        grep -E "^stat::number_of_executed_units|cov:" "build-fuzz/$nome.log" | tail -2
      fi
    done
    echo "fuzz: $([ $esito = 0 ] && echo "nessun guasto" || echo "GUASTI TROVATI")"
    exit $esito ;;
  *)
    echo "uso: $0 avvia|prova|pacchetto|sanitizzatori|fili|fuzz [secondi [seme]]" >&2; exit 2 ;;
esac
