// Random condition tables for the property tests: a forecast of 9 to 14
// numbers (sometimes with a run of consecutive numbers and fixed numbers),
// archive figures, three to nine condition families with random cells and
// levels, level limits, mixed levels, links and a point panel, and, when
// asked, AND/OR frames.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/program/Programma.h"
#include "core/misure/Misure.h"
#include "core/conditions/TestCondizioni.h"

// Fills the forecast, archive and condition tables of a Programma in place with random values
// drawn from the caller's engine. Genera resets the condition tables, then draws the forecast and
// the archive figures, because several families centre their ranges on what a random column of
// that forecast scores with those figures. Families record the ids they switch on in idAttivi_,
// from which Link and Quadri later pick. Each draw advances the shared engine, so adding, removing
// or reordering one changes every case that follows for the same seed.
class Generatore {
public:
    Generatore(std::mt19937& g, Programma& p) : g_(g), p_(p), t_(p.Condizioni) {}

    void Genera() {
        t_.AzzeraPerNuovoSistema();
        t_.LivelliCondizioni.fill(0);
        Pronostico();
        Archivio();
        // Cleared before the families run: ids left from an earlier Genera would put conditions no
        // longer in force into links and panels.
        idAttivi_.clear();
        const int famiglie = Intero(3, 9);
        // Families are drawn with repetition: the same one may come twice, switching on another of
        // its conditions or rewriting the cells of the same one.
        for (int i = 0; i < famiglie; ++i) Famiglia(Intero(0, 19));
        Livelli();
        Link();
        Quadri();
        if (ConQuadriAndOr) QuadriAndOr();
    }

    // Also AND/OR frames (off by default).
    bool ConQuadriAndOr = false;
    // The reference follows the member, so the next Genera changes what it shows; copy the list to
    // keep a forecast.
    const std::vector<int>& NumeriPronostico() const { return pronostico_; }

private:
    // Both ends are included. The standard leaves the algorithm of its distributions to the
    // library, so the same seed can give other tables with another standard library.
    int Intero(int da, int a) { return std::uniform_int_distribution<int>(da, a)(g_); }
    bool Caso(double p) { return std::bernoulli_distribution(p)(g_); }
    // The second draw happens only when the first fails: 1 comes with probability 0.75, 2 and 0
    // with 0.125 each.
    uint8_t Stato() { return static_cast<uint8_t>(Caso(0.75) ? 1 : Caso(0.5) ? 2 : 0); }
    // Level 0 comes with probability 0.3, levels 1 to 4 with 0.175 each.
    int LivelloCaso() { return Caso(0.3) ? 0 : Intero(1, 4); }
    // Writes the cells from `da` to `a` inclusive, so the row needs at least a + 1 cells; the
    // others keep their value.
    template <class Riga> void Riempi(Riga& r, int da, int a) {
        for (int v = da; v <= a; ++v) r[v] = Stato();
    }
    void Attiva(int id) {
        t_.CondAttiva[id] = 1;
        idAttivi_.push_back(id);
        // Only ids from 100 up have a level here, at id - 100 (141 uses cell 41); families with
        // lower ids write levels in tables of their own where they have them.
        if (id >= 100) t_.LivelliCondizioni[id - 100] = LivelloCaso();
    }
    ColonnaNumeri ColonnaCaso() {
        // Shuffles a copy, since pronostico_ must stay sorted. Taking five numbers relies on the
        // forecast having at least nine.
        std::vector<int> n = pronostico_;
        std::shuffle(n.begin(), n.end(), g_);
        ColonnaNumeri c{};
        std::copy_n(n.begin(), 5, c.begin());
        std::sort(c.begin(), c.end());
        return c;
    }
    // Ranges around the values some columns take.
    template <class Intervalli> void Intervalli3(Intervalli& i, int64_t v, int64_t ampiezza) {
        // Cells 1 to 8 hold four pairs of lower and upper bound; a pair that is not drawn stays 0,
        // 0, and cell 0 is not touched.
        for (int k = 1; k <= 8; ++k) i[k] = 0;
        for (int r = 0; r < 4; ++r) {
            if (!Caso(0.5)) continue;
            const int64_t centro = v + std::uniform_int_distribution<int64_t>(-ampiezza, ampiezza)(g_);
            // The range is as wide as `ampiezza`, but its centre may lie that far from v, so it
            // can miss v. With v = 200 and ampiezza = 300, a centre of 100 gives -50 to 250, which
            // holds v, while 450 gives 300 to 600, which does not.
            i[2 * r + 1] = centro - ampiezza / 2;
            i[2 * r + 2] = centro + ampiezza / 2;
        }
    }

    void Pronostico() {
        p_.Sistema.StatoNumeri.fill(NumeroEscluso);
        std::vector<int> tutti(50);
        for (int n = 1; n <= 50; ++n) tutti[n - 1] = n;
        std::shuffle(tutti.begin(), tutti.end(), g_);
        const int n = Intero(9, 14);
        pronostico_.assign(tutti.begin(), tutti.begin() + n);
        if (Caso(0.4)) {  // a run of consecutive numbers
            // The start is at most 40, so the six numbers end at 45 at the latest. Those already
            // drawn are not added twice, and the forecast can grow from 14 to 20 numbers.
            const int da = Intero(1, 40);
            for (int x = da; x < da + 6; ++x)
                if (std::find(pronostico_.begin(), pronostico_.end(), x) == pronostico_.end()) pronostico_.push_back(x);
        }
        std::sort(pronostico_.begin(), pronostico_.end());
        for (int x : pronostico_) p_.Sistema.StatoNumeri[x] = NumeroInGioco;
        const int fisse = Caso(0.2) ? Intero(1, 2) : 0;
        // n is the count before the run was added, so the index is valid in the longer list too
        // and picks among its n smallest numbers.
        for (int f = 0; f < fisse; ++f) p_.Sistema.StatoNumeri[pronostico_[Intero(0, n - 1)]] = NumeroCapogioco;
        // Counted from the table rather than taken from `fisse`, because two draws may hit the
        // same number and leave just one fixed.
        p_.Sistema.NumFisse = p_.Sistema.ContaNumeriFissi();
    }

    void Archivio() {
        // Each figure is drawn on its own, so they need not agree as those of a real archive
        // would: a current delay of 40 can stand beside a maximum of 20.
        TabelleArchivio& a = p_.Archivio;
        for (int n = 1; n <= 50; ++n) {
            a.RitardiNumeri[n] = Intero(0, 70);
            a.RitardiAmbata[n] = Intero(0, 60);
            a.UsciteNumeri[n] = Intero(50, 120);
            a.CicloMedioNumeri[n] = Intero(80000, 120000);
            a.RitardoAttualeNumeri[n] = Intero(0, 40);
            a.RitardoMassimoNumeri[n] = Intero(20, 90);
            a.IndiceRitardoNumeri[n] = Intero(0, 50000);
            a.FrequenzaNumeri[n] = Intero(80000, 120000);
        }
        for (auto& r : a.RitardiAmbi) r = Intero(1, 400);
        for (int n = 1; n <= 50; ++n) p_.Condizioni.NumeriColonneConfronto[n] = Caso(0.3) ? n : 0;
    }

    void Famiglia(int f) {
        switch (f) {
            case 0: {  // sums
                const int k = Intero(1, 4);
                Attiva(110 + k);
                const int centro = k == 4 ? 150 : Intero(60, 180);
                // The width is drawn again for each cell, so the edges are ragged: cells less than
                // 20 from the centre always get a state, those 120 or more away are always 0. With
                // centre 150, cells 131 to 169 are always drawn and 0 to 30 always excluded.
                for (int v = 0; v <= 253; ++v) t_.StatiSomma[k][v] = std::abs(v - centro) < Intero(20, 120) ? Stato() : 0;
                break;
            }
            case 1: {
                const int k = Intero(1, 4);
                Attiva(114 + k);
                Riempi(t_.StatiDistanza[k], 0, 50);
                break;
            }
            case 2: {
                const int k = Intero(1, 5);
                Attiva(118 + k);
                Riempi(t_.StatiCasella[k], 0, 50);
                break;
            }
            case 3: {
                const int k = Intero(1, 10);
                Attiva(144 + k);
                Riempi(t_.StatiDistanzaTraNumeri[k], 0, 50);
                break;
            }
            case 4: {
                const int k = Intero(1, 3);
                Attiva(124 + k);
                Riempi(t_.StatiBaricentro[k], 0, 50);
                break;
            }
            case 5: {
                const int k = Intero(0, 2);
                Attiva(128 + k);
                Riempi(t_.StatiSommaDecUnita[k], 0, 59);
                break;
            }
            case 6: {
                Attiva(110);
                Riempi(t_.StatiNumeroCifre, 0, 10);
                for (auto& l : t_.LivelliNumeroCifre) l = LivelloCaso();
                const int d = Intero(0, 9);
                Attiva(131 + d);
                Riempi(t_.StatiPresenzaCifra[d], 0, 7);
                for (auto& l : t_.LivelliPresenzaCifra[d]) l = LivelloCaso();
                break;
            }
            // Three labels share this body, so these conditions come up three times as often as
            // any other family.
            case 7:
            case 8:
            case 9: {  // count conditions on StatiValori
                int id = Intero(1, 64);
                // Ids 51 to 61 move to 31 to 41, because the parity patterns own the rows from 51
                // and must stay packed from the first.
                if (id >= 51 && id <= 61) id -= 20;
                if (id > 50 && id < 62) id = 62;
                Attiva(id);
                Riempi(t_.StatiValori[id], 0, 5);
                for (auto& l : t_.LivelliValori[id]) l = LivelloCaso();
                if (id >= 23 && id <= 33) {
                    auto& s = t_.SchemiSequele[id - 22];
                    s[0] = static_cast<uint8_t>(Intero(0, 5));
                    // s[0] is the length of the pattern and the places past it hold 3: with s[0] =
                    // 2, s[1] and s[2] are drawn from 0 to 2, and s[3] to s[5] are 3.
                    for (int q = 1; q <= 5; ++q) s[q] = static_cast<uint8_t>(q <= s[0] ? Intero(0, 2) : 3);
                }
                break;
            }
            case 10: {  // parity patterns, packed at the front
                const int n = Intero(1, 3);
                for (int j = 1; j <= n; ++j) {
                    Attiva(50 + j);
                    Riempi(t_.StatiValori[50 + j], 0, 5);
                    // Forces one cell to 1 so that a pattern in force never has all its cells
                    // excluded.
                    t_.StatiValori[50 + j][Intero(0, 5)] = 1;
                    for (auto& l : t_.LivelliValori[50 + j]) l = LivelloCaso();
                    for (int q = 1; q <= 5; ++q) t_.SchemiPariDispari[j][q] = static_cast<uint8_t>(Intero(0, 2));
                }
                break;
            }
            case 11: {
                const int k = Intero(2, 9);
                Attiva(98 + k);
                Riempi(t_.StatiResti[k - 2], 0, 10);
                break;
            }
            case 12: {
                const int id = Intero(88, 97);
                Attiva(id);
                Riempi(t_.StatiPosizioneCifra[id - 88], 0, 10);
                for (auto& l : t_.LivelliPosizioneCifra[id - 88]) l = static_cast<int16_t>(LivelloCaso());
                break;
            }
            case 13: {
                Attiva(79);
                Riempi(t_.StatiDecineUnitaDiff, 0, 10);
                for (auto& l : t_.LivelliDecineUnitaDiff) l = static_cast<uint8_t>(LivelloCaso());
                break;
            }
            case 14: {  // Ritardi Vari
                Attiva(78);
                const ValoriRitardiVari vari = RitardiVariDellArchivio(p_.Archivio);
                for (int r = 0; r <= 5; ++r) {
                    // Each row is centred on a column of its own, so no single column need satisfy
                    // all six. The width is a third of the sum but at least 20000: a sum of 90000
                    // gives 30000, one of 30000 gives 20000.
                    const int64_t v = SommaRitardiVari(ColonnaCaso(), vari[r]);
                    Intervalli3(t_.IntervalliRitardiVari[r], v, std::max<int64_t>(v / 3, 20000));
                    t_.LivelliRitardiVari[r] = LivelloCaso();
                }
                break;
            }
            case 15: {  // Ritardo Somma Ambata
                Attiva(141);
                for (auto& s : t_.StatiRitardoAmbata) s = Stato();
                break;
            }
            case 16: {  // Ritardo Ambi
                Attiva(142);
                const ColonnaNumeri c = ColonnaCaso();
                Intervalli3(t_.IntervalliRitardoAmbo[0], RitardoTotaleAmbi(c, p_.Archivio.RitardiAmbi), 1200);
                // 200 is about the middle of the 1 to 400 drawn for RitardiAmbi.
                for (int r = 1; r <= 10; ++r)
                    if (Caso(0.3)) Intervalli3(t_.IntervalliRitardoAmbo[r], 200, 300);
                for (auto& l : t_.LivelliRitardoAmbo) l = LivelloCaso();
                break;
            }
            case 17: {  // weight tables
                Attiva(143);
                t_.NumRighePicchetto = Intero(1, 3);
                for (int tab = 1; tab <= 10; ++tab)
                    for (int x = 1; x <= 50; ++x) t_.ValoriPicchetti[tab][x] = Intero(0, 500);
                for (int r = 1; r <= t_.NumRighePicchetto; ++r) {
                    t_.PicchettoRiga[r - 1] = static_cast<uint8_t>(Intero(0, 10));
                    for (int x = 1; x <= 50; ++x) t_.NumeriRighePicchetto[r][x] = Caso(0.5);
                    // Worked out again for each row, after its table and numbers are drawn, since
                    // the weights depend on both.
                    const auto pesi = PesiRighePicchetto(t_);
                    const int64_t v = SommaPicchetto(ColonnaCaso(), pesi[r - 1]);
                    auto& i = t_.IntervalliPicchetto[r];
                    i.fill(0);
                    // Cells l and 5 + l bound one range, 10 + l and 15 + l a second one that has a
                    // level. Every range drawn here contains v, so the column behind v meets them
                    // all; the cells not drawn stay 0.
                    for (int l = 0; l < 5; ++l) {
                        if (Caso(0.4)) {
                            i[l] = static_cast<int32_t>(v - Intero(0, 3000));
                            i[5 + l] = static_cast<int32_t>(v + Intero(0, 3000));
                        }
                        if (Caso(0.2)) {
                            i[10 + l] = static_cast<int32_t>(v - Intero(0, 6000));
                            i[15 + l] = static_cast<int32_t>(v + Intero(0, 6000));
                            t_.LivelliPicchetto[r][l + 1] = static_cast<uint8_t>(LivelloCaso());
                        }
                    }
                }
                break;
            }
            case 18: {  // filter columns
                Attiva(0);
                const int n = Intero(1, 4);
                // One more than n because filter columns count from 1.
                t_.DimensionaColonneFiltro(n + 1);
                t_.NumColonneFiltro = n;
                for (int col = 1; col <= n; ++col) {
                    const int quanti = Intero(3, 9);
                    // The draws may repeat a number, so a column can hold fewer than `quanti`.
                    for (int q = 0; q < quanti; ++q) t_.NumeriColonneFiltro[col][pronostico_[Intero(0, int(pronostico_.size()) - 1)]] = 1;
                    if (Caso(0.7)) Riempi(t_.PuntiColonneFiltro[col], 0, 5);
                    if (Caso(0.5)) Riempi(t_.ConsecutiviColonneFiltro[col], 0, 5);
                    for (int v = 0; v <= 5; ++v)
                        for (int lato = 0; lato < 2; ++lato)
                            t_.LivelliColonneFiltro[lato][col][v] = static_cast<uint8_t>(LivelloCaso());
                }
                if (n >= 3 && Caso(0.3)) t_.NumeriColonneFiltro[2].fill(0);  // filter columns after an empty one are not used
                if (Caso(0.4)) {
                    const int k = Intero(0, 3);
                    t_.PuntiUgualiMin[k] = Intero(0, 1);
                    t_.PuntiUgualiMax[k] = t_.PuntiUgualiMin[k] + Intero(0, 3);
                    const int j = Intero(0, 3);
                    t_.ConsecutiviUgualiMax[j] = Intero(1, 4);
                }
                break;
            }
            case 19: {  // a condition in force whose cells are all excluded rejects nothing
                const int id = Caso(0.5) ? Intero(1, 22) : Intero(111, 118);
                // Set directly, not through Attiva, so this draw gives the condition no level and
                // does not offer it to Link or Quadri.
                t_.CondAttiva[id] = 1;
                break;
            }
        }
    }

    void Livelli() {
        for (int l = 1; l <= 4; ++l) {
            t_.LivelliMin[l] = Caso(0.8) ? 0 : 1;
            // The maximum is built on the minimum, so the range is never reversed.
            t_.LivelliMax[l] = t_.LivelliMin[l] + Intero(0, 3);
        }
        if (Caso(0.3)) {
            // Joins levels 1 and 2 in the first mixed group.
            t_.LivelliMescolati[1][1] = t_.LivelliMescolati[2][1] = 1;
            t_.LivelliMescolatiMin[1] = 0;
            t_.LivelliMescolatiMax[1] = Intero(0, 3);
        }
    }

    // Conditions that take part in links and panels (the standard blocks).
    std::vector<int> Collegabili() const {
        std::vector<int> r;
        // An id switched on twice appears twice in the result; the callers draw for each
        // occurrence.
        for (int id : idAttivi_)
            if (id != 0 && id != 78 && id != 142 && id != 143) r.push_back(id);
        return r;
    }

    void Link() {
        const auto ids = Collegabili();
        if (ids.empty() || !Caso(0.4)) return;
        const int n = Intero(1, 2);
        for (int l = 1; l <= n; ++l) {
            t_.LinkInUso[l] = 1;
            t_.ErroriAmmessiLink[0][l] = 0;
            t_.ErroriAmmessiLink[1][l] = static_cast<int16_t>(Intero(0, 1));
        }
        for (int id : ids)
            if (Caso(0.6)) {
                const int l = Intero(1, n);
                t_.CondizioniLink[l][id] = static_cast<int16_t>(id);
                // An id listed twice may be drawn into both links. Both rows then hold it, and the
                // maximum keeps the higher link here: 2 then 1 leaves 2.
                t_.LinkDellaCondizione[id] = static_cast<uint8_t>(std::max<int>(t_.LinkDellaCondizione[id], l));
            }
        t_.ErroriTraLinkDa = 0;
        t_.ErroriTraLinkA = Intero(0, 2);
        t_.LinkSbagliatiDa = 0;
        t_.LinkSbagliatiA = Intero(0, 1);
    }

    void Quadri() {
        const auto ids = Collegabili();
        if (ids.empty() || !Caso(0.4)) return;
        t_.QuadroPuntiInUso[1] = 1;
        for (int id : ids)
            if (Caso(0.7)) {
                t_.CondizioniQuadroPunti[1][id] = static_cast<int16_t>(id);
                t_.CondizioneInQuadroPunti[id] = 1;
            }
        t_.PuntiIndovinatiQuadro[0][1] = static_cast<int16_t>(Intero(0, 60));
        // Built on the lower limit, so the range is 20 to 200 points wide and ends at 260 at most.
        t_.PuntiIndovinatiQuadro[1][1] = static_cast<int16_t>(t_.PuntiIndovinatiQuadro[0][1] + Intero(20, 200));
        t_.QuadriPuntiSbagliatiDa = 0;
        t_.QuadriPuntiSbagliatiA = 0;
    }

    // One to three frames of a few frame columns over the forecast, limits
    // that some columns meet; sometimes none.
    void QuadriAndOr() {
        // Cleared before the early return, so that a case without frames keeps none from an
        // earlier one.
        t_.QuadriAttivi.fill(0);
        if (!Caso(0.5)) return;
        const int n = Intero(1, 3);
        for (int f = 1; f <= n; ++f) {
            t_.QuadriAttivi[f] = 1;
            t_.LogicaQuadri[f] = static_cast<uint8_t>(Caso(0.5));
            const int colonne = Intero(1, 6);
            t_.NumColonneQuadri[f] = colonne;
            // Columns count from 1, hence the extra row; assign also empties the rows of an
            // earlier case.
            t_.NumeriQuadro[f].assign(static_cast<size_t>(colonne) + 1, RigaNumeri{});
            for (int c = 1; c <= colonne; ++c) {
                for (int k = Intero(3, 8); k > 0; --k)
                    t_.NumeriQuadro[f][c][pronostico_[Intero(0, int(pronostico_.size()) - 1)]] = 1;
                for (int h = 0; h <= 5; ++h) t_.PresenzeQuadri[f][c][h] = static_cast<uint8_t>(Caso(0.6));
            }
            // With five columns the minimum is 0 to 2 and the maximum either 0 or 5.
            t_.IndovinateMin[f] = static_cast<int16_t>(Intero(0, colonne / 2));
            t_.IndovinateMax[f] = static_cast<int16_t>(Caso(0.5) ? 0 : colonne);
            t_.PuntiTraMin[f] = 0;
            t_.PuntiTraMax[f] = 0;
        }
        t_.QuadriInOrDaIndovinare.fill(0);
        // Each cell is drawn on its own, so all four stay 0 in about 0.8% of the cases.
        for (int k = 0; k <= 3; ++k) t_.QuadriInOrDaIndovinare[k] = static_cast<uint8_t>(Caso(0.7));
    }

    // The engine and the program belong to the caller and must outlive the generator; t_ is the
    // condition table inside p_, not a copy.
    std::mt19937& g_;
    Programma& p_;
    TabelleCondizioni& t_;
    std::vector<int> pronostico_;
    std::vector<int> idAttivi_;
};
