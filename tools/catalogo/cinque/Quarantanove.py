import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, itertools, random
import GeneraCatalogoCinque as g
from Costruzioni import salva
rng = random.Random(5)
# GF(8) with x^3 = x + 1
def mul(a, b):
    r = 0
    for i in range(3):
        if b >> i & 1: r ^= a << i
    for i in (4, 3):
        if r >> i & 1: r ^= 0b1011 << (i - 3)
    return r
alfa = 2
lam = [None, 0, 1, alfa, mul(alfa, alfa)]
tras = []
for a in range(8):
    for b in range(8):
        vals = [a, b] + [a ^ mul(lam[j], b) for j in (2, 3, 4)]
        tras.append(tuple(8 * j + vals[j] + 1 for j in range(5)))
SPEC = {0: (41, [(42, 43), (44, 47), (45, 49), (46, 48)]), 1: (47, [(41, 48), (42, 44), (43, 49), (45, 46)]),
        2: (45, [(41, 47), (42, 49), (43, 48), (44, 46)]), 3: (46, [(41, 44), (42, 48), (43, 45), (47, 49)]),
        4: (44, [(41, 43), (42, 47), (45, 46), (48, 49)])}
def gruppo(k, forzati):
    base = 8 * k
    el = list(range(base + 1, base + 9))
    e, coppie = SPEC[k]
    for _ in range(200000):
        # a perfect matching holding the forced edges
        resto = [x for x in el if not any(x in f for f in forzati.get('I', []))]
        rng.shuffle(resto)
        I = list(forzati.get('I', [])) + [tuple(sorted(resto[i:i + 2])) for i in range(0, len(resto), 2)]
        lati = {tuple(sorted(p)) for p in itertools.combinations(el, 2)} - set(I)
        # triangle decomposition by random greedy with restarts
        tri = []; L = set(lati); ok = True
        for t in forzati.get('T', []):
            for p in itertools.combinations(t, 2):
                if p not in L: ok = False
                L.discard(p)
            tri.append(t)
        if not ok: continue
        while L and ok:
            u, v = min(L)
            cand = [w for w in el if tuple(sorted((u, w))) in L and tuple(sorted((v, w))) in L]
            if not cand: ok = False; break
            w = rng.choice(cand)
            t = tuple(sorted((u, v, w)))
            for p in itertools.combinations(t, 2): L.discard(p)
            tri.append(t)
        if not ok or len(tri) != 8: continue
        # pairs: each pair of extras to two triangles, each x sees four distinct pairs
        for _ in range(2000):
            ordine = coppie * 2; rng.shuffle(ordine)
            ass = dict(zip(tri, ordine))
            # x's own pair from the matching rows: assign the matching edges the four pairs once each
            perm = list(coppie); rng.shuffle(perm)
            assI = dict(zip(I, perm))
            if 'P' in forzati and any(ass.get(t) != p for t, p in forzati['P'].items()): continue
            if 'PI' in forzati and any(assI.get(t) != p for t, p in forzati['PI'].items()): continue
            buono = True
            for x in el:
                viste = [ass[t] for t in tri if x in t] + [assI[m] for m in I if x in m]
                if len(set(viste)) != 4: buono = False; break
            if buono:
                righe = [g.ordina(t + ass[t]) for t in tri] + [g.ordina(m + (e,) + assI[m]) for m in I]
                return righe
    return None
forz = {0: {'I': [(1, 2)], 'T': [(1, 3, 8)], 'P': {(1, 3, 8): (46, 48)}, 'PI': {(1, 2): (45, 49)}},
        4: {'I': [(38, 40)], 'PI': {(38, 40): (45, 46)}}}
righe = list(tras)
for k in range(5):
    r = gruppo(k, forz.get(k, {}))
    print(k, r is not None, flush=True)
    if r is None: raise SystemExit
    righe += r
d = g.numerico(righe)
print(len(d), len(set(d)), d[0], d[1], d[-1])
if d[0] == (1, 2, 41, 45, 49) and d[1] == (1, 3, 8, 46, 48) and d[-1] == (38, 40, 44, 45, 46):
    salva('RidottoO5N49G22', d)
