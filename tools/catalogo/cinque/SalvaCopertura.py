import os
import sys
QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, QUI)
sys.path.insert(0, os.path.join(QUI, '..'))
import sys
import GeneraCatalogoCinque as g
from Costruzioni import salva
f, nome, ordine = sys.argv[1], sys.argv[2], sys.argv[3]
righe = [tuple(sorted(map(int, l.split()))) for l in open(f) if l.strip()]
righe = g.colex(righe) if ordine == 'colex' else g.numerico(righe)
salva(nome, righe)
print(nome, len(righe))
