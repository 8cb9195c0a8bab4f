#include "core/system/FileColonne.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>
#include <unistd.h>

#include "core/app/TestoFile.h"
#include "core/system/SistemaCorrente.h"

namespace fs = std::filesystem;

namespace {

std::string FileColonneDi(const std::string& nome) { return "quv/" + nome + ".cna"; }

// The three-character fields " 1 " .. " 50", built once.
struct CampiColonna {
    char campo[51][3];
    CampiColonna() {
        for (int n = 0; n <= 50; ++n) {
            char buf[8];
            std::snprintf(buf, sizeof buf, " %-2d", n);
            std::memcpy(campo[n], buf, 3);
        }
    }
};
const CampiColonna& Campi() {
    static const CampiColonna c;
    return c;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

Messaggio AvvisoColonne(const std::string& nome, const std::string& motivo) {
    Messaggio m;
    m.Modo = ModoAvvisoOkManomesso;
    m.Titolo = "Avviso:";
    m.Righe[0] = "Il file delle colonne ( " + nome + ".cna ) Non esiste o è stato manomesso!";
    m.Righe[1] = motivo;
    m.Righe[2] = "Il sistema è stato aperto senza le sue colonne.";
    return m;
}

// The notice of a good column file opened without its columns because those
// beyond the store could not be written to the overflow file `eccedenza`.  A
// folder in which no file can be made is named with its reason; any other
// failure is told in the words of the write (`scrittura`).
Messaggio AvvisoEccedenzaNonScritta(const std::string& nome, const fs::path& eccedenza, const std::string& scrittura) {
    const fs::path cartella = eccedenza.parent_path();
    Messaggio m = NuovoErrore("Errore:", {"Il sistema ( " + nome + ".cna ) è stato aperto senza le sue colonne:", "",
                                          "", "Il file delle colonne è rimasto com'era."});
    if (const int errore = ProvaScrittura(cartella)) {
        m.Righe[1] = "quelle oltre la memoria non si possono scrivere nella cartella";
        m.Righe[2] = cartella.string() + ": " + MotivoErrore(errore) + ".";
    } else {
        m.Righe[1] = "quelle oltre la memoria non si possono scrivere:";
        m.Righe[2] = scrittura;
    }
    return m;
}

// A file written in pieces, flushed and synced before it is used.
class FileProvvisorio {
public:
    // `percorso` is written aside of `finale`, the file it is to become,
    // which every failure names.
    FileProvvisorio(fs::path percorso, fs::path finale) : percorso_(std::move(percorso)), finale_(std::move(finale)) {
        f_ = ApriFileNuovo(percorso_);
        if (!f_) throw ErroreScrittura(MessaggioFileNonScritto(finale_, MotivoErrore(errno)));
    }
    ~FileProvvisorio() {
        if (f_) {
            std::fclose(f_);
            std::error_code ec;
            fs::remove(percorso_, ec);
        }
    }
    void Scrivi(std::string_view byte) {
        if (std::fwrite(byte.data(), 1, byte.size(), f_) != byte.size())
            throw ErroreScrittura(MessaggioFileNonScritto(finale_, MotivoErrore(errno)));
    }
    // Completes the file and keeps it on disk.
    void Chiudi() {
        // Every step runs; the first that fails gives the reason.
        PrimoErrore errore;
        errore(std::fflush(f_) == 0);
        errore(::fsync(fileno(f_)) == 0);
        errore(std::fclose(f_) == 0);
        f_ = nullptr;
        if (!errore.Nessuno()) {
            const std::string motivo = MotivoErrore(errore.Codice());
            std::error_code ec;
            fs::remove(percorso_, ec);
            throw ErroreScrittura(MessaggioFileNonScritto(finale_, motivo));
        }
    }

private:
    fs::path percorso_;
    fs::path finale_;
    FILE* f_ = nullptr;
};

}  // namespace

// The notice of a column file of which only part could be read.
static Messaggio AvvisoColonneParziali(const std::string& nome, int64_t colonne, int64_t attese, int64_t lette,
                                const std::vector<int64_t>& scartate) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Avviso:";
    m.Errore = true;  // a damaged file: the columns it lacks are lost
    m.Righe[0] = "Il file delle colonne ( " + nome + ".cna ) è incompleto:";
    m.Righe[1] = "lette " + std::to_string(colonne) + " colonne su " + std::to_string(attese) + ".";
    if (!scartate.empty()) {
        std::string elenco = std::to_string(scartate.size()) + (scartate.size() == 1 ? " riga non è" : " righe non sono") +
                             " una colonna: riga";
        for (size_t i = 0; i < scartate.size() && i < 5; ++i) elenco += (i ? ", " : " ") + std::to_string(scartate[i]);
        if (scartate.size() > 5) elenco += " ...";
        m.Righe[2] = elenco;
    }
    if (lette < attese) m.Righe[3] = "Il file finisce dopo " + std::to_string(lette) + " righe.";
    return m;
}

Messaggio AvvisoColonneDiscordi(const std::string& nome, int64_t colonne, int64_t testata, int64_t righe,
                                const std::vector<int64_t>& scartate) {
    Messaggio m = AvvisoColonneParziali(nome, colonne, righe, righe, scartate);
    m.Righe[0] = "Il file delle colonne ( " + nome + ".cna ) non concorda con il sistema:";
    m.Righe[1] =
        "il sistema indica " + std::to_string(testata) + " colonne, il file ha " + std::to_string(righe) + " righe.";
    m.Righe[3] = "Sono state lette " + std::to_string(colonne) + " colonne.";
    return m;
}

Messaggio AvvisoColonneNonSalvate(const std::string& nome) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Avviso:";
    m.Righe[0] = "Il sistema ( " + nome + " ) è stato salvato senza le sue colonne:";
    m.Righe[1] = "il pronostico, l'impostazione e le condizioni sono stati caricati.";
    m.Righe[2] = "Premere Sviluppa per sviluppare di nuovo le colonne.";
    return m;
}

Messaggio AvvisoNonSalvato(const std::string& nome, const std::string& motivo, bool precedente) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Errore:";
    m.Errore = true;
    m.Righe[0] = "Il sistema " + nome + " non è stato salvato:";
    m.Righe[1] = motivo;
    m.Righe[2] = precedente ? "Il file precedente è rimasto com'era." : "Nessun file è stato scritto.";
    return m;
}

void ScriviRigaColonna(const uint8_t* numeri, char* uscita) {
    const CampiColonna& c = Campi();
    for (int i = 0; i < 5; ++i) std::memcpy(uscita + 3 * i, c.campo[numeri[i] <= 50 ? numeri[i] : 0], 3);
}

namespace {

// The five numbers of a line as they stand; false when it does not hold five.
// `Virgole`: a comma separates as a blank does (a parameter of the template,
// so that the reading of a system's store pays nothing for it).
template <bool Virgole = false>
bool LeggiCinqueNumeri(std::string_view riga, uint8_t* numeri) {
    const auto separa = [](char c) { return Blank(c) || (Virgole && c == ','); };
    size_t i = 0;
    for (int k = 0; k < 5; ++k) {
        while (i < riga.size() && separa(riga[i])) ++i;
        if (i >= riga.size() || riga[i] < '0' || riga[i] > '9') return false;
        int valore = 0;
        while (i < riga.size() && riga[i] >= '0' && riga[i] <= '9') {
            valore = valore * 10 + (riga[i] - '0');
            if (valore > 50) return false;  // leading zeros are harmless
            ++i;
        }
        if (i < riga.size() && !separa(riga[i])) return false;
        if (valore < 1) return false;
        numeri[k] = static_cast<uint8_t>(valore);
    }
    while (i < riga.size() && separa(riga[i])) ++i;
    return i == riga.size();
}

// Whether the line is a column written in ascending order.
bool LeggiRigaInOrdine(std::string_view riga, uint8_t* numeri) {
    return LeggiCinqueNumeri(riga, numeri) && std::adjacent_find(numeri, numeri + 5, std::greater_equal<>()) == numeri + 5;
}

}  // namespace

bool LeggiRigaColonna(std::string_view riga, uint8_t* numeri, bool virgole) {
    if (!(virgole ? LeggiCinqueNumeri<true>(riga, numeri) : LeggiCinqueNumeri(riga, numeri))) return false;
    // Five different numbers in any order are a column: the store keeps it sorted.
    std::sort(numeri, numeri + 5);
    return std::adjacent_find(numeri, numeri + 5) == numeri + 5;
}

void SvuotaFileEccedenza(const fs::path& cartella) {
    FILE* f = ApriFileNuovo(cartella / FileEccedenza);
    if (f) std::fclose(f);
}

EsitoFile PreparaColonneSistema(const SistemaCorrente& s, const fs::path& cartella, const Avanzamento& avanzamento,
                                fs::path& provvisorio) {
    EsitoFile esito;
    const fs::path finale = cartella / FileColonneDi(s.NomeSistema);
    provvisorio = PercorsoAccanto(finale);
    try {
        if (s.NumColonneInMemoria < 0 || s.NumColonneInMemoria > s.Colonne.MaxColonne() ||
            s.NumColonneFinali < s.NumColonneInMemoria)
            throw ErroreScrittura("i contatori delle colonne non sono coerenti");
        FileProvvisorio file(provvisorio, finale);
        const int64_t totale = s.NumColonneFinali;
        const int64_t eccedenza = static_cast<int64_t>(s.NumColonneFinali) - s.NumColonneInMemoria;
        if (eccedenza > 0) {
            // The overflow part, copied line by line as the overflow file holds it.
            LettoreRighe righe(cartella / FileEccedenza);
            if (!righe.Aperto()) throw ErroreScrittura("il file di eccedenza quv.quv non si apre");
            std::string_view riga;
            for (int64_t i = 0; i < eccedenza; ++i) {
                if (!righe.Prossima(riga))
                    throw ErroreScrittura("il file di eccedenza quv.quv ha meno colonne del previsto");
                file.Scrivi(riga);
                file.Scrivi("\r\n");
            }
        }
        constexpr size_t LunghezzaRiga = 17;
        std::string blocco;
        blocco.reserve(PassoAvanzamentoColonne * LunghezzaRiga);
        char riga[LunghezzaRiga] = {};
        riga[15] = '\r';
        riga[16] = '\n';
        for (int32_t j = 1; j <= s.NumColonneInMemoria; ++j) {
            ScriviRigaColonna(s.Colonne.Riga(j), riga);
            blocco.append(riga, LunghezzaRiga);
            if (j % PassoAvanzamentoColonne == 0) {
                file.Scrivi(blocco);
                blocco.clear();
                if (!Prosegui(avanzamento, eccedenza + j, totale)) {
                    esito.Annullato = true;
                    return esito;  // the temporary file goes with `file`
                }
            }
        }
        file.Scrivi(blocco);
        file.Chiudi();
    } catch (const std::exception& e) {
        std::error_code ec;
        esito.Avviso = AvvisoNonSalvato(s.NomeSistema, e.what(),
                                        fs::exists(TrovaSenzaMaiuscole(cartella / "quv", s.NomeSistema + ".sse"), ec));
        return esito;
    }
    esito.Riuscito = true;
    return esito;
}

EsitoFile SalvaColonneSistema(SistemaCorrente& sistema, const fs::path& cartella, const Avanzamento& avanzamento) {
    fs::path provvisorio;
    EsitoFile esito = PreparaColonneSistema(sistema, cartella, avanzamento, provvisorio);
    if (!esito.Riuscito) return esito;
    std::error_code ec;
    fs::rename(provvisorio, TrovaSenzaMaiuscole(cartella / "quv", sistema.NomeSistema + ".cna"), ec);
    if (ec) {
        fs::remove(provvisorio, ec);
        esito.Riuscito = false;
        esito.Avviso = AvvisoNonSalvato(sistema.NomeSistema, "impossibile sostituire il file delle colonne");
        return esito;
    }
    sistema.ColonneDaSalvare = false;
    sistema.SistemaModificato = false;
    sistema.SistemaSviluppato = false;
    sistema.ColonneDaConservare = true;
    return esito;
}

namespace {

// One reading of the column file, for `finali` lines; `testata` is the count
// the system file gave.  With `oltre` the lines after the counted ones are
// counted too (up to the last one that holds anything): when there are any,
// the reading stops before anything is written and the caller reads again
// for the whole file.
EsitoFile LeggiColonneFile(SistemaCorrente& s, const fs::path& cartella, const Avanzamento& avanzamento, int64_t finali,
                           int64_t testata, int64_t* oltre) {
    EsitoFile esito;
    const int32_t maxColonne = s.Colonne.MaxColonne();

    auto senzaColonne = [&] {
        s.NumColonneInMemoria = 0;
        s.NumColonneFinali = 0;
        s.SistemaSviluppato = false;
        s.NumColonneRidotte = 0;
        s.NumColonneCondizionate = 0;
        s.NumColonneRappresentate = 0;
        s.Colonne.Ricrea();
        SvuotaFileEccedenza(cartella);
        // A failed or cancelled load still ends as a load does.
        s.SviluppoEseguito = true;
    };

    if (finali <= 0) {
        // Nothing to read.  A system saved without its columns still has the
        // counts of the result it had: none of them is shown for columns
        // that are not there, and the user is told why.
        const bool senzaLeSue = s.NumColonneCondizionate > 0 || s.NumColonneRidotte > 0;
        senzaColonne();
        if (senzaLeSue) esito.Avviso = AvvisoColonneNonSalvate(s.NomeSistema);
        esito.Riuscito = true;
        return esito;
    }

    LettoreRighe righe(TrovaSenzaMaiuscole(cartella / "quv", s.NomeSistema + ".cna"));
    if (!righe.Aperto()) {
        senzaColonne();
        esito.Avviso = AvvisoColonne(s.NomeSistema, "Il file non si apre.");
        return esito;
    }

    // The rows go straight into the store, the overflow part into its
    // lines.  A line that is not a column is left out and reported; a file
    // shorter than its count gives the columns it has.
    const int64_t eccedenza = finali > maxColonne ? finali - maxColonne : 0;
    std::vector<std::string> righeEccedenza;
    int32_t inMemoria = 0;
    std::vector<int64_t> scartate;
    int64_t lette = 0;  // lines read
    std::string_view riga;
    uint8_t numeri[5];
    for (int64_t i = 1; i <= finali && righe.Prossima(riga); ++i) {
        lette = i;
        if (i <= eccedenza) {
            if (LeggiRigaColonna(riga, numeri)) {
                // A good line is copied as it stands, leading blanks dropped;
                // one in another order is written sorted.
                size_t inizio = 0;
                while (inizio < riga.size() && Blank(riga[inizio])) ++inizio;
                uint8_t scritti[5];
                char testo[16] = {};
                const bool ordinata = LeggiRigaInOrdine(riga, scritti);
                if (!ordinata) ScriviRigaColonna(numeri, testo);
                righeEccedenza.emplace_back(ordinata ? std::string(riga.substr(inizio)) : std::string(testo));
            } else {
                scartate.push_back(i);
            }
        } else if (LeggiRigaColonna(riga, s.Colonne.Riga(inMemoria + 1))) {
            ++inMemoria;
        } else {
            scartate.push_back(i);
        }
        if (i % PassoAvanzamentoColonne == 0 && !Prosegui(avanzamento, i, finali)) {
            senzaColonne();
            esito.Annullato = true;
            return esito;
        }
    }
    if (oltre && lette == finali) {
        int64_t dopo = 0, vuote = 0;
        while (righe.Prossima(riga)) {
            if (riga.find_first_not_of(" \t") == std::string_view::npos) {
                ++vuote;
            } else {
                dopo += vuote + 1;
                vuote = 0;
            }
        }
        *oltre = dopo;
        if (dopo > 0 && !righe.Guasto()) return esito;
    }
    if (righe.Guasto()) {
        senzaColonne();
        esito.Avviso = AvvisoColonne(s.NomeSistema, "Errore di lettura del file.");
        return esito;
    }
    // Lines left out of the overflow part: the store takes the last overflow
    // columns, so that columns overflow only from a full store.
    if (!righeEccedenza.empty() && inMemoria < maxColonne) {
        const int32_t k = static_cast<int32_t>(
            std::min<int64_t>(static_cast<int64_t>(righeEccedenza.size()), maxColonne - inMemoria));
        for (int32_t r = inMemoria; r >= 1; --r) std::memcpy(s.Colonne.Riga(r + k), s.Colonne.Riga(r), 5);
        const size_t primo = righeEccedenza.size() - static_cast<size_t>(k);
        for (int32_t j = 0; j < k; ++j) LeggiRigaColonna(righeEccedenza[primo + static_cast<size_t>(j)], s.Colonne.Riga(j + 1));
        righeEccedenza.resize(primo);
        inMemoria += k;
    }
    const int64_t colonne = inMemoria + static_cast<int64_t>(righeEccedenza.size());
    if (colonne == 0) {
        senzaColonne();
        esito.Avviso = AvvisoColonne(s.NomeSistema, lette < finali ? "Il file non ha colonne." : "Nessuna riga e una colonna valida.");
        return esito;
    }

    std::string testoEccedenza;
    for (const std::string& r : righeEccedenza) testoEccedenza.append(r).append("\r\n");
    try {
        ScriviFileAtomico(cartella / FileEccedenza, testoEccedenza);
    } catch (const std::exception& e) {
        // With every column in the store nobody reads the overflow file, so an
        // old one that cannot be emptied harms nothing: a read-only folder
        // still opens the system whole.  Columns beyond the store have nowhere
        // else to go; the file read is good, so the notice tells the write.
        if (!righeEccedenza.empty()) {
            senzaColonne();
            esito.Avviso = AvvisoEccedenzaNonScritta(s.NomeSistema, cartella / FileEccedenza, e.what());
            return esito;
        }
    }
    if (colonne != testata) {
        // What was read is the system now: the counts follow it.
        s.NumColonneFinali = static_cast<int32_t>(colonne);
        if (s.NumColonneRidotte > 0) s.NumColonneRidotte = s.NumColonneFinali;
        else s.NumColonneCondizionate = s.NumColonneFinali;
    }
    if (finali > testata)
        esito.Avviso = AvvisoColonneDiscordi(s.NomeSistema, colonne, testata, finali, scartate);
    else if (colonne < finali)
        esito.Avviso = AvvisoColonneParziali(s.NomeSistema, colonne, finali, lette, scartate);
    s.NumColonneInMemoria = inMemoria;
    s.SistemaSviluppato = false;  // the store is what the file holds
    s.SviluppoEseguito = true;
    s.ColonneDaConservare = true;
    esito.Riuscito = true;
    return esito;
}

}  // namespace

EsitoFile LeggiColonneSistema(SistemaCorrente& s, const fs::path& cartella, const Avanzamento& avanzamento) {
    // The file is read as it stands: lines beyond the count of the system
    // file (a line written twice, a count left behind) are columns of the
    // system as well, and the user hears that the two disagree.
    const int64_t testata = s.NumColonneFinali;
    int64_t oltre = 0;
    EsitoFile esito = LeggiColonneFile(s, cartella, avanzamento, testata, testata, &oltre);
    if (oltre > 0) {
        const int64_t nelFile = std::min<int64_t>(testata + oltre, std::numeric_limits<int32_t>::max());
        esito = LeggiColonneFile(s, cartella, avanzamento, nelFile, testata, nullptr);
    }
    return esito;
}
