/*
 * Lists, opens, edits, saves and deletes column designs kept under ridotti/, and takes over saved
 * systems from quv/. A list row carries the real file name, which goes back to Apri or
 * EliminaRidottoPersonale; Apri picks a reader by extension and fills the editor's state only
 * after the needed content has been accepted. SegniRidotto turns five marks into a row that
 * Inserisci or Modifica can take. Editing sets modificato_, save for removing the last column, and
 * Salva writes only when it is set, computing the header totals from the rows at that moment.
 */
#include "core/system/EditorRidotti.h"

#include <algorithm>
#include <system_error>

#include "core/app/TestoFile.h"
#include "core/system/FileColonne.h"
#include "core/system/Pronostico.h"

namespace fs = std::filesystem;

namespace {

// The extension must come in lower case, since only the name is lowered. A name that is nothing
// but the extension, such as .rid, is refused.
bool FiniscePer(const std::string& nome, const std::string& estensione) {
    const std::string minuscolo = MinuscoloAscii(nome);
    return minuscolo.size() > estensione.size() && minuscolo.ends_with(estensione);
}

// The files of a folder whose name ends in `estensione` (lower case, dot
// included) in any capitals, in alphabetical order of their lower-case names.
std::vector<std::string> FileConEstensione(const fs::path& cartella, const std::string& estensione) {
    std::vector<std::string> nomi;
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(cartella, ec)) {
        const std::string nome = voce.path().filename().string();
        if (voce.is_regular_file(ec) && FiniscePer(nome, estensione)) nomi.push_back(nome);
    }
    std::sort(nomi.begin(), nomi.end(), [](const std::string& a, const std::string& b) {
        const std::string ma = MinuscoloAscii(a), mb = MinuscoloAscii(b);
        return ma != mb ? ma < mb : a < b;
    });
    return nomi;
}

// Drops exactly four characters, the length of .rid and .cna: 12.rid gives 12. Callers make sure
// first that the name is longer than four.
std::string Radice(const std::string& file) { return file.substr(0, file.size() - 4); }

// Item 9 of the system file's header (its final columns); nothing when the
// file cannot be opened or its first twenty items are not numbers.
std::optional<int64_t> ColonneFinaliSistema(const fs::path& file) {
    std::string byte;
    if (!LeggiByteFile(file, byte)) return std::nullopt;
    LettoreTesto in(std::move(byte), file.filename().string());
    try {
        int64_t nona = 0;
        for (int i = 1; i <= 20; ++i) {
            const int64_t v = in.Intero(INT32_MIN, INT32_MAX);
            if (i == 9) nona = v;
        }
        return nona;
    } catch (const ErroreLettura&) {
        return std::nullopt;
    }
}

Messaggio MessaggioDanneggiato(const std::string& file, int riga) {
    return NuovoErrore("Ridotto danneggiato:", {"", "Il file " + file + " non è un ridotto valido:",
                                                "riga " + std::to_string(riga) + " illeggibile o non valida.", ""});
}

}  // namespace

std::vector<VoceRidotto> ElencaRidottiEditor(const fs::path& cartella) {
    std::vector<VoceRidotto> voci;
    for (const std::string& file : FileConEstensione(cartella / "ridotti", ".rid")) {
        VoceRidotto v{"Ridotto", MinuscoloAscii(Radice(file)), file, 0, false};
        std::string byte;
        if (LeggiByteFile(cartella / "ridotti" / file, byte)) {
            LettoreTesto in(std::move(byte), file);
            try {
                // An empty file, like one whose first item is no number, leaves Conteggio false;
                // the row is still added, so the design can be picked and deleted.
                if (!in.Fine()) {
                    v.Colonne = in.Numero<int32_t>();
                    v.Conteggio = true;
                }
            } catch (const ErroreLettura&) {
            }
        }
        voci.push_back(v);
    }
    for (const std::string& file : FileConEstensione(cartella / "quv", ".cna")) {
        const std::string nome = Radice(file);
        const auto colonne = ColonneFinaliSistema(TrovaSenzaMaiuscole(cartella / "quv", nome + ".sse"));
        if (!colonne || *colonne > MaxColonneSistemaRidotto) continue;
        voci.push_back({"Sistema", MinuscoloAscii(nome), file, static_cast<int32_t>(*colonne), true});
    }
    return voci;
}

std::vector<VoceRidottoSviluppo> ElencaRidottiSviluppo(const fs::path& cartella) {
    std::vector<VoceRidottoSviluppo> voci;
    for (const std::string& file : FileConEstensione(cartella / "ridotti", ".rid")) {
        std::string byte;
        if (!LeggiByteFile(cartella / "ridotti" / file, byte)) continue;
        LettoreTesto in(std::move(byte), file);
        VoceRidottoSviluppo v;
        try {
            // The order in the file differs from the order of the struct's fields: a header of 12,
            // 10, 1, 4 means 12 columns, 10 numbers in play, 1 fixed number and guarantee 4.
            v.Colonne = in.Numero<int32_t>();
            v.NumeriInGioco = in.Numero<int32_t>();
            v.Fisse = in.Numero<int32_t>();
            v.Garanzia = in.Numero<int32_t>();
        } catch (const ErroreLettura&) {
            continue;
        }
        // Only a file that goes on after its header (the "*" line) is a design.
        if (in.Fine()) continue;
        v.Nome = MinuscoloAscii(file);
        v.File = file;
        voci.push_back(v);
    }
    return voci;
}

std::string EliminaRidottoPersonale(const fs::path& cartella, const std::string& file) {
    if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos)
        return "Nome del ridotto non valido";
    std::error_code ec;
    // remove gives false with no error when the file was already gone, so that case has its own
    // text; a real error goes through MotivoErrore.
    if (!fs::remove(cartella / "ridotti" / file, ec) || ec)
        return ec ? MotivoErrore(ec) : "Il file " + file + " non esiste più";
    return "";
}

std::string TestoColonnaRidotto(const RigaRidotto& riga) {
    std::string s = "  ";
    for (uint8_t n : riga) s += " " + std::to_string(n) + (n < 10 ? "    " : "  ");
    return s;
}

bool SegniRidotto::Segna(int numero) {
    if (numero < 1 || numero > 50) return false;
    // Tested before the limit, so marking a number again succeeds even with five marked, and the
    // count is not raised twice.
    if (segni_[numero]) return true;
    if (conteggio_ >= Massimo) return false;
    segni_[numero] = true;
    ++conteggio_;
    return true;
}

void SegniRidotto::Togli(int numero) {
    // Segnato also checks the range. Returning here for an unmarked number keeps conteggio_ equal
    // to the number of true entries.
    if (!Segnato(numero)) return;
    segni_[numero] = false;
    --conteggio_;
}

bool SegniRidotto::Alterna(int numero) {
    if (Segnato(numero)) {
        Togli(numero);
        return true;
    }
    return Segna(numero);
}

void SegniRidotto::Pulisci() {
    segni_.fill(false);
    conteggio_ = 0;
}

std::vector<int> SegniRidotto::Numeri() const {
    std::vector<int> v;
    for (int n = 1; n <= 50; ++n)
        if (segni_[n]) v.push_back(n);
    return v;
}

std::optional<RigaRidotto> SegniRidotto::Colonna() const {
    if (conteggio_ != Massimo) return std::nullopt;
    RigaRidotto r{};
    const std::vector<int> v = Numeri();
    // Numeri walks upwards, so the row is ascending whatever the order of the clicks: 40, 3, 17,
    // 8, 25 becomes 3, 8, 17, 25, 40.
    for (int k = 0; k < 5; ++k) r[k] = static_cast<uint8_t>(v[k]);
    return r;
}

// cartella_ has to be set before Nuovo runs, because the new name is looked for with it; garanzia_
// keeps its initial 4.
EditorRidotto::EditorRidotto(fs::path cartella) : cartella_(std::move(cartella)) { Nuovo(); }

int EditorRidotto::NumeriInGioco() const {
    std::array<bool, 51> usato{};
    for (const RigaRidotto& r : righe_)
        for (uint8_t n : r) usato[n] = true;
    return static_cast<int>(std::count(usato.begin() + 1, usato.end(), true));
}

int EditorRidotto::NumeriCapogiochi() const {
    // Without this return an empty design would compare counts of 0 with a size of 0 and report
    // 50.
    if (righe_.empty()) return 0;
    std::array<size_t, 51> volte{};
    for (const RigaRidotto& r : righe_)
        for (uint8_t n : r) ++volte[n];
    // A number is in every column when its count equals the number of rows, which relies on a
    // column not repeating a number. With rows 1 2 3 4 5 and 1 2 6 7 8, only 1 and 2 are counted
    // twice, so the result is 2.
    return static_cast<int>(std::count(volte.begin() + 1, volte.end(), righe_.size()));
}

void EditorRidotto::Nuovo() {
    nome_ = NuovoNomeRidotto(cartella_);
    righe_.clear();
    modificato_ = false;
}

void EditorRidotto::ImpostaGaranzia(int garanzia) {
    garanzia_ = std::clamp(garanzia, 2, 4);
    modificato_ = true;
}

void EditorRidotto::Inserisci(const RigaRidotto& colonna) {
    righe_.push_back(colonna);
    modificato_ = true;
}

void EditorRidotto::Modifica(size_t i, const RigaRidotto& colonna) {
    if (i >= righe_.size()) return;
    righe_[i] = colonna;
    modificato_ = true;
}

void EditorRidotto::Elimina(size_t i) {
    if (i >= righe_.size()) return;
    // The only column leaves an empty design, and the mark as it was.
    if (righe_.size() > 1) modificato_ = true;
    righe_.erase(righe_.begin() + static_cast<std::ptrdiff_t>(i));
}

bool EditorRidotto::Apri(const std::string& file, Domande& d) {
    // Separators are refused because the name is appended to a folder later; a refusal here gives
    // false without a notice through d.
    if (file.size() <= 4 || file.find('/') != std::string::npos || file.find('\\') != std::string::npos) return false;
    if (FiniscePer(file, ".rid")) return ApriRidotto(file, d);
    if (FiniscePer(file, ".cna")) return ApriSistema(file, d);
    return false;
}

bool EditorRidotto::ApriRidotto(const std::string& file, Domande& d) {
    RidottoPersonale r;
    int riga = 0;
    const LetturaRidotto esito = LeggiRidottoPersonale(cartella_ / "ridotti" / file, r, &riga);
    if (esito == LetturaRidotto::TroppeRighe) {
        std::string byte;
        // This value is shown only when the count cannot be read again; otherwise the notice
        // quotes the file's own first item.
        int64_t colonne = MaxRigheRidottoEditor + 1;
        if (LeggiByteFile(cartella_ / "ridotti" / file, byte)) {
            LettoreTesto in(std::move(byte), file);
            try {
                colonne = in.Intero(INT64_MIN, INT64_MAX);
            } catch (const ErroreLettura&) {
            }
        }
        d.Avviso(MessaggioTroppeColonneRidotto(colonne));
        return false;
    }
    if (esito == LetturaRidotto::Mancante) {
        d.Avviso(NuovoErrore("Ridotto inesistente:", {"", "Il file " + file + " non si può leggere.", "", ""}));
        return false;
    }
    if (esito != LetturaRidotto::Letto) {
        d.Avviso(MessaggioDanneggiato(file, riga));
        return false;
    }
    nome_ = MinuscoloAscii(Radice(file));
    garanzia_ = r.Garanzia;
    righe_ = std::move(r.Righe);
    modificato_ = false;
    return true;
}

bool EditorRidotto::ApriSistema(const std::string& file, Domande& d) {
    const std::string radice = Radice(file);
    const fs::path sse = TrovaSenzaMaiuscole(cartella_ / "quv", radice + ".sse");
    const auto colonne = ColonneFinaliSistema(sse);
    if (!colonne) {
        d.Avviso(MessaggioDanneggiato(sse.filename().string(), 1));
        return false;
    }
    if (*colonne > MaxColonneSistemaRidotto) {
        d.Avviso(MessaggioTroppeColonneRidotto(*colonne));
        return false;
    }
    // Filled apart from righe_, so a damaged line halfway through leaves the open design as it
    // was.
    std::vector<RigaRidotto> righe;
    // A system of no columns ends as an empty design, and its .cna is not opened.
    if (*colonne > 0) {
        std::string byte;
        if (!LeggiByteFile(cartella_ / "quv" / file, byte)) {
            d.Avviso(MessaggioDanneggiato(file, 1));
            return false;
        }
        size_t pos = 0;
        for (int64_t r = 1; r <= *colonne; ++r) {
            // The file holds fewer lines than the header promises; r is the 1-based line told in
            // the notice. Lines beyond the promised count are not looked at.
            if (pos >= byte.size()) {
                d.Avviso(MessaggioDanneggiato(file, static_cast<int>(r)));
                return false;
            }
            size_t fine = byte.find('\n', pos);
            if (fine == std::string::npos) fine = byte.size();
            std::string_view riga(byte.data() + pos, fine - pos);
            if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
            RigaRidotto c{};
            if (!LeggiRigaColonna(riga, c.data())) {
                d.Avviso(MessaggioDanneggiato(file, static_cast<int>(r)));
                return false;
            }
            righe.push_back(c);
            pos = fine + 1;
        }
    }
    nome_ = MinuscoloAscii(radice);
    righe_ = std::move(righe);
    // Opening a system writes no .rid, so the mark is needed for Salva to do its work. An empty
    // system stays unmarked and keeps the previous guarantee.
    modificato_ = !righe_.empty();
    if (!righe_.empty()) garanzia_ = 4;
    return true;
}

std::string EditorRidotto::Salva() {
    if (!modificato_) return "";
    RidottoPersonale r;
    r.NumeriInGioco = NumeriInGioco();
    r.NumeriFissi = NumeriCapogiochi();
    r.Garanzia = garanzia_;
    r.Righe = righe_;
    // A file of the same name in other capitals is the design being replaced.
    const fs::path vecchio = TrovaSenzaMaiuscole(cartella_ / "ridotti", nome_ + ".rid");
    const std::string errore = ScriviRidottoPersonale(cartella_, nome_, r);
    // Leaving here keeps modificato_ set and skips the removal of the old file, which goes only
    // after a successful write.
    if (!errore.empty()) return errore;
    std::error_code ec;
    if (vecchio.filename() != fs::path(nome_ + ".rid") && fs::exists(vecchio, ec)) fs::remove(vecchio, ec);
    modificato_ = false;
    return "";
}

std::string EditorRidotto::SalvaConNome(const std::string& nome) {
    nome_ = nome;
    // Without the mark Salva would return at once and write nothing for an unmodified design. The
    // new name stays even when writing fails.
    modificato_ = true;
    return Salva();
}

bool EditorRidotto::Esiste(const std::string& nome) const {
    std::error_code ec;
    return fs::exists(TrovaSenzaMaiuscole(cartella_ / "ridotti", nome + ".rid"), ec);
}

Messaggio MessaggioTroppeColonneRidotto(int64_t colonne) {
    return NuovoMessaggio(ModoAvvisoOk, "Colonne N°= " + TestoConSegno(colonne),
                          {"", "", "Troppe colonne max 10.000 colonne", ""});
}
