import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, itertools
import GeneraCatalogoCinque as g
from Costruzioni import salva
from CercaConSat import CNF
n = int(sys.argv[1]); tot = int(sys.argv[2])
P = range(1, n + 1)
B = list(itertools.combinations(P, 5))
cnf = CNF()
x = {b: cnf.var() for b in B}
cnf.atmost(list(x.values()), tot)
for q in itertools.combinations(P, 4):
    cnf.add([x[b] for b in B if set(q) <= set(b)])
val = cnf.solve(timeout=int(sys.argv[3]))
if not val: print('nessuna'); raise SystemExit
righe = sorted(b for b in B if x[b] in val)
print(len(righe))
salva('RidottoO5N%02dG44' % n, righe)
