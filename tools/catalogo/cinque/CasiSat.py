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


CASI = {'RidottoO5N16G22': sedici_due_di_due, 'RidottoO5N10G44': dieci_quattro_di_quattro}

if __name__ == '__main__':
    nome = sys.argv[1]
    d = CASI[nome](int(sys.argv[2]) if len(sys.argv) > 2 else 600)
    print(nome, 'niente' if d is None else len(d))
    if d:
        salva(nome, d)
