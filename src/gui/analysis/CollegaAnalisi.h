#pragma once
class FinestraPrincipale;
// "A&nalizza sistema": Distribuzione segni, Grafico vincite, Distribuzione vincite.
void CollegaAnalisi(FinestraPrincipale& f);
