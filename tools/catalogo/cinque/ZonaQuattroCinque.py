#!/usr/bin/env python3
"""Large-neighbourhood search for a design of 4 of 5 (every five of 1..N meets
some row of five in four or more): take a zone of rows out, and let cbc find
the fewest fives that meet again every drawn five only the zone met.

    nice -n 19 python3 tools/catalogo/cinque/ZonaQuattroCinque.py N FILE USCITA SEME SECONDI [CBC_S [KMIN KMAX]]

FILE holds a valid design (five numbers a line).  A step picks K = 5 to 8
numbers at random and takes as zone the rows holding at least three of them
(or at least four; kept when it has KMIN to KMAX rows, defaults 15 and 40),
then cbc (CBC_S seconds, default 20) solves the set cover of the drawn fives
left open by every five that meets one of them.  Fewer rows than the zone: the design shrinks and
goes to USCITA.<rows>.  As many: the new rows replace the zone anyway, so the
design drifts on the plateau and later zones see other neighbourhoods.

Tried on 16 at 134 rows ("16 FILE z16 2 120 10 25 60" and smaller zones,
200 of 14 to 51 rows, cbc at most 10 s, nearly all solved to the end) and
18 at 234
("18 ... 1 260 60 40 70"): every zone came back at its own size, so those
designs are least zone by zone; zones above 50 rows mostly ran out of cbc's
time with the zone itself as the only answer.

For T = M - 1 = 4 and rows of five, a five R meets a drawn five D in four or
more exactly when D is R or R with one number swapped, so each five meets 1 +
5 (N - 5) drawn fives and the tallies stay small.
"""
import os
import random
import sys
import time
from itertools import combinations
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ZonaIlp import risolvi  # noqa: E402


def vicini(mask, n):
    """The fives one swap away from `mask`, and `mask` itself."""
    dentro = [x for x in range(n) if mask >> x & 1]
    fuori = [y for y in range(n) if not mask >> y & 1]
    out = [mask]
    for x in dentro:
        m = mask & ~(1 << x)
        for y in fuori:
            out.append(m | (1 << y))
    return out


def a_maschera(riga):
    m = 0
    for x in riga:
        m |= 1 << (x - 1)
    return m


def a_riga(mask, n):
    return tuple(x + 1 for x in range(n) if mask >> x & 1)


def copertura_cbc(aperti, candidati, copre, tetto, secondi, rng):
    """Fewest candidates meeting every open drawn five, at most `tetto`; the
    chosen candidates, or None when cbc found none within its time."""
    indice = {a: j for j, a in enumerate(aperti)}
    # Weights of 1 to 1.01: the fewest rows first, then a random one of the
    # answers with that many, so that equal answers move the design on.
    pesi = [1 + 0.01 * rng.random() / tetto for _ in candidati]
    scelti = risolvi([[indice[a] for a in copre[c]] for c in candidati], len(aperti), secondi, None, tetto, pesi)
    return None if scelti is None else [candidati[i] for i in scelti]


def main():
    n, file, uscita, seme, secondi = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), float(sys.argv[5])
    n = int(n)
    cbc_s = int(sys.argv[6]) if len(sys.argv) > 6 else 20
    kmin = int(sys.argv[7]) if len(sys.argv) > 7 else 15
    kmax = int(sys.argv[8]) if len(sys.argv) > 8 else 40
    rng = random.Random(seme)
    righe = [a_maschera(map(int, l.split())) for l in open(file) if l.strip()]
    tutte = [a_maschera(c) for c in combinations(range(1, n + 1), 5)]
    vic = {m: vicini(m, n) for m in tutte}
    conta = dict.fromkeys(tutte, 0)
    for r in righe:
        for d in vic[r]:
            conta[d] += 1
    assert all(conta.values()), 'the design does not meet every drawn five'
    inizio = time.time()
    passo = 0
    while time.time() - inizio < secondi:
        passo += 1
        k = rng.choice((5, 6, 7, 8))
        s = 0
        for x in rng.sample(range(n), k):
            s |= 1 << x
        soglia = rng.choice((3, 4)) if k > 5 else 3
        zona = [r for r in righe if bin(r & s).count('1') >= soglia]
        if len(zona) < kmin or len(zona) > kmax:
            continue
        zc = {}
        for r in zona:
            for d in vic[r]:
                zc[d] = zc.get(d, 0) + 1
        aperti = [d for d, c in zc.items() if conta[d] == c]
        candidati = {}
        for a in aperti:
            for c in vic[a]:
                candidati[c] = True
        aperti_set = set(aperti)
        copre = {c: [d for d in vic[c] if d in aperti_set] for c in candidati}
        cand = sorted(candidati, key=lambda c: -len(copre[c]))
        scelti = copertura_cbc(aperti, cand, copre, len(zona), cbc_s, rng)
        if scelti is None:
            print('%5.0f s passo %d: zona %d, %d aperti, nessuna risposta' % (time.time() - inizio, passo, len(zona),
                                                                         len(aperti)), flush=True)
            continue
        for r in zona:
            righe.remove(r)
            for d in vic[r]:
                conta[d] -= 1
        for r in scelti:
            righe.append(r)
            for d in vic[r]:
                conta[d] += 1
        assert all(conta.values())
        print('%5.0f s passo %d: zona %d -> %d (%d aperti, %d candidati), righe %d' % (
            time.time() - inizio, passo, len(zona), len(scelti), len(aperti), len(cand), len(righe)), flush=True)
        if len(scelti) < len(zona):
            with open('%s.%d' % (uscita, len(righe)), 'w') as f:
                for r in sorted(a_riga(r, n) for r in righe):
                    f.write(' '.join(map(str, r)) + '\n')


if __name__ == '__main__':
    main()
