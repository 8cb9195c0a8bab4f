#!/usr/bin/env python3
"""Writes the constant tables of the built-in designs of four.

    python3 tools/catalogo/GeneraCatalogo.py [--trovati DIR]

Every design that a rule or a construction gives is built here; the designs
that only a search gives (tools/CercaRidotti) are read from DIR/<name>.txt
(one row a line, numbers separated by blanks) or, when DIR lacks them, kept
as the family file already stores them.  Each family file is then written
whole: src/core/reduced/catalogue/RidottiQuattro*.cpp.
"""
import itertools
import os
import re
import sys

RADICE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
CATALOGO = os.path.join(RADICE, 'src', 'core', 'reduced', 'catalogue')


def cella(i):
    return ('%d ' % i) if i < 10 else ('%d' % i)


def testo(riga, blank_finale=False):
    s = ''.join(cella(i) for i in riga)
    return s if blank_finale else s.rstrip(' ')


def leggi_riga(s):
    return tuple(int(s[i:i + 2]) for i in range(0, len(s), 2))


def numerico(righe):
    return sorted(tuple(sorted(r)) for r in righe)


def sviluppa(base, m, s):
    """The development rule: base block B shifted k = 0..s-1 places mod m."""
    return [tuple(sorted(((b - 1 + k) % m) + 1 for b in base)) for k in range(s)]


def carica(mappa, righe):
    """Labels 1..n carried onto the labels of `mappa` (ascending)."""
    return [tuple(sorted(mappa[x - 1] for x in r)) for r in righe]


def coppie(r):
    return itertools.combinations(sorted(r), 2)


# --------------------------------------------------------------------------
# Stored designs (made by the search) and search results to merge.

def leggi_tabelle_esistenti():
    archivio = {}
    for nome in os.listdir(CATALOGO):
        if not nome.startswith('RidottiQuattro') or not nome.endswith('.cpp'):
            continue
        with open(os.path.join(CATALOGO, nome), encoding='utf-8') as f:
            for m in re.finditer(r'\{"(Ridotto\w+)",\s*((?:"[^"]*"\s*)+)\}', f.read()):
                righe = ''.join(re.findall(r'"([^"]*)"', m.group(2)))
                archivio[m.group(1)] = [leggi_riga(r) for r in righe.split('|')]
    return archivio


ARCHIVIO = {}
TROVATI = None


def cercato(nome):
    """A design that only the search gives, or None while it is missing."""
    if TROVATI:
        p = os.path.join(TROVATI, nome + '.txt')
        if os.path.exists(p):
            with open(p) as f:
                return [tuple(int(x) for x in l.split()) for l in f if l.strip()]
    return ARCHIVIO.get(nome)


# --------------------------------------------------------------------------
# Small algebraic searches used by the constructions.

def famiglia_differenze_z5z5():
    """Two base blocks of four in Z5 x Z5 whose differences give every nonzero
    element once: their 50 translates are a Steiner system S(2,4,25)."""
    el = [(a, b) for a in range(5) for b in range(5)]
    nz = [e for e in el if e != (0, 0)]

    def diff(bl):
        return [((x[0] - y[0]) % 5, (x[1] - y[1]) % 5) for x in bl for y in bl if x != y]

    primi = []
    for c in itertools.combinations(nz, 3):
        d = diff(((0, 0),) + c)
        if len(set(d)) == 12:
            primi.append((((0, 0),) + c, set(d)))
    for (b1, d1) in primi:
        for (b2, d2) in primi:
            if not (d1 & d2):
                return b1, b2
    raise RuntimeError('nessuna famiglia')


def steiner25():
    b1, b2 = famiglia_differenze_z5z5()
    righe = set()
    for base in (b1, b2):
        for t in itertools.product(range(5), repeat=2):
            righe.add(tuple(sorted(5 * ((x[0] + t[0]) % 5) + ((x[1] + t[1]) % 5) + 1 for x in base)))
    assert len(righe) == 50
    return sorted(righe)


def copertura_ciclica(v, blocchi):
    """`blocchi` base blocks mod v (each holding 0) whose differences give every
    nonzero residue at least once; the first found in lexicographic order."""
    def diffs(bl):
        return {(x - y) % v for x in bl for y in bl if x != y}

    candidati = []
    for c in itertools.combinations(range(1, v), 3):
        bl = (0,) + c
        d = diffs(bl)
        if len(d) == 12:
            candidati.append((bl, d))
    tutti = set(range(1, v))

    def cerca(scelti, coperti, da):
        if len(scelti) == blocchi:
            return scelti if coperti == tutti else None
        mancano = tutti - coperti
        m = min(mancano)
        for i in range(da, len(candidati)):
            bl, d = candidati[i]
            if m in d and len(d - coperti) >= len(mancano) - 12 * (blocchi - len(scelti) - 1):
                r = cerca(scelti + [bl], coperti | d, 0)
                if r:
                    return r
        return None

    base = cerca([], set(), 0)
    righe = set()
    for bl in base:
        for t in range(v):
            righe.add(tuple(sorted(((x + t) % v) + 1 for x in bl)))
    return sorted(righe)


def piano_proiettivo_3(etichette=None):
    """The plane of order 3 on 13 labels, built class by class: the nine labels
    1..9 in three lines 2 1 3 / 4 5 6 / 7 8 9, the four classes of parallel
    lines taking 10, 11, 12 and 13, and the line 10 11 12 13 last."""
    pos = {2: (0, 0), 1: (0, 1), 3: (0, 2), 4: (1, 0), 5: (1, 1), 6: (1, 2), 7: (2, 0), 8: (2, 1), 9: (2, 2)}
    classi = [lambda r, c: (r + c) % 3, lambda r, c: (r - c) % 3, lambda r, c: c, lambda r, c: r]
    righe = []
    for i, f in enumerate(classi):
        linee = {}
        for x, (r, c) in pos.items():
            linee.setdefault(f(r, c), []).append(x)
        ordine = sorted(linee.values(), key=max)  # "3 5 7", "2 6 8", "1 4 9"
        for l in ordine:
            righe.append(tuple(sorted(l + [10 + i])))
    righe.append((10, 11, 12, 13))
    return carica(etichette, righe) if etichette else righe


def piano_affine_4(etichette=None):
    """The affine plane of order 4: the 16 points of GF(4)^2 (coded 4x + y + 1)
    and its 20 lines, four parallel lines in each of five directions."""
    mul = [[0, 0, 0, 0], [0, 1, 2, 3], [0, 2, 3, 1], [0, 3, 1, 2]]
    righe = []
    for m in range(4):  # y = m x + c
        for c in range(4):
            righe.append(tuple(sorted(4 * x + (mul[m][x] ^ c) + 1 for x in range(4))))
    for c in range(4):  # x = c
        righe.append(tuple(4 * c + y + 1 for y in range(4)))
    righe = numerico(righe)
    return carica(etichette, righe) if etichette else righe


def uno_in_piu(righe, gruppo, nuovo, riempi):
    """Rows for one index more: the members of `gruppo` three at a time with
    `nuovo`, the one or two left over with it and the fill `riempi`."""
    g = sorted(gruppo)
    nuove = [tuple(sorted(g[i:i + 3] + [nuovo])) for i in range(0, len(g) - len(g) % 3, 3)]
    resto = g[len(g) - len(g) % 3:]
    if resto:
        nuove.append(tuple(sorted(resto + [nuovo] + [x for x in riempi if x not in resto][:3 - len(resto)])))
    return righe + nuove


# --------------------------------------------------------------------------
# Orthogonal designs of four, guarantee 2 of 2 (every pair in a row).

ELENCATI_22 = {
    7: [(1, 3, 4, 7), (2, 3, 5, 7), (4, 5, 6, 7), (1, 2, 5, 6), (2, 3, 4, 6)],
    8: [(1, 2, 3, 5), (1, 4, 5, 8), (4, 6, 7, 8), (2, 3, 4, 7), (1, 5, 6, 7), (2, 3, 6, 8)],
    9: [(1, 2, 7, 9), (1, 4, 5, 9), (1, 2, 6, 8), (3, 4, 7, 8), (5, 6, 8, 9), (1, 2, 3, 9), (3, 5, 6, 7),
        (2, 4, 5, 6)],
    10: [(1, 2, 3, 4), (1, 5, 6, 7), (1, 8, 9, 10), (2, 3, 5, 8), (2, 3, 6, 9), (2, 3, 7, 10), (4, 5, 6, 10),
         (4, 7, 8, 9), (5, 6, 8, 9)],
    14: [(1, 2, 3, 4), (1, 5, 6, 7), (1, 8, 9, 10), (1, 11, 12, 13), (2, 5, 8, 11), (2, 6, 9, 12), (2, 7, 10, 13),
         (3, 5, 9, 13), (3, 6, 8, 14), (4, 5, 10, 12), (4, 7, 9, 11), (3, 6, 10, 11), (3, 7, 8, 12), (4, 6, 8, 13),
         (1, 2, 4, 14), (5, 7, 9, 14), (10, 11, 12, 14), (1, 2, 13, 14)],
    15: [(2, 3, 4, 5), (9, 10, 11, 15), (3, 8, 12, 13), (1, 3, 7, 11), (2, 7, 12, 14), (3, 6, 14, 15), (1, 6, 8, 9),
         (5, 7, 8, 10), (4, 7, 13, 15), (1, 5, 13, 14), (1, 4, 10, 12), (2, 6, 10, 13), (5, 6, 11, 12),
         (4, 8, 11, 14), (1, 2, 8, 15), (4, 6, 7, 9), (5, 9, 12, 15), (2, 9, 11, 13), (3, 9, 10, 14)],
    16: [(2, 3, 7, 9), (6, 7, 8, 10), (1, 7, 15, 16), (1, 3, 12, 14), (1, 2, 6, 13), (1, 9, 10, 11), (2, 4, 10, 12),
         (1, 4, 5, 8), (10, 13, 14, 16), (8, 9, 12, 16), (3, 8, 11, 13), (2, 5, 11, 16), (5, 7, 12, 13),
         (3, 4, 6, 16), (5, 6, 9, 14), (2, 8, 14, 15), (4, 9, 13, 15), (6, 11, 12, 15), (4, 7, 11, 14),
         (3, 5, 10, 15)],
}


def gruppi_sposta(base, gruppi, lato, passi):
    """Each base row shifted k = 0..passi-1 places inside the groups of `lato`
    consecutive indices that start at the indices of `gruppi`."""
    righe = []
    for b in base:
        for k in range(passi):
            r = []
            for x in b:
                g = max(g for g in gruppi if g <= x)
                r.append(g + ((x - g + k) % lato))
            righe.append(tuple(sorted(r)))
    return righe


def scambia_31(r):
    """The exchange of every 2k with 2k + 1 that the design for 31 keeps."""
    return tuple(sorted(x if x == 1 else x ^ 1 for x in r))


def ordine_31(righe):
    """The order the design for 32 is built on: {2, 3, 8, 9}, the other rows
    that the exchange keeps, then each row with its image, first the one whose
    smallest number other than 1 is even."""
    righe = [tuple(sorted(r)) for r in righe]
    pari = lambda r: min(x for x in r if x != 1) % 2 == 0
    fisse = sorted(r for r in righe if scambia_31(r) == r and r != (2, 3, 8, 9))
    coppie = []
    for r in sorted(righe):
        i = scambia_31(r)
        if i != r and (pari(r), i) > (pari(i), r):
            coppie += [r, i]
    assert len(fisse) + len(coppie) + 1 == len(righe)
    return [(2, 3, 8, 9)] + fisse + coppie


def trentuno_ciclico():
    """31 numbers from Z_30 and one more index: 1 stands for the index, and
    the residue x for 2 + 2 (x mod 15) + (x mod 2), so that the shift by 15
    exchanges 2k with 2k + 1.  The rows: {1, a, a + 10, a + 20} (10),
    {x, x + 3, x + 15, x + 18} (15, the first {2, 3, 8, 9}) and the shifts of
    {0, 1, 6, 14} and {0, 2, 7, 11} (60), 85 in all; every pair of residues
    at a distance other than 15 lies in one row, at 15 in two."""
    num = lambda x: 2 + 2 * (x % 15) + (x % 2)
    righe = [(1,) + tuple(num(a + 10 * j) for j in range(3)) for a in range(10)]
    righe += [tuple(num(x + d) for d in (0, 3, 15, 18)) for x in range(15)]
    righe += [tuple(num(x + d) for d in b) for b in ((0, 1, 6, 14), (0, 2, 7, 11)) for x in range(30)]
    return [tuple(sorted(r)) for r in righe]


def due_di_due():
    d = {}
    d[4] = [(1, 2, 3, 4)]
    d[5] = [(1, 2, 3, 4), (1, 2, 3, 5), (1, 2, 4, 5)]
    d[6] = [(1, 2, 3, 4), (1, 2, 5, 6), (3, 4, 5, 6)]
    d.update({n: list(r) for n, r in ELENCATI_22.items()})
    d[11] = sviluppa((2, 3, 4, 7), 11, 11)
    d[12] = sviluppa((2, 3, 5, 9), 12, 12)
    d[13] = sviluppa((2, 3, 5, 11), 13, 13)
    d[25] = steiner25()
    d[26] = d[25] + [(1, 2, 3, 26), (4, 5, 6, 26), (7, 8, 9, 26), (10, 11, 12, 26), (13, 14, 15, 26),
                     (16, 17, 18, 26), (19, 20, 21, 26), (22, 23, 24, 26), (9, 11, 25, 26)]
    d[28] = gruppi_sposta([(1, 8, 15, 22), (2, 4, 12, 13), (9, 11, 19, 20), (17, 21, 23, 25), (5, 6, 24, 28),
                           (3, 7, 16, 18), (10, 14, 26, 27), (1, 14, 20, 25), (1, 13, 18, 28)],
                          [1, 8, 15, 22], 7, 7)
    d[29] = d[28][::-1] + [(3 * j + 1, 3 * j + 2, 3 * j + 3, 29) for j in range(9)] + [(3, 10, 28, 29)]
    d[30] = sviluppa((1, 8, 16, 23), 30, 15) + sviluppa((1, 3, 15, 20), 30, 30) + sviluppa((1, 2, 5, 11), 30, 30)
    d[35] = copertura_ciclica(35, 3)
    d[36] = numerico(gruppi_sposta([(1, 2, 5, 7), (1, 13, 14, 17), (1, 15, 22, 31), (1, 16, 30, 36),
                                    (1, 18, 24, 35), (1, 19, 21, 34), (1, 20, 27, 32), (1, 23, 29, 33),
                                    (1, 25, 26, 28)], [1, 13, 25], 12, 12))
    d[37] = numerico(r for b in ((0, 1, 3, 24), (0, 4, 26, 32), (0, 7, 17, 25))
                     for r in sviluppa(tuple(x + 1 for x in b), 37, 37))
    # One index more on the exact designs for 37 and 40: the new index with
    # the others three at a time, the one left over with the new index and two
    # fill indices.
    d[38] = numerico(uno_in_piu(d[37], range(1, 38), 38, [1, 2]))
    d[40] = numerico([r for b in ((0, 1, 6, 31), (0, 2, 12, 23), (0, 3, 7, 22))
                      for r in sviluppa(tuple(x + 1 for x in b), 39, 39)] +
                     [(t + 1, t + 14, t + 27, 40) for t in range(13)])
    d[41] = numerico(uno_in_piu(d[40], range(1, 41), 41, [1, 2]))
    d[42] = numerico(gruppi_sposta([(1, 2, 5, 11), (1, 3, 22, 27), (1, 6, 24, 39), (1, 8, 30, 38), (1, 9, 29, 36),
                                    (1, 26, 35, 37), (1, 29, 32, 33)], [1, 22], 21, 21))
    croce = [(1 + i, 12 + j, 23 + ((j - i) % 11), 34 + ((j - 2 * i) % 11)) for i in range(11) for j in range(11)]
    g44 = [(1, 2, 3, 4), (1, 4, 5, 8), (1, 4, 7, 9), (1, 6, 10, 11), (2, 5, 7, 10), (2, 6, 7, 8), (2, 8, 9, 11),
           (3, 5, 6, 9), (3, 5, 7, 11), (3, 8, 9, 10), (4, 6, 10, 11)]
    d[44] = numerico(croce + [tuple(11 * g + x for x in r) for g in range(4) for r in g44])
    g45 = [(1, 2, 3, 4), (1, 3, 9, 11), (1, 5, 7, 10), (1, 6, 8, 12), (2, 5, 11, 12), (2, 6, 7, 9), (2, 8, 9, 10),
           (3, 5, 6, 8), (3, 7, 10, 12), (4, 5, 9, 12), (4, 6, 10, 11), (4, 7, 8, 11)]

    def q45(g, x):
        return 45 if x == 12 else 11 * g + x
    d[45] = numerico(croce + [tuple(sorted(q45(g, x) for x in r)) for g in range(4) for r in g45])
    croce46 = [(a + 1, 12 + i, 23 + ((a + i) % 11), 34 + ((a - i) % 11)) for a in range(11) for i in range(11)]
    p46 = [(1, 2, 3, 4), (1, 5, 6, 7), (1, 8, 9, 10), (1, 11, 12, 13), (2, 5, 8, 11), (2, 6, 9, 12),
           (2, 7, 10, 13), (3, 5, 9, 13), (3, 6, 10, 11), (3, 7, 8, 12), (4, 5, 10, 12), (4, 6, 8, 13),
           (4, 7, 9, 11)]  # 12 = A (45), 13 = B (46)

    def q46(g, x):
        return {12: 45, 13: 46}.get(x, 11 * g + x)
    d[46] = numerico(croce46 + [tuple(sorted(q46(g, x) for x in r)) for g in range(4) for r in p46])
    d[47] = numerico(r for b in ((1, 2, 4, 8), (1, 3, 16, 26), (1, 6, 17, 34), (1, 9, 21, 30))
                     for r in sviluppa(b, 47, 47))
    g48 = g45
    tab = [[(3, 3), (1, 0), (0, 2), (2, 1)], [(0, 1), (2, 2), (3, 0), (1, 3)],
           [(2, 0), (0, 3), (1, 1), (3, 2)], [(1, 2), (3, 1), (2, 3), (0, 0)]]
    croce48 = []
    for r0 in range(4):
        for r1 in range(4):
            r2, r3 = tab[r0][r1]
            for s0 in range(3):
                for s1 in range(3):
                    s2 = (1 - s0 - s1) % 3
                    s3 = (s1 - s0) % 3
                    croce48.append((3 * r0 + s0 + 1, 13 + 3 * r1 + s1, 25 + 3 * r2 + s2, 37 + 3 * r3 + s3))
    d[48] = numerico(croce48 + [tuple(12 * g + x for x in r) for g in range(4) for r in g48])
    d[49] = numerico(r for b in ((1, 2, 4, 9), (1, 5, 19, 30), (1, 7, 22, 34), (1, 10, 20, 33))
                     for r in sviluppa(b, 49, 49))
    d[50] = numerico(d[49] + [(3 * i + 1, 3 * i + 2, 3 * i + 3, 50) for i in range(16)] + [(47, 48, 49, 50)])
    # The designs that only the search gives; 32 is built on 31.
    for n in (17, 18, 19, 20, 21, 22, 23, 24, 27, 31, 33, 34, 39, 43):
        r = cercato('RidottoO4N%02dG22' % n)
        if r:
            d[n] = numerico(r) if n != 31 else ordine_31(r)
    if 31 not in d:
        d[31] = ordine_31(trentuno_ciclico())
    if 24 not in d:
        # The Steiner system on 25 less its last index: the eight rows that
        # held it keep their triple, which takes the smallest index of the
        # next triple (the first of the last), so every pair stays in a row.
        terne = [tuple(x for x in r if x != 25) for r in d[25] if 25 in r]
        d[24] = numerico([r for r in d[25] if 25 not in r] +
                         [t + (terne[(i + 1) % len(terne)][0],) for i, t in enumerate(terne)])
    if 31 in d:
        t = [x for x in range(1, 32) if x not in (2, 3, 8, 9)]
        d[32] = [(2, 8, 9, 32), (3, 8, 9, 32)] + [tuple(t[i:i + 3]) + (32,) for i in range(0, 27, 3)] + d[31][1:]
    return d


# --------------------------------------------------------------------------
# Orthogonal designs of four, guarantee 2 of 3: two sides, each holding a
# 2-of-2 design of its size carried onto its labels.

def L(*parti):
    """Labels from numbers and (first, last) runs."""
    r = []
    for p in parti:
        r.extend(range(p[0], p[1] + 1) if isinstance(p, tuple) else [p])
    return r


ELENCATI_23 = {
    6: ["1 2 3 4", "1 2 5 6"], 7: ["1 2 3 4", "2 5 6 7"], 8: ["1 3 5 7", "2 4 6 8"],
    9: ["1 2 3 6", "1 3 4 9", "2 4 6 9", "5 6 7 8"], 10: ["1 3 6 10", "1 7 8 10", "2 4 5 9", "3 6 7 8"],
    11: ["1 6 9 11", "1 7 8 11", "2 3 4 5", "2 5 8 10", "2 6 7 9", "3 4 8 10"],
    12: ["1 2 1112", "1 7 8 12", "2 7 8 11", "3 4 6 10", "3 5 6 9", "4 5 9 10"],
    13: ["1 4 7 9", "1 4 1112", "2 3 8 13", "2 5 8 10", "2 6 1013", "3 5 6 13", "3 6 8 10", "7 9 1112"],
    14: ["1 2 4 10", "1 2 9 12", "3 5 7 11", "3 6 1113", "3 8 1114", "4 9 1012", "5 6 7 13", "5 8 1314",
         "6 7 8 14"],
    15: ["1 2 4 10", "1 2 9 12", "1 7 1115", "3 5 7 11", "3 6 1315", "3 8 1114", "4 9 1012", "5 6 1113",
         "5 8 1415", "6 7 8 14", "7 8 1314"],
    16: ["1 2 9 16", "1 4 9 10", "2 4 1016", "3 5 7 12", "3 6 1315", "3 8 1114", "5 6 1215", "5 8 1415",
         "5 111213", "6 7 1115", "6 8 1214", "7 8 1314"],
    21: ["1 2 6 13", "1 3 1112", "1 4 5 7", "1 8 9 10", "2 3 7 8", "2 4 1012", "2 5 9 11", "3 4 9 13",
         "3 5 6 10", "4 6 8 11", "5 8 1213", "6 7 9 12", "7 101113", "14151617", "14161821", "14161920",
         "15171820", "15171921", "18192021"],
}

LATO_A_23 = {
    18: L(1, 4, 5, 9, 10, (16, 18)),
    22: L(1, 2, 4, 7, 8, 10, (13, 15), 18), 23: L(1, 2, 4, 7, 8, 10, (13, 15), 18),
    24: L(1, 2, 4, 7, 8, 10, (13, 15), 18, 24), 25: L(1, 2, 4, 7, 8, 10, (13, 15), 18, 24, 25),
    26: L(1, 2, 4, 7, 8, 10, (13, 15), 18, (24, 26)), 28: L(1, 2, 4, 7, 8, 10, (13, 15), 18, (24, 28)),
    29: L(1, 2, 4, 7, 8, 10, (13, 15), 18, (24, 29)), 32: L(1, 2, 4, 7, 8, 10, (13, 15), 18, (24, 29)),
    34: L(1, 2, 4, 7, 8, 10, (13, 15), 18, (24, 29), 33, 34),
    35: L(1, 2, 4, 7, 8, 10, (13, 15), 18, (24, 29), (33, 35)),
    39: L(1, 2, (4, 6), (11, 14), 17, 18, 20, (25, 27), 29, 30, 34, 35, 37, 39),
    41: L(1, 7, 9, 13, (15, 17), (19, 22), 24, 25, 27, 28, 31, 34, 38, 41),
    42: L((1, 3), 6, 7, 12, 14, 15, 17, 18, (24, 26), 28, 30, 31, 33, 35, 36, 41, 42),
    43: L(1, 3, 4, 7, 13, 14, 17, (19, 22), 24, 25, 29, 30, 33, 34, (38, 42)),
    44: L((1, 3), (6, 8), (10, 13), 15, 16, 21, 24, 29, 30, 34, 36, 37, 40, 42, 43),
    45: L(1, 2, (6, 9), (11, 13), 15, (19, 23), 26, 27, 29, 33, 37, 43, 44),
    46: L((1, 3), 5, 6, (8, 10), 14, 15, 17, 18, 20, 23, 25, 29, 30, 32, 35, 37, (39, 41), 45),
    47: L(1, 3, 6, (10, 12), 15, 16, 21, 23, 25, 28, 30, 31, (33, 36), 40, 41, 46, 47),
    48: L(1, (3, 5), (8, 10), 12, 15, 17, 20, 22, 23, (26, 30), 32, 34, 37, 39, 41, 44),
    49: L((1, 4), 6, 7, 9, 14, 17, 19, 22, 26, (28, 32), 34, 37, 38, 40, 45, 46, 48, 49),
    50: L((1, 7), (9, 11), 16, 19, 23, 28, 30, 31, 33, 35, 36, 39, 40, 42, 45, 49, 50),
}


def due_di_tre(dd):
    d = {n: [leggi_riga(r) for r in righe] for n, righe in ELENCATI_23.items()}

    def lati(n, a):
        b = [x for x in range(1, n + 1) if x not in a]
        if len(a) not in dd or len(b) not in dd:
            return None
        return numerico(carica(a, dd[len(a)]) + carica(b, dd[len(b)]))

    for n, a in LATO_A_23.items():
        r = lati(n, a)
        if r:
            d[n] = r
    if 26 in d:
        d[27] = numerico(d[26] + [(1, 2, 4, 27), (1, 2, 26, 27), (7, 8, 10, 27), (13, 14, 15, 27),
                                  (18, 24, 25, 27)])
    if 29 in d:
        d[30] = numerico(d[29] + [(1, 2, 23, 30), (3, 5, 6, 30), (9, 11, 12, 30), (16, 17, 19, 30),
                                  (20, 21, 22, 30)])
    if 32 in d:
        d[33] = numerico(d[32] + [(1, 2, 4, 33), (1, 2, 29, 33), (7, 8, 10, 33), (13, 14, 15, 33),
                                  (18, 24, 25, 33), (26, 27, 28, 33)])
    for n, a, b in ((36, 18, 18), (38, 16, 22), (40, 18, 22)):
        if a in dd and b in dd:
            d[n] = numerico(dd[a] + [tuple(x + a for x in r) for r in dd[b]])
    # 20 numbers: each side of ten holds the 2-of-2 design of ten less a row
    # that alone held two disjoint pairs; the two mixed rows hold those pairs.
    dieci, via, libere = ELENCATI_22[10], (5, 6, 8, 9), ((5, 9), (6, 8))
    d[20] = numerico(meno_una(dieci, via, libere, L(1, 2, 4, 7, 8, 10, (13, 15), 18), (8, 15), (7, 14)) +
                     meno_una(dieci, via, libere, L(3, 5, 6, 9, 11, 12, 16, 17, 19, 20), (3, 12), (5, 9)) +
                     [(3, 8, 12, 15), (5, 7, 9, 14)])
    for n in (17, 31, 37):
        r = cercato('RidottoO4N%02dG23' % n)
        if r:
            d[n] = numerico(r)
    return d


# --------------------------------------------------------------------------
# Orthogonal designs of four, guarantee 3 of 3 (every set of three in a row).

ELENCATI_33 = {
    7: ["1 5 6 7", "1 4 5 7", "2 3 4 5", "1 2 4 6", "2 4 6 7", "1 3 4 6", "3 4 6 7", "1 2 3 7", "1 4 5 6",
        "2 3 5 7", "2 3 5 6", "1 2 3 5"],
    8: ["2 3 4 8", "1 2 4 6", "1 2 7 8", "1 5 6 7", "1 3 6 8", "1 4 5 8", "1 3 4 7", "3 4 5 6", "4 6 7 8",
        "2 3 6 7", "2 4 5 7", "1 2 3 5", "3 5 7 8", "2 5 6 8"],
    9: ["3 6 8 9", "2 3 7 9", "1 2 5 9", "1 5 6 8", "1 2 3 7", "1 3 4 5", "1 2 3 6", "2 4 6 9", "5 6 7 9",
        "1 4 5 7", "2 4 5 7", "2 3 5 6", "4 5 6 8", "1 4 6 8", "1 6 7 9", "1 3 8 9", "1 2 7 8", "2 5 8 9",
        "2 3 4 8", "4 7 8 9", "1 2 4 9", "3 4 6 7", "3 4 5 9", "3 5 7 8", "2 6 7 8"],
}

STS13 = [(1, 4, 5), (2, 5, 6), (3, 6, 7), (2, 7, 8), (3, 4, 9), (1, 7, 9), (6, 8, 9), (2, 3, 10), (4, 6, 10),
         (5, 7, 10), (1, 8, 10), (1, 2, 11), (4, 7, 11), (3, 8, 11), (5, 9, 11), (3, 5, 12), (1, 6, 12),
         (4, 8, 12), (2, 9, 12), (10, 11, 12), (1, 3, 13), (2, 4, 13), (5, 8, 13), (9, 10, 13), (6, 11, 13),
         (7, 12, 13)]

TERNE_19 = [(1, 2, 3), (1, 4, 5), (1, 6, 14), (1, 6, 16), (1, 7, 18), (1, 8, 13), (1, 9, 11), (1, 10, 15),
            (1, 12, 17), (2, 3, 6), (2, 4, 10), (2, 5, 9), (2, 7, 17), (2, 8, 14), (2, 11, 15), (2, 12, 18),
            (2, 13, 16), (3, 4, 18), (3, 5, 10), (3, 7, 8), (3, 9, 16), (3, 11, 14), (3, 12, 13), (3, 15, 17),
            (4, 5, 6), (4, 7, 13), (4, 8, 15), (4, 9, 17), (4, 11, 16), (4, 12, 14), (5, 7, 14), (5, 8, 18),
            (5, 11, 17), (5, 12, 16), (5, 13, 15), (6, 7, 15), (6, 8, 17), (6, 9, 13), (6, 10, 12), (6, 11, 18),
            (7, 8, 16), (7, 9, 10), (7, 11, 12), (8, 9, 10), (8, 11, 12), (9, 12, 15), (9, 14, 18), (10, 11, 13),
            (10, 14, 18), (10, 16, 17), (13, 14, 17), (13, 17, 18), (14, 15, 16), (15, 16, 18)]


def diciotto(tipi=(1, 2, 3)):
    """The design for 18: v = 6g + p + 1, groups g = 0..2, positions p = 0..5."""
    v = lambda g, p: 6 * g + p + 1
    righe = []
    if 1 in tipi:
        for g in range(3):
            for a, b in (((0, 2, 4), (1, 3, 5)), ((1, 3, 5), (0, 2, 4))):
                for x in b:
                    righe.append(tuple(sorted([v(g, p) for p in a] + [v(g, x)])))
    non_adiacenti = [(p, q) for p, q in itertools.combinations(range(6), 2) if (q - p) % 6 not in (1, 5)]
    if 2 in tipi:
        for A, B in ((0, 1), (0, 2), (1, 2)):
            for p, q in non_adiacenti:
                for r, s in non_adiacenti:
                    if (p + q - r - s) % 3 == 0:
                        righe.append(tuple(sorted((v(A, p), v(A, q), v(B, r), v(B, s)))))
    if 3 in tipi:
        for g in range(3):
            lo, hi = [h for h in range(3) if h != g]
            for p in range(6):
                for b in range(6):
                    c = (2 * g - p - b) % 6
                    righe.append(tuple(sorted((v(g, p), v(g, (p + 1) % 6), v(lo, b), v(hi, c)))))
    return righe


def tre_di_tre():
    d = {n: [leggi_riga(r) for r in righe] for n, righe in ELENCATI_33.items()}
    d[5] = [(1, 2, 3, 4), (1, 2, 3, 5), (1, 2, 4, 5), (1, 3, 4, 5)]
    A, B = (1, 3, 4), (2, 5, 6)
    d[6] = numerico([A + (b,) for b in B] + [B + (a,) for a in A])
    d[10] = [r for b in ((1, 2, 3, 7), (1, 2, 4, 5), (1, 3, 5, 8)) for r in sviluppa(b, 10, 10)]
    d[16] = [r for r in itertools.combinations(range(1, 17), 4)
             if (r[0] - 1) ^ (r[1] - 1) ^ (r[2] - 1) ^ (r[3] - 1) == 0]
    linee = [t for t in itertools.combinations(range(1, 16), 3) if t[0] ^ t[1] ^ t[2] == 0]
    terne17 = linee + [(1, 2, 16), (3, 4, 16), (5, 6, 16), (7, 8, 16), (9, 10, 16), (11, 12, 16), (13, 14, 16),
                       (1, 15, 16)]
    d[17] = d[16] + [t + (17,) for t in terne17]
    d[18] = numerico(diciotto())
    interni19 = [(1, 2, 4, 6), (1, 2, 5, 6), (1, 3, 4, 6), (1, 3, 5, 6), (2, 3, 4, 5), (7, 8, 9, 11),
                 (7, 8, 9, 12), (7, 8, 10, 11), (7, 8, 10, 12), (9, 10, 11, 12), (13, 14, 15, 18),
                 (13, 14, 16, 18), (13, 15, 16, 17), (14, 15, 17, 18), (14, 16, 17, 18)]
    r19 = numerico(diciotto((2, 3)) + interni19 + [t + (19,) for t in TERNE_19])
    # The rows follow no sort; those that open and close it are kept in place.
    testa = [(2, 8, 14, 19), (4, 5, 8, 15), (4, 6, 14, 17)]
    coda = [(4, 5, 6, 19), (2, 6, 9, 11), (7, 9, 16, 18)]
    d[19] = testa + [r for r in r19 if r not in testa and r not in coda] + coda
    base20 = [(1, 2, 3, 5), (1, 2, 6, 8), (1, 2, 7, 15), (1, 2, 9, 17), (1, 2, 10, 11), (1, 2, 14, 18),
              (1, 2, 16, 19), (1, 3, 6, 10), (1, 3, 7, 12), (1, 3, 8, 14), (1, 3, 9, 11), (1, 4, 9, 12),
              (1, 4, 10, 14), (1, 4, 11, 15), (1, 6, 11, 16)]
    r20 = {r for b in base20 for r in sviluppa(b, 20, 20)}
    d[20] = sorted(r20, key=lambda r: (r[0], testo(r)))
    for n in (11, 12, 13, 14):
        r = cercato('RidottoO4N%02dG33' % n)
        if r:
            d[n] = r
    if 14 in d:
        quindici = [t + (15,) for t in STS13] + [p + (14, 15) for p in
                                                   ((1, 2), (3, 4), (5, 6), (7, 8), (9, 10), (11, 12), (1, 13))]
        d[15] = d[14] + sorted(quindici, key=lambda r: (r[2], r[1], r[0]))
    return d


# --------------------------------------------------------------------------
# Orthogonal designs of four, guarantee 3 of 5: two groups, each holding a
# 3-of-3 design of its size.

ELENCATI_35 = {
    12: ["1 3 4 8", "1 3 7 12", "1 4 6 10", "1 5 6 12", "1 5 8 11", "1 7 1011", "2 3 6 11", "2 4 5 7",
         "2 8 1012", "3 5 9 10", "4 9 1112", "6 7 8 9"],
    13: ["1 2 9 13", "1 3 4 8", "1 5 6 12", "1 7 1011", "2 3 6 11", "2 4 5 7", "2 8 1012", "3 5 9 10",
         "3 7 1213", "4 6 1013", "4 9 1112", "5 8 1113", "6 7 8 9"],
    14: ["1 2 8 12", "1 3 5 7", "1 3 5 13", "1 4 9 11", "1 6 1014", "2 3 6 11", "2 4 5 10", "2 7 9 13",
         "2 7 9 14", "2 9 1314", "3 4 8 14", "3 9 1012", "4 6 7 12", "4 6 1213", "5 6 8 9", "5 111214",
         "7 8 1011", "7 8 1013", "7 111314", "8 101113"],
    15: ["1 2 3 10", "1 2 4 13", "1 2 5 15", "1 6 8 9", "1 6 9 11", "1 8 9 14", "1 9 1114", "2 3 9 10",
         "2 5 9 15", "2 6 8 14", "2 6 1114", "2 7 9 12", "3 4 5 7", "3 4 1215", "3 5 1213", "3 7 1315",
         "3 8 1011", "4 5 1012", "4 6 1314", "4 7 1015", "4 8 1113", "5 6 1415", "5 7 1013", "6 7 1214",
         "7 8 1112", "10121315"],
}

PRIMO_GRUPPO_35 = {
    17: L(1, 3, 5, 8, 9, 10, 13, 17), 18: L((1, 4), (10, 12), 18), 19: L((1, 10)), 20: L((1, 10)),
    21: L((1, 11)), 22: L((1, 12)), 23: L((1, 12)), 24: L((1, 12)),
    25: L(1, 3, 4, 7, 10, 12, 13, 14, 17, 18, 20, 21, 25), 26: L(1, 2, 4, 5, 7, 13, 15, 16, 18, 19, 21, 22, 24, 26),
    27: L(1, 2, 6, 7, 9, 11, 17, 18, 20, 21, 24, 25, 27), 28: L(1, 5, 7, 9, 11, (13, 15), 19, (22, 24), 26, 27),
    29: L(1, (3, 5), 8, 10, 13, (17, 20), 23, 24, 29), 30: L(1, 2, 7, 9, (12, 17), 19, 20, 29, 30),
    31: L((1, 4), 9, (11, 14), 20, 23, 24, 26, 29, 31, 33), 32: L(1, 3, 5, 6, 7, 9, 11, 12, 13, 17, 18, 21, 23, 24, 26, 32),
}
ETICHETTE_31 = L((1, 15), (18, 33))

NOVE_17 = [(2, 4, 14), (2, 7, 12), (2, 11, 14), (2, 15, 16), (4, 7, 11), (4, 7, 16), (4, 12, 15), (7, 11, 16),
           (7, 14, 15), (11, 12, 15), (12, 14, 16)]
NOVE_19 = [(11, 12, 14), (11, 12, 18), (11, 15, 17), (11, 16, 19), (11, 18, 19), (12, 15, 19), (12, 16, 17),
           (14, 15, 16), (14, 17, 18), (14, 17, 19), (15, 16, 18)]
UNDICI_21 = [(2, 3, 4), (2, 5, 9), (2, 6, 10), (2, 7, 10), (2, 7, 11), (2, 8, 11), (3, 5, 6), (3, 6, 11), (3, 7, 8),
             (3, 9, 10), (4, 5, 7), (4, 6, 8), (4, 8, 10), (4, 9, 11), (5, 8, 9), (5, 10, 11), (6, 7, 9)]
UNDICI_23 = ["13141518", "13141519", "13141621", "13141723", "13142022", "13151617", "13152021", "13152223",
             "13161720", "13161823", "13161922", "13171819", "13172122", "13181920", "13182122", "13192023",
             "13192123", "14151622", "14151721", "14151921", "14152023", "14161723", "14161822", "14161920",
             "14171820", "14171922", "14181923", "14182021", "14212223", "15161820", "15161923", "15162122",
             "15171823", "15171920", "15172022", "15181922", "15182123", "16171822", "16171921", "16181921",
             "16202123", "16202223", "17181921", "17192223", "17202123", "18202223", "19202122"]


def tre_di_cinque(tt):
    d = {n: [leggi_riga(r) for r in righe] for n, righe in ELENCATI_35.items()}
    for n, primo in PRIMO_GRUPPO_35.items():
        tutte = ETICHETTE_31 if n == 31 else list(range(1, n + 1))
        secondo = [x for x in tutte if x not in primo]
        righe = []
        for g in (primo, secondo):
            if n == 17 and len(g) == 9:
                otto = [x for x in g if x != 6]
                righe += carica(otto, tt[8]) + [tuple(sorted(t + (6,))) for t in NOVE_17]
            elif n == 19 and len(g) == 9:
                otto = [x for x in g if x != 13]
                righe += carica(otto, tt[8]) + [tuple(sorted(t + (13,))) for t in NOVE_19]
            elif n == 21 and len(g) == 11:
                righe += carica(g[1:], tt[10]) + [(1,) + t for t in UNDICI_21]
            elif n == 23 and len(g) == 11:
                righe += [leggi_riga(r) for r in UNDICI_23]
            elif len(g) in tt:
                righe += carica(g, tt[len(g)])
            else:
                righe = None
                break
        if righe:
            d[n] = numerico(righe)
    return d


# --------------------------------------------------------------------------
# Reduced designs of four, guarantee 1 of 4: blocks of four consecutive
# indices, the last block stored at place max(2, m - 2).

def uno_di_quattro():
    d = {}
    for m in range(2, 13):
        blocchi = [tuple(range(4 * b - 3, 4 * b + 1)) for b in range(1, m + 1)]
        ultimo = blocchi.pop()
        blocchi.insert(max(2, m - 2) - 1, ultimo)
        d[4 * m] = blocchi
    return d


# --------------------------------------------------------------------------
# Reduced designs of four, guarantee 2 of 4: every pair of each of at most
# three groups in a row.

ELENCATI_24 = {
    7: ["1 2 3 4", "4 5 6 7"], 8: ["1 2 3 4", "1 5 6 7"], 9: ["1 2 3 7", "4 5 6 8"],
    10: ["1 2 3 4", "1 5 6 7", "1 8 9 10"], 11: ["1 2 3 4", "5 6 7 8", "5 9 1011"],
    12: ["2 3 4 5", "1 6 7 8", "9 101112"], 13: ["1 2 3 4", "5 6 7 8", "5 6 7 9", "5 6 8 9", "10111213"],
    14: ["1 2 3 4", "5 8 9 11", "6 7 1013", "7 101214", "6 121314"],
    15: ["1 2 3 4", "1 2 5 6", "3 4 5 6", "7 8 9 10", "7 8 9 11", "7 8 1011", "12131415"],
    16: ["1 2 3 4", "1 2 5 6", "3 4 5 6", "7 8 9 10", "7 8 1112", "9 101112", "13141516"],
    17: ["1 2 3 4", "1 2 5 6", "3 4 5 6", "7 8 9 10", "7 8 1112", "9 101112", "13141516", "13141517",
         "13141617"],
    18: ["1 2 3 4", "1 2 5 6", "3 4 5 6", "7 8 9 10", "7 8 1112", "9 101112", "13141516", "13141718",
         "15161718"],
}


def forma_sei(g):
    g = sorted(g)
    p = [g[0:2], g[2:4], g[4:6]]
    return [tuple(p[0] + p[1]), tuple(p[0] + p[2]), tuple(p[1] + p[2])]


def forma_sette_a(g):
    g = sorted(g)
    return forma_sei(g[:6]) + [tuple(g[0:3] + [g[6]]), tuple(g[3:6] + [g[6]])]


def forma_otto_a(g):
    g = sorted(g)
    p = [g[0:2], g[2:4], g[4:6], g[6:8]]
    return [tuple(p[i] + p[j]) for i, j in ((0, 1), (0, 2), (1, 2), (0, 3), (1, 3), (2, 3))]


FORMA_OTTO_B = [(3, 4, 5, 6), (1, 2, 6, 8), (2, 4, 5, 7), (1, 3, 7, 8), (1, 4, 5, 8), (2, 3, 6, 7)]
SETTE_B_19 = (L(1, 10, 11, 15, 17, 18, 19), ["1 101119", "1 111718", "1 151819", "10111518", "10151719"])


def due_di_quattro():
    d = {n: [leggi_riga(r) for r in righe] for n, righe in ELENCATI_24.items()}
    d[19] = numerico([leggi_riga(r) for r in SETTE_B_19[1]] + forma_sei(L((2, 7))) +
                     forma_sei(L(8, 9, 12, 13, 14, 16)))
    d[20] = forma_otto_a(L((1, 8))) + forma_sei(L((9, 14))) + forma_sei(L((15, 20)))
    d[21] = forma_sei(L((1, 6))) + forma_otto_a(L((7, 14))) + forma_sette_a(L((15, 21)))
    d[22] = forma_otto_a(L((1, 8))) + forma_otto_a(L((9, 16))) + forma_sei(L((17, 22)))
    d[23] = d[22] + [(17, 18, 19, 23), (20, 21, 22, 23)]
    d[24] = [tuple(x + s for x in r) for s in (0, 8, 16) for r in FORMA_OTTO_B]
    d[25] = forma_sei(L((1, 6))) + forma_sei(L((7, 12))) + piano_proiettivo_3(L((13, 25)))
    d[26] = piano_proiettivo_3() + [tuple(x + 13 for x in r) for r in piano_proiettivo_3()]
    d.update(due_di_quattro_grandi(d))
    return d


# --------------------------------------------------------------------------
# Reduced designs of four, guarantee 3 of 4.

ELENCATI_34 = {
    6: ["1 2 5 6", "1 3 4 6", "2 3 4 6"],
    7: ["1 2 5 7", "1 3 4 6", "2 3 4 6", "3 4 5 6"],
    8: ["1 2 5 7", "1 3 4 6", "1 5 7 8", "2 3 6 8", "2 4 7 8", "3 4 5 6"],
    9: ["1 2 3 4", "1 2 5 9", "1 3 4 9", "1 6 7 8", "2 6 8 9", "2 7 8 9", "3 4 5 8", "3 5 6 7", "4 5 6 7"],
    10: ["1 2 5 10", "1 2 6 8", "1 3 4 7", "1 3 7 8", "1 4 9 10", "1 5 6 9", "2 3 7 9", "2 3 9 10", "2 4 5 8",
         "2 4 6 7", "3 4 8 9", "3 5 6 10", "5 7 9 10", "6 7 8 10"],
    11: ["1 2 4 7", "1 2 6 8", "1 3 6 11", "1 3 7 8", "1 4 5 9", "1 4 7 10", "1 9 1011", "2 3 5 10",
         "2 3 9 10", "2 4 6 10", "2 5 7 11", "2 8 9 11", "3 4 6 7", "3 4 8 9", "3 4 9 11", "4 5 8 11",
         "5 6 7 9", "5 6 8 10", "7 8 1011"],
    13: ["1 2 3 10", "1 2 5 12", "1 2 1113", "1 3 6 8", "1 3 6 11", "1 4 9 11", "1 4 1213", "1 5 6 7",
         "1 6 9 10", "1 7 9 12", "1 8 1011", "2 3 4 7", "2 3 8 9", "2 4 6 12", "2 4 7 8", "2 5 6 11",
         "2 5 1013", "2 6 1213", "2 7 9 10", "3 4 5 10", "3 5 9 13", "3 6 9 12", "3 7 1013", "3 8 1112",
         "4 5 8 9", "4 6 1113", "4 7 1011", "4 8 9 13", "5 7 8 13", "5 7 1112", "6 7 9 11", "6 8 1012",
         "9 101112"],
    14: ["1 2 7 10", "1 2 8 14", "1 2 1213", "1 3 8 9", "1 3 1214", "1 4 7 12", "1 4 1013", "1 5 8 11",
         "1 5 9 10", "1 6 7 8", "1 6 8 10", "1 6 8 12", "1 9 1011", "2 3 4 5", "2 3 6 13", "2 3 1114",
         "2 4 6 9", "2 4 1113", "2 5 6 11", "2 5 9 11", "2 7 8 12", "2 8 1013", "2 101214", "3 4 6 11",
         "3 5 6 13", "3 5 7 9", "3 7 1113", "3 8 1014", "3 9 1012", "4 5 6 14", "4 7 8 10", "4 7 1114",
         "4 8 1213", "4 9 1314", "5 7 1314", "5 8 9 12", "5 101112", "6 7 9 13", "6 7 9 14", "6 7 1012",
         "6 111314", "8 9 1112"],
}


FORMA_OTTO_C = (L(6, 9, 11, 13, 16, 17, 22, 27), ["6 9 2227", "6 111316", "6 131727", "9 111617", "9 131722",
                                                   "11162227"])
DIECI_31 = (L(1, 2, 3, 6, 8, 13, 15, 20, 25, 29), ["1 2 6 13", "1 3 1520", "1 8 2529", "2 3 8 15", "2 6 2029",
                                                   "2 132025", "3 6 1525", "3 131529", "6 8 1320"])
UNDICI_37 = (L(3, 4, 5, 14, 20, 25, 26, 29, 30, 32, 35),
             ["3 4 2529", "3 5 2629", "3 5 3035", "3 142032", "4 5 2032", "4 142635", "4 142930", "5 142535",
              "20252630", "20293235", "25263032"])
DODICI_38 = (L(1, 10, 11, 15, 16, 18, 20, 21, 22, 30, 33, 38),
             ["1 101521", "1 111622", "1 182033", "1 213038", "10111838", "10162038", "10223033", "11152030",
              "11162133", "15161830", "15223338", "18202122"])
QUATTORDICI_43 = ["2 5 8 24", "2 5 1336", "2 6 1925", "2 143136", "2 232743", "5 6 2743", "5 141923", "5 252731",
                  "6 8 1319", "6 142443", "6 233136", "8 131427", "8 232431", "8 253643", "13193143", "13232425",
                  "19242736"]
DICIOTTO_50 = (L(2, 3, 4, 11, 12, 14, 16, 17, 19, 24, 29, 30, 31, 35, 36, 39, 40, 48),
               ["2 3 1429", "2 4 1931", "2 111740", "2 124048", "2 163036", "2 243539", "3 4 1112", "3 4 3039",
                "3 161731", "3 193540", "3 243648", "4 143640", "4 163548", "4 172429", "11121624", "11143035",
                "11193639", "11293148", "12143139", "12171930", "12293536", "14161924", "14173948", "16293940",
                "17313536", "19293048", "24303140"])
GRUPPO_A = L(1, 10, 11, 15, 16, 18, 20, 21, 22, 30, 33, 38)
GRUPPO_B = L(2, 5, 6, 8, 13, 14, 19, 23, 24, 25, 27, 31, 36)
GRUPPO_C = L(3, 4, 7, 9, 12, 17, 26, 28, 29, 32, 34, 35, 37)


def istanza(forma, gruppo):
    """A stored instance of a form carried onto another group (ascending map)."""
    etichette, righe = forma
    mappa = dict(zip(sorted(etichette), sorted(gruppo)))
    return [tuple(sorted(mappa[x] for x in leggi_riga(r))) for r in righe]


def piano_con_linee(etichette, linee):
    """A plane of order 3 on 13 labels holding the three given lines, which
    meet two by two in three different labels (a triangle of lines)."""
    base = piano_proiettivo_3()
    for a, b, c in itertools.permutations(base, 3):
        ab, ac, bc = set(a) & set(b), set(a) & set(c), set(b) & set(c)
        if len(ab | ac | bc) != 3:
            continue
        v = [set(l) for l in linee]
        mappa = {}
        mappa[ab.pop()] = (v[0] & v[1]).pop()
        mappa[ac.pop()] = (v[0] & v[2]).pop()
        mappa[bc.pop()] = (v[1] & v[2]).pop()
        for lb, lv in ((a, v[0]), (b, v[1]), (c, v[2])):
            for x, y in zip(sorted(set(lb) - set(mappa)), sorted(lv - set(mappa.values()))):
                mappa[x] = y
        for x, y in zip(sorted(set(range(1, 14)) - set(mappa)), sorted(set(etichette) - set(mappa.values()))):
            mappa[x] = y
        return [tuple(sorted(mappa[x] for x in r)) for r in base]
    raise RuntimeError('nessun triangolo')


def forma_triangolo(piano, uvw, x, y, riempi):
    """Fifteen labels: the plane of thirteen less the three lines through two
    of the triangle u v w, the triangle row filled with `riempi`, the rows of
    the left-out lines with x and y, and x y with the two pairs left."""
    u, v, w = uvw
    fuori = [r for r in piano if len(set(r) & set(uvw)) == 2]
    righe = [r for r in piano if r not in fuori] + [tuple(sorted((u, v, w, riempi)))]
    primo = {frozenset((u, v)): u, frozenset((v, w)): v, frozenset((u, w)): w}
    coperti = set(uvw)
    for r in fuori:
        a, b = sorted(set(r) & set(uvw))
        pq = sorted(set(r) - set(uvw))
        coperti |= set(r)
        pa = primo[frozenset((a, b))]
        pb = b if pa == a else a
        righe += [tuple(sorted(pq + [pa, x])), tuple(sorted(pq + [pb, y]))]
    resto = sorted({z for r in piano for z in r} - coperti)
    righe += [tuple(sorted(resto[:2] + [x, y])), tuple(sorted(resto[2:] + [x, y]))]
    return righe


def non_allineati(piano, etichette):
    for t in itertools.combinations(sorted(etichette), 3):
        if not any(set(t) <= set(r) for r in piano):
            return t


def meno_una(progetto, riga, libere, gruppo, coppia1, coppia2):
    """A 2-of-2 design less a row whose pairs other rows hold but the two
    disjoint pairs `libere`; those are carried onto coppia1 and coppia2, the
    other labels onto the rest of the group in order."""
    (a, e), (b, c) = libere
    mappa = {a: coppia1[0], e: coppia1[1], b: coppia2[0], c: coppia2[1]}
    altri = sorted(set(range(1, max(max(r) for r in progetto) + 1)) - set(mappa))
    for x, y in zip(altri, sorted(set(gruppo) - set(mappa.values()))):
        mappa[x] = y
    return [tuple(sorted(mappa[x] for x in r)) for r in progetto if r != riga]


def due_di_quattro_grandi(d):
    """The designs for 27 to 50 numbers: groups and their forms."""
    pianoC = piano_con_linee(GRUPPO_C, [(3, 4, 12, 17), (3, 7, 32, 34), (4, 9, 32, 35)])
    dieci = lambda g: carica(sorted(g), d10)
    d10 = ELENCATI_22[10]
    piano = lambda g: piano_proiettivo_3(sorted(g))
    affine = lambda g: piano_affine_4(sorted(g))
    r = {}
    r[27] = piano(L((1, 13))) + forma_sei(L((14, 19))) + istanza(FORMA_OTTO_C, L((20, 27)))
    r[28] = (meno_una(ELENCATI_22[10], (5, 6, 8, 9), ((5, 9), (6, 8)), L(1, (5, 12), 28), (1, 28), (8, 9)) +
             meno_una(ELENCATI_22[8], (4, 6, 7, 8), ((4, 6), (7, 8)), L((2, 4), 13, 14, 15, 18, 26), (4, 15), (18, 26)) +
             dieci(L(16, 17, (19, 25), 27)) + [(1, 4, 15, 28), (8, 9, 18, 26)])
    r[30] = (meno_una(ELENCATI_22[10], (5, 6, 8, 9), ((5, 9), (6, 8)), L(1, 5, 6, (8, 14)), (1, 14), (8, 13)) +
             meno_una(ELENCATI_22[10], (5, 6, 8, 9), ((5, 9), (6, 8)), L((2, 4), 7, (15, 17), 19, 20, 27), (3, 4), (7, 27)) +
             meno_una(ELENCATI_22[10], (5, 6, 8, 9), ((5, 9), (6, 8)), L(18, (21, 26), (28, 30)), (18, 30), (21, 26)) +
             [(1, 14, 18, 30), (3, 4, 21, 26), (7, 8, 13, 27)])
    r[29] = piano(L((1, 13))) + istanza(FORMA_OTTO_C, L((14, 21))) + istanza(FORMA_OTTO_C, L((22, 29)))
    g31 = DIECI_31[0]
    resto = [x for x in range(1, 32) if x not in g31]
    r[31] = istanza(DIECI_31, g31) + istanza(FORMA_OTTO_C, resto[:8]) + piano(resto[8:])
    r[32] = piano(L((1, 13))) + piano(L((14, 26))) + forma_sei(L((27, 32)))
    r[33] = piano(L((1, 13))) + dieci(L((14, 23))) + dieci(L((24, 33)))
    r[34] = carica(L((1, 8)), FORMA_OTTO_B) + piano(L((9, 21))) + piano(L((22, 34)))
    r[35] = piano(L((1, 13))) + istanza(DODICI_38, L((14, 25))) + dieci(L((26, 35)))
    r[36] = piano(L((1, 13))) + piano(L((14, 26))) + dieci(L((27, 36)))
    g37 = UNDICI_37[0]
    resto = [x for x in range(1, 38) if x not in g37]
    r[37] = piano(resto[:13]) + istanza(UNDICI_37, g37) + piano(resto[13:])
    A39 = GRUPPO_A + [39]
    r[38] = istanza(DODICI_38, GRUPPO_A) + piano(GRUPPO_B) + pianoC
    r[39] = piano(A39) + piano(GRUPPO_B) + pianoC
    r[40] = uno_in_piu(r[39], A39, 40, [1, 2])
    pA = piano(A39)
    r[41] = forma_triangolo(pA, non_allineati(pA, A39), 40, 41, 40) + piano(GRUPPO_B) + pianoC
    A42 = GRUPPO_A + [39, 40, 41, 42]
    r[42] = affine(A42) + piano(GRUPPO_B) + pianoC
    r[43] = affine(A42) + [leggi_riga(x) for x in QUATTORDICI_43] + [(1, 2, 14, 25)] + pianoC
    g1 = L((1, 12), 38)
    g2 = L(13, (15, 24), (26, 30))
    g3 = L(14, 25, 34, (31, 33), (35, 37), (39, 44))
    g3p = [x for x in g3 if x not in (43, 44)]
    p3 = piano_proiettivo_3(g3p)
    while any({14, 25, 34} <= set(x) for x in p3):
        g3p = g3p[1:] + g3p[:1]
        p3 = carica(g3p, piano_proiettivo_3())
    r[44] = piano(g1) + affine(g2) + forma_triangolo(p3, (14, 25, 34), 43, 44, 38)
    B45 = GRUPPO_B + [43, 44, 45]
    r[45] = affine(A42) + affine(B45) + pianoC
    r[46] = uno_in_piu(r[45], GRUPPO_C, 46, [1, 2])
    r[47] = affine(A42) + affine(B45) + forma_triangolo(pianoC, (3, 4, 32), 46, 47, 2)
    C48 = GRUPPO_C + [46, 47, 48]
    r[48] = affine(A42) + affine(B45) + affine(C48)
    r[49] = uno_in_piu(r[48], A42, 49, [1, 2])
    g2 = DICIOTTO_50[0]
    resto = [x for x in range(1, 51) if x not in g2]
    r[50] = affine(resto[:16]) + istanza(DICIOTTO_50, g2) + affine(resto[16:])
    return {n: numerico(x) for n, x in r.items()}


# --- Three-part cycles: for each index of the part that follows, a Steiner
# triple system on the part (a Fano plane on seven, an affine plane on nine).

_SISTEMI = {}


def tutti_i_sistemi(etichette):
    """Every Steiner triple system on 7 or 9 labels, in a fixed order."""
    n = len(etichette)
    if n not in _SISTEMI:
        _SISTEMI[n] = _sistemi_su(n)
    return [[tuple(etichette[x] for x in t) for t in s] for s in _SISTEMI[n]]


def _sistemi_su(n):
    base = ([(0, 1, 3), (1, 2, 4), (2, 3, 5), (3, 4, 6), (0, 4, 5), (1, 5, 6), (0, 2, 6)] if n == 7 else
            [tuple(sorted(l)) for l in ([(3 * x + y) for x, y in linea] for linea in _linee_ag23())])
    visti = set()
    for perm in itertools.permutations(range(n)):
        visti.add(frozenset(tuple(sorted(perm[x] for x in t)) for t in base))
    return sorted(sorted(s) for s in visti)


def _linee_ag23():
    punti = [(x, y) for x in range(3) for y in range(3)]
    linee = set()
    for a, b in itertools.combinations(punti, 2):
        c = ((-a[0] - b[0]) % 3, (-a[1] - b[1]) % 3)
        linee.add(frozenset((a, b, c)))
    return [sorted(l) for l in linee]


def copri_terne(sistemi, quanti, primo, disgiunti=False):
    """`quanti` systems, `primo` first, that hold every triple of the labels
    together; pairwise without a common triple when `disgiunti`."""
    tutte = set(t for s in sistemi for t in s)
    scelti = [primo]
    coperte = set(map(tuple, primo))

    def cerca():
        if len(coperte) == len(tutte):
            return True
        if len(scelti) == quanti:
            return False
        t = min(tutte - coperte)
        for s in sistemi:
            if t in s and (not disgiunti or not (set(s) & coperte)):
                nuove = set(s) - coperte
                scelti.append(s)
                coperte.update(nuove)
                if cerca():
                    return True
                scelti.pop()
                coperte.difference_update(nuove)
        return False

    if not cerca():
        raise RuntimeError('nessuna copertura')
    while len(scelti) < quanti:
        scelti.append(scelti[len(scelti) % max(1, len(scelti))])
    return scelti


def ciclo(parti, primi):
    """Rows of the three-part cycle: for part X followed by F, each index f of
    F with the triples of its system on X.  `primi` gives, per part, the
    system of the first index of the following part (or None)."""
    righe = []
    for i, X in enumerate(parti):
        F = sorted(parti[(i + 1) % 3])
        sistemi = tutti_i_sistemi(sorted(X))
        primo = primi[i] or sistemi[0]
        # On nine labels a large set (seven disjoint systems) holds every triple.
        disgiunti = len(X) == 9
        scelti = copri_terne(sistemi, len(F), primo, disgiunti)
        for f, s in zip(F, scelti):
            righe += [tuple(sorted(t + (f,))) for t in s]
    return numerico(righe)


def estremi_26(righe):
    """The design for 26 renumbered inside its parts 1-9, 10-18 and 19-26 so
    that it runs from "1 2 3 15" to "16171823": a triple T of 1-9 whose rows
    all hold T with one index of 10-18, and a triple S of 10-18 that no other
    row inside S and 19-26 meets but S with one index each.  T goes onto
    1 2 3, S onto 16 17 18 and the one index of T's rows outside S onto 15;
    the indices of 19-26 that go with S end at 23.  Unchanged when no such
    triples exist."""
    A, B, C = L((1, 9)), L((10, 18)), L((19, 26))
    insiemi = [set(r) for r in righe]
    for S in itertools.combinations(B, 3):
        dentro = [r for r in insiemi if r <= set(S) | set(C)]
        if not dentro or any(not set(S) <= r for r in dentro):
            continue
        cs = sorted(x for r in dentro for x in r - set(S))
        if len(cs) > 5:
            continue
        for T in itertools.combinations(A, 3):
            quarti = [x for r in insiemi if set(T) <= r for x in r - set(T)]
            if not quarti or any(x not in B for x in quarti) or len(set(quarti) - set(S)) != 1:
                continue
            b15 = (set(quarti) - set(S)).pop()
            mappa = dict(zip(T, (1, 2, 3)))
            mappa.update(zip([x for x in A if x not in T], range(4, 10)))
            mappa.update(zip(S, (16, 17, 18)))
            mappa[b15] = 15
            mappa.update(zip([x for x in B if x not in S and x != b15], range(10, 15)))
            mappa.update(zip(cs, range(24 - len(cs), 24)))
            mappa.update(zip([x for x in C if x not in cs], [y for y in range(19, 27) if y not in range(24 - len(cs), 24)]))
            return numerico(tuple(mappa[x] for x in r) for r in righe)
    return righe


def tre_di_quattro():
    d = {n: [leggi_riga(r) for r in righe] for n, righe in ELENCATI_34.items()}
    d[21] = ciclo([L(1, 2, 4, 8, 12, 14, 16), L(5, 6, 11, 13, 17, 18, 21), L(3, 7, 9, 10, 15, 19, 20)],
                  [[(1, 2, 14), (1, 4, 16), (1, 8, 12), (2, 4, 12), (2, 8, 16), (4, 8, 14), (12, 14, 16)], None, None])
    d[23] = ciclo([L((1, 9)), L((17, 23)), L((10, 16))],
                  [None, [(17, 18, 19), (17, 20, 23), (17, 21, 22), (18, 20, 21), (18, 22, 23), (19, 20, 22),
                          (19, 21, 23)], None])
    d[25] = ciclo([L((1, 9)), L((10, 18)), L((19, 25))],
                  [[(1, 2, 6), (1, 3, 7), (1, 4, 9), (1, 5, 8), (2, 3, 5), (2, 4, 7), (2, 8, 9), (3, 4, 8), (3, 6, 9),
                    (4, 5, 6), (5, 7, 9), (6, 7, 8)], None, None])
    for n in (12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26):
        r = cercato('RidottoR4N%02dG34' % n)
        if r:
            d[n] = numerico(r) if n != 26 else estremi_26(r)
    return d


# --------------------------------------------------------------------------
# The family files.

FAMIGLIE = [
    ('RidottiQuattroDueDue', 'RidottoO4N%02dG22', False,
     'Orthogonal designs of four with guarantee 2 of 2 (every pair of the numbers\n'
     '// in play in a row), for 5 to 50 numbers; the keys O4NnnF0G22 and O5NnnF1G33.'),
    ('RidottiQuattroDueTre', 'RidottoO4N%02dG23', False,
     'Orthogonal designs of four with guarantee 2 of 3, for 6 to 50 numbers but 19:\n'
     '// two sides, each holding a 2-of-2 design of its size; the keys O4NnnF0G23\n'
     '// and O5NnnF1G34.'),
    ('RidottiQuattroTreTre', 'RidottoO4N%02dG33', False,
     'Orthogonal designs of four with guarantee 3 of 3 (every set of three in a\n'
     '// row), for 5 to 20 numbers; the keys O4NnnF0G33 and O5NnnF1G44.'),
    ('RidottiQuattroTreCinque', 'RidottoO4N%02dG35', False,
     'Orthogonal designs of four with guarantee 3 of 5, for 12 to 15 and 17 to 32\n'
     '// numbers: from 17 on two groups, each holding a 3-of-3 design of its size;\n'
     '// the keys O4NnnF0G35 and O5NnnF1G46.  The design for 31 uses the labels\n'
     '// 1..15 and 18..33: the development gives each label its own number.'),
    ('RidottiQuattroUnoQuattro', 'RidottoR4N%02dG14', True,
     'Reduced designs of four with guarantee 1 of 4: blocks of four consecutive\n'
     '// indices for 8 to 48 numbers, the last block stored at place max(2, m - 2);\n'
     '// every row keeps the blank of its last cell.'),
    ('RidottiQuattroDueQuattro', 'RidottoR4N%02dG24', False,
     'Reduced designs of four with guarantee 2 of 4, for 7 to 50 numbers: every\n'
     '// pair of each of at most three groups in a row; the keys R4NnnF0G24 and\n'
     '// R5NnnF1G35.'),
    ('RidottiQuattroTreQuattro', 'RidottoR4N%02dG34', False,
     'Reduced designs of four with guarantee 3 of 4, for 6 to 26 numbers; the\n'
     '// keys R4NnnF0G34 and R5NnnF1G45.'),
]


NOTA = ('Written by tools/catalogo/GeneraCatalogo.py: constructions there, designs\n'
        '// of the search kept as they stand.')


def scrivi_famiglia(nome_file, modello, blank, descrizione, progetti, nota=NOTA):
    voci = []
    for n in sorted(progetti):
        righe = '|'.join(testo(r, blank) for r in progetti[n])
        pezzi = [righe[i:i + 96] for i in range(0, len(righe), 96)]
        corpo = '\n     '.join('"%s"' % p for p in pezzi)
        voci.append('    {"%s",\n     %s},' % (modello % n, corpo))
    s = ('// %s\n//\n// %s  Do not edit by hand.\n'
         '#include <array>\n\n#include "core/reduced/catalogue/RidottiIncorporati.h"\n\nnamespace {\n\n'
         'constexpr std::array<RidottoIncorporato, %d> Ridotti = {{\n%s\n}};\n\n}  // namespace\n\n'
         'std::span<const RidottoIncorporato> %s() { return Ridotti; }\n'
         % (descrizione, nota, len(voci), '\n'.join(voci), nome_file))
    with open(os.path.join(CATALOGO, nome_file + '.cpp'), 'w', encoding='utf-8') as f:
        f.write(s)


def tutte_le_famiglie():
    dd = due_di_due()
    tt = tre_di_tre()
    return {
        'RidottiQuattroDueDue': {n: r for n, r in dd.items() if n >= 5},
        'RidottiQuattroDueTre': due_di_tre(dd),
        'RidottiQuattroTreTre': tt,
        'RidottiQuattroTreCinque': tre_di_cinque(tt),
        'RidottiQuattroUnoQuattro': uno_di_quattro(),
        'RidottiQuattroDueQuattro': due_di_quattro(),
        'RidottiQuattroTreQuattro': tre_di_quattro(),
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
        print('%-26s %3d designs' % (nome_file, len(tutte[nome_file])))


if __name__ == '__main__':
    main()
