import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, itertools, subprocess
import GeneraCatalogoCinque as g
from Costruzioni import salva, OUT
linee = [(1,2,3),(1,4,7),(1,5,6),(2,4,5),(2,6,7),(3,4,6),(3,5,7)]
comp = [tuple(i for i in range(1, 8) if i not in l) for l in linee]
nv = 0; cl = []
def var():
    global nv; nv += 1; return nv
def uno(lits):
    cl.append(list(lits))
    for a, b in itertools.combinations(lits, 2): cl.append([-a, -b])
X = {}
for c in range(8):
    for L in range(7):
        for i in comp[L]:
            X[c, L, i] = [var() for e in range(4)]
            uno(X[c, L, i])
for c in range(8):
    for i in range(1, 8):
        Ls = [L for L in range(7) if i in comp[L]]
        for e in range(4):
            uno([X[c, L, i][e] for L in Ls])
for i, j in itertools.combinations(range(1, 8), 2):
    combos = [(c, L) for c in range(8) for L in range(7) if i in comp[L] and j in comp[L]]
    for e in range(4):
        for f in range(4):
            ys = []
            for c, L in combos:
                y = var(); a = X[c, L, i][e]; b = X[c, L, j][f]
                cl.append([-y, a]); cl.append([-y, b]); cl.append([y, -a, -b])
                ys.append(y)
            uno(ys)
# class 30 (c = 0) holds 1 5 13 23 on the complement of {3,5,7} = groups 1,2,4,6
L0 = linee.index((3, 5, 7))
for i, e in ((1, 0), (2, 0), (4, 0), (6, 2)):
    cl.append([X[0, L0, i][e]])
with open(os.path.join(OUT, 's37.cnf'), 'w') as f:
    f.write('p cnf %d %d\n' % (nv, len(cl)))
    for c in cl: f.write(' '.join(map(str, c)) + ' 0\n')
p = subprocess.run(['nice', '-n', '10', 'timeout', '600', 'cadical', '-q', os.path.join(OUT, 's37.cnf')], capture_output=True, text=True)
vero = set()
for l in p.stdout.splitlines():
    if l.startswith('v'):
        vero |= {int(x) for x in l.split()[1:] if int(x) > 0}
if not vero: print('unsat/timeout', p.stdout[:200]); raise SystemExit
righe = [tuple(range(4 * k + 1, 4 * k + 5)) + (29,) for k in range(7)]
for c in range(8):
    for L in range(7):
        r = [30 + c]
        for i in comp[L]:
            e = [e for e in range(4) if X[c, L, i][e] in vero][0]
            r.append(4 * (i - 1) + e + 1)
        righe.append(g.ordina(r))
righe += g.gruppi('29 30 31 32 33; 29 34 35 36 37; 30 31 32 34 35; 30 31 32 36 37; 33 34 35 36 37')
d = g.numerico(righe)
print(len(d), d[0], d[1], d[-1])
salva('RidottoO5N37G22', d)
d36 = g.trentasei_da_trentasette(d)
print(len(d36), d36[0], d36[1], d36[-1])
