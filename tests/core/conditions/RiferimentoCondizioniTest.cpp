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

#include "core/app/Programma.h"
#include "core/conditions/Misure.h"
#include "core/conditions/TestCondizioni.h"
#include "core/development/Decisione.h"
#include "core/development/Preparazione.h"
#include "support/CartellaProva.h"

namespace {

// ---------------------------------------------------------------------------
// The direct evaluation, written from the rules as they read.

class ValutazioneDiretta {
public:
    explicit ValutazioneDiretta(const Programma& p) : p_(p), t_(p.Condizioni), a_(p.Archivio) {
        int r = 0;
        for (int x = 1; x <= 50; ++x)
            if (p.Sistema.StatoNumeri[x] >= NumeroInGioco) posizione_[x] = ++r;
        for (int l = 1; l <= 15; ++l) numeroLink_ += t_.LinkInUso[l] == 1;
        for (int q = 1; q <= 15; ++q) numeroQuadri_ += t_.QuadroPuntiInUso[q] == 1;
        contesto_.PosizioneInGioco = posizione_;
        contesto_.NumeriColonneConfronto = t_.NumeriColonneConfronto;
        contesto_.SchemiSequele = t_.SchemiSequele;
        contesto_.SchemiPariDispari = t_.SchemiPariDispari;
        vari_ = RitardiVariDellArchivio(a_);
        pesi_ = PesiRighePicchetto(t_);
    }

    bool Accetta(const ColonnaNumeri& c) {
        rec_.fill(0);
        err_.fill(0);
        punti_.fill(0);
        return Prove(c) && Decisione();
    }

private:
    bool Attiva(int id) const { return t_.CondAttiva[id] == 1; }
    template <class Riga> static bool HaCelle(const Riga& r, int da, int a) {
        for (int v = da; v <= a; ++v)
            if (r[v] != 0) return true;
        return false;
    }
    static int Livello(int64_t l) { return l >= 0 && l <= 40 ? int(l) : 0; }

    // The protocol of a standard block.
    bool Cella(int id, int64_t v, int stato, int livello) {
        if (stato == 2) {
            ++rec_[Livello(livello)];
        } else if (stato != 1) {
            if (numeroLink_ == 0 || t_.LinkDellaCondizione[id] == 0) return false;
            for (int l = 1; l <= numeroLink_; ++l)
                if (t_.CondizioniLink[l][id] > 0) ++err_[l];
        }
        if (numeroQuadri_ > 0 && t_.CondizioneInQuadroPunti[id] == 1 && stato != 0)
            for (int q = 1; q <= numeroQuadri_; ++q)
                if (t_.CondizioniQuadroPunti[q][id] > 0) punti_[q] += static_cast<int32_t>(v);
        return true;
    }
    template <class Riga> bool Valore(int id, int64_t v, const Riga& stati, int livello) {
        const int stato = v >= 0 && v < static_cast<int64_t>(stati.size()) ? int(stati[v]) : 0;
        return Cella(id, v, stato, livello);
    }
    bool LivelloUnico(int id, int64_t v, const auto& stati) { return Valore(id, v, stati, t_.LivelliCondizioni[id - 100]); }

    // A row of three admitted ranges and one recovery range (k 1..8).
    bool Riga(const auto& i, int64_t v, int livello) {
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

    bool FiltroColonne(const ColonnaNumeri& c) {
        std::array<int, 6> pu{}, cu{};
        for (int col = 1; col <= t_.NumColonneFiltro && col < int(t_.NumeriColonneFiltro.size()); ++col) {
            const auto& f = t_.NumeriColonneFiltro[col];
            if (!HaCelle(f, 1, 50)) break;
            int punti = 0, catena = 0, migliore = 0, ultimo = 0;
            for (int i = 0; i < 5; ++i) {
                const int a = c[i];
                if (f[a] != 1) continue;
                ++punti;
                ++catena;
                for (int x = std::max(ultimo + 1, 1); x < a; ++x)
                    if (f[x] == 1) catena = 1;
                migliore = std::max(migliore, catena);
                ultimo = a;
            }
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

    bool Prove(const ColonnaNumeri& c) {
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
                const int m = ContaPariDispari(c, t_.SchemiPariDispari[j]);
                if (!Valore(50 + j, m, t_.StatiValori[50 + j], t_.LivelliValori[50 + j][m])) return false;
            }

        const std::array<int64_t, 5> somme = {0, SommaColonna(c), SommaPari(c), SommaDispari(c),
                                              SommaRitardi(c, a_.RitardiNumeri)};
        for (int k = 1; k <= 4; ++k)
            if (Attiva(110 + k) && HaCelle(t_.StatiSomma[k], 0, 240) && !LivelloUnico(110 + k, somme[k], t_.StatiSomma[k]))
                return false;
        const std::array<int, 5> distanze = {0, DistanzaEstrema(c), DistanzaMinima(c), DistanzaMassima(c),
                                             DistanzaMedia(c)};
        for (int k = 1; k <= 4; ++k)
            if (Attiva(114 + k) && HaCelle(t_.StatiDistanza[k], 1, 50) &&
                !LivelloUnico(114 + k, distanze[k], t_.StatiDistanza[k]))
                return false;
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
        const AnalisiCifre cifre = AnalizzaCifre(c);
        const std::array<int, 3> sommeCifre = {cifre.SommaDecine, cifre.SommaUnita, cifre.SommaDecine + cifre.SommaUnita};
        for (int k = 0; k <= 2; ++k)
            if (Attiva(128 + k) && HaCelle(t_.StatiSommaDecUnita[k], 0, 59) &&
                !LivelloUnico(128 + k, sommeCifre[k], t_.StatiSommaDecUnita[k]))
                return false;
        if (Attiva(110) && HaCelle(t_.StatiNumeroCifre, 0, 10) &&
            !Valore(110, cifre.NumeroDiCifre, t_.StatiNumeroCifre, t_.LivelliNumeroCifre[cifre.NumeroDiCifre]))
            return false;
        for (int d = 0; d <= 9; ++d) {
            const int v = cifre.OccorrenzeCifre[d];
            if (Attiva(131 + d) && HaCelle(t_.StatiPresenzaCifra[d], 0, 6) &&
                !Valore(131 + d, v, t_.StatiPresenzaCifra[d], t_.LivelliPresenzaCifra[d][v]))
                return false;
        }

        // Second pass.
        auto conteggio = [&](int id) {
            if (!Attiva(id) || !HaCelle(t_.StatiValori[id], 0, 5) || (id >= 42 && id <= 44)) return true;
            const int v = MisuraConteggio(id, c, contesto_);
            return Valore(id, v, t_.StatiValori[id], t_.LivelliValori[id][v]);
        };
        for (int id = 1; id <= 50; ++id)
            if (!conteggio(id)) return false;
        for (int id = 62; id <= 64; ++id)
            if (!conteggio(id)) return false;
        if (Attiva(78)) {
            bool usata = false;
            for (int r = 0; r <= 5; ++r) {
                const auto& i = t_.IntervalliRitardiVari[r];
                usata |= i[4] > 0 || i[8] > 0 || std::nearbyint(i[2] / 10000.0) != 0 || std::nearbyint(i[6] / 10000.0) != 0;
            }
            for (int r = 0; r <= 5 && usata; ++r)
                if (!Riga(t_.IntervalliRitardiVari[r], SommaRitardiVari(c, vari_[r]), t_.LivelliRitardiVari[r]))
                    return false;
        }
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
        const int du = cifre.DecineDifferenti + cifre.UnitaDifferenti;
        if (Attiva(79) && HaCelle(t_.StatiDecineUnitaDiff, 0, 10) &&
            !Valore(79, du, t_.StatiDecineUnitaDiff, t_.LivelliDecineUnitaDiff[du]))
            return false;
        if (Attiva(143) && t_.NumRighePicchetto != 0)
            for (int r = 1; r <= static_cast<int>(pesi_.size()); ++r) {
                const int64_t s = SommaPicchetto(c, pesi_[r - 1]);
                const auto& i = t_.IntervalliPicchetto[r];
                bool preso = false;
                for (int l = 0; l < 5 && !preso; ++l) preso = i[5 + l] > 0 && i[l] <= s && s <= i[5 + l];
                for (int l = 0; l < 5 && !preso; ++l)
                    if (i[15 + l] > 0 && i[10 + l] <= s && s <= i[15 + l]) {
                        preso = true;
                        ++rec_[Livello(t_.LivelliPicchetto[r][l + 1])];
                    }
                if (!preso) return false;
            }
        if (Attiva(141) && HaCelle(t_.StatiRitardoAmbata, 0, 210)) {
            const int64_t s = SommaRitardiAmbata(c, a_.RitardiAmbata);
            if (s <= 210 && !LivelloUnico(141, s, t_.StatiRitardoAmbata)) return false;
        }
        if (Attiva(142)) {
            bool usata = false;
            for (int r = 0; r <= 10; ++r) {
                const auto& i = t_.IntervalliRitardoAmbo[r];
                usata |= i[2] != 0 || i[6] != 0 || i[4] > 0 || i[8] > 0;
            }
            if (usata) {
                if (!Riga(t_.IntervalliRitardoAmbo[0], RitardoTotaleAmbi(c, a_.RitardiAmbi), t_.LivelliRitardoAmbo[0]))
                    return false;
                for (int q = 0; q < 10; ++q)
                    if (!Riga(t_.IntervalliRitardoAmbo[q + 1], RitardoAmbo(c, q, a_.RitardiAmbi), t_.LivelliRitardoAmbo[q + 1]))
                        return false;
            }
        }
        return true;
    }

    bool Decisione() {
        if (!SuperaLivelli(t_, ContaLivelliInUso(t_), rec_)) return false;
        if (numeroLink_ > 0) {
            int fuori = 0, sbagliati = 0;
            for (int l = 1; l <= numeroLink_; ++l) {
                const int da = t_.ErroriAmmessiLink[0][l], a = t_.ErroriAmmessiLink[1][l];
                if (err_[l] < da) ++sbagliati, fuori += da - err_[l];
                if (err_[l] > a) ++sbagliati, fuori += err_[l] - a;
            }
            if (fuori < t_.ErroriTraLinkDa || fuori > t_.ErroriTraLinkA) return false;
            if (sbagliati < t_.LinkSbagliatiDa || sbagliati > t_.LinkSbagliatiA) return false;
        }
        if (numeroQuadri_ > 0) {
            int sbagliati = 0;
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
    std::array<int32_t, 41> rec_{};
    std::array<int32_t, 16> err_{}, punti_{};
};

// ---------------------------------------------------------------------------
// Random condition tables.

class Generatore {
public:
    Generatore(std::mt19937& g, Programma& p) : g_(g), p_(p), t_(p.Condizioni) {}

    void Genera() {
        t_.AzzeraPerNuovoSistema();
        t_.LivelliCondizioni.fill(0);
        Pronostico();
        Archivio();
        idAttivi_.clear();
        const int famiglie = Intero(3, 9);
        for (int i = 0; i < famiglie; ++i) Famiglia(Intero(0, 19));
        Livelli();
        Link();
        Quadri();
    }

private:
    int Intero(int da, int a) { return std::uniform_int_distribution<int>(da, a)(g_); }
    bool Caso(double p) { return std::bernoulli_distribution(p)(g_); }
    uint8_t Stato() { return static_cast<uint8_t>(Caso(0.75) ? 1 : Caso(0.5) ? 2 : 0); }
    int LivelloCaso() { return Caso(0.3) ? 0 : Intero(1, 4); }
    template <class Riga> void Riempi(Riga& r, int da, int a) {
        for (int v = da; v <= a; ++v) r[v] = Stato();
    }
    void Attiva(int id) {
        t_.CondAttiva[id] = 1;
        idAttivi_.push_back(id);
        if (id >= 100) t_.LivelliCondizioni[id - 100] = LivelloCaso();
    }
    ColonnaNumeri ColonnaCaso() {
        std::vector<int> n = pronostico_;
        std::shuffle(n.begin(), n.end(), g_);
        ColonnaNumeri c{};
        std::copy_n(n.begin(), 5, c.begin());
        std::sort(c.begin(), c.end());
        return c;
    }
    // Ranges around the values some columns take.
    template <class Intervalli> void Intervalli3(Intervalli& i, int64_t v, int64_t ampiezza) {
        for (int k = 1; k <= 8; ++k) i[k] = 0;
        for (int r = 0; r < 4; ++r) {
            if (!Caso(0.5)) continue;
            const int64_t centro = v + std::uniform_int_distribution<int64_t>(-ampiezza, ampiezza)(g_);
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
            const int da = Intero(1, 40);
            for (int x = da; x < da + 6; ++x)
                if (std::find(pronostico_.begin(), pronostico_.end(), x) == pronostico_.end()) pronostico_.push_back(x);
        }
        std::sort(pronostico_.begin(), pronostico_.end());
        for (int x : pronostico_) p_.Sistema.StatoNumeri[x] = NumeroInGioco;
        const int fisse = Caso(0.2) ? Intero(1, 2) : 0;
        for (int f = 0; f < fisse; ++f) p_.Sistema.StatoNumeri[pronostico_[Intero(0, n - 1)]] = NumeroCapogioco;
        p_.Sistema.NumFisse = p_.Sistema.ContaNumeriFissi();
    }

    void Archivio() {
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
            case 7:
            case 8:
            case 9: {  // count conditions on StatiValori
                int id = Intero(1, 64);
                if (id >= 51 && id <= 61) id -= 20;
                if (id > 50 && id < 62) id = 62;
                Attiva(id);
                Riempi(t_.StatiValori[id], 0, 5);
                for (auto& l : t_.LivelliValori[id]) l = LivelloCaso();
                if (id >= 23 && id <= 33) {
                    auto& s = t_.SchemiSequele[id - 22];
                    s[0] = static_cast<uint8_t>(Intero(0, 5));
                    for (int q = 1; q <= 5; ++q) s[q] = static_cast<uint8_t>(q <= s[0] ? Intero(0, 2) : 3);
                }
                break;
            }
            case 10: {  // parity patterns, packed at the front
                const int n = Intero(1, 3);
                for (int j = 1; j <= n; ++j) {
                    Attiva(50 + j);
                    Riempi(t_.StatiValori[50 + j], 0, 5);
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
                    const auto pesi = PesiRighePicchetto(t_);
                    const int64_t v = SommaPicchetto(ColonnaCaso(), pesi[r - 1]);
                    auto& i = t_.IntervalliPicchetto[r];
                    i.fill(0);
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
                t_.DimensionaColonneFiltro(n + 1);
                t_.NumColonneFiltro = n;
                for (int col = 1; col <= n; ++col) {
                    const int quanti = Intero(3, 9);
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
                t_.CondAttiva[id] = 1;
                break;
            }
        }
    }

    void Livelli() {
        for (int l = 1; l <= 4; ++l) {
            t_.LivelliMin[l] = Caso(0.8) ? 0 : 1;
            t_.LivelliMax[l] = t_.LivelliMin[l] + Intero(0, 3);
        }
        if (Caso(0.3)) {
            t_.LivelliMescolati[1][1] = t_.LivelliMescolati[2][1] = 1;
            t_.LivelliMescolatiMin[1] = 0;
            t_.LivelliMescolatiMax[1] = Intero(0, 3);
        }
    }

    // Conditions that take part in links and panels (the standard blocks).
    std::vector<int> Collegabili() const {
        std::vector<int> r;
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
        t_.PuntiIndovinatiQuadro[1][1] = static_cast<int16_t>(t_.PuntiIndovinatiQuadro[0][1] + Intero(20, 200));
        t_.QuadriPuntiSbagliatiDa = 0;
        t_.QuadriPuntiSbagliatiA = 0;
    }

    std::mt19937& g_;
    Programma& p_;
    TabelleCondizioni& t_;
    std::vector<int> pronostico_;
    std::vector<int> idAttivi_;
};

// The engine's pipeline over every column of the forecast, numbers placed
// level by level as the enumeration places them.
std::vector<uint8_t> SviluppoMotore(Programma& p) {
    auto c = std::make_unique<ContestoProve>();
    PreparaContesto(p, *c);
    std::vector<int> l;
    for (int x = 1; x <= 50; ++x)
        if (p.Sistema.StatoNumeri[x] >= NumeroInGioco) l.push_back(x);
    const int n = static_cast<int>(l.size());
    std::vector<uint8_t> esiti;
    ProvaColonna prova(*c);
    ColonnaInProva& col = prova.Colonna;
    for (int i1 = 0; i1 < n - 4; ++i1) {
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
                        prova.Azzera();
                    }
                }
            }
        }
    }
    return esiti;
}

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
                        const ColonnaNumeri c{uint8_t(l[i1]), uint8_t(l[i2]), uint8_t(l[i3]), uint8_t(l[i4]),
                                              uint8_t(l[i5])};
                        esiti.push_back(diretta.Accetta(c));
                    }
    return esiti;
}

TEST(RiferimentoCondizioni, IlMotoreTieneLeColonneDellaValutazioneDiretta) {
    CartellaProva cartella;
    auto p = std::make_unique<Programma>(cartella.Percorso(), 10);
    std::mt19937 g(2026);
    Generatore generatore(g, *p);
    int64_t accettate = 0, rifiutate = 0;
    for (int prova = 0; prova < 300; ++prova) {
        generatore.Genera();
        const auto diretto = SviluppoDiretto(*p);
        const auto motore = SviluppoMotore(*p);
        ASSERT_EQ(diretto.size(), motore.size());
        int diverse = 0;
        for (size_t i = 0; i < diretto.size(); ++i) diverse += diretto[i] != motore[i];
        ASSERT_EQ(diverse, 0) << "prova " << prova << ": " << diverse << " colonne di " << diretto.size();
        for (uint8_t e : diretto) (e ? accettate : rifiutate) += 1;
    }
    // The tables keep some columns and drop others: the check means something.
    EXPECT_GT(accettate, rifiutate / 20);
    EXPECT_GT(rifiutate, accettate / 20);
}

}  // namespace
