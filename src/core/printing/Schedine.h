// Bet slips: the marks of one slip on the page recorder for the ten slip
// models, the slip count of the columns in memory and the print run that
// records one page per slip.  Positions are slip page units: the recorder is
// scaled to 0, 0 .. 20000, 28700 (1/100 mm of a 200 x 287 mm printable area).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/app/Avvisi.h"
#include "core/printing/FileTaratura.h"
#include "core/printing/cPrinterPreview.h"

struct ImpostazioniShell;
struct ImpostazioniVarie;
struct SistemaCorrente;
struct StatoStampa;

// (slot 1..96, number 1..50) = 1 when the column placed in the slot holds the number.
using TabellaColonneSchedina = std::array<std::array<uint8_t, 51>, 97>;
// Cell 1..25 of a model's EuroNumeri block = 1 when it is marked.
using CaselleEuroNumeri = std::array<int32_t, 26>;

// The fixed design of slip models 1 to 8: panels across and down, cell
// pitches and panel gaps.
struct GeometriaSchedina {
    int32_t PannelliOrizzontali, PannelliVerticali;
    int32_t PassoX, PassoY;
    int32_t DistanzaOrizzontale, DistanzaVerticale;
};
// False for models 9 and 10 (all from the calibration) and unknown models.
bool GeometriaModello(int modello, GeometriaSchedina& g);

// The EuroNumeri block of models 1 to 8: K lines of L cells.
struct BloccoEuroNumeri {
    int32_t Righe = 0, Celle = 0;
};
BloccoEuroNumeri BloccoEuroNumeriModello(int modello);

// Fill colour of the marks: 2 grey, 3 light grey, anything else black.
int32_t ColoreInchiostro(int32_t consumo);

// Marks the cells of the chosen EuroNumeri (1..12 of `stato`) in the block of
// the model; never clears a cell.  Models 9, 10 and unknown ones have no block.
void SegnaEuroNumeriSchedina(int modello, const std::array<int16_t, 13>& stato, CaselleEuroNumeri& caselle);

// What one slip is drawn with.
struct DatiSchedina {
    int32_t StampaNumeroSchedina = 0;  // 1: the label text is written
    ValoriTaratura Taratura;
    int32_t ConsumoInchiostro = 0;
    std::string Etichetta;
    int32_t PannelliUsati = 0;  // the panels holding a column: they carry the EuroNumeri marks
};

// Draws one slip of the model varie.ModelloSchedina with the panel shape of
// `varie`: a filled mark over every cell whose number the slot's column
// holds, the EuroNumeri marks on the used panels, and the label.  For models
// 1 to 8 the model's panel arrangement is stored into `imp` first.
void DisegnaPannelloSchedina(const ImpostazioniVarie& varie, ImpostazioniShell& imp, cPrinterPreview& r,
                             const TabellaColonneSchedina& colonne, const CaselleEuroNumeri& euro,
                             const DatiSchedina& d);

// A printer that only measures: its pixels are slip units, so a slip recorded
// on it replays in slip units (the editor's picture of the marks).
class StampanteUnitaSchedina : public StampantePagine {
public:
    MisureStampante Misure() override;
    int16_t Orientamento() const override { return 1; }
    bool ImpostaOrientamento(int16_t) override { return true; }
    MetricheFont Metriche(const LogFont& f) override { return {f.Height / 2, f.Height, 0}; }
    bool StampaPagine(const cPrinterPreview&, const std::vector<int32_t>&) override { return true; }
};

// ---- slip count and print run ------------------------------------------------

inline constexpr int32_t MassimoSchedine = 32750;

struct ConteggioSchedine {
    int32_t NumeroSchedine = 0;
    int32_t ColonnePerSchedina = 0;
    int32_t ColonneDaStampare = 0;
};
// The slips the columns in memory fill with the panel values in force (0
// panels count as 1, and are stored so in `imp`).  False, with its message
// shown and StampaAnnullata set, when there is no column or more than 32,750
// slips.
bool ContaSchedine(const SistemaCorrente& s, ImpostazioniShell& imp, StatoStampa& stampa, Domande& d,
                   ConteggioSchedine& c);

// Opens the document of a slip print: portrait, the slip scale, Courier New
// 14, black on white.
void ApriDocumentoSchedine(cPrinterPreview& r);

struct LavoroSchedine {
    int32_t StampaDalNumero = 1;
    int32_t StampaAlNumero = 0;
    int32_t ColonnePerSchedina = 1;
    DatiSchedina Base;  // label flag, calibration and ink; the run sets the rest
};
// Records the slips StampaDalNumero..StampaAlNumero, one page each, from the
// columns in memory.  `paginaOccupata`: a page (the coupon) is already drawn,
// so the first slip starts a new one; a new page is only ever opened for a
// slip, so the document holds no empty page.  `dopoSchedina(n)` runs after
// each slip (n = slips drawn so far) and answers true to stop: one more slip
// of the range is then drawn and the run ends.  Sets StampaInCorso while it
// records; returns the slips drawn.  The system's cost text is left as the
// cost of the last slip's columns.
int32_t EseguiStampaSchedine(SistemaCorrente& s, const ImpostazioniVarie& varie, ImpostazioniShell& imp,
                             StatoStampa& st, cPrinterPreview& r, const LavoroSchedine& l, bool paginaOccupata,
                             const std::function<bool(int32_t)>& dopoSchedina);
// The label of a slip: "<system> =<n>= €<cost>".
std::string EtichettaSchedina(const std::string& nomeSistema, int32_t numero, const std::string& costo);

// The message of a failure that stopped a print run, by its error number.
void SegnalaErroreStampa(Domande& d, int numero, const std::string& indirizzoAssistenza);
// The paper prompt before printing slips: true for "Sì".
bool ConfermaStampaSchedine(Domande& d, const std::string& stampante);
