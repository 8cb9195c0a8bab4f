#!/usr/bin/env python3
"""Writes the constant tables of the built-in designs of five.

    python3 tools/catalogo/GeneraCatalogoCinque.py [--trovati DIR]

Every design listed row by row or given by a rule is built here; the designs
that only a search gives (the scripts of tools/catalogo/cinque/) are
read from DIR/<name>.txt (one row a line, numbers separated by blanks) or,
when DIR lacks them, kept as the family file already stores them.  A design
that neither gives is left out of its table: the tests name it as missing.
Each family file is then written whole: src/core/reduced/catalogue/RidottiCinque*.cpp.
"""
import itertools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from GeneraCatalogo import CATALOGO, cella, leggi_riga, numerico  # noqa: E402


def testo(riga, blank_finale=False):
    s = ''.join(cella(i) for i in sorted(riga))
    return s if blank_finale else s.rstrip(' ')


def gruppi(s):
    """Rows quoted as numbers: "1 2 3 4 5; 1 6 7 8 9"."""
    return [tuple(sorted(int(x) for x in r.split())) for r in s.split(';')]


def colex(righe):
    return sorted((tuple(sorted(r)) for r in righe), key=lambda r: tuple(reversed(r)))


def ordina(r):
    return tuple(sorted(r))


def rinumera(righe, lista):
    """Relative index k becomes the k-th number of `lista` (1-based)."""
    return [ordina(lista[x - 1] for x in r) for r in righe]


def trasla(base, m, s):
    """The row shifted by s modulo m (indices 1..m; indices above m stay)."""
    return ordina(((x - 1 + s) % m) + 1 if x <= m else x for x in base)


def orbita(base, m, passi=None):
    return [trasla(base, m, s) for s in range(m if passi is None else passi)]


def senza_doppi(righe):
    visti, esito = set(), []
    for r in righe:
        if r not in visti:
            visti.add(r)
            esito.append(r)
    return esito


# --------------------------------------------------------------------------
# Designs of the search: the archive of the family files and new results.

ARCHIVIO = {}
TROVATI = None
# The rows a rule gives of designs whose other rows the search gives.
PARZIALI = {}


def leggi_tabelle_esistenti():
    archivio = {}
    for nome in os.listdir(CATALOGO):
        if not nome.startswith('RidottiCinque') or not nome.endswith('.cpp'):
            continue
        with open(os.path.join(CATALOGO, nome), encoding='utf-8') as f:
            for m in re.finditer(r'\{"(Ridotto\w+)",\s*((?:"[^"]*"\s*)+)\}', f.read()):
                righe = ''.join(re.findall(r'"([^"]*)"', m.group(2)))
                archivio[m.group(1)] = righe.split('|')
    return archivio


def cercato(nome):
    """A design that only the search gives (its row texts), or None while it is missing."""
    if TROVATI:
        p = os.path.join(TROVATI, nome + '.txt')
        if os.path.exists(p):
            with open(p) as f:
                return [tuple(int(x) for x in l.split()) for l in f if l.strip()]
    return ARCHIVIO.get(nome)


def metti(d, n, nome):
    r = cercato(nome)
    if r is not None:
        d[n] = r


# --------------------------------------------------------------------------
# Orthogonal designs of five, 2 of 2.

def piano_ventuno():
    """The 21 plane rows: 1 with each group of four of 2..21, then the rows of
    the field of four elements (multiplication by 2 and by 3 as xor tables)."""
    a = [0, 2, 3, 1]
    b = [0, 3, 1, 2]
    righe = [ordina([1] + list(range(4 * g + 2, 4 * g + 6))) for g in range(5)]
    for i in range(4):
        for j in range(4):
            righe.append(ordina((2 + i, 6 + j, 10 + (j ^ i), 14 + (j ^ a[i]), 18 + (j ^ b[i]))))
    return righe


def griglia_venticinque():
    def cella5(r, c):
        return 5 * r + c + 1
    regole = [lambda r, b: (r + b) % 5, lambda r, b: (b - r) % 5, lambda r, b: b, None,
              lambda r, b: (b + 3 * r) % 5, lambda r, b: (b + 2 * r) % 5]
    righe = []
    for g, regola in enumerate(regole):
        for b in range(5):
            if regola is None:
                righe.append(tuple(cella5(b, c) for c in range(5)))
            else:
                righe.append(ordina(cella5(r, regola(r, b)) for r in range(5)))
    return righe


def ventisette():
    def p(r, c):
        return 4 * r + c + 1
    righe = gruppi('1 21 22 23 24; 21 22 25 26 27; 23 24 25 26 27; 1 2 5 6 25; 3 4 7 8 25; 9 10 11 12 25;'
                   '13 14 15 16 25; 17 18 19 20 25; 5 6 7 8 26')
    righe += [ordina((p(0, c), p(2, c), p(3, c), p(4, c), 26)) for c in range(4)]
    righe += [(1, 2, 3, 4, 27)]
    righe += [ordina((p(1, c), p(2, c), p(3, c), p(4, c), 27)) for c in range(4)]
    for m in range(1, 5):
        for k in range(5):
            righe.append(ordina([p((m * c + k) % 5, c) for c in range(4)] + [20 + m]))
    return righe


def trenta():
    def s(x, volte):
        for _ in range(volte):
            x = (x % 15) + 1 if x <= 15 else ((x - 16 + 1) % 15) + 16
        return x
    righe = []
    for base in [(1, 2, 6, 26, 29), (1, 3, 9, 20, 30), (1, 4, 7, 10, 13), (1, 16, 17, 19, 23)]:
        for j in range(15):
            righe.append(ordina(s(x, j) for x in base))
    righe = senza_doppi(righe)
    assert len(righe) == 48
    return sorted(righe, reverse=True)


def venti_dal_piano():
    """A plane of order 4 without one point, the five rows through it filled up:
    row 1 "1 6 8 1216", the filled rows 3, 7, 8, 13, 21 with 6, 2, 12, 10, 15."""
    piano = piano_ventuno()
    per_p = [r for r in piano if 1 in r]
    altre = [r for r in piano if 1 not in r]
    linea0 = altre[0]
    gruppo = {x: g for g, r in enumerate(per_p) for x in r if x != 1}
    mappa = {}
    primi = [1, 6, 8, 12, 16]
    for x in linea0:
        mappa[x] = primi[gruppo[x]]
    resto = [x for x in range(1, 21) if x not in primi]
    for x in sorted(set(range(2, 22)) - set(linea0)):
        mappa[x] = resto.pop(0)
    gruppi4 = [ordina(mappa[x] for x in r if x != 1) for r in per_p]
    extra = [6, 2, 12, 10, 15]
    # The extras fill the groups in an order that keeps each out of its own group.
    for perm in itertools.permutations(range(5)):
        if all(extra[i] not in gruppi4[perm[i]] for i in range(5)):
            break
    riempite = [ordina(gruppi4[perm[i]] + (extra[i],)) for i in range(5)]
    linee = sorted(ordina(mappa[x] for x in r) for r in altre)
    linee.remove((1, 6, 8, 12, 16))
    righe = [None] * 21
    righe[0] = (1, 6, 8, 12, 16)
    for pos, r in zip([3, 7, 8, 13, 21], riempite):
        righe[pos - 1] = r
    for i in range(21):
        if righe[i] is None:
            righe[i] = linee.pop(0)
    return righe


def ciclica(base, n):
    return [ordina(((b + k - 2) % n) + 1 for b in base) for k in range(1, n + 1)]


def due_di_due_piccoli():
    d = {}
    elenco = {
        6: ["1 2 3 4 5", "1 2 3 4 6", "1 2 3 5 6"],
        7: ["1 2 3 4 5", "1 2 3 6 7", "3 4 5 6 7"],
        8: ["1 2 3 4 5", "2 3 6 7 8", "1 4 5 6 7", "1 3 4 5 8"],
        9: ["1 2 5 6 7", "2 3 4 7 9", "1 4 5 6 9", "2 4 7 8 9", "1 3 5 6 8"],
        10: ["2 3 5 6 8", "1 2 4 5 7", "1 3 4 6 10", "5 6 7 9 10", "2 4 8 9 10", "1 3 7 8 9"],
        11: ["1 6 7 9 10", "1 2 4 5 11", "3 5 6 8 10", "2 3 7 8 9", "4 5 7 9 11", "2 4 6 1011", "1 3 4 8 11"],
        12: ["1 3 4 6 12", "5 8 9 1011", "2 3 5 7 8", "2 6 101112", "1 2 4 7 9", "1 5 6 8 12", "1 3 7 1011",
             "3 6 7 9 12", "4 5 8 1011"],
        13: ["1 2 3 4 5", "1 6 7 8 9", "1 10111213", "2 3 6 7 10", "2 3 8 9 11", "4 5 6 7 11", "4 5 8 9 10",
             "2 3 4 1213", "5 6 7 1213", "1 8 9 1213"],
        14: ["1 2 3 4 5", "1 6 7 8 9", "1 10111213", "2 3 6 1014", "4 5 7 1114", "2 3 7 8 12", "2 3 9 1113",
             "4 5 6 8 13", "4 5 9 1012", "6 8 111214", "1 7 9 1314", "1 2 7 8 10"],
    }
    for n, r in elenco.items():
        d[n] = [leggi_riga(s) for s in r]
    return d


def due_di_due():
    d = due_di_due_piccoli()
    for n in (15, 16, 17, 28, 29):
        metti(d, n, 'RidottoO5N%02dG22' % n)
    d[18] = ciclica((2, 3, 4, 7, 13), 18)
    d[19] = ciclica((2, 3, 4, 8, 11), 19)
    d[20] = venti_dal_piano()
    d[21] = ciclica((1, 2, 5, 15, 17), 21)
    piano = piano_ventuno()
    d[22] = piano + gruppi('1 2 3 4 22; 5 6 7 8 22; 9 10 11 12 22; 13 14 15 16 22; 17 18 19 20 22; 1 2 3 21 22')
    d[23] = piano + [(3 * t + 1, 3 * t + 2, 3 * t + 3, 22, 23) for t in range(7)]
    v25 = griglia_venticinque()
    d[25] = v25
    sostituti = {1: 11, 9: 11, 15: 24, 20: 10, 23: 22, 27: 16}
    d[24] = [ordina([x for x in r if x != 25] + [sostituti[i + 1]]) if 25 in r else r for i, r in enumerate(v25)]
    d[26] = v25 + gruppi('1 2 3 4 26; 5 6 7 8 26; 9 10 11 12 26; 13 14 15 16 26; 17 18 19 20 26;'
                         '21 22 23 24 26; 14 17 24 25 26')
    d[27] = ventisette()
    d[30] = trenta()
    return d


def trentuno():
    def s(x):
        if x <= 14:
            return x % 14 + 1
        if x <= 28:
            return (x - 15 + 1) % 14 + 15
        return {29: 30, 30: 29}.get(x, x)

    def potenza(r, j):
        for _ in range(j):
            r = tuple(s(x) for x in r)
        return ordina(r)
    righe = []
    for base, volte in [((1, 9, 11, 14, 17), 14), ((2, 15, 17, 25, 26), 14), ((1, 8, 19, 20, 29), 14),
                        ((1, 8, 15, 22, 31), 7)]:
        righe += [potenza(base, j) for j in range(volte)]
    righe.append((1, 2, 29, 30, 31))
    return righe


def trentacinque():
    def sposta(x, t):
        k, i = (x - 1) // 7, (x - 1) % 7
        return 7 * k + (i + t) % 7 + 1
    basi = [(1, 2, 23, 30, 32), (1, 3, 8, 18, 35), (1, 4, 15, 22, 28), (1, 9, 20, 28, 34), (1, 10, 11, 24, 27),
            (1, 12, 14, 17, 21), (8, 11, 26, 30, 31), (8, 16, 21, 29, 32), (15, 16, 25, 27, 35)]
    return numerico(ordina(sposta(x, t) for x in b) for b in basi for t in range(7))


def traslati(basi, n):
    return numerico(trasla(b, n, t) for b in basi for t in range(n))


def sostituisci(righe, tabella, vecchio):
    esito = []
    for r in righe:
        if r in tabella:
            esito.append(ordina([x for x in r if x != vecchio] + [tabella[r]]))
        else:
            esito.append(r)
    return numerico(esito)


def quarantacinque():
    def mappa(x, s, t):
        g, j = (x - 1) // 5, (x - 1) % 5
        return 5 * ((g + 3 * s) % 9) + (j + t) % 5 + 1
    righe = [tuple(range(5 * g + 1, 5 * g + 6)) for g in range(9)]
    for b in [(1, 6, 15, 29, 44), (1, 7, 12, 20, 35), (1, 8, 27, 33, 36), (1, 10, 11, 24, 39), (1, 13, 18, 26, 37),
              (1, 22, 30, 40, 42)]:
        for s in range(3):
            for t in range(5):
                righe.append(ordina(mappa(x, s, t) for x in b))
    righe = senza_doppi(righe)
    assert len(righe) == 99
    return numerico(righe)


def trasversali_46():
    def cifre(v):
        return v // 3, v % 3

    def valore(h, l):
        return 3 * (h % 3) + (l % 3)
    righe = []
    for x in range(9):
        hx, lx = cifre(x)
        xp = ((hx + 2 * lx) % 3, (2 * hx) % 3)
        for y in range(9):
            hy, ly = cifre(y)
            c = valore(hy - hx, ly - lx)
            d = valore(hy + hx, ly + lx)
            e = valore(hy + xp[0], ly + xp[1])
            righe.append((1 + x, 10 + y, 19 + c, 28 + d, 37 + e))
    return righe


def quarantasei():
    righe = trasversali_46()
    for g in range(5):
        for b in [(1, 2, 3, 4, 5), (1, 3, 4, 8, 9), (1, 3, 6, 7, 46), (2, 5, 6, 8, 9), (2, 7, 8, 9, 46),
                  (4, 5, 6, 7, 46)]:
            righe.append(ordina(x + 9 * g if x != 46 else 46 for x in b))
    return numerico(righe)


def cinquanta_due_di_due():
    def sposta(x, s):
        return (x - 1 + s) % 25 + 1 if x <= 25 else (x - 26 + s) % 25 + 26
    righe = []
    for b in [(1, 2, 4, 36, 42), (1, 5, 14, 36, 50), (1, 7, 15, 34, 44), (1, 8, 31, 43, 47), (1, 26, 27, 29, 34)]:
        righe += [ordina(sposta(x, s) for x in b) for s in range(25)]
    righe = senza_doppi(righe)
    righe += [tuple(k + 5 * i for i in range(5)) for k in range(1, 6)]
    assert len(righe) == 130
    return numerico(righe)


def trentasei_da_trentasette(d37):
    """The design for 36 numbers by rule from one for 37 with its group rows,
    classes of 30..37 and the five rows within 29..37."""
    entro = [r for r in d37 if min(r) >= 29]
    righe = []
    for r in d37:
        if r in entro:
            continue
        classe = [x for x in r if x >= 30]
        c = classe[0] if classe and min(r) <= 28 else None
        nuova = list(r)
        if c == 37:
            nuova = [36 if x == 37 else x for x in r] if 7 in r else [7 if x == 37 else x for x in r]
        elif 7 in r and (c in (31, 36) or r == (5, 6, 7, 8, 29)):
            nuova = [35 if x == 7 else x for x in r]
        elif 7 in r and c in (32, 34):
            nuova = [36 if x == 7 else x for x in r]
        righe.append(ordina(nuova))
    righe += [(7, 29, 31, 32, 34), (29, 30, 31, 33, 36), (30, 32, 33, 34, 35)]
    assert len(set(righe)) == 66
    return numerico(righe)


def due_di_due_grandi(d):
    d[31] = trentuno()
    d[35] = trentacinque()
    d[38] = traslati([(1, 2, 4, 8, 26), (1, 5, 10, 20, 31)], 38)
    d[39] = traslati([(1, 2, 4, 15, 23), (1, 5, 10, 17, 34)], 39)
    d41 = traslati([(1, 2, 5, 12, 30), (1, 3, 9, 18, 23)], 41)
    d[41] = d41
    d[40] = sostituisci(d41, {(1, 4, 11, 29, 41): 6, (2, 8, 17, 22, 41): 37, (3, 10, 28, 40, 41): 33,
                              (5, 24, 26, 32, 41): 31, (6, 15, 20, 39, 41): 17, (7, 25, 37, 38, 41): 34,
                              (9, 14, 33, 35, 41): 20, (12, 13, 16, 23, 41): 15, (18, 30, 31, 34, 41): 2,
                              (19, 21, 27, 36, 41): 39}, 41)
    d[42] = numerico(d41 + [(4 * i + 1, 4 * i + 2, 4 * i + 3, 4 * i + 4, 42) for i in range(10)] +
                     [(38, 39, 40, 41, 42)])
    via = gruppi('1 6 25 27 33; 1 7 16 21 40; 1 8 26 38 39; 1 13 14 17 24; 2 8 17 22 41; 3 15 16 19 26;'
                 '9 10 13 20 38')
    nuove = gruppi('1 6 14 24 43; 1 7 27 40 43; 1 8 17 39 42; 1 13 16 26 38; 1 21 25 33 43; 2 8 22 41 42;'
                   '2 17 22 41 43; 3 15 16 19 43; 3 15 19 26 42; 4 5 36 42 43; 6 25 27 33 42; 7 16 21 40 42;'
                   '8 26 38 39 43; 9 10 13 20 43; 9 10 20 38 42; 11 12 28 42 43; 13 14 17 24 42; 18 32 34 42 43;'
                   '23 30 37 42 43; 29 31 35 42 43')
    assert all(r in d41 for r in via)
    d[43] = numerico([r for r in d41 if r not in via] + nuove)
    d45 = quarantacinque()
    d[45] = d45
    d[44] = sostituisci(d45, {(1, 9, 19, 21, 45): 25, (2, 7, 11, 30, 45): 5, (3, 18, 34, 40, 45): 9,
                              (4, 25, 28, 38, 45): 29, (5, 13, 24, 33, 45): 12, (6, 20, 27, 32, 45): 29,
                              (8, 23, 35, 39, 45): 16, (10, 12, 16, 37, 45): 17, (14, 29, 31, 36, 45): 11,
                              (15, 17, 22, 26, 45): 40, (41, 42, 43, 44, 45): 9}, 45)
    d[46] = quarantasei()
    d[50] = cinquanta_due_di_due()
    for n in (32, 33, 34, 37, 47, 48, 49):
        metti(d, n, 'RidottoO5N%02dG22' % n)
    if 37 in d:
        d[36] = trentasei_da_trentasette([ordina(r) if not isinstance(r, str) else leggi_riga(r) for r in d[37]])
    return d


# --------------------------------------------------------------------------
# Orthogonal designs of five, 2 of 3: two groups, each with every pair in a row.

DUE_DI_TRE_ELENCATI = {
    7: "1 2 3 4 5|1 2 3 6 7",
    8: "1 2 3 4 5|1 2 6 7 8",
    9: "1 2 6 7 8|2 3 4 5 9",
    10: "1 6 7 8 10|2 3 4 5 9",
    11: "1 2 3 1011|1 6 7 8 10|1 6 7 8 11|2 3 4 5 9",
    12: "1 6 7 8 11|1 6 8 1012|2 3 4 5 9|2 7 101112",
    13: "1 2 7 1112|1 2 7 1113|1 8 101213|2 7 8 1011|3 4 5 6 9",
    14: "1 7 111314|1 8 101213|2 3 6 1214|2 4 5 9 12|3 4 5 6 9|7 8 101114",
    15: "1 2 131415|1 7 111315|1 8 101315|2 3 6 1214|2 4 5 9 12|3 4 5 6 9|7 8 101114",
    16: "1 4 5 9 15|1 7 131416|1 8 101316|1 11131516|2 3 6 1215|2 4 5 9 12|3 4 5 6 9|7 8 101114",
    17: "1 2 3 6 12|1 4 5 9 15|1 11131617|2 3 6 1215|2 4 5 9 12|3 4 5 6 9|7 8 101114|7 13141617|8 10131617",
    18: "1 2 3 6 14|1 2 3 1518|1 4 121418|1 5 9 1415|2 4 5 9 12|2 7 8 1011|3 4 6 1215|3 5 6 9 18|7 11131617|"
        "8 10131617",
    19: "1 2 3 1617|1 3 6 1419|1 4 121418|1 5 9 1415|2 7 8 1011|2 13151819|3 4 6 1215|3 5 6 9 18|4 5 9 1219|"
        "7 11131617|8 10131617",
    20: "1 3 8 1011|1 4 6 1215|1 5 9 1415|1 15181920|2 3 131617|2 7 8 1011|3 6 7 1419|4 5 9 1219|4 12141820|"
        "5 6 9 1820|7 11131617|8 10131617",
}

L21_32 = (3, 4, 5, 13, 10, 9, 23, 26, 12, 30, 32, 8, 31, 19, 18, 6, 21, 20, 28, 17, 27)
L21_34 = (3, 4, 5, 13, 10, 9, 23, 26, 12, 30, 34, 8, 31, 19, 18, 6, 21, 20, 28, 17, 27)
L21_35 = (3, 4, 5, 13, 10, 9, 23, 26, 12, 30, 34, 8, 31, 19, 18, 6, 35, 20, 28, 17, 27)
L21_36 = (1, 3, 5, 11, 33, 10, 28, 27, 22, 19, 17, 36, 24, 21, 35, 7, 16, 26, 29, 30, 32)
L21_37 = (1, 2, 3, 8, 5, 32, 14, 19, 37, 29, 23, 27, 17, 36, 22, 12, 25, 9, 31, 13, 21)

GRUPPI_GRANDI = {
    39: [('21', (3, 4, 5, 19, 18, 9, 30, 12, 38, 36, 31, 26, 28, 27, 35, 6, 10, 20, 34, 23, 37))],
    40: [('21', (1, 2, 3, 7, 14, 34, 20, 9, 39, 38, 32, 33, 11, 40, 26, 21, 23, 30, 16, 22, 24)),
         ('19', (4, 35, 17, 27, 5, 13, 15, 29, 18, 19, 10, 12, 28, 8, 37, 36, 25, 6, 31))],
    41: [('21', (2, 3, 4, 6, 22, 28, 7, 13, 33, 17, 8, 23, 14, 15, 31, 11, 40, 21, 16, 10, 26))],
    42: [('21', (1, 6, 9, 14, 16, 19, 37, 30, 39, 20, 29, 15, 40, 31, 21, 13, 10, 36, 26, 38, 34)),
         ('21', (2, 3, 4, 5, 23, 22, 32, 17, 8, 33, 42, 25, 24, 12, 27, 35, 28, 7, 11, 41, 18))],
    43: [('21', (1, 3, 4, 12, 6, 11, 41, 15, 33, 27, 24, 28, 42, 16, 21, 18, 29, 35, 13, 36, 25)),
         ('21', (2, 5, 7, 8, 9, 40, 22, 32, 23, 31, 10, 37, 38, 17, 26, 34, 39, 14, 20, 43, 19))],
    44: [('21', (4, 5, 6, 15, 19, 36, 31, 14, 26, 23, 35, 24, 16, 44, 41, 32, 13, 7, 37, 33, 42))],
    45: [('21', (1, 2, 6, 7, 22, 45, 41, 10, 24, 13, 35, 9, 19, 18, 26, 15, 5, 39, 44, 11, 34))],
    46: [('25', (1, 2, 13, 15, 32, 3, 34, 18, 23, 11, 25, 17, 36, 42, 31, 41, 22, 46, 12, 45, 6, 27, 28, 19, 29)),
         ('21', (4, 5, 7, 9, 16, 43, 14, 10, 33, 40, 44, 26, 37, 38, 21, 30, 8, 39, 24, 20, 35))],
    47: [('21', (1, 4, 5, 10, 31, 21, 18, 14, 9, 13, 33, 7, 42, 28, 47, 45, 35, 26, 29, 32, 24)),
         ('25', (2, 3, 22, 20, 27, 6, 30, 46, 43, 15, 44, 40, 16, 23, 41, 19, 38, 17, 11, 37, 34, 25, 8, 36, 39))],
    48: [('25', (3, 4, 31, 14, 15, 7, 36, 47, 48, 34, 28, 32, 11, 9, 38, 45, 40, 35, 20, 21, 29, 43, 26, 23, 24))],
    49: [('25', (1, 3, 39, 45, 12, 6, 32, 18, 31, 40, 43, 14, 33, 47, 41, 27, 42, 13, 28, 34, 38, 24, 10, 17, 35))],
    50: [('25', (1, 3, 22, 31, 46, 8, 10, 23, 14, 25, 19, 30, 49, 12, 38, 27, 21, 9, 48, 16, 20, 44, 47, 28, 24)),
         ('25', (2, 4, 36, 11, 45, 5, 7, 29, 41, 40, 26, 18, 6, 42, 35, 33, 17, 15, 43, 34, 32, 50, 37, 39, 13))],
}

SEI_PER_30_DI_43 = gruppi('2 8 10 30 38; 5 20 30 34 43; 6 10 22 28 30; 7 9 30 32 37; 14 17 26 30 31;'
                          '19 23 30 39 40')
SEI_PER_12_DI_47 = gruppi('1 5 12 31 35; 4 7 12 26 45; 6 12 22 25 33; 9 12 14 29 42; 10 12 28 32 47;'
                          '12 13 18 21 24')


def rinumera_insieme(righe, lista):
    """Renumbering of a set of rows: the numbers they hold, ascending, become `lista`."""
    tenuti = sorted({x for r in righe for x in r})
    mappa = dict(zip(tenuti, lista))
    return [ordina(mappa[x] for x in r) for r in righe]


def due_di_tre(dd):
    d = {n: [leggi_riga(s) for s in t.split('|')] for n, t in DUE_DI_TRE_ELENCATI.items()}
    base = {'19': dd[19], '21': dd[21], '25': dd[25]}
    for n, parti in GRUPPI_GRANDI.items():
        righe = []
        for quale, lista in parti:
            righe += rinumera(base[quale], lista)
        d[n] = righe
    # 45: index 20 of the design for 25 has no number of its own.
    lista45 = (3, 4, 31, 12, 36, 8, 40, 20, 29, 43, 25, 32, 27, 42, 21, 23, 17, 38, 37, None, 33, 28, 30, 16, 14)
    for r in dd[25]:
        if 20 in r:
            altro = 34 if 18 in r else 38
            d[45].append(ordina(lista45[x - 1] if x != 20 else altro for x in r))
        else:
            d[45].append(ordina(lista45[x - 1] for x in r))
    # 49: index 25 of the second design for 25 takes a number row by row.
    lista49 = (2, 4, 48, 44, 15, 5, 9, 25, 23, 16, 8, 22, 7, 11, 36, 49, 46, 19, 20, 26, 21, 30, 29, 37, None)
    al_posto = {(1, 7, 13, 19): 30, (2, 9, 11, 18): 48, (3, 6, 14, 17): 7, (4, 8, 12, 16): 26,
                (5, 10, 15, 20): 2, (21, 22, 23, 24): 15}
    for r in dd[25]:
        resto = tuple(x for x in r if x != 25)
        d[49].append(ordina(lista49[x - 1] if x != 25 else al_posto[resto] for x in r))
    d[43] += SEI_PER_30_DI_43
    d[47] += SEI_PER_12_DI_47
    # 32: group B from the design for 21, group A from seven rows of the design for 18.
    diciotto = d[18]
    lato_a = [diciotto[i - 1] for i in (1, 2, 3, 4, 5, 7, 8)]
    d[32] = rinumera(dd[21], L21_32) + rinumera_insieme(lato_a, (1, 14, 15, 2, 16, 29, 24, 22, 25, 7, 11))
    for n in list(GRUPPI_GRANDI) + [32]:
        d[n] = numerico(d[n])
    # Designs whose other group only the search gives: the group of the rule
    # waits in PARZIALI for the search.
    for n in (39, 41, 44, 48):
        PARZIALI['RidottoO5N%02dG23' % n] = d.pop(n)
    PARZIALI['RidottoO5N34G23'] = rinumera(dd[21], L21_34)
    PARZIALI['RidottoO5N35G23'] = rinumera(dd[21], L21_35)
    PARZIALI['RidottoO5N36G23'] = rinumera(dd[21], L21_36)
    PARZIALI['RidottoO5N37G23'] = rinumera(dd[21], L21_37)
    PARZIALI['RidottoO5N38G23'] = rinumera(dd[21], L21_37)
    for n in list(range(21, 32)) + [33, 34, 35, 36, 37, 38, 39, 41, 44, 48]:
        metti(d, n, 'RidottoO5N%02dG23' % n)
    return d


# --------------------------------------------------------------------------
# Orthogonal designs of five, 2 of 4: at most three groups.

DUE_DI_QUATTRO_ELENCATI = {
    8: "1 2 3 6 7|2 3 4 5 8",
    10: "1 2 3 5 9|3 6 7 8 10",
    11: "1 2 4 5 9|3 6 7 8 10",
    12: "1 2 3 1112|1 2 4 5 9|3 6 7 8 10",
    13: "1 2 4 5 9|2 3 111213|3 6 7 8 10",
    14: "1 4 5 9 14|2 3 111213|3 6 7 8 10",
    15: "1 4 5 9 14|2 11121315|3 6 7 8 10",
    16: "1 2 3 1416|1 4 5 9 14|1 4 5 9 16|2 11121315|3 6 7 8 10",
    17: "1 4 5 9 16|1 4 9 1417|2 5 141617|2 11121315|3 6 7 8 10",
    18: "1 2 9 1417|1 4 141718|1 5 141617|2 11121315|3 6 7 8 10|4 5 9 1618",
    19: "1 4 171819|1 5 161719|2 9 141519|2 11121315|3 6 7 8 10|4 5 9 1618|9 11121314",
    20: "1 4 171820|1 4 181920|1 5 161719|2 9 141519|2 11121315|3 6 7 8 10|4 5 161820|9 11121314",
    21: "1 4 181920|1 5 161721|1 11121319|2 9 141519|2 11121315|3 6 7 8 10|4 5 161820|4 17182021|9 11121314",
    22: "1 3 6 1822|1 7 101318|2 8 111219|2 9 141519|3 6 7 1022|3 6 131522|4 5 151620|4 17182021|5 15161721|"
        "8 9 111214",
    23: "1 3 6 2223|1 5 151618|1 7 101323|2 8 111219|2 9 141819|3 6 7 1022|3 6 131822|4 5 151620|4 17182021|"
        "5 15161721|8 9 111214",
    24: "1 3 6 2223|1 7 101323|1 7 102324|2 8 111219|2 9 141924|3 6 7 1022|3 6 132224|4 5 151620|4 17182021|"
        "5 15161721|5 15161824|8 9 111214",
}


def piano_cinquanta():
    """The plane of order 4 on 2..22 (rows 7 to 27 of the design for 50)."""
    mul = [[0, 0, 0, 0], [0, 1, 2, 3], [0, 2, 3, 1], [0, 3, 1, 2]]

    def g(r, c):
        return 6 + 4 * r + c
    righe = [(2, 3, 4, 5, 22)]
    righe += [ordina([g(r, c) for c in range(4)] + [22]) for r in range(4)]
    righe += [ordina([g(r, c) for r in range(4)] + [2]) for c in range(4)]
    for s in (1, 2, 3):
        for t in range(4):
            righe.append(ordina([g(r, mul[s][r] ^ t) for r in range(4)] + [2 + s]))
    return numerico(righe)


PIANO_46 = {2: 4, 3: 7, 4: 15, 5: 17, 6: 18, 7: 22, 8: 27, 9: 9, 10: 28, 11: 13, 12: 10, 13: 23, 14: 12, 15: 19,
            16: 25, 17: 36, 18: 14, 19: 41, 20: 20, 21: 21, 22: 34}


def due_di_quattro():
    d = {n: [leggi_riga(s) for s in t.split('|')] for n, t in DUE_DI_QUATTRO_ELENCATI.items()}
    piano = piano_cinquanta()
    PARZIALI['RidottoO5N50G24'] = piano
    for n in (46, 47, 48, 49):
        PARZIALI['RidottoO5N%02dG24' % n] = numerico(ordina(PIANO_46[x] for x in r) for r in piano)
    for n in range(25, 51):
        metti(d, n, 'RidottoO5N%02dG24' % n)
    return d


# --------------------------------------------------------------------------
# Orthogonal designs of five, 3 of 3: every set of three in a row.

TRE_DI_TRE_ELENCATI = {
    6: "1 2 3 4 5|1 2 3 4 6|1 2 3 5 6|1 2 4 5 6",
    7: "1 2 3 4 5|2 3 5 6 7|1 2 4 6 7|1 3 4 5 6|1 3 4 5 7",
    8: "1 2 3 5 7|1 3 4 7 8|2 3 6 7 8|4 5 6 7 8|1 2 4 6 7|2 3 4 5 6|1 2 4 5 8|1 3 5 6 8",
    9: "1 2 3 4 5|1 2 4 6 7|1 3 4 6 8|1 3 5 7 8|2 5 7 8 9|1 4 5 6 9|2 3 6 7 8|3 6 7 8 9|1 3 4 7 9|4 5 6 7 8|"
       "1 2 4 8 9|2 3 5 6 9",
    10: "1 2 5 9 10|3 4 5 8 10|2 3 4 6 7|1 3 7 8 9|1 4 5 6 7|4 6 7 9 10|1 2 6 8 10|2 5 7 8 9|2 3 5 6 9|"
        "1 2 3 4 10|1 4 6 8 9|1 3 5 6 8|3 5 6 7 10|2 3 4 5 9|1 2 7 8 10|2 4 6 7 8|2 3 8 9 10",
    11: "2 3 4 5 6|2 3 7 8 9|1 2 3 1011|1 7 8 9 11|4 6 7 8 10|1 4 5 6 11|5 6 7 9 10|4 5 8 9 10|1 3 5 9 10|"
        "3 5 7 8 11|1 3 4 8 10|3 4 7 9 11|1 3 6 7 10|1 2 4 6 9|3 6 8 9 11|1 2 5 6 8|2 6 7 1011|2 4 8 1011|"
        "1 2 4 5 7|2 5 9 1011",
}


def diciassette():
    righe = []
    for b in [(1, 2, 3, 7, 14), (1, 2, 4, 10, 16), (1, 2, 5, 8, 9), (1, 3, 5, 10, 13)]:
        righe += orbita(b, 17)
    return righe


def diciotto_tre():
    lista = (1, 2, 3, 16, 8, 6, 7, 15, 14, 11, 10, 4, 13, 9, 12, 5, 17)
    righe = colex(rinumera(diciassette(), lista))
    righe += gruppi('1 3 4 5 18; 1 6 7 8 18; 1 9 10 11 18; 1 12 13 14 18; 1 15 16 17 18; 1 2 3 17 18;'
                    '3 6 10 14 18; 3 7 11 15 18; 3 8 12 16 18; 3 9 13 17 18; 4 6 9 16 18; 4 7 14 17 18;'
                    '4 8 11 13 18; 4 10 12 15 18; 2 8 11 14 18; 2 7 12 13 18; 2 6 9 16 18; 2 5 10 15 18;'
                    '5 6 13 15 18; 5 7 9 12 18; 5 8 10 17 18; 5 11 14 16 18; 6 11 12 17 18; 7 10 13 16 18;'
                    '8 9 14 15 18; 1 2 3 4 18')
    return righe


def venti_tre():
    righe = []
    for b in [(2, 6, 7, 10, 11), (2, 5, 6, 8, 12), (2, 4, 5, 10, 14), (2, 7, 12, 13, 14), (2, 4, 6, 9, 15),
              (2, 9, 10, 13, 20), (2, 8, 11, 13, 20)]:
        righe += orbita(b, 19)
    return righe


CLASSI_21 = [
    ([(1, 2, 3), (4, 8, 12), (5, 11, 14), (6, 9, 15), (7, 10, 13)], [(16, 21), (17, 18), (19, 20)]),
    ([(1, 10, 11), (2, 4, 6), (3, 13, 14), (5, 9, 12), (7, 8, 15)], [(16, 17), (18, 21), (19, 20)]),
    ([(1, 8, 9), (2, 5, 7), (3, 12, 15), (4, 10, 14), (6, 11, 13)], [(16, 18), (17, 21), (19, 20)]),
    ([(1, 14, 15), (2, 9, 11), (3, 4, 7), (5, 8, 13), (6, 10, 12)], [(16, 19), (17, 18), (20, 21)]),
    ([(1, 12, 13), (2, 8, 10), (3, 5, 6), (4, 11, 15), (7, 9, 14)], [(16, 20), (17, 18), (19, 21)]),
    ([(1, 4, 5), (2, 13, 15), (3, 9, 10), (6, 8, 14), (7, 11, 12)], [(16, 21), (17, 19), (18, 20)]),
    ([(1, 6, 7), (2, 12, 14), (3, 8, 11), (4, 9, 13), (5, 10, 15)], [(16, 21), (17, 20), (18, 19)]),
]

INTERNE_21 = gruppi(
    '1 2 4 8 15; 1 2 5 11 13; 1 2 6 9 12; 1 2 7 10 14; 1 3 4 10 12; 1 3 5 9 14; 1 3 6 11 15; 1 3 7 8 13;'
    '1 4 6 13 14; 1 4 7 9 11; 1 5 6 8 10; 1 5 7 12 15; 1 8 11 12 14; 1 9 10 13 15; 2 3 4 11 14; 2 3 5 8 12;'
    '2 3 6 10 13; 2 3 7 9 15; 2 4 5 9 10; 2 4 7 12 13; 2 5 6 14 15; 2 6 7 8 11; 2 8 9 13 14; 2 10 11 12 15;'
    '3 4 5 13 15; 3 4 6 8 9; 3 5 7 10 11; 3 6 7 12 14; 3 8 10 14 15; 3 9 11 12 13; 4 5 6 11 12; 4 5 7 8 14;'
    '4 6 7 10 15; 4 8 10 11 13; 4 9 12 14 15; 5 6 7 9 13; 5 8 9 11 15; 5 10 12 13 14; 6 8 12 13 15;'
    '6 9 10 11 14; 7 8 9 10 12; 7 11 13 14 15')


def ventuno_tre():
    classe1 = set(CLASSI_21[0][1])
    primi, secondi, resto = [], [], []
    for i, (linee, coppie) in enumerate(CLASSI_21):
        for linea in linee:
            if i == 0:
                if linea in [(1, 2, 3), (4, 8, 12)]:
                    p, s = (16, 21), [(17, 18), (19, 20)]
                else:
                    p, s = (17, 18), [(19, 20)]
                altre = [c for c in coppie if c != p and c not in s]
            elif linea == (5, 10, 15):
                p, s, altre = (16, 21), [(17, 20), (18, 19)], []
            else:
                nuove = sorted(c for c in coppie if c not in classe1)
                p, s = nuove[0], [nuove[1]]
                altre = [c for c in coppie if c != p and c not in s]
            primi.append(ordina(linea + p))
            secondi += [ordina(linea + c) for c in s]
            resto += [ordina(linea + c) for c in altre]
    assert len(secondi) == 38
    speciali = [(1, 6, 7, 16, 21), (4, 9, 13, 16, 21), (5, 11, 14, 16, 21)]
    assert all(r in resto for r in speciali)
    resto = [r for r in resto if r not in speciali]
    assert len(resto) == 29
    righe = numerico(INTERNE_21 + [(16, 17, 18, 19, 20)] + primi) + numerico(secondi) + speciali + numerico(resto)
    righe += [(16, 17, 18, 19, 21), (16, 17, 18, 20, 21), (1, 2, 19, 20, 21)]
    return righe


BASI_22 = [(2, 3, 5, 8, 10), (2, 7, 8, 11, 12), (2, 6, 8, 9, 15), (2, 4, 6, 10, 16), (2, 7, 14, 15, 16),
           (2, 5, 9, 14, 17)]


def orbite_22():
    righe = []
    for b in BASI_22:
        righe += orbita(b, 22)
    return righe


def ventidue_tre():
    altre = gruppi(
        '1 2 8 12 19; 1 2 9 13 20; 1 3 4 12 14; 1 4 9 15 20; 1 5 12 15 16; 1 6 12 17 19; 1 7 12 13 18;'
        '1 9 11 12 22; 1 10 12 20 21; 2 3 5 13 14; 2 4 12 13 15; 2 5 11 16 22; 2 5 13 16 19; 2 6 8 13 17;'
        '2 7 13 18 22; 2 10 11 13 21; 3 4 7 15 18; 3 5 6 16 17; 3 6 7 14 17; 3 7 11 14 22; 3 8 14 16 19;'
        '3 9 14 18 20; 3 10 14 15 21; 4 5 8 15 19; 4 5 10 16 21; 4 6 15 17 21; 4 10 14 15 16; 4 11 15 20 22;'
        '5 7 14 16 18; 5 8 9 16 20; 6 7 10 18 21; 6 8 10 19 21; 6 9 10 17 20; 6 11 17 18 22; 7 8 17 18 19;'
        '7 9 11 18 20; 8 9 19 20 22; 8 11 13 19 22; 9 10 12 20 21; 10 11 17 21 22')
    return numerico(orbite_22() + altre)


def ventitre_tre():
    righe = orbite_22()
    for k in range(1, 6):
        righe += orbita((2, 2 + k, 13, 13 + k, 23), 22, 11)
    return righe


def ventisei_tre():
    ordine = (1, 6, 21, 7, 25, 14, 19, 26, 15, 8, 20, 18, 22, 2, 5, 17, 4, 13, 24, 10, 12, 23, 3, 9, 11, 16)
    basi = [(0, 1, 2, 5, 23), (0, 1, 3, 9, 13), (0, 1, 6, 11, 12), (0, 1, 7, 8, 17), (0, 1, 14, 18, 24),
            (0, 2, 4, 9, 21), (0, 2, 6, 13, 18), (0, 2, 10, 15, 22), (0, 2, 11, 14, 17), (0, 3, 7, 10, 18)]
    righe = [ordina(ordine[(p + s) % 26] for p in b) for b in basi for s in range(26)]
    assert len(set(righe)) == 260
    fisse = {1: (6, 7, 13, 23, 25), 2: (6, 7, 12, 15, 16), 3: (9, 11, 17, 18, 23), 87: (1, 2, 3, 4, 5),
             128: (1, 2, 6, 7, 8), 260: (2, 12, 13, 20, 21)}
    resto = [r for r in righe if r not in fisse.values()]
    esito = []
    for i in range(1, 261):
        esito.append(fisse[i] if i in fisse else resto.pop(0))
    return esito


def tre_di_tre():
    d = {n: [leggi_riga(s) for s in t.split('|')] for n, t in TRE_DI_TRE_ELENCATI.items()}
    d[17] = diciassette()
    d[18] = diciotto_tre()
    d[20] = venti_tre()
    d[21] = ventuno_tre()
    d[22] = ventidue_tre()
    d[23] = ventitre_tre()
    d[26] = ventisei_tre()
    PARZIALI['RidottoO5N24G33'] = orbite_22()
    for n in (12, 13, 14, 15, 16, 19, 24, 25):
        metti(d, n, 'RidottoO5N%02dG33' % n)
    return d


# --------------------------------------------------------------------------
# Orthogonal designs of five, 3 of 4.

TRE_DI_QUATTRO_ELENCATI = {
    7: "1 2 3 4 7|1 4 5 6 7|2 3 4 5 6",
    8: "1 2 3 7 8|2 3 4 5 6|4 5 6 7 8",
    9: "1 2 3 4 5|1 2 3 6 7|1 4 5 8 9|2 3 6 7 8|4 5 6 7 9",
    10: "1 2 3 4 5|1 6 7 8 10|1 6 8 9 10|2 3 4 5 6|2 3 7 9 10|3 4 5 8 10|4 5 7 8 9",
    11: "1 2 5 6 9|1 3 4 5 10|1 3 6 7 9|1 4 7 8 11|2 3 4 6 9|2 3 5 8 11|2 7 8 1011|4 5 6 7 9|6 8 9 1011",
    12: "1 2 4 7 11|1 2 5 6 12|1 3 4 5 10|1 3 7 8 9|1 6 9 1011|2 3 4 6 9|2 5 8 1011|2 7 9 1012|3 5 7 1112|"
        "3 6 8 1012|4 5 6 7 8|4 8 9 1112",
    13: "1 2 4 8 11|1 2 5 6 12|1 3 4 5 10|1 3 6 9 10|1 6 101113|1 7 8 9 13|2 3 4 7 9|2 3 5 6 13|2 4 7 1012|"
        "2 8 9 1011|3 6 7 1112|3 8 101213|4 5 6 7 8|4 9 111213|5 7 101113|5 8 9 1112",
    14: "1 2 4 6 11|1 2 7 1013|1 3 5 8 10|1 3 5 1213|1 4 9 1214|1 6 8 9 14|1 7 9 1114|2 3 5 8 9|2 3 5 1214|"
        "2 4 9 1013|2 6 101314|2 7 8 1112|3 4 5 6 7|3 5 9 1113|3 5 101114|4 7 8 1314|4 8 101112|6 7 9 1012|"
        "6 8 111213",
}


def quindici_tre_quattro():
    dodici = gruppi('1 2 3 10 11; 1 2 6 9 15; 1 3 4 5 7; 1 3 6 10 13; 1 4 6 12 14; 1 5 7 14 15; 1 5 8 11 13;'
                    '2 3 9 13 14; 2 3 11 12 15; 2 4 5 9 10; 2 7 10 12 13; 4 9 11 13 15')
    scambio = {1: 8, 2: 6, 4: 14, 5: 10, 7: 15, 9: 11, 12: 13}
    scambio.update({v: k for k, v in list(scambio.items())})
    scambio[3] = 3
    return numerico(dodici + [ordina(scambio[x] for x in r) for r in dodici])


def ventuno_tre_quattro():
    blocchi = {10: (10, 11, 12, 13), 14: (14, 15, 16, 17), 18: (18, 19, 20, 21)}

    def accoppiamento(b, k):
        a, b_, c, d = blocchi[b]
        return {1: [(a, b_), (c, d)], 2: [(a, c), (b_, d)], 3: [(a, d), (b_, c)]}[k]
    classi = [(10, 1, '1 2 3; 4 5 6; 7 8 9'), (10, 2, '1 4 7; 2 5 8; 3 6 9'), (10, 3, '1 5 9; 2 6 7; 3 4 8'),
              (14, 1, '1 4 9; 2 5 6; 3 7 8'), (14, 2, '1 6 8; 2 7 9; 3 4 5'), (14, 3, '1 5 7; 2 4 8; 3 6 9'),
              (18, 2, '1 2 3; 4 6 7; 5 8 9'), (18, 3, '1 6 8; 2 4 9; 3 5 7')]
    righe = []
    for b, k, terne in classi:
        for t in gruppi(terne):
            for c in accoppiamento(b, k):
                righe.append(ordina(t + c))
    righe += gruppi('4 6 9 18 19; 5 7 8 18 19; 2 4 7 20 21; 3 5 9 20 21; 1 2 3 6 8; 1 4 5 7 9; 3 11 13 16 20;'
                    '10 11 13 14 20; 10 11 15 20 21; 10 12 15 18 19; 10 12 16 20 21; 10 13 17 18 19;'
                    '10 14 16 17 21; 10 14 16 18 19; 10 17 18 20 21; 11 12 17 20 21; 11 13 14 16 21;'
                    '11 13 15 16 18; 11 13 15 16 19; 11 14 17 18 19; 12 13 14 18 19; 12 14 15 20 21;'
                    '12 16 17 18 19; 13 15 17 20 21')
    assert len(set(righe)) == 72
    return numerico(righe)


def tre_di_quattro():
    d = {n: [leggi_riga(s) for s in t.split('|')] for n, t in TRE_DI_QUATTRO_ELENCATI.items()}
    d[15] = quindici_tre_quattro()
    d[21] = ventuno_tre_quattro()
    for n in list(range(16, 21)) + list(range(22, 34)):
        metti(d, n, 'RidottoO5N%02dG34' % n)
    return d


# --------------------------------------------------------------------------
# Orthogonal designs of five, 4 of 4.

QUATTRO_DI_QUATTRO_ELENCATI = {
    6: "1 2 3 4 5|1 2 3 4 6|1 2 3 5 6|1 2 4 5 6|1 3 4 5 6",
    7: "1 2 3 4 5|1 2 3 6 7|1 4 5 6 7|2 3 4 5 6|2 3 4 5 7|1 2 4 6 7|1 2 5 6 7|1 3 4 6 7|1 3 5 6 7",
    8: "1 3 4 7 8|2 3 4 6 7|2 3 5 6 7|2 4 5 6 7|1 2 5 7 8|1 3 4 5 8|1 2 3 6 8|1 2 5 6 8|1 3 4 5 6|3 4 5 6 8|"
       "1 2 3 4 5|2 3 4 5 8|1 2 4 6 8|1 3 4 5 7|3 4 5 7 8|1 5 6 7 8|1 2 3 6 7|2 3 6 7 8|1 2 4 6 7|2 4 6 7 8",
}


def quattro_di_quattro_da_quattro():
    """The designs of four of 3 of 3 that these designs rest on, as stored."""
    with open(os.path.join(CATALOGO, 'RidottiQuattroTreTre.cpp'), encoding='utf-8') as f:
        testo_file = f.read()
    esito = {}
    for m in re.finditer(r'\{"(Ridotto\w+)",\s*((?:"[^"]*"\s*)+)\}', testo_file):
        righe = ''.join(re.findall(r'"([^"]*)"', m.group(2)))
        esito[m.group(1)] = [leggi_riga(r) for r in righe.split('|')]
    return esito


def nove_quattro():
    sette = [leggi_riga(s) for s in QUATTRO_DI_QUATTRO_ELENCATI[7].split('|')]
    righe = [ordina(8 if x == 1 else x for x in r) for r in sette]
    linee = gruppi('2 3 4; 2 5 6; 2 7 8; 3 5 7; 3 6 8; 4 5 8; 4 6 7')
    righe += [ordina((1, 9) + l) for l in linee]
    fuori = sorted(ordina(set(range(2, 9)) - set(l)) for l in linee)
    for f in fuori:
        righe += [ordina((1,) + f), ordina((9,) + f)]
    return righe


CERCHIO_11 = (1, 2, 10, 9, 8, 7, 3, 4, 6, 5, 11)
BASI_11 = gruppi('2 5 7 8 10; 1 3 6 9 10; 2 5 7 9 11; 1 3 4 7 11; 2 8 9 10 11; 3 4 6 10 11')


def undici_quattro():
    dopo = {CERCHIO_11[i]: CERCHIO_11[(i + 1) % 11] for i in range(11)}
    resto = []
    for b in BASI_11:
        r = b
        for _ in range(10):
            r = ordina(dopo[x] for x in r)
            resto.append(r)
    ultima = (3, 6, 8, 9, 11)
    resto.remove(ultima)
    return BASI_11 + resto + [ultima]


def dodici_quattro(undici, o4n11):
    cambio = {3: 6, 6: 8, 8: 3, 5: 11, 11: 5}
    righe = [ordina(cambio.get(x, x) for x in r) for r in undici]
    primi = [(2, 3, 4, 5, 6), (2, 3, 4, 7, 8), (2, 5, 6, 7, 8)]
    righe = primi + [r for r in righe if r not in primi]
    assert len(righe) == 66
    return righe + [ordina(r + (12,)) for r in o4n11]


def quattro_di_quattro():
    d = {n: [leggi_riga(s) for s in t.split('|')] for n, t in QUATTRO_DI_QUATTRO_ELENCATI.items()}
    quattro = quattro_di_quattro_da_quattro()
    d[9] = nove_quattro()
    d[11] = undici_quattro()
    d[12] = dodici_quattro(d[11], quattro['RidottoO4N11G33'])
    PARZIALI['RidottoO5N13G44'] = [ordina([13 if x == 4 else x for x in r] + [4]) for r in quattro['RidottoO4N12G33']]
    mappa15 = {1: 8, 2: 9, 3: 1, 4: 7, 6: 4, 7: 12, 8: 3, 9: 15, 10: 6, 11: 10, 12: 14, 14: 11, 5: 5, 13: 13}
    PARZIALI['RidottoO5N15G44'] = [ordina([mappa15[x] for x in r] + [2]) for r in quattro['RidottoO4N14G33']]
    for n in (10, 13, 14, 15):
        metti(d, n, 'RidottoO5N%02dG44' % n)
    return d


# --------------------------------------------------------------------------
# Reduced designs of five: 1, 2, 3 and 4 of 5.

def uno_di_cinque():
    blocchi = ['1 2 3 4 5 '] + [testo(range(5 * i + 1, 5 * i + 6)) for i in range(1, 10)]
    return {5 * q: blocchi[:q] for q in range(2, 11)}


DUE_DI_CINQUE_ELENCATI = {
    9: '1 2 3 4 5; 1 6 7 8 9',
    10: '1 2 3 4 5; 1 7 8 9 10',
    11: '1 2 3 4 5; 1 6 7 10 11',
    13: '1 2 3 4 5; 1 6 7 8 9; 1 10 11 12 13',
    14: '2 10 11 12 13; 1 6 7 8 9; 1 2 3 4 5',
    15: '4 5 6 9 12; 7 11 13 14 15; 1 3 8 10 12',
    16: '2 5 7 9 16; 3 8 12 14 15; 1 4 6 11 13',
    17: '3 14 15 16 17; 2 10 11 12 13; 1 6 7 8 9; 1 2 3 4 5',
    18: '1 2 3 9 11; 4 6 9 12 17; 6 8 10 15 18; 5 7 13 14 16',
    19: '4 5 13 14 18; 1 2 9 12 17; 6 8 15 16 18; 3 7 10 11 19',
    20: '1 5 7 8 9; 2 10 11 12 13; 3 14 15 16 17; 4 6 18 19 20',
    21: '2 8 9 13 21; 5 15 16 17 18; 1 10 12 14 20; 3 6 7 11 19; 4 7 8 10 21; 2 4 7 9 13',
    22: '2 10 11 12 13; 3 7 14 17 21; 4 18 19 20 21; 3 5 6 7 15; 1 8 9 16 22; 5 6 14 15 17',
    23: '1 9 19 20 21; 1 9 19 21 23; 1 14 20 22 23; 2 5 6 7 10; 3 15 16 17 18; 4 8 11 12 13; 9 14 19 21 22',
    24: '7 8 10 11 12; 1 2 3 5 6; 1 4 6 9 11; 2 3 4 5 9; 19 20 22 23 24; 13 14 15 17 18; 13 16 18 21 23;'
        '14 15 16 17 21',
    25: '3 4 8 10 16; 19 20 22 24 25; 2 5 13 15 18; 2 13 17 18 23; 1 7 9 12 14; 4 10 11 16 18; 3 5 15 17 23;'
        '3 6 8 11 21; 4 6 10 16 21',
    26: '20 23 24 25 26; 17 20 21 22 23; 21 22 24 25 26; 14 15 17 18 19; 8 9 11 12 16; 8 9 10 13 23;'
        '10 11 12 13 16; 1 2 5 6 24; 1 3 4 6 7; 2 3 4 5 7',
}


def due_di_cinque():
    d = {n: gruppi(s) for n, s in DUE_DI_CINQUE_ELENCATI.items()}
    tre = gruppi('1 2 3 4 5; 1 2 3 6 7; 3 4 5 6 7')
    d[28] = [tuple(x + k for x in r) for k in (0, 7, 14, 21) for r in tre]
    d[29] = d[28][:9] + gruppi('22 23 24 25 26; 23 24 27 28 29; 22 25 26 27 28; 22 24 25 26 29')
    d[30] = d[28][:9] + gruppi('22 23 26 27 28; 23 24 25 28 30; 22 25 26 27 30; 23 25 28 29 30; 22 24 26 27 29')
    for n in [27] + list(range(31, 51)):
        metti(d, n, 'RidottoR5N%02dG25' % n)
    return d


TRE_DI_CINQUE_ELENCATI = {
    9: '2 3 4 5 7; 1 6 7 8 9',
    10: '1 5 6 7 9; 2 3 4 8 10',
    11: '2 4 5 9 11; 2 6 8 9 11; 3 4 5 6 10; 4 5 6 7 8; 1 3 7 8 10',
    12: '2 4 6 10 11; 6 8 9 11 12; 1 3 5 7 9; 1 2 5 8 10; 3 4 7 8 12; 1 2 5 10 12',
    13: '3 4 5 9 10; 6 8 9 11 13; 2 4 5 11 13; 4 6 7 10 12; 2 3 7 8 12; 1 4 5 8 10; 1 2 7 9 12; 1 3 6 11 13',
    14: '5 6 11 12 13; 1 2 6 10 14; 2 3 4 8 11; 1 9 12 13 14; 2 5 7 12 13; 7 10 11 12 13; 3 4 5 8 10;'
        '3 4 6 7 8; 2 6 9 10 14; 1 5 7 9 11',
}


def diciannove_tre_cinque():
    righe = gruppi('1 4 7 12 13; 2 5 8 12 13; 3 6 9 12 13; 1 5 9 14 15; 2 6 7 14 15; 3 4 8 14 15;'
                   '1 6 8 16 17; 2 4 9 16 17; 3 5 7 16 17;'
                   '1 2 3 10 18; 1 2 3 11 19; 4 5 6 10 11; 4 5 6 18 19; 7 8 9 10 19; 7 8 9 11 18;'
                   '4 5 10 11 18; 4 5 10 11 19; 6 10 11 18 19;'
                   '12 14 17 10 11; 12 15 16 10 11; 13 14 16 10 11; 13 15 17 10 11;'
                   '12 14 16 18 19; 12 15 17 18 19; 13 14 17 18 19; 13 15 16 18 19')
    return numerico(righe)


def undici_parte(t1, t2, t3):
    righe = gruppi('2 3 4 5 8; 2 3 6 7 8; 4 5 6 7 8')
    coppie = [(2, 3), (4, 5), (6, 7)]
    righe += [ordina(c + (8, t1, t2)) for c in coppie]
    righe += [ordina(c + (1, 8, t3)) for c in coppie]
    righe.append(ordina((1, 8, t1, t2, t3)))
    for t in [(2, 4, 6), (3, 5, 7)]:
        righe += [ordina(t + (1, t1)), ordina(t + (t2, t3))]
    righe += [ordina(t + (1, t2)) for t in [(2, 5, 7), (3, 4, 7), (3, 5, 6)]]
    righe += [ordina(t + (t1, t3)) for t in [(2, 4, 7), (2, 5, 6), (3, 4, 6)]]
    assert len(set(righe)) == 20
    return righe


def s3517_ciclico():
    return numerico(diciassette())


def venti_parte_37():
    cerchio = (2, 3, 15, 9, 5, 11, 17, 16, 4, 10, 13, 6, 14, 18, 12, 8, 19, 7, 20)
    dopo = {cerchio[i]: cerchio[(i + 1) % 19] for i in range(19)}
    dopo[1] = 1
    righe = []
    for b in gruppi('1 2 3 7 8; 1 2 4 14 15; 2 3 4 10 11; 2 3 5 13 14; 2 3 8 12 15; 2 3 9 14 16; 2 4 9 17 18'):
        r = b
        for _ in range(19):
            righe.append(r)
            r = ordina(dopo[x] for x in r)
    assert len(set(righe)) == 133
    return righe


def ventitre_parte(inizio=18):
    """The 23-number part on 18..40 (132 cyclic rows and 55 rows with 40)."""
    basi = gruppi('18 19 20 28 33; 18 19 21 24 26; 18 19 22 23 35; 18 19 25 34 38; 18 20 22 26 32; 18 21 25 30 33')
    righe = [ordina((x - 18 + s) % 22 + 18 for x in b) for b in basi for s in range(22)]
    for a, b in itertools.combinations(range(18, 29), 2):
        righe.append(ordina((a, a + 11, b, b + 11, 40)))
    assert len(set(righe)) == 187
    return [tuple(x - 18 + inizio for x in r) for r in righe]


def tre_di_cinque():
    d = {n: gruppi(s) for n, s in TRE_DI_CINQUE_ELENCATI.items()}
    d[19] = diciannove_tre_cinque()
    # 22: the eleven-number part and the part on 9..19 built from five pairs and 19.
    coppie = [(9, 10), (11, 12), (13, 14), (15, 16), (17, 18)]
    seconda = [ordina(a + b + (19,)) for a, b in itertools.combinations(coppie, 2)]
    for scelta in itertools.product((0, 1), repeat=5):
        if sum(scelta) in (1, 4):
            seconda.append(ordina(coppie[i][scelta[i]] for i in range(5)))
    d[22] = colex(undici_parte(20, 21, 22) + seconda)
    # 37: the twenty-number part by the circle and the cyclic system on 21..37.
    lista = (21, 22, 23, 29, 25, 33, 24, 31, 30, 27, 34, 37, 35, 36, 32, 26, 28)
    d[37] = numerico(venti_parte_37() + rinumera(diciassette(), lista))
    # 40: the cyclic system on 1..17 and the 23-number part on 18..40.
    d[40] = numerico(diciassette() + ventitre_parte())
    for n in list(range(15, 19)) + list(range(20, 43)):
        if n not in d:
            metti(d, n, 'RidottoR5N%02dG35' % n)
    for v, n in ((8, 15), (4, 17), (2, 18)):
        nome = 'RidottoR5N%02dG35V%02d' % (n, v)
        r = cercato(nome)
        if r is not None:
            d[(n, v)] = r
    return d


QUATTRO_DI_CINQUE_ELENCATI = {
    7: '1 3 4 5 6; 1 2 4 6 7; 2 3 4 5 7',
    8: '1 2 6 7 8; 1 2 5 6 8; 3 4 5 6 7; 1 2 3 4 8; 1 2 5 7 8',
    9: '1 2 3 6 7; 1 3 4 5 8; 2 5 6 7 8; 1 5 6 8 9; 2 3 5 7 9; 2 3 4 8 9; 1 2 4 5 6; 1 4 7 8 9; 3 4 6 7 9',
}


def undici_quattro_cinque():
    ordine = (1, 2, 3, 5, 8, 10, 4, 6, 7, 11, 9)
    qr = (1, 3, 4, 5, 9)
    nr = (2, 6, 7, 8, 10)
    righe = [ordina(ordine[(x + b) % 11] for x in base) for base in (qr, nr) for b in range(11)]
    primo, ultimo = (1, 3, 5, 7, 8), (1, 4, 7, 8, 10)
    resto = [r for r in righe if r not in (primo, ultimo)]
    return [primo] + resto + [ultimo]


def quattro_di_cinque():
    d = {n: gruppi(s) for n, s in QUATTRO_DI_CINQUE_ELENCATI.items()}
    d[11] = undici_quattro_cinque()
    for n in [10] + list(range(12, 20)):
        metti(d, n, 'RidottoR5N%02dG45' % n)
    return d


# --------------------------------------------------------------------------
# The family files.

def blank_mai(n):
    return False


FAMIGLIE = [
    ('RidottiCinqueDueDue', 'RidottoO5N%02dG22', blank_mai,
     'Orthogonal designs of five with guarantee 2 of 2 (every pair of the numbers\n'
     '// in play in a row), for 6 to 50 numbers; the keys O5NnnF0G22.'),
    ('RidottiCinqueDueTre', 'RidottoO5N%02dG23', blank_mai,
     'Orthogonal designs of five with guarantee 2 of 3, for 7 to 50 numbers: two\n'
     '// groups, each with every pair of its numbers in a row; the keys O5NnnF0G23\n'
     '// and, for 8 numbers, R5N08F0G35.'),
    ('RidottiCinqueDueQuattro', 'RidottoO5N%02dG24', blank_mai,
     'Orthogonal designs of five with guarantee 2 of 4, for 8 and 10 to 50\n'
     '// numbers: at most three groups, each with every pair of its numbers in a\n'
     '// row; the keys O5NnnF0G24 (9 numbers take the design for 8).'),
    ('RidottiCinqueTreTre', 'RidottoO5N%02dG33', blank_mai,
     'Orthogonal designs of five with guarantee 3 of 3 (every set of three in a\n'
     '// row), for 6 to 26 numbers; the keys O5NnnF0G33.'),
    ('RidottiCinqueTreQuattro', 'RidottoO5N%02dG34', blank_mai,
     'Orthogonal designs of five with guarantee 3 of 4, for 7 to 33 numbers; the\n'
     '// keys O5NnnF0G34.  Two rows of the design for 20 keep the blank of their\n'
     '// last cell.'),
    ('RidottiCinqueQuattroQuattro', 'RidottoO5N%02dG44', lambda n: n == 14,
     'Orthogonal designs of five with guarantee 4 of 4 (every set of four in a\n'
     '// row), for 6 to 15 numbers; the keys O5NnnF0G44.  Every row of the design\n'
     '// for 14 keeps the blank of its last cell.'),
    ('RidottiCinqueUnoCinque', 'RidottoR5N%02dG15', lambda n: True,
     'Reduced designs of five with guarantee 1 of 5: blocks of five consecutive\n'
     '// indices for 10 to 50 numbers; every row keeps the blank of its last cell.'),
    ('RidottiCinqueDueCinque', 'RidottoR5N%02dG25', blank_mai,
     'Reduced designs of five with guarantee 2 of 5, for 9 to 50 numbers but 12:\n'
     '// every pair of each of at most four classes in a row.'),
    ('RidottiCinqueTreCinque', 'RidottoR5N%02dG35', blank_mai,
     'Reduced designs of five with guarantee 3 of 5, for 9 to 42 numbers (from 20\n'
     '// on two parts, each a triple covering), and the variants 08 for 15, 04 for\n'
     '// 17 and 02 for 18 numbers.'),
    ('RidottiCinqueQuattroCinque', 'RidottoR5N%02dG45', lambda n: n >= 17,
     'Reduced designs of five with guarantee 4 of 5, for 7 to 19 numbers; from 17\n'
     '// numbers on every row keeps the blank of its last cell.'),
]

NOTA = ('Written by tools/catalogo/GeneraCatalogoCinque.py: listed rows and\n'
        '// constructions there, designs of the search kept as they stand.')

# Rows that keep the blank of their last cell in a design that otherwise drops it.
BLANK_DI_RIGA = {'RidottoO5N20G34': {(1, 2, 3, 5, 8), (1, 4, 6, 7, 8)}}


def nome_progetto(modello, chiave):
    if isinstance(chiave, tuple):
        return (modello % chiave[0]) + 'V%02d' % chiave[1]
    return modello % chiave


def scrivi_famiglia(nome_file, modello, blank, descrizione, progetti):
    voci = []
    for chiave in sorted(progetti, key=lambda c: c if isinstance(c, tuple) else (c, 0)):
        nome = nome_progetto(modello, chiave)
        n = chiave[0] if isinstance(chiave, tuple) else chiave
        speciali = BLANK_DI_RIGA.get(nome, set())
        testi = [r if isinstance(r, str) else testo(r, blank(n) or ordina(r) in speciali) for r in progetti[chiave]]
        righe = '|'.join(testi)
        pezzi = [righe[i:i + 96] for i in range(0, len(righe), 96)]
        corpo = '\n     '.join('"%s"' % p for p in pezzi)
        voci.append('    {"%s",\n     %s},' % (nome, corpo))
    s = ('// %s\n//\n// %s  Do not edit by hand.\n'
         '#include <array>\n\n#include "core/reduced/catalogue/RidottiIncorporati.h"\n\nnamespace {\n\n'
         'constexpr std::array<RidottoIncorporato, %d> Ridotti = {{\n%s\n}};\n\n}  // namespace\n\n'
         'std::span<const RidottoIncorporato> %s() { return Ridotti; }\n'
         % (descrizione, NOTA, len(voci), '\n'.join(voci), nome_file))
    with open(os.path.join(CATALOGO, nome_file + '.cpp'), 'w', encoding='utf-8') as f:
        f.write(s)


def tutte_le_famiglie():
    dd = due_di_due()
    dd = due_di_due_grandi(dd)
    return {
        'RidottiCinqueDueDue': dd,
        'RidottiCinqueDueTre': due_di_tre(dd),
        'RidottiCinqueDueQuattro': due_di_quattro(),
        'RidottiCinqueTreTre': tre_di_tre(),
        'RidottiCinqueTreQuattro': tre_di_quattro(),
        'RidottiCinqueQuattroQuattro': quattro_di_quattro(),
        'RidottiCinqueUnoCinque': uno_di_cinque(),
        'RidottiCinqueDueCinque': due_di_cinque(),
        'RidottiCinqueTreCinque': tre_di_cinque(),
        'RidottiCinqueQuattroCinque': quattro_di_cinque(),
    }


def main():
    global ARCHIVIO, TROVATI
    args = sys.argv[1:]
    if args[:1] == ['--trovati']:
        TROVATI = args[1]
    ARCHIVIO = leggi_tabelle_esistenti()
    tutte = tutte_le_famiglie()
    for nome_file, modello, blank, descrizione in FAMIGLIE:
        scrivi_famiglia(nome_file, modello, blank, descrizione, tutte[nome_file])
        print('%-28s %3d designs' % (nome_file, len(tutte[nome_file])))


if __name__ == '__main__':
    main()
