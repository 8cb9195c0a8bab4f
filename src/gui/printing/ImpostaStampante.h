// The printer set-up of the Print menu.
#pragma once

class Domande;
class QWidget;
struct Programma;

// "Imposta stampa": the user chooses a printer ("Combo1", the current one
// shown) and "Imposta pagina" opens that printer's page set-up, the same as
// the printing windows' "Propietà." (what it confirms is kept for it).
void ImpostaStampante(Programma& p, Domande& d, QWidget* proprietario);
