#!/usr/bin/env python3
"""A walk of short annealing runs for 2 of 2 (pair coverings by rows of
five) at one row count below a pool of valid designs.

    nice -n 19 python3 tools/catalogo/cinque/CamminoCoppie.py N RIGHE CARTELLA SEME RUNS SECONDI [opzioni di CoperturaCoppie]

CARTELLA holds valid designs (*.txt, five numbers a line).  Each run takes
one of them at random, shuffles its rows and runs CoperturaCoppie.cpp
(compiled to $COPPIE, default /tmp/coppie) at RIGHE rows, so the rows past
RIGHE are cut; t0 is drawn from 0.18 to 0.3 (t1 0.11, one cooling over half
the run).  A run that meets every pair ends the walk (USCITA
$PREFISSO-N-RIGHE.txt, PREFISSO by default /tmp/coppie; the run's other
files share that start).  A run that stops with its open pairs on five
numbers or fewer gives, with one row on those numbers, another valid design
one row up: it joins the pool as the next start.
"""
import glob
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from CamminoDiRighe import aperti, leggi, scrivi  # noqa: E402


def main():
    n, righe, cartella, seme, runs, secondi = sys.argv[1:7]
    n, righe, seme, runs, secondi = int(n), int(righe), int(seme), int(runs), float(secondi)
    programma = os.environ.get('COPPIE', '/tmp/coppie')
    base = '%s-%d-%d' % (os.environ.get('PREFISSO', '/tmp/coppie'), n, righe)
    rng = random.Random(seme)
    for k in range(runs):
        inizio = rng.choice(sorted(glob.glob(os.path.join(cartella, '*.txt'))))
        partenza = leggi(inizio)
        rng.shuffle(partenza)
        scrivi(base + '-inizio.txt', partenza)
        for f in glob.glob(base + '-quasi.*'):
            os.remove(f)
        t0 = rng.uniform(0.18, 0.3)
        esito = subprocess.run([programma, str(n), str(righe), str(seme + k), str(secondi), base + '.txt',
                                '--inizio', base + '-inizio.txt', '--t0', '%.3f' % t0, '--t1', '0.11',
                                '--giro', str(int(secondi * 6.5e6)), '--quasi', base + '-quasi'] + sys.argv[7:],
                               capture_output=True, text=True)
        print(seme + k, os.path.basename(inizio), 't0 %.3f' % t0, esito.stderr.strip().splitlines()[-1], flush=True)
        if esito.returncode == 0:
            print('trovato:', base + '.txt', flush=True)
            return
        quasi = sorted(glob.glob(base + '-quasi.*'))
        if not quasi:
            continue
        stato = leggi(quasi[0])
        numeri = sorted({x for p in aperti(stato, n, 2, 2) for x in p})
        if len(numeri) > 5:
            continue
        altri = [x for x in range(1, n + 1) if x not in numeri]
        rng.shuffle(altri)
        stato.append(tuple(sorted(numeri + altri[:5 - len(numeri)])))
        assert not aperti(stato, n, 2, 2)
        nuovo = os.path.join(cartella, 'c%d.txt' % (seme + k))
        scrivi(nuovo, stato)
        print('  un passo del cammino:', nuovo, flush=True)


if __name__ == '__main__':
    main()
