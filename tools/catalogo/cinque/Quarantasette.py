import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
from Ricottura import *
from Costruzioni import salva
rng = random.Random(3)
tras = g.trasversali_46()
giunti = [(8, 12, 43, 46, 47), (20, 25, 31, 36, 47)]
gruppi = [list(range(9 * k + 1, 9 * k + 10)) for k in range(5)]
righe = list(tras) + giunti
extra = {0: [(1, 2, 3, 6, 46), (1, 3, 4, 7, 8)], 4: [(39, 41, 43, 44, 45)]}
for k, gr in enumerate(gruppi):
    lab = gr + [46, 47]
    fisse = [tuple(x for x in gi if x in lab) for gi in giunti]
    fisse = [f for f in fisse if len(f) >= 2 and any(x in gr for x in f)] + [(46, 47)] + extra.get(k, [])
    trovato = None
    for seme in range(1, 200):
        r = cerca(','.join(map(str, lab)), 6 - len(extra.get(k, [])), fisse=fisse, secondi=5, seme=rng.randrange(1 << 20))
        if r is None: continue
        r = r[len(fisse):] + extra.get(k, [])
        tutte = r + [gi for gi in giunti]
        ok = all(sum(x in q for q in tutte) == 3 for x in gr)
        d46 = sum(46 in q for q in r); d47 = sum(47 in q for q in r)
        atteso46 = 3 if k in (2, 3) else 2
        primo = min(r + tras); ultimo = max(r + tras)
        if k == 0 and g.numerico(r + tras + giunti)[:2] != [(1, 2, 3, 6, 46), (1, 3, 4, 7, 8)]: continue
        if k == 4 and max(r) != (39, 41, 43, 44, 45): continue
        if ok and d46 == atteso46 and d47 == 2:
            trovato = r; break
    print(k, trovato is not None, flush=True)
    if not trovato: raise SystemExit
    righe += trovato
d = g.numerico(righe)
deg = {x: sum(x in r for r in d) for x in range(1, 48)}
print(len(d), deg[46], deg[47], set(deg[x] for x in range(1, 46)), d[0], d[1], d[-1])
if len(d) == 113 and d[0] == (1, 2, 3, 6, 46) and d[1] == (1, 3, 4, 7, 8) and d[-1] == (39, 41, 43, 44, 45):
    salva('RidottoO5N47G22', d)
