/*
 * Compares a system with the working archive in two passes: the columns are first read into a
 * ConteggioSottoinsiemi, then each well-formed draw is looked up there for its count per points
 * class. The counts update the delays and class totals, and draws with a hit pass through
 * RigheACampi into the listing and into the totals of their year. ConfrontaConArchivio writes
 * straight into the caller's RisultatoConfronto, so the progress callback sees the rows as they
 * grow. The figures are set only after the last draw, so a run that stops early leaves the earlier
 * ones in place.
 */
#include "core/checking/ConfrontoArchivio.h"

#include <algorithm>
#include <cstdio>

#include "core/system/SistemaCorrente.h"
#include "core/archive/RigaArchivio.h"
#include "core/system/LetturaColonne.h"
#include "core/system/Pronostico.h"
#include "core/app/TestoFile.h"

namespace {

// Testing only the two ends against 1 and 50 is enough, because the strict rise between them keeps
// the middle numbers in range and rules out duplicates.
bool Crescente(const uint8_t* c) {
    if (c[0] < 1 || c[4] > 50) return false;
    for (int i = 1; i < 5; ++i)
        if (c[i] <= c[i - 1]) return false;
    return true;
}

std::string Cifre(int64_t v) { return std::to_string(v); }
std::string ConSegno(int64_t v) { return TestoConSegno(v); }

// Text left-justified in a field of w.
std::string Campo(std::string t, size_t w) {
    // Only pads: a text longer than w is returned whole, so a number never loses digits.
    if (t.size() < w) t.resize(w, ' ');
    return t;
}

// Rows of fields that share one set of widths: each field as wide as its
// widest text over all the rows, never narrower than the design, and one
// blank wider where its text would otherwise run into the next one.  A
// field that grows rewrites every row, so that the rows stay in line with
// one another and with the heading built on the same widths.
class RigheACampi {
public:
    // Holds references and writes through them, so the design, the rows and the widths must
    // outlive this object. The widths go back to the design here, dropping any growth from an
    // earlier run.
    RigheACampi(const std::array<CampoConfronto, 6>& disegno, std::vector<std::string>& righe,
                std::array<size_t, 6>& campi)
        : disegno_(disegno), righe_(righe), campi_(campi) {
        campi_ = LarghezzeDisegno(disegno_);
    }
    void Aggiungi(const std::array<std::string, 6>& testi, std::string coda = {}) {
        bool cresciuto = false;
        for (size_t k = 0; k < 6; ++k) {
            // In a field 8 wide with Staccato set, a text of 8 digits needs 9 and so widens the
            // field.
            const size_t serve = testi[k].size() + (disegno_[k].Staccato ? 1 : 0);
            if (serve > campi_[k]) campi_[k] = serve, cresciuto = true;
        }
        campiRighe_.push_back({testi, std::move(coda)});
        if (cresciuto) righe_.clear();
        // Normally adds just the new row; after the clear above it lays out every row again at the
        // new widths. The row list must be empty when the first row is added, or its old rows
        // would be taken for ones already written.
        for (size_t i = righe_.size(); i < campiRighe_.size(); ++i) righe_.push_back(Testo(campiRighe_[i]));
    }

private:
    using Riga = std::pair<std::array<std::string, 6>, std::string>;
    std::string Testo(const Riga& r) const {
        std::string s;
        for (size_t k = 0; k < 6; ++k) s += Campo(r.first[k], campi_[k]);
        return s + r.second;
    }
    const std::array<CampoConfronto, 6>& disegno_;
    std::vector<std::string>& righe_;
    std::array<size_t, 6>& campi_;
    // The unpadded texts of every row, kept so that the rows can be laid out again when a field
    // grows.
    std::vector<Riga> campiRighe_;
};

// Each title of the design at its place in its field, however wide the
// fields have grown; `coda` heads what follows the fields.
std::string Intestazione(const std::array<CampoConfronto, 6>& disegno, const std::array<size_t, 6>& campi,
                         const char* coda) {
    std::string s;
    size_t inizio = 0;
    for (size_t k = 0; k < 6; inizio += campi[k], ++k) {
        // Pads up to the title's place but never shortens, so a title wider than its field is not
        // cut. At the design widths the listing's "1" lands at 8 + 2 = 10.
        s.resize(std::max(s.size(), inizio + disegno[k].Rientro), ' ');
        s += disegno[k].Titolo;
    }
    if (*coda) s.resize(std::max(s.size(), inizio), ' ');
    return s + coda;
}

// A year row: the year, then the totals 1..5 with a leading blank.
std::array<std::string, 6> RigaAnno(const std::string& anno, const std::array<int64_t, 6>& totali) {
    return {
        anno, ConSegno(totali[1]), ConSegno(totali[2]), ConSegno(totali[3]), ConSegno(totali[4]), ConSegno(totali[5])};
}

Messaggio ArchivioMancante() {
    Messaggio m;
    m.Titolo = "Archivio colonne vincenti mancante:";
    m.Errore = true;
    m.Righe = {"L'archivio delle colonne vincenti non", "esiste o è stato manomesso reinstallare il",
               "programma, o scaricare da", "internet l'archivio delle colonne vincenti."};
    return m;
}

Messaggio Interrotto(const std::string& riga1, const std::string& riga2) {
    Messaggio m;
    m.Titolo = "Confronto Sistema Archivio:";
    m.Errore = true;
    m.Righe = {riga1, riga2, "Confronto interrotto: i risultati", "mostrati sono incompleti."};
    return m;
}

}  // namespace

void ConteggioSottoinsiemi::Aggiungi(const uint8_t* c) {
    // Counted before the check, so a malformed row still ends up in class 0.
    ++totale_;
    if (Crescente(c)) indice_.Aggiungi(c);
}

std::array<int64_t, 6> ConteggioSottoinsiemi::PerPunti(const std::array<uint8_t, 5>& estrazione) const {
    // Class 0 is then found by subtraction: with 1,000 rows and 300, 80, 10, 1 and 0 in classes 1
    // to 5, it is 609.
    std::array<int64_t, 6> e = ColonnePerPunti(indice_, estrazione.data(), 5);
    // Every other row (rows that are no column included) holds none of the draw.
    e[0] = totale_ - e[1] - e[2] - e[3] - e[4] - e[5];
    return e;
}

EsitoConfronto ConfrontaConArchivio(const SistemaCorrente& sistema, const std::filesystem::path& cartella,
                                    int32_t concorsiInGioco, RisultatoConfronto& r, const AvanzamentoConfronto& avanza) {
    EsitoConfronto esito;
    r.UscitePerPunti.fill(0);
    r.Esaminati = 0;
    r.Preparate = 0;
    const int32_t n = concorsiInGioco;
    r.Concorsi = n;
    if (n <= 0) return esito;
    std::vector<std::string> righe;
    // The lists are cleared only after this read succeeds, so a missing archive leaves the earlier
    // listing on view.
    if (!LeggiRigheFile(cartella / FileArchivioInGioco, righe, static_cast<size_t>(n))) {
        esito.Errore = ArchivioMancante();
        return esito;
    }
    esito.Eseguito = true;
    r.Elenco.clear();
    r.Anni.clear();
    RigheACampi elenco(CampiElencoConfronto, r.Elenco, r.CampiElenco);
    RigheACampi anni(CampiAnniConfronto, r.Anni, r.CampiAnni);
    esito.Anomalie.Azzera(FileArchivioInGioco);

    // The columns, read once.
    ConteggioSottoinsiemi conteggio;
    try {
        FonteColonne fonte(sistema, cartella);
        r.Colonne = fonte.Totale();
        while (const uint8_t* c = fonte.Prossima()) {
            conteggio.Aggiungi(c);
            // Reports once every 65,536 columns; a smaller system makes no call in this phase. A
            // cancel returns with Completo false and no message.
            if (++r.Preparate % 65536 == 0 && avanza && !avanza(r)) return esito;
        }
        // A shortfall is known only once the source has run out. Counts from part of the system
        // would be too low, so no draw is compared.
        if (fonte.Mancanti() > 0) {
            esito.Errore = Interrotto("Il file " + std::string(FileEccedenza) + " è troppo corto:",
                                      "mancano" + ConSegno(fonte.Mancanti()) + " colonne alla fine.");
            return esito;
        }
    } catch (const ErroreColonne& e) {
        esito.Errore = Interrotto(e.Cosa, e.Motivo);
        return esito;
    }

    std::array<int32_t, 6> ritardo{}, assenza{}, ritardoMax{};
    std::array<int64_t, 6> totaliAnno{};
    std::string anno;
    int64_t senzaVincite = 0;
    int32_t contoAllaRovescia = n;
    for (int32_t i = 0; i < static_cast<int32_t>(righe.size()); ++i) {
        const std::string& riga = righe[i];
        // Lowered before use, so it holds the draws that follow this one: with n = 100 it is 99 at
        // the first line and 0 at the last.
        --contoAllaRovescia;
        std::array<uint8_t, 5> numeri{};
        std::array<int64_t, 6> perPunti{};
        const int guasti = NumeriRiga(riga, numeri);
        // Sorting brings equal numbers side by side, which the duplicate test below relies on.
        std::sort(numeri.begin(), numeri.end());
        // A draw left out keeps all its counts at 0, so it lengthens the absence of every class
        // and counts as a draw without a hit.
        if (guasti > 0 || std::adjacent_find(numeri.begin(), numeri.end()) != numeri.end())
            esito.Anomalie.Aggiungi(i + 1, "i numeri non sono cinque numeri diversi da 1 a 50");
        else
            perPunti = conteggio.PerPunti(numeri);
        for (int k = 0; k <= 5; ++k) {
            r.UscitePerPunti[k] += perPunti[k];
            if (perPunti[k] > 0) ritardo[k] = contoAllaRovescia;
            if (perPunti[k] == 0) ++assenza[k];
            // Taken after the increment and before the reset, so a gap still open at the end
            // counts too. With hits only in draws 1 and 5 of 10, the gaps are 3 and 5 and the
            // maximum is 5.
            ritardoMax[k] = std::max(ritardoMax[k], assenza[k]);
            if (perPunti[k] > 0) assenza[k] = 0;
        }
        if (perPunti[1] + perPunti[2] + perPunti[3] + perPunti[4] + perPunti[5] == 0) {
            ++senzaVincite;
        } else {
            elenco.Aggiungi({Cifre(senzaVincite) + "    ", Cifre(perPunti[1]), Cifre(perPunti[2]), Cifre(perPunti[3]),
                             ConSegno(perPunti[4]), ConSegno(perPunti[5])},
                            std::string(Colonne(riga, 1, 14)) + " " + std::string(Colonne(riga, 15, 2)) + " " +
                                std::string(Colonne(riga, 17, 2)) + " [ " +
                                std::string(Colonne(riga, ColonnaData, 10)) + " ]");
            senzaVincite = 0;
            const std::string questo(Colonne(riga, ColonnaAnno, 4));
            // A year's row is written when a listed draw of another year follows. A year without
            // listed draws gets no row here, and the first listed draw has no earlier year to
            // write.
            if (questo != anno) {
                if (!anno.empty()) anni.Aggiungi(RigaAnno(anno, totaliAnno));
                totaliAnno.fill(0);
                anno = questo;
            }
            for (int k = 1; k <= 5; ++k) totaliAnno[k] += perPunti[k];
        }
        // Set before the callback, so the progress shown includes this draw.
        r.Esaminati = i + 1;
        if (avanza && !avanza(r)) return esito;
    }
    // The delays were counted down from n, so they would be wrong for fewer lines. Past this test
    // at least one line exists, which righe.back() needs.
    if (static_cast<int32_t>(righe.size()) < n) {
        esito.Errore = Interrotto("L'archivio in gioco ha" + ConSegno(static_cast<int64_t>(righe.size())) + " righe,",
                                  "ne erano attese" + ConSegno(n) + ".");
        return esito;
    }
    // No draw listed: one row of zeros under the year of the last draw.
    if (anno.empty()) anno = Colonne(righe.back(), ColonnaAnno, 4);
    // The loop writes a year only when the next one begins, so the last year is still pending
    // here.
    anni.Aggiungi(RigaAnno(anno, totaliAnno));
    for (int k = 0; k <= 5; ++k) {
        FiguraArchivio& f = r.Figure[k];
        f = FiguraArchivio{};
        f.Usciti = r.UscitePerPunti[k];
        f.Ritardo = ritardo[k];
        f.RitMax = ritardoMax[k];
        // Needs the exits, delay and longest gap set first; Frequenza and Ciclo are not assigned
        // here but left to this call.
        CompletaFigura(f, n);
    }
    r.FigurePronte = true;
    esito.Completo = true;
    return esito;
}

std::string IntestazioneElencoConfronto(const std::array<size_t, 6>& campi) {
    return Intestazione(CampiElencoConfronto, campi, "Numeri usciti E.Num. Data Conc.");
}

std::string IntestazioneAnniConfronto(const std::array<size_t, 6>& campi) {
    return Intestazione(CampiAnniConfronto, campi, "");
}

std::array<std::string, 5> TestiFiguraConfronto(const FiguraArchivio& f) {
    // The cycle whole, with its two decimals as the frequency's: cut to four
    // characters it read "11,5" for 11,57 and "125," for 125,00.
    return {ConSegno(f.Usciti), TestoDecimale2(f.Frequenza, ','), ConSegno(f.Ritardo), ConSegno(f.RitMax),
            TestoDecimale2(f.Ciclo, ',')};
}
