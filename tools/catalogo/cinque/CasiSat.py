#!/usr/bin/env python3
"""Designs of five at their stated counts that the local search missed, as SAT
problems for cadical, with the facts the catalogue states of them as clauses.

    TROVATI=DIR nice -n 19 python3 tools/catalogo/cinque/CasiSat.py NOME [SECONDI]

Each result goes to DIR/<NOME>.txt in its stored order; then
python3 tools/catalogo/GeneraCatalogoCinque.py --trovati DIR writes the tables.
"""
import itertools
import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from CercaConSat import CNF, orbite  # noqa: E402
from RigheSat import cerca  # noqa: E402

OUT = os.environ.get('TROVATI', 'trovati')


def salva(nome, righe):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, nome + '.txt'), 'w') as f:
        for r in righe:
            f.write(' '.join(map(str, r)) + '\n')


def sedici_due_di_due(secondi):
    """2 of 2 for 16 in 15 rows: the stated first and last rows, index 8 in
    seven rows, the pair 6, 13 in five and 8, 11 in four."""
    return cerca(16, 15, 2, 2, fisse={0: (2, 5, 6, 13, 16), 14: (3, 4, 8, 11, 16)}, grado={8: 7},
                 coppie={(6, 13): 5, (8, 11): 4}, timeout=secondi)


def dieci_quattro_di_quattro(secondi):
    """4 of 4 for 10 in 51 rows, closed under 1-10, 2-4, 5-9, 6-8: the rows are
    chosen by orbits of that exchange; {3, 6, 7, 8} with each other index."""
    scambio = {1: 10, 10: 1, 2: 4, 4: 2, 5: 9, 9: 5, 6: 8, 8: 6}
    orbs = orbite(list(itertools.combinations(range(1, 11), 5)), [scambio])
    cnf = CNF()
    var = [cnf.var() for _ in orbs]
    di = {b: i for i, o in enumerate(orbs) for b in o}
    cont = {}
    for i, o in enumerate(orbs):
        for b in o:
            for q in itertools.combinations(b, 4):
                cont.setdefault(q, []).append(var[i])
    for q in itertools.combinations(range(1, 11), 4):
        cnf.add(cont[q])
    primi = [(1, 3, 4, 8, 9), (1, 2, 4, 6, 8), (2, 3, 5, 7, 9)]
    ultima = (1, 4, 7, 8, 10)
    for b in primi + [ultima] + [tuple(sorted((3, 6, 7, 8, x))) for x in (1, 2, 4, 5, 9, 10)]:
        cnf.add([var[di[b]]])
    cnf.esatti(cont[(3, 6, 7, 8)], 6)
    cnf.esatti([var[i] for i, o in enumerate(orbs) for _ in o], 51)
    val = cnf.solve(secondi)
    if val is None:
        return None
    d = [b for i, o in enumerate(orbs) if var[i] in val for b in o]
    return primi + [r for r in d if r not in primi and r != ultima] + [ultima]


def riga(testo):
    return tuple(int(testo[i:i + 2]) for i in range(0, 10, 2))


def cinquanta_due_di_quattro(secondi):
    """2 of 4 for 50 in 45 rows: the plane on 2..22 and, on 1 and 23..50, 24
    rows holding every pair of a group of 16 and of a group of 13 (the SAT
    picks the groups); 1 in six rows, so that the plane rows are rows 7 to 27."""
    import GeneraCatalogoCinque as g

    def gruppi(cnf, x, c):
        a = {p: cnf.var() for p in range(1, 30)}
        cnf.esatti(list(a.values()), 16)
        for (p, q), v in c.items():
            if v is not None:
                cnf.add([a[p], a[q], v[0]])
                cnf.add([-a[p], -a[q], v[0]])
    # labels 1..29 stand for 1, 23..50 (i -> i + 21 past 1): the order is kept
    d = cerca(29, 24, 2, 2, fisse={0: (1, 2, 23, 24, 25), 23: (19, 20, 23, 27, 29)}, grado={1: 6},
              timeout=secondi, tutte_in_ordine=True, richiesti=set(), vincoli=gruppi)
    if d is None:
        return None
    parte = [tuple(x if x == 1 else x + 21 for x in r) for r in d]
    return sorted(parte + [tuple(r) for r in g.piano_cinquanta()])


def trentanove_due_di_quattro(secondi):
    """2 of 4 for 39 in 29 rows: three groups of 14, 14 and 11 numbers whose
    pairs all lie in rows (the SAT picks the groups), the quoted rows 1, 21,
    22 and 29, all in ascending order."""
    def gruppi(cnf, x, c):
        gg = [{p: cnf.var() for p in range(1, 40)} for _ in range(3)]
        for p in range(1, 40):
            cnf.esatti([a[p] for a in gg], 1)
        for a, quanti in zip(gg, (14, 14, 11)):
            cnf.esatti(list(a.values()), quanti)
        cnf.add([gg[0][1]])
        for (p, q), v in c.items():
            if v is not None:
                for a in gg:
                    cnf.add([-a[p], -a[q], v[0]])
    fisse = {0: riga('1 5 153738'), 20: riga('9 11123536'), 21: riga('1012262735'), 28: riga('2024253739')}
    return cerca(39, 29, 2, 2, fisse=fisse, timeout=secondi, tutte_in_ordine=True, richiesti=set(), vincoli=gruppi)


def ventinove_due_di_due(secondi, righe=43):
    """2 of 2 for 29 in 43 rows: rows 1 to 35 the 35 lines of the seven classes
    of 1..15 (those of the design of 3 of 3 for 21) each with two numbers of
    16..29, 16 and 23 in rows 1 to 5; rows 36 to 42 inside 16..29; row 43 fixed
    (with more rows, the rows between 35 and the last inside 16..29)."""
    import GeneraCatalogoCinque as g
    terne = [t for linee, _ in g.CLASSI_21 for t in linee]

    def struttura(cnf, x, c):
        for r, t in enumerate(terne):
            for p in range(1, 16):
                cnf.add([x[r][p]] if p in t else [-x[r][p]])
        for r in range(5):
            cnf.add([x[r][16]])
            cnf.add([x[r][23]])
        for r in range(35, righe - 1):
            for p in range(1, 16):
                cnf.add([-x[r][p]])
    return cerca(29, righe, 2, 2, fisse={righe - 1: (1, 2, 24, 28, 29)}, timeout=secondi, ordina=False, vincoli=struttura,
                 coppie={(16, 23): 5})


CASI = {'RidottoO5N16G22': sedici_due_di_due, 'RidottoO5N10G44': dieci_quattro_di_quattro,
        # still open: cadical gave no answer within ten minutes
        'RidottoO5N50G24': cinquanta_due_di_quattro, 'RidottoO5N39G24': trentanove_due_di_quattro,
        'RidottoO5N29G22': ventinove_due_di_due}

if __name__ == '__main__':
    nome = sys.argv[1]
    d = CASI[nome](int(sys.argv[2]) if len(sys.argv) > 2 else 600)
    print(nome, 'niente' if d is None else len(d))
    if d:
        salva(nome, d)
