import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, random, itertools, subprocess
import GeneraCatalogoCinque as g
from Costruzioni import salva
from Ricottura import cerca
rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 1)
SEDICI = [1,2,3,5,6,7,8,10,11,12,13,14,15,16,17,18]
COPPIE = [(1,6),(2,10),(3,15),(5,18),(7,14),(8,13),(11,16),(12,17)]
# AG(2,4): points (x, y) of GF(4)^2; lines y = m x + b and x = c
mul = [[0,0,0,0],[0,1,2,3],[0,2,3,1],[0,3,1,2]]
punti = [(x, y) for x in range(4) for y in range(4)]
linee = []
for m in range(4):
    for b in range(4):
        linee.append(frozenset((x, mul[m][x] ^ b) for x in range(4)))
for c in range(4):
    linee.append(frozenset((c, y) for y in range(4)))
B0 = (7, 12, 17, 18)
def piano():
    # a labelling of the points by SEDICI with the first line onto B0
    l0 = sorted(linee[0]); resto = [p for p in punti if p not in linee[0]]
    a = list(B0); rng.shuffle(a)
    altri = [x for x in SEDICI if x not in B0]; rng.shuffle(altri)
    m = dict(zip(l0, a)); m.update(zip(resto, altri))
    return set(tuple(sorted(m[p] for p in l)) for l in linee)
migliore = None
for tent in range(3000):
    P = [piano() for _ in range(3)]
    if all(P[i] & P[j] == {B0} for i in range(3) for j in range(i + 1, 3)):
        tr = set(t for Pi in P for b in Pi for t in itertools.combinations(b, 3))
        if migliore is None or len(tr) > migliore[0]:
            migliore = (len(tr), P)
print('terne', migliore[0])
P = migliore[1]
righe = [g.ordina((4, 9, 19) + c) for c in COPPIE]
for speciale, Pi in zip((4, 9, 19), P):
    righe += [g.ordina(b + (speciale,)) for b in Pi]
quattro = sorted(set().union(*P))
print(len(righe), len(quattro))
for seme in range(1, 30):
    r = cerca(','.join(map(str, SEDICI)), 40, t=3, fisse=quattro, secondi=240, seme=rng.randrange(1 << 20))
    if r is None:
        print('seme', seme, 'niente', flush=True); continue
    quaranta = r[len(quattro):]
    parte = righe + quaranta
    salva('P19_%s' % (sys.argv[1] if len(sys.argv) > 1 else '1'), parte)
    print('ok', len(parte)); break
