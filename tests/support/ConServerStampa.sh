#!/bin/sh
# Runs a window test program with a print server of its own: a private cupsd in
# a temporary folder, listening only on a Unix socket there (no network port),
# with five queues printing into /dev/null: "Accetta" taking jobs, "Rifiuta"
# idle but refusing them ("in manutenzione"), "Ferma" stopped ("carta
# esaurita"), "Margini" taking jobs on A4 with printable margins of 3.4 mm
# (Margini.ppd beside this script) and "Margini10", the server's default, the
# same with margins of 10 mm (a printer object starts on the default, so its
# margins must not stay on another printer); CUPS_SERVER points the program at
# it.  The server is stopped and its folder removed however the program ends.
# Without cupsd, or not run as root (the server drops its rights to a user of
# its own), the program runs as it is and its tests that need the server skip
# themselves.
PATH="$PATH:/usr/sbin:/sbin"
if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null || ! command -v cupsreject >/dev/null ||
    ! command -v cupsdisable >/dev/null || [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
# A short path: a socket's path has a small limit.
cartella=$(mktemp -d /tmp/qs-stampa.XXXXXX) || exec "$@"
server=""
ferma() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$cartella"
}
trap ferma EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir "$cartella/richieste" "$cartella/cache" "$cartella/stato" "$cartella/log"
cat >"$cartella/cupsd.conf" <<FINE
Listen $cartella/cups.sock
LogLevel warn
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
FINE
cat >"$cartella/cups-files.conf" <<FINE
ServerRoot $cartella
RequestRoot $cartella/richieste
TempDir $cartella/richieste
CacheDir $cartella/cache
StateDir $cartella/stato
ErrorLog $cartella/log/error_log
AccessLog $cartella/log/access_log
PageLog $cartella/log/page_log
Printcap $cartella/printcap
FileDevice Yes
FINE
cupsd -f -c "$cartella/cupsd.conf" -s "$cartella/cups-files.conf" >"$cartella/log/cupsd" 2>&1 &
server=$!
# Should this script be killed outright, the server goes with it all the same.
guardiano=$$
(while kill -0 "$guardiano" 2>/dev/null; do sleep 1; done; kill "$server" 2>/dev/null; sleep 1; rm -rf "$cartella") \
    </dev/null >/dev/null 2>&1 &
CUPS_SERVER="$cartella/cups.sock"
export CUPS_SERVER
pronto=""
for _ in $(seq 100); do
    if [ -S "$CUPS_SERVER" ] && lpstat -r 2>/dev/null | grep -q "is running"; then pronto=1; break; fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$pronto" ] || ! lpadmin -p Accetta -E -v file:/dev/null || ! lpadmin -p Rifiuta -E -v file:/dev/null ||
    ! cupsreject -r "in manutenzione" Rifiuta || ! lpadmin -p Ferma -E -v file:/dev/null ||
    ! cupsdisable -r "carta esaurita" Ferma ||
    ! lpadmin -p Margini -E -v file:/dev/null -P "$(dirname "$0")/Margini.ppd" 2>/dev/null ||
    ! sed 's/9\.6 9\.6 585\.4 832\.4/28.35 28.35 566.65 813.65/; s/3\.4 mm/10 mm/' "$(dirname "$0")/Margini.ppd" \
        >"$cartella/Margini10.ppd" ||
    ! lpadmin -p Margini10 -E -v file:/dev/null -P "$cartella/Margini10.ppd" 2>/dev/null || ! lpadmin -d Margini10; then
    echo "Il server di stampa privato non è partito:" >&2
    cat "$cartella/log/cupsd" "$cartella/log/error_log" >&2 2>/dev/null
    exit 1
fi
"$@"
esito=$?
exit $esito
