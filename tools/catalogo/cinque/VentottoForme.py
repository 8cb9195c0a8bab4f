#!/usr/bin/env python3
"""2 of 2 for 28 numbers at 40 rows with (2, 6), (2, 26), (6, 26) in three
rows each, as SAT models whose every pair count is fixed by counting.

    python3 tools/catalogo/cinque/VentottoForme.py scrivi FORMA FILE.cnf
    nice -n 19 cadical -q -t SECONDI FILE.cnf > FILE.out
    python3 tools/catalogo/cinque/VentottoForme.py leggi FILE.cnf FILE.out > righe.txt
    python3 tools/catalogo/cinque/PiuRighe.py --ordina RidottoO5N28G22 righe.txt

Why the counts are known.  40 rows hold 400 pairs for the 378 of 28 numbers,
22 over.  A number in d rows meets 4d - 27 partners more than once (counted
with repeats), so d = 7 leaves it one pair in two rows and nothing else, and
the tallies add up to 200 = 28 * 7 + 4.  Each number of the triple {2, 6, 26}
(here 0, 1, 2) has its two pairs in three rows, four repeats, so it lies in
eight rows at least; that takes three of the four spare tallies.  What is
left is either one more number w in eight rows (shape A) or one of the three
in nine (shape B).  Every other number has exactly one doubled partner; the
number in eight (or nine) rows beside the triple has five, all distinct, and
none of them can be another of the three (that pair would lie in four rows).
So the pairs in two rows are a star of five around w (or around the number
in nine rows) and a matching of the other 22 numbers, with no pair inside
the triple: shapes A0..A3 (0 to 3 numbers of the triple among w's five) and
B.  Up to relabeling these are all; FORMA picks one.

The model: 40 free rows of five (sorted to break their symmetry), each number
in its rows, each pair in exactly its count, one row holding the triple (the
first row, 1 2 3 6 26 after relabeling), one row holding exactly one number
of it and meeting the first there only (the last row, 15 17 22 26 27), and a
set of 14 numbers (the labels 15..28) that holds that row and no other row
whole, so the relabeling can put it last.

Runs (cadical, deterministic, no seed), with the two quoted rows as fixed
places instead of the selectors: A0 and B undecided after 240 s, A1 after
110 s; B under an involution that swaps two numbers of the triple and each
matched pair (two to six rows their own images) undecided after 90 s.  So
the shipped design keeps its 42 rows; a longer run, or cubes on the rows
through the triple, is the next step.
Later a free pair covering at 40 rows (CoperturaCoppie.cpp, no tallies held)
came within seconds; it ships, with the pairs of the triple in one row each.
"""
import itertools
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from CercaConSat import CNF, vere  # noqa: E402

N = 28
TERNA = (0, 1, 2)


def forma(nome):
    """Pair -> rows it lies in, for the pairs in more than one row."""
    volte = {c: 3 for c in itertools.combinations(TERNA, 2)}
    if nome == 'B':
        centro, foglie = 0, [3, 4, 5, 6, 7]
    else:
        j = int(nome[1])
        centro = 3
        foglie = list(TERNA[:j]) + list(range(4, 9 - j))
    for f in foglie:
        volte[tuple(sorted((centro, f)))] = 2
    resto = [p for p in range(N) if p != centro and p not in foglie]
    terna = [p for p in resto if p in TERNA]
    altri = [p for p in resto if p not in TERNA]
    coppie = [(t, altri.pop(0)) for t in terna]
    while altri:
        coppie.append((altri.pop(0), altri.pop(0)))
    for a, b in coppie:
        volte[tuple(sorted((a, b)))] = 2
    return volte


def prima(cnf, a, b):
    """Row a sorts before row b (membership literals over the numbers)."""
    uguali = None
    for x, y in zip(a, b):
        cnf.add(([-uguali] if uguali else []) + [x, -y])
        e = cnf.var()
        if uguali:
            cnf.add([-e, uguali])
        cnf.add([-e, -x, y])
        cnf.add([-e, x, -y])
        cnf.add([e, x, y] + ([-uguali] if uguali else []))
        cnf.add([e, -x, -y] + ([-uguali] if uguali else []))
        uguali = e
    cnf.add([-uguali])


def scrivi(nome, percorso, righe=40):
    volte = forma(nome)
    cnf = CNF()
    x = [[cnf.var() for _ in range(N)] for _ in range(righe)]
    for r in x:
        cnf.esatti(r, 5)
    for a, b in zip(x, x[1:]):
        prima(cnf, a, b)
    for p in range(N):
        ripetute = sum(volte.get(tuple(sorted((p, q))), 1) - 1 for q in range(N) if q != p)
        cnf.esatti([r[p] for r in x], (27 + ripetute) // 4)
    for a, b in itertools.combinations(range(N), 2):
        ys = []
        for r in x:
            y = cnf.var()
            cnf.add([-y, r[a]])
            cnf.add([-y, r[b]])
            cnf.add([y, -r[a], -r[b]])
            ys.append(y)
        k = volte.get((a, b), 1)
        if k == 1:
            cnf.add(ys)
            cnf.atmost(ys, 1)
        else:
            cnf.esatti(ys, k)
    # s: the row of the triple (first); u: the row that goes last; h: labels 15..28
    s = [cnf.var() for _ in x]
    u = [cnf.var() for _ in x]
    h = [cnf.var() for _ in range(N)]
    cnf.esatti(s, 1)
    cnf.esatti(u, 1)
    cnf.esatti(h, 14)
    for i, r in enumerate(x):
        for t in TERNA:
            cnf.add([-s[i], r[t]])
            cnf.add([-u[i], r[t], -h[t]])
        cnf.add([-u[i]] + [r[t] for t in TERNA])
        for a, b in itertools.combinations(TERNA, 2):
            cnf.add([-u[i], -r[a], -r[b]])
        for p in range(N):
            cnf.add([-u[i], -r[p], h[p]])
            if p not in TERNA:
                cnf.add([-s[i], -r[p], -h[p]])
        basse = []
        for p in range(N):
            z = cnf.var()
            cnf.add([-z, -h[p]])
            cnf.add([-z, r[p]])
            basse.append(z)
        cnf.add([u[i]] + basse)
    with open(percorso, 'w') as f:
        f.write('p cnf %d %d\n' % (cnf.n, len(cnf.cl)))
        for c in cnf.cl:
            f.write(' '.join(map(str, c)) + ' 0\n')
    json.dump({'x': x}, open(percorso + '.map', 'w'))
    sys.stderr.write('%s: %d variables, %d clauses\n' % (nome, cnf.n, len(cnf.cl)))


def leggi(percorso, uscita):
    x = json.load(open(percorso + '.map'))['x']
    val = vere(open(uscita))
    if val is None:
        raise SystemExit('nessuna soluzione')
    # numbers 1..28 with the triple on 2, 6, 26 (the relabeling does the rest)
    nomi = [2, 6, 26] + [p for p in range(1, N + 1) if p not in (2, 6, 26)]
    for r in sorted(tuple(sorted(nomi[p] for p in range(N) if r[p] in val)) for r in x):
        print(*r)


if __name__ == '__main__':
    if sys.argv[1] == 'scrivi':
        scrivi(sys.argv[2], sys.argv[3])
    else:
        leggi(sys.argv[2], sys.argv[3])
