/*
 * Holds the toolbar as one constant table in display order and hands it out as a span. The table
 * has static storage, so the span stays valid for the whole run and nothing is copied.
 */
#include "gui/app/PulsantiBarra.h"

namespace {

// One colour serves a run of buttons, written as 0xRRGGBB: 0x2e6fb0 is red 46, green 111, blue
// 176.
constexpr unsigned Sistema = 0x2e6fb0, Analisi = 0x8a3fa8, Finestre = 0x2e8b57, Stampe = 0x7a5230,
                   Calcolo = 0xc0392b, Rete = 0x1f7a8c;

// Separators take a place too, so the first one is element 3, button 4, and inserting a row
// renumbers all that follow. Check Chiave for null before reading the other texts of a row;
// Gemello can be null on a real button as well, as in SoloCalcolo.
constexpr PulsanteBarra Barra[] = {
    {"Nuovo", " Nuovo sistema ", "N", Sistema, "MenuFile_1"},
    {"Apri", " Apri nuovo sistema ", "A", Sistema, "MenuFile_2"},
    {"Salva", " Salva sistema ", "S", Sistema, "MenuFile_4"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"ColonneVideo", " Colonne sul video ", "CV", Analisi, "ColonneSistema_1"},
    {"Torta", " Distribuzione segni ", "DS", Analisi, "ColonneSistema_3"},
    {"ConfrontoStema", " Confronto sistema ", "CA", Analisi, "ColonneSistema_6"},
    {"Probabilita", " Grafico vincita ", "GV", Analisi, "ColonneSistema_4"},
    {"DistVincite", " Distribuzione vincite ", "DV", Analisi, "ColonneSistema_5"},
    {"Spoglio", " Spoglio ", "Sp", Analisi, "ColonneSistema_2"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"Sequele1", " Condizioni uno ", "C1", Finestre, "Condizioni_8"},
    {"Cruciverba", "  Cruciverba  ", "Cr", Finestre, "Condizioni_5"},
    {"CedolinaConDis", "  Ridotti a piramide  ", "RP", Finestre, "Ricevitori_3"},
    {"Ridotti", "  Ridotti personali  ", "R", Finestre, "MenuColVincenti_0"},
    {"StampaSchedine", "  Stampa schedine  ", "SS", Stampe, "MenuStampa_2"},
    {"StampaTabulato", "  Stampa tabulato  ", "ST", Stampe, "MenuStampa_3"},
    {"Archivio", "  Archivio  ", "Ar", Stampe, "MenuArchivio_1"},
    {nullptr, nullptr, nullptr, 0, nullptr},
    {"SoloCalcolo", "  Solo Calcolo  ", "SC", Calcolo, nullptr},
    {"SviluppaLeColonne", "  Sviluppa Le Colonne  ", "Sv", Calcolo, nullptr},
    {"Statistiches", "  Statistiche sul Sistema  ", "CS", Calcolo, "Condizioni_4"},
    {"Quote", "  Dividi in Quote  ", "Q", Rete, "MenuColVincenti_2"},
    {"Collegamen", " Aggiornamento tramite Internet  ", "In", Rete, "MenuArchivio_2"},
    {"Chiudi", "  Chiudi   ", "X", Rete, "MenuFile_11"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere.
std::span<const PulsanteBarra> PulsantiBarra() { return Barra; }
