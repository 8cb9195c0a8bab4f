"""The reduced 3-of-5 designs for 15 to 18 numbers and the 4-of-5 designs by
the local search of Lotto.py, with their quoted rows in place."""
import os
import sys
import itertools
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import GeneraCatalogoCinque as g
from Costruzioni import salva
from Lotto import cerca


def due_di_tre(d, n):
    cop = {p for r in d for p in itertools.combinations(r, 2)}
    return all(any(p in cop for p in itertools.combinations(t, 2)) for t in itertools.combinations(range(1, n + 1), 3))


def T(s):
    return tuple(map(int, s.split()))


def posti(righe, n_righe, posizioni):
    """Rows in no sort order with the quoted rows at their (1-based) places."""
    fissi = {p: T(s) for p, s in posizioni.items()}
    resto = [r for r in righe if r not in fissi.values()]
    return [fissi[i] if i in fissi else resto.pop(0) for i in range(1, n_righe + 1)]


CASI = {
    15: (3, 13, {1: '3 7 8 9 11', 3: '2 3 4 8 11', 8: '4 5 7 10 14', 13: '1 3 5 12 13'}, None),
    16: (3, 14, {1: '2 3 7 9 13', 8: '4 5 7 10 14', 14: '1 2 5 12 13'}, None),
    17: (3, 18, {}, ('1 2 4 5 14', '6 7 8 12 14', 'lex')),
    12: (4, 35, {1: '1 3 5 7 8', 35: '2 4 5 8 12'}, None),
    13: (4, 48, {}, ('1 2 3 8 10', '9 10 11 12 13', 'lex')),
}

if __name__ == '__main__':
    n = int(sys.argv[1])
    t, righe, pos, lex = CASI[n]
    fisse = [T(s) for s in pos.values()] + ([T(lex[0]), T(lex[1])] if lex else [])
    for seme in range(1, 40):
        r = cerca(n, t, righe, float(sys.argv[2]) if len(sys.argv) > 2 else 60, seme, fisse)
        if r is None or len(set(r)) != righe:
            print(n, 'seme', seme, 'niente', flush=True)
            continue
        if t == 3 and not due_di_tre(r, n):
            print(n, 'seme', seme, 'senza 2 di 3', flush=True)
            continue
        if n == 16 and sum(2 in x and 13 in x for x in r) != 5:
            print(n, 'seme', seme, 'coppia 2 13', flush=True)
            continue
        if lex:
            d = g.numerico(r)
            if d[0] != T(lex[0]) or d[-1] != T(lex[1]):
                continue
        else:
            d = posti(r, righe, pos)
        nome = 'RidottoR5N%02dG%d5' % (n, t)
        salva(nome, d)
        print(nome, len(d))
        break
