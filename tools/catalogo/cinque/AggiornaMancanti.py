"""Rewrites the list of missing designs of the tests from the family tables."""
import re, sys
import os
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import GeneraCatalogoCinque as g
presenti = set()
import os
for f in os.listdir(g.CATALOGO):
    if f.startswith('RidottiCinque'):
        presenti |= set(re.findall(r'\{"(Ridotto\w+)"', open(os.path.join(g.CATALOGO, f)).read()))
attesi = [('RidottoO5N%02dG22', range(6, 51)), ('RidottoO5N%02dG23', range(7, 51)), ('RidottoO5N%02dG24', [8] + list(range(10, 51))),
          ('RidottoO5N%02dG33', range(6, 27)), ('RidottoO5N%02dG34', range(7, 34)), ('RidottoO5N%02dG44', range(6, 16)),
          ('RidottoR5N%02dG25', [n for n in range(9, 51) if n != 12]), ('RidottoR5N%02dG35', range(9, 43)),
          ('RidottoR5N%02dG45', range(7, 20))]
righe = []
for m, r in attesi:
    nomi = [m % n for n in r if m % n not in presenti]
    if m == 'RidottoR5N%02dG35':
        nomi += [x for x in ['RidottoR5N15G35V08', 'RidottoR5N17G35V04', 'RidottoR5N18G35V02'] if x not in presenti]
    for i in range(0, len(nomi), 5):
        righe.append('    ' + ' '.join('"%s",' % x for x in nomi[i:i + 5]))
p = os.path.join(g.RADICE if hasattr(g, 'RADICE') else '.', 'tests', 'core', 'reduced', 'CatalogoCinqueTest.cpp')
s = open(p).read()
a = s.index('const std::set<std::string> Mancanti = {\n') + len('const std::set<std::string> Mancanti = {\n')
b = s.index('};', a)
s = s[:a] + '\n'.join(righe) + '\n' + s[b:]
open(p, 'w').write(s)
print(sum(l.count('"') // 2 for l in righe), 'missing')
