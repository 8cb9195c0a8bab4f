#include "core/program/AvvioUscita.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/system/EuroNumeri.h"
#include "core/program/Programma.h"
#include "core/program/BloccoCartella.h"
#include "core/program/ProcedureArchivio.h"
#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/program/Azzeramenti.h"

namespace fs = std::filesystem;

void CopiaFileMancanti(const fs::path& origine, const fs::path& destinazione, const CartellaDatiAllAvvio& esame) {
    std::error_code ec;
    fs::create_directories(destinazione, ec);
    if (!fs::is_directory(origine, ec)) return;
    const auto campione = [](const fs::path& relativo) {
        return relativo == FileArchivioColonneVincenti || relativo == FileArchivioInGioco;
    };
    // A folder leading nowhere gets nothing (a link to a disk not connected),
    // nor does an empty one the user did not want filled.
    const auto nonRiempita = [&esame](const fs::path& relativo) {
        return std::find(esame.NonRiempite.begin(), esame.NonRiempite.end(), relativo.begin()->string()) !=
               esame.NonRiempite.end();
    };
    const auto copia = [&](const fs::path& da, const fs::path& bersaglio) {
        // Whatever stands at the name is the user's, a link too (dangling
        // or not): it is never written through.  The copy is made as any
        // file of the program, aside and then renamed, so a start cut short
        // leaves no half file that would pass for the user's.
        if (fs::exists(fs::symlink_status(bersaglio, ec))) return;
        std::string byte;
        if (!LeggiByteFile(da, byte)) return;
        try {
            ScriviFileAtomico(bersaglio, byte);
        } catch (const ErroreScrittura&) {
            // The start tells what it then cannot read or write.
        }
    };
    for (auto it = fs::recursive_directory_iterator(origine, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->path().filename() == ".gitkeep") continue;  // keeps empty folders in the repository
        const fs::path relativo = fs::relative(it->path(), origine, ec);
        const fs::path bersaglio = destinazione / relativo;
        if (nonRiempita(relativo)) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
        } else if (it->is_directory(ec)) {
            fs::create_directories(bersaglio, ec);
        } else if (!campione(relativo)) {
            copia(it->path(), bersaglio);
        }
    }
    // The shipped sample archive fills only a fresh folder: on one already
    // used, a missing master is told and the draws in play stay.
    if (esame.Usata || nonRiempita(FileArchivioColonneVincenti)) return;
    copia(origine / FileArchivioColonneVincenti, destinazione / FileArchivioColonneVincenti);
    // The sample's working archive is a selection of the sample's master, of
    // no other: beside a master the user brought it would stand for draws
    // that are not the user's.  It comes only once the master is in place, so
    // a first start cut short between the two is still a first start at the
    // next.
    std::string master, campioneMaster;
    if (LeggiByteFile(destinazione / FileArchivioColonneVincenti, master) &&
        LeggiByteFile(origine / FileArchivioColonneVincenti, campioneMaster) && master == campioneMaster)
        copia(origine / FileArchivioInGioco, destinazione / FileArchivioInGioco);
}

CartellaDatiAllAvvio CopiaFileMancanti(const fs::path& origine, const fs::path& destinazione) {
    const CartellaDatiAllAvvio esame = EsaminaCartellaDati(destinazione, origine);
    CopiaFileMancanti(origine, destinazione, esame);
    return esame;
}

namespace {

// The program folder and its own folders, those it writes files and sets of
// files in, each with the extensions of the files it writes there: only a
// file aside of such a file is its own.  A user's file kept there under a
// "~" name ("~foto.nuovo", "~conti.ods.vecchio") stays, and so does a folder
// the user made (a picture category's, one for printouts).
struct CartellaScritta {
    const char* Nome;
    std::initializer_list<std::string_view> Estensioni;
};
const CartellaScritta CartelleScritte[] = {
    {"", {".txt", ".cna"}},
    {"quv", {".sse", ".cna", ".quv", ".par"}},
    {"nebu", {".csv", ".txt", ".quw", ".cna", ".cnn", ".rid", ".txr", ".txx"}},
    {"ridotti", {".rid", ".txt"}},
    {"piramide", {".psc", ".txt"}},
    {"andor", {".car", ".cac", ".sck", ".s2k", ".txt", ".par"}},
    {"picchetto", {".txt"}},
    {"giocate", {".cna", ".cne", ".txt"}},
    {"immagini", {".txt"}},
};

std::function<bool(const std::string&)> FileDellaCartella(const CartellaScritta& c) {
    return [&c](const std::string& nome) {
        const std::string estensione = MinuscoloAscii(fs::path(nome).extension().string());
        return std::find(c.Estensioni.begin(), c.Estensioni.end(), estensione) != c.Estensioni.end();
    };
}

// One step of the start that reads `file`: whatever it meets (a file whose
// claims exhaust the memory, a reader's unforeseen fault), the start goes on
// and the file is named once when the program is ready.
template <typename F>
void PassoAvvio(Programma& p, const std::string& file, F&& passo) {
    try {
        passo();
    } catch (const std::exception&) {
        p.FileNonLettiAllAvvio.push_back(file);
    }
}

// Whether a system file opens for reading (what stands there and is no
// regular file does not, and is never waited on).
bool SiApre(const fs::path& file) {
    std::FILE* f = ApriFileInLettura(file);
    if (f) std::fclose(f);
    return f != nullptr;
}

}  // namespace

namespace {

// The folders of the program: those it writes in, and those it ships.
std::vector<std::string> CartelleDelProgramma(const fs::path& spediti) {
    std::vector<std::string> nomi;
    for (const CartellaScritta& c : CartelleScritte)
        if (*c.Nome) nomi.emplace_back(c.Nome);
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(spediti, ec)) {
        const std::string nome = voce.path().filename().string();
        if (voce.is_directory(ec) && std::find(nomi.begin(), nomi.end(), nome) == nomi.end()) nomi.push_back(nome);
    }
    return nomi;
}

// Whether some file stands in the folder, at any depth (a link counts as one;
// a link to a folder is not followed).  `salta` names files that do not count.
template <typename F>
bool QualcheFile(const fs::path& cartella, F&& salta) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(cartella, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (fs::is_directory(it->symlink_status(ec))) continue;
        if (!salta(it->path().lexically_relative(cartella))) return true;
    }
    return false;
}

}  // namespace

CartellaDatiAllAvvio EsaminaCartellaDati(const fs::path& cartella, const fs::path& spediti) {
    CartellaDatiAllAvvio esame;
    esame.Esaminata = true;
    std::error_code ec;
    const std::vector<std::string> nomi = CartelleDelProgramma(spediti);
    // A folder of the program moved to another disk and linked back says the
    // data folder is used, whatever the disk now shows: an empty mount point
    // is no first start.
    for (const std::string& nome : nomi) {
        const fs::path f = cartella / nome;
        if (!fs::is_symlink(fs::symlink_status(f, ec))) continue;
        esame.Usata = true;
        if (!fs::is_directory(fs::status(f, ec))) {
            esame.SenzaDestinazione.push_back({nome, fs::read_symlink(f, ec)});
            esame.NonRiempite.push_back(nome);
        }
    }
    // The folder's lock is the program's own, made before this; the master is
    // the one file a user may bring to a first start.
    const auto nonConta = [](const fs::path& relativo) {
        return relativo == FileBlocco || relativo == FileArchivioColonneVincenti;
    };
    if (!esame.Usata) esame.Usata = QualcheFile(cartella, nonConta);
    if (!esame.Usata || spediti.empty()) return esame;
    for (const std::string& nome : nomi) {
        const fs::path f = cartella / nome;
        if (!fs::is_directory(fs::status(f, ec)) || !fs::is_empty(f, ec) || ec) continue;
        if (!QualcheFile(spediti / nome, [](const fs::path& r) { return r.filename() == ".gitkeep"; })) continue;
        esame.Vuote.push_back({nome, fs::is_symlink(fs::symlink_status(f, ec)) ? fs::read_symlink(f, ec) : fs::path()});
    }
    return esame;
}

Messaggio DomandaCartellaVuota(const std::string& nome, const fs::path& destinazione) {
    const std::string rimedio = "Se è su un disco non collegato, rispondere No e collegarlo.";
    const std::string domanda = "Copiarvi i file forniti col programma?";
    Messaggio m = destinazione.empty()
                      ? NuovoMessaggio(ModoAvvisoSiNo, "Cartella dei dati vuota:",
                                       {"La cartella " + nome + " è vuota, ma la cartella dei dati è già stata usata.",
                                        rimedio, domanda, ""})
                      : NuovoMessaggio(ModoAvvisoSiNo, "Cartella dei dati vuota:",
                                       {"La cartella " + nome + " è vuota ed è collegata a",
                                        destinazione.string() + ".", rimedio, domanda});
    m.FuocoSulRifiuto = true;
    return m;
}

void PreparaCartellaDati(Programma& p, const fs::path& spediti, Domande& d) {
    p.CartellaDati = EsaminaCartellaDati(p.Cartella, spediti);
    for (const CartellaDatiAllAvvio::Cartella& v : p.CartellaDati.Vuote)
        if (d.Avviso(DomandaCartellaVuota(v.Nome, v.Destinazione)) != RispostaSi)
            p.CartellaDati.NonRiempite.push_back(v.Nome);
    CopiaFileMancanti(spediti, p.Cartella, p.CartellaDati);
}

std::vector<Messaggio> MessaggiCartelleAllAvvio(const CartellaDatiAllAvvio& esame) {
    std::vector<Messaggio> avvisi;
    for (const CartellaDatiAllAvvio::Cartella& c : esame.SenzaDestinazione)
        avvisi.push_back(
            NuovoErrore("Cartella dei dati non trovata:",
                        {"La cartella " + c.Nome + " è collegata a", c.Destinazione.string() + ", che non c'è.",
                         "Nulla vi è stato copiato, né vi sarà scritto all'uscita:",
                         "collegare il disco e riavviare il programma."}));
    return avvisi;
}

bool AvviaProgramma(Programma& p, const std::function<bool(int32_t)>& prova) {
    SistemaCorrente& s = p.Sistema;
    s.CoperturaPercento = 100;
    p.CopieStampa = 1;
    const int32_t raggiunta = AllocaConRiduzione(
        p.MaxColonneRichiesto, prova ? prova : [&s](int32_t max) { return s.Colonne.Alloca(max); });
    if (raggiunta < p.MaxColonneRichiesto) return false;
    if (prova && !s.Colonne.Allocata()) s.Colonne.Alloca(raggiunta);
    s.TipoSviluppo = SviluppoIntegrale;
    p.FileNonLettiAllAvvio.clear();
    // Before anything is read: a save a crash interrupted is made whole first.
    for (const fs::path& giornale : EliminaFileTemporanei(p))
        // Named as it stands in the folder: a journal that is a link is not
        // named by where it points.
        p.FileNonLettiAllAvvio.push_back(giornale.lexically_relative(p.Cartella).generic_string());
    // A start that copied no shipped files (tests, tools) takes the folder as
    // it finds it.
    if (!p.CartellaDati.Esaminata) p.CartellaDati = EsaminaCartellaDati(p.Cartella, {});
    p.AvvioArchivio = {};
    PassoAvvio(p, FileArchivioColonneVincenti, [&] { p.AvvioArchivio = SeguiArchivioMasterAllAvvio(p); });
    PassoAvvio(p, FileArchivioInGioco, [&] { CalcolaStatisticheArchivio(p); });
    p.ImpostazioniDanneggiate.clear();
    p.ImpostazioniTroppoGrandi.clear();
    const auto danneggiato = [&p](const std::string& nome) {
        p.ImpostazioniDanneggiate.push_back(nome);
        // Beyond its cap a file is not read at all: it is told as too big.
        const fs::path file = p.Percorso(nome);
        if (OltreIlMassimo(TrovaSenzaMaiuscole(file.parent_path(), file.filename().string()), MassimoImpostazioni))
            p.ImpostazioniTroppoGrandi.push_back(nome);
    };
    if (p.AvvioArchivio.PersonaleInUsoDanneggiato) danneggiato(FilePersonaleInUso);
    PassoAvvio(p, "nebu/quadri.csv", [&] {
        for (const std::string& nome : LeggiImpostazioni(p.Cartella, p.Impostazioni)) danneggiato(nome);
    });
    p.Condizioni.SchemiPredefiniti();
    CeilFileSi(p);
    PassoAvvio(p, "nebu/varie.csv", [&] {
        p.VarieErrate = LeggiImpostazioniVarie(p.Cartella, p.Varie);
        if (p.VarieErrate.TroppoGrande) danneggiato("nebu/varie.csv");
    });
    // The archive's step read the search settings as far as they go; a file
    // that does not read whole as them (damaged, too big, cut short) is named
    // with the other settings files.  What stands there and is no file is
    // named below.
    PassoAvvio(p, FileImpostazioniRicerca, [&] {
        ImpostazioniRicerca letta;
        bool intera = false;
        const std::string errore = LeggiImpostazioniRicerca(p.Cartella, p.Archivio.ConcorsiInGioco, letta, &intera);
        if (!errore.empty() || (!intera && CheVoce(p.Percorso(FileImpostazioniRicerca)) == VoceFile::Regolare))
            danneggiato(FileImpostazioniRicerca);
    });
    PassoAvvio(p, "nebu/" + p.Varie.NomeTaratura + ".txr", [&] {
        if (ScegliModelloSchedina(p.Varie, p.Cartella)) danneggiato("nebu/" + p.Varie.NomeTaratura + ".txr");
    });
    p.Tabelle.LettereLivello();
    p.Tabelle.CompilaTabellaIntegrali();
    PassoAvvio(p, FileArchivioInGioco, [&] {
        CalcolaRitardiNumeri(p);
        ContaConcorsi(p);
    });
    CalcolaCoppieEuroNumeri(p.Varie, p.Sistema);
    PassoAvvio(p, "nebu/" + p.Varie.NomeTaratura + ".txx",
               [&] {
                   if (LeggiTaratura(p.Cartella, p.Varie.NomeTaratura, p.Impostazioni))
                       danneggiato("nebu/" + p.Varie.NomeTaratura + ".txx");
               });
    // Whatever stands in the place of a file read above and is no regular
    // file (a folder, a pipe, a device, a link) was not read, nor waited on:
    // it is named, and left as it is.
    const fs::path nebu = p.Percorso("nebu");
    const std::pair<std::string, fs::path> letti[] = {
        {FileArchivioColonneVincenti, p.Percorso(FileArchivioColonneVincenti)},
        {FileArchivioInGioco, p.Percorso(FileArchivioInGioco)},
        {FileColonneArchivio, p.Percorso(FileColonneArchivio)},
        {FileSistemaArchivio, p.Percorso(FileSistemaArchivio)},
        {FileImpostazioniRicerca, p.Percorso(FileImpostazioniRicerca)},
        {FilePersonaleInUso, p.Percorso(FilePersonaleInUso)},
        {"nebu/quadri.csv", p.Percorso("nebu/quadri.csv")},
        {"nebu/stampante.csv", p.Percorso("nebu/stampante.csv")},
        {"nebu/couscit2.txt", p.Percorso("nebu/couscit2.txt")},
        {"nebu/varie.csv", p.Percorso("nebu/varie.csv")},
        {"nebu/" + p.Varie.NomeTaratura + ".txr", TrovaSenzaMaiuscole(nebu, p.Varie.NomeTaratura + ".txr")},
        {"nebu/" + p.Varie.NomeTaratura + ".txx", TrovaSenzaMaiuscole(nebu, p.Varie.NomeTaratura + ".txx")},
    };
    for (const auto& [nome, percorso] : letti)
        if (CheVoce(percorso) == VoceFile::Altro) p.FileNonLettiAllAvvio.push_back(nome);
    p.CartellaNonScrivibile = ProvaScrittura(p.Cartella);
    return true;
}

bool MessaggioFileNonLetti(const std::vector<std::string>& file, Messaggio& m) {
    if (file.empty()) return false;
    std::vector<std::string> nomi;
    for (const std::string& f : file)
        if (std::find(nomi.begin(), nomi.end(), f) == nomi.end()) nomi.push_back(f);
    std::string elenco;
    for (const std::string& f : nomi) elenco += (elenco.empty() ? "" : ", ") + f;
    m = NuovoErrore(nomi.size() == 1 ? "File non letto:" : "File non letti:",
                    {nomi.size() == 1 ? "Questo file della cartella dei dati non si legge:"
                                      : "Questi file della cartella dei dati non si leggono:",
                     elenco, nomi.size() == 1 ? "È stato lasciato com'era." : "Sono stati lasciati come erano.",
                     ""});
    return true;
}

Messaggio MessaggioCartellaNonScrivibile(const fs::path& cartella, int codiceErrno) {
    return NuovoErrore(
        "Cartella dei dati non scrivibile:",
        {"Impossibile scrivere nella cartella dei dati", cartella.string() + ":", MotivoErrore(codiceErrno) + ".",
         "Nulla potrà esservi salvato, né si potrà sviluppare un sistema."});
}

std::string ChiudiProgramma(Programma& p) {
    std::string errore;
    // The settings live in nebu/: a link there that led nowhere at start was
    // told then, and nothing is written through it.
    const auto& nessuna = p.CartellaDati.SenzaDestinazione;
    if (std::none_of(nessuna.begin(), nessuna.end(), [](const auto& c) { return c.Nome == "nebu"; })) {
        int32_t salta = 0;
        errore = SalvaImpostazioni(p.Cartella, p.Impostazioni, salta);
        const std::string errVarie = SalvaImpostazioniVarie(p.Cartella, p.Varie);
        if (errore.empty()) errore = errVarie;
    }
    p.Sistema.Colonne.Libera();
    EliminaFileEccedenza(p);
    return errore;
}

std::string CapitoloPrincipale(const Programma& p) {
    return "Programma del Quintastella   ...Nome sistema = " + p.Sistema.NomeSistema + ".cna";
}

std::string CapitoloPronostico(const Programma& p) {
    return "Pronostico   ...Nome sistema = " + p.Sistema.NomeSistema + ".cna";
}

void CeilFileSi(Programma& p) {
    for (int n = 0;; ++n) {
        const std::string nome = "quv" + std::to_string(n);
        if (!SiApre(TrovaSenzaMaiuscole(p.Percorso("quv"), nome + ".sse"))) {
            p.Sistema.NomeSistema = nome;
            return;
        }
    }
}

void EliminaFileEccedenza(const Programma& p) {
    std::error_code ec;
    fs::remove(p.Percorso(FileEccedenza), ec);
}

std::vector<fs::path> EliminaFileTemporanei(const Programma& p) {
    std::error_code ec;
    // A folder of ours moved to another disk and linked back (as users do when
    // a disk fills) is still ours: it is recovered and cleaned as a real one.
    // A link at a file's name keeps its own rule (EliminaProvvisori).
    auto cartella = [&](const fs::path& c) { return fs::is_directory(fs::status(c, ec)); };
    std::vector<fs::path> illeggibili;
    for (const CartellaScritta& c : CartelleScritte) {
        const fs::path dove = *c.Nome ? p.Cartella / c.Nome : p.Cartella;
        if (*c.Nome && !cartella(dove)) continue;
        for (fs::path& g : RecuperaInsiemi(dove)) illeggibili.push_back(std::move(g));
        // The program folder's own root is no different: a user's "~appunti.txt"
        // or "~foto.nuovo" kept there stays, only what the program wrote aside goes.
        EliminaProvvisori(dove, FileDellaCartella(c));
    }
    // A picture category's folder is the user's: the program writes there
    // only its lists of pictures, and only what it wrote aside of those goes.
    const auto elenchi = [](const std::string& nome) { return nome == "cartac.txt" || nome == "cartpir.txt"; };
    for (const auto& voce : fs::directory_iterator(p.Cartella / "immagini", ec))
        if (cartella(voce.path())) EliminaProvvisori(voce.path(), elenchi);
    return illeggibili;
}

namespace {

Messaggio DomandaSalvataggio(const Programma& p) {
    return DomandaSalvare("Nome sistema = " + p.Sistema.NomeSistema + ".cna", "il sistema", p.Sistema.NomeSistema + ".cna");
}

}  // namespace

bool SalvareIlFile(Programma& p, Domande& d, const std::function<bool()>& salva, bool sistemaSostituito,
                   int* rispostaData) {
    if (rispostaData) *rispostaData = 0;
    if (p.Sistema.SistemaModificato) {
        const int risposta = d.Avviso(DomandaSalvataggio(p));
        if (rispostaData) *rispostaData = risposta;
        if (risposta == RispostaAnnulla) return true;
        if (risposta == RispostaSi) {
            // A save that did not happen stops the caller: the changes would be lost.
            if (!salva()) return true;
        } else if (risposta == RispostaNo && sistemaSostituito) {
            EliminaFileEccedenza(p);
        }
    }
    p.Sistema.SistemaModificato = false;
    return false;
}

bool ChiediSalvataggio(Programma& p, Domande& d, const std::function<bool()>& salva) {
    if (!p.Sistema.SistemaModificato) return false;
    // A box closed without an answer is "Annulla", as the other windows' questions.
    return !ProcedereDopoDomanda(d, DomandaSalvataggio(p), salva);
}

bool ConfermaSostituzione(const Programma& p, Domande& d) {
    // Names are looked up without regard to case: "pippo" replaces "Pippo".
    if (!SiApre(TrovaSenzaMaiuscole(p.Percorso("quv"), p.Sistema.NomeSistema + ".sse"))) return true;
    Messaggio m;
    m.Modo = ModoAvvisoSiNo;
    m.Titolo = "Nome sistema = " + p.Sistema.NomeSistema + ".cna";
    m.Righe[1] = "File già esistente  = " + p.Sistema.NomeSistema + ".cna";
    m.Righe[2] = "Sostituire il file?";
    m.FuocoSulRifiuto = true;
    return d.Avviso(m) == RispostaSi;
}
