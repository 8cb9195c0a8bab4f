import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, random, itertools
import GeneraCatalogoCinque as g
from Costruzioni import salva
rng = random.Random(4)
# SQS(8): the planes of AG(3,2) on 0..7
sqs = [b for b in itertools.combinations(range(8), 4) if b[0] ^ b[1] ^ b[2] ^ b[3] == 0]
assert len(sqs) == 14
def garanzia(righe, n, g1):
    rs = [set(r) for r in righe]
    for c in itertools.combinations(range(1, n + 1), 5):
        s = set(c)
        if not any(len(s & r) >= g1 for r in rs): return False
    return True
def necessarie(righe, n, g1):
    rs = [set(r) for r in righe]; nec = set()
    for c in itertools.combinations(range(1, n + 1), 5):
        s = set(c); chi = [i for i, r in enumerate(rs) if len(s & r) >= g1]
        if len(chi) == 1: nec.add(chi[0])
    return len(nec) == len(righe)
for _ in range(100000):
    p = list(range(1, 9)); rng.shuffle(p)
    B = [tuple(sorted(p[x] for x in b)) for b in sqs]
    if (2, 3, 4, 5) in B and (1, 3, 5, 6) in B: break
altri = [b for b in B if b not in ((2, 3, 4, 5), (1, 3, 5, 6))]
for scelta in itertools.combinations(range(12), 6):
    righe = [(2, 3, 4, 5, 9)]
    righe += [b + (9,) for i, b in enumerate(altri) if i in scelta]
    righe += [b + (10,) for i, b in enumerate(altri) if i not in scelta]
    righe += [(1, 3, 5, 6, 10)]
    if garanzia(righe, 10, 4) and necessarie(righe, 10, 4):
        salva('RidottoR5N10G45', righe); print('ok', righe[0], righe[-1]); break
