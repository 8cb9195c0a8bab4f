import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import subprocess, sys, random, itertools
import GeneraCatalogoCinque as g

def cerca(etichette, righe, k=5, t=2, fisse=(), speciali=(), massimo=0, secondi=60, seme=1, partenza=None):
    args = ['nice', '-n', '10', os.environ.get('QS_CERCA', 'build/tools/qs_cerca_ridotti'), 'etichette=' + etichette, 'k=%d' % k, 't=%d' % t,
            'righe=%d' % righe, 'secondi=%g' % secondi, 'seme=%d' % seme, 'massimo=%d' % massimo]
    if fisse:
        args.append('fisse=' + '|'.join(' '.join(map(str, r)) for r in fisse))
    for s, mn, mx in speciali:
        args.append('speciale=%s:%d:%d' % (' '.join(map(str, s)), mn, mx))
    p = subprocess.run(args, capture_output=True, text=True)
    if p.returncode != 0:
        return None
    return [tuple(sorted(map(int, l.split()))) for l in p.stdout.splitlines() if l.strip()]

def coppie(righe):
    c = {}
    for r in righe:
        for a in itertools.combinations(sorted(r), 2):
            c[a] = c.get(a, 0) + 1
    return c

def rietichetta(righe, liberi, rng):
    p = list(liberi); rng.shuffle(p)
    m = dict(zip(liberi, p))
    return [g.ordina(m.get(x, x) for x in r) for r in righe]
