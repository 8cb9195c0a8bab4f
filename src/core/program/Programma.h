// The program state: one object made by main and handed by reference to every
// window.  It holds the program folder, the settings, the tables built once,
// the current system and its condition tables.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/RisultatiAnalisi.h"
#include "core/app/Impostazioni.h"
#include "core/app/TabelleFisse.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/crossword/Cruciverba.h"
#include "core/printing/StatoStampa.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/Azzeramenti.h"
#include "core/system/SistemaCorrente.h"

// Windows that show the current system register here to hear of its resets.
class AscoltatoreSistema {
public:
    virtual ~AscoltatoreSistema() = default;
    virtual void SviluppoAzzerato() {}
    virtual void SistemaAzzerato() {}
    // The search settings have closed: the working archive may hold other draws.
    virtual void ArchivioInGiocoCambiato() {}
};

// What the start finds of the data folder, once, before the shipped files are
// copied into it (EsaminaCartellaDati): every later step of the start, and the
// exit, go by this answer.
struct CartellaDatiAllAvvio {
    bool Esaminata = false;
    // Something of the program's stands in the data folder: a file anywhere
    // in it (the master alone, which a user may bring to a first start, does
    // not count) or one of its folders is a link the user made.  The shipped
    // sample archive then never fills it.
    bool Usata = false;
    // A folder of the program (its name, "nebu") and where its link leads ("" for
    // a folder of its own).
    struct Cartella {
        std::string Nome;
        std::filesystem::path Destinazione;
    };
    // Links that lead to no folder (a disk not connected): nothing is copied
    // into them, nor written there by the exit.
    std::vector<Cartella> SenzaDestinazione;
    // Folders found empty on a used data folder, though shipped files belong
    // there (a disk not mounted at them): filled only when the user agrees.
    std::vector<Cartella> Vuote;
    // The folders the shipped files are not copied into: those leading
    // nowhere, and the empty ones the user did not want filled.
    std::vector<std::string> NonRiempite;
};

// The state implements the resets the procedures below it call (their bodies
// are in core/program/Azzeramenti.h).
struct Programma : Azzeramenti {
    // `cartella` is the program folder; `maxColonne` the capacity of the column
    // store (tests use a small one).  The store is allocated by AvviaProgramma.
    explicit Programma(std::filesystem::path cartella, int32_t maxColonne = ColonneSviluppate::CapacitaNormale);

    // Absolute path of a file named relative to the program folder ("nebu/varie.csv").
    std::filesystem::path Percorso(std::string_view relativo) const { return Cartella / std::filesystem::path(relativo); }

    std::filesystem::path Cartella;
    int32_t MaxColonneRichiesto;

    TabelleFisse Tabelle;
    ImpostazioniShell Impostazioni;
    ImpostazioniVarie Varie;
    // Lines of nebu/varie.csv the start-up could not read (told once the program is ready).
    RigheImpostazioniErrate VarieErrate;
    // The other settings files that did not read as their format (told once
    // the program is ready; their values not read keep their defaults).
    std::vector<std::string> ImpostazioniDanneggiate;
    // Those of them not read because they pass the size cap of their kind.
    std::vector<std::string> ImpostazioniTroppoGrandi;
    // Why no file can be made in the program folder (an error number, 0 when
    // it can be written), found at start-up and told once the program is ready.
    int CartellaNonScrivibile = 0;
    // Files the start could not read and left as they were (relative to the
    // program folder), told once the program is ready.
    std::vector<std::string> FileNonLettiAllAvvio;
    // What the start found of the data folder before anything was copied into it.
    CartellaDatiAllAvvio CartellaDati;
    // What the start found of the master and did, whose notices
    // (MessaggiArchivioAllAvvio) are told once the program is ready.
    ArchivioAllAvvio AvvioArchivio;
    SistemaCorrente Sistema;
    TabelleCondizioni Condizioni;
    StatisticheSistema Statistiche;
    StatoEditori Editori;  // the condition editors' shared state
    // Draw count and delay tables of the working archive (RitardiAmbata among
    // them: computed at start-up, replaced by the delays a system file holds).
    TabelleArchivio Archivio;
    StatoRidotti Ridotti;
    // Print flags, the printer chosen for printouts and its settings.
    StatoStampa Stampa;
    // The winning column of the checks (index 1..50): 1 drawn, 0 not drawn, 2
    // shown but not counted as drawn.  It outlives the windows that mark it.
    std::array<int32_t, 51> NumeriVincenti{};
    // The saved results of the analysis charts of the developed system.
    RisultatiAnalisi Analisi;
    // The crossword schema being edited and what its line systems count.
    StatoCruciverba Cruciverba;

    // Run state shared by the windows.
    bool SviluppoInCorso = false;
    int32_t InterrompiSviluppo = 0;  // 1: the run in progress must stop, or the last run was cancelled or failed
    int32_t StopRicalcolo = 0;       // 100 once the exit closes every window
    bool RicalcoloInCorso = false;   // an immediate recount is developing
    int32_t ParametroComune = 0;
    uint8_t AttivazioniCambiate = 0;  // 1 once an activation popup changed CondAttiva or QuadriAttivi
    int32_t SoloCalcoloInCorso = 0;
    std::string PercorsoScelto;      // path chosen in the last file dialog
    // The folder each file filter of the dialogs was last used in with
    // success, this run: a file opened, or a file saved once it was written.
    std::map<std::string, std::string> CartellePerFiltro;
    // The file last chosen in a save dialog and that dialog's filter, until
    // the file is written.
    std::string FileDaScrivere, FiltroDaScrivere;
    int16_t CopieStampa = 1;

    std::vector<AscoltatoreSistema*> Ascoltatori;
    void Registra(AscoltatoreSistema* a) { Ascoltatori.push_back(a); }
    void Rimuovi(AscoltatoreSistema* a);

    void AzzeraSviluppo() override;
    void AzzeraSistema() override;
    void AzzeraStatisticheSistema() override;
};
