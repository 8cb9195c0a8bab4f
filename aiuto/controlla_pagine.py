#!/usr/bin/env python3
"""Checks the help pages of aiuto/pagine against the page format.

    controlla_pagine.py FINESTRE.TSV [PAGINA.html ...]

FINESTRE.TSV is the screenshot program's table (picture name, form name,
class name, ...).  Without pages every page of aiuto/pagine is checked.
For each page: the head metas, a chapter of the list, window names and
pictures of the table, links only to pages that exist (or will exist: the
page of any window of the table and the start page), anchors only to ids of
the target; over the whole set, no window and no topic on two pages.
Exits 1 and names each fault when there is one.
"""
import html.parser
import pathlib
import sys

CAPITOLI = [
    "Per iniziare", "Pronostico e sistema", "File dei sistemi", "Archivio delle estrazioni", "Condizioni",
    "Colonne filtro", "Sviluppo e riduzioni", "Colonne sul video e operazioni", "Controllo delle vincite",
    "Statistiche", "Stampa", "Ricevitoria", "Cruciverba", "Formati dei file",
]


class Pagina(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.meta, self.link, self.img, self.id = {}, [], [], set()
        self.titolo, self.h1, self._in = "", "", None
        self.aperti = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.id.add(a["id"])
        if tag == "meta" and "name" in a:
            self.meta.setdefault(a["name"], []).append(a.get("content", ""))
        elif tag == "a" and "href" in a:
            self.link.append(a["href"])
        elif tag == "img":
            self.img.append(a.get("src", ""))
        elif tag in ("title", "h1"):
            self._in = tag
        if tag not in ("meta", "link", "img", "br", "hr", "input"):
            self.aperti.append(tag)

    def handle_endtag(self, tag):
        if tag in ("title", "h1"):
            self._in = None
        if tag in self.aperti:
            while self.aperti and self.aperti.pop() != tag:
                pass

    def handle_data(self, data):
        if self._in == "title":
            self.titolo += data
        elif self._in == "h1":
            self.h1 += data


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    righe = [r.split("\t") for r in pathlib.Path(argv[1]).read_text(encoding="utf-8").splitlines() if r]
    figure = {r[0] for r in righe}
    # A window without a form name is named by its picture (or its class).
    finestre = {n for r in righe if len(r) > 2 for n in ([r[1]] if r[1] else [r[0], r[2]])} - {""}
    cartella = pathlib.Path(__file__).resolve().parent / "pagine"
    file = [pathlib.Path(p) for p in argv[2:]] or sorted(cartella.glob("*.html"))
    presenti = {p.name for p in cartella.glob("*.html")}
    attese = presenti | {f + ".html" for f in finestre} | {"indice.html"}
    errori, pagine = [], {}
    for f in file:
        p = Pagina()
        p.feed(f.read_text(encoding="utf-8"))
        pagine[f.name] = p
        e = lambda testo: errori.append(f"{f.name}: {testo}")
        if not p.titolo.strip() or p.titolo.strip() != p.h1.strip():
            e(f"title {p.titolo!r} and h1 {p.h1!r} differ or are empty")
        for nome in ("qs-capitolo", "qs-ordine", "qs-parole"):
            if len(p.meta.get(nome, [])) != 1:
                e(f"meta {nome} missing or repeated")
        if p.meta.get("qs-capitolo", [""])[0] not in CAPITOLI:
            e(f"chapter {p.meta.get('qs-capitolo')} is not in the list")
        if not p.meta.get("qs-ordine", ["x"])[0].isdigit():
            e("qs-ordine is not an integer")
        for w in p.meta.get("qs-finestre", [""])[0].split():
            if w not in finestre:
                e(f"window {w} is not in the table")
        for t in p.meta.get("qs-argomenti", [""])[0].split():
            if not t.isdigit():
                e(f"topic {t} is not a number")
        for src in p.img:
            if not (src.startswith("immagini/") and src.endswith(".png") and src[9:-4] in figure):
                e(f"picture {src} is not a picture of the table")
        for href in p.link:
            destinazione, _, ancora = href.partition("#")
            if destinazione not in attese:
                e(f"link {href} to a page that does not exist")
        if p.aperti:
            e(f"elements left open: {p.aperti}")
    for nome, p in pagine.items():
        for href in p.link:
            destinazione, _, ancora = href.partition("#")
            if ancora and (destinazione or nome) in pagine and ancora not in pagine[destinazione or nome].id:
                errori.append(f"{nome}: anchor {href} has no id in its target")
    for meta in ("qs-finestre", "qs-argomenti"):
        visti = {}
        for nome, p in pagine.items():
            for v in p.meta.get(meta, [""])[0].split():
                if v in visti:
                    errori.append(f"{meta} {v} on {visti[v]} and {nome}")
                visti[v] = nome
    for r in errori:
        print(r)
    print(f"{len(file)} pages, {len(errori)} faults")
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
