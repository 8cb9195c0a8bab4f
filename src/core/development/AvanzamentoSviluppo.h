// What the progress of a development draws: on which window, how wide the
// bar, the label "Sistema" with the count, and the three counters of the
// forecast window.  The windows' progress callbacks compute it here and only
// draw it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct SistemaCorrente;

// The window that started a run (FinestraCalcolo): it shows the progress.
enum CodiceFinestraCalcolo : int {
    CalcoloPronostico = 0,
    CalcoloColonneFiltro = 1,
    CalcoloConBuconero = 2,
    CalcoloCondBaricentro = 3,
    CalcoloCondizCifre = 4,
    CalcoloCondizCifree = 5,
    CalcoloCondizioneDue = 6,
    CalcoloCondizioniTre = 7,
    CalcoloCondizioni3 = 8,
    CalcoloCondDecUnita = 9,
    CalcoloCondizSequenze = 10,
    CalcoloCondizTre = 11,
    CalcoloCondResti = 12,
    CalcoloSequeleDue = 13,
    CalcoloSequele1 = 14,
    CalcoloLinks = 15,
    CalcoloLinksPunti = 16,
    CalcoloColAndOr = 17,
    CalcoloLivellazione = 18,
    CalcoloStatComputer = 19,
    CalcoloInsCondizione = 20,
    CalcoloCondizSola = 21,
    CalcoloCondizUguVerticale = 22,
    CalcoloSenzaAvanzamento = 23,
    CalcoloColonneFiltroUguali = 24,
    CalcoloCondizCifrePerCasella = 25,
    CalcoloCondRitardiVari = 78,
    CalcoloConDecPiuUniDiff = 79,
    CalcoloCondizAmbata = 141,
    CalcoloCondizAmbo = 142,
    CalcoloPicchettoSomma = 143,
    CalcoloCondizioni4 = 144,
};

// Full width of the progress bar in twips: 4290 on the forecast window, 2400 on the others.
constexpr int LarghezzaBarraPronostico = 4290;
constexpr int LarghezzaBarraEditor = 2400;

// A colour of the "Col. ridotte" counter of the forecast window.
enum class ColoreContatore : uint8_t {
    Invariato,    // leave it as it is
    RosaChiaro,   // no reduction by guarantee: red 255, green 192, blue 192
    CianoChiaro,  // a guarantee or a difference between columns: red 128, green 255, blue 255
};

struct DisegnoAvanzamento {
    bool Disegna = false;          // false: ColonneEsaminate < 1, nothing changes
    bool Barra = false;            // the code's window has a bar (a listed code other than 23)
    bool DueFinestre = false;      // code 24: "Somma punti uguali:" and the filter-column editor
    double AvanzamentoCalcolo = 0; // bar width in twips, to the nearest ten-thousandth, not capped
    bool Etichetta = false;        // LabSegno is written (listed codes other than 0 and 23)
    std::string LabSegno;          // "Sistema" and the count
    std::string ColonneCondizionate, ColonneRidotte, ColonneEliminate;  // Labba(4), (3), (5); empty: leave
    std::string ColonneFinali;     // status bar "Colonne finali = ..."; empty: leave
    // The re-working's guarantee under "Gar." (Labba(7); empty: leave) and
    // the colour of "Col. ridotte" on the forecast window.
    std::string Garanzia;
    ColoreContatore ColoreRidotte = ColoreContatore::Invariato;
    // The cost label Labba(2); nullopt: leave.
    std::optional<std::string> Costo;
    // Drawn on the forecast window whatever window started the run (the
    // orthogonal run): the bar at the forecast's scale, never on the starter's.
    bool SoloPronostico = false;
};

// The drawing of one progress step: `esaminate` columns examined out of the
// C(n,5) of the `n` numbers in play.
DisegnoAvanzamento MostraAvanzamento(const SistemaCorrente& s, int finestraCalcolo, int64_t esaminate, int n);

// The drawing of a step counted in columns of the system itself (those that
// hold every fixed number), as a road that takes a design whole counts them:
// `esaminate` of `totale`.  Nothing while none was examined or the total is
// below 1.
DisegnoAvanzamento MostraAvanzamentoSistema(const SistemaCorrente& s, int finestraCalcolo, int64_t esaminate,
                                            int64_t totale);

// The drawing of the coverage reduction's progress: the bar is the share of
// the conditioned columns represented so far, the label counts the
// conditioned columns (integral set-ups) or the kept ones, and the third
// counter is the represented columns less the kept ones.  Nothing is drawn
// while no column is conditioned or represented.
DisegnoAvanzamento MostraAvanzamentoRiduzione(const SistemaCorrente& s, int finestraCalcolo, int64_t rappresentate);

// The guarantee label and the colour of "Col. ridotte" of a re-working run,
// from its set-up: below a guarantee 6 - TipoSviluppo on light red, a
// guarantee on light cyan (its label left), a difference between columns
// "0" on light cyan.  Only Garanzia and ColoreRidotte are filled.
DisegnoAvanzamento GaranziaRielaborazione(const SistemaCorrente& s);

// The drawing of one progress step of a re-working run: `lette` candidates
// read of the `totale` columns of the open system, the count after "Sistema"
// the kept columns once there are any, else the accepted ones; the third
// counter is the candidates read less that count.  Nothing while no
// candidate was read or the total is below 1.
DisegnoAvanzamento MostraAvanzamentoRielaborazione(const SistemaCorrente& s, int finestraCalcolo, int64_t lette,
                                                   int64_t totale);
