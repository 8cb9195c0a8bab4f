import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from Ricottura import *
from Costruzioni import salva
import sys
G = lambda s: g.gruppi(s)
T = lambda s: tuple(map(int, s.split()))
A20 = G('1 4 6 12 15; 1 5 9 14 15; 1 15 18 19 20; 4 5 9 12 19; 4 12 14 18 20; 5 6 9 18 20')
B23 = G('4 5 9 12 15; 4 6 12 22 23; 4 12 18 19 20; 5 6 9 18 20; 5 9 19 22 23; 15 18 20 22 23')
A22 = g.rinumera_insieme(A20, (1, 4, 5, 6, 9, 12, 19, 22, 18, 15, 20))

def stradd(s):
    return [T(x) for x in s.split(',')] if s else []

# n: (group A numbers or None, A rows count, known A rows, B numbers or None, B rows count, known B rows, straddling, first, last)
CASI = {
 21: ([1,4,5,6,9,12,14,15,18,19,20], 6, A20, None, 4, None, '2 6 13 14 19,3 7 11 14 21,8 10 16 17 19', '1 4 6 12 15', '8 10 16 17 19'),
 22: ([1,4,5,6,9,12,15,18,19,20,22], 6, A22, None, 6, None, '2 6 13 15 19,1 2 3 13 14', '1 4 6 12 22', None),
 23: (None, 9, None, [4,5,6,9,12,15,18,19,20,22,23], 6, B23, '1 6 7 15 19', '1 2 3 10 11', '15 18 20 22 23'),
 24: (None, 10, None, [4,5,6,9,12,15,18,19,20,22,23], 6, B23, '1 6 13 15 19', '1 2 3 13 24', '15 18 20 22 23'),
 25: (None, 11, None, [4,5,6,9,12,15,18,19,20,22,23], 6, B23, '6 13 15 19 21', '1 2 7 8 11', '15 18 20 22 23'),
 26: ([1,5,6,9,12,15,18,19,20,22,23,25], 8, None, None, 10, 'B26', '1 13 14 24 26,4 18 20 21 25', '1 5 9 22 23', '15 18 20 22 23'),
 27: ([1,5,6,9,12,15,18,19,20,22,23,25,27], 9, None, None, 10, 'B26', '1 13 14 24 26,4 5 15 21 27', '1 5 12 22 23', '15 18 20 22 23'),
 28: ([1,5,6,9,12,15,18,19,20,22,23,25,27,28], 10, 'A28', None, 10, 'B26', '1 4 5 12 21,4 9 15 19 27,5 13 14 24 26', '1 4 5 12 21', '15 18 20 22 23'),
 29: ([1,7,8,11,13,14,15,16,17,21,22,24,25,29], 10, None, None, 11, None, '1 3 10 16 20,5 8 18 21 27,19 22 23 28 29', '1 3 10 16 20', '19 22 23 28 29'),
 30: ([1,5,6,9,12,15,18,19,20,22,23,25,27,28], 10, 'A28', None, 13, None, '1 5 12 17 30,5 8 13 14 24,9 15 17 19 27', '1 5 12 17 30', '15 18 20 22 23'),
 31: ([1,5,6,9,12,15,18,19,20,22,23,25,28,31], 11, None, None, 15, None, '7 11 15 17 19', '1 5 9 12 31', '17 24 26 27 30'),
 33: ([1,5,6,9,12,15,18,19,20,22,23,25,28,30,31,32], 13, None, None, 15, None, '5 17 18 19 23,15 17 26 30 33', '1 5 15 28 31', '18 22 30 31 32'),
 34: ([1,2,7,11,14,15,16,22,24,25,29,32,33], 9, None, None, 21, 'P34', '7 14 15 21 33', '1 2 11 15 22', '14 22 25 29 33'),
 35: ([1,2,7,11,14,15,16,21,22,24,25,29,32,33], 10, None, None, 21, 'P35', '4 11 15 17 22,4 21 25 28 32', '1 2 7 11 25', '14 22 25 29 33'),
 36: (None, 21, 'P36', [2,4,6,8,9,12,13,14,15,18,20,23,25,31,34], 13, None, '', '1 3 16 33 35', '21 22 26 28 35'),
 37: (None, 21, 'P37', [4,6,7,10,11,15,16,18,20,24,26,28,30,33,34,35], 12, None, '4 5 6 16 33,4 6 17 30 34,5 6 7 10 20', '1 2 5 22 25', '20 24 28 33 34'),
 38: (None, 21, 'P38', [4,6,7,10,11,15,16,18,20,24,26,28,30,33,34,35,38], 15, None, '1 2 10 16 35', '1 2 5 22 25', '20 24 28 33 34'),
 39: ([1,2,7,8,11,13,14,15,16,17,21,22,24,25,29,32,33,39], 18, None, None, 21, 'P39', '', None, None),
 41: ([1,5,9,12,18,19,20,24,25,27,29,30,32,34,35,36,37,38,39,41], 20, None, None, 21, 'P41', '12 31 32 38 41', None, None),
 44: ([1,2,3,8,9,10,11,12,17,18,20,21,22,25,27,28,29,30,34,38,39,40,43], 27, None, None, 21, 'P44', '12 19 29 30 43', None, None),
 48: ([1,2,5,6,8,10,12,13,16,17,18,19,22,25,27,30,33,37,39,41,42,44,46], 28, None, None, 30, 'P48', '', None, None),
}
NOTI = {}

def et(lista):
    return ','.join(map(str, lista))

def gruppo(lista, quante, fisse, seme, secondi):
    if quante == 0:
        return []
    r = cerca(et(lista), quante, fisse=fisse, secondi=secondi, seme=seme)
    if r is None:
        return None
    return r[len(fisse):]

def risolvi(n, semi=range(1, 15), secondi=20):
    A, ra, noti_a, B, rb, noti_b, s, primo, ultimo = CASI[n]
    st = stradd(s)
    if A is None:
        A = [x for x in range(1, n + 1) if x not in B]
    if B is None:
        B = [x for x in range(1, n + 1) if x not in A]
    def noto(v):
        if isinstance(v, str):
            if v.startswith('P'):
                return g.PARZIALI['RidottoO5N%02dG23' % n]
            return NOTI.get(v)
        return v
    estremi = [T(x) for x in (primo, ultimo) if x and n != 22]
    fa = [r for r in estremi if set(r) <= set(A)]
    fb = [r for r in estremi if set(r) <= set(B)]
    for seme in semi:
        ka, kb = noto(noti_a), noto(noti_b)
        if ka is None:
            ka = gruppo(A, ra - len(fa), st + fa, seme, secondi)
            if ka is not None: ka = list(ka) + fa
        if kb is None:
            kb = gruppo(B, rb - len(fb), st + fb, seme + 100, secondi)
            if kb is not None: kb = list(kb) + fb
        if ka is None or kb is None:
            continue
        tutte = list(ka) + list(kb) + st
        if len(set(tutte)) != len(tutte):
            continue
        if n == 22:
            resto = g.numerico([r for r in tutte if r != (1, 2, 3, 13, 14)])
            d = resto + [(1, 2, 3, 13, 14)]
        else:
            d = g.numerico(tutte)
        if primo and d[0] != T(primo):
            continue
        if ultimo and d[-1] != T(ultimo):
            continue
        if isinstance(noti_a, str) and not noti_a.startswith('P'):
            NOTI[noti_a] = ka
        if isinstance(noti_b, str) and not noti_b.startswith('P'):
            NOTI[noti_b] = kb
        return d
    return None

if __name__ == '__main__':
    g.ARCHIVIO = g.leggi_tabelle_esistenti()
    dd = g.due_di_due(); dd = g.due_di_due_grandi(dd); g.due_di_tre(dd)
    for n in map(int, sys.argv[1:]):
        d = risolvi(n)
        print(n, d and len(d), d and (d[0], d[-1]), flush=True)
        if d:
            salva('RidottoO5N%02dG23' % n, d)
