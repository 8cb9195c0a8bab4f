#!/bin/sh
# The repository holds sources, not what a run made: no tracked path with a
# part that starts with "-" (an option taken for a folder name, which also
# trips shell commands), and no picture a run of the screenshot program or a
# PDF's pages leave (PNG) outside the program's own icons in packaging/.
# Then the screenshot program refuses an option without its value instead of
# making a folder of that name.  Exit 77 (skipped) outside a git checkout.
# Usage: RepositorioPulito.sh <source folder> <screenshot program>
set -u
sorgenti="$1"
foto="$2"
command -v git >/dev/null && git -C "$sorgenti" rev-parse --git-dir >/dev/null 2>&1 || exit 77
esito=0
trattino="$(git -C "$sorgenti" ls-files | grep -E '(^|/)-' || true)"
if [ -n "$trattino" ]; then
    echo "percorsi che iniziano con \"-\":" >&2; echo "$trattino" | head -20 >&2; esito=1
fi
immagini="$(git -C "$sorgenti" ls-files | grep -iE '\.(png|pdf)$' | grep -v '^packaging/' || true)"
if [ -n "$immagini" ]; then
    echo "immagini generate nel repository:" >&2; echo "$immagini" | head -20 >&2; esito=1
fi
prova="$(mktemp -d)"
trap 'rm -rf "$prova"' EXIT
for opzione in --testi --fuori --figure --sconosciuta; do
    if (cd "$prova" && QT_QPA_PLATFORM=offscreen "$foto" "$opzione" >/dev/null 2>&1); then
        echo "$foto accetta \"$opzione\" senza valore" >&2; esito=1
    fi
    if [ -n "$(ls -A "$prova")" ]; then
        echo "$foto con \"$opzione\" ha lasciato: $(ls -A "$prova")" >&2; esito=1
        rm -rf "${prova:?}"/* "${prova:?}"/.[!.]* 2>/dev/null
    fi
done
exit $esito
