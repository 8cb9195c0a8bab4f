/*
 * Keeps the columns shown in the viewer, loads them from the current system or from a pair of
 * files in quv, and saves them to either. Loading adds row after row through Aggiungi, and the
 * edits adjust the same counts per number, so rows and counts stay in step. For the current system
 * a fingerprint is taken at loading and again after saving, to tell whether that system has
 * changed in between. A save to disk prepares both files aside and then swaps them in together.
 * The last functions draw winning numbers from a forecast and mark numbers on a panel.
 */
#include "core/viewer/ColonneVideo.h"

#include <algorithm>

#include "core/app/Impostazioni.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/Azzeramenti.h"
#include "core/system/SistemaCorrente.h"
#include "core/analysis/RisultatiAnalisi.h"
#include "core/app/TestoFile.h"
#include "core/system/ElencoSistemi.h"
#include "core/system/FileColonne.h"
#include "core/system/FileSistema.h"
#include "core/system/SistemaRisultato.h"

namespace fs = std::filesystem;

namespace {

fs::path FileVideo(const fs::path& cartella, const std::string& nome, const char* estensione) {
    return TrovaSenzaMaiuscole(cartella / "quv", nome + estensione);
}

// The 20 header numbers and the forecast of a system file; false when it
// does not open or its header does not read.  An empty file reads as zeros.
bool LeggiTestataVideo(const fs::path& file, std::array<int64_t, 20>& testata, std::array<int32_t, 51>& stati) {
    // Both results are zeroed before the file is opened, so a caller that ignores the answer, as
    // StatiSistemaVideo does, gets an empty forecast for a file that does not open.
    testata.fill(0);
    stati.fill(0);
    std::string byte;
    if (!LeggiByteFile(file, byte)) return false;
    if (byte.empty()) return true;
    LettoreTesto l(std::move(byte), file.string());
    try {
        for (int64_t& v : testata) v = l.Intero(INT32_MIN, INT32_MAX);
    } catch (const ErroreLettura&) {
        return false;
    }
    // A short or damaged forecast keeps the states read so far.
    try {
        for (int n = 1; n <= 50 && !l.Fine(); ++n) stati[static_cast<size_t>(n)] = static_cast<int32_t>(l.Intero(0, 2));
    } catch (const ErroreLettura&) {
    }
    return true;
}

Messaggio AvvisoGuasto(const std::string& nome, const std::string& motivo) {
    return NuovoMessaggio(ModoAvvisoOk, "Carica sistema:",
                          {"", "Il sistema " + nome + ".cna non si può caricare:", motivo, ""});
}

}  // namespace

// The fields are not equally wide: a one-digit number takes 1 + 1 + 4 = 6 characters, a two-digit
// one 1 + 2 + 2 = 5. LeggiTestoRigaVideo steps by the same widths, so the two must change
// together.
std::string TestoRigaVideo(const uint8_t* c) {
    std::string t = "  ";
    for (int i = 0; i < 5; ++i) {
        t += ' ';
        t += std::to_string(c[i]);
        t += c[i] < 10 ? "    " : "  ";
    }
    return t;
}

bool LeggiTestoRigaVideo(std::string_view testo, uint8_t* numeri) {
    size_t pos = 3;  // character 4
    bool buona = true;
    for (int k = 0; k < 5; ++k) {
        // At most two digits are read, up to the first other character. A blank or cut-off field
        // therefore gives 0, which makes the row bad, though all five numbers are still filled in.
        int valore = 0;
        for (size_t i = pos; i < pos + 2 && i < testo.size(); ++i)
            if (testo[i] >= '0' && testo[i] <= '9') valore = valore * 10 + (testo[i] - '0');
            else break;
        if (valore < 1 || valore > 50) buona = false;
        numeri[k] = static_cast<uint8_t>(std::clamp(valore, 0, 255));
        // For a row starting 7, 12 the fields begin at 3, at 3 + 6 = 9 and at 9 + 5 = 14.
        pos += valore > 9 ? 5 : 6;
    }
    return buona;
}

std::string ColonneVideo::TitoloCapogiochi() const {
    std::string t = "Capogiochi: ";
    bool primo = true;
    for (int n : Capogiochi()) {
        if (!primo) t += '-';
        t += std::to_string(n);
        primo = false;
    }
    return t;
}

void ColonneVideo::Svuota() {
    colonne_.clear();
    conteggi_.fill(0);
}

// Modificate is left alone because loading comes through here too; Inserisci is the variant that
// counts as an edit. The numbers index conteggi_ directly, so they must be checked beforehand.
void ColonneVideo::Aggiungi(const Colonna5& c) {
    colonne_.push_back(c);
    for (uint8_t n : c) ++conteggi_[n];
}

// Rows count from 0, both ends are included and may come in either order. With 10 rows, 12 and 7
// become 7..9 and three rows go; a range wholly outside changes nothing, not even Modificate.
void ColonneVideo::Elimina(int32_t prima, int32_t ultima) {
    if (prima > ultima) std::swap(prima, ultima);
    prima = std::max(prima, 0);
    ultima = std::min(ultima, Numero() - 1);
    if (prima > ultima) return;
    // The counts are lowered while the rows are still there to be read.
    for (int32_t r = prima; r <= ultima; ++r)
        for (uint8_t n : colonne_[static_cast<size_t>(r)]) --conteggi_[n];
    colonne_.erase(colonne_.begin() + prima, colonne_.begin() + ultima + 1);
    Modificate = true;
}

// A row outside the list is ignored and does not count as an edit. The old row leaves the counts
// before it is overwritten, the new one enters them after.
void ColonneVideo::Modifica(int32_t riga, const Colonna5& c) {
    if (riga < 0 || riga >= Numero()) return;
    for (uint8_t n : colonne_[static_cast<size_t>(riga)]) --conteggi_[n];
    colonne_[static_cast<size_t>(riga)] = c;
    for (uint8_t n : c) ++conteggi_[n];
    Modificate = true;
}

void ColonneVideo::Inserisci(const Colonna5& c) {
    Aggiungi(c);
    Modificate = true;
}

// Going up from 1 to 50 yields the column in ascending order. quanti keeps counting past five, so
// 7 marks return false with quanti 7 and the five lowest numbers in c; with fewer than five, the
// rest of c is left as it was.
bool ColonnaDaSegni(const std::array<int32_t, 51>& segnati, Colonna5& c, int& quanti) {
    quanti = 0;
    for (int n = 1; n <= 50; ++n)
        if (segnati[static_cast<size_t>(n)] == 1) {
            if (quanti < 5) c[static_cast<size_t>(quanti)] = static_cast<uint8_t>(n);
            ++quanti;
        }
    return quanti == 5;
}

std::array<int32_t, 51> StatiSistemaVideo(const SistemaCorrente& s, const fs::path& cartella, const std::string& nome) {
    // The system in use answers from memory, since its forecast may differ from the one last
    // saved.
    if (nome == s.NomeSistema) return s.StatoNumeri;
    std::array<int64_t, 20> testata{};
    std::array<int32_t, 51> stati{};
    LeggiTestataVideo(FileVideo(cartella, nome, ".sse"), testata, stati);
    return stati;
}

// Mixes the four counters, the name and the stored rows byte by byte, so the order of the rows
// matters too. Different values prove a change, while equal ones only make it very unlikely. The
// forecast is not part of it, so a change to the forecast alone goes unnoticed.
uint64_t ImprontaSistemaCorrente(const SistemaCorrente& s) {
    uint64_t h = 1469598103934665603ull;
    auto mescola = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    for (int32_t v : {s.NumColonneInMemoria, s.NumColonneFinali, s.NumColonneCondizionate, s.NumColonneRidotte})
        mescola(static_cast<uint64_t>(static_cast<uint32_t>(v)));
    for (char ch : s.NomeSistema) mescola(static_cast<uint8_t>(ch));
    const int32_t righe = std::min(s.NumColonneInMemoria, s.Colonne.MaxColonne());
    if (s.Colonne.Allocata())
        for (int32_t r = 1; r <= righe; ++r) {
            const uint8_t* c = s.Colonne.Riga(r);
            uint64_t v = 0;
            // The five numbers are packed into one value, the first one highest: 1 2 3 4 5 gives
            // 0x0102030405.
            for (int i = 0; i < 5; ++i) v = v << 8 | c[i];
            mescola(v);
        }
    return h;
}

CaricamentoVideo CaricaColonneVideo(const SistemaCorrente& sistema, const fs::path& cartella, const std::string& nome,
                                    ColonneVideo& v, const Avanzamento& avanzamento) {
    CaricamentoVideo esito;
    v.Svuota();
    v.Nome = nome;
    v.Descrizione.clear();
    v.Modificate = false;
    v.Stati.fill(0);
    // Svuota removes only rows and counts, so after a failure the name, and any description and
    // states already read, remain in v.
    auto fallito = [&](EsitoCaricamentoVideo e, std::optional<Messaggio> m) {
        v.Svuota();
        esito.Esito = e;
        esito.Avviso = std::move(m);
        return esito;
    };
    // The title shows esito.Dichiarate, which must be set before this is called.
    auto troppe = [&] {
        return fallito(EsitoCaricamentoVideo::Troppe,
                       NuovoMessaggio(ModoAvvisoOk, "Colonne N°=  " + std::to_string(esito.Dichiarate),
                                      {"", "Troppe colonne", "Max 100.000 colonne.", ""}));
    };

    if (nome == sistema.NomeSistema) {
        const SistemaCorrente& s = sistema;
        v.Stati = s.StatoNumeri;
        v.ImprontaCorrente = ImprontaSistemaCorrente(sistema);
        esito.Dichiarate = s.NumColonneFinali;
        if (esito.Dichiarate > MaxColonneVideo) return troppe();
        // The smallest of the three limits is used, so a final count larger than what the store
        // holds does not lead past its rows.
        const int32_t righe = std::min({s.NumColonneFinali, s.NumColonneInMemoria, s.Colonne.MaxColonne()});
        // Without a store the load ends with no rows and no message.
        if (!s.Colonne.Allocata()) return esito;
        for (int32_t r = 1; r <= righe; ++r) {
            const uint8_t* c = s.Colonne.Riga(r);
            // Every analysis indexes by the numbers: a row that is not a column is refused.
            bool buona = c[0] >= 1 && c[4] <= 50;
            for (int i = 1; i < 5; ++i) buona = buona && c[i - 1] < c[i];
            if (!buona)
                return fallito(EsitoCaricamentoVideo::Guasto,
                               AvvisoGuasto(nome, "la colonna " + std::to_string(r) + " in memoria non è valida."));
            v.Aggiungi({c[0], c[1], c[2], c[3], c[4]});
            // The caller is asked only every PassoAvanzamentoColonne rows; a refusal empties the
            // list and carries no message, unlike the other failures.
            if (r % PassoAvanzamentoColonne == 0 && !Prosegui(avanzamento, r, righe))
                return fallito(EsitoCaricamentoVideo::Annullato, std::nullopt);
        }
        return esito;
    }

    // A save of the pair that a crash interrupted is made whole before it is read.
    RecuperaInsiemi(cartella / "quv");
    std::array<int64_t, 20> testata{};
    if (!LeggiTestataVideo(FileVideo(cartella, nome, ".sse"), testata, v.Stati)) {
        v.Stati.fill(0);
        return fallito(EsitoCaricamentoVideo::Guasto, AvvisoGuasto(nome, "il file " + nome + ".sse manca o è guasto."));
    }
    int32_t colonne = 0;
    std::string tipo;
    IntestazioneSistema(FileVideo(cartella, nome, ".sse"), tipo, colonne);
    // An unknown type becomes an empty description, so DomandaSalvaColonne will still warn that
    // saving makes it a column file.
    v.Descrizione = tipo == "Sistema Sconosciuto" ? std::string() : tipo;
    // This is the header item in which SalvaVideoSuFile puts the number of rows.
    esito.Dichiarate = testata[8];
    if (esito.Dichiarate > MaxColonneVideo) return troppe();
    // With no columns declared, the .cna file is not opened and may be missing.
    if (esito.Dichiarate <= 0) return esito;
    LettoreRighe righe(FileVideo(cartella, nome, ".cna"));
    if (!righe.Aperto())
        return fallito(EsitoCaricamentoVideo::Guasto, AvvisoGuasto(nome, "il file delle colonne manca."));
    std::string_view riga;
    // The declared count rules: with 10 declared and 8 present the ninth read fails and the
    // message says 8 of 10, while lines beyond the tenth are not looked at.
    for (int64_t r = 1; r <= esito.Dichiarate; ++r) {
        if (!righe.Prossima(riga))
            return fallito(EsitoCaricamentoVideo::Guasto,
                           AvvisoGuasto(nome, "il file ha " + std::to_string(r - 1) + " colonne su " +
                                                  std::to_string(esito.Dichiarate) + "."));
        Colonna5 c{};
        if (!LeggiRigaColonna(riga, c.data()))
            return fallito(EsitoCaricamentoVideo::Guasto,
                           AvvisoGuasto(nome, "la riga " + std::to_string(r) + " non è una colonna."));
        v.Aggiungi(c);
        if (r % PassoAvanzamentoColonne == 0 && !Prosegui(avanzamento, r, esito.Dichiarate))
            return fallito(EsitoCaricamentoVideo::Annullato, std::nullopt);
    }
    return esito;
}

Messaggio DomandaSalvaColonne(const ColonneVideo& v, const std::string& nomeSistema) {
    Messaggio m;
    m.Modo = ModoAvvisoSiNoAnnulla;
    m.Titolo = "Nome sistema = " + v.Nome + ".cna";
    if (v.Nome != nomeSistema) {
        m.Righe[0] = "Salvare le modifiche al sistema = " + v.Nome + ".cna";
        // A system that is already a column file loses nothing by being saved as one, so it gets
        // the question without the warning.
        if (v.Descrizione != "Sistema Colonnare") {
            m.Righe[1] = "se si opta per SI il sistema verrà";
            m.Righe[2] = "salvato come file colonnare";
        }
    } else {
        m.Righe[1] = "Il sistema in uso è stato modificato,";
        m.Righe[2] = "confermare le modifiche";
    }
    return m;
}

Messaggio DomandaSistemaCambiato(const std::string& nomeSistema) {
    return NuovoMessaggio(ModoAvvisoSiNo, "Nome sistema = " + nomeSistema + ".cna",
                          {"", "Il sistema in uso è cambiato dopo il caricamento:", "sostituirne comunque le colonne?", ""});
}

bool SalvaVideoNelSistemaCorrente(SistemaCorrente& s, RisultatiAnalisi& analisi, ColonneVideo& v,
                                  std::optional<Messaggio>& avviso) {
    const int32_t n = v.Numero();
    // The test stands before the first write, so a refusal leaves the system, the charts and
    // Modificate as they were.
    if (!s.Colonne.Allocata() || n > s.Colonne.MaxColonne()) {
        avviso = NuovoMessaggio(ModoAvvisoOk, "Errore:", {"", "Le colonne non entrano in memoria:", "il sistema in uso non è cambiato.", ""});
        return false;
    }
    for (int32_t r = 1; r <= n; ++r) std::copy_n(v.Colonne()[static_cast<size_t>(r - 1)].data(), 5, s.Colonne.Riga(r));
    s.NumColonneInMemoria = n;
    s.NumColonneFinali = n;
    // A reduced count of 0 stays 0; one above 0 follows the new number of rows.
    if (s.NumColonneRidotte > 0) s.NumColonneRidotte = n;
    s.NumColonneCondizionate = n;
    s.SistemaModificato = true;
    s.SistemaSviluppato = true;
    s.CondizioniModificate = false;
    // Edited columns are not what a development of the forecast gives back.
    s.ColonneDaConservare = true;
    // The charts' results were of the columns just replaced.
    analisi.Azzera();
    v.Modificate = false;
    // Taken once rows and counters are in place, so that this save is not later mistaken for a
    // change made elsewhere.
    v.ImprontaCorrente = ImprontaSistemaCorrente(s);
    return true;
}

namespace {

// The scratch state a system file is test-read into: read in mode 10, it is
// never reset.
class SenzaAzzeramenti final : public Azzeramenti {
public:
    void AzzeraSviluppo() override {}
    void AzzeraSistema() override {}
    void AzzeraStatisticheSistema() override {}
};

// The lines of the viewed system's file when it is a whole system (it reads
// in full as one), else nothing: a column system has only the four lines the
// viewer writes anyway.
std::vector<std::string> RigheSistemaIntero(const fs::path& cartella, const std::string& nome) {
    std::string byte;
    if (nome.empty() || !LeggiByteFile(FileVideo(cartella, nome, ".sse"), byte)) return {};
    std::vector<std::string> righe = RigheGrezze(byte);
    if (righe.size() <= 4) return {};
    // The trial reading fills these local objects, so the system in use and its conditions are not
    // disturbed.
    SistemaCorrente sistema;
    TabelleCondizioni condizioni;
    condizioni.ValoriIniziali();
    ImpostazioniVarie varie;
    std::array<int32_t, 51> ritardiAmbata{};
    SenzaAzzeramenti nessuno;
    if (!LeggiSistema(sistema, condizioni, varie, ritardiAmbata, cartella, nessuno, nome, 10).Riuscito) return {};
    return righe;
}

}  // namespace

bool SalvaVideoSuFile(const fs::path& cartella, const std::string& nome, const ColonneVideo& v, bool testataDalVecchio,
                      std::optional<Messaggio>& avviso) {
    // A whole system keeps what opening it would give (its EuroNumeri,
    // conditions and frames); only its header counts, forecast and type text
    // are the viewer's.
    const std::vector<std::string> intero = RigheSistemaIntero(cartella, v.Nome);
    std::array<int64_t, 20> testata{};
    // For a whole system the header comes from v.Nome, the file its lines were taken from, even
    // when saving under another name. Otherwise it comes from nome, and only on request; a header
    // that does not read is replaced by zeros.
    if (testataDalVecchio || !intero.empty()) {
        std::array<int32_t, 51> stati{};
        if (!LeggiTestataVideo(FileVideo(cartella, intero.empty() ? nome : v.Nome, ".sse"), testata, stati))
            testata.fill(0);
    }
    const int64_t n = v.Numero();
    testata[4] = 0;
    // Item 8 must match the rows written below, because CaricaColonneVideo refuses a file with
    // fewer rows than declared.
    testata[5] = testata[7] = testata[8] = n;
    std::string sistema = TestoSistemaColonnare(testata, v.Stati);
    if (!intero.empty()) {
        const std::vector<std::string> nuove = RigheGrezze(sistema);
        std::string byte;
        for (size_t i = 0; i < intero.size(); ++i) {
            byte += i == 0 || i == 1 || i == 3 ? nuove[i] : intero[i];
            byte += "\r\n";
        }
        sistema = std::move(byte);
    }
    std::string colonne;
    // A row is 15 characters plus CR and LF, hence 17 bytes: 1000 columns take 17000.
    colonne.reserve(static_cast<size_t>(n) * 17);
    char riga[16];
    for (const Colonna5& c : v.Colonne()) {
        ScriviRigaColonna(c.data(), riga);
        colonne.append(riga, 15);
        colonne += "\r\n";
    }
    const fs::path cna = FileVideo(cartella, nome, ".cna"), sse = FileVideo(cartella, nome, ".sse");
    // Declared outside the try so that, when writing the second file fails, the handler can still
    // find and remove the first one left aside.
    fs::path cnaAParte;
    try {
        cnaAParte = ScriviAccanto(cna, colonne);
        // Both texts are complete on disk before either replaces its old file, since a header with
        // another save's rows would not load properly.
        SostituisciInsieme({{cnaAParte, cna}, {ScriviAccanto(sse, sistema), sse}});
    } catch (const ErroreScrittura& e) {
        // With an error code these calls report failure without throwing, so the message is still
        // built when the clean-up does not succeed.
        std::error_code ec;
        if (!cnaAParte.empty()) fs::remove(cnaAParte, ec);
        avviso = AvvisoNonSalvato(nome, e.what(), fs::exists(sse, ec));
        return false;
    }
    return true;
}

Messaggio AvvisoNomeInUso(const std::string& nome) {
    return NuovoMessaggio(ModoAvvisoOk, "Avviso:",
                          {"", "Il nome " + nome + " è quello del sistema in uso:", "sceglierne un altro.", ""});
}

void EstraiVincentiVideo(const std::array<int32_t, 51>& stati, bool capogiochi, std::mt19937& generatore,
                         std::array<int32_t, 51>& vincenti) {
    vincenti.fill(0);
    int k = 0;
    for (int n = 1; n <= 50; ++n)
        if (stati[static_cast<size_t>(n)] > 0) ++k;
    // A forecast of 3 numbers gives 3 winners, a longer one stops at 5.
    k = std::min(k, 5);
    // Fixed numbers take their places first, lowest first. With 12 numbers of which 2 are fixed,
    // those 2 are certain and 3 are drawn from the other 10; without capogiochi the fixed ones are
    // drawn like the rest.
    if (capogiochi)
        for (int n = 1; n <= 50 && k > 0; ++n)
            if (stati[static_cast<size_t>(n)] == NumeroCapogioco) {
                vincenti[static_cast<size_t>(n)] = 1;
                --k;
            }
    std::vector<int> liberi;
    for (int n = 1; n <= 50; ++n)
        if (stati[static_cast<size_t>(n)] > 0 && vincenti[static_cast<size_t>(n)] == 0) liberi.push_back(n);
    for (; k > 0 && !liberi.empty(); --k) {
        std::uniform_int_distribution<size_t> d(0, liberi.size() - 1);
        const size_t i = d(generatore);
        vincenti[static_cast<size_t>(liberi[i])] = 1;
        // A drawn number leaves the list, so it cannot come out twice, and the next draw is even
        // over those that remain.
        liberi.erase(liberi.begin() + static_cast<ptrdiff_t>(i));
    }
}

// True means the action was accepted, not that a mark changed: a sixth mark is not set, yet the
// answer is true. False comes only from a number outside 1..50, or from action 2 without spoglio.
bool SegnaNumeroPannello(std::array<int32_t, 51>& segni, int n, int azione, bool spoglio) {
    if (n < 1 || n > 50) return false;
    int32_t& s = segni[static_cast<size_t>(n)];
    int quanti = 0;
    // Only marks equal to 1 count towards the limit of five; other values above 0 do not.
    for (size_t k = 1; k <= 50; ++k) quanti += segni[k] == 1;
    if (!spoglio) {
        if (azione == 2) return false;
        if (s == 1)
            s = 0;
        else if (quanti < 5)
            s = 1;
    } else if (azione == 5) {
        // Here anything above 0 is cleared, whereas without spoglio only a 1 is, and another value
        // turns into 1 if there is room.
        if (s > 0)
            s = 0;
        else if (quanti < 5)
            s = 1;
    } else if (azione == 1) {
        if (s != 1 && quanti < 5) s = 1;
    } else {
        // With spoglio, every action other than 5 and 1 clears the number.
        s = 0;
    }
    return true;
}
