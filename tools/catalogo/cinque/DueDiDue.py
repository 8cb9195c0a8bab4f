import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from Ricottura import *
from Costruzioni import salva
import sys
rng = random.Random(5)
def prova(n, righe, primo, ultimo, speciali, massimo, check, ordine, secondi=60, semi=range(1, 6)):
    fisse = [primo, ultimo]
    bloccati = set(primo) | set(ultimo) | {x for s, a, b in speciali for x in s}
    liberi = [x for x in range(1, n + 1) if x not in bloccati]
    for seme in semi:
        r = cerca('1-%d' % n, righe - 2, fisse=fisse, speciali=speciali, massimo=massimo, secondi=secondi, seme=seme)
        if r is None:
            print(n, 'seme', seme, 'niente'); continue
        for _ in range(20000):
            rr = rietichetta(r, liberi, rng)
            if len(set(rr)) != len(rr): continue
            d = ordine(rr, primo, ultimo)
            if d and check(d):
                return d
        print(n, 'seme', seme, 'vincoli no')
    return None

def libero(rr, primo, ultimo):
    resto = [x for x in rr if x not in (primo, ultimo)]
    return [primo] + resto + [ultimo]

def ascendente(rr, primo, ultimo):
    d = g.numerico(rr)
    return d if d[0] == primo and d[-1] == ultimo else None

def grado(d, x):
    return sum(x in r for r in d)

quale = sys.argv[1]
if quale == '15':
    d = prova(15, 13, (3,6,9,12,14), (5,8,9,10,14), [((1,11),5,5), ((5,14),4,4), ((8,13),3,3)], 0, lambda d: True, libero)
elif quale == '16':
    d = prova(16, 15, (2,5,6,13,16), (3,4,8,11,16), [((6,13),5,5), ((8,11),4,4)], 0, lambda d: grado(d, 8) == 7, libero, semi=range(1, 30))
elif quale == '17':
    d = prova(17, 16, (1,6,8,12,15), (1,6,7,10,13), [((11,14),5,5)], 2, lambda d: True, libero)
elif quale == '28':
    d = prova(28, 40, (1,2,3,6,26), (15,17,22,26,27), [((2,6),3,3), ((2,26),3,3), ((6,26),3,3)], 0, lambda d: True, ascendente, secondi=120)
print(quale, d and len(d))
if d: salva('RidottoO5N%02dG22' % int(quale), d)
