/*
 * Measures draws for the count conditions, keeps the parity patterns and sequences in order, and
 * tallies measures per year. The panel builders return descriptions whose lambdas hold their own
 * copies of ids, ranks and patterns, and draws pass through Sana before being measured. Pattern
 * edits go from the tables into a SchemiInCorso, through CompattaSchemi and back, and the
 * resulting old-to-new map then renumbers the links. The yearly table pairs measures with years by
 * position, so the archive reader keeps one year entry per line.
 */
#include "core/conditions/CondizioniConteggio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"
#include "core/conditions/LinkPunti.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/Pronostico.h"

namespace {

// Element 0 is a filler so that the row number is the subscript. Rows 1..22 are their own ids,
// then the ids jump: row 23 is 45, row 24 is 48, row 28 is 64.
constexpr std::array<int, NumRigheConteggio + 1> IdRighe{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                         15, 16, 17, 18, 19, 20, 21, 22, 45, 48, 49, 50, 63, 64};

// Runs parallel to IdRighe: a row inserted or moved in one must be inserted or moved in the other,
// or a caption names another condition's measure.
constexpr std::array<const char*, NumRigheConteggio + 1> Didascalie{
    "",
    "Pari",
    "Pari consecutivi",
    "Dispari",
    "Dispari consecutivi",
    "Consecutivi 4",
    "Consecutivi 3",
    "Consecutivi 2",
    "Consecutivi 2  P.n",
    "Simmetrie totali",
    "Simmetrie dirette",
    "Simmetrie inverse",
    "Gemelli",
    "Ponte",
    "Ponte Passo n",
    "Interruzioni",
    "Interruzioni pari",
    "Interruzioni dispari",
    "Interr. consecutivi",
    "Distanze pari",
    "Distanze dispari",
    "Gruppi pari",
    "Gruppi dispari",
    "Decine differenti",
    "Cons. Pronostico 4",
    "Cons. Pronostico 3",
    "Cons. Pronostico 2",
    "Consecutivi Totali",
    "Consecutivi Max",
};

// A draw's field outside 0..50 (it never is, the reader gives 0) reads 0.
ColonnaNumeri Sana(const NumeriEstrazione& e) {
    ColonnaNumeri c = e;
    // Must come before the sort: a field zeroed afterwards would leave the numbers out of order.
    for (uint8_t& n : c)
        if (n > 50) n = 0;
    return EstrazioneOrdinata(c);
}

int RigaValida(int riga) { return riga >= 1 && riga <= NumRigheConteggio; }

}  // namespace

int IdRigaConteggio(int riga) { return RigaValida(riga) ? IdRighe[static_cast<size_t>(riga)] : 0; }

const char* DidascaliaRigaConteggio(int riga) { return RigaValida(riga) ? Didascalie[static_cast<size_t>(riga)] : ""; }

// The ids are packed without gaps: 1..22 keep their number, 34..50 take rows 23..39 (45 gives 34),
// 62..64 take rows 40..42. Ids 23..33 and 51..61 are the sequences and patterns, whose
// distributions are in tables of their own, hence -1.
int RigaDistribuzioneValori(int id) {
    if (id >= 1 && id <= 22) return id;
    if (id >= 34 && id <= 50) return id - 11;
    if (id >= 62 && id <= 64) return id - 22;
    return -1;
}

std::array<int32_t, 51> PosizioniInGioco(const std::array<int32_t, 51>& statoNumeri) {
    std::array<int32_t, 51> pos{};
    int32_t rango = 0;
    // States 1 and 2 both put a number in play. With 3, 7 and 8 in play, pos[3] = 1, pos[7] = 2,
    // pos[8] = 3 and the rest stay 0, so neighbours in the forecast differ by one in rank.
    for (size_t n = 1; n <= 50; ++n)
        if (statoNumeri[n] == 1 || statoNumeri[n] == 2) pos[n] = ++rango;
    return pos;
}

int MisuraRigaConteggio(int riga, const NumeriEstrazione& e, const std::array<int32_t, 51>& posizioni) {
    ContestoMisure x;
    x.PosizioneInGioco = posizioni;
    return MisuraConteggio(IdRigaConteggio(riga), Sana(e), x);
}

DescrizioneStatistica StatisticaConteggio(const std::array<int32_t, 51>& statoNumeri) {
    std::vector<int> ids;
    for (int r = 1; r <= NumRigheConteggio; ++r) ids.push_back(IdRigaConteggio(r));
    return StatisticaConteggioIds(std::move(ids), statoNumeri);
}

DescrizioneStatistica StatisticaConteggioIds(std::vector<int> ids, const std::array<int32_t, 51>& statoNumeri) {
    DescrizioneStatistica d;
    d.Minimo = 0;
    d.Massimo = 5;
    d.DistribuzioneConSegno = false;
    const std::array<int32_t, 51> pos = PosizioniInGioco(statoNumeri);
    // Holds its own copy of the list, and both lambdas below copy it in turn, so the description
    // may outlive the arguments. A kind outside 1..n gives id 0.
    auto id = [ids](int genere) { return genere >= 1 && genere <= static_cast<int>(ids.size()) ? ids[static_cast<size_t>(genere - 1)] : 0; };
    d.Misure = [pos, id](const std::vector<NumeriEstrazione>& estrazioni, int genere) {
        ContestoMisure x;
        x.PosizioneInGioco = pos;
        const int c = id(genere);
        std::vector<int32_t> m;
        m.reserve(estrazioni.size());
        // An unknown kind still yields one 0 per draw, which keeps the measures aligned with the
        // draws.
        for (const NumeriEstrazione& e : estrazioni) m.push_back(c > 0 ? MisuraConteggio(c, Sana(e), x) : 0);
        return m;
    };
    d.Distribuzione = [id](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
        const int r = RigaDistribuzioneValori(id(genere));
        // Catches the -1 of an id without a row before it is cast to an unsigned index.
        if (r < 0 || r >= static_cast<int>(s.DistribuzioneValori.size()) || v < 0 || v > 5) return 0;
        return s.DistribuzioneValori[static_cast<size_t>(r)][static_cast<size_t>(v)];
    };
    return d;
}

// Counts the set cells wherever they lie: cells 0, 1, 2, 3, 3 give 3.
int LunghezzaSequela(const std::array<uint8_t, 6>& schema) {
    int l = 0;
    for (size_t i = 1; i <= 5; ++i)
        if (schema[i] <= 2) ++l;
    return l;
}

std::string SegniSchema(const std::array<uint8_t, 6>& schema) {
    std::string t;
    // Cells 0, 1, 2, 2, 2 give "DP" followed by three " - ".
    for (size_t i = 1; i <= 5; ++i) t += schema[i] == 0 ? "D" : schema[i] == 1 ? "P" : " - ";
    return t;
}

std::string SegniSequela(const std::array<uint8_t, 6>& schema) {
    std::string t;
    for (size_t i = 1; i <= 5; ++i)
        t += schema[i] == 0 ? "D" : schema[i] == 1 ? "P" : schema[i] == 2 ? " * " : " - ";
    return t;
}

namespace {

// Serves both editors; `sequele` selects the measure and the distribution table. The patterns are
// copied into the lambda, so a later edit shows up only in a newly built description.
DescrizioneStatistica StatisticaSchemi(const std::array<std::array<uint8_t, 6>, 12>& schemi, bool sequele) {
    DescrizioneStatistica d;
    d.Minimo = 0;
    d.Massimo = 5;
    d.DistribuzioneConSegno = true;
    d.Misure = [schemi, sequele](const std::vector<NumeriEstrazione>& estrazioni, int genere) {
        std::vector<int32_t> m;
        m.reserve(estrazioni.size());
        if (genere < 1 || genere > 11) {
            m.assign(estrazioni.size(), 0);
            return m;
        }
        std::array<uint8_t, 6> schema = schemi[static_cast<size_t>(genere)];
        // The length is worked out again from the cells, because element 0 of a working copy may
        // lag behind an edit.
        if (sequele) schema[0] = static_cast<uint8_t>(LunghezzaSequela(schema));
        for (const NumeriEstrazione& e : estrazioni)
            m.push_back(sequele ? ContaSequele(Sana(e), schema) : ContaPariDispari(Sana(e), schema));
        return m;
    };
    d.Distribuzione = [sequele](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
        if (genere < 1 || genere > 11 || v < 0 || v > 5) return 0;
        const auto& t = sequele ? s.DistribuzioneSequele : s.DistribuzionePariDispari;
        // The distribution rows start at 0 while kinds start at 1: kind 1 reads row 0.
        return t[static_cast<size_t>(genere - 1)][static_cast<size_t>(v)];
    };
    return d;
}

}  // namespace

DescrizioneStatistica StatisticaPariDispari(const std::array<std::array<uint8_t, 6>, 12>& schemi) {
    return StatisticaSchemi(schemi, false);
}

DescrizioneStatistica StatisticaSequele(const std::array<std::array<uint8_t, 6>, 12>& schemi) {
    return StatisticaSchemi(schemi, true);
}

// Works in place in three steps: drop counts that have no cells, bubble the live patterns to the
// front, then bubble those with cells but no counts in behind them. `origine` follows every swap
// and is inverted at the end into the returned map.
std::array<int, 12> CompattaSchemi(SchemiInCorso& s, bool sequele, bool allaConferma) {
    const uint8_t ultimoSegno = sequele ? 2 : 1;
    auto haCelle = [&](size_t k) {
        for (size_t i = 1; i <= 5; ++i)
            if (s.Schemi[k][i] <= ultimoSegno) return true;
        return false;
    };
    auto haConteggi = [&](size_t k) {
        for (uint8_t v : s.Stati[k])
            if (v != ValoreEscluso) return true;
        return false;
    };
    // Who holds which former pattern: the counts travel with the cells.
    std::array<int, 12> origine{};
    for (size_t k = 1; k <= 11; ++k) origine[k] = static_cast<int>(k);

    // Must run before `vivo` is computed. From here on a slot with an admitted count surely has
    // set cells, which the count of live slots further down relies on.
    for (size_t k = 1; k <= 11; ++k)
        if (!haCelle(k) && haConteggi(k)) s.Stati[k].fill(ValoreEscluso);

    std::array<bool, 12> vivo{};
    for (size_t k = 1; k <= 11; ++k) vivo[k] = haCelle(k) && haConteggi(k);
    // A pass moves a live pattern at most one slot left, and the longest way, from 11 to 1, is ten
    // steps, so eleven passes are enough. Live patterns never overtake each other: with 3 and 5
    // live, 3 ends in slot 1 and 5 in slot 2.
    for (int passo = 0; passo < 11; ++passo)
        for (size_t i = 1; i <= 10; ++i) {
            if (!vivo[i + 1] || vivo[i]) continue;
            std::swap(s.Schemi[i], s.Schemi[i + 1]);
            // Swapping element 0 a second time puts it back in its slot. For sequences it
            // therefore no longer matches the cells until ScriviLunghezzeSequele runs.
            std::swap(s.Schemi[i][0], s.Schemi[i + 1][0]);  // element 0 is not the pattern's
            // A move rather than a swap: slot i is not live, so its states are all excluded
            // already and nothing admitted is overwritten.
            s.Stati[i] = s.Stati[i + 1];
            s.Stati[i + 1].fill(ValoreEscluso);
            s.Livelli[i] = s.Livelli[i + 1];
            s.Livelli[i + 1].fill(0);
            s.Attive[i] = s.Attive[i + 1];
            if (allaConferma) s.Attive[i + 1] = 0;
            std::swap(origine[i], origine[i + 1]);
            vivo[i] = true;
            vivo[i + 1] = false;
        }

    // Live patterns now fill slots 1..l without a gap, so counting them also gives the last live
    // slot.
    size_t l = 0;
    for (size_t k = 1; k <= 11; ++k)
        if (haConteggi(k)) ++l;
    std::array<bool, 12> soloSchema{};
    for (size_t k = 1; k <= 11; ++k) soloSchema[k] = haCelle(k) && !haConteggi(k);
    // Starts past the live slots: they are not marked in `soloSchema`, so from slot 1 a pattern
    // without counts would be swapped into a live one. Neither slot here has an admitted count, so
    // just the cells and their origin change places.
    for (int passo = 0; passo < 11; ++passo)
        for (size_t i = l + 1; i <= 10; ++i) {
            if (!soloSchema[i + 1] || soloSchema[i]) continue;
            for (size_t c = 1; c <= 5; ++c) std::swap(s.Schemi[i][c], s.Schemi[i + 1][c]);
            std::swap(origine[i], origine[i + 1]);
            soloSchema[i] = true;
            soloSchema[i + 1] = false;
        }

    std::array<int, 12> nuovo{};
    // Inverts `origine`: if slot 1 now holds former pattern 3, then nuovo[3] = 1. Slots without
    // set cells are skipped, which leaves 0 for the patterns they held.
    for (size_t k = 1; k <= 11; ++k)
        if (haCelle(k)) nuovo[static_cast<size_t>(origine[k])] = static_cast<int>(k);
    return nuovo;
}

std::array<int, 12> CompattaSchemiTabelle(TabelleCondizioni& t, std::span<uint8_t> attive, bool sequele,
                                          bool allaConferma) {
    const size_t primo = static_cast<size_t>(sequele ? PrimoIdSequele : PrimoIdPariDispari);
    auto& schemi = sequele ? t.SchemiSequele : t.SchemiPariDispari;
    SchemiInCorso s;
    for (size_t k = 1; k <= 11; ++k) {
        s.Schemi[k] = schemi[k];
        s.Stati[k] = t.StatiValori[primo + k];
        s.Livelli[k] = t.LivelliValori[primo + k];
        // A span shorter than eleven reads as not in force, and the write back below skips the
        // same positions.
        s.Attive[k] = k - 1 < attive.size() ? attive[k - 1] : 0;
    }
    const std::array<int, 12> nuovo = CompattaSchemi(s, sequele, allaConferma);
    for (size_t k = 1; k <= 11; ++k) {
        schemi[k] = s.Schemi[k];
        t.StatiValori[primo + k] = s.Stati[k];
        t.LivelliValori[primo + k] = s.Livelli[k];
        if (k - 1 < attive.size()) attive[k - 1] = s.Attive[k];
    }
    if (sequele) ScriviLunghezzeSequele(t);
    // The map speaks of the numbers before this compaction, so it has to be applied once, together
    // with the tables it was made from.
    RinumeraSchemiNeiGruppi(t, static_cast<int>(primo), nuovo);
    return nuovo;
}

void ScriviLunghezzeSequele(TabelleCondizioni& t) {
    for (size_t k = 1; k <= 11; ++k) t.SchemiSequele[k][0] = static_cast<uint8_t>(LunghezzaSequela(t.SchemiSequele[k]));
}

std::array<uint8_t, 6>& SchemaTabelle(TabelleCondizioni& t, bool sequele, int riga) {
    auto& schemi = sequele ? t.SchemiSequele : t.SchemiPariDispari;
    // Rows count from 0 and slots from 1; a row out of range falls on the nearest end, so -1 gives
    // slot 1 and 15 gives slot 11. The reference points into `t`.
    return schemi[static_cast<size_t>(std::clamp(riga, 0, 10) + 1)];
}

// Element 0 and the row's counts are left alone; a later compaction excludes the counts, since the
// pattern has no set cell any more.
void SvuotaSchemaTabelle(TabelleCondizioni& t, bool sequele, int riga) {
    auto& s = SchemaTabelle(t, sequele, riga);
    for (size_t c = 1; c <= 5; ++c) s[c] = sequele ? 3 : 2;
}

namespace {

bool AnnoVuoto(const std::string& a) {
    // True for an empty string too, which is what the reader stores for a line too short to hold a
    // year.
    return std::all_of(a.begin(), a.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Blanks are dropped and the comma becomes a point, so "3,25 " reads 3.25. Text that does not
// start with a number, an empty cell included, reads 0.
double NumeroDiTesto(const std::string& t) {
    std::string s;
    for (char c : t)
        if (c != ' ') s += c == ',' ? '.' : c;
    try {
        size_t fine = 0;
        const double v = std::stod(s, &fine);
        return v;
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::vector<RigaAnnuale> TabellaAnnuale(std::span<const int32_t> misure, std::span<const std::string> anni,
                                        size_t larghezzaMedia, bool riempi, int valori) {
    const size_t nv = static_cast<size_t>(std::clamp(valori, 1, MaxValoriAnnuali));
    std::vector<RigaAnnuale> righe;
    std::array<int64_t, MaxValoriAnnuali> anno{};
    std::array<int64_t, MaxValoriAnnuali> totale{};
    std::string precedente;
    // Closes the year being counted and adds it to the totals. Before the first year `precedente`
    // is empty and nothing happens, which works because blank years never get that far.
    auto chiudi = [&] {
        if (precedente.empty()) return;
        RigaAnnuale r;
        r[0] = precedente;
        for (size_t v = 0; v < nv; ++v) {
            r[v + 1] = std::to_string(anno[v]);
            totale[v] += anno[v];
        }
        righe.push_back(r);
        anno.fill(0);
    };
    const size_t n = std::min(misure.size(), anni.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string& a = anni[i];
        if (AnnoVuoto(a)) continue;  // a damaged date: its draw counts in no year
        // Compares with the previous dated draw alone: 2001, 2002, 2001 gives three rows, and the
        // mean divides by three.
        if (a != precedente) {
            chiudi();
            precedente = a;
        }
        const int32_t m = misure[i];
        // A measure outside the columns, such as -1 for a draw that could not be measured, is not
        // counted, though its year still gets a row.
        if (m >= 0 && static_cast<size_t>(m) < nv) ++anno[static_cast<size_t>(m)];
    }
    // No change of year follows the last one, so it is closed here.
    chiudi();
    // Without rows there is no "Media", and the division below never sees zero.
    if (righe.empty()) return righe;
    RigaAnnuale media;
    media[0] = "Media";
    for (size_t v = 0; v < nv; ++v) {
        const float q = static_cast<float>(totale[v]) / static_cast<float>(righe.size());
        std::string t = TestoCiclo(static_cast<double>(q), SeparatoreStatistiche, larghezzaMedia);
        if (riempi && t.size() < larghezzaMedia) t.resize(larghezzaMedia, ' ');
        media[v + 1] = t;
    }
    righe.push_back(media);
    return righe;
}

void OrdinaTabellaAnnuale(std::vector<RigaAnnuale>& righe, int colonna, bool discendente) {
    if (colonna < 0 || colonna > MaxValoriAnnuali) return;
    // The mean row is taken out before sorting and copied before the erase, which invalidates the
    // iterator.
    auto media = std::find_if(righe.begin(), righe.end(), [](const RigaAnnuale& r) { return r[0] == "Media"; });
    std::optional<RigaAnnuale> m;
    if (media != righe.end()) {
        m = *media;
        righe.erase(media);
    }
    const size_t c = static_cast<size_t>(colonna);
    // Stable, so rows with equal values keep the order they had, for instance from an earlier sort
    // by another column.
    std::stable_sort(righe.begin(), righe.end(), [&](const RigaAnnuale& a, const RigaAnnuale& b) {
        const double x = NumeroDiTesto(a[c]), y = NumeroDiTesto(b[c]);
        return discendente ? x > y : x < y;
    });
    if (m) {
        // Removes the padding TabellaAnnuale may have added; the label in element 0 is not
        // touched.
        for (size_t i = 1; i < m->size(); ++i) {
            std::string& t = (*m)[i];
            while (!t.empty() && t.back() == ' ') t.pop_back();
        }
        righe.push_back(*m);
    }
}

bool LeggiAnniArchivio(const std::filesystem::path& file, std::vector<std::string>& anni, size_t max) {
    return LeggiEstrazioniEAnni(file, nullptr, anni, max);
}

bool LeggiEstrazioniEAnni(const std::filesystem::path& file, std::vector<NumeriEstrazione>* estrazioni,
                          std::vector<std::string>& anni, size_t max) {
    // Both outputs are emptied first, so a file that cannot be read leaves no old data behind.
    anni.clear();
    if (estrazioni) estrazioni->clear();
    std::string byte;
    if (!LeggiByteFile(file, byte)) return false;
    LettoreTesto l(std::move(byte), file.string());
    constexpr size_t inizio = 24;  // columns 25-28
    for (size_t n = 1; n <= max && !l.FineAssoluta(); ++n) {
        const std::string r = l.Riga();
        // A short line still adds an entry, so that year i stays with draw i: 24 characters or
        // fewer give an empty year, 26 give two characters.
        anni.push_back(r.size() > inizio ? r.substr(inizio, std::min<size_t>(4, r.size() - inizio)) : std::string());
        if (estrazioni) NumeriRiga(r, estrazioni->emplace_back());
    }
    return true;
}
