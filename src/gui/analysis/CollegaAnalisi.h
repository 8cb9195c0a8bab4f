#pragma once
class Quintastella;
// "A&nalizza sistema": Distribuzione segni, Grafico vincite, Distribuzione vincite.
void CollegaAnalisi(Quintastella& f);
