import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, itertools
import GeneraCatalogoCinque as g
from Costruzioni import salva
from CercaConSat import CNF
P = range(1, 10)
B = list(itertools.combinations(P, 5))
cnf = CNF()
x = {b: cnf.var() for b in B}
cnf.esatti(list(x.values()), 18)
for p in itertools.combinations(P, 2):
    cnf.esatti([x[b] for b in B if set(p) <= set(b)], 5)
for t in itertools.combinations(P, 3):
    l = [x[b] for b in B if set(t) <= set(b)]
    cnf.atleast(l, 2); cnf.atmost(l, 3)
for f in itertools.combinations(P, 5):  # a row holds four of any five
    cnf.add([x[b] for b in B if len(set(b) & set(f)) >= 4])
for q in itertools.combinations(P, 4):
    cnf.add([x[b] for b in B if len(set(b) & set(q)) >= 3])
cnf.add([x[(1, 2, 3, 4, 5)]]); cnf.add([x[(3, 6, 7, 8, 9)]])
# the last row in lexicographic order: no row after 3 6 7 8 9
for b in B:
    if b > (3, 6, 7, 8, 9): cnf.add([-x[b]])
val = cnf.solve(timeout=300)
if not val: print('nessuna'); raise SystemExit
base = sorted(b for b in B if x[b] in val)
tr = {}
for b in base:
    for t in itertools.combinations(b, 3): tr[t] = tr.get(t, 0) + 1
print(len(base), base[0], base[-1], sorted(list(tr.values()).count(k) for k in (2, 3)))
righe = []
for b in base:
    righe += [b, tuple(v + 9 for v in b)]
salva('RidottoR5N18G35V02', righe)
