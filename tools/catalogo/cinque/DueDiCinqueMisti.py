import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from Ricottura import *
from Costruzioni import salva, PRIMI_ULTIMI_25
import sys
rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
n = int(sys.argv[1]); righe = int(sys.argv[2])
dims = list(map(int, sys.argv[4].split(','))) if len(sys.argv) > 4 else None
classi = []; x = 1
for s in dims:
    classi.append(list(range(x, x + s))); x += s
classe = {v: i for i, c in enumerate(classi) for v in c}
sp = [((a, b), 0, 99) for a, b in itertools.combinations(range(1, n + 1), 2) if classe[a] != classe[b]]
F = tuple(map(int, PRIMI_ULTIMI_25[n][0].split())); L = tuple(map(int, PRIMI_ULTIMI_25[n][1].split()))
for seme in range(1, 6):
    r = cerca('1-%d' % n, righe, speciali=sp, secondi=float(sys.argv[5]) if len(sys.argv) > 5 else 120, seme=rng.randrange(1 << 20))
    if r is None: print('seme', seme, 'niente', flush=True); continue
    print('trovato', flush=True)
    for _ in range(200000):
        rf, rl = rng.sample(r, 2)
        comuni = set(rf) & set(rl)
        if len(comuni) != len(set(F) & set(L)): continue
        m = {}
        c = list(comuni); rng.shuffle(c); m.update(zip(c, sorted(set(F) & set(L))))
        a = [v for v in rf if v not in comuni]; rng.shuffle(a); m.update(zip(a, [v for v in F if v not in L]))
        b = [v for v in rl if v not in comuni]; rng.shuffle(b); m.update(zip(b, [v for v in L if v not in F]))
        resto = [v for v in range(1, n + 1) if v not in m]; libere = [v for v in range(1, n + 1) if v not in m.values()]
        rng.shuffle(libere); m.update(zip(resto, libere))
        d = g.numerico(g.ordina(m[v] for v in q) for q in r)
        if d[0] == F and d[-1] == L:
            salva('RidottoR5N%02dG25' % n, d); print(n, 'ok', len(d)); raise SystemExit
    print('ordine no')
