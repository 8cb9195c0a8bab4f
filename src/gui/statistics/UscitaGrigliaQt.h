// The three output commands of a statistics grid, for any window that shows
// one: "Anteprima di Stampa" (the report recorded and previewed, printed or
// saved as PDF from there), " Salva in TXT " and "Exporta in Excel".  Each
// asks for its file with the save dialog ("Salva ", the system's name
// proposed, the program folder), writes it aside and renames it over the
// chosen name only when complete; a cancelled dialog touches nothing, and a
// file that cannot be written is reported ("Errore:") and leaves an existing
// file whole.  The layouts come from core (core/statistics/UscitaGriglia.h).
#pragma once

#include "core/app/Avvisi.h"
#include "core/statistics/UscitaGriglia.h"

#include <string>

class QWidget;
struct Programma;

void StampaGriglia(Programma& p, Domande& domande, QWidget* finestra, const ImpaginazioneStampa& l,
                   const GrigliaTesti& g);
// True when the file was written.
bool SalvaGrigliaTesto(Programma& p, Domande& domande, QWidget* finestra, const ImpaginazioneTesto& l,
                       const GrigliaTesti& g);
// `separatore` is the decimal separator the grid's texts use.
bool EsportaGrigliaExcel(Programma& p, Domande& domande, QWidget* finestra, const ImpaginazioneFoglio& l,
                         const GrigliaTesti& g, char separatore);
// The writing half of SalvaGrigliaTesto and EsportaGrigliaExcel, for a path
// already chosen: true when written, else the failure is reported.
bool ScriviGrigliaTesto(Domande& domande, const std::string& file, const ImpaginazioneTesto& l, const GrigliaTesti& g);
bool ScriviGrigliaExcel(Domande& domande, const std::string& file, const ImpaginazioneFoglio& l, const GrigliaTesti& g,
                        char separatore);
// The save dialog of the grid outputs for `filtro` ("File testo (*.txt)");
// the chosen path, "" when cancelled (also left in p.PercorsoScelto).
std::string ScegliFileStatistica(Programma& p, QWidget* finestra, const char* filtro);
// The message of a file that could not be written.
void SegnalaFileNonScritto(Domande& domande, const std::string& motivo);
