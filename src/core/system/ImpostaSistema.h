// The set-up of the current system as the dialog "Imposta sistema:" edits it:
// the window works on copies, taken when it opens and applied on "OK" only.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

class Azzeramenti;
struct ImpostazioniShell;
struct ImpostazioniVarie;
struct SistemaCorrente;

// One entry of the list of orthogonal types.
struct TipoOrtogonaleVoce {
    const char* Testo;
    int32_t Tipo;         // TipoOrtogonale
    int32_t Garanzia;     // CodiceSistema
    int32_t Su;           // numbers per row of the design
    int32_t TipoSviluppo; // taken when the type changes to this one; 0 = unchanged
};
const std::array<TipoOrtogonaleVoce, 9>& TipiOrtogonali();

struct CopieImpostazione {
    int32_t Tipo = 1;               // 1 "  Integrale" .. 5 " Garanzia 1"
    int32_t Differenza = 5;         // 2..5
    bool ConDifferenza = false;     // "Differenza  tra Colonne:"
    bool Ortogonale = false;        // "Sviluppo Ortogonale"
    int32_t VoceOrtogonale = 0;     // entry of the list, -1 when its text was typed over
    int32_t Copertura = 250;        // slider, tenths of a percent (11..1000)
    std::string TestoCopertura;     // empty when the stored coverage is out of range
    bool MostraCondizioni = false;  // bit 0 of ModoFinestraCondizioni
    bool StatisticheRicalcolo = false;  // bit 1
    uint8_t CalcoloImmediato = 0;
    uint8_t CalcoloReale = 0;
    uint8_t MescolaColonne = 0;
    int32_t SalvaColonneConSistema = 0;
    uint8_t AvvisaFineCalcolo = 0;
    uint8_t SceltaSuonoFine = 0;
    int64_t CostoColonna = 0;       // ten-thousandths
    int16_t ModelloSchedina = 1;
    int16_t ModelloAllApertura = 1;  // "I.S." applies the model before "OK" does
    std::string Concorso;           // the text of the contest box
};

// Takes the copies and makes the corrections the opening makes in the
// program-wide state (they stay even after "Annulla"): the slip model into
// 1..10, CalcoloReale 1, a coverage below 1 made 100, the difference taken
// from a CodiceSistema above 20, a TipoSviluppo outside 1..5 made 1, no
// orthogonal type during a re-working.
CopieImpostazione ApriImpostazione(SistemaCorrente& s, ImpostazioniVarie& v);

// The slip model becomes the program's: its calibration name, its panel shape
// (ScegliModelloSchedina) and its panel arrangement.  "OK" applies a changed
// model so; "I.S." applies the chosen one at once, before its calibration
// editor opens, so that the editor works on that model's files.  `cartella`
// is the program folder.
void ApplicaModelloSchedina(ImpostazioniVarie& v, ImpostazioniShell& impostazioni,
                            const std::filesystem::path& cartella, int16_t modello);

struct EsitoImpostazione {
    bool Cambiato = false;           // "Ok": the development set-up changed
    bool FileRiscritto = false;      // nebu/varie.csv was written
    bool OrtogonaleApplicato = false;  // the re-working of a saved system ended
    std::string Garanzia = "5";      // "Gar." label
    std::string Su = "5";            // "Su." label
    std::string Errore;              // Italian text of a failed write of nebu/varie.csv
};

// "OK": applies the copies, rewrites nebu/varie.csv when anything changed and
// drops a developed result when the set-up changed.
EsitoImpostazione ApplicaImpostazione(SistemaCorrente& s, ImpostazioniVarie& v, ImpostazioniShell& impostazioni,
                                      const std::filesystem::path& cartella, Azzeramenti& azzera,
                                      const CopieImpostazione& c);

// The cost button: +/- 0.10 within 0.20 .. 59.90.
int64_t CambiaCostoColonna(int64_t costo, bool aumenta);
// The contest box after a change: empty or below 1 -> "1", above 500 -> "500".
std::string CorreggiConcorso(const std::string& testo);
// The coverage text of a slider value: "25", "99.5", "1.1".
std::string TestoCopertura(int32_t decimi);
