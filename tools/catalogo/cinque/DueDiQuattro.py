import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from Ricottura import *
from Costruzioni import salva
import sys
def L(s): return list(map(int, s.split()))
# n: (groups, inside rows, mixed shapes as counts per group)
T24 = {
 25: (['1 3 6 7 10 11 13 22 23', '2 8 9 12 14 19 24 25', '4 5 15 16 17 18 20 21'], (5, 3, 3), [(1, 4, 0), (1, 0, 4)]),
 26: (['2 8 9 11 12 13 14 19 24 25 26', '4 5 15 16 17 18 20 21', '1 3 6 7 10 22 23'], (6, 3, 2), [(1, 4, 0), (4, 0, 1), (1, 0, 4)]),
 27: (['2 8 9 11 12 13 14 19 24 25 26', '1 3 6 7 10 22 23 27', '4 5 15 16 17 18 20 21'], (6, 3, 3), [(3, 2, 0), (1, 4, 0), (0, 1, 4)]),
 28: (['2 8 9 11 12 13 14 19 24 25 26', '1 3 6 7 10 22 23 27 28', '4 5 15 16 17 18 20 21'], (6, 5, 3), [(3, 2, 0), (0, 1, 4)]),
 29: (['1 3 6 7 10 18 22 23 27 28 29', '2 8 9 11 12 13 14 19 24 25 26', '4 5 15 16 17 20 21'], (6, 6, 2), [(4, 1, 0), (2, 3, 0), (1, 0, 4)]),
 30: (['1 3 6 7 10 22 23 27 28 29 30', '2 8 9 11 12 13 14 19 24 25 26', '4 5 15 16 17 18 20 21'], (6, 6, 3), [(3, 0, 2), (0, 3, 2), (2, 1, 2)]),
 31: (['1 3 6 7 10 22 23 27 28 29 30', '2 8 9 11 12 13 14 19 24 25 26', '4 5 15 16 17 18 20 21 31'], (6, 6, 4), [(3, 0, 2), (0, 3, 2), (1, 1, 3)]),
 32: (['1 3 6 7 10 22 23 27 28 29 30', '8 9 11 12 13 14 19 24 25 26 32', '2 4 5 15 16 17 18 20 21 31'], (6, 6, 6), [(3, 0, 2), (0, 3, 2)]),
 33: (['1 2 4 5 15 16 17 18 20 21 31', '3 6 7 10 22 23 27 28 29 30 33', '8 9 11 12 13 14 19 24 25 26 32'], (6, 6, 6), [(4, 1, 0), (2, 3, 0), (2, 0, 3)]),
 34: (['2 3 6 7 10 22 23 27 28 29 30 33', '1 4 5 15 16 17 18 20 21 31 34', '8 9 11 12 13 14 19 24 25 26 32'], (8, 6, 6), [(2, 3, 0), (2, 0, 3)]),
 35: (['2 3 6 7 10 22 23 27 28 29 30 33 35', '1 4 5 15 16 17 18 20 21 31 34', '8 9 11 12 13 14 19 24 25 26 32'], (10, 6, 6), [(2, 3, 0), (2, 0, 3)]),
 36: (['2 3 6 7 10 22 23 27 28 29 30 33 35 36', '1 4 5 15 16 17 18 20 21 31 34', '8 9 11 12 13 14 19 24 25 26 32'], (10, 6, 6), [(3, 2, 0), (2, 3, 0), (2, 0, 3)]),
 37: (['2 3 6 7 10 22 23 27 28 29 30 33 35 36', '1 4 5 15 16 17 18 20 21 31 34 37', '8 9 11 12 13 14 19 24 25 26 32'], (10, 8, 6), [(4, 1, 0), (3, 2, 0), (0, 2, 3)]),
 38: (['2 3 6 7 10 22 23 27 28 29 30 33 35 36', '1 4 5 15 16 17 18 20 21 31 34 37 38', '8 9 11 12 13 14 19 24 25 26 32'], (10, 9, 6), [(4, 1, 0), (1, 4, 0), (2, 0, 3)]),
 39: (['1 5 6 15 20 21 24 25 29 30 32 37 38 39', '3 7 8 9 10 11 12 26 27 28 31 34 35 36', '2 4 13 14 16 17 18 19 22 23 33'], (10, 10, 6), [(3, 2, 0), (3, 2, 0), (0, 2, 3)]),
 40: (['1 5 6 15 20 21 24 25 29 30 32 37 38 39 40', '3 7 8 9 10 11 12 26 27 28 31 34 35 36', '2 4 13 14 16 17 18 19 22 23 33'], (12, 10, 6), [(3, 2, 0), (3, 2, 0), (0, 2, 3)]),
 41: (['1 5 6 11 15 20 21 24 25 29 30 32 37 38 39 40 41', '3 7 8 9 10 12 26 27 28 31 34 35 36', '2 4 13 14 16 17 18 19 22 23 33'], (15, 9, 6), [(2, 3, 0), (2, 0, 3)]),
 42: (['1 4 5 15 16 17 18 20 21 31 34 37 38 39 40 41 42', '2 3 6 7 10 22 23 27 28 29 30 33 35 36', '8 9 11 12 13 14 19 24 25 26 32'], (15, 10, 6), [(1, 4, 0), (3, 2, 0), (2, 0, 3)]),
 43: (['1 6 7 11 15 20 21 24 25 29 30 32 37 38 39 40 41', '2 3 9 10 12 26 27 28 31 34 35 36 42', '4 5 8 13 14 16 17 18 19 22 23 33 43'], (15, 9, 9), [(2, 3, 0), (2, 0, 3)]),
 44: (['1 4 5 15 16 17 18 20 21 31 34 37 38 39 40 41 42', '2 3 6 7 10 22 23 27 28 29 30 33 35 36', '8 9 11 12 13 14 19 24 25 26 32 43 44'], (15, 11, 9), [(4, 1, 0), (0, 2, 3)]),
 45: (['1 6 7 11 15 20 24 25 29 30 32 37 38 40 41 44 45', '2 3 9 10 12 26 27 28 31 34 35 36 39 42', '4 5 8 13 14 16 17 18 19 21 22 23 33 43'], (15, 10, 10), [(3, 2, 0), (0, 2, 3), (0, 2, 3)]),
}
RIGHE24 = {25: 13, 26: 14, 27: 15, 28: 16, 29: 17, 30: 18, 31: 19, 32: 20, 33: 21, 34: 22, 35: 24, 36: 25, 37: 27, 38: 28,
           39: 29, 40: 31, 41: 32, 42: 34, 43: 35, 44: 37, 45: 38, 46: 39, 47: 41, 48: 42, 49: 44, 50: 45}

FORZA = {}

def verifica24(d, n):
    cop = set()
    for r in d:
        for a in itertools.combinations(r, 2): cop.add(a)
    # pairs -> rows
    chi = {}
    for i, r in enumerate(d):
        for a in itertools.combinations(r, 2): chi.setdefault(a, set()).add(i)
    necessarie = set()
    for q in itertools.combinations(range(1, n + 1), 4):
        righe = set()
        for a in itertools.combinations(q, 2):
            if a in chi: righe |= chi[a]
        if not righe: return False
        if len(righe) == 1: necessarie |= righe
    return len(necessarie) == len(d)

def risolvi(n, gruppi, dentro, misti, rng, semi=40, secondi=10, fisse_extra=(), controllo=None):
    gs = [L(x) for x in gruppi]
    for tent in range(semi):
        mix = []
        for forma in misti:
            r = []
            for gi, k in enumerate(forma):
                scelta = rng.sample(gs[gi], k)
                if FORZA and gi in FORZA and FORZA[gi] not in scelta and k:
                    scelta[0] = FORZA[gi] if FORZA[gi] not in scelta else scelta[0]
                r += scelta
            mix.append(g.ordina(r))
        parti = []
        ok = True
        for gi, gr in enumerate(gs):
            fisse = [tuple(x for x in r if x in gr) for r in mix + list(fisse_extra)]
            fisse = [f for f in fisse if len(f) >= 2]
            if dentro[gi] == 0:
                continue
            r = cerca(','.join(map(str, gr)), dentro[gi], fisse=fisse, secondi=secondi, seme=rng.randrange(1 << 20))
            if r is None: ok = False; break
            parti += r[len(fisse):]
        if not ok: continue
        d = g.numerico(parti + mix + list(fisse_extra))
        if len(set(d)) != len(d) or len(d) != RIGHE24[n]: continue
        if controllo and not controllo(d): continue
        if verifica24(d, n):
            return d
    return None

if __name__ == '__main__':
    rng = random.Random(7)
    for n in map(int, sys.argv[1:]):
        gr, dentro, misti = T24[n]
        d = risolvi(n, gr, dentro, misti, rng)
        print(n, d and len(d), flush=True)
        if d: salva('RidottoO5N%02dG24' % n, d)
