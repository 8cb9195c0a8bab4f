// Reference check of the condition families: for random condition tables the
// engine's pipeline (incremental features, compiled passes, decision) keeps
// exactly the columns that a direct evaluation keeps — the plain measures of
// each column, each condition in force tested cell by cell, then the levels,
// the links and the point panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "core/program/ProcedureSviluppo.h"
#include "core/program/Programma.h"
#include "core/misure/Misure.h"
#include "core/conditions/TestCondizioni.h"
#include "core/development/Decisione.h"
#include "core/development/Preparazione.h"
#include "support/CartellaProva.h"
#include "support/GeneratoreCondizioni.h"

namespace {

// ---------------------------------------------------------------------------
// The direct evaluation, written from the rules as they read.

class ValutazioneDiretta {
public:
    // The object keeps references to p and its tables, so p must outlive it. The link and panel
    // counts, positions, delays and row weights are worked out here once, so a change to the
    // tables calls for a new object.
    explicit ValutazioneDiretta(const Programma& p) : p_(p), t_(p.Condizioni), a_(p.Archivio) {
        int r = 0;
        // Numbers in play get their rank from 1 and the others stay at 0: with 3, 7 and 8 in play,
        // posizione_[7] is 2.
        for (int x = 1; x <= 50; ++x)
            if (p.Sistema.StatoNumeri[x] >= NumeroInGioco) posizione_[x] = ++r;
        // These counts later serve as the upper index of loops from 1, so the links and panels in
        // use must be numbered from 1 without gaps.
        for (int l = 1; l <= 15; ++l) numeroLink_ += t_.LinkInUso[l] == 1;
        for (int q = 1; q <= 15; ++q) numeroQuadri_ += t_.QuadroPuntiInUso[q] == 1;
        contesto_.PosizioneInGioco = posizione_;
        contesto_.NumeriColonneConfronto = t_.NumeriColonneConfronto;
        contesto_.SchemiSequele = t_.SchemiSequele;
        contesto_.SchemiPariDispari = t_.SchemiPariDispari;
        vari_ = RitardiVariDellArchivio(a_);
        pesi_ = PesiRighePicchetto(t_);
    }

    // The counters are cleared first because a column rejected halfway through Prove leaves its
    // partial counts behind. Decisione reads what Prove has filled, so the order of the two calls
    // matters.
    bool Accetta(const ColonnaNumeri& c) {
        rec_.fill(0);
        err_.fill(0);
        punti_.fill(0);
        return Prove(c) && Decisione();
    }

private:
    bool Attiva(int id) const { return t_.CondAttiva[id] == 1; }
    // Tells whether any cell from da to a is set. The callers skip a condition whose cells are all
    // zero; testing it would exclude every value.
    template <class Riga> static bool HaCelle(const Riga& r, int da, int a) {
        for (int v = da; v <= a; ++v)
            if (r[v] != 0) return true;
        return false;
    }
    // Keeps the index inside the 41 places of rec_: a level outside 0..40 is counted in place 0.
    static int Livello(int64_t l) { return l >= 0 && l <= 40 ? int(l) : 0; }

    // The protocol of a standard block.
    bool Cella(int id, int64_t v, int stato, int livello) {
        // State 1 admits the value, state 2 admits it as a recovery of its level, and anything
        // else excludes it. An excluded value rejects the column at once unless the condition
        // belongs to a link; then it adds one error to each link that lists it, and the column
        // goes on to Decisione.
        if (stato == 2) {
            ++rec_[Livello(livello)];
        } else if (stato != 1) {
            if (numeroLink_ == 0 || t_.LinkDellaCondizione[id] == 0) return false;
            for (int l = 1; l <= numeroLink_; ++l)
                if (t_.CondizioniLink[l][id] > 0) ++err_[l];
        }
        // An admitted or recovered value adds itself, not 1, to the points of every panel listing
        // the condition: a distance of 36 gives 36 points. An excluded value gives none.
        if (numeroQuadri_ > 0 && t_.CondizioneInQuadroPunti[id] == 1 && stato != 0)
            for (int q = 1; q <= numeroQuadri_; ++q)
                if (t_.CondizioniQuadroPunti[q][id] > 0) punti_[q] += static_cast<int32_t>(v);
        return true;
    }
    // A value beyond the end of the table counts as excluded, so it follows the same link rule as
    // a cell at 0.
    template <class Riga> bool Valore(int id, int64_t v, const Riga& stati, int livello) {
        const int stato = v >= 0 && v < static_cast<int64_t>(stati.size()) ? int(stati[v]) : 0;
        return Cella(id, v, stato, livello);
    }
    // For conditions with one level for the whole table instead of one per cell. The level sits at
    // id - 100: id 111 reads LivelliCondizioni[11].
    bool LivelloUnico(int id, int64_t v, const auto& stati) { return Valore(id, v, stati, t_.LivelliCondizioni[id - 100]); }

    // A row of three admitted ranges and one recovery range (k 1..8).
    bool Riga(const auto& i, int64_t v, int livello) {
        // A range counts only if its upper bound is above 0. With 10..20 admitted and 30..40 as
        // recovery, 15 passes, 35 passes and adds a recovery, and 25 fails. A row with no range in
        // use passes every value. The admitted ranges come first, so a value lying in both kinds
        // adds no recovery.
        bool fuori = false;
        for (int r = 0; r < 3; ++r) {
            if (i[2 * r + 2] > 0) {
                if (i[2 * r + 1] <= v && v <= i[2 * r + 2]) return true;
                fuori = true;
            }
        }
        if (i[8] > 0) {
            if (i[7] <= v && v <= i[8]) {
                ++rec_[Livello(livello)];
                return true;
            }
            fuori = true;
        }
        return !fuori;
    }

    // Works outside the Cella protocol: a wrong filter column rejects the column directly, with no
    // link errors and no panel points.
    bool FiltroColonne(const ColonnaNumeri& c) {
        std::array<int, 6> pu{}, cu{};
        for (int col = 1; col <= t_.NumColonneFiltro && col < int(t_.NumeriColonneFiltro.size()); ++col) {
            const auto& f = t_.NumeriColonneFiltro[col];
            // An empty filter column ends the list, so the ones after it are neither tested nor
            // counted in pu and cu.
            if (!HaCelle(f, 1, 50)) break;
            int punti = 0, catena = 0, migliore = 0, ultimo = 0;
            for (int i = 0; i < 5; ++i) {
                const int a = c[i];
                if (f[a] != 1) continue;
                ++punti;
                ++catena;
                // A run breaks when the filter holds a number between two hits that the column
                // lacks. Filter {3, 5, 7, 20} on 3 7 15 20 41: 7 starts again at 1 because 5 is
                // missing, then 20 makes 2. The 15 is not in the filter and breaks nothing. This
                // needs c in ascending order.
                for (int x = std::max(ultimo + 1, 1); x < a; ++x)
                    if (f[x] == 1) catena = 1;
                migliore = std::max(migliore, catena);
                ultimo = a;
            }
            // pu counts the filter columns by points and cu by longest run, zero included, for the
            // limits on equal results checked after the loop.
            ++pu[punti];
            ++cu[migliore];
            auto cella = [&](const RigaValori& stati, int v, int livello) {
                if (!HaCelle(stati, 0, 5)) return true;
                if (stati[v] == 1) return true;
                if (stati[v] == 2) return ++rec_[Livello(livello)], true;
                return false;
            };
            if (!cella(t_.PuntiColonneFiltro[col], punti, t_.LivelliColonneFiltro[0][col][punti])) return false;
            if (!cella(t_.ConsecutiviColonneFiltro[col], migliore, t_.LivelliColonneFiltro[1][col][migliore]))
                return false;
        }
        // The minimums are read only when at least one maximum is set; from then on all six values
        // of both tallies are checked. With PuntiUgualiMax[3] = 1, two filter columns of 3 points
        // reject the column.
        bool limiti = false;
        for (int k = 0; k <= 5; ++k)
            limiti |= t_.PuntiUgualiMax[k] != UgualiSenzaLimite || t_.ConsecutiviUgualiMax[k] != UgualiSenzaLimite;
        if (limiti)
            for (int k = 0; k <= 5; ++k)
                if (cu[k] < t_.ConsecutiviUgualiMin[k] || cu[k] > t_.ConsecutiviUgualiMax[k] ||
                    pu[k] < t_.PuntiUgualiMin[k] || pu[k] > t_.PuntiUgualiMax[k])
                    return false;
        return true;
    }

    // Stops at the first test that rejects the column. Nothing in here reads the counters back, so
    // the order of the tests cannot change the verdict, only the work done.
    bool Prove(const ColonnaNumeri& c) {
        // Every fixed number must be in the column, whatever the links allow. With more than five
        // fixed numbers no column can pass.
        int fisse = 0, fisseColonna = 0;
        for (int x = 1; x <= 50; ++x) fisse += p_.Sistema.StatoNumeri[x] == NumeroCapogioco;
        for (int n : c) fisseColonna += p_.Sistema.StatoNumeri[n] == NumeroCapogioco;
        if (fisseColonna != fisse) return false;
        if (Attiva(0) && !FiltroColonne(c)) return false;

        // Parity patterns: 1..n, n = the patterns with cells (packed at the front).
        int schemi = 0;
        for (int j = 1; j <= 11; ++j) schemi += HaCelle(t_.StatiValori[50 + j], 0, 5);
        for (int j = 1; j <= schemi; ++j)
            if (Attiva(50 + j)) {
                // The count m picks both the cell and its level, since these tables hold one level
                // per value.
                const int m = ContaPariDispari(c, t_.SchemiPariDispari[j]);
                if (!Valore(50 + j, m, t_.StatiValori[50 + j], t_.LivelliValori[50 + j][m])) return false;
            }

        // The leading 0 is a filler that lets k index the measures and the tables alike, as in the
        // arrays for distances and centres below.
        const std::array<int64_t, 5> somme = {0, SommaColonna(c), SommaPari(c), SommaDispari(c),
                                              SommaRitardi(c, a_.RitardiNumeri)};
        for (int k = 1; k <= 4; ++k)
            if (Attiva(110 + k) && HaCelle(t_.StatiSomma[k], 0, 240) && !LivelloUnico(110 + k, somme[k], t_.StatiSomma[k]))
                return false;
        const std::array<int, 5> distanze = {0, DistanzaEstrema(c), DistanzaMinima(c), DistanzaMassima(c),
                                             DistanzaMedia(c)};
        // Cells are looked for from 1, so a table with only cell 0 set counts as empty and is not
        // tested.
        for (int k = 1; k <= 4; ++k)
            if (Attiva(114 + k) && HaCelle(t_.StatiDistanza[k], 1, 50) &&
                !LivelloUnico(114 + k, distanze[k], t_.StatiDistanza[k]))
                return false;
        // The tables count from 1 and the column from 0, hence c[k - 1]. On 1 5 12 33 40, id 121
        // tests 12.
        for (int k = 1; k <= 5; ++k)
            if (Attiva(118 + k) && HaCelle(t_.StatiCasella[k], 0, 50) && !LivelloUnico(118 + k, c[k - 1], t_.StatiCasella[k]))
                return false;
        for (int k = 1; k <= 10; ++k)
            if (Attiva(144 + k) && HaCelle(t_.StatiDistanzaTraNumeri[k], 0, 50) &&
                !LivelloUnico(144 + k, DistanzaTraNumeri(c, k), t_.StatiDistanzaTraNumeri[k]))
                return false;
        const std::array<int, 4> centri = {0, BaricentroTotale(c), BaricentroPari(c), BaricentroDispari(c)};
        for (int k = 1; k <= 3; ++k)
            if (Attiva(124 + k) && HaCelle(t_.StatiBaricentro[k], 0, 50) &&
                !LivelloUnico(124 + k, centri[k], t_.StatiBaricentro[k]))
                return false;
        // One digit analysis serves several families: ids 128 to 130, 110, 131 to 140, and 79 in
        // the second pass.
        const AnalisiCifre cifre = AnalizzaCifre(c);
        const std::array<int, 3> sommeCifre = {cifre.SommaDecine, cifre.SommaUnita, cifre.SommaDecine + cifre.SommaUnita};
        for (int k = 0; k <= 2; ++k)
            if (Attiva(128 + k) && HaCelle(t_.StatiSommaDecUnita[k], 0, 59) &&
                !LivelloUnico(128 + k, sommeCifre[k], t_.StatiSommaDecUnita[k]))
                return false;
        if (Attiva(110) && HaCelle(t_.StatiNumeroCifre, 0, 10) &&
            !Valore(110, cifre.NumeroDiCifre, t_.StatiNumeroCifre, t_.LivelliNumeroCifre[cifre.NumeroDiCifre]))
            return false;
        // Seven cells are enough for a digit: 1 10 11 12 21 holds the digit 1 six times, with 11
        // counting twice.
        for (int d = 0; d <= 9; ++d) {
            const int v = cifre.OccorrenzeCifre[d];
            if (Attiva(131 + d) && HaCelle(t_.StatiPresenzaCifra[d], 0, 6) &&
                !Valore(131 + d, v, t_.StatiPresenzaCifra[d], t_.LivelliPresenzaCifra[d][v]))
                return false;
        }

        // Second pass.
        auto conteggio = [&](int id) {
            // A condition not in force passes. Ids 42 to 44 pass too, even when active and with
            // cells set.
            if (!Attiva(id) || !HaCelle(t_.StatiValori[id], 0, 5) || (id >= 42 && id <= 44)) return true;
            const int v = MisuraConteggio(id, c, contesto_);
            return Valore(id, v, t_.StatiValori[id], t_.LivelliValori[id][v]);
        };
        for (int id = 1; id <= 50; ++id)
            if (!conteggio(id)) return false;
        // Ids 51 to 61 are left out of these loops because the parity patterns above have already
        // tested them as 50 + j.
        for (int id = 62; id <= 64; ++id)
            if (!conteggio(id)) return false;
        if (Attiva(78)) {
            bool usata = false;
            for (int r = 0; r <= 5; ++r) {
                const auto& i = t_.IntervalliRitardiVari[r];
                // The first and third upper bounds put the condition in use only if they round to
                // at least one unit of 10000: 4000 does not, 6000 does. The other two need only be
                // above 0. Once any row qualifies, all six are tested, and Riga compares the
                // bounds unrounded.
                usata |= i[4] > 0 || i[8] > 0 || std::nearbyint(i[2] / 10000.0) != 0 || std::nearbyint(i[6] / 10000.0) != 0;
            }
            for (int r = 0; r <= 5 && usata; ++r)
                if (!Riga(t_.IntervalliRitardiVari[r], SommaRitardiVari(c, vari_[r]), t_.LivelliRitardiVari[r]))
                    return false;
        }
        // k is the divisor, from 2 to 9, for ids 100 to 107. A column summing to 15 gives 1 for id
        // 100 and 7 for id 106.
        for (int k = 2; k <= 9; ++k)
            if (Attiva(98 + k) && HaCelle(t_.StatiResti[k - 2], 0, 10) &&
                !LivelloUnico(98 + k, RestoSomma(c, k), t_.StatiResti[k - 2]))
                return false;
        for (int id = 88; id <= 97; ++id) {
            const int d = CifraPosizione(c, id);
            if (Attiva(id) && HaCelle(t_.StatiPosizioneCifra[id - 88], 0, 9) &&
                !Valore(id, d, t_.StatiPosizioneCifra[id - 88], t_.LivelliPosizioneCifra[id - 88][d]))
                return false;
        }
        // Different tens plus different units: 1 2 3 4 5 gives 1 + 5 = 6. Five numbers cannot
        // exceed 10, the last cell looked at.
        const int du = cifre.DecineDifferenti + cifre.UnitaDifferenti;
        if (Attiva(79) && HaCelle(t_.StatiDecineUnitaDiff, 0, 10) &&
            !Valore(79, du, t_.StatiDecineUnitaDiff, t_.LivelliDecineUnitaDiff[du]))
            return false;
        // Every row must take its sum. The lower bounds of the five admitted ranges are at 0..4
        // and the upper ones at 5..9; the recovery ranges use 10..14 and 15..19. Unlike in Riga, a
        // row with no range in use takes nothing and rejects the column.
        if (Attiva(143) && t_.NumRighePicchetto != 0)
            for (int r = 1; r <= static_cast<int>(pesi_.size()); ++r) {
                const int64_t s = SommaPicchetto(c, pesi_[r - 1]);
                const auto& i = t_.IntervalliPicchetto[r];
                bool preso = false;
                for (int l = 0; l < 5 && !preso; ++l) preso = i[5 + l] > 0 && i[l] <= s && s <= i[5 + l];
                // Entered only if no admitted range took the sum, and it ends at the first match,
                // so a row adds at most one recovery.
                for (int l = 0; l < 5 && !preso; ++l)
                    if (i[15 + l] > 0 && i[10 + l] <= s && s <= i[15 + l]) {
                        preso = true;
                        ++rec_[Livello(t_.LivelliPicchetto[r][l + 1])];
                    }
                if (!preso) return false;
            }
        if (Attiva(141) && HaCelle(t_.StatiRitardoAmbata, 0, 210)) {
            const int64_t s = SommaRitardiAmbata(c, a_.RitardiAmbata);
            // A sum above 210 passes untested. Without this check Valore would find no cell for it
            // and treat it as excluded.
            if (s <= 210 && !LivelloUnico(141, s, t_.StatiRitardoAmbata)) return false;
        }
        if (Attiva(142)) {
            bool usata = false;
            for (int r = 0; r <= 10; ++r) {
                const auto& i = t_.IntervalliRitardoAmbo[r];
                // Here any nonzero first or third upper bound puts the condition in use, without
                // the rounding applied to id 78.
                usata |= i[2] != 0 || i[6] != 0 || i[4] > 0 || i[8] > 0;
            }
            if (usata) {
                // Row 0 tests the total over the pairs, and rows 1 to 10 one pair each, so pair q
                // uses row q + 1.
                if (!Riga(t_.IntervalliRitardoAmbo[0], RitardoTotaleAmbi(c, a_.RitardiAmbi), t_.LivelliRitardoAmbo[0]))
                    return false;
                for (int q = 0; q < 10; ++q)
                    if (!Riga(t_.IntervalliRitardoAmbo[q + 1], RitardoAmbo(c, q, a_.RitardiAmbi), t_.LivelliRitardoAmbo[q + 1]))
                        return false;
            }
        }
        return true;
    }

    // Levels, links and panels must all pass. With no link or no panel in use, the matching limits
    // are not read.
    bool Decisione() {
        if (!SuperaLivelli(t_, ContaLivelliInUso(t_), rec_)) return false;
        if (numeroLink_ > 0) {
            int fuori = 0, sbagliati = 0;
            for (int l = 1; l <= numeroLink_; ++l) {
                const int da = t_.ErroriAmmessiLink[0][l], a = t_.ErroriAmmessiLink[1][l];
                // Too few errors make a link wrong just as too many do. With 1..2 allowed, 4
                // errors add 2 to fuori and 0 errors add 1; either way the link counts once in
                // sbagliati. The two totals then have separate limits.
                if (err_[l] < da) ++sbagliati, fuori += da - err_[l];
                if (err_[l] > a) ++sbagliati, fuori += err_[l] - a;
            }
            if (fuori < t_.ErroriTraLinkDa || fuori > t_.ErroriTraLinkA) return false;
            if (sbagliati < t_.LinkSbagliatiDa || sbagliati > t_.LinkSbagliatiA) return false;
        }
        if (numeroQuadri_ > 0) {
            int sbagliati = 0;
            // A panel is wrong when its points fall outside its range. Only the number of wrong
            // panels is limited, not how far off they are.
            for (int q = 1; q <= numeroQuadri_; ++q)
                sbagliati += punti_[q] < t_.PuntiIndovinatiQuadro[0][q] || punti_[q] > t_.PuntiIndovinatiQuadro[1][q];
            if (sbagliati < t_.QuadriPuntiSbagliatiDa || sbagliati > t_.QuadriPuntiSbagliatiA) return false;
        }
        return true;
    }

    const Programma& p_;
    const TabelleCondizioni& t_;
    const TabelleArchivio& a_;
    std::array<int32_t, 51> posizione_{};
    int numeroLink_ = 0, numeroQuadri_ = 0;
    ContestoMisure contesto_;
    ValoriRitardiVari vari_{};
    std::vector<std::array<int64_t, 51>> pesi_;
    // Recoveries per level, at 0..40. The errors per link and points per panel below use places
    // 1..15. Accetta clears all three for each column.
    std::array<int32_t, 41> rec_{};
    std::array<int32_t, 16> err_{}, punti_{};
};

// The engine's pipeline over every column of the forecast, numbers placed
// level by level as the enumeration places them.
std::vector<uint8_t> SviluppoMotore(Programma& p) {
    auto c = std::make_unique<ContestoProve>();
    PreparaContesto(p, *c);
    std::vector<int> l;
    for (int x = 1; x <= 50; ++x)
        if (p.Sistema.StatoNumeri[x] >= NumeroInGioco) l.push_back(x);
    // Kept as an int so that n - 4 goes negative with fewer than five numbers in play and the
    // loops do not run; an unsigned size would wrap round.
    const int n = static_cast<int>(l.size());
    std::vector<uint8_t> esiti;
    ProvaColonna prova(*c);
    ColonnaInProva& col = prova.Colonna;
    for (int i1 = 0; i1 < n - 4; ++i1) {
        // Each place is set only when its own loop advances, so the inner places are always set
        // again after an outer one changes. The incremental features are exercised in this way.
        col.Posiziona(1, l[i1]);
        for (int i2 = i1 + 1; i2 < n - 3; ++i2) {
            col.Posiziona(2, l[i2]);
            for (int i3 = i2 + 1; i3 < n - 2; ++i3) {
                col.Posiziona(3, l[i3]);
                for (int i4 = i3 + 1; i4 < n - 1; ++i4) {
                    col.Posiziona(4, l[i4]);
                    for (int i5 = i4 + 1; i5 < n; ++i5) {
                        col.Posiziona(5, l[i5]);
                        esiti.push_back(EseguiPassi(prova) && DecidiColonna(prova));
                        // Needed after every column, kept or dropped, so that its counts do not
                        // carry over into the next one.
                        prova.Azzera();
                    }
                }
            }
        }
    }
    return esiti;
}

// Must visit the columns in the same order as SviluppoMotore, because the test compares the two
// results index by index.
std::vector<uint8_t> SviluppoDiretto(const Programma& p) {
    ValutazioneDiretta diretta(p);
    std::vector<int> l;
    for (int x = 1; x <= 50; ++x)
        if (p.Sistema.StatoNumeri[x] >= NumeroInGioco) l.push_back(x);
    const int n = static_cast<int>(l.size());
    std::vector<uint8_t> esiti;
    for (int i1 = 0; i1 < n - 4; ++i1)
        for (int i2 = i1 + 1; i2 < n - 3; ++i2)
            for (int i3 = i2 + 1; i3 < n - 2; ++i3)
                for (int i4 = i3 + 1; i4 < n - 1; ++i4)
                    for (int i5 = i4 + 1; i5 < n; ++i5) {
                        // l is ascending, so the column is too, as the run count and the tests by
                        // place require.
                        const ColonnaNumeri c{uint8_t(l[i1]), uint8_t(l[i2]), uint8_t(l[i3]), uint8_t(l[i4]),
                                              uint8_t(l[i5])};
                        esiti.push_back(diretta.Accetta(c));
                    }
    return esiti;
}

TEST(RiferimentoCondizioni, IlMotoreTieneLeColonneDellaValutazioneDiretta) {
    CartellaProva cartella;
    auto p = std::make_unique<Programma>(cartella.Percorso(), 10);
    // The fixed seed repeats the same sequence of random numbers on each run, so a failing round
    // can be reproduced.
    std::mt19937 g(2026);
    Generatore generatore(g, *p);
    int64_t accettate = 0, rifiutate = 0;
    for (int prova = 0; prova < 300; ++prova) {
        generatore.Genera();
        // The direct evaluation goes first and takes p as const, so it reads the tables just as
        // generated; SviluppoMotore passes p on to PreparaContesto as modifiable.
        const auto diretto = SviluppoDiretto(*p);
        const auto motore = SviluppoMotore(*p);
        ASSERT_EQ(diretto.size(), motore.size());
        // The differences are counted before asserting, so a failure tells how many columns
        // disagree and not just the first.
        int diverse = 0;
        for (size_t i = 0; i < diretto.size(); ++i) diverse += diretto[i] != motore[i];
        ASSERT_EQ(diverse, 0) << "prova " << prova << ": " << diverse << " colonne di " << diretto.size();
        for (uint8_t e : diretto) (e ? accettate : rifiutate) += 1;
    }
    // The tables keep some columns and drop others: the check means something.
    EXPECT_GT(accettate, rifiutate / 20);
    // The two bounds together require at least one column on each side, and neither side may be
    // below about a twentieth of the other: 20000 dropped columns need more than 1000 kept.
    EXPECT_GT(rifiutate, accettate / 20);
}

}  // namespace
