#!/usr/bin/env python3
"""The 3-of-4 frames and cycles with more rows than the catalogue states:
a greedy design on the parts, shrunk by the local search of
`qs_cerca_ridotti migliora=...` keeping the shape of the rows (in a frame no
row holds an index of each part; in a cycle three indices of a part go with
one of the part after it, but for as many further rows as the stated design
has).  Each design is written as one row a line to DIR/<name>.txt, which
tools/catalogo/GeneraCatalogo.py --trovati DIR reads; a design is written
only when it has fewer rows than the one already in DIR.

    nice -n 19 python3 tools/catalogo/TreDiQuattroConParti.py DIR [SECONDI] [SEME] [n ...]
"""
import itertools
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from CercaConSat import CICLI, TELAI, verifica  # noqa: E402

RADICE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
CERCA = os.path.join(RADICE, 'build', 'tools', 'qs_cerca_ridotti')


def ammesse(n, parti, ciclo):
    parte = {x: i for i, p in enumerate(parti) for x in p}
    for r in itertools.combinations(range(1, n + 1), 4):
        quante = [0, 0, 0]
        for x in r:
            quante[parte[x]] += 1
        if ciclo:
            if any(quante[p] == 3 and quante[(p + 1) % 3] == 1 for p in range(3)):
                yield r
        elif not all(quante):
            yield r


def avida(n, candidati):
    """Greedy cover of the sets of four: each step the row that gives three
    indices to most sets still without, ties to the first."""
    quaterne = {q: i for i, q in enumerate(itertools.combinations(range(1, n + 1), 4))}
    copre = []
    for r in candidati:
        s = set()
        for t in itertools.combinations(r, 3):
            for x in range(1, n + 1):
                if x not in t:
                    s.add(quaterne[tuple(sorted(t + (x,)))])
        copre.append(s)
    scoperte = set(quaterne.values())
    righe = []
    while scoperte:
        i = max(range(len(candidati)), key=lambda j: len(copre[j] & scoperte))
        righe.append(candidati[i])
        scoperte -= copre[i]
    return righe


def leggi(p):
    if not os.path.exists(p):
        return None
    with open(p) as f:
        return [tuple(int(x) for x in l.split()) for l in f if l.strip()]


def main():
    cartella = sys.argv[1]
    secondi = sys.argv[2] if len(sys.argv) > 2 else '60'
    seme = sys.argv[3] if len(sys.argv) > 3 else '1'
    quali = [int(x) for x in sys.argv[4:]] or sorted(list(TELAI) + list(CICLI))
    os.makedirs(cartella, exist_ok=True)
    for n in quali:
        if n == 12 or n == 21 or n == 23 or n == 25:
            continue
        ciclo = n in CICLI
        parti = CICLI[n][0] if ciclo else TELAI[n][0]
        ulteriori = CICLI[n][2] if ciclo else 0
        nome = os.path.join(cartella, 'RidottoR4N%02dG34.txt' % n)
        attuale = leggi(nome)
        partenza = attuale or avida(n, list(ammesse(n, parti, ciclo)))
        with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False) as f:
            f.write(''.join(' '.join(map(str, r)) + '\n' for r in partenza))
        argomenti = [CERCA, 'migliora=' + f.name, 'v=%d' % n, 'k=4', 't=3', 'm=4',
                     'parti=' + '|'.join(' '.join(map(str, p)) for p in parti),
                     'forma=' + ('ciclo' if ciclo else 'telaio'), 'ulteriori=%d' % ulteriori,
                     'secondi=' + secondi, 'seme=' + seme]
        r = subprocess.run(argomenti, capture_output=True, text=True)
        os.unlink(f.name)
        righe = [tuple(int(x) for x in l.split()) for l in r.stdout.splitlines() if l.strip()] or partenza
        assert verifica(sorted(righe), n)
        if attuale is None or len(righe) < len(attuale):
            with open(nome, 'w') as f:
                f.write(''.join(' '.join(map(str, x)) + '\n' for x in sorted(righe)))
        print('%d numeri: %d righe (partenza %d)' % (n, len(righe), len(partenza)), flush=True)


if __name__ == '__main__':
    main()
