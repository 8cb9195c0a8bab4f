/*
 * Explains how the conditions in force judge a winning column, one grid row per check.
 * DiagnosiColonnaVincente gathers the five numbers, prepares the context and runs the evaluator
 * once, while RaccoltaCelle records the outcome of each cell. Scrittura then reads those cells and
 * the overall result to write the condition rows, followed by those of filters, levels and links,
 * so it can work only after the evaluation has ended. The label each row carries lets
 * EditoreDellaRiga find the window that edits it, and RigheStampaDebug turns the same rows into
 * printed lines.
 */
#include "core/conditions/DiagnosiVincente.h"

#include <exception>
#include <new>

#include "core/app/TabelleFisse.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/SistemaCorrente.h"
#include "core/conditions/MappaCondizioni.h"
#include "core/misure/Misure.h"
#include "core/conditions/TestCondizioni.h"
#include "core/development/Preparazione.h"
#include "core/development/Valutatore.h"
#include "core/printing/TestoStampa.h"
#include "core/system/Pronostico.h"

namespace {

// Every cell outcome of the winning column, by condition id, in the order
// the evaluator met them.
class RaccoltaCelle : public OsservatoreProva {
public:
    // An id outside the table is dropped, since it would index past the array. Cells of one id
    // keep their order of arrival, which Picchetto relies on to number its rows.
    void Cella(const CellaProva& c) override {
        if (c.Id >= 0 && c.Id <= MaxIdCondizione) celle_[static_cast<size_t>(c.Id)].push_back(c);
    }
    // The id isn't checked here; callers must pass 0..MaxIdCondizione.
    const std::vector<CellaProva>& Di(int id) const { return celle_[static_cast<size_t>(id)]; }
    // True when a cell of the id rejected the column.
    bool Fallita(int id) const {
        // A condition may leave several cells and one rejection is enough to fail it. An id
        // without cells counts as not failed.
        for (const CellaProva& c : Di(id))
            if (c.Stato == ValoreEscluso) return true;
        return false;
    }

private:
    // One slot more than MaxIdCondizione, so the id is the index and slot 0 is there too.
    std::array<std::vector<CellaProva>, MaxIdCondizione + 1> celle_;
};

// A fixed-point value (`decimali` decimals) as the grid shows it: a leading
// blank or minus sign, the decimals that are not trailing zeros.
std::string TestoFisso(int64_t v, int decimali, char separatore) {
    // The value is split by a power of ten: -12050 with four decimals has scale 10000, whole part
    // 1 and remainder 2050, and comes out as "-1,205".
    int64_t scala = 1;
    for (int i = 0; i < decimali; ++i) scala *= 10;
    const bool negativo = v < 0;
    // The sign is removed in unsigned arithmetic, because negating the lowest int64_t as a signed
    // value would overflow.
    const uint64_t a = negativo ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    std::string t = (negativo ? "-" : " ") + std::to_string(a / static_cast<uint64_t>(scala));
    uint64_t resto = a % static_cast<uint64_t>(scala);
    // A whole value shows no separator. The test also protects the loop that drops trailing zeros:
    // a remainder other than 0 has a digit where it stops.
    if (resto != 0) {
        std::string cifre = std::to_string(resto);
        // Puts back the leading zeros that to_string loses: 10500 with four decimals leaves 500,
        // which must become "0500" to show " 1,05" and not " 1,5".
        cifre.insert(0, static_cast<size_t>(decimali) - cifre.size(), '0');
        while (cifre.back() == '0') cifre.pop_back();
        t += separatore + cifre;
    }
    return t;
}

// The caption of a count condition, "" for an id with no row of its own.
const char* DidascaliaConteggio(int id) {
    // The caption also decides the path in RigaSemplice: an id given a text here is measured with
    // MisuraConteggio, and "" sends it on to the other kinds. Ids 23..33 and 51..61 are absent
    // because their captions carry a number and are built there.
    switch (id) {
        case 1: return "Numeri pari";
        case 2: return "Pari consecutivi";
        case 3: return "Numeri dispari";
        case 4: return "Dispari consecutivi";
        case 5: return "Consecutivi 4";
        case 6: return "Consecutivi 3";
        case 7: return "Consecutivi 2";
        case 8: return "Consecutivi Passo n";
        case 9: return "Simmetrie totale";
        case 10: return "Simmetrie dirette";
        case 11: return "Simmetrie inverse";
        case 12: return "Gemelli";
        case 13: return "Ponte";
        case 14: return "Ponte Passo n";
        case 15: return "Interruzioni";
        case 16: return "Interruzioni pari";
        case 17: return "Interruzioni dispari";
        case 18: return "Interruzioni consecutivi";
        case 19: return "Distanze pari";
        case 20: return "Distanze dispari";
        case 21: return "Gruppi pari";
        case 22: return "Gruppi dispari";
        case 34: return "Vortice diretto";
        case 35: return "Vortice diretto bracci";
        case 36: return "Vortice inverso";
        case 37: return "Vortice inverso bracci";
        case 38: return "Sequenze uno";
        case 39: return "Sequenze due";
        case 40: return "Sequenze tre";
        case 41: return "Sequenze quattro";
        case 45: return "Decine Differenti";
        case 46: return "Confronta Colonne Vin.";
        case 47: return "Confronta Colonne Vin. +1 -1";
        case 48: return "Consecutivita Pronostico MMMM";
        case 49: return "Consecutivita Pronostico MMM";
        case 50: return "Consecutivita Pronostico MM";
        case 62: return "Unita Differenti";
        case 63: return "Consecutivita Tot.";
        case 64: return "Consecutivita Max.";
        default: return "";
    }
}

// Indexed by id - 111. The empty entry holds the place of id 124, so that 125 finds "Baricentro
// totale" at index 14.
const char* const DidascalieValori[] = {
    "Somma Totale", "Somma pari", "Somma dispari", "Somma Ritardi",                               // 111..114
    "Distanza estrema", "Distanza minima", "Distanza massima", "Distanza Media",                 // 115..118
    "Casella  1°", "Casella  2°", "Casella  3°", "Casella  4°", "Casella  5°", "",               // 119..124
    "Baricentro totale", "Baricentro pari", "Baricentro dispari",                               // 125..127
    "Somma Decine", "Somma Unità", "Somma Tot. Dec.+Uni."};                                     // 128..130

// Indexed by id - 145, in the order in which DistanzaTraNumeri numbers its pairs from 1; the two
// must agree.
const char* const CoppieCaselle[10] = {"1 2", "1 3", "1 4", "1 5", "2 3", "2 4", "2 5", "3 4", "3 5", "4 5"};

// Indexed by the row number of the cell, 0..5, which also picks the statistic whose sum is shown.
const char* const DidascalieRitardiVari[6] = {
    "Ritardi Vari 'Usciti'", "Ritardi Vari 'Frequenza'", "Ritardi Vari 'Ritardi'", "Ritardi Vari 'Ritardi Max'",
    "Ritardi Vari 'Ciclo'", "Ritardi Vari '%Usciti'"};

// The caption and value of a condition whose row is one number of the
// column; false for an id that has no such row.
bool RigaSemplice(const TabelleCondizioni& t, const TabelleArchivio& a, const ContestoProve& x, const ColonnaNumeri& c,
                  int id, std::string& didascalia, int64_t& valore) {
    // Worked out before the id is known, since several of the branches below read it.
    const AnalisiCifre cifre = AnalizzaCifre(c);
    // The caption numbers the schemes from 1: id 23 shows 1 and id 33 shows 11; in the next range
    // 51 shows 1 and 61 shows 11.
    if (id >= 23 && id <= 33) {
        didascalia = "Sequele pari dispari  =" + TestoConSegno(id - 22);
    } else if (id >= 51 && id <= 61) {
        didascalia = "Pari dispari  =" + TestoConSegno(id - 50);
    } else {
        didascalia = DidascaliaConteggio(id);
    }
    if (!didascalia.empty()) {
        // Some counts depend on more than the column, so the context carries the forecast
        // positions, the compare set and the two sets of schemes. The debug column in
        // DebugColonna.cpp needs none of these and passes a default context.
        ContestoMisure m;
        m.PosizioneInGioco = x.PosizionePronostico;
        m.NumeriColonneConfronto = t.NumeriColonneConfronto;
        m.SchemiSequele = t.SchemiSequele;
        m.SchemiPariDispari = t.SchemiPariDispari;
        valore = MisuraConteggio(id, c, m);
        return true;
    }
    if (id == CondSommaUnitaDecineDiff) {
        didascalia = "Somma Unita+Decine Diff.";
        valore = cifre.DecineDifferenti + cifre.UnitaDifferenti;
    } else if (id >= 88 && id <= 97) {
        // Two ids for each place, tens first: 88 is "Posizione 1° Decina", and 93 gives 5 / 2 + 1
        // = 3 with remainder 1, so "Posizione 3° Unita".
        didascalia = "Posizione " + std::to_string((id - 88) / 2 + 1) + "° " + ((id - 88) % 2 == 0 ? "Decina" : "Unita");
        valore = CifraPosizione(c, id);
    } else if (id >= 100 && id <= 107) {
        // The id less 98 is the divisor, from 2 for id 100 to 9 for id 107.
        didascalia = "Resti " + std::to_string(id - 98);
        valore = RestoSomma(c, id - 98);
    } else if (id == CondNumeroDiCifre) {
        didascalia = "Numero di Cifre";
        valore = cifre.NumeroDiCifre;
    } else if (id >= 111 && id <= 130 && id != 124) {
        // Id 124 is kept out by the test above; otherwise it would reach the default case and read
        // c[5], past the last number.
        didascalia = DidascalieValori[id - 111];
        switch (id) {
            case 111: valore = SommaColonna(c); break;
            case 112: valore = SommaPari(c); break;
            case 113: valore = SommaDispari(c); break;
            // The sum of delays reads RitardiNumeri, while the one for CondRitardoSommaAmbata
            // further down reads RitardiAmbata; the two tables aren't interchangeable.
            case 114: valore = SommaRitardi(c, a.RitardiNumeri); break;
            case 115: valore = DistanzaEstrema(c); break;
            case 116: valore = DistanzaMinima(c); break;
            case 117: valore = DistanzaMassima(c); break;
            case 118: valore = DistanzaMedia(c); break;
            case 125: valore = BaricentroTotale(c); break;
            case 126: valore = BaricentroPari(c); break;
            case 127: valore = BaricentroDispari(c); break;
            case 128: valore = cifre.SommaDecine; break;
            case 129: valore = cifre.SommaUnita; break;
            case 130: valore = cifre.SommaDecine + cifre.SommaUnita; break;
            default: valore = c[static_cast<size_t>(id - 119)]; break;  // 119..123
        }
    } else if (id >= 131 && id <= 140) {
        // The digit is id - 131, so 131 counts the zeros and 140 the nines.
        didascalia = "Presenza Cifra N°" + TestoConSegno(id - 131);
        valore = cifre.OccorrenzeCifre[static_cast<size_t>(id - 131)];
    } else if (id == CondRitardoSommaAmbata) {
        didascalia = "Ritardo Somma Ambata";
        valore = SommaRitardiAmbata(c, a.RitardiAmbata);
    } else if (id >= 145 && id <= 154) {
        // The caption counts from 0 and the measure from 1: id 145 is "1 2" with pair 1, id 154 is
        // "4 5" with pair 10.
        didascalia = std::string("Distanza tra Casella ") + CoppieCaselle[id - 145];
        valore = DistanzaTraNumeri(c, id - 144);
    } else {
        // The caption is empty here and the value untouched, so the caller must not use them.
        return false;
    }
    return true;
}

// Appends rows to one Diagnosi, taking the verdicts from the recorded cells. It holds references
// to both, so they must outlive it; rows already added stay in the Diagnosi if a later step
// throws.
class Scrittura {
public:
    Scrittura(Diagnosi& d, const RaccoltaCelle& celle) : d_(d), celle_(celle) {}

    // The reference holds only until the next row is added, because growing the vector may move
    // the rows.
    RigaDiagnosi& Apri(int32_t etichetta) {
        d_.Righe.push_back({});
        d_.Righe.back().Etichetta = etichetta;
        return d_.Righe.back();
    }
    void Scrivi(int32_t etichetta, std::string didascalia, std::string valore, bool fallita) {
        RigaDiagnosi& r = Apri(etichetta);
        r.Didascalia = std::move(didascalia);
        r.Valore = std::move(valore);
        // Both flags are set together: Segnata picks the rows kept in the errors-only grid, Rossa
        // the rows printed when only errors are asked for.
        r.Segnata = r.Rossa = fallita;
    }

    // The rows of the conditions in force, in id order.
    void Condizioni(const TabelleCondizioni& t, const TabelleArchivio& a, const ContestoProve& x,
                    const ColonnaNumeri& c) {
        for (int id = 1; id <= MaxIdCondizione; ++id) {
            // A condition not in force gets no row at all, not even an empty one.
            if (t.CondAttiva[static_cast<size_t>(id)] != 1) continue;
            // These three conditions can have several rows each, so they are written from their
            // cells; the other ids get exactly one row.
            if (id == CondRitardiVariNumeri) {
                RitardiVari(a, c);
            } else if (id == CondRitardoAmbi) {
                RitardoAmbi(a, c);
            } else if (id == CondSommaPicchetto) {
                Picchetto(t, c);
            } else {
                std::string didascalia;
                int64_t valore = 0;
                // This condition carries a label of its own, which EditoreDellaRiga turns back
                // into the condition; for the others handled here the label is the id.
                const int32_t etichetta = id == CondRitardoSommaAmbata ? EtichettaRitardoSommaAmbata : id;
                // The value is measured again from the column and the verdict comes from the
                // cells, so a value is shown for conditions that passed as well.
                if (RigaSemplice(t, a, x, c, id, didascalia, valore))
                    Scrivi(etichetta, didascalia, TestoConSegno(valore), celle_.Fallita(id));
                else
                    Apri(etichetta);  // an id with no row of its own (42..44 among them) keeps an empty row
            }
        }
    }

    // One row per statistic with a range set; the value has four decimals.
    void RitardiVari(const TabelleArchivio& a, const ColonnaNumeri& c) {
        // Derived from the archive once, before the loop, and shared by the rows of all six
        // statistics.
        const ValoriRitardiVari v = RitardiVariDellArchivio(a);
        for (const CellaProva& k : celle_.Di(CondRitardiVariNumeri)) {
            const int r = k.Dove.Riga;
            // A cell without ranges has tested nothing and gets no row. The bounds on r protect
            // both the captions and v.
            if (k.Dove.SenzaIntervalli || r < 0 || r > 5) continue;
            Scrivi(CondRitardiVariNumeri, DidascalieRitardiVari[r], TestoFisso(SommaRitardiVari(c, v[r]), 4, ','),
                   k.Stato == ValoreEscluso);
        }
    }

    void RitardoAmbi(const TabelleArchivio& a, const ColonnaNumeri& c) {
        for (const CellaProva& k : celle_.Di(CondRitardoAmbi)) {
            const int r = k.Dove.Riga;
            if (k.Dove.SenzaIntervalli || r < 0 || r > 10) continue;
            // Row 0 is the total over the pairs and rows 1..10 are the single pairs. RitardoAmbo
            // counts pairs from 0, so row 1 asks for pair 0.
            if (r == 0)
                Scrivi(EtichettaRitardoAmbi, "Ritardo Totale Ambo", TestoConSegno(RitardoTotaleAmbi(c, a.RitardiAmbi)),
                       k.Stato == ValoreEscluso);
            else
                Scrivi(EtichettaRitardoAmbi, "Ritardo Ambo N°" + std::to_string(r),
                       TestoConSegno(RitardoAmbo(c, r - 1, a.RitardiAmbi)), k.Stato == ValoreEscluso);
        }
    }

    // The sum in hundredths, shown with a point as the weight tables write it.
    void Picchetto(const TabelleCondizioni& t, const ColonnaNumeri& c) {
        // One set of weights for each row, matched with the cells by position and not by the row
        // number they carry.
        const auto pesi = PesiRighePicchetto(t);
        int r = 0;  // the rows come one cell each, in their order
        for (const CellaProva& k : celle_.Di(CondSommaPicchetto)) {
            // r goes up before the test, so the first cell is row 1 and reads pesi[0]. Cells
            // beyond the number of weight sets end the loop instead of reading past them.
            if (++r > static_cast<int>(pesi.size())) break;
            // Two decimals and a point: a sum of 1250 is shown as " 12.5".
            Scrivi(EtichettaPicchetto, "Somma + Somma Picchetto N°" + TestoConSegno(r),
                   TestoFisso(SommaPicchetto(c, pesi[static_cast<size_t>(r - 1)]), 2, '.'), k.Stato == ValoreEscluso);
        }
    }

    // The heading row, which the first failure takes over; each further
    // failure opens a row of its own.
    void ColonneFiltro(const EsitoValutazione& e) {
        // Kept as an index and not as a reference, because the rows opened later may move the
        // heading.
        const size_t intestazione = d_.Righe.size();
        Scrivi(EtichettaColonneFiltro, "Colonne filtro", "OK", false);
        bool blocco = false;
        // With no failure the heading stays "OK"; the first failure replaces its text, so three
        // failures give three rows and not four.
        auto fallimento = [&](std::string didascalia, int64_t valore) {
            if (blocco) Apri(EtichettaColonneFiltro);
            // After the first failure the row to fill is the one just opened, hence back(); before
            // it, the heading.
            RigaDiagnosi& r = blocco ? d_.Righe.back() : d_.Righe[intestazione];
            r.Didascalia = std::move(didascalia);
            r.Valore = TestoConSegno(valore);
            r.Segnata = r.Rossa = true;
            blocco = true;
        };
        // Only the rejected cells are listed. Side 0 is the points check and the other side the
        // consecutive one, each with the number of its filter row.
        for (const CellaProva& k : celle_.Di(CondColonneFiltro)) {
            if (k.Stato != ValoreEscluso) continue;
            fallimento((k.Dove.Lato == 0 ? "Colonne filtro N°" : "Colonna filtro Consecutivi N°") +
                           TestoConSegno(k.Dove.Riga),
                       k.Valore);
        }
        // The masks and counts read below belong to a check that may not have run; without it
        // there is nothing more to show.
        if (!e.UgualiProvati) return;
        for (int lato = 0; lato < 2; ++lato) {
            // Bit k is set when the count for the value k is out of range. With bits 2 and 3 set,
            // the row is written for 2 alone.
            const uint8_t fuori = lato == 0 ? e.PuntiUgualiFuori : e.ConsecutiviUgualiFuori;
            for (int k = 0; k <= 5; ++k) {
                if (!(fuori >> k & 1)) continue;
                const auto& conti = lato == 0 ? e.ColonnePerPunti : e.ColonnePerConsecutivi;
                fallimento((lato == 0 ? "Col. Filtro Somma Punti" : "Col. Filtro Somma Consec.") + TestoConSegno(k),
                           conti[static_cast<size_t>(k)]);
                break;  // only the first failing value is shown
            }
        }
    }

    void Strutturali(const TabelleCondizioni& t, const TabelleFisse& fisse, const ContestoProve& x,
                     const EsitoValutazione& e) {
        // The filter rows depend on the condition being in force, the groups below on what the
        // prepared context holds, so each group appears only where the system uses it.
        if (t.CondAttiva[CondColonneFiltro] == 1) ColonneFiltro(e);
        if (!x.Quadri.empty())
            Scrivi(EtichettaQuadri, "Quadri And Or", e.QuadriFalliti ? "Errore" : "OK", e.QuadriFalliti);
        for (int L = 1; L <= x.LivelloMassimoUsato; ++L) {
            // Levels below the highest one used may hold no condition; they are skipped rather
            // than shown with an empty count.
            if (x.CondizioniPerLivello[static_cast<size_t>(L)] <= 0) continue;
            // In the masks of this method bit L stands for item L, counted from 1. The shift binds
            // tighter than &, so the test reads (mask >> L) & 1.
            Scrivi(EtichettaLivelli, "Livello " + fisse.SigleLivelli[static_cast<size_t>(L)],
                   TestoConSegno(e.Recuperi[static_cast<size_t>(L)]), e.LivelliFuori >> L & 1);
        }
        // There is no test for unused numbers here: each one up to the highest in use gets its
        // row.
        for (int M = 1; M <= x.MescolatoMassimoUsato; ++M)
            Scrivi(EtichettaLivelli, "Livelli Mescolati N°" + TestoConSegno(M),
                   TestoConSegno(e.SommeMescolati[static_cast<size_t>(M)]), e.MescolatiFuori >> M & 1);
        if (x.NumeroLink > 0) {
            // LinkUsati has a bit for each link in use, so gaps in the numbering leave no row.
            for (int l = 1; l <= x.NumeroLink; ++l)
                if (x.LinkUsati >> l & 1)
                    Scrivi(EtichettaLink, "Link N° " + TestoConSegno(l), TestoConSegno(e.ErroriLink[static_cast<size_t>(l)]),
                           e.LinkFuori >> l & 1);
            // The two totals follow the single links and are written even when none of these
            // failed, because they have limits of their own.
            Scrivi(EtichettaLink, "Errori ammessi tra tutte le Link", TestoConSegno(e.ScartoLink), e.ScartoLinkFuori);
            Scrivi(EtichettaLink, "Link Sbagliati ", TestoConSegno(e.NumLinkSbagliati), e.LinkSbagliatiFuori);
        }
        // Same layout as the links: a row for each one in use, then the number of wrong ones with
        // its own verdict.
        if (x.NumeroQuadriPunti > 0) {
            for (int q = 1; q <= x.NumeroQuadriPunti; ++q)
                if (x.QuadriPuntiUsati >> q & 1)
                    Scrivi(EtichettaQuadriPunti, "Link Punti N° " + TestoConSegno(q),
                           TestoConSegno(e.PuntiQuadri[static_cast<size_t>(q)]), e.QuadriPuntiFuori >> q & 1);
            Scrivi(EtichettaQuadriPunti, "Link Punti Sbagliati", TestoConSegno(e.NumQuadriPuntiSbagliati),
                   e.QuadriPuntiFalliti);
        }
    }

private:
    Diagnosi& d_;
    const RaccoltaCelle& celle_;
};

// Row 0: how many of the winning numbers are in the forecast.
RigaDiagnosi RigaPronostico(const SistemaCorrente& s, const ColonnaNumeri& c) {
    int nel = 0;
    // A state above 0 means the number is in the forecast; the comparison adds 1 or 0.
    for (uint8_t n : c) nel += s.StatoNumeri[n] > 0;
    // With four of the five in the forecast the row shows 4 and is flagged. It has no editor
    // label, since no condition stands behind it.
    return {"Pronostico", TestoConSegno(nel), false, nel < 5, EtichettaNessuna};
}

}  // namespace

Diagnosi DiagnosiColonnaVincente(const SistemaCorrente& sistema, TabelleCondizioni& condizioni,
                                 const TabelleArchivio& archivio, const TabelleFisse& tabelle,
                                 const std::array<int32_t, 51>& vincenti, bool soloErrori) {
    Diagnosi d;
    ColonnaNumeri c{};
    int segnati = 0;
    for (int n = 1; n <= 50; ++n)
        if (vincenti[static_cast<size_t>(n)] == 1) {
            // The count goes on past five while the column takes the first five, so the array
            // isn't overrun and the row below can show the real number of marks.
            if (segnati < 5) c[static_cast<size_t>(segnati)] = static_cast<uint8_t>(n);
            ++segnati;
        }
    // Without exactly five numbers nothing can be measured, so the result is this single row.
    // Three marks are flagged as too few; seven are shown without the flag.
    if (segnati != 5) {
        d.Righe.push_back({"Pronostico", TestoConSegno(segnati), false, segnati < 5, EtichettaNessuna});
        return d;
    }
    // Written before the try, so the list has its first row even when the evaluation throws; the
    // errors-only copy below takes front() without a test.
    d.Righe.push_back(RigaPronostico(sistema, c));

    try {
        ContestoProve x;
        // The context must be filled before the evaluator is built on it, and it is read again for
        // the rows, so it lives as long as the whole block.
        PreparaContesto(sistema, condizioni, archivio, x);
        RaccoltaCelle celle;
        // The cells reach celle during this call. Building Scrittura earlier would do no harm, but
        // calling its methods earlier would find no cells and show the conditions as passed.
        const EsitoValutazione e = ValutatoreCondizioni(x).Valuta(c.data(), &celle);
        Scrittura s(d, celle);
        s.Condizioni(condizioni, archivio, x, c);
        s.Strutturali(condizioni, tabelle, x, e);
    } catch (const std::exception& ex) {
        // d was declared outside the try, so the rows written before the exception are kept and
        // this flag tells the caller that the list stops short.
        d.Completa = false;
        Messaggio m;
        m.Titolo = "Errore:";
        m.Errore = true;
        // Running out of memory gets a fixed sentence, since the text of bad_alloc is left to the
        // library and says little to the user; other exceptions give their own text.
        m.Righe = {"La diagnosi della colonna vincente si è interrotta:",
                   dynamic_cast<const std::bad_alloc*>(&ex) ? "memoria insufficiente." : ex.what(),
                   "Le righe scritte restano nella griglia.", ""};
        d.Errore = m;
    }

    // Also applied to a list cut short by an exception, which then shows the failures found up to
    // that point.
    if (soloErrori) {
        std::vector<RigaDiagnosi> errori{d.Righe.front()};
        // Starts from 1 because the forecast row is already copied, whether or not it is flagged.
        for (size_t i = 1; i < d.Righe.size(); ++i)
            if (d.Righe[i].Segnata) errori.push_back({d.Righe[i].Didascalia, d.Righe[i].Valore, false, true, d.Righe[i].Etichetta});
        // An empty row closes the list, so even with no failures it holds two rows.
        errori.push_back({});
        d.Righe = std::move(errori);
    }
    return d;
}

std::optional<EditoreRiga> EditoreDellaRiga(int32_t t) {
    // Looks up the window and kind of a condition; a condition without an editor gives nullopt,
    // which the cases below pass on unchanged.
    auto finestra = [](int id) -> std::optional<EditoreRiga> {
        const auto e = EditoreDellaCondizione(id);
        if (!e) return std::nullopt;
        return EditoreRiga{std::string(e->Finestra), e->Tipo, false};
    };
    // The rows that do not carry a condition id.
    switch (t) {
        // Levels have no condition id to look up, so the window is named here. This is the one
        // case that sets the last field to true.
        case EtichettaLivelli: return EditoreRiga{"livellazione", TipoInvariato, true};
        case EtichettaLink: return finestra(CondLink);
        case EtichettaQuadriPunti: return finestra(CondLinkPunti);
        case EtichettaRitardoSommaAmbata: return finestra(CondRitardoSommaAmbata);
        case EtichettaQuadri: return EditoreRiga{"ColAndOr", 1, false};
        case EtichettaRitardoAmbi: return finestra(CondRitardoAmbi);
        case EtichettaPicchetto: return finestra(CondSommaPicchetto);
        case EtichettaColonneFiltro: return EditoreRiga{"ColonneFiltro", 1, false};
        default: break;
    }
    // What is left must be a condition id; labels at or below 0 and those past the table open
    // nothing.
    if (t <= 0 || t > MaxIdCondizione) return std::nullopt;
    // The kind found in the map is replaced for some ranges: 27 keeps 27, 57 becomes 51, 95
    // becomes 88, and 103 and 135 become 1. The other ids keep the kind of the map.
    std::optional<EditoreRiga> e = finestra(t);
    if (!e) return e;
    // The kind the row's own condition is shown on first.
    if (t >= 23 && t <= 33) e->Tipo = t;
    else if (t >= 51 && t <= 61) e->Tipo = 51;
    else if (t >= 88 && t <= 99) e->Tipo = 88;
    else if ((t >= 100 && t <= 107) || (t >= 131 && t <= 140)) e->Tipo = 1;
    else if (t == CondNumeroDiCifre) e->Tipo = CondNumeroDiCifre;
    return e;
}

std::string RigaStampaDebug(const std::string& didascalia, const std::string& valore) {
    // Cuts and pads by characters, so that an accented caption doesn't shift the value column.
    auto campo = [](const std::string& testo, size_t larghezza) {
        std::vector<std::string> c = CaratteriTesto(testo);
        if (c.size() > larghezza) c.resize(larghezza);
        std::string s;
        for (const std::string& x : c) s += x;
        s.append(larghezza - c.size(), ' ');
        return s;
    };
    // The line is 51 characters wide: 36 for the caption, 7 for the backslash with its blanks, 8
    // for the value.
    return campo(didascalia, 36) + "   \\   " + campo(valore, 8);
}

std::vector<std::string> RigheStampaDebug(const Diagnosi& d, bool soloErrori) {
    std::vector<std::string> righe;
    for (const RigaDiagnosi& r : d.Righe) {
        // With errors only, the red rows are kept, the forecast row among them when it is red.
        // Otherwise rows with a blank caption are left out, such as the empty ones that Condizioni
        // opens for ids without a row of their own.
        if (soloErrori ? !r.Rossa : r.Didascalia.find_first_not_of(' ') == std::string::npos) continue;
        righe.push_back(RigaStampaDebug(r.Didascalia, r.Valore));
    }
    return righe;
}
