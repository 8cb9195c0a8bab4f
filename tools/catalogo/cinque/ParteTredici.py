import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, random, itertools
import GeneraCatalogoCinque as g
from Costruzioni import salva
C = [tuple(sorted(map(int, l.split()))) for l in open(sys.argv[1]) if l.strip()]
n = 13
deg = {x: sum(x in r for r in C) for x in range(1, 14)}
def ok(P):
    if min(P) != (1, 2, 3, 4, 13): return False
    c = {}
    for r in P:
        for t in itertools.combinations(r, 3): c[t] = c.get(t, 0) + 1
    if c[(1, 2, 13)] != 1: return False
    senza = [r for r in P if 13 not in r]
    if max(senza) != (8, 9, 10, 11, 12): return False
    # 26: part 1..13 relabelled, colex-min {1,3,4,5,7}, colex-max (after +13) {1,2,11,12,13}
    m = {x: x - 2 for x in range(3, 14)}; m[1] = 12; m[2] = 13
    Q = [g.ordina(m[x] for x in r) for r in P]
    cq = g.colex(Q)
    return cq[0] == (1, 3, 4, 5, 7) and cq[-1] == (1, 2, 11, 12, 13)
trovate = 0
for X, Y, Z in itertools.permutations(C, 3):
    if len(set(X) & set(Y)) != 1 or len(set(Y) & set(Z)) != 1 or set(X) & set(Z): continue
    a = (set(X) & set(Y)).pop(); b = (set(Y) & set(Z)).pop()
    xs = [x for x in X if x != a]; ys = [y for y in Y if y not in (a, b)]; zs = [z for z in Z if z != b]
    for px in itertools.permutations(xs):
        if deg[px[3]] != 13: continue
        m = dict(zip(px, (1, 2, 4, 13))); m[a] = 3; m[b] = 9
        for py in itertools.permutations(ys):
            m.update(zip(py, (5, 6, 7)))
            for pz in itertools.permutations(zs):
                m.update(zip(pz, (8, 10, 11, 12)))
                P = [g.ordina(m[x] for x in r) for r in C]
                if ok(P):
                    salva('P13', sorted(P)); print('trovata'); sys.exit(0)
print('nessuna')
