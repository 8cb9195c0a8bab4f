/*
 * Builds the constant descriptions from which the value-grid editors are drawn, and turns a
 * description into the kinds the editor framework works with. A description is made on the first
 * call of its function and handed out by reference from then on. The position of a kind in Generi,
 * counted from 1, is the number given to the Stati and Limiti functions, so the order of that list
 * must agree with the layout of the state tables. GeneriProtocollo wraps StatiUsati in callbacks,
 * which lets the framework see just the used slice of a state row.
 */
#include "core/conditions/EditoriGriglia.h"

#include "core/archive/StatisticheArchivio.h"
#include "core/misure/Misure.h"
#include "core/conditions/StatisticheRitardi.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/SistemaCorrente.h"

// Cuts the row that Stati gives down to the values the table holds. Both ends count, so a table
// from 0 to 240 yields 241 states. The result is a view into `t`: writing through it changes the
// condition tables, and it can't outlive them. `genere` starts at 1; a 0 would index Generi far
// out of range.
VistaStati DescrizioneEditoreGriglia::StatiUsati(TabelleCondizioni& t, int genere) const {
    const FormaGrigliaValori& f = Generi[static_cast<size_t>(genere - 1)].Forma;
    return Stati(t, genere).subspan(static_cast<size_t>(f.MinimoTabella),
                                    static_cast<size_t>(f.MassimoTabella() - f.MinimoTabella + 1));
}

// Makes one kind per entry of Generi, with a callback that looks up the states when it is called,
// not now. The callbacks capture `this`, so the description must live as long as the returned
// kinds; the ones built below do, being function statics.
std::vector<GenereCondizione> DescrizioneEditoreGriglia::GeneriProtocollo() const {
    std::vector<GenereCondizione> g;
    for (size_t i = 0; i < Generi.size(); ++i) {
        const int genere = static_cast<int>(i) + 1;
        // The framework only reads through these views.
        if (StatiLunghi)
            g.push_back(GenereConLivelloUnico(Generi[i].Id, [this, genere](const TabelleCondizioni& t) {
                // StatiUsati wants non-const tables, hence the cast; the elements become const
                // again at once. Lunghi() gives the 32-bit states and fits only a description with
                // StatiLunghi set.
                return std::span<const int32_t>(StatiUsati(const_cast<TabelleCondizioni&>(t), genere).Lunghi());
            }));
        else
            g.push_back(GenereConLivelloUnico(Generi[i].Id, [this, genere](const TabelleCondizioni& t) {
                return std::span<const uint8_t>(StatiUsati(const_cast<TabelleCondizioni&>(t), genere).Byte());
            }));
    }
    return g;
}

// The lambda runs once, at the first call, and the language guards that run against concurrent
// callers. Later calls return the same object, so references to it stay valid until the program
// ends.
const DescrizioneEditoreGriglia& EditoreSomma() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "CondizioneDue";
        x.Titolo = "Somma";
        x.CodiceFinestra = 6;  // CalcoloCondizioneDue
        // 18 x 14 cells show up to 252, but the table ends at 240: the cells
        // past it stay blank, so a delay sum above 240 is always rejected.
        const FormaGrigliaValori totale{18, 14, 1, 240, 0};
        // The partial sums start at 0, unlike the total: 1, 3, 5, 7 and 9 hold no even number, so
        // their even sum is 0. The top of 240 is 46+47+48+49+50, the highest sum of five different
        // numbers up to 50.
        const FormaGrigliaValori altre{18, 14, 0, 240, 0};
        x.Generi = {{"Somma totale", CondSommaTotale, totale},
                    {"Somma pari", CondSommaPari, altre},
                    {"Somma dispari", CondSommaDispari, altre},
                    {"Somma Ritardi", CondSommaRitardi, altre}};
        x.LarghezzaGeneri = 1815;
        x.AltezzaGriglia = 5500;
        x.LarghezzaGriglia = 7620;
        x.Stati = [](TabelleCondizioni& t, int genere) {
            // The kind is the index itself, so entry 0 of StatiSomma isn't reached from here; the
            // digit sums further down subtract 1 instead.
            return std::span<uint8_t>(t.StatiSomma[static_cast<size_t>(genere)]);
        };
        x.Limiti = [](const SistemaCorrente& s, const TabelleArchivio& a, int genere) {
            return LimitiSomma(genere, s.StatoNumeri, a.RitardiNumeri);
        };
        // Just the address is kept, so the object StatisticaSomma returns has to outlive this
        // description.
        x.Statistica = &StatisticaSomma();
        return x;
    }();
    return d;
}

const DescrizioneEditoreGriglia& EditoreCasella() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "Condizioni3";
        x.Titolo = "Casella";
        x.CodiceFinestra = 8;  // CalcoloCondizioni3
        const FormaGrigliaValori forma{5, 10, 1, 50, 0};
        // The id is worked out, not listed: k = 3 gives CondCasella1 + 2. This holds as long as
        // the five ids follow one another in the order of the positions.
        for (int k = 1; k <= 5; ++k)
            x.Generi.push_back({std::to_string(k) + "\xc2\xb0 Casella", CondCasella1 + k - 1, forma});
        x.LarghezzaGeneri = 1515;
        x.AltezzaGriglia = 3170;
        x.LarghezzaGriglia = 7230;
        x.Stati = [](TabelleCondizioni& t, int genere) {
            return std::span<uint8_t>(t.StatiCasella[static_cast<size_t>(genere)]);
        };
        // The range depends on the forecast alone; the unused archive parameter is there because
        // the signature is shared with the delay sum, which needs it.
        x.Limiti = [](const SistemaCorrente& s, const TabelleArchivio&, int genere) {
            return LimitiCasella(genere, s.StatoNumeri);
        };
        x.Statistica = &StatisticaCasella();
        return x;
    }();
    return d;
}

const DescrizioneEditoreGriglia& EditoreDistanza() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "CondizioniTre";
        x.Titolo = "Distanza";
        x.FuoriPortataGrigio = true;
        x.CodiceFinestra = 7;  // CalcoloCondizioniTre
        const FormaGrigliaValori forma{5, 10, 1, 50, 0};
        x.Generi = {{"Distanza estrema", CondDistanzaEstrema, forma},
                    {"Distanza minima", CondDistanzaMinima, forma},
                    {"Distanza massima", CondDistanzaMassima, forma},
                    {"Distanza Media", CondDistanzaMedia, forma}};
        x.LarghezzaGeneri = 1815;
        x.AltezzaGriglia = 3170;
        x.LarghezzaGriglia = 7230;
        x.Stati = [](TabelleCondizioni& t, int genere) {
            return std::span<uint8_t>(t.StatiDistanza[static_cast<size_t>(genere)]);
        };
        x.Limiti = [](const SistemaCorrente& s, const TabelleArchivio&, int genere) {
            return LimitiDistanza(genere, s.StatoNumeri);
        };
        x.Statistica = &StatisticaDistanza();
        return x;
    }();
    return d;
}

const DescrizioneEditoreGriglia& EditoreBaricentro() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "CondBaricentro";
        x.Titolo = "Baricentro";
        x.FuoriPortataGrigio = true;
        x.CodiceFinestra = 3;  // CalcoloCondBaricentro
        // Totale can't be 0, Dispari can't be 50: those values keep their
        // place in the table but get no cell.  Pari's 50 has a cell of its own.
        x.Generi = {{"Baricentro Totale", CondBaricentroTotale, {5, 10, 1, 50, 0}},
                    {"Baricentro Pari", CondBaricentroPari, {5, 10, 0, 49, 0, 50, 50}},
                    {"Baricentro Dispari", CondBaricentroDispari, {5, 10, 0, 49, 0, 50}}};
        x.LarghezzaGeneri = 1815;
        x.AltezzaRigaGeneri = 300;
        x.AltezzaGriglia = 3175;
        x.LarghezzaGriglia = 7230;
        x.Stati = [](TabelleCondizioni& t, int genere) {
            return std::span<uint8_t>(t.StatiBaricentro[static_cast<size_t>(genere)]);
        };
        x.Limiti = [](const SistemaCorrente& s, const TabelleArchivio&, int genere) {
            return LimitiBaricentro(genere, s.StatoNumeri);
        };
        x.Statistica = &StatisticaBaricentro();
        return x;
    }();
    return d;
}

const DescrizioneEditoreGriglia& EditoreSommaDecUnita() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "CondDecUnita";
        // The two escaped bytes are one UTF-8 letter. A hex escape swallows the hex digits that
        // follow it, so a text going on with a digit or a letter from a to f would need the
        // literal split at that point.
        x.Titolo = "Somma Decine e Unit\xc3\xa0:";
        x.FuoriPortataGrigio = true;
        x.CodiceFinestra = 9;  // CalcoloCondDecUnita
        // The 60 cells hold 0..59 exactly. The highest digit sum of five different numbers up to
        // 50 is 59, reached by 49, 48, 39, 47 and 38 (13+12+12+11+11).
        const FormaGrigliaValori forma{4, 15, 0, 59, 0};
        x.Generi = {{"Somma Decine", CondSommaDecina, forma},
                    {"Somma Unit\xc3\xa0", CondSommaUnita, forma},
                    {"Somma Tot Dec. Uni.", CondSommaDecinaUnita, forma}};
        x.LarghezzaGeneri = 1815;
        x.AltezzaRigaGeneri = 350;
        // Cells of 450 twips, whatever the window's size.
        x.AltezzaGriglia = 5 * 450;
        // Room for one cell more than the grid has in each direction: 16 widths for 15 columns, as
        // the height above has 5 for 4 rows.
        x.LarghezzaGriglia = 16 * 450;
        // This moves just the code of the kind. Stati still gets 1 for the first kind, which is
        // why its lambda below subtracts 1 to reach entry 0.
        x.PrimoCodice = 0;
        x.SceltaLimiti = false;
        x.Stati = [](TabelleCondizioni& t, int genere) {
            return std::span<uint8_t>(t.StatiSommaDecUnita[static_cast<size_t>(genere - 1)]);
        };
        x.Limiti = [](const SistemaCorrente&, const TabelleArchivio&, int) { return LimitiSommaDecUnita(); };
        x.Statistica = &StatisticaSommaDecUnita();
        return x;
    }();
    return d;
}

const DescrizioneEditoreGriglia& EditoreDistanzaTraNumeri() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "Condizioni4";
        x.Titolo = "Distanza Tra Numeri";
        x.FuoriPortataGrigio = true;
        x.SenzaRicalcoloOrtogonale = true;
        x.CodiceFinestra = 144;  // CalcoloCondizioni4
        const FormaGrigliaValori forma{5, 10, 1, 50, 0};
        // p is at once the number of the kind, the place of the pair and the offset of the id, so
        // CoppiePosizioni, the ids and StatiDistanzaTraNumeri must keep one common order.
        for (int p = 1; p <= 10; ++p) {
            // The pair holds positions counted from 0 while the caption counts from 1: the pair 0,
            // 1 reads as 1 and 2.
            const auto& c = CoppiePosizioni[static_cast<size_t>(p - 1)];
            x.Generi.push_back({"dal N\xc2\xb0 " + std::to_string(c[0] + 1) + " al N\xc2\xb0 " + std::to_string(c[1] + 1),
                                CondDistTraNumeri12 + p - 1, forma});
        }
        x.LarghezzaGeneri = 1515;
        x.AltezzaRigaGeneri = 300;
        x.AltezzaGriglia = 3165;
        x.LarghezzaGriglia = 7230;
        x.Stati = [](TabelleCondizioni& t, int genere) {
            return std::span<uint8_t>(t.StatiDistanzaTraNumeri[static_cast<size_t>(genere)]);
        };
        x.Limiti = [](const SistemaCorrente& s, const TabelleArchivio&, int genere) {
            return LimitiDistanzaTraNumeri(genere, s.StatoNumeri);
        };
        x.Statistica = &StatisticaDistanzaTraNumeri();
        return x;
    }();
    return d;
}

const DescrizioneEditoreGriglia& EditoreRitardoAmbata() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "CondizAmbata";
        x.Titolo = "Ritardo Somma Ambata   (dell'ultima colonna vincente)";
        x.CodiceFinestra = 141;  // CalcoloCondizAmbata
        // 14 x 15 cells for 1..210; the sum 0 (the last draw itself) has none.
        x.Generi = {{"Ritardo Somma Ambata", CondRitardoSommaAmbata, {14, 15, 1, 210, 0}}};
        x.AltezzaGriglia = 15 * 300;
        x.LarghezzaGriglia = 16 * 450;
        // There is a single kind, so its number is ignored and the whole row is passed.
        x.Stati = [](TabelleCondizioni& t, int) { return VistaStati(t.StatiRitardoAmbata); };
        // Has to agree with the view made just above: GeneriProtocollo picks Lunghi() or Byte() by
        // this flag alone.
        x.StatiLunghi = true;
        // Every value can be reached: the excluded cells stay white.
        x.Limiti = [](const SistemaCorrente&, const TabelleArchivio&, int) { return LimitiValori{0, 210}; };
        x.Statistica = &StatisticaRitardoAmbata();
        return x;
    }();
    return d;
}
