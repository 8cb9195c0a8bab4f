"""A covering of the t-subsets with its spare rows taken out, one at a time
(a row is spare when every t-subset it holds lies in another row).

    SenzaSuperflue.py FILE t NAME colex|numerico [fixed rows file]
"""
import os
import sys
import itertools
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import GeneraCatalogoCinque as g
from Costruzioni import salva

f, t, nome, ordine = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
righe = [tuple(sorted(map(int, l.split()))) for l in open(f) if l.strip()]
fisse = set()
if len(sys.argv) > 5:
    fisse = {tuple(sorted(map(int, r.split()))) for r in open(sys.argv[5]).read().strip().split('|')}
conta = {}
for r in righe:
    for s in itertools.combinations(r, t):
        conta[s] = conta.get(s, 0) + 1
tolte = True
while tolte:
    tolte = False
    for r in list(righe):
        if r not in fisse and all(conta[s] > 1 for s in itertools.combinations(r, t)):
            righe.remove(r)
            for s in itertools.combinations(r, t):
                conta[s] -= 1
            tolte = True
            break
righe = g.colex(righe) if ordine == 'colex' else g.numerico(righe)
salva(nome, righe)
print(nome, len(righe))
