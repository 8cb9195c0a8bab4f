"""The searches behind the designs of five that no rule gives (a designer's
tool: nothing in the build or the tests runs it).  Each script of this folder
writes the designs it finds to $TROVATI/<name>.txt (one row a line), which
tools/catalogo/GeneraCatalogoCinque.py --trovati $TROVATI takes into the family
tables; the local search is build/tools/qs_cerca_ridotti ($QS_CERCA), the SAT
formulations run the cadical solver.  Run them under "nice", one or two at a
time, from the root of the work tree:

    Costruzioni.py due | altri | trentaquattro   2 of 5 by classes; 3 of 5 for 34, 35, 39
    DueDiDue.py N            2 of 2 for 15, 16, 17, 28 (first and last rows, pair counts)
    DueDiDueQuasiSteiner.py N  2 of 2 for 33, 34, 48 (pair counts near one)
    TrentaduePerSat.py, TrentasettePerSat.py, Quarantasette.py, Quarantanove.py
                             2 of 2 for 32, 37 (and 36 by rule), 47, 49
    DueDiTre.py N...         2 of 3: the groups no rule gives
    DueDiQuattro.py N..., DueDiQuattroPiano.py N...   2 of 4 by three groups
    SalvaCopertura.py FILE NAME colex|numerico       3 of 3 from a run of qs_cerca_ridotti
    ParteTredici.py FILE, DuePartiTreDiCinque.py, SteinerDiciassette.py
                             the parts of the two-part 3-of-5 designs
    VarianteDue.py, VarianteOtto.py, QuattroDiCinqueDieci.py, DueDiCinqueMisti.py,
    ParteDiciannove.py, QuattroDiQuattroSat.py
"""
import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import itertools, random
import GeneraCatalogoCinque as g
OUT = os.environ.get('TROVATI', 'trovati')

def salva(nome, righe):
    with open(os.path.join(OUT, nome + '.txt'), 'w') as f:
        for r in righe:
            f.write(' '.join(map(str, r)) + '\n')

def cov(righe, t):
    c = {}
    for r in righe:
        for a in itertools.combinations(sorted(r), t):
            c[a] = c.get(a, 0) + 1
    return c

def tripla_ok(righe, punti):
    c = cov(righe, 3)
    return all(a in c for a in itertools.combinations(sorted(punti), 3))

def r39():
    ventidue = g.ventidue_tre()  # 37.101: 132 cyclic + 40 rows
    orb = g.orbite_22()
    quaranta = [r for r in ventidue if r not in set(orb)]
    assert len(quaranta) == 40
    basi = g.gruppi('18 19 20 28 33; 18 19 21 24 26; 18 19 22 23 35; 18 19 25 34 38; 18 20 22 26 32; 18 21 25 30 33')
    cicl = [g.ordina((x - 18 + s) % 22 + 18 for x in b) for b in basi for s in range(22)]
    parte = cicl + [tuple(x + 17 for x in r) for r in quaranta]
    assert len(set(parte)) == 172
    assert tripla_ok(parte, range(18, 40))
    d = g.numerico(g.diciassette() + parte)
    print('39', len(d), d[0], d[-1])
    return d

if __name__ == '__main__':
    d = r39()
    if d[-1] == (31, 32, 34, 37, 39):
        salva('RidottoR5N39G35', d)

def relabel_con_blocco(righe, punti, blocco, destinazione, rng):
    """Random bijection of `punti` onto `destinazione` that maps `blocco` (a row) onto the sorted five given."""
    blocco_dest = list(blocco[1])
    b = list(blocco[0]); rng.shuffle(b)
    m = dict(zip(b, blocco_dest))
    resto_p = [p for p in punti if p not in m]
    resto_d = [x for x in destinazione if x not in blocco_dest]
    rng.shuffle(resto_d)
    m.update(zip(resto_p, resto_d))
    return [g.ordina(m[x] for x in r) for r in righe]

def r34(rng):
    A = [1,2,9,11,12,14,16,20,21,23,25,26,27,28,29,30,33]
    B = [x for x in range(1, 35) if x not in A]
    s17 = g.diciassette()
    for it in range(200000):
        blk = rng.choice(s17)
        ra = relabel_con_blocco(s17, range(1, 18), (blk, None) if False else (blk, (1,2,9,30,33)), None, rng) if False else None
        b = list(blk); rng.shuffle(b)
        m = dict(zip(b, (1,2,9,30,33)))
        rp = [p for p in range(1,18) if p not in m]; rd = [x for x in A if x not in m.values()]; rng.shuffle(rd)
        m.update(zip(rp, rd))
        ra = [g.ordina(m[x] for x in r) for r in s17]
        if max(ra) != (21,23,26,27,29):
            continue
        for j in range(1000):
            p = list(B); rng.shuffle(p)
            mb = dict(zip(range(1,18), p))
            rb = [g.ordina(mb[x] for x in r) for r in s17]
            if max(rb) < (21,23,26,27,29):
                d = g.numerico(ra + rb)
                assert d[0] == (1,2,9,30,33) and d[-1] == (21,23,26,27,29)
                return d
    return None

def r35(rng):
    d18 = g.diciotto_tre()
    s17 = [r for r in d18 if 18 not in r]
    for it in range(500000):
        blk = rng.choice(s17)
        b = list(blk); rng.shuffle(b)
        m = dict(zip(b, (9,11,14,15,16)))
        rp = [p for p in range(1,18) if p not in m]; rd = [x for x in range(1,18) if x not in m.values()]; rng.shuffle(rd)
        m.update(zip(rp, rd)); m[18] = 18
        parte = [g.ordina(m[x] for x in r) for r in d18]
        if max(parte) == (9,11,14,15,16):
            d = g.numerico(g.diciassette() + [tuple(x + 17 for x in r) for r in parte])
            assert d[0] == (1,2,3,7,14) and d[-1] == (26,28,31,32,33)
            return d
    return None

if __name__ == '__main__' and 'altri' in sys.argv:
    rng = random.Random(1)
    d = r34(rng); print('34', d and len(d))
    if d: salva('RidottoR5N34G35', d)
    d = r35(rng); print('35', d and len(d))
    if d: salva('RidottoR5N35G35', d)

PRIMI_ULTIMI_25 = {31: ('1 2 8 19 30', '21 22 23 27 31'), 32: ('1 2 8 19 30', '21 22 23 27 31'),
    33: ('1 5 8 29 33', '21 22 23 27 31'), 34: ('1 2 14 26 31', '21 22 23 27 31'), 35: ('1 2 3 10 26', '21 22 23 27 31'),
    36: ('1 2 18 26 28', '21 22 23 27 31'), 37: ('1 2 3 10 37', '21 22 23 27 31'), 38: ('1 2 3 15 37', '21 22 23 27 31'),
    39: ('1 2 17 26 39', '21 22 23 27 31'), 40: ('1 5 29 33 38', '21 22 23 27 31'), 41: ('1 2 3 33 37', '21 22 23 27 31'),
    42: ('1 2 3 15 38', '21 22 23 27 31'), 43: ('1 5 15 29 38', '21 22 23 27 31'), 44: ('1 2 6 19 34', '21 22 23 27 31'),
    45: ('1 3 6 41 45', '24 33 37 42 45'), 46: ('1 2 9 11 12', '24 29 30 31 36'), 47: ('1 2 9 12 13', '37 39 41 46 47'),
    48: ('1 4 26 42 46', '21 24 29 30 40'), 49: ('1 2 14 20 21', '37 39 42 47 48'), 50: ('1 2 30 37 47', '22 34 41 44 50')}
C2 = {5: 1, 6: 3, 7: 3, 8: 4, 9: 5, 10: 6, 11: 7}

def classi(n, righe):
    for a in range(5, 12):
        for b in range(a, 12):
            for c in range(b, 12):
                d = n - a - b - c
                if c <= d <= 11 and C2[a] + C2[b] + C2[c] + C2[d] == righe:
                    return [d, c, b, a]
    return None

def r25(n, righe, rng, dd, prove=300000):
    dim = classi(n, righe)
    if not dim:
        return None
    F = tuple(map(int, PRIMI_ULTIMI_25[n][0].split())); L = tuple(map(int, PRIMI_ULTIMI_25[n][1].split()))
    for it in range(prove):
        ordine = list(range(4)); rng.shuffle(ordine)
        iF, iL = ordine[0], ordine[1]
        liberi = [x for x in range(1, n + 1) if x not in F and x not in L]
        rng.shuffle(liberi)
        tutte = []
        ok = True
        for i, s in enumerate(dim):
            des = dd[s] if s > 5 else [(1, 2, 3, 4, 5)]
            des = [tuple(r) for r in des]
            if i in (iF, iL):
                blk = rng.choice(des)
                b = list(blk); rng.shuffle(b)
                m = dict(zip(b, F if i == iF else L))
                for p in range(1, s + 1):
                    if p not in m:
                        m[p] = liberi.pop()
            else:
                m = {p: liberi.pop() for p in range(1, s + 1)}
            tutte += [g.ordina(m[x] for x in r) for r in des]
        d = g.numerico(tutte)
        if d[0] == F and d[-1] == L:
            return d
    return None

if __name__ == '__main__' and 'due' in sys.argv:
    rng = random.Random(2)
    dd = g.due_di_due()
    conti = {27: 11, 31: 15, 32: 16, 33: 17, 34: 18, 35: 19, 36: 20, 37: 21, 38: 22, 39: 23, 40: 24, 41: 25, 42: 26, 43: 27, 44: 27, 45: 29, 46: 30, 47: 31, 48: 33, 49: 34, 50: 36}
    for n in range(31, 51):
        d = r25(n, conti[n], rng, dd)
        print(n, classi(n, conti[n]), d and len(d))
        if d: salva('RidottoR5N%02dG25' % n, d)

def r25_stessa(n, righe, rng, dd, prove=300000):
    """First and last rows sharing a number: both in one class."""
    dim = classi(n, righe)
    F = tuple(map(int, PRIMI_ULTIMI_25[n][0].split())); L = tuple(map(int, PRIMI_ULTIMI_25[n][1].split()))
    comuni = set(F) & set(L)
    for it in range(prove):
        i = rng.randrange(4)
        s = dim[i]
        if s < 9: continue
        des = [tuple(r) for r in dd[s]]
        a, b = rng.sample(des, 2)
        if len(set(a) & set(b)) != len(comuni): continue
        c = list(set(a) & set(b)); ra = [x for x in a if x not in c]; rb = [x for x in b if x not in c]
        rng.shuffle(ra); rng.shuffle(rb)
        fa = [x for x in F if x not in comuni]; lb = [x for x in L if x not in comuni]
        m = dict(zip(c, sorted(comuni))); m.update(zip(ra, fa)); m.update(zip(rb, lb))
        liberi = [x for x in range(1, n + 1) if x not in F and x not in L]; rng.shuffle(liberi)
        for p in range(1, s + 1):
            if p not in m: m[p] = liberi.pop()
        tutte = [g.ordina(m[x] for x in r) for r in des]
        for j, t in enumerate(dim):
            if j == i: continue
            dj = dd[t] if t > 5 else [(1, 2, 3, 4, 5)]
            mj = {p: liberi.pop() for p in range(1, t + 1)}
            tutte += [g.ordina(mj[x] for x in r) for r in dj]
        d = g.numerico(tutte)
        if d[0] == F and d[-1] == L:
            return d
    return None

if __name__ == '__main__' and 'trentaquattro' in sys.argv:
    rng = random.Random(3)
    d = r25_stessa(34, 18, rng, g.due_di_due())
    print(34, d and len(d))
    if d: salva('RidottoR5N34G25', d)
