#!/bin/sh
# The class the window system gives the program's windows is the one its menu
# entry names (StartupWMClass): that is how a desktop shell ties a running
# window to its entry.  Starts the program on a fresh data folder on the
# display ConGestoreFinestre.sh made, waits for its main window, reads the
# window's class and ends the program.  Exit 77 (skipped) without a display.
# Usage: ClasseFinestra.sh <program> <desktop entry>
set -u
programma="$1"
voce="$2"
attesa="$(sed -n 's/^StartupWMClass=//p' "$voce")"
[ -n "$attesa" ] || { echo "nessuna StartupWMClass in $voce" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] && command -v xprop >/dev/null || exit 77
dati="$(mktemp -d)"
XDG_DATA_HOME="$dati" XDG_CONFIG_HOME="$dati/config" QT_QPA_PLATFORM=xcb "$programma" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$dati"' EXIT
# Waits for a window the manager lists as the program's (however long a busy
# machine takes, within the test's limit), then compares its class, the second
# name of WM_CLASS.  A window listed but gone before its class is read (the
# program's start makes and drops windows of its own) is no answer: the wait
# goes on until a window of the program has a class to compare.
fine=$(( $(date +%s) + 240 ))
while [ "$(date +%s)" -lt "$fine" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "il programma è terminato prima di mostrare la finestra" >&2; exit 1; }
    for finestra in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ','); do
        if xprop -id "$finestra" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
            classe="$(xprop -id "$finestra" WM_CLASS 2>/dev/null | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')"
            [ -n "$classe" ] || continue
            [ "$classe" = "$attesa" ] && exit 0
            echo "la finestra ha la classe \"$classe\", la voce del menu dice \"$attesa\"" >&2
            exit 1
        fi
    done
    sleep 0.1
done
echo "nessuna finestra del programma" >&2
exit 1
