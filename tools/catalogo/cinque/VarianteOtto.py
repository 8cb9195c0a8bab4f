import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, itertools, random
import GeneraCatalogoCinque as g
from Costruzioni import salva
from CercaConSat import CNF
rng = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 1)
Q = [(1,8,9,13,15), (1,2,3,4,15), (7,9,10,12,15), (2,3,5,6,14), (3,6,9,11,13), (3,12,13,14,15), (3,6,8,10,15)]
linee_std = [t for t in itertools.combinations(range(1, 16), 3) if t[0] ^ t[1] ^ t[2] == 0]
for tent in range(100000):
    p = list(range(1, 16)); rng.shuffle(p); m = dict(zip(range(1, 16), p))
    linee = {g.ordina(m[x] for x in t) for t in linee_std}
    if all(not any(t in linee for t in itertools.combinations(q, 3)) for q in Q):
        break
else:
    print('no labelling'); raise SystemExit
print('labelling at', tent, flush=True)
cap = [b for b in itertools.combinations(range(1, 16), 5) if not any(t in linee for t in itertools.combinations(b, 3))]
def ammesso(b):
    if 1 in b:
        return (1, 2, 3, 4, 15) <= b <= (1, 8, 9, 13, 15)
    if b == (3, 6, 9, 11, 13): return True
    return (2, 3, 5, 6, 14) <= b <= (7, 9, 10, 12, 15)
cap = [b for b in cap if ammesso(b)]
cnf = CNF(); x = {b: cnf.var() for b in cap}
for q in Q: cnf.add([x[q]])
for t in itertools.combinations(range(1, 16), 3):
    if t in linee: continue
    cnf.esatti([x[b] for b in cap if set(t) <= set(b)], 1)
val = cnf.solve(timeout=600)
if not val: print('nessuna'); raise SystemExit
righe = [b for b in cap if x[b] in val]
con1 = sorted((b for b in righe if 1 in b), reverse=True)
senza = sorted((b for b in righe if 1 not in b and b != (3, 6, 9, 11, 13)), reverse=True)
d = con1 + senza + [(3, 6, 9, 11, 13)]
print(len(d), d[0], d[13], d[14], d[40], d[41])
if len(d) == 42 and d[0] == (1,8,9,13,15) and d[13] == (1,2,3,4,15) and d[14] == (7,9,10,12,15) and d[40] == (2,3,5,6,14):
    salva('RidottoR5N15G35V08', d)
