/*
 * Holds the main window's menus as constant tables and finds which item owns a shortcut. Each item
 * table is an array of rows, and the last table, Menu, ties a menu's name, caption and start state
 * to a span over one of those arrays. MenuPrincipali hands out the whole tree, while VoceDelTasto
 * walks the same rows and returns an item name such as MenuArchivio_1. That name is built from a
 * row's first two fields, so the pair must stay unique and in step with the code that registers
 * commands by name.
 */
#include "gui/app/VociMenu.h"

namespace {

// Separators carry an index like the other rows, and an item's name comes from that field, not
// from its place in the array. A row put in the middle must therefore leave the indices after it
// alone: renumbering would turn MenuFile_8 into another command.
constexpr VoceMenu Sistemi[] = {
    {"MenuFile", 1, "Nuovo", "", VoceNormale},
    {"MenuFile", 2, "Apri", "F3", VoceNormale},
    {"MenuFile", 3, "Apri sistemi versione precedente", "", VoceNormale},
    {"MenuFile", 4, "Salva", "", VoceNormale},
    {"MenuFile", 5, "Salva col nome", "", VoceNormale},
    {"MenuFile", 6, "Import\\Export", "", VoceNormale},
    {"MenuFile", 7, "-", "", VoceNormale},
    {"MenuFile", 8, "Salva colonne su file di testo", "", VoceDisabilitata},
    {"MenuFile", 9, "Importa colonne da file di testo", "", VoceNormale},
    {"MenuFile", 10, "-", "", VoceNormale},
    {"MenuFile", 11, "Esci", "F2", VoceNormale},
};

// No row here has a shortcut, so VoceDelTasto never returns a name from this table. Two captions
// come back in ElaboraCondizioni under other names (CondProgramma_38 and ElabCondiz_1 both start
// disabled), so a state changed by name reaches one of the two only.
constexpr VoceMenu Condizioni[] = {
    {"CondProgramma", 1, "Baricentro", "", VoceNormale},
    {"CondProgramma", 2, "Casella", "", VoceNormale},
    {"CondProgramma", 3, "Colonne filtro AND", "", VoceNormale},
    {"CondProgramma", 4, "Confronta Colonne Vincenti", "", VoceNormale},
    {"CondProgramma", 5, "Consecutivita Tot Max", "", VoceNormale},
    {"CondProgramma", 6, "Consecutivi", "", VoceNormale},
    {"CondProgramma", 7, "Consecutività Pronostico", "", VoceNormale},
    {"CondProgramma", 8, "Ritardo Ambi", "", VoceNormale},
    {"CondProgramma", 9, "-", "", VoceNormale},
    {"CondProgramma", 10, "Dispari", "", VoceNormale},
    {"CondProgramma", 11, "Distanza", "", VoceNormale},
    {"CondProgramma", 12, "Distanze pari dispari", "", VoceNormale},
    {"CondProgramma", 13, "Gemelli", "", VoceNormale},
    {"CondProgramma", 14, "Gruppi pari dispari", "", VoceNormale},
    {"CondProgramma", 15, "Interruzioni", "", VoceNormale},
    {"CondProgramma", 16, "Numero di Cifre", "", VoceNormale},
    {"CondProgramma", 17, "Pari", "", VoceNormale},
    {"CondProgramma", 18, "Pari dispari", "", VoceNormale},
    {"CondProgramma", 19, "Ritardo Somma Ambata", "", VoceNormale},
    {"CondProgramma", 20, "Ponte", "", VoceNormale},
    {"CondProgramma", 21, "Presenze Cifre", "", VoceNormale},
    {"CondProgramma", 22, "Posizione Unità Decine", "", VoceNormale},
    {"CondProgramma", 23, "Resto", "", VoceNormale},
    {"CondProgramma", 24, "Quadri AND OR", "", VoceNormale},
    {"CondProgramma", 25, "Simmetrie", "", VoceNormale},
    {"CondProgramma", 26, "Sequenze", "", VoceNormale},
    {"CondProgramma", 27, "Sequele Pari Dispari", "", VoceNormale},
    {"CondProgramma", 28, "Somma", "", VoceNormale},
    {"CondProgramma", 29, "Distanza tra Numeri", "", VoceNormale},
    {"CondProgramma", 30, "Somma Decine Unità", "", VoceNormale},
    {"CondProgramma", 31, "Somma Decine+Unità Differenti", "", VoceNormale},
    {"CondProgramma", 32, "Vortice diretto", "", VoceNormale},
    {"CondProgramma", 33, "Vortice inverso", "", VoceNormale},
    {"CondProgramma", 34, "Somme + Somme Picchetto", "", VoceNormale},
    {"CondProgramma", 35, "Ritardi Vari", "", VoceNormale},
    {"CondProgramma", 36, "Debug", "", VoceNormale},
    {"CondProgramma", 37, "Faccio Tutto Io", "", VoceNormale},
    {"CondProgramma", 38, "Nati Stanchi", "", VoceDisabilitata},
    {"CondProgramma", 39, "Rendimento Condizione", "", VoceNormale},
    {"CondProgramma", 40, "-", "", VoceNormale},
    {"CondProgramma", 41, "Link", "", VoceNormale},
    {"CondProgramma", 42, "Punti tra Condizioni", "", VoceNormale},
    {"CondProgramma", 43, "-", "", VoceNormale},
    {"CondProgramma", 44, "Livello", "", VoceNormale},
};

// The item prefix here is "Condizioni", while the array called Condizioni uses "CondProgramma":
// take care which one a name belongs to. Index 6 is skipped, so the separator after item 5 is
// Condizioni_7. The two hidden rows keep their indices.
constexpr VoceMenu Elaborazione[] = {
    {"Condizioni", 1, "Imposta sistema", "F11", VoceNormale},
    {"Condizioni", 2, "Pronostico statistico", "", VoceNormale},
    {"Condizioni", 3, "Sviluppa Colonne", "F5", VoceNormale},
    {"Condizioni", 4, "Condizioni sul sistema", "", VoceDisabilitata},
    {"Condizioni", 5, "Cruciverba", "F12", VoceNormale},
    {"Condizioni", 7, "-", "", VoceNormale},
    {"Condizioni", 8, "Condizioni uno", "", VoceNormale},
    {"Condizioni", 9, "Pronostico", "", VoceNascosta},
    {"Condizioni", 10, "Condizioni", "", VoceNascosta},
    {"Condizioni", 11, "-", "", VoceNormale},
    {"Condizioni", 12, "Inserisci Picchetti", "", VoceNormale},
};

// These items start enabled, but Menu disables the menu that holds them. VoceDelTasto does not
// look at that flag: "F4" gives ColonneSistema_5 even while the menu is off.
constexpr VoceMenu AnalizzaSistema[] = {
    {"ColonneSistema", 1, "Colonne sul video", "F6", VoceNormale},
    {"ColonneSistema", 2, "Spoglio", "F7", VoceNormale},
    {"ColonneSistema", 3, "Distribuzione segni", "", VoceNormale},
    {"ColonneSistema", 4, "Grafico vincite", "", VoceNormale},
    {"ColonneSistema", 5, "Distribuzione vincite", "F4", VoceNormale},
    {"ColonneSistema", 6, "Confronto Sistema Archivio", "", VoceNormale},
};

// The indices run 0, 2, 3 and so on, without a 1. The prefix has nothing in common with the menu's
// own name, MenuStatistiche, so neither can be worked out from the other.
constexpr VoceMenu Utilita[] = {
    {"MenuColVincenti", 0, "Editor ridotti", "", VoceNormale},
    {"MenuColVincenti", 2, "Dividi in quote", "", VoceNormale},
    {"MenuColVincenti", 3, "Musica midi", "", VoceNormale},
    {"MenuColVincenti", 4, "Inserisci sfondo", "", VoceNormale},
    {"MenuColVincenti", 5, "Togli sfondo", "", VoceDisabilitata},  // until a background is set
    {"MenuColVincenti", 6, "-", "", VoceNormale},
    {"MenuColVincenti", 7, "Unisci sistemi", "", VoceNormale},
    {"MenuColVincenti", 8, "Confronta Colonne", "", VoceNormale},
};

constexpr VoceMenu ElaboraCondizioni[] = {
    {"ElabCondiz", 1, "Nati Stanchi...", "", VoceDisabilitata},
    {"ElabCondiz", 2, "Faccio Tutto io...", "", VoceNormale},
    {"ElabCondiz", 3, "-", "", VoceNormale},
    {"ElabCondiz", 4, "Rendimento Condizioni", "", VoceNormale},
};

// CollegaArchivio registers commands for items 1, 2, 4, 5 and 7, which are all the rows but the
// separators. An index changed here has to change there too.
constexpr VoceMenu Archivio[] = {
    {"MenuArchivio", 1, "Aggiornamento archivio", "F9", VoceNormale},
    {"MenuArchivio", 2, "Aggiornamento tramite Internet", "", VoceNormale},
    {"MenuArchivio", 3, "-", "", VoceNormale},
    {"MenuArchivio", 4, "Backup Archivio", "", VoceNormale},
    {"MenuArchivio", 5, "Ripristina Archivio", "", VoceNormale},
    {"MenuArchivio", 6, "-", "", VoceNormale},
    {"MenuArchivio", 7, "Impostazioni di Ricerca", "", VoceNormale},
};

constexpr VoceMenu Statistiche[] = {
    {"StatistTutte", 0, "Debug della colonna Vincente", "", VoceNormale},
    {"StatistTutte", 1, "Ritardi", "", VoceNormale},
    {"StatistTutte", 2, "Analisi sulle Combinazioni", "", VoceNormale},
    {"StatistTutte", 3, "Analisi sulle Combinazioni 2", "", VoceNormale},
    {"StatistTutte", 4, "Frequenza Numeri in Cicli", "", VoceNormale},
    {"StatistTutte", 5, "Frequenza dei 50 Numeri", "", VoceNormale},
    {"StatistTutte", 6, "Numeri Spia", "", VoceNascosta},
    {"StatistTutte", 7, "Tutti gli Ambi", "", VoceNormale},
    {"StatistTutte", 8, "Tutti i Terrni", "", VoceNormale},
    {"StatistTutte", 9, "-", "", VoceNormale},
    {"StatistTutte", 10, "Ritardi EuroNumeri", "", VoceNormale},
    {"StatistTutte", 11, "Statistiche EuroNumeri", "", VoceNormale},
    {"StatistTutte", 12, "Tutti gli Amri EuroNumeri", "", VoceNormale},
    {"StatistTutte", 13, "-", "", VoceNormale},
    {"StatistTutte", 14, "Giochiamo sui Ritardi", "", VoceNormale},
};

// Row 1 has an empty caption and starts hidden; it is not a separator, which needs "-". Row 2 is
// disabled but not hidden, so "F8" still yields MenuStampa_2.
constexpr VoceMenu Stampa[] = {
    {"MenuStampa", 0, "Taratura stampante", "", VoceNascosta},
    {"MenuStampa", 1, "", "", VoceNascosta},
    {"MenuStampa", 2, "Stampa schedine", "F8", VoceDisabilitata},
    {"MenuStampa", 3, "Stampa tabulato", "", VoceDisabilitata},
    {"MenuStampa", 4, "Imposta stampa", "", VoceNormale},
    {"MenuStampa", 5, "-", "", VoceNormale},
    {"MenuStampa", 6, "Import\\Export", "", VoceNormale},
    {"MenuStampa", 7, "Prospetto Montepremio", "", VoceNormale},
};

// "Ctrl+B" and "Ctrl+C" stand on rows hidden at the start, so VoceDelTasto returns an empty string
// for them, but Ricevitori_0 for "Ctrl+A".
constexpr VoceMenu Ricevitoria[] = {
    {"Ricevitori", 0, "Ridotti Immediati", "Ctrl+A", VoceNormale},
    {"Ricevitori", 1, "Schedine da Banco", "Ctrl+B", VoceNascosta},
    {"Ricevitori", 2, "Ridotti Automatici", "Ctrl+C", VoceNascosta},
    {"Ricevitori", 3, "Ridotti a Piramide", "", VoceNormale},
    {"Ricevitori", 4, "Partecipanti", "", VoceNormale},
};

constexpr VoceMenu Help[] = {
    // Indices 2 and 5 are unused: the menu has no separators.
    {"MenHelp", 1, "Help", "", VoceNormale},
    {"MenHelp", 3, "Controlla aggiornamento Programma", "", VoceNormale},
    {"MenHelp", 4, "Home Page", "", VoceNormale},
    {"MenHelp", 6, "Informazioni su: QUV-Quintastella", "", VoceNormale},
};

// The item arrays must be defined above this one, since each span points into one of them. The
// spans own nothing, but the arrays have static storage and stay valid for the whole run. The
// ampersand marks the Alt letter of a caption: S, C, E, n, U, z, A, i, t, R and H all differ, so
// no two menus compete for a key.
constexpr MenuPrincipale Menu[] = {
    {"MenuFile1", "&Sistemi", false, Sistemi},
    {"CondProgramm", "&Condizioni", false, Condizioni},
    {"Condizion", "&Elaborazione", false, Elaborazione},
    {"MenuColSistema", "A&nalizza sistema", true, AnalizzaSistema},
    {"MenuStatistiche", "&Utilità", false, Utilita},
    {"ElCon", "Elabora Condi&zioni", false, ElaboraCondizioni},
    {"MenuArchivi", "&Archivio", false, Archivio},
    {"Statis", "Statist&iche", false, Statistiche},
    {"MenuStamp", "S&tampa", false, Stampa},
    {"Ricevitorie", "&Ricevitoria", false, Ricevitoria},
    {"MenHel", "&Help", false, Help},
};


}  // namespace

// A view of the constant table, not a copy: it gives the states at the start, and later changes to
// the real menus do not show in it.
std::span<const MenuPrincipale> MenuPrincipali() { return Menu; }

// The match is exact, case included: "F4" is found and "f4" is not. The first match in menu order
// wins, so a shortcut given to two visible items would reach only the first. The empty text is
// refused because most rows have an empty shortcut: without that test it would give MenuFile_1.
std::string VoceDelTasto(std::string_view tasto) {
    for (const MenuPrincipale& m : Menu)
        for (const VoceMenu& v : m.Voci)
            if (!(v.Stato & VoceNascosta) && !tasto.empty() && tasto == v.Tasto)
                return std::string(v.Vettore) + "_" + std::to_string(v.Indice);
    return {};
}
