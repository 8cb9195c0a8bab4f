// The system listing "Stampa tabulato:": the line model every section prints
// through, the sections of the listing body in their fixed order and gates,
// the columns listing (also alone, for the windows that list a temporary
// system), the font setting andor/caratt.txt and the messages of a failed run.
//
// Lines are fixed-pitch text: Courier New at 9, 12 or 14 points on A4
// portrait pages scaled in millimetres; a line stands one pitch below the
// last, a new page starts past 275 mm.  The listing is recorded on the page
// recorder first and only then previewed or printed.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"

class cPrinterPreview;
struct ImpostazioniVarie;
struct SistemaCorrente;
struct StatoStampa;
struct TabelleCondizioni;
struct TabelleFisse;

// The run flag StatoStampa as the listing uses it: "Annulla:" pressed, and
// the print confirmed at the paper prompt.
inline constexpr int32_t TabulatoAnnullato = 100;
inline constexpr int32_t TabulatoDaStampare = 999;

// The listing window opens: its recorder previews, nothing records, nothing
// is cancelled and nothing asked of the run; it closes: nothing cancelled,
// and the recorder no longer previews for it.
void TabulatoAperto(StatoStampa& st);
void TabulatoChiuso(StatoStampa& st);
// The paper prompt confirmed: the run prints what it records.  "Annulla:"
// (or the close box of the columns-only mode): the run stops between blocks.
void ConfermaStampaTabulato(StatoStampa& st);
void AnnullaTabulato(StatoStampa& st);

// The font option "Carattere:": index 0 "Piccolo", 1 "Normale", 2 "Grande".
struct CarattereTabulato {
    int Punti = 12;              // 9, 12, 14
    int Passo = 4;               // line pitch in mm: 3, 4, 5
    int ColonneBlocco = 25;      // developed columns per block of the columns listing: 35, 25, 20
    int Indice() const { return Punti == 9 ? 0 : Punti == 14 ? 2 : 1; }
};
// The option of an index; another index gives nothing.
bool CarattereDaIndice(int indice, CarattereTabulato& c);
// The band width in characters of the band tables: 64, 78, 107 at 14, 12, 9 points.
int LarghezzaBanda(int punti);

// andor/caratt.txt: one number item, the index of the font option.  An
// unreadable file or a value outside 0..2 gives 1 ("Normale").
int LeggiCarattereTabulato(const std::filesystem::path& cartella);
// Written atomically; false when the file could not be written.
bool ScriviCarattereTabulato(const std::filesystem::path& cartella, const CarattereTabulato& c);

// A failure that ends the listing body: the run-time error number it stands
// for (9 a table value outside its range, 7 out of memory, the printer's own).
struct ErroreTabulato : std::runtime_error {
    explicit ErroreTabulato(int numero);
    int Numero;
};

// The message of a failed listing run by its error number (482/484 the
// printer text, 483 the driver, 53/62 a damaged file, any other "Errore:").
void MostraErroreTabulato(Domande& d, int numero, const std::string& indirizzoAssistenza);
// The twelve lines of the printer message, joined by line feeds.
std::string TestoErroreStampanteTabulato();

// The copies typed in "Numero copie": an empty box or "0" becomes "1"; the
// count is the number the text starts with (0 for "00").
struct CopieTabulato {
    std::string Testo;
    int32_t Copie = 1;
};
CopieTabulato CopieDaTesto(const std::string& testo);

// The listing of the current system on an open document of the recorder.
class Tabulato {
public:
    // The listing reads the system, its conditions, the settings and the fixed
    // tables, and writes the print flags.
    Tabulato(SistemaCorrente& s, StatoStampa& stampa, const TabelleCondizioni& condizioni,
             const ImpostazioniVarie& varie, const TabelleFisse& tabelle, cPrinterPreview& r,
             CarattereTabulato carattere);

    // The check boxes ChStampa 0..5: numbers in play, conditions, filter
    // columns, AND/OR frames, columns, links and point panels.
    std::array<bool, 6> Sezioni{};
    // Told of every new page (its number): the window's "N° Foglio".
    std::function<void(int32_t)> PaginaNuova;
    // Called between blocks of the columns listing: true stops the listing.
    std::function<bool()> TraBlocchi;

    // Orientation, StartDoc and the page set-up of the first page.
    void ApriDocumento();
    // The whole listing body.  Draws nothing when StampaAnnullata is set;
    // otherwise sets StampaInCorso to the system's name.  A table value
    // outside its range or a drawing failure throws ErroreTabulato.
    void CompilaTabulato(Domande& d);
    // The developed columns as blocks of numbered slips.  `soloColonne`: the
    // listing is only the columns (the mode other windows use), headed by the
    // system's name and count.  Returns false when it was stopped between blocks.
    bool ElencaColonneTabulato(Domande& d, bool soloColonne);

    // The line model.
    std::string Riga;       // the line being composed
    int Stile = 0;          // 0..6, any other draws nothing
    int Posizione = 0;      // mm of the last line on the page (0 on a new page)
    int RigheBlocco = 0;    // further lines that must fit with the next one
    int32_t Pagina = 0;     // page breaks so far
    bool ModoColonne = false;  // the columns listing runs: at 9 points lines lose 3 characters
    void StampaRiga();
    void StampaTrattino();
    const CarattereTabulato& Carattere() const { return carattere_; }

private:
    void ImpostaPagina();
    void Stampa(const std::string& riga, int stile = 0);
    // A rule that stays with the `righe` lines after it.
    void TrattinoConRighe(int righe);
    void Righe(const std::vector<std::string>& righe);
    void Prospetto();
    void NumeriInGioco();
    void SezioneCondizioni();
    void BloccoRitardi(bool ambi);
    void LineeCifreResti();
    void BloccoPicchetto();
    void ListeValori();
    void BloccoLink(bool punti);
    void BloccoColonneFiltro();
    void QuadriAndOr();
    void SezioniLivelli();
    // The band table shared by the weight-table and filter-column blocks.
    void RecordBanda(const std::string& titolo, const std::vector<int>& numeri, const std::array<std::string, 6>& celle,
                     const std::string& intestazione);
    void ChiudiBande();
    void StampaBanda();

    SistemaCorrente& s_;
    StatoStampa& stampa_;
    const TabelleCondizioni& condizioni_;
    const ImpostazioniVarie& varie_;
    const TabelleFisse& tabelle_;
    cPrinterPreview& r_;
    CarattereTabulato carattere_;
    std::array<std::string, 201> nomi_;
    int larghezza_ = 78;
    std::array<std::string, 7> banda_, gruppo_;  // 0 title, 1..6 value lines 0..5
};

// The columns a listing of the current system holds: the conditioned count
// for a difference or integral development, else the reduced one (also with
// a difference between columns, and when the first is 0).
int32_t ColonneTabulato(const SistemaCorrente& s);
