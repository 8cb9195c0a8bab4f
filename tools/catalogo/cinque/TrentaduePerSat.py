import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys, itertools
import GeneraCatalogoCinque as g
from Costruzioni import salva
from CercaConSat import CNF
S = {'A': list(range(1, 9)), 'B': list(range(9, 17)), 'C': list(range(17, 25))}
D = list(range(25, 33))
M0 = {(1, 2), (3, 4), (5, 6), (7, 8), (9, 10), (11, 12), (13, 14), (15, 16), (17, 18), (19, 20), (21, 22), (23, 24)}
PS = [('A', 'B'), ('A', 'C'), ('B', 'C')]
cnf = CNF()
a = {}; b = {}; ax = {}; by = {}
def esatto_uno(l):
    cnf.add(list(l))
    for p, q in itertools.combinations(l, 2): cnf.add([-p, -q])
for P in PS:
    X, Y = P
    for d in D:
        for k in range(2):
            key = (P, d, k)
            a[key] = {u: cnf.var() for u in itertools.combinations(S[X], 2)}
            b[key] = {v: cnf.var() for v in itertools.combinations(S[Y], 2)}
            esatto_uno(list(a[key].values())); esatto_uno(list(b[key].values()))
            for x in S[X]:
                ax[key, x] = cnf.var()
                lit = [a[key][u] for u in a[key] if x in u]
                cnf.add([-ax[key, x]] + lit)
                for l in lit: cnf.add([ax[key, x], -l])
            for y in S[Y]:
                by[key, y] = cnf.var()
                lit = [b[key][v] for v in b[key] if y in v]
                cnf.add([-by[key, y]] + lit)
                for l in lit: cnf.add([by[key, y], -l])
        # symmetry: the two rows of d in order
    for x in S[X]:
        for y in S[Y]:
            ys = []
            for d in D:
                for k in range(2):
                    key = (P, d, k)
                    z = cnf.var(); cnf.add([-z, ax[key, x]]); cnf.add([-z, by[key, y]]); cnf.add([z, -ax[key, x], -by[key, y]])
                    ys.append(z)
            esatto_uno(ys)
# each d: its six rows hold each index of 1..24 once
for d in D:
    for nome, ins in S.items():
        for s in ins:
            lit = []
            for P in PS:
                for k in range(2):
                    if P[0] == nome: lit.append(ax[(P, d, k), s])
                    if P[1] == nome: lit.append(by[(P, d, k), s])
            esatto_uno(lit)
# within a set: every pair once, the pairs of M0 twice
for nome, ins in S.items():
    for u in itertools.combinations(ins, 2):
        lit = []
        for P in PS:
            for d in D:
                for k in range(2):
                    if P[0] == nome: lit.append(a[(P, d, k)][u])
                    if P[1] == nome: lit.append(b[(P, d, k)][u])
        cnf.esatti(lit, 2 if u in M0 else 1)
# the first two rows: 1 2 17 19 32 and 1 2 22 23 26 (rows of A and C)
AC = ('A', 'C')
cnf.add([a[(AC, 32, 0)][(1, 2)]]); cnf.add([b[(AC, 32, 0)][(17, 19)]])
cnf.add([a[(AC, 26, 0)][(1, 2)]]); cnf.add([b[(AC, 26, 0)][(22, 23)]])
val = cnf.solve(timeout=900)
if not val: print('nessuna'); raise SystemExit
righe = []
for P in PS:
    for d in D:
        for k in range(2):
            key = (P, d, k)
            u = [u for u in a[key] if a[key][u] in val][0]; v = [v for v in b[key] if b[key][v] in val][0]
            righe.append(g.ordina(u + v + (d,)))
righe += g.gruppi('21 25 26 27 28; 25 26 27 29 30; 25 26 27 31 32; 28 29 30 31 32')
dd = g.numerico(righe)
print(len(dd), len(set(dd)), dd[0], dd[1], dd[-1])
if len(set(dd)) == 52 and dd[0] == (1, 2, 17, 19, 32) and dd[1] == (1, 2, 22, 23, 26):
    salva('RidottoO5N32G22', dd)
