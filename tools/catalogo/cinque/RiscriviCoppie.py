#!/usr/bin/env python3
"""Finishing step for a 2-of-2 design (a pair covering by rows of five) that
an annealing left one or two pairs short: K of its rows are rewritten at once
by a SAT solver (cadical), so that the new K rows hold every pair that only
the old K held, and the open pairs too.

    nice -n 19 python3 tools/catalogo/cinque/RiscriviCoppie.py N FILE K SECONDI SEME USCITA

FILE holds the rows (five numbers a line), e.g. the --quasi output of
CoperturaCoppie.cpp.  Each step draws K rows: one through each number of an
open pair, the rest among the rows through those numbers and the rows that
share a doubled pair with the ones drawn (the slack a rewrite needs lies in
pairs held twice).  When every pair is held the design goes to USCITA.

2 of 2 for 48 at 117 rows, two pairs open (a state of the walk from 118,
CoperturaCoppie.cpp): K = 4, 90 s, seed 4, 1403 rewrites put to the solver;
K = 6, seed 6, 544: none held the open pairs too.
"""
import itertools
import os
import random
import sys
import time

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from CercaConSat import CNF  # noqa: E402
from CamminoDiRighe import aperti, leggi, scrivi  # noqa: E402


def conta(righe):
    c = {}
    for r in righe:
        for p in itertools.combinations(r, 2):
            c[p] = c.get(p, 0) + 1
    return c


def aperte(righe, n):
    return aperti(righe, n, 2, 2)


def riscrivi(righe, n, scelte, chiuse, secondi):
    """K new rows for the rows at `scelte`, holding every pair in `chiuse`."""
    k = len(scelte)
    cnf = CNF()
    x = [[cnf.var() for _ in range(n + 1)] for _ in range(k)]
    for r in x:
        cnf.esatti(r[1:], 5)
    for p, q in chiuse:
        ys = []
        for r in x:
            y = cnf.var()
            cnf.add([-y, r[p]])
            cnf.add([-y, r[q]])
            ys.append(y)
        cnf.add(ys)
    vere = cnf.solve(timeout=secondi)
    if vere is None:
        return None
    return [tuple(p for p in range(1, n + 1) if r[p] in vere) for r in x]


def main():
    n, file, k, secondi, seme, uscita = sys.argv[1:7]
    n, k, secondi = int(n), int(k), float(secondi)
    rng = random.Random(int(seme))
    righe = leggi(file)
    fine = time.time() + secondi
    passi = prove = 0
    while time.time() < fine:
        ap = aperte(righe, n)
        if not ap:
            break
        c = conta(righe)
        a, b = rng.choice(ap)
        con_a = [i for i, r in enumerate(righe) if a in r]
        con_b = [i for i, r in enumerate(righe) if b in r]
        scelte = {rng.choice(con_a), rng.choice(con_b)}
        vicine = set(con_a + con_b)
        while len(scelte) < k:
            doppie = {p for i in scelte for p in itertools.combinations(righe[i], 2) if c[p] > 1}
            altre = [i for i, r in enumerate(righe) if i not in scelte and
                     any(p in doppie for p in itertools.combinations(r, 2))]
            pool = altre if altre and rng.random() < 0.5 else [i for i in vicine if i not in scelte]
            scelte.add(rng.choice(pool))
        scelte = sorted(scelte)
        dentro = conta([righe[i] for i in scelte])
        chiuse = [p for p, m in dentro.items() if c[p] == m] + ap
        passi += 1
        if len(chiuse) > 10 * k:
            continue
        prove += 1
        nuove = riscrivi(righe, n, scelte, chiuse, max(1, min(20, fine - time.time())))
        if nuove is None:
            continue
        prima = len(ap)
        for i, r in zip(scelte, nuove):
            righe[i] = r
        print('passo %d: righe %s riscritte, aperte %d -> %d' % (passi, scelte, prima, len(aperte(righe, n))),
              flush=True)
    ap = aperte(righe, n)
    print('passi %d (al risolutore %d), aperte %d' % (passi, prove, len(ap)))
    if not ap:
        scrivi(uscita, righe)


if __name__ == '__main__':
    main()
