"""Local search for the reduced designs of five with guarantee t of 5: rows of
five such that every five numbers of 1..n hold t numbers of some row (every
five holds a t-subset of a row).  Simulated annealing on the count of fives
that no row meets in t; fixed rows stay.

    Lotto.py n t righe secondi seme [fisse "1 2 3 4 5|..."] -> rows on stdout
"""
import itertools
import math
import random
import sys
import time


def cerca(n, t, righe, secondi, seme, fisse=()):
    rng = random.Random(seme)
    punti = list(range(1, n + 1))
    cinquine = list(itertools.combinations(punti, 5))
    indice = {c: i for i, c in enumerate(cinquine)}
    # t-subsets -> fives that hold them
    sotto = {}
    for c in cinquine:
        for s in itertools.combinations(c, t):
            sotto.setdefault(s, []).append(indice[c])
    coperto = {s: 0 for s in sotto}     # rows holding the t-subset
    colpi = [0] * len(cinquine)         # covered t-subsets within each five
    costo = len(cinquine)

    def aggiungi(riga, segno):
        nonlocal costo
        for s in itertools.combinations(riga, t):
            prima = coperto[s]
            coperto[s] += segno
            if (prima == 0) != (coperto[s] == 0):
                d = 1 if prima == 0 else -1
                for i in sotto[s]:
                    if colpi[i] == 0: costo -= 1
                    colpi[i] += d
                    if colpi[i] == 0: costo += 1

    libere = [tuple(sorted(rng.sample(punti, 5))) for _ in range(righe - len(fisse))]
    for r in list(fisse) + libere:
        aggiungi(r, 1)
    temp, inizio, migliore = 1.0, time.time(), None
    passi = 0
    while time.time() - inizio < secondi:
        if costo == 0:
            return list(fisse) + libere
        passi += 1
        if passi % 2000 == 0:
            temp = max(0.05, temp * 0.97)
        # a five no row meets: move a row towards it
        scoperte = [i for i in rng.sample(range(len(cinquine)), min(200, len(cinquine))) if colpi[i] == 0]
        if not scoperte:
            continue
        bersaglio = cinquine[rng.choice(scoperte)]
        j = rng.randrange(len(libere))
        vecchia = libere[j]
        tenuti = [x for x in vecchia if x in bersaglio]
        fuori = [x for x in vecchia if x not in bersaglio]
        mancanti = [x for x in bersaglio if x not in vecchia]
        if not fuori or not mancanti:
            continue
        via, entra = rng.choice(fuori), rng.choice(mancanti)
        nuova = tuple(sorted([x for x in vecchia if x != via] + [entra]))
        if len(set(nuova)) < 5 or nuova in libere or nuova in fisse:
            continue
        prima = costo
        aggiungi(vecchia, -1)
        aggiungi(nuova, 1)
        if costo <= prima or rng.random() < math.exp((prima - costo) / temp):
            libere[j] = nuova
        else:
            aggiungi(nuova, -1)
            aggiungi(vecchia, 1)
    return None


if __name__ == '__main__':
    n, t, righe, secondi, seme = (int(x) for x in sys.argv[1:6])
    fisse = [tuple(sorted(map(int, r.split()))) for r in sys.argv[6].split('|')] if len(sys.argv) > 6 else []
    r = cerca(n, t, righe, secondi, seme, fisse)
    if r is None:
        sys.exit(1)
    for x in sorted(r):
        print(' '.join(map(str, x)))
