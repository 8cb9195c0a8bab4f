/*
 * Holds the fixed tables behind the conditions overview and the rules that act on them. Item
 * arrays feed the menus, grid cells point to the menus, and CercaCella turns a grid position into
 * its cell. A menu gets its captions from TestoVoce and applies its group items through
 * ImpostaGruppoCondizioni, while a cell without a menu may carry an id for InterruttoreDiretto.
 * The tables are constant; what changes is CondAttiva in the caller's TabelleCondizioni.
 * EditoreDellaCondizione goes the other way, from a condition id to its window. Ids appear as
 * literals in the tables and in the rules, so both must change together.
 */
#include "core/conditions/MappaCondizioni.h"

#include <algorithm>

#include "core/misure/TabelleCondizioni.h"

namespace {

// Looks for a non-zero entry between da and a, both included. The upper end is cut to the last
// entry, so a caller may name a span longer than the row. The lower end is used as it comes and
// must not be negative.
template <typename Riga>
bool Qualcuno(const Riga& riga, int da, int a) {
    // The size becomes an int before 1 is taken off, so an empty row gives -1 and the loop does
    // not run. With the unsigned size the subtraction would wrap to a huge number.
    a = std::min<int>(a, static_cast<int>(riga.size()) - 1);
    for (int v = da; v <= a; ++v)
        if (riga[v] != 0) return true;
    return false;
}

using VC = VoceCondizione;
using VG = VoceGruppo;

// The id does double work: it indexes CondAttiva and, through CondizioneHaValore, picks the row of
// values. Id 126, for example, leads to StatiBaricentro[2].
constexpr VC BaricentroV[] = {{1, 125, "Baricentro totale attivata", "Baricentro totale disattivata"},
                              {2, 126, "Baricentro pari attivata", "Baricentro pari disattivata"},
                              {3, 127, "Baricentro dispari attivata", "Baricentro dispari disattivata"}};
constexpr VG BaricentroG[] = {{4, "Tutto attivato", true}, {5, "Tutto disattivato", false}};

// The empty captions are filled in by TestoVoce, which prints the item number itself, so here the
// number is visible text and not just a key.
constexpr VC CasellaV[] = {{1, 119, "", ""}, {2, 120, "", ""}, {3, 121, "", ""}, {4, 122, "", ""}, {5, 123, "", ""}};
constexpr VG CasellaG[] = {{7, "Tutto attivato", true}, {8, "Tutto Disattivato", false}};

// Item 1 is the total count of consecutive numbers (id 63), item 2 the
// longest run (id 64): the captions follow the ids.
constexpr VC ConsecutiviTotMaxV[] = {{1, 63, "Consecutivi Totali attivata", "Consecutivi Totali disattivata"},
                                     {2, 64, "Consecutivi Max attivata", "Consecutivi Max disattivata"}};

constexpr VC ConsecutiviV[] = {{1, 5, "Consecutivi 4         attivato", "Consecutivi 4         disattivata"},
                               {2, 6, "Consecutivi 3         attivato", "Consecutivi 3         disattivata"},
                               {3, 7, "Consecutivi 2         attivato", "Consecutivi 2         disattivata"},
                               {4, 8, "Consecutivi 2   P.n attivato", "Consecutivi 2   P.n disattivata"}};
// Shared by the menus MConsecutivi, MInterruzioni and MSequenze. They have four items each, which
// is why the group items can be 5 and 6; a fifth item in one of them would clash with these
// numbers.
constexpr VG Seq33G[] = {{5, "Tutto attivato", true}, {6, "Tutto disattivato", false}};

constexpr VC ConsPronosticoV[] = {{1, 48, "Consecutivita 4 Attivata", "consecutivita 4 disattivata"},
                                  {2, 49, "Consecutivita 3 Attivata", "consecutivita 3 disattivata"},
                                  {3, 50, "Consecutivita 2 Attivata", "consecutivita 2 disattivata"}};
constexpr VG ConsPronosticoG[] = {{4, "Tuto Attivato", true}, {5, "Tutto Disattivato", false}};

constexpr VC DispariV[] = {{1, 3, "Dispari                     attivata", "Dispari                     disattivata"},
                           {2, 4, "Dispari consecutivi  attivata", "Dispari consecutivi  disattivata"}};

constexpr VC DistanzaV[] = {{1, 115, "Distanza estrema attivata", "Distanza estrema disattivata"},
                            {2, 116, "Distanza minima attivata", "Distanza minima disattivata"},
                            {3, 117, "Distanza massima attivata", "Distanza massima disattivata"},
                            {4, 118, "Distanza media", "Distanza media"}};
constexpr VG DistanzaG[] = {{5, "Tutto attivato", true}, {6, "Tutto disattivato", false}};

constexpr VC DistanzePDV[] = {{1, 19, "Distanze pari       attivata", "Distanze pari       disattivata"},
                              {2, 20, "distanze dispari  attivata", "Distanze dispari  disattivata"}};
constexpr VC GruppiV[] = {{1, 21, "Gruppi pari       attivata", "Gruppi pari       disattivata"},
                          {2, 22, "Gruppi dispari  attivata", "Gruppi dispari  disattivata"}};

constexpr VC InterruzioniV[] = {
    {1, 15, "Interruzioni                    attivato", "Interruzioni                    disattivato"},
    {2, 16, "Interruzioni pari              attivato", "Interruzioni pari              disattivato"},
    {3, 17, "Interruzioni dispari         attivato", "Interruzioni dispari         disattivato"},
    {4, 18, "Interr. consecutivi P.n   attivato", "Interr. consecutivi P.n  disattivato"}};

constexpr VC PariV[] = {{1, 1, "Pari                     attivata", "Pari                     disattivata"},
                        {2, 2, "Pari consecutivi  attivata", "pari consecutivi  disattivata"}};

// The item number is also the row of SchemiPariDispari from which TestoVoce draws the caption, so
// renumbering an item changes the pattern shown beside its id.
constexpr VC PariDispariV[] = {{1, 51, "", ""}, {2, 52, "", ""}, {3, 53, "", ""}, {4, 54, "", ""},
                               {5, 55, "", ""}, {6, 56, "", ""}, {7, 57, "", ""}, {8, 58, "", ""},
                               {9, 59, "", ""}, {10, 60, "", ""}, {11, 61, "", ""}};
// As with the even and odd patterns, the item number selects the caption's row, this time in
// SchemiSequele.
constexpr VC SequeleV[] = {{1, 23, "", ""}, {2, 24, "", ""}, {3, 25, "", ""}, {4, 26, "", ""},
                           {5, 27, "", ""}, {6, 28, "", ""}, {7, 29, "", ""}, {8, 30, "", ""},
                           {9, 31, "", ""}, {10, 32, "", ""}, {11, 33, "", ""}};
constexpr VG SeqMieeG[] = {{12, "Tutto attivato", true}, {13, "Tutto disattivato", false}};

constexpr VC PonteV[] = {{1, 13, "Ponte                attivata", "Ponte                disattivata"},
                         {2, 14, "Ponte Passo n  attivata", "Ponte Passo n  disattivata"}};

// Items count from 1 but the digits shown count from 0: item 3 has id 133, and TestoVoce prints
// digit 133 - 131 = 2.
constexpr VC CifraV[] = {{1, 131, "", ""}, {2, 132, "", ""}, {3, 133, "", ""}, {4, 134, "", ""},
                         {5, 135, "", ""}, {6, 136, "", ""}, {7, 137, "", ""}, {8, 138, "", ""},
                         {9, 139, "", ""}, {10, 140, "", ""}};
constexpr VG CifraG[] = {{11, "Tutto attivato", true}, {12, "Tutto Disattivato", false}};

// Numbering starts at 0, so the item number equals the row of StatiResti. The caption shows the id
// less 98: item 3 has id 103 and reads as 5.
constexpr VC RestoV[] = {{0, 100, "", ""}, {1, 101, "", ""}, {2, 102, "", ""}, {3, 103, "", ""},
                         {4, 104, "", ""}, {5, 105, "", ""}, {6, 106, "", ""}, {7, 107, "", ""}};
constexpr VG RestoG[] = {{10, "Tutto attivato", true}, {11, "Tutto disattivato", false}};

constexpr VC SimmetrieV[] = {{1, 9, "Simmetrie totali      attivato", "Simmetrie totali      disattivata"},
                             {2, 10, "Simmetrie dirette    attivato", "Simmetrie dirette    disattivata"},
                             {3, 11, "Simmetrie inverse  attivato", "Simmetrie inverse  disattivata"}};
constexpr VG SimmetrieG[] = {{4, "Tutto attivato", true}, {5, "Tutto disattivato", false}};

constexpr VC SequenzeV[] = {{1, 38, "Sequenze 1 attivato", "Sequenze 1 disattivata"},
                            {2, 39, "Sequenze 2 attivato", "Sequenze 2 disattivata"},
                            {3, 40, "Sequenze 3 attivato", "Sequenze 3 disattivata"},
                            {4, 41, "Sequenze 4 attivato", "Sequenze 4 disattivata"}};

constexpr VC SommaV[] = {{1, 111, "Somma totale attivata", "Somma totale disattivata"},
                         {2, 112, "Somma pari attivata", "Somma pari disattivata"},
                         {3, 113, "Somma dispari attivata", "Somma dispari disattivata"},
                         {4, 114, "Somma ritardi", "Somma ritardi"}};
constexpr VG SommaG[] = {{5, "Tutto attivato", true}, {6, "Tutto disattivato", false}};

constexpr VC SommaDecUnV[] = {{1, 128, "Somma Decine attivata", "Somma Decine disattivata"},
                              {2, 129, "Somma Unita attivata", "Somma Unita disattivata"},
                              {3, 130, "Somma Tot Dec.+Uni. Attivata", "Somma Tot Dec.+Uni. disattivato"}};
// Serves both MSommaDecUn and MDecUniDiff, which have three items each, so 4 and 5 are free in
// both.
constexpr VG MaiuscoleG[] = {{4, "Tutto Attivato", true}, {5, "Tutto Disattivato", false}};

// These three ids have no common offset from the item numbers, so no Base could produce them and
// the ids listed here are the sole link.
constexpr VC DecUniDiffV[] = {{1, 45, "Decine differenti attivata", "Decine differenti disattivata"},
                              {2, 62, "Unità Differenti attivata", "Unità Differenti disattivata"},
                              {3, 79, "Somma Decine Unità attivata", "Somma Decine Unità disattivata"}};

constexpr VC VorticeDV[] = {{1, 34, "Vortice diretto attivata", "Vortice diretto disattivata"},
                            {2, 35, "Bracci diretto attivata", "Bracci diretto disattivata"}};
constexpr VC VorticeIV[] = {{1, 36, "Vortice inverso attivata", "Vortice inverso disattivata"},
                            {2, 37, "Bracci inverso attivata", "Bracci inverso disattivata"}};

using TC = TestoCostruito;
// The menus refer to the arrays above through spans and own nothing, so those arrays must keep
// static storage. Where Base is not -1, the id of an item is Base plus its number: in MConsecutivi
// item 3 is 4 + 3 = 7. The same fact is thus written twice and both places must agree. An empty
// group span means the menu has no items for switching everything at once.
const MenuCondizioni MBaricentro{"BaCentroi", "BaCentroo", -1, BaricentroV, BaricentroG, TC::No};
const MenuCondizioni MCasella{"Attivacc", "Attivac", -1, CasellaV, CasellaG, TC::Casella};
const MenuCondizioni MConsTotMax{"CMTT", "CMT", 62, ConsecutiviTotMaxV, {}, TC::No};
const MenuCondizioni MConsecutivi{"Seq33", "Seq3", 4, ConsecutiviV, Seq33G, TC::No};
const MenuCondizioni MConsPron{"ConsPronostico", "ConsPron", 47, ConsPronosticoV, ConsPronosticoG, TC::No};
const MenuCondizioni MDispari{"BNVDD", "BNVD", 2, DispariV, {}, TC::No};
const MenuCondizioni MDistanza{"Distanzai", "Distanzaa", -1, DistanzaV, DistanzaG, TC::No};
const MenuCondizioni MDistanzePD{"BNVDD", "BNVD", 18, DistanzePDV, {}, TC::No};
const MenuCondizioni MGruppi{"BNVDD", "BNVD", 20, GruppiV, {}, TC::No};
const MenuCondizioni MInterruzioni{"Seq33", "Seq3", 14, InterruzioniV, Seq33G, TC::No};
const MenuCondizioni MPari{"BNVDD", "BNVD", 0, PariV, {}, TC::No};
const MenuCondizioni MPariDispari{"SeqMiee", "SeqMies", 50, PariDispariV, SeqMieeG, TC::SchemaPariDispari};
const MenuCondizioni MPonte{"BNVDD", "BNVD", 12, PonteV, {}, TC::No};
const MenuCondizioni MCifra{"ContaCifre11", "ContaCifre1", -1, CifraV, CifraG, TC::Cifra};
const MenuCondizioni MResto{"Restiaa", "restia", -1, RestoV, RestoG, TC::Resto};
const MenuCondizioni MSimmetrie{"Bulla33", "Bulla345", 8, SimmetrieV, SimmetrieG, TC::No};
const MenuCondizioni MSequenze{"Seq33", "Seq3", 37, SequenzeV, Seq33G, TC::No};
const MenuCondizioni MSequele{"SeqMiee", "SeqMies", 22, SequeleV, SeqMieeG, TC::SchemaSequele};
const MenuCondizioni MSomma{"Sommai", "Sommaa", -1, SommaV, SommaG, TC::No};
// ImpostaGruppoCondizioni recognises this menu by its name to apply a shorter span, so renaming it
// would change what its group items switch.
const MenuCondizioni MSommaDecUn{"Sommduu", "Sommdu", -1, SommaDecUnV, MaiuscoleG, TC::No};
const MenuCondizioni MDecUniDiff{"SDUD2", "SDUD", -1, DecUniDiffV, MaiuscoleG, TC::No};
const MenuCondizioni MVorticeD{"BNVDD", "BNVD", 33, VorticeDV, {}, TC::No};
const MenuCondizioni MVorticeI{"BNVDD", "BNVD", 35, VorticeIV, {}, TC::No};

constexpr int K = TipoInvariato;
// Two columns of 21 rows, numbered 0 to 20. The blank entry at row 8, column 0 keeps the grid
// full, so a lookup there still finds a cell, with an empty window name. An entry has a menu, a
// direct switch or neither, but not both. An id placed in the switch field also needs its own case
// in InterruttoreDiretto, otherwise nothing is switched.
const CellaOverview Celle[] = {
    {0, 0, "Baricentro", "CondBaricentro", 1, &MBaricentro, -1, false},
    {1, 0, "Casella", "Condizioni3", 1, &MCasella, -1, false},
    {2, 0, "Colonne filtro And", "ColonneFiltro", 1, nullptr, CondColonneFiltro, false},
    {3, 0, "Confronta Col.Vin.", "CondizUguVerticale", 46, nullptr, -1, false},
    {4, 0, "Consecutivi Tot+Max", "ConBuconero", 63, &MConsTotMax, -1, false},
    {5, 0, "Consecutivi", "CondizSequenze", 5, &MConsecutivi, -1, false},
    {6, 0, "Cosecut.Pronostico", "CondizSequenze", 48, &MConsPron, -1, false},
    {7, 0, "Ritardo Ambi", "CondizAmbo", K, nullptr, CondRitardoAmbi, false},
    {8, 0, "", "", K, nullptr, -1, false},
    {9, 0, "Dispari", "ConBuconero", 3, &MDispari, -1, false},
    {10, 0, "Distanza", "CondizioniTre", 1, &MDistanza, -1, false},
    {11, 0, "Distanze pari disp.", "ConBuconero", 19, &MDistanzePD, -1, false},
    {12, 0, "Gemelli", "CondizSola", 12, nullptr, CondGemelli, false},
    {13, 0, "Gruppi pari dispari", "ConBuconero", 21, &MGruppi, -1, false},
    {14, 0, "Interruzioni", "CondizSequenze", 15, &MInterruzioni, -1, false},
    {15, 0, "Numero di Cifre", "CondizCifree", 110, nullptr, CondNumeroDiCifre, false},
    {16, 0, "Pari", "ConBuconero", 1, &MPari, -1, false},
    {17, 0, "Pari dispari", "CondizTre", 51, &MPariDispari, -1, false},
    {18, 0, "Ritardo Somma Ambata", "CondizAmbata", 0, nullptr, CondRitardoSommaAmbata, false},
    {19, 0, "Debug", "DebuGG", K, nullptr, -1, true},
    {20, 0, "Rendimento Condiz.", "RendimentoCondizione", K, nullptr, -1, true},
    {0, 1, "Ponte", "ConBuconero", 13, &MPonte, -1, false},
    {1, 1, "Presenza Cifra", "CondizCifre", 1, &MCifra, -1, false},
    {2, 1, "Posiz. Decina Unità", "CondizCifrePerCasella", 88, nullptr, -1, false},
    {3, 1, "Resto", "CondResti", 1, &MResto, -1, false},
    {4, 1, "Quadri And Or", "ColAndOr", 1, nullptr, -1, false},
    {5, 1, "Simmetrie", "CondizSequenze", 9, &MSimmetrie, -1, false},
    {6, 1, "Sequenze", "CondizSequenze", 38, &MSequenze, -1, false},
    {7, 1, "Sequele pari disp.", "SequeleDue", 23, &MSequele, -1, false},
    {8, 1, "Somma", "CondizioneDue", 1, &MSomma, -1, false},
    {9, 1, "Distanza tra Numeri", "Condizioni4", 1, nullptr, -1, false},
    {10, 1, "Somma Decine Un.", "CondDecUnita", 0, &MSommaDecUn, -1, false},
    {11, 1, "Somma Uni.Dec. Diff.", "ConDecPiuUniDiff", K, &MDecUniDiff, -1, false},
    {12, 1, "Vortice Diretto", "ConBuconero", 34, &MVorticeD, -1, false},
    {13, 1, "Vortice Inverso", "ConBuconero", 36, &MVorticeI, -1, false},
    {14, 1, "Somme + Picchetto", "PicchettoSomma", K, nullptr, CondSommaPicchetto, false},
    {15, 1, "Ritardi Vari", "CondRitardiVari", K, nullptr, CondRitardiVariNumeri, false},
    {16, 1, "Faccio Tutto io", "RendimentoCondizioni", K, nullptr, -1, true},
    {17, 1, "Nati Stanchi", "InsCondizione", K, nullptr, -1, true},
    {18, 1, "Link", "Links", K, nullptr, -1, false},
    {19, 1, "Punti tra Condiz.", "LinksPunti", K, nullptr, -1, false},
    {20, 1, "Livelli", "livellazione", K, nullptr, -1, false},
};

// Turns a pattern into its caption by reading places 1 to 5; place 0 is not used. Codes 1, 2, 0 in
// the first three places give "P - D", or "P * D" when sequele is true.
std::string Simboli(const std::array<uint8_t, 6>& schema, bool sequele) {
    std::string s;
    for (int p = 1; p <= 5; ++p) {
        switch (schema[p]) {
        case 0: s += "D"; break;
        case 1: s += "P"; break;
        case 2: s += sequele ? " * " : " - "; break;
        // An unknown code adds nothing, so the caption just comes out shorter.
        default: break;
        }
    }
    return s;
}

}  // namespace

// The span looks at the static table, so it stays valid for the whole run and the caller has
// nothing to free.
std::span<const CellaOverview> CelleOverview() { return Celle; }

// Searches by the stored coordinates and not by position in the array, so entries may be reordered
// freely. A position outside the grid gives nullptr, while the blank cell gives a real entry.
const CellaOverview* CercaCella(int riga, int colonna) {
    for (const CellaOverview& c : Celle)
        if (c.Riga == riga && c.Colonna == colonna) return &c;
    return nullptr;
}

// Each range of ids has its own table, and the subtraction turns the id into a row: 113 reads
// StatiSomma[3], 103 reads StatiResti[3]. A non-zero entry of whatever kind counts as a value. Ids
// that match no test return false, and group items therefore leave them as they are.
bool CondizioneHaValore(const TabelleCondizioni& t, int id) {
    if (id >= 1 && id <= 64) return Qualcuno(t.StatiValori[id], 0, 5);
    if (id == CondSommaUnitaDecineDiff) return Qualcuno(t.StatiDecineUnitaDiff, 0, 10);
    if (id >= 100 && id <= 107) return Qualcuno(t.StatiResti[id - 100], 0, 8);
    if (id >= 111 && id <= 114) return Qualcuno(t.StatiSomma[id - 110], 0, 240);
    // For distances and boxes the search starts at 1, so a non-zero entry at index 0 does not
    // count as a value.
    if (id >= 115 && id <= 118) return Qualcuno(t.StatiDistanza[id - 114], 1, 50);
    if (id >= 119 && id <= 123) return Qualcuno(t.StatiCasella[id - 118], 1, 50);
    if (id >= 125 && id <= 127) return Qualcuno(t.StatiBaricentro[id - 124], 0, 50);
    // Rows start at 0 here, unlike the sums and distances, whose first id reads row 1. The span
    // goes to 59, wider than the one the group items of the same menu use.
    if (id >= 128 && id <= 130) return Qualcuno(t.StatiSommaDecUnita[id - 128], 0, 59);
    if (id >= 131 && id <= 140) return Qualcuno(t.StatiPresenzaCifra[id - 131], 0, 7);
    return false;
}

std::string TestoVoce(const TabelleCondizioni& t, const MenuCondizioni& m, const VoceCondizione& v) {
    // Only the state 1 counts as in force; another number in CondAttiva gets the caption for out
    // of force.
    const bool attiva = t.CondAttiva[v.Id] == 1;
    // There is no default, so compilers that warn about unhandled enumerators will point here when
    // TestoCostruito gains a value.
    switch (m.Costruito) {
    case TestoCostruito::No: return attiva ? v.Attivata : v.Disattivata;
    case TestoCostruito::Casella:
        return " " + std::to_string(v.Numero) + (attiva ? "° Casella attivata" : "° Casella disattivata");
    case TestoCostruito::Cifra:
        return "Presenza Cifra N° " + std::to_string(v.Id - 131) + (attiva ? "Attivato" : "Disattivato");
    case TestoCostruito::Resto:
        return " " + std::to_string(v.Id - 98) + (attiva ? " Diviso attivata" : " Diviso disattivata");
    case TestoCostruito::SchemaPariDispari:
        return Simboli(t.SchemiPariDispari[v.Numero], false) + (attiva ? "  Attivata" : "  Disattivata");
    case TestoCostruito::SchemaSequele:
        return Simboli(t.SchemiSequele[v.Numero], true) + (attiva ? "  Attivata" : "  Disattivata");
    }
    // Reached only if Costruito holds a number that is none of the enumerators; the caption is
    // then empty.
    return {};
}

// Works in both directions only on conditions that have a value. One without a value keeps its
// flag, so switching everything off can leave such a condition on if it was on before.
void ImpostaGruppoCondizioni(TabelleCondizioni& t, const MenuCondizioni& m, bool attiva) {
    for (const VoceCondizione& v : m.Voci) {
        // The string_view makes this a comparison of characters, not of pointers. For this menu an
        // entry set only at 50 does not count, although CondizioneHaValore, which looks up to 59,
        // would report it.
        const bool valore = m.Nome == std::string_view("Sommduu")
                                ? Qualcuno(t.StatiSommaDecUnita[v.Id - 128], 0, 45)
                                : CondizioneHaValore(t, v.Id);
        if (valore) t.CondAttiva[v.Id] = attiva ? 1 : 0;
    }
}

// Flips without asking whether the condition has a value; callers that care must check first, as
// InterruttoreDiretto does.
void CommutaCondizione(TabelleCondizioni& t, int id) {
    // Both ends are allowed, so CondAttiva must have an entry at MaxIdCondizione itself. Other ids
    // are ignored without notice.
    if (id < 0 || id > MaxIdCondizione) return;
    // A flag that is neither 0 nor 1 becomes 1 on the first flip.
    t.CondAttiva[id] = t.CondAttiva[id] == 1 ? 0 : 1;
}

// Checks the condition's own table first and flips only if something is set there. The result says
// that a flip took place, not that the condition is now on: switching off also returns true.
bool InterruttoreDiretto(TabelleCondizioni& t, int id) {
    bool impostata = false;
    switch (id) {
    case CondColonneFiltro:
        // The size is tested first because row 1 may not exist yet; the short circuit keeps the
        // index from going past the end.
        impostata = t.NumeriColonneFiltro.size() > 1 && Qualcuno(t.NumeriColonneFiltro[1], 1, 50);
        break;
    case CondRitardoAmbi:
        // One filled interval in rows 0 to 10 is enough, and the loop stops at the first it finds.
        for (int r = 0; r <= 10 && !impostata; ++r) impostata = Qualcuno(t.IntervalliRitardoAmbo[r], 1, 8);
        break;
    case CondGemelli: impostata = Qualcuno(t.StatiValori[CondGemelli], 0, 5); break;
    case CondNumeroDiCifre: impostata = Qualcuno(t.StatiNumeroCifre, 0, 10); break;
    case CondRitardoSommaAmbata: impostata = Qualcuno(t.StatiRitardoAmbata, 0, 210); break;
    case CondSommaPicchetto: impostata = Qualcuno(t.NumeriRighePicchetto[1], 1, 50); break;
    case CondRitardiVariNumeri:
        for (int r = 0; r <= 5 && !impostata; ++r) impostata = Qualcuno(t.IntervalliRitardiVari[r], 1, 8);
        break;
    // Ids without a direct switch leave before the flip, so a wrong id cannot change a flag.
    default: return false;
    }
    if (impostata) CommutaCondizione(t, id);
    return impostata;
}

// Tests run from top to bottom and the first match wins, so a new id must not fall inside an
// earlier range. The kind returned depends on the window: the first id of a pair, the id itself, a
// number counted within the group, or TipoInvariato.
std::optional<EditoreCondizione> EditoreDellaCondizione(int id) {
    auto e = [](std::string_view f, int tipo) { return std::optional<EditoreCondizione>({f, tipo}); };
    if (id == CondColonneFiltro) return e("ColonneFiltro", K);
    // Both ids of a pair open the window on the first of them, the same kind the grid cell sets:
    // id 2 gives 1, id 4 gives 3.
    if (id == 1 || id == 2) return e("ConBuconero", 1);
    if (id == 3 || id == 4) return e("ConBuconero", 3);
    // Several groups share this window, so the full id is passed to tell them apart. Id 12 is left
    // out of the ranges because it has a window of its own.
    if ((id >= 5 && id <= 11) || (id >= 15 && id <= 18) || (id >= 38 && id <= 41) || (id >= 48 && id <= 50))
        return e("CondizSequenze", id);
    if (id == 12) return e("CondizSola", 12);
    if (id == 13 || id == 14) return e("ConBuconero", 13);
    if (id == 19 || id == 20) return e("ConBuconero", 19);
    if (id == 21 || id == 22) return e("ConBuconero", 21);
    if (id >= 23 && id <= 33) return e("SequeleDue", K);
    if (id == 34 || id == 35) return e("ConBuconero", 34);
    if (id == 36 || id == 37) return e("ConBuconero", 36);
    if (id == 45 || id == 62 || id == 79) return e("ConDecPiuUniDiff", K);
    if (id == 46 || id == 47) return e("CondizUguVerticale", 46);
    if (id >= 51 && id <= 61) return e("CondizTre", K);
    if (id == 63 || id == 64) return e("ConBuconero", 63);
    if (id == 78) return e("CondRitardiVari", K);
    if (id >= 88 && id <= 97) return e("CondizCifrePerCasella", K);
    if (id >= 100 && id <= 107) return e("CondResti", K);
    if (id == 110) return e("CondizCifree", K);
    // The id becomes the number of its menu item: 113 gives 3, the third entry of SommaV.
    if (id >= 111 && id <= 114) return e("CondizioneDue", id - 110);
    if (id >= 115 && id <= 118) return e("CondizioniTre", id - 114);
    if (id >= 119 && id <= 123) return e("Condizioni3", id - 118);
    if (id >= 125 && id <= 127) return e("CondBaricentro", id - 124);
    // This window counts its kinds from 0, so 128 gives 0, in line with the 0 in its grid cell.
    if (id >= 128 && id <= 130) return e("CondDecUnita", id - 128);
    if (id >= 131 && id <= 140) return e("CondizCifre", K);
    if (id == 141) return e("CondizAmbata", K);
    if (id == 142) return e("CondizAmbo", K);
    if (id == 143) return e("PicchettoSomma", K);
    // Counting starts at 1 again: 145 gives 1 and 154 gives 10.
    if (id >= 145 && id <= 154) return e("Condizioni4", id - 144);
    if (id == CondColonneFisse) return e("ColonneFiltro", K);
    if (id == CondLivelli || id == CondLivelliMescolati) return e("livellazione", K);
    if (id == CondLink) return e("Links", K);
    if (id == CondLinkPunti) return e("LinksPunti", K);
    if (id == CondQuadriAndOr) return e("ColAndOr", K);
    // An id that no test above accepts has no editor, and the caller must handle the empty result.
    return std::nullopt;
}
