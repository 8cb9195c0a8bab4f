import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from DueDiQuattro import *
import sys
g.due_di_quattro()
rng = random.Random(9)
G3a = '1 3 5 6 11 26 29 32 33 39 45'
CASI = {
 46: (['4 7 9 10 12 13 14 15 17 18 19 20 21 22 23 25 27 28 34 36 41', '2 8 16 24 30 31 35 37 38 40 42 43 44 46', G3a], (0, 11, 6), [(0, 2, 3)], []),
 47: (['4 7 9 10 12 13 14 15 17 18 19 20 21 22 23 25 27 28 34 36 41', '2 8 16 24 30 31 35 37 38 40 42 43 44 46 47', G3a], (0, 13, 6), [(0, 2, 3)], []),
 48: (['4 7 9 10 12 13 14 15 17 18 19 20 21 22 23 25 27 28 34 36 41', '2 8 16 24 30 31 35 37 38 40 42 43 44 46 47 48', G3a], (0, 13, 6), [(0, 2, 3)], [(22, 24, 38, 40, 42)]),
 49: (['4 7 9 10 12 13 14 15 17 18 19 20 21 22 23 25 27 28 34 36 41', '5 8 16 24 30 31 35 37 38 40 42 43 44 46 47 48 49', '1 2 3 6 11 26 29 32 33 39 45'], (0, 15, 6), [(0, 2, 3)], [(3, 14, 24, 30, 41)]),
 50: ([' '.join(map(str, range(2, 23))), '1 23 24 26 27 28 29 30 34 35 36 37 38 39 42 43', '25 31 32 33 40 41 44 45 46 47 48 49 50'], (0, 13, 9), [(0, 4, 1)], [(1, 23, 44, 45, 46)]),
}
def c50(d):
    return d[0] == (1, 23, 44, 45, 46) and d[-1] == (40, 41, 44, 48, 50) and sum(1 in r for r in d) == 6 and d[6] == (2, 3, 4, 5, 22) and d[26] == (18, 19, 20, 21, 22)
import DueDiQuattro
if 50 in map(int, sys.argv[1:]): DueDiQuattro.FORZA[1] = 1
for n in map(int, sys.argv[1:]):
    gr, dentro, misti, fisse = CASI[n]
    piano = g.PARZIALI['RidottoO5N%02dG24' % n]
    d = risolvi(n, gr, dentro, misti, rng, semi=int(__import__('os').environ.get('SEMI', '60')), secondi=5, fisse_extra=list(piano) + fisse, controllo=c50 if n == 50 else None)
    print(n, d and len(d), flush=True)
    if d: salva('RidottoO5N%02dG24' % n, d)
