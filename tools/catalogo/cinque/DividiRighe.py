#!/usr/bin/env python3
"""A design with no spare row grown to a larger count that still has no
spare row: for a catalogue design whose count and "every row needed" are
both stated, when a search finds one with fewer rows (adding rows to it
would leave them spare).

    python3 tools/catalogo/cinque/DividiRighe.py FILE N T/M RIGHE SEME USCITA [--gradi LO HI]

FILE's rows, shuffled by SEME, first lose their spare rows one at a time
(CamminoDiRighe.py's togli_superflue).  Then, one step per row, a row R is
split: R goes, and two new rows A and B take its place that together meet
every drawn set R alone met, A at random among the rows meeting one of those
sets, B among the rows meeting the rest of them.  A step is kept only when
every drawn set is met and no row is spare; R is the row whose numbers stand
in most rows of six drawn at random, so that the counts stay even.  With
--gradi no number goes above HI rows, and the fewest rows of a number never
fall and never rise past LO: from a start whose fewest is LO the stated range
of rows per number is met at its low end, from one below it the splits lift
the fewest towards LO.
Rows in numeric order to USCITA (then "PiuRighe.py --ordina NAME USCITA").

4 of 5 for 17: OrbiteRighe.cpp "17 26 4/5/5 1 40 o77 --cicli 7,7" gave 168
rows (24 orbits) at 0.2 s, 7 of them spare; "o77.168 17 4/5 175 5 OUT
--gradi 47 56" dropped them (165 rows, none spare) and split up to 175
within a few seconds, every number in 47 to 56 rows: the design shipped.
Seeds 1 to 4 and 6 stalled at 169 to 172 (no step left within the range).
4 of 5 for 16: "o77.126 16 4/5 132 2 OUT --gradi 39 46" (OrbiteRighe.cpp's
126 rows under 7,7, none spare) gave 132 rows in 39 to 46 each; then
PiuRighe.ordina_coperta('RidottoR5N16G45', OUT, controllo=...) with the
relabeling held to number 16 in 39 rows and number 1 in 46 (seed 1), the
design shipped.  The 112 rows of 16 under 8,8 or 7,7 (every number in 35)
admit no split at all, nor do the 120 and 128 less their spare rows.
"""
import itertools
import os
import random
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
from CamminoDiRighe import coperti, leggi, righe_su, scrivi, togli_superflue  # noqa: E402

TENTATIVI = 2000
SECONDE = 20


def gradi(righe, n):
    g = [0] * (n + 1)
    for r in righe:
        for x in r:
            g[x] += 1
    return g[1:]


def main():
    argv = sys.argv[1:]
    limiti = None
    if '--gradi' in argv:
        i = argv.index('--gradi')
        limiti = (int(argv[i + 1]), int(argv[i + 2]))
        del argv[i:i + 3]
    file, n, garanzia, scopo, seme, uscita = argv[0], int(argv[1]), argv[2], int(argv[3]), int(argv[4]), argv[5]
    t, m = map(int, garanzia.split('/'))
    rng = random.Random(seme)
    tutti = list(itertools.combinations(range(1, n + 1), m))
    sui = {}

    def su(r):
        if r not in sui:
            sui[r] = coperti(r, n, t, m)
        return sui[r]

    def conta(righe):
        c = dict.fromkeys(tutti, 0)
        for r in righe:
            for q in su(r):
                c[q] += 1
        return c

    def valida(righe):
        c = conta(righe)
        return all(c.values()) and not any(all(c[q] > 1 for q in su(r)) for r in righe)

    def nei_limiti(righe, prima):
        # The fewest rows of a number never fall, nor rise past LO.
        if limiti is None:
            return True
        g = gradi(righe, n)
        return min(min(gradi(prima, n)), limiti[0]) <= min(g) <= limiti[0] and max(g) <= limiti[1]

    righe = leggi(file)
    rng.shuffle(righe)
    righe = sorted(togli_superflue(righe, n, set(), len(righe), t, m))
    print(len(righe), 'senza superflue', flush=True)
    while len(righe) < scopo:
        c, presenti = conta(righe), set(righe)
        g = [0] + gradi(righe, n)
        passo = None
        for _ in range(TENTATIVI):
            via = max(rng.sample(righe, 6), key=lambda r: sum(g[x] for x in r))
            soli = [q for q in su(via) if c[q] == 1]
            # Each candidate row with the lone sets of `via` it meets.
            su_soli = {}
            for q in soli:
                for a in righe_su(q, n, t):
                    if a != via and a not in presenti:
                        su_soli.setdefault(a, set()).add(q)
            a = rng.choice(sorted(su_soli))
            resto = set(soli) - su_soli[a]
            # B meets the rest; each of A and B must keep a lone set.
            scelte = [b for b in su_soli if b != a and resto <= su_soli[b]
                      and su_soli[a] - su_soli[b] and su_soli[b] - su_soli[a]]
            rng.shuffle(scelte)
            for b in scelte[:SECONDE]:
                nuove = sorted(presenti - {via} | {a, b})
                if nei_limiti(nuove, righe) and valida(nuove):
                    passo = nuove
                    break
            if passo:
                break
        if passo is None:
            print(len(righe), 'righe: nessun passo', flush=True)
            break
        righe = passo
        print(len(righe), gradi(righe, n), flush=True)
    scrivi(uscita, righe)


if __name__ == '__main__':
    main()
