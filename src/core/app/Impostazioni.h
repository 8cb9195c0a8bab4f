// Settings kept between runs: the shell settings (window positions, printers,
// compare-window range, slip calibration values) and the options of the
// set-up (nebu/varie.csv).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct ImpostazioniShell {
    // Two slots per window (Left, Top in twips); slots 21 and 22 hold options.
    std::array<int32_t, 121> PosizioniFinestre{};
    int32_t SelezioneEntroLimiti = 0;

    std::string StampanteSchedine;
    std::string StampanteTabulato;
    std::string StampanteCedolina;
    std::string StampanteCedolinaBis;

    int32_t ColonnaStatA = 0;
    int32_t ColonnaStatDa = 0;
    int32_t UltimaColonnaConfronto = 0;

    // Kept from the slip calibration file (nebu/<NomeTaratura>.txx).
    int32_t DistanzaPannelliVerticale = 0;
    int32_t DistanzaPannelliOrizzontale = 0;
    int32_t PannelliVerticali = 0;
    int32_t PannelliOrizzontali = 0;
};

struct ImpostazioniVarie {
    int64_t CostoColonna = 0;  // ten-thousandths
    int32_t ModoFinestraCondizioni = 0;  // bit 0: "Condizioni sul sistema"; bit 1: live statistics
    int32_t SalvaColonneConSistema = 0;
    uint8_t AvvisaFineCalcolo = 0;
    uint8_t SceltaSuonoFine = 0;
    int32_t NumeroConcorso = 0;
    uint8_t MescolaColonne = 0;
    uint8_t CalcoloReale = 0;
    uint8_t CalcoloImmediato = 0;
    std::string NomeTaratura;
    int16_t ModelloSchedina = 0;
    int32_t CoppieEuroNumeri = 1;  // extra-number pairs each column is played with

    // Panel shape of the chosen slip model (nebu/<NomeTaratura>.txr).
    int32_t RighePannello = 0;
    int32_t ColonnePannello = 0;
    std::array<std::array<int32_t, 23>, 23> FormaPannello{};
};

// The position rule of every window: a stored (Left, Top) is used, and a
// window's own position stored, only while Left < screen width - 1500 and
// Top < screen height - 2000 (twips, strict).
bool PosizioneValida(int32_t left, int32_t top, int32_t larghezzaSchermo, int32_t altezzaSchermo);

// Shell settings: nebu/quadri.csv, nebu/stampante.csv, nebu/couscit2.txt.
// Missing or short files leave the values they would fill as they were.  A
// bad item (a number that is none, a printer name holding control bytes,
// more than the file holds) keeps its value, the good ones are read, and the
// file is returned among those that do not read as their format.
std::vector<std::string> LeggiImpostazioni(const std::filesystem::path& cartella, ImpostazioniShell& imp);
// Writes the three files (each replaced whole, and only when its bytes
// change: ScriviSeCambiato); the positions file only when
// `soloSenzaPosizioni` is 0, which is then set to 0.  Returns the Italian text
// of the first failure, empty when all went well.
std::string SalvaImpostazioni(const std::filesystem::path& cartella, ImpostazioniShell& imp, int32_t& saltaPosizioni);
// Calibration values 9..12 of nebu/<nomeTaratura>.txx.  True when the file
// holds an item that is no number (a short file is no damage): the values
// not yet read keep what they held.
bool LeggiTaratura(const std::filesystem::path& cartella, const std::string& nomeTaratura, ImpostazioniShell& imp);
// Whether a settings text holds a byte no settings file writes (a control
// byte other than the tab).
bool HaByteDiControllo(std::string_view testo);

// Lines of nebu/varie.csv that could not be read: present but holding no
// value for their item (or perhaps another item's, in a file of another line
// count), or missing at the end of a short file.
struct RigheImpostazioniErrate {
    std::vector<int> Errate;
    std::vector<int> Mancanti;
    // The file's line count, when it is not the seventeen lines the writers
    // write and the missing lines alone do not tell it; otherwise 0.
    int RigheNelFile = 0;
    // The file was beyond the size of its kind, and not read: it is named
    // among the damaged settings files.
    bool TroppoGrande = false;
};

// nebu/varie.csv, each of lines 1..12 on its own: a bad or missing line gives
// its item the default (cost 0.50, contest 1, the condition-window mode, the
// column saving and the real count 0; the others keep their value) and is
// returned; every good line is kept.  A file that lost or gained a line in the
// middle gives the default to every item from the first one that may have
// moved.  No file gives the defaults (slip model 1 as well), reported as
// nothing.
RigheImpostazioniErrate LeggiImpostazioniVarie(const std::filesystem::path& cartella, ImpostazioniVarie& v);
// The start-up message naming the file and its bad lines; false when none.
struct Messaggio;
bool MessaggioImpostazioniErrate(const RigheImpostazioniErrate& e, Messaggio& m);
// The start-up message naming the other settings files that did not read as
// their format (each once); false when none.  Those of `troppoGrandi` among
// them were not read because they pass the size cap of their kind
// (MassimoImpostazioni): the message says so of them ("Impostazioni troppo
// grandi:", or "Impostazioni non lette:" beside damaged ones), not that they
// are damaged.
bool MessaggioImpostazioniDanneggiate(const std::vector<std::string>& file, Messaggio& m,
                                      const std::vector<std::string>& troppoGrandi = {});
// Writes the seventeen lines; `concorsoTesto` replaces line 6 when not empty
// (the set-up dialog writes the text of its contest box); a file already
// holding those bytes is left as it is (ScriviSeCambiato).  Returns the
// Italian text of the failure, empty when the file was written or left.
std::string SalvaImpostazioniVarie(const std::filesystem::path& cartella, const ImpostazioniVarie& v,
                                   const std::string& concorsoTesto = "");

// Numeric value of a text as the old files read it: leading blanks skipped, a
// point as decimal separator, digits up to the first character that does not
// belong to a number; the result in ten-thousandths.
int64_t ValoreMonetario(const std::string& testo);
// Plain text of a money amount: " 0.5", "-1.25", " 2" (sign position, point, no trailing zeros).
std::string TestoMonetario(int64_t decimillesimi);
