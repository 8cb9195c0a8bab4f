#!/usr/bin/env python3
"""The 2-of-2 design for 31 numbers that the exchange of every 2k with 2k + 1
keeps, by simulated annealing over couples of rows: the eight rows that the
exchange keeps as the catalogue quotes them, then COPPIE rows each with its
image, every pair of 1..31 in a row.  Written, when found, as one row a line
to DIR/RidottoO4N31G22.txt (tools/catalogo/GeneraCatalogo.py --trovati DIR
puts it in its order).

    nice -n 19 python3 tools/catalogo/TrentunoSimmetrico.py DIR COPPIE [SECONDI] [SEME]
"""
import itertools
import math
import os
import random
import sys
import time

FISSE = [(2, 3, 8, 9), (2, 3, 10, 11), (4, 5, 12, 13), (6, 7, 14, 15), (16, 17, 18, 19), (20, 21, 22, 23),
         (24, 25, 26, 27), (28, 29, 30, 31)]


def s(x):
    return x if x == 1 else x ^ 1


def classe(a, b):
    """A pair and its image are one class: either in a row covers both rows' share."""
    p, q = (a, b) if a < b else (b, a)
    i = tuple(sorted((s(a), s(b))))
    return min((p, q), i)


def cerca(coppie, secondi, seme):
    caso = random.Random(seme)
    classi = sorted({classe(a, b) for a, b in itertools.combinations(range(1, 32), 2)})
    conto = {c: 0 for c in classi}
    for r in FISSE:
        for a, b in itertools.combinations(r, 2):
            conto[classe(a, b)] += 1
    # A class covered by the fixed rows stays so: only the others count.
    libere = [c for c in classi if conto[c] == 0]
    scoperte = set(libere)

    def metti(r, d):
        for a, b in itertools.combinations(r, 2):
            c = classe(a, b)
            conto[c] += d
            if d > 0 and conto[c] == 1:
                scoperte.discard(c)
            elif d < 0 and conto[c] == 0:
                scoperte.add(c)

    def valida(r):
        return len(set(r)) == 4 and tuple(sorted(s(x) for x in r)) != tuple(sorted(r))

    righe = []
    while len(righe) < coppie:
        r = tuple(sorted(caso.sample(range(1, 32), 4)))
        if valida(r):
            righe.append(r)
            metti(r, 1)
    inizio = time.time()
    t = 0.8
    migliore = len(scoperte)
    passi = 0
    while scoperte and time.time() - inizio < secondi:
        passi += 1
        if passi % 20000 == 0:
            t = max(0.05, t * 0.97)
        a, b = caso.choice(tuple(scoperte)) if passi % 8 else caso.choice(libere)
        if caso.random() < 0.5:
            a, b = s(a), s(b)
        if caso.random() < 0.5:
            a, b = b, a
        # A row that holds a takes b for one of its other numbers.
        con_a = [j for j in range(coppie) if a in righe[j] and b not in righe[j]]
        if not con_a:
            continue
        i = caso.choice(con_a)
        r = righe[i]
        fuori = caso.choice([x for x in r if x != a])
        nuova = tuple(sorted([x for x in r if x != fuori] + [b]))
        if not valida(nuova):
            continue
        prima = len(scoperte)
        metti(r, -1)
        metti(nuova, 1)
        delta = len(scoperte) - prima
        if delta > 0 and caso.random() >= math.exp(-delta / t):
            metti(nuova, -1)
            metti(r, 1)
        else:
            righe[i] = nuova
        if len(scoperte) < migliore:
            migliore = len(scoperte)
    if scoperte:
        sys.stderr.write('%d coppie: %d classi scoperte dopo %.0f s\n' % (coppie, migliore, time.time() - inizio))
        return None
    tutte = list(FISSE) + [x for r in righe for x in (r, tuple(sorted(s(y) for y in r)))]
    return tutte


def main():
    cartella, coppie = sys.argv[1], int(sys.argv[2])
    secondi = float(sys.argv[3]) if len(sys.argv) > 3 else 300
    seme = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    righe = cerca(coppie, secondi, seme)
    if not righe:
        return 1
    assert {p for r in righe for p in itertools.combinations(r, 2)} >= set(itertools.combinations(range(1, 32), 2))
    os.makedirs(cartella, exist_ok=True)
    with open(os.path.join(cartella, 'RidottoO4N31G22.txt'), 'w') as f:
        f.write(''.join(' '.join(map(str, r)) + '\n' for r in righe))
    print('31 numeri: %d righe' % len(righe))
    return 0


if __name__ == '__main__':
    sys.exit(main())
