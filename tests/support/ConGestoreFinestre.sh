#!/bin/sh
# Runs a window test program on a virtual X screen of 1600 x 1000 (or the size
# SCHERMO_PROVA gives, as 1024x720) with a window manager, so that windows get
# real frames; without Xvfb or openbox the program runs as it is (its tests
# that need a frame skip themselves).
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exec "$@"
numero=90
while [ -e "/tmp/.X$numero-lock" ] || [ -e "/tmp/.X11-unix/X$numero" ]; do numero=$((numero + 1)); done
Xvfb ":$numero" -screen 0 "${SCHERMO_PROVA:-1600x1000}x24" -nolisten tcp >/dev/null 2>&1 &
schermo=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$numero" ] && break; sleep 0.1; done
DISPLAY=":$numero" openbox >/dev/null 2>&1 &
gestore=$!
# Windows shown before the manager runs are framed late: wait for it to announce itself.
if command -v xprop >/dev/null; then
    for _ in $(seq 50); do
        DISPLAY=":$numero" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
fi
DISPLAY=":$numero" QT_QPA_PLATFORM=xcb "$@"
esito=$?
kill "$gestore" "$schermo" 2>/dev/null
exit $esito
