#!/usr/bin/env python3
"""A design of 3 of 4 for N numbers from one for N-1, as rows to start a walk
down from (RicotturaFisse.cpp --inizio --scendi).

    python3 tools/catalogo/cinque/UnNumeroPiu.py FILE N SEME USCITA

FILE is a design of 3 of 4 for N-1 numbers.  With N added, the sets of four
left open are the {a, b, c, N} whose triple {a, b, c} lies in no row.  A row
through N meets such a set in three when it holds two of a, b, c, so rows
{N} + Q are added greedily: each time the four numbers Q that close most
open sets (ties drawn at random, seeded), until none is open.  The rows of
FILE then the added ones go to USCITA; the count added is printed.

3 of 4 for 30 from 29's shipped 189 rows (seed 1: 43 rows added, 232 in
all): "RicotturaFisse.cpp 30 232 3 4 3001 400 OUT --inizio <them> --scendi
--t0 0.8 --t1 0.12 --giro 20000000" (about 1.2 million moves a second) came
to 220 rows at 3 s, 219 at 34 s, 218 at 166 s, 216 at 376 s, then four sets
short at 215.  The walk from those 216 rows ("CamminoDiRighe.py ... 30
<216 rows> 30001 DIR --aperti 3 --cpu", 41 steps, 20 min) moved at most
steps (two to three sets short) but met every set at 215 in none: short of
the shipped 212.
"""
import itertools
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from CamminoDiRighe import leggi, scrivi  # noqa: E402


def aggiunte(righe, n, seme):
    """The rows through n that close every {a, b, c, n} of an N-1 design."""
    rng = random.Random(seme)
    tenute = set()
    for r in righe:
        tenute.update(itertools.combinations(r, 3))
    aperte = set(t for t in itertools.combinations(range(1, n), 3) if t not in tenute)
    quaterne = list(itertools.combinations(range(1, n), 4))
    nuove = []
    while aperte:
        # Open triples through each pair; Q closes the triples with two or
        # more numbers in it: the pairs' sum counts the triples inside Q
        # three times.
        perCoppia = {}
        for a, b, c in aperte:
            for p in ((a, b), (a, c), (b, c)):
                perCoppia[p] = perCoppia.get(p, 0) + 1
        meglio, scelte = -1, []
        for q in quaterne:
            v = sum(perCoppia.get(p, 0) for p in itertools.combinations(q, 2))
            v -= 2 * sum(1 for t in itertools.combinations(q, 3) if t in aperte)
            if v > meglio:
                meglio, scelte = v, [q]
            elif v == meglio:
                scelte.append(q)
        q = rng.choice(scelte)
        nuove.append(tuple(sorted(q + (n,))))
        aperte = {t for t in aperte if len(set(t) & set(q)) < 2}
    return nuove


def main():
    file, n, seme, uscita = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    righe = leggi(file)
    nuove = aggiunte(righe, n, seme)
    scrivi(uscita, righe + nuove)
    print(len(nuove))


if __name__ == '__main__':
    main()
