// The forms of the archive procedures that take the whole program state, for
// the windows, which hold it: each hands the procedure the program folder and,
// where it reads or writes them, the archive tables.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/archive/AggiornamentoArchivio.h"
#include "core/archive/ArchiviPersonali.h"
#include "core/archive/CopiaArchivio.h"
#include "core/archive/EditorArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"

// The statistics of the working archive.
inline bool ArchivioF(Programma& p) { return ArchivioF(p.Archivio, p.Cartella); }
// The call inside passes two arguments, so overload resolution picks the archive procedure and not
// this form again. The other forms here rely on the same difference in their parameters.
inline bool ContaConcorsi(Programma& p) { return ContaConcorsi(p.Archivio, p.Cartella); }
inline bool CalcolaRitardiNumeri(Programma& p) { return CalcolaRitardiNumeri(p.Archivio, p.Cartella); }
inline bool AmbataC(Programma& p) { return AmbataC(p.Archivio, p.Cartella); }
inline bool RitardiVari(Programma& p) { return RitardiVari(p.Archivio, p.Cartella); }
// Gives no result, unlike the forms above, so a caller has nothing to test here.
inline void CalcolaStatisticheArchivio(Programma& p) { CalcolaStatisticheArchivio(p.Archivio, p.Cartella); }

// The choice of the working archive.
inline ArchivioAllAvvio SeguiArchivioMasterAllAvvio(Programma& p) {
    // Called alone (not from the start): the data folder as it stands.
    if (!p.CartellaDati.Esaminata) p.CartellaDati = EsaminaCartellaDati(p.Cartella, {});
    // An examination already made by the start is kept, because it tells whether the folder was
    // used before the shipped files were copied in; a later look could answer differently.
    return SeguiArchivioMasterAllAvvio(p.Archivio, p.Cartella, p.CartellaDati.Usata);
}
// Only the folder is handed on, so the archive tables in `p` stay as they are and the lines go to
// the caller's `righe`.
inline bool LeggiArchivioMaster(const Programma& p, std::vector<std::string>& righe) {
    return LeggiArchivioMaster(p.Cartella, righe);
}
// The master's lines come from the caller and are not read again here.
inline std::string SelezionaConcorsi(Programma& p, const std::vector<std::string>& master,
                                     const ImpostazioniRicerca& imp) {
    return SelezionaConcorsi(p.Archivio, p.Cartella, master, imp);
}
// Hands over p.Archivio, so the working archive can change; CaricaArchivioPersonale gets only the
// folder and leaves those tables alone.
inline std::string ApriArchivioPersonale(Programma& p, const std::string& nome) {
    return ApriArchivioPersonale(p.Archivio, p.Cartella, nome);
}
inline std::string ConfermaRicerca(Programma& p, const std::vector<std::string>& master,
                                   const ImpostazioniRicerca& imp) {
    return ConfermaRicerca(p.Archivio, p.Cartella, master, imp);
}
inline std::string ApriEChiudiRicerca(Programma& p, const std::string& nome) {
    return ApriEChiudiRicerca(p.Archivio, p.Cartella, nome);
}
// Nothing in `p` is consulted for `archivioModificato`: the caller has to keep track of it.
inline void ChiudiRicerca(Programma& p, bool archivioModificato) {
    ChiudiRicerca(p.Archivio, p.Cartella, archivioModificato);
}

// The personal archives.
inline std::vector<std::string> ElencaArchiviPersonali(const Programma& p) {
    return ElencaArchiviPersonali(p.Cartella);
}
inline bool CaricaArchivioPersonale(const Programma& p, const std::string& nome, std::vector<RigaPersonale>& righe) {
    return CaricaArchivioPersonale(p.Cartella, nome, righe);
}
// The rows saved are the caller's `righe`, not the tables of p.Archivio.
inline std::string SalvaMioArchivio(const Programma& p, Domande& d, const std::string& nome,
                                    const std::vector<RigaPersonale>& righe, const std::vector<bool>& segnate) {
    return SalvaMioArchivio(p.Cartella, d, nome, righe, segnate);
}
inline bool EliminaArchivioPersonale(const Programma& p, Domande& d, const std::string& nome) {
    return EliminaArchivioPersonale(p.Cartella, d, nome);
}

// The archive editor and its export.
inline ArchivioEditor CaricaArchivioEditor(const Programma& p) { return CaricaArchivioEditor(p.Cartella); }
// The editor's archive is a separate object held by the caller. Saving it does not touch
// p.Archivio, which keeps what it held until it is read again.
inline std::string SalvaArchivio(const Programma& p, Domande& d, const ArchivioEditor& a) {
    return SalvaArchivio(p.Cartella, d, a);
}
// Both paths have the same type, so swapping them would still compile: the program folder goes
// first, the caller's `cartella` second.
inline std::string EsportaPubblicazione(const Programma& p, const std::filesystem::path& cartella,
                                        const std::string& oggi) {
    return EsportaPubblicazione(p.Cartella, cartella, oggi);
}

// The backup copy and the download.
inline std::string CopiaDiRiservaArchivio(const Programma& p, const std::filesystem::path& cartella) {
    return CopiaDiRiservaArchivio(p.Cartella, cartella);
}
// Works on the folders alone: after a restore the tables in p.Archivio are still those loaded
// before it.
inline ControlloCopia RipristinaArchivio(const Programma& p, Domande& d, const std::filesystem::path& cartella) {
    return RipristinaArchivio(p.Cartella, d, cartella);
}
// `chiaveLocale` is taken by non-const reference, so the procedure can set it; UnisciAggiornamento
// takes a key of the same name as input, and `p` does not store it between the two calls.
inline std::string ApriAggiornamento(const Programma& p, std::string& chiaveLocale) {
    return ApriAggiornamento(p.Cartella, chiaveLocale);
}
// As with a restore, p.Archivio is not passed, so a merge does not show in the loaded tables by
// itself.
inline EsitoAggiornamento UnisciAggiornamento(const Programma& p, const std::string& chiaveLocale) {
    return UnisciAggiornamento(p.Cartella, chiaveLocale);
}
inline std::string LeggiVersione(const Programma& p) { return LeggiVersione(p.Cartella); }
inline void EliminaFileScaricati(const Programma& p) { EliminaFileScaricati(p.Cartella); }
// Takes `d` because the procedure may put questions to the user, which the merge above has no
// means to do.
inline std::string CopiaAggiornamento(const Programma& p, Domande& d) { return CopiaAggiornamento(p.Cartella, d); }
