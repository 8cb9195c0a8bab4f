#include "core/system/ElencoSistemi.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "core/system/SistemaCorrente.h"
#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

namespace {

// The files of a folder whose name ends in `.estensione` (any case), sorted
// by lower-case name: (lower-case name less the extension, path on disk).
std::vector<std::pair<std::string, fs::path>> FileDi(const fs::path& cartella, const std::string& estensione) {
    std::vector<std::pair<std::string, fs::path>> file;
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(cartella, ec)) {
        if (!voce.is_regular_file(ec)) continue;
        const std::string nome = MinuscoloAscii(voce.path().filename().string());
        if (nome.size() < estensione.size() + 1) continue;
        if (nome.compare(nome.size() - estensione.size(), estensione.size(), estensione) != 0) continue;
        if (nome[nome.size() - estensione.size() - 1] != '.') continue;
        file.emplace_back(nome.substr(0, nome.size() - estensione.size() - 1), voce.path());
    }
    std::sort(file.begin(), file.end());
    return file;
}

// A drive is outside the program folder, whose sets the start makes whole:
// a copy to or from it that a crash interrupted is finished or undone when
// the program next touches it, before anything there is read or written.
// Only the files aside of systems, column files and schemas (and of the
// journals of their sets, which EliminaProvvisori counts as the program's
// wherever they stand) are the program's; whatever else the user keeps
// there stays.
void RecuperaUnita(const fs::path& cartella) {
    RecuperaInsiemi(cartella);
    EliminaProvvisori(cartella, [](const std::string& nome) {
        const std::string file = MinuscoloAscii(nome);
        return file.ends_with(".sse") || file.ends_with(".cna") || file.ends_with(".sck");
    });
}

void Elimina(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

}  // namespace

bool IntestazioneSistema(const fs::path& file, std::string& tipo, int32_t& colonne) {
    std::string byte;
    tipo = "Sistema Sconosciuto";
    colonne = 0;
    if (!LeggiByteFile(file, byte)) return false;
    if (byte.empty()) return true;
    LettoreTesto l(std::move(byte), file.string());
    try {
        for (int i = 1; i <= 20; ++i) {
            const int64_t v = l.Intero(INT32_MIN, INT32_MAX);
            if (i == 9) colonne = static_cast<int32_t>(std::max<int64_t>(v, 0));
        }
    } catch (const ErroreLettura&) {
        colonne = 0;
        return true;
    }
    try {
        l.Riga();
        l.Riga();
        std::string descrizione = l.Riga();
        const size_t inizio = descrizione.find_first_not_of(" \t");
        if (inizio != std::string::npos) {
            const size_t fine = descrizione.find_last_not_of(" \t");
            tipo = descrizione.substr(inizio, fine - inizio + 1);
        }
    } catch (const ErroreLettura&) {
    }
    return true;
}

std::vector<VoceElenco> ElencaSistemi(const fs::path& cartellaProgramma) {
    std::vector<VoceElenco> elenco;
    for (const auto& [nome, percorso] : FileDi(cartellaProgramma / "quv", "sse")) {
        VoceElenco v;
        v.Nome = nome;
        // A link at a system's name is listed as the system it leads to, read
        // as any other file; one that does not read as a file is no system of
        // the user's (a file of the folder that cannot be read is still listed).
        if (!IntestazioneSistema(percorso, v.Tipo, v.Colonne) && CheVoce(percorso) != VoceFile::Regolare) continue;
        elenco.push_back(v);
    }
    return elenco;
}

std::vector<VoceElenco> ElencaColonnari(const fs::path& cartellaProgramma) {
    std::vector<VoceElenco> elenco;
    const fs::path quv = cartellaProgramma / "quv";
    for (const auto& [nome, percorso] : FileDi(quv, "cna")) {
        VoceElenco v;
        v.Nome = nome;
        // What the row shows is what the caller will read: the file, also for
        // the system in memory (its counters may be of columns not saved).
        if (!IntestazioneSistema(TrovaSenzaMaiuscole(quv, nome + ".sse"), v.Tipo, v.Colonne))
            continue;  // a column file without its system is not offered
        elenco.push_back(v);
    }
    return elenco;
}

std::vector<VoceElenco> ElencaPicchetti(const fs::path& cartellaProgramma) {
    std::vector<VoceElenco> elenco;
    for (const auto& [nome, percorso] : FileDi(cartellaProgramma / "picchetto", "txt")) {
        if (nome == "picchetto" || nome == "salvpicchetto") continue;
        elenco.push_back({"Picchetto", nome, 0});
    }
    return elenco;
}

bool EliminaSistema(SistemaCorrente& sistema, const fs::path& cartellaProgramma, Domande& d, const std::string& nome) {
    if (nome.empty()) return false;
    Messaggio m;
    m.Modo = ModoAvvisoSiAnnullaIcona2;
    m.Titolo = "Elimina sistema  = " + nome;
    const bool aperto = MinuscoloAscii(nome) == MinuscoloAscii(sistema.NomeSistema);
    if (aperto) {
        m.Righe[0] = "Attenzione: è il sistema aperto!";
        m.Righe[1] = "Resta sul video, ma i suoi file saranno eliminati.";
    }
    m.Righe[2] = "Eliminare questo sistema = " + nome;
    m.FuocoSulRifiuto = true;
    if (d.Avviso(m) != RispostaSi) return false;
    // The open system is on disk no more: closing will offer to save it.
    if (aperto) sistema.SistemaModificato = true;
    const fs::path quv = cartellaProgramma / "quv";
    Elimina(TrovaSenzaMaiuscole(quv, nome + ".cna"));
    Elimina(TrovaSenzaMaiuscole(quv, nome + ".sse"));
    const fs::path scheda = TrovaSenzaMaiuscole(quv, nome + ".par");
    std::error_code ec;
    if (fs::is_regular_file(scheda, ec) && fs::file_size(scheda, ec) > 0) {
        Messaggio s;
        s.Modo = ModoAvvisoSiNoIcona2;
        s.Titolo = "Scheda Partecipanti:";
        s.Righe[0] = "Il sistema che si a eliminato a una scheda";
        s.Righe[1] = "con partecipanti inseriti.";
        s.Righe[2] = "Si vuole eliminare anche la scheda..?";
        s.FuocoSulRifiuto = true;
        if (d.Avviso(s) == RispostaSi) Elimina(scheda);
    }
    return true;
}

bool EliminaColonnare(const fs::path& cartellaProgramma, Domande& d, const std::string& nome, bool picchetto) {
    if (nome.empty()) return false;
    Messaggio m;
    m.Modo = ModoAvvisoSiNo;
    m.Titolo = "Eliminare il sistema  = " + nome;
    m.Righe[2] = "Eliminare questo sistema = " + nome;
    m.FuocoSulRifiuto = true;
    if (d.Avviso(m) != RispostaSi) return false;
    if (picchetto) {
        Elimina(TrovaSenzaMaiuscole(cartellaProgramma / "picchetto", nome + ".txt"));
    } else {
        Elimina(TrovaSenzaMaiuscole(cartellaProgramma / "quv", nome + ".cna"));
        Elimina(TrovaSenzaMaiuscole(cartellaProgramma / "quv", nome + ".sse"));
    }
    return true;
}

std::vector<VoceElenco> ElencaPerCopia(const fs::path& cartellaProgramma, const fs::path& cartella, bool esporta) {
    std::vector<VoceElenco> elenco;
    if (esporta) {
        for (const auto& f : FileDi(cartellaProgramma / "quv", "sse")) elenco.push_back({"Sistema", f.first, 0});
        for (const auto& f : FileDi(cartellaProgramma / "andor", "sck")) elenco.push_back({"Cruciverba", f.first, 0});
        return elenco;
    }
    RecuperaUnita(cartella);
    std::vector<std::pair<std::string, VoceElenco>> misti;
    for (const auto& f : FileDi(cartella, "sse")) misti.push_back({f.first + ".sse", {"Sistema", f.first, 0}});
    for (const auto& f : FileDi(cartella, "sck")) misti.push_back({f.first + ".sck", {"Cruciverba", f.first, 0}});
    std::sort(misti.begin(), misti.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& m : misti) elenco.push_back(std::move(m.second));
    return elenco;
}

namespace {

// The notice of a copy that did not happen: its reason first, whatever the
// drive or folder, then the hint for a removable drive.
constexpr const char* TitoloCopiaFallita = " Errore Scrittura, lettura:";
Messaggio AvvisoCopiaFallita(const std::string& motivo) {
    return NuovoErrore(TitoloCopiaFallita,
                       {motivo, "Controllare il dischetto", "Può darsi che sia protetto da Scrittura.",
                        "ho che non sia inserito regolarmente"});
}
// A column file that could not be copied: nothing was replaced.
Messaggio AvvisoColonneNonCopiate(const std::string& motivo) {
    return NuovoErrore(TitoloCopiaFallita, {"Sistema non trasferito:", "il file delle colonne non è stato copiato",
                                            motivo, "Controllare il dischetto"});
}

// Reads a file to copy; the reason of a failure in `motivo`.
bool LeggiDaCopiare(const fs::path& file, std::string& byte, std::string& motivo) {
    errno = 0;
    if (LeggiByteFile(file, byte)) return true;
    motivo = MessaggioFileNonLetto(file, MotivoErrore(errno ? errno : EIO));
    return false;
}

}  // namespace

EsitoFile CopiaVoce(const fs::path& cartellaProgramma, const fs::path& cartella, const VoceElenco& voce, bool esporta,
                    Domande& d, const std::string& sistemaInUso) {
    EsitoFile esito;
    if (voce.Nome.find_first_not_of(' ') == std::string::npos) return esito;
    const bool sistema = voce.Tipo == "Sistema";
    const fs::path programma = cartellaProgramma / (sistema ? "quv" : "andor");
    const std::string estensione = sistema ? ".sse" : ".sck";
    const fs::path& da = esporta ? programma : cartella;
    const fs::path& a = esporta ? cartella : programma;
    // A copy of a pair that a crash interrupted, on either side, is made
    // whole before its files are read or replaced.
    RecuperaInsiemi(programma);
    RecuperaUnita(cartella);
    std::error_code ec;
    // The name as the destination will hold it: the listed lower-case name.
    const fs::path origine = TrovaSenzaMaiuscole(da, voce.Nome + estensione);
    // A file of the same name in another case is replaced, not twinned.
    const fs::path destinazione = TrovaSenzaMaiuscole(a, voce.Nome + estensione);
    const fs::path colonneQui = TrovaSenzaMaiuscole(a, voce.Nome + ".cna");
    std::string byte, motivo;
    if (!LeggiDaCopiare(origine, byte, motivo)) {
        esito.Avviso = AvvisoCopiaFallita(motivo);
        return esito;
    }
    // Whatever stands at the name is the user's: it is replaced only when asked.
    const bool presente = CheVocePropria(destinazione) != VoceFile::Mancante ||
                          (sistema && CheVocePropria(colonneQui) != VoceFile::Mancante);
    if (presente && d.MostraCasella(CasellaSostituzione(voce.Nome + (sistema ? ".cna" : estensione))) != RispostaSi) {
        esito.Annullato = true;
        return esito;
    }
    std::vector<FileAccanto> insieme;
    bool segnaposto = false;  // an empty column file stands in for the old one
    try {
        if (sistema) {
            // The system and its column file are replaced together: a column
            // file that cannot be copied leaves the old pair as it was.
            const fs::path colonne = TrovaSenzaMaiuscole(da, voce.Nome + ".cna");
            std::string byteColonne;
            if (fs::exists(colonne, ec) && !LeggiDaCopiare(colonne, byteColonne, motivo)) {
                esito.Avviso = AvvisoColonneNonCopiate(motivo);
                return esito;
            }
            // Without a column file of its own, the system must not find an
            // old one of another system beside it: an empty column file
            // takes its place in the set, and goes once the set is in place.
            segnaposto = !fs::exists(colonne, ec) && fs::exists(colonneQui, ec);
            if (fs::exists(colonne, ec) || segnaposto) {
                try {
                    insieme.push_back({ScriviAccanto(colonneQui, byteColonne), colonneQui});
                } catch (const ErroreScrittura& e) {
                    esito.Avviso = AvvisoColonneNonCopiate(e.what());
                    return esito;
                }
            }
        }
        insieme.insert(insieme.begin(), {ScriviAccanto(destinazione, byte), destinazione});
        SostituisciInsieme(insieme);
    } catch (const std::exception& e) {
        for (const FileAccanto& f : insieme) fs::remove(f.Nuovo, ec);
        esito.Avviso = AvvisoCopiaFallita(e.what());
        return esito;
    }
    // The stand-in goes only once the set is wholly done (its journal gone):
    // until then a recovery still counts on it.
    if (segnaposto && !fs::exists(a / ("~" + destinazione.filename().string() + ".insieme"), ec) &&
        fs::file_size(colonneQui, ec) == 0)
        fs::remove(colonneQui, ec);
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = " Sistema trasferito:";
    m.Righe[1] = "Sistema trasferito";
    m.Righe[2] = esporta ? "sull'unità con successo." : "Nella Cartella del programma con successo.";
    // The system in use was read before: its files are now the ones copied.
    if (!esporta && sistema && presente && MinuscoloAscii(voce.Nome) == MinuscoloAscii(sistemaInUso)) {
        m.Righe[0] = "Attenzione: è il sistema in uso!";
        m.Righe[3] = "Sul video resta quello di prima; sul disco è sostituito.";
    }
    esito.Avviso = m;
    esito.Riuscito = true;
    return esito;
}
