// The choice of the working archive: which draws of the master archive every
// statistic and archive condition reads.  All draws; or a range of draws by
// line number narrowed by month, by the position of the draw within its month
// and by weekday; or the draws of a personal archive.  The choices live in
// nebu/Ricerca.txt.  The search-settings window shows these and calls the
// procedures below; when it has closed, the working archive, ConcorsiInGioco
// and RitardiNumeri are current.
#pragma once

#include <algorithm>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"

struct TabelleArchivio;

inline constexpr const char* FileImpostazioniRicerca = "nebu/Ricerca.txt";
// The personal archive in use: its name on one line, written with the
// working archive when "Aprimi questo Archivio" opens it and emptied with the
// working archive by every other writer of it ("OK" of the search settings,
// the closing's rebuild, the editor's save and the restore, the start).
// Empty or missing: the working archive is the master's.
inline constexpr const char* FilePersonaleInUso = "nebu/ArchivioInUso.txt";
// Put in CodiceAvviso by the archive editor before it shows the search
// settings: the master changed, so the working archive is rebuilt from all
// draws unless the user confirms a selection.
inline constexpr int32_t CodiceArchivioModificato = 12345;
// Positions within a month that have their own box ("1° .. 14° Concorso Mensile").
inline constexpr int MaxPosizioneMensile = 14;

struct ImpostazioniRicerca {
    std::array<bool, 13> Mesi;                          // 1..12, gennaio..Dicembre
    std::array<bool, MaxPosizioneMensile + 1> Settimane;  // 1..14, position in the month
    std::array<bool, 8> Giorni;                         // 1..7, Lunedi..Domenica
    bool TuttiIConcorsi = true;  // "Tutti i concorsi in Archivio"; false: "Selezione dei concorsi"
    int32_t Da = 0;              // first draw of the range (line number; 0 = from the first)
    int32_t A = 0;               // last draw of the range

    ImpostazioniRicerca() {
        Mesi.fill(true);
        Settimane.fill(true);
        Giorni.fill(true);
    }
    // Ticks or unticks all 33 boxes ("Seleziona Tutto" / "Deseleziona Tutto").
    void SegnaTutto(bool segno);
};

// Reads nebu/Ricerca.txt over `imp`, item by item in file order, up to the end
// of the file: a short file sets only the items it holds.  Without the file,
// every box is ticked, the range is 1..concorsiMaster and all draws are
// chosen.  Da is bounded to 1..concorsiMaster (a stored 0, from the first
// draw, reads 1), A to 0..concorsiMaster.  A damaged file leaves
// `imp` as it was and returns the reason; otherwise "".  `intera`, when
// given, tells whether the file was read and held every item.
std::string LeggiImpostazioniRicerca(const std::filesystem::path& cartella, int32_t concorsiMaster,
                                     ImpostazioniRicerca& imp, bool* intera = nullptr);
// Writes the 37 lines of nebu/Ricerca.txt.  Returns "" or the reason.
std::string SalvaImpostazioniRicerca(const std::filesystem::path& cartella, const ImpostazioniRicerca& imp);

// Every writer of the master archive (the editor's save, the download's merge,
// the restore of a copy) calls this once the new master is in place, with the
// master's line count from before: the system file's copy of the archive
// (ConvertiArchivioInSistema) follows, and a saved range that ended on the
// last draw ends on the new last draw, so a growing master is not cut off.
void ArchivioMasterSostituito(const std::filesystem::path& cartella, int32_t concorsiPrima);
// The writers of the master that then open the search settings with the
// master marked as changed (the editor's save, the restore): the new master
// (`byte`, the file's bytes), the working archive as the saved search settings
// select it from that master, and those settings with their range following
// the master replace the old files as one set (SostituisciInsieme), then the
// column-system copy follows.  A crash at any point, up to the closing of the
// search settings, leaves at the next start the old master with its working
// archive or the new one with its own, never the new master with the old
// draws in play.  Returns "" or the reason; the three files are then as they
// were.  A link the user made at one of the names (a master shared from
// elsewhere) is replaced, never written through, and that is told through `d`.
std::string SostituisciArchivioMaster(const std::filesystem::path& cartella, Domande& d, const std::string& byte);
// At start, before the archive statistics: the working archive and the
// master's column-file copy are made again whenever they are not what the
// master and the saved search settings make, in any field (a damaged
// working archive, one copied from an older master whose draws differ in
// their numbers, EuroNumeri or date, a master cut inside its last line);
// when they are, nothing is written.  A master whose numbers are no longer
// those of its copy (it was replaced while the program was closed) is
// followed as a change made in the program: a saved range that ended on the
// last draw ends on the new last draw.  Without the copy nothing tells the
// old master's numbers: the working archive is judged by the master and the
// settings alone, and a personal archive in use stays.  A copy that does not
// read as one (no line of five fields, too big for any master) is damaged,
// not the copy of another master: it is made again, and a personal archive
// in use stays.  Two working archives stand as they are: every draw of the
// master, and the personal archive the record names (FilePersonaleInUso)
// while the master's numbers are those of its copy; the working archive
// follows that personal file when it changed.  A folder of the previous
// version keeps no record: there a working archive that is the copy of a
// personal archive of nebu/ was opened with "Aprimi questo Archivio", and is
// taken as recorded (the record is written while it stays in use).  The
// working archive (with the settings and the record) is replaced before the
// copy, so a start cut short between the two sees the change again.
//
// `cartellaUsata` is what the start found of the data folder before the
// shipped files were copied (CartellaDatiAllAvvio::Usata).  On a used folder
// the draws in play never give way to what does not read, whatever other
// file is missing, and the start says so: a master that gives no draw to follow (missing, empty, none of
// its lines a draw) is followed by nothing, the working archive and the copy
// keeping their draws, and the start tells it; saved search settings that do
// not read whole (missing, cut short, damaged, too big, no file) leave the
// draws in play as they are, unless the copy shows they are every draw of
// the old master (without the copy: every draw of this one by their
// numbers), which follow as every draw of the new one.  On a fresh
// folder (a first start) the master is all there is: the working archive is
// made of it and the settings as they stand (an empty master is told, the
// lines of one that reads as no draw are named as damaged).
struct ArchivioAllAvvio {
    // The personal archive that was the working archive and is put aside
    // because the master's numbers changed, or "": the record named it, it
    // holds draws no selection the saved settings could have made from the
    // old master, and the new working archive differs.
    std::string PersonaleAccantonato;
    bool MasterVuoto = false;  // the master holds no line
    // No master, on a folder already used.
    bool MasterMancante = false;
    // The master holds lines and none of them is a draw (its five numbers
    // 1..50): RigheMaster lines, MasterNonTesto when it is no text the
    // program reads (UTF-16).
    bool MasterIlleggibile = false;
    bool MasterNonTesto = false;
    int32_t RigheMaster = 0;
    // A master shorter than its copy replaced a longer working archive:
    // ConcorsiUsciti draws of the ConcorsiPrima in play left it.
    int32_t ConcorsiPrima = 0;
    int32_t ConcorsiUsciti = 0;
    // The record of the personal archive in use does not read as one (it is
    // kept, and so is the working archive).
    bool PersonaleInUsoDanneggiato = false;
    // The personal archive the record names is still in use and its file
    // gives no draw (PersonaleNonLetto, its path from the program folder;
    // CausaPersonale, what stands there: "non c'è più", "è vuoto" ...): the
    // working archive keeps its draws.
    std::string PersonaleNonLetto;
    std::string CausaPersonale;
    // No saved search settings say what the working archive holds, a range
    // of the master: it keeps its draws.
    bool RicercaMancante = false;
};
ArchivioAllAvvio SeguiArchivioMasterAllAvvio(TabelleArchivio& a, const std::filesystem::path& cartella,
                                             bool cartellaUsata);
// The start's notice of that personal archive put aside.
struct Messaggio;
Messaggio MessaggioArchivioPersonaleAccantonato(const std::string& nome);
// The start's notice of an empty master, with the draws the working archive
// still holds.
Messaggio MessaggioArchivioMasterVuoto(int32_t concorsiInGioco);
// The start's notices of the master (MessaggioArchivioMasterVuoto, the
// missing or unreadable master, the shorter one, the personal archive put
// aside, the personal archive in use whose file gives no draw, the missing
// search settings), in the order they are shown, with the draws now in play.
std::vector<Messaggio> MessaggiArchivioAllAvvio(const ArchivioAllAvvio& esito, int32_t concorsiInGioco);
// The damaged lines of the working archive told as lines of the file they
// were copied from (the master archive, of which the working archive holds
// some lines in order, or else the personal archive whose copy it is), with
// that file's path from the program folder and its line numbers: that is the
// file to mend.  A working archive that is no such copy keeps its own lines,
// named by its own path.
struct AnomalieArchivio;
AnomalieArchivio AnomalieNellaFonte(const AnomalieArchivio& inGioco, const std::filesystem::path& cartella);
// The master's line count now (0 when it cannot be read).
int32_t ConcorsiMaster(const std::filesystem::path& cartella);

// The master archive, line by line, for the window's range and live count.
bool LeggiArchivioMaster(const std::filesystem::path& cartella, std::vector<std::string>& righe);
// The draws the window's range reaches (its top, M): the master's lines, at
// most 20,001; the later draws of a longer archive are taken only by "Tutti i
// concorsi in Archivio".
constexpr int32_t MaxConcorsiIntervallo = 20'001;
inline int32_t ConcorsiNellIntervallo(size_t righeMaster) {
    return static_cast<int32_t>(std::min<size_t>(righeMaster, MaxConcorsiIntervallo));
}

// The lines (first 28 characters) that the range and the filters keep, in
// master order.
std::vector<std::string> SelezionaRighe(const std::vector<std::string>& master, const ImpostazioniRicerca& imp);
// Their count (the live count of the window).
int32_t ContaConcorsiSelezionati(const std::vector<std::string>& master, const ImpostazioniRicerca& imp);

// Date (columns 19-28) of draw j (1-based); "" when there is no such line.
std::string DataConcorso(const std::vector<std::string>& master, int32_t j);
// Year (columns 25-28) of draw j and its position within that year, counted
// from the first line and restarting at 1 whenever the year changes.
struct ConcorsoNellAnno {
    std::string Anno;
    int32_t Posizione = 0;
};
ConcorsoNellAnno PosizioneNellAnno(const std::vector<std::string>& master, int32_t j);

// Writes the working archive from the range and the filters and sets
// ConcorsiInGioco.  On a write failure the working archive and
// ConcorsiInGioco stay as they were and the reason is returned.
std::string SelezionaConcorsi(TabelleArchivio& a, const std::filesystem::path& cartella,
                              const std::vector<std::string>& master, const ImpostazioniRicerca& imp);
// Writes every master line (first 28 characters) to the working archive.
std::string CopiaTuttiIConcorsi(TabelleArchivio& a, const std::filesystem::path& cartella);
// Copies the personal archive nebu/<nome>.cna ("archivio" is the master)
// into the working archive, at most 1,000,000 lines, and records it as the
// one in use (FilePersonaleInUso; the master is never recorded).  A name that is not a
// plain file name, or an archive that cannot be read, changes nothing and
// returns the reason.
std::string ApriArchivioPersonale(TabelleArchivio& a, const std::filesystem::path& cartella, const std::string& nome);

// "OK" of the search settings: select, save the settings, copy all draws when
// "Tutti i concorsi in Archivio" is chosen, close (ChiudiRicerca), then the
// start-up statistics again.  Returns "" or the reason of a failure (the
// steps after a failed one still run, as the closing must).
std::string ConfermaRicerca(TabelleArchivio& a, const std::filesystem::path& cartella,
                            const std::vector<std::string>& master, const ImpostazioniRicerca& imp);
// "Aprimi questo Archivio": the personal archive becomes the working archive,
// then the closing and the statistics as after "OK".
std::string ApriEChiudiRicerca(TabelleArchivio& a, const std::filesystem::path& cartella, const std::string& nome);
// The closing, whatever its cause: an empty working archive, or one left
// behind by a change of the master (archivioModificato), is rebuilt from all
// draws, and the archive statistics with it; then RitardiNumeri.
void ChiudiRicerca(TabelleArchivio& a, const std::filesystem::path& cartella, bool archivioModificato);
