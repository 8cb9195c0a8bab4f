#!/bin/sh
# Runs a window test program on a virtual X screen of 1600 x 1000 (or the size
# SCHERMO_PROVA gives, as 1024x720) with a window manager, so that windows get
# real frames; without Xvfb or openbox the program runs as it is (its tests
# that need a frame skip themselves).
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exec "$@"
# The server picks a free display itself and writes its number once it takes
# connections: two runs at once (ctest runs them side by side) never meet on one.
numero_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${SCHERMO_PROVA:-1600x1000}x24" -nolisten tcp 3>"$numero_file" >/dev/null 2>&1 &
schermo=$!
# However long a busy machine takes, within a generous minute.
for _ in $(seq 600); do [ -s "$numero_file" ] && break; sleep 0.1; done
numero="$(tr -dc 0-9 <"$numero_file")"
rm -f "$numero_file"
if [ -z "$numero" ]; then
    kill "$schermo" 2>/dev/null
    echo "Xvfb non si è avviato" >&2
    exit 1
fi
DISPLAY=":$numero" openbox >/dev/null 2>&1 &
gestore=$!
# Windows shown before the manager runs are framed late: wait for it to announce itself.
if command -v xprop >/dev/null; then
    for _ in $(seq 600); do
        DISPLAY=":$numero" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
fi
DISPLAY=":$numero" QT_QPA_PLATFORM=xcb "$@"
esito=$?
kill "$gestore" "$schermo" 2>/dev/null
exit $esito
