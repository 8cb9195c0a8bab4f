import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, random, itertools
import GeneraCatalogoCinque as g
from Costruzioni import salva, OUT
rng = random.Random(11)
def leggi(f): return [tuple(sorted(map(int, l.split()))) for l in open(f) if l.strip()]
def rel(C, m): return [g.ordina(m[x] for x in r) for r in C]
def terne(C):
    c = {}
    for r in C:
        for t in itertools.combinations(r, 3): c[t] = c.get(t, 0) + 1
    return c

def con_blocchi(C, n, richieste, check, prove=200000):
    """Relabel C (labels 1..n) so that the rows `richieste` (disjoint or not) are rows; random tries."""
    for _ in range(prove):
        m = {}
        usati = set()
        ok = True
        for dest in richieste:
            b = rng.choice(C)
            già = [x for x in b if x in m]
            if any(m[x] not in dest for x in già): ok = False; break
            lib_d = [y for y in dest if y not in m.values()]
            lib_p = [x for x in b if x not in m]
            if len(lib_d) != len(lib_p): ok = False; break
            rng.shuffle(lib_p)
            m.update(zip(lib_p, lib_d))
        if not ok: continue
        rp = [x for x in range(1, n + 1) if x not in m]; rd = [y for y in range(1, n + 1) if y not in m.values()]
        rng.shuffle(rd); m.update(zip(rp, rd))
        P = rel(C, m)
        if all(tuple(d) in P for d in richieste) and check(P):
            return P
    return None

import os
c12 = leggi(os.path.join(OUT, 'RidottoO5N12G33.txt')); P13 = leggi(os.path.join(OUT, 'P13.txt')); c14 = leggi(os.path.join(OUT, 'RidottoO5N14G33.txt'))
undici = g.undici_parte
# P12 on 1..12 with block {8..12} (-> 19..23 when raised by 11), and no other row inside {1,2,8..12}
def ok12(P):
    dentro = [r for r in P if set(r) <= {1, 2, 8, 9, 10, 11, 12}]
    return dentro == [(8, 9, 10, 11, 12)]
P12 = con_blocchi(c12, 12, [(8, 9, 10, 11, 12)], ok12)
P12 = [tuple(x + 11 for x in r) for r in P12]  # on 12..23
out = {}
# 23
m23 = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 6: 6, 7: 7, 8: 10, 20: 8, 21: 9, 22: 11}
parte11 = rel(undici(20, 21, 22), m23)
d = g.numerico(parte11 + P12); out[23] = d; print(23, len(d), d[0], d[-1])
# 25
d = g.numerico(P13 + [g.ordina({12: 25, 13: 24}.get(x, x) for x in r) for r in P12]); out[25] = d; print(25, len(d), d[0], d[-1])
# 26
m = {x: x - 2 for x in range(3, 14)}; m[1] = 12; m[2] = 13
Q = rel(P13, m)
d = g.colex(Q + [tuple(x + 13 for x in r) for r in Q]); out[26] = d; print(26, len(d), d[0], d[-1])
# 24: eleven-part with 22, 23, 24 and a 13-part on 9..21
d = g.colex(undici(22, 23, 24) + [tuple(x + 8 for x in r) for r in P13]); out[24] = d; print(24, len(d), d[0], d[-1])
# 20 and 21: the designs of nine and ten of 3 of 3 on 9..17 and 9..18
tt = g.tre_di_tre()
def cerca_perm(C, n, minimo, massimo):
    for _ in range(400000):
        p = list(range(1, n + 1)); rng.shuffle(p); m = dict(zip(range(1, n + 1), p))
        P = g.colex(rel(C, m))
        if P[0] == minimo and P[-1] == massimo: return P
    return None
P9 = cerca_perm(tt[9], 9, (1, 2, 3, 4, 5), (4, 5, 7, 8, 9))
if P9:
    d = g.colex(undici(18, 19, 20) + [tuple(x + 8 for x in r) for r in P9]); out[20] = d; print(20, len(d), d[0], d[3], d[14], d[-1])
P10 = cerca_perm(tt[10], 10, (1, 2, 3, 4, 5), (6, 7, 8, 9, 10))
if P10:
    d = g.colex(undici(19, 20, 21) + [tuple(x + 8 for x in r) for r in P10]); out[21] = d; print(21, len(d), d[0], d[3], d[19], d[-1])
# 28: P14 with {1,2,3,7,14} lexmin and {8,9,10,12,13} lexmax
P14 = con_blocchi(c14, 14, [(1, 2, 3, 7, 14), (8, 9, 10, 12, 13)], lambda P: min(P) == (1, 2, 3, 7, 14) and max(P) == (8, 9, 10, 12, 13))
if P14:
    d = g.numerico(P14 + [tuple(x + 14 for x in r) for r in P14]); out[28] = d; print(28, len(d), d[0], d[-1])
# 27: P13 and a 14-part on 14..27 whose last row is 22 23 24 26 27 ({9,10,11,13,14} + 13)
Q14 = con_blocchi(c14, 14, [(9, 10, 11, 13, 14)], lambda P: max(P) == (9, 10, 11, 13, 14))
if Q14:
    d = g.numerico(P13 + [tuple(x + 13 for x in r) for r in Q14]); out[27] = d; print(27, len(d), d[0], d[-1])
for n, d in out.items():
    salva('RidottoR5N%02dG35' % n, d)
salva('P12', sorted(P12))
# 31: the cyclic system on the interleaved 17 and a 14-part on the others
A31 = [1,2,5,6,7,8,11,13,14,15,16,23,24,26,27,29,31]
B31 = [x for x in range(1, 32) if x not in A31]
S = g.diciassette()
def ok31(P):
    return min(P) == (1, 2, 5, 23, 24) and max(P) == (23, 24, 26, 27, 31)
SA = None
for _ in range(200000):
    p = list(A31); rng.shuffle(p)
    blk = rng.choice(S); resto = [x for x in range(1, 18) if x not in blk]
    m = dict(zip(blk, (1, 2, 5, 23, 24)))
    libere = [x for x in A31 if x not in (1, 2, 5, 23, 24)]; rng.shuffle(libere)
    m.update(zip(resto, libere))
    P = rel(S, m)
    if ok31(P): SA = P; break
if SA:
    p = list(B31); rng.shuffle(p); m = dict(zip(range(1, 15), p))
    d = g.numerico(SA + rel(c14, m)); print(31, len(d), d[0], d[-1]); salva('RidottoR5N31G35', d)
