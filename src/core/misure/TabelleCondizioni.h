// The condition tables of the current system: the condition ids and their
// names, which conditions are in force, and the value, level, link,
// point-panel, filter-column, frame and weight tables that the editors fill,
// the development reads and the system file saves.
//
// Every table is plain data indexed exactly as the program has always indexed
// it: a table described as (a..b, c..d) is an array [b+1][d+1] read as
// Tabella[first][second], and the cells below the first index of a range
// (index 0 of a 1-based table) are simply never used.  No accessor stands
// between the engine and a cell.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Condition ids

enum IdCondizione : int {
    CondColonneFiltro = 0,
    CondSegniPari = 1,
    CondPariConsecutivi = 2,
    CondSegniDispari = 3,
    CondDispariConsecutivi = 4,
    CondConsecutivi4 = 5,
    CondConsecutivi3 = 6,
    CondConsecutivi2 = 7,
    CondConsecutivi2Pn = 8,
    CondSimmetrieTotali = 9,
    CondSimmetrieDiretta = 10,
    CondSimmetrieInversa = 11,
    CondGemelli = 12,
    CondPonte = 13,
    CondPontePassoN = 14,
    CondInterruzioni = 15,
    CondInterruzioniPari = 16,
    CondInterruzioniDispari = 17,
    CondInterruzioniConsecutivi = 18,
    CondDistanzePari = 19,
    CondDistanzeDispari = 20,
    CondGruppiPari = 21,
    CondGruppiDispari = 22,
    CondSequelePariDispari1 = 23,
    CondSequelePariDispari2 = 24,
    CondSequelePariDispari3 = 25,
    CondSequelePariDispari4 = 26,
    CondSequelePariDispari5 = 27,
    CondSequelePariDispari6 = 28,
    CondSequelePariDispari7 = 29,
    CondSequelePariDispari8 = 30,
    CondSequelePariDispari9 = 31,
    CondSequelePariDispari10 = 32,
    CondSequelePariDispari11 = 33,
    CondVorticeDiretto = 34,
    CondVorticeBracciDiretto = 35,
    CondVorticeInverso = 36,
    CondVorticeBracciInverso = 37,
    CondSequenze1 = 38,
    CondSequenze2 = 39,
    CondSequenze3 = 40,
    CondSequenze4 = 41,
    CondSomma3 = 42,
    CondSomma4 = 43,
    CondSomma5 = 44,
    CondDecineDifferenti = 45,
    CondConfrontoColVincenti = 46,
    CondConfrontoColVincentiPiuMeno1 = 47,
    CondConsecPronostico4 = 48,
    CondConsecPronostico3 = 49,
    CondConsecPronostico2 = 50,
    CondPariDispari1 = 51,
    CondPariDispari2 = 52,
    CondPariDispari3 = 53,
    CondPariDispari4 = 54,
    CondPariDispari5 = 55,
    CondPariDispari6 = 56,
    CondPariDispari7 = 57,
    CondPariDispari8 = 58,
    CondPariDispari9 = 59,
    CondPariDispari10 = 60,
    CondPariDispari11 = 61,
    CondUnitaDifferenti = 62,
    CondConsecutiviTot = 63,
    CondConsecutiviMax = 64,
    CondRitardiVariNumeri = 78,
    CondSommaUnitaDecineDiff = 79,
    CondNumero1Decina = 88,
    CondNumero1Unita = 89,
    CondNumero2Decina = 90,
    CondNumero2Unita = 91,
    CondNumero3Decina = 92,
    CondNumero3Unita = 93,
    CondNumero4Decina = 94,
    CondNumero4Unita = 95,
    CondNumero5Decina = 96,
    CondNumero5Unita = 97,
    CondNumero6Decina = 98,
    CondNumero6Unita = 99,
    CondRestoDiviso2 = 100,
    CondRestoDiviso3 = 101,
    CondRestoDiviso4 = 102,
    CondRestoDiviso5 = 103,
    CondRestoDiviso6 = 104,
    CondRestoDiviso7 = 105,
    CondRestoDiviso8 = 106,
    CondRestoDiviso9 = 107,
    CondNumeroDiCifre = 110,
    CondSommaTotale = 111,
    CondSommaPari = 112,
    CondSommaDispari = 113,
    CondSommaRitardi = 114,
    CondDistanzaEstrema = 115,
    CondDistanzaMinima = 116,
    CondDistanzaMassima = 117,
    CondDistanzaMedia = 118,
    CondCasella1 = 119,
    CondCasella2 = 120,
    CondCasella3 = 121,
    CondCasella4 = 122,
    CondCasella5 = 123,
    CondBaricentroTotale = 125,
    CondBaricentroPari = 126,
    CondBaricentroDispari = 127,
    CondSommaDecina = 128,
    CondSommaUnita = 129,
    CondSommaDecinaUnita = 130,
    CondPresenzaCifra0 = 131,
    CondPresenzaCifra1 = 132,
    CondPresenzaCifra2 = 133,
    CondPresenzaCifra3 = 134,
    CondPresenzaCifra4 = 135,
    CondPresenzaCifra5 = 136,
    CondPresenzaCifra6 = 137,
    CondPresenzaCifra7 = 138,
    CondPresenzaCifra8 = 139,
    CondPresenzaCifra9 = 140,
    CondRitardoSommaAmbata = 141,
    CondRitardoAmbi = 142,
    CondSommaPicchetto = 143,
    CondDistTraNumeri12 = 145,
    CondDistTraNumeri13 = 146,
    CondDistTraNumeri14 = 147,
    CondDistTraNumeri15 = 148,
    CondDistTraNumeri23 = 149,
    CondDistTraNumeri24 = 150,
    CondDistTraNumeri25 = 151,
    CondDistTraNumeri34 = 152,
    CondDistTraNumeri35 = 153,
    CondDistTraNumeri45 = 154,

    // Tags of result rows that stand for more than one condition.
    CondColonneFisse = 501,
    CondLivelli = 502,
    CondLivelliMescolati = 503,
    CondLink = 504,
    CondLinkPunti = 505,
    CondQuadriAndOr = 506,
};

// Highest index of the tables indexed by condition id.
constexpr int MaxIdCondizione = 200;

// True for the 130 ids 0..154 that are conditions (not the gaps 65..77,
// 80..87, 108, 109, 124, 144, nor the pseudo-ids).
bool EIdCondizione(int id);
// Display name of a condition or pseudo-id, blanks included; empty for a
// number that is no id.
std::string_view NomeCondizione(int id);
// The names of the link window ("Link:") and of the point-panel window
// ("Punti tra Condizioni:"): only ids 1..64, 79, 100..107, 110..123, 125..141
// and 145..154 have one; empty otherwise.
std::string_view NomeCondizioneLink(int id);
std::string_view NomeCondizionePunti(int id);

// ---------------------------------------------------------------------------
// State of one value cell

enum StatoValore : uint8_t {
    ValoreEscluso = 0,   // the column fails the condition
    ValorePresenza = 1,  // admitted
    ValoreRecupero = 2,  // admitted with one recovery at the cell's level
};

// "No limit" for the equal-points limits of the filter columns.
constexpr int32_t UgualiSenzaLimite = 11111;
constexpr int32_t MaxColonneFiltro = 10000;
constexpr int32_t MaxColonneQuadro = 1000;
constexpr int NumQuadri = 20;
constexpr int NumLink = 15;
constexpr int NumLivelli = 40;
constexpr int MaxRighePicchetto = 50;

// One row of a table of number sets: cell x (1..50) is 1 when x belongs.
using RigaNumeri = std::array<uint8_t, 51>;
// The six states of a filter column's points or run values 0..5.
using RigaValori = std::array<uint8_t, 6>;

struct TabelleCondizioni {
    // --- In force: id 0..200, exactly 1 = in force.
    std::array<uint8_t, 201> CondAttiva{};

    // --- Count conditions (ids 1..64).
    // StatiValori[id 0..100][value 0..5]: StatoValore of each value.
    std::array<std::array<uint8_t, 6>, 101> StatiValori{};
    // LivelliValori[id 0..99][value 0..5]: level 1..40 (0 none) of a recovery cell.
    std::array<std::array<int32_t, 6>, 100> LivelliValori{};
    // LivelliCondizioni[id - 100] for ids 100..200: the one level that every
    // recovery cell of the condition shares.
    std::array<int32_t, 101> LivelliCondizioni{};

    // Parity patterns SchemiPariDispari[kind 1..11][sorted position 1..5]:
    // 0 odd, 1 even, 2 not set.
    std::array<std::array<uint8_t, 6>, 12> SchemiPariDispari{};
    // Parity sequences SchemiSequele[kind 1..11][p 0..5]: p 1..5 the cells
    // (0 odd, 1 even, 2 any, 3 empty), p 0 the length (cells below 3).
    std::array<std::array<uint8_t, 6>, 12> SchemiSequele{};

    // --- Per-kind value tables ([kind][value]).
    std::array<std::array<uint8_t, 254>, 5> StatiSomma{};             // kind 1..4 (id - 110), value 0..253 (0..240 used)
    std::array<std::array<uint8_t, 51>, 5> StatiDistanza{};           // kind 1..4 (id - 114), value 0..50
    std::array<std::array<uint8_t, 51>, 6> StatiCasella{};            // position 1..5 (id - 118), value 0..50
    std::array<std::array<uint8_t, 51>, 4> StatiBaricentro{};         // kind 1..3 (id - 124), value 0..50
    std::array<std::array<uint8_t, 60>, 3> StatiSommaDecUnita{};      // kind 0..2 (id - 128), value 0..59
    std::array<std::array<uint8_t, 51>, 11> StatiDistanzaTraNumeri{}; // pair 1..10 (id - 144), value 0..50
    std::array<std::array<uint8_t, 11>, 10> StatiResti{};             // slot 0..9 (id - 100), remainder 0..10
    std::array<std::array<uint8_t, 8>, 10> StatiPresenzaCifra{};      // digit 0..9 (id - 131), count 0..7 (0..6 used)
    std::array<std::array<int32_t, 7>, 10> LivelliPresenzaCifra{};    // digit 0..9, count 0..6
    std::array<std::array<uint8_t, 11>, 10> StatiPosizioneCifra{};    // slot 0..9 (id - 88), digit 0..10 (0..9 used)
    std::array<std::array<int16_t, 11>, 10> LivelliPosizioneCifra{};  // slot 0..9 (id - 88), digit 0..10
    std::array<uint8_t, 11> StatiNumeroCifre{};                       // id 110, value 0..10
    std::array<int32_t, 11> LivelliNumeroCifre{};
    std::array<uint8_t, 11> StatiDecineUnitaDiff{};                   // id 79, value 0..10
    std::array<uint8_t, 11> LivelliDecineUnitaDiff{};
    std::array<int32_t, 211> StatiRitardoAmbata{};                    // id 141, value 0..210

    // Range tables.  k 1..8: Min and Max of admitted ranges 1, 2, 3, then of
    // the recovery range; a range counts when its Max is above 0.
    std::array<std::array<int32_t, 9>, 11> IntervalliRitardoAmbo{};   // id 142, row 0..10, k 1..8
    std::array<int32_t, 11> LivelliRitardoAmbo{};                     // row 0..10
    // id 78, row 0..5 (Usciti, Frequenza, Ritardo, Ritardo Max, Ciclo,
    // %Uscita), k 1..8; fixed point in ten-thousandths (12.5 is 125000).
    std::array<std::array<int64_t, 9>, 6> IntervalliRitardiVari{};
    std::array<int32_t, 6> LivelliRitardiVari{};                      // row 0..5

    // --- Weight tables ("picchetto"), id 143.
    std::array<std::array<int32_t, 51>, 11> ValoriPicchetti{};        // table 1..10, number 1..50
    int32_t NumRighePicchetto = 0;                                    // rows in use, 0..50
    std::array<uint8_t, 50> PicchettoRiga{};                          // row r at r - 1: weight table 1..10, 0 the plain sum
    // IntervalliPicchetto[row 1..50][k 0..19]: k 0..4 Min of the five admitted
    // ranges, 5..9 their Max, 10..14 Min of the five recovery ranges, 15..19 their Max.
    std::array<std::array<int32_t, 20>, 51> IntervalliPicchetto{};
    std::array<std::array<uint8_t, 6>, 51> LivelliPicchetto{};        // row 1..50, recovery range 1..5
    std::array<RigaNumeri, 51> NumeriRighePicchetto{};                // row 1..50, number 1..50

    // --- Recovery levels 1..40 (0 = no level).
    std::array<int32_t, 41> LivelliMin{};
    std::array<int32_t, 41> LivelliMax{};
    // LivelliMescolati[level j 0..40][mixed level i 0..40]: 1 = j belongs to i.
    std::array<std::array<uint8_t, 41>, 41> LivelliMescolati{};
    std::array<int32_t, 41> LivelliMescolatiMin{};
    std::array<int32_t, 41> LivelliMescolatiMax{};

    // --- Filter columns (id 0).  The three row tables hold rows 0..n+1
    // (n = NumColonneFiltro); filter column c is row c.
    int32_t NumColonneFiltro = 0;
    std::vector<RigaNumeri> NumeriColonneFiltro = std::vector<RigaNumeri>(2);
    std::vector<RigaValori> PuntiColonneFiltro = std::vector<RigaValori>(2);
    std::vector<RigaValori> ConsecutiviColonneFiltro = std::vector<RigaValori>(2);
    // LivelliColonneFiltro[side 0..1][column 0..10000][value 0..5]; side 0
    // the points cell, side 1 the run cell.
    std::array<std::array<std::array<uint8_t, 6>, MaxColonneFiltro + 1>, 2> LivelliColonneFiltro{};
    // Equal-points limits (index 0..5); a Max of UgualiSenzaLimite is no limit.
    std::array<int32_t, 6> PuntiUgualiMin{};
    std::array<int32_t, 6> PuntiUgualiMax{};
    std::array<int32_t, 6> ConsecutiviUgualiMin{};
    std::array<int32_t, 6> ConsecutiviUgualiMax{};

    // --- AND/OR frames 1..20 (index 0 unused except in QuadriInOrDaIndovinare).
    std::array<uint8_t, 21> QuadriAttivi{};
    std::array<uint8_t, 21> QuadriInOrDaIndovinare{};  // k 0..20: exactly k satisfied OR frames allowed
    std::array<uint8_t, 21> LogicaQuadri{};            // 1 AND, 0 OR
    std::array<int16_t, 21> IndovinateMin{};
    std::array<int16_t, 21> IndovinateMax{};
    std::array<int16_t, 21> PuntiTraMin{};
    std::array<int16_t, 21> PuntiTraMax{};
    std::array<int32_t, 21> NumColonneQuadri{};        // 0..1000
    // NumeriQuadro[f 1..20]: rows 0..NumColonneQuadri(f) (row 0 unused);
    // cell (c, x) is 1 when number x belongs to column c of frame f.  A frame
    // read with no column keeps whatever rows it had.
    std::array<std::vector<RigaNumeri>, 21> NumeriQuadro{};
    // PresenzeQuadri[f 1..20][c 1..1000][hits 0..5]: 1 when that hit count is allowed.
    std::array<std::array<RigaValori, MaxColonneQuadro + 1>, 21> PresenzeQuadri{};

    // --- Links 1..15 and point panels 1..15.
    std::array<std::array<int16_t, 201>, 16> CondizioniLink{};        // [link][id]: id when it belongs, else 0
    std::array<uint8_t, 16> LinkInUso{};
    std::array<std::array<int16_t, 16>, 2> ErroriAmmessiLink{};       // [0 "Da" / 1 "A"][link]
    std::array<uint8_t, 201> LinkDellaCondizione{};                   // highest link holding the id, 0 none
    std::array<std::array<int16_t, 201>, 16> CondizioniQuadroPunti{}; // [panel][id]
    std::array<uint8_t, 16> QuadroPuntiInUso{};
    std::array<std::array<int16_t, 16>, 2> PuntiIndovinatiQuadro{};   // [0 "Da" / 1 "A"][panel]
    std::array<uint8_t, 201> CondizioneInQuadroPunti{};
    int32_t ErroriTraLinkDa = 0;
    int32_t ErroriTraLinkA = 0;
    int32_t LinkSbagliatiDa = 0;
    int32_t LinkSbagliatiA = 0;
    int32_t QuadriPuntiSbagliatiDa = 0;
    int32_t QuadriPuntiSbagliatiA = 0;

    // --- Last winning columns compared (shape conditions).
    std::array<int32_t, 52> NumeriColonneConfronto{};  // element n (1..50) is n when drawn, else 0
    int16_t NumColonneConfronto = 0;

    // Default patterns of the parity-run conditions: every position not set.
    void SchemiPredefiniti();
    // The tables of a program just started: the default patterns and no
    // equal-points limit.
    void ValoriIniziali();
    // What a new empty system holds.  Keeps LivelliCondizioni, PuntiTraMin,
    // PuntiTraMax, the six link and panel totals and the compared columns.
    void AzzeraPerNuovoSistema();
    // Re-creates the three filter-column row tables with rows 0..righe.
    void DimensionaColonneFiltro(int32_t righe);
};

// ---------------------------------------------------------------------------
// Recovery levels

// The levels carried by recovery cells and ranges of the conditions in
// force, counted once before each development.
struct LivelliInUso {
    std::array<int32_t, 41> Conteggio{};  // level 1..40 -> recovery cells carrying it
    int LivelloMassimo = 0;               // highest level in use (0 none)
    int MescolatoMassimo = 0;             // highest mixed level with a member among 1..40
    bool InUso(int livello) const { return Conteggio[livello] > 0; }
};

LivelliInUso ContaLivelliInUso(const TabelleCondizioni& t);

// The level test of a column that passed every condition: `recuperi[L]` is the
// column's recovery count at level L (1..40).  False when a level in use lies
// outside LivelliMin..LivelliMax, or a mixed level's sum outside its limits.
bool SuperaLivelli(const TabelleCondizioni& t, const LivelliInUso& uso, const std::array<int32_t, 41>& recuperi);
