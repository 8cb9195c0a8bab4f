/*
 * Checks the developed columns of a crossword against the winning numbers and keeps the points of
 * each line system apart. The list from LeggiSistemiCruciverba must first pass ElencoNonValido
 * against the column count, because the check relies on its order. SpoglioCruciverba then takes it
 * over, and Avanza is called repeatedly until it returns true. Between calls the object keeps its
 * place in both the columns and the list.
 */
#include "core/crossword/SpoglioCruciverba.h"

#include "core/system/EuroNumeri.h"
#include "core/system/SistemaCorrente.h"
#include "core/app/TestoFile.h"
#include "core/crossword/Cruciverba.h"

ElencoLinee LeggiSistemiCruciverba(const std::filesystem::path& cartella) {
    ElencoLinee e;
    try {
        LettoreTesto l = LettoreTesto::DaFile(cartella / FileLineeCruciverba);
        // One record beyond MaxRecordLinee can still be read, so that ElencoNonValido sees a list
        // that is too long instead of one cut to fit.
        while (!l.Fine() && e.Record.size() <= MaxRecordLinee) {
            const auto primo = static_cast<int32_t>(l.Intero(0, 1'000'000'000));
            const auto secondo = static_cast<int32_t>(l.Intero(0, 2'000'000'000));
            e.Record.emplace_back(primo, secondo);
            if (primo < 1000) e.Testi.push_back(l.Testo());
        }
    } catch (const std::exception&) {
        // A damaged list only ends early: ElencoNonValido then refuses it.
    }
    return e;
}

// The second value of a line is the first column after it, so the values must rise and end at
// colonne + 1: with 30 columns, 13, 25, 31 means columns 1-12, 13-24 and 25-30. The test on
// colonne also refuses an empty list with no columns, which would otherwise match.
std::optional<Messaggio> ElencoNonValido(const ElencoLinee& elenco, int32_t colonne) {
    int32_t ultimo = 1;
    bool valido = elenco.Record.size() <= MaxRecordLinee;
    for (const auto& [primo, secondo] : elenco.Record) {
        if (primo >= 1000) continue;
        if (secondo <= ultimo) valido = false;
        ultimo = secondo;
    }
    if (static_cast<int64_t>(ultimo) != static_cast<int64_t>(colonne) + 1 || colonne < 1) valido = false;
    if (valido) return std::nullopt;
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Spoglio Cruciverba:";
    m.Righe[0] = "L'elenco delle linee dello schema manca";
    m.Righe[1] = "o non corrisponde alle colonne del sistema.";
    m.Righe[3] = "Sviluppa di nuovo lo schema, poi ripeti lo spoglio.";
    return m;
}

SpoglioCruciverba::SpoglioCruciverba(ElencoLinee elenco, const std::array<int32_t, 51>& vincenti,
                                     const std::array<int16_t, 13>& euroInGioco,
                                     const std::array<int16_t, 13>& euroVincenti)
    : elenco_(std::move(elenco)), vincenti_(vincenti) {
    int n = 0, h = 0;
    for (int e = 1; e <= 12; ++e)
        if (euroInGioco[static_cast<size_t>(e)] == 1) {
            ++n;
            h += euroVincenti[static_cast<size_t>(e)] == 1;
        }
    PunteggioCoppie c;
    if (h > 0) {
        int pari = h;
        c = ContaCoppiePerPunti(pari, n);
    } else {
        // No winning EuroNumero in play: every column counts once.
        c.Nessuno = 1;
    }
    coppie_ = {c.Nessuno, c.Uno, c.Due};
}

// Several headings in a row are all passed, so an empty block still raises the block number.
void SpoglioCruciverba::PassaIntestazioni() {
    while (l_ < elenco_.Record.size() && elenco_.Record[l_].first > 500) {
        ++l_;
        ++blocco_;
    }
}

void SpoglioCruciverba::ChiudiLinea() {
    RigaSpoglio r;
    r.Punti = linea_;
    if (l_ < elenco_.Record.size()) r.Linea = elenco_.Record[l_].first;
    r.Blocco = blocco_;
    righe_.push_back(r);
    ++l_;
    linea_.fill(0);
}

bool SpoglioCruciverba::Avanza(const SistemaCorrente& s, int32_t quante) {
    if (finito_) return true;
    const int32_t fine = std::min(s.NumColonneFinali, s.NumColonneInMemoria);
    const int64_t categoria0 = coppie_[0] + coppie_[1] + coppie_[2];
    for (int32_t i = 0; i < quante && m_ <= fine; ++i, ++m_) {
        PassaIntestazioni();
        // The line is closed before its successor's first column is counted: with an end of 13,
        // column 13 already goes to the next line. One closing is enough, as the ends rise
        // strictly.
        if (l_ < elenco_.Record.size() && m_ >= elenco_.Record[l_].second) ChiudiLinea();
        const uint8_t* c = s.Colonne.Riga(m_);
        int k = 0;
        for (int j = 0; j < 5; ++j) k += vincenti_[c[j]] == 1;
        if (k == 0) {
            totali_[0] += categoria0;
            linea_[0] += categoria0;
            continue;
        }
        // With pair counts 3, 3, 0, a column with two winning numbers adds 3 to Categoria(2, 0)
        // and 3 to Categoria(2, 1).
        for (int e = 0; e < 3; ++e) {
            if (coppie_[static_cast<size_t>(e)] <= 0) continue;
            const int cat = k == 0 ? 0 : Categoria(k, e);
            totali_[static_cast<size_t>(cat)] += coppie_[static_cast<size_t>(e)];
            linea_[static_cast<size_t>(cat)] += coppie_[static_cast<size_t>(e)];
        }
    }
    if (m_ > fine) {
        // The last line ends at the column count + 1, which the loop never reaches, so it is
        // closed here; finito_ keeps later calls from closing it again.
        if (fine > 0) {
            PassaIntestazioni();
            ChiudiLinea();
        }
        finito_ = true;
    }
    return finito_;
}
