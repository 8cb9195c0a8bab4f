import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, random, itertools
import GeneraCatalogoCinque as g
from Costruzioni import salva, OUT
S = g.diciassette()
blocco_di = {}
for b in S:
    for t in itertools.combinations(b, 3): blocco_di[t] = set(b)
B = [(1,2,3,4,17), (4,5,8,14,17), (1,2,7,8,14), (2,4,8,15,16), (2,4,11,12,14), (2,5,6,14,15), (3,4,9,14,15), (8,10,11,14,15)]
etichette = []
for b in B:
    for x in b:
        if x not in etichette: etichette.append(x)
def coerente(m):
    for b in B:
        img = [m[x] for x in b if x in m]
        if len(img) >= 3:
            blk = blocco_di[tuple(sorted(img[:3]))]
            if any(y not in blk for y in img): return False
    return True
def bt(i, m, usati):
    if i == len(etichette): return dict(m)
    x = etichette[i]
    for p in range(1, 18):
        if p in usati: continue
        m[x] = p
        if coerente(m):
            r = bt(i + 1, m, usati | {p})
            if r: return r
        del m[x]
    return None
m = bt(0, {}, set())
print(m)
resto_l = [x for x in range(1, 18) if x not in m]; resto_p = [p for p in range(1, 18) if p not in m.values()]
m.update(zip(resto_l, resto_p))
inv = {p: x for x, p in m.items()}
S2 = g.numerico(g.ordina(inv[p] for p in b) for b in S)
assert all(b in S2 for b in B)
salva('S17p', S2)
P12 = [tuple(map(int, l.split())) for l in open(os.path.join(OUT, 'P12.txt'))]
d29 = g.numerico(S2 + [tuple(x + 6 for x in r) for r in P12])
print(29, len(d29), d29[0], d29[-1]); salva('RidottoR5N29G35', d29)
# 30: the order by parts
P13 = [tuple(map(int, l.split())) for l in open(os.path.join(OUT, 'P13.txt'))]
p13 = [tuple(x + 17 for x in r) for r in P13]
sei = [B[i] for i in (2, 3, 4, 5, 6, 7)]
con17 = g.numerico(r for r in S2 if 17 in r and r != B[1])
su16 = g.numerico(r for r in S2 if 17 not in r and r not in sei)
con30 = g.numerico(r for r in p13 if 30 in r)
senza30 = g.numerico(r for r in p13 if 30 not in r)
d30 = con17 + su16 + [B[1]] + sei + con30 + senza30
print(30, len(d30), len(con17), len(su16), len(con30), len(senza30), d30[0], d30[-1]); salva('RidottoR5N30G35', d30)
