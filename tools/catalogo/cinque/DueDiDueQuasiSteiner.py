import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from Ricottura import *
from Costruzioni import salva
import sys
rng = random.Random(8)
def grado(d, x): return sum(x in r for r in d)
def prova(n, righe, fisse, speciali, massimo, check, secondi, semi):
    for seme in semi:
        r = cerca('1-%d' % n, righe - len(fisse), fisse=fisse, speciali=speciali, massimo=massimo, secondi=secondi, seme=seme)
        if r is None: print(n, 'seme', seme, 'niente', flush=True); continue
        d = g.numerico(r)
        if len(set(d)) == righe and check(d): return d
        print(n, 'seme', seme, 'vincoli no', flush=True)
    return None
q = sys.argv[1]
if q == '34':
    d = prova(34, 62, [(1,2,3,4,5), (1,4,20,22,32), (23,24,26,32,34)], [((2,31),3,3), ((24,26),3,3)], 2,
              lambda d: d[0] == (1,2,3,4,5) and d[1] == (1,4,20,22,32) and d[-1] == (23,24,26,32,34) and all(grado(d, x) == (10 if x in (4,19,25,32) else 9) for x in range(1, 35)), 300, range(1, 4))
elif q == '48':
    sp = [((18,46),5,5), ((46,47),5,5), ((18,47),3,3), ((18,48),3,3), ((46,48),3,3), ((47,48),3,3)]
    d = prova(48, 117, [(1,2,6,13,30), (1,3,17,46,47), (30,33,36,46,48)], sp, 2,
              lambda d: d[0] == (1,2,6,13,30) and d[1] == (1,3,17,46,47) and d[-1] == (30,33,36,46,48) and grado(d, 46) == 15 and all(grado(d, x) == 14 for x in (18,47,48)), 400, range(1, 3))
elif q == '33':
    undici = [1,2,3,12,26,27,28,29,30,31,32]
    sp = [(p, 1, 2) for p in itertools.combinations(undici, 2)]
    fisse = g.gruppi('1 2 3 27 32; 1 12 28 30 32; 1 26 27 29 31; 12 27 28 30 31; 26 28 29 31 32; 1 2 4 7 17')
    d = prova(33, 55, fisse, sp, 1,
              lambda d: d[0] == (1,2,3,27,32) and d[1] == (1,2,4,7,17) and d[-1] == (26,28,29,31,32) and all(grado(d, x) == (9 if x in undici else 8) for x in range(1, 34)), 400, range(1, 3))
print(q, d and len(d))
if d: salva('RidottoO5N%sG22' % q, d)
