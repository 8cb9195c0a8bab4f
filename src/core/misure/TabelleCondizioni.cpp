/*
 * Names the conditions, resets the tables of a system and applies the recovery levels. The name
 * functions share one list built on first use; link and panel names pass a narrower filter and a
 * few replacements. ContaLivelliInUso scans the conditions in force, and SuperaLivelli then tests
 * each column's recovery counts against that result, so the count has to be redone whenever a
 * level, a mixed level or an active flag changes.
 */
#include "core/misure/TabelleCondizioni.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

struct TabellaNomi {
    std::array<std::string, 155> nomi;
};

// Built on the first call and kept until the program ends, so a string_view into it stays valid.
// Slots that are not filled hold empty strings.
const TabellaNomi& Nomi() {
    static const TabellaNomi tabella = [] {
        TabellaNomi t;
        auto& n = t.nomi;
        const char* base[] = {
            "Colonne Filtro", "Segni Pari", "Pari Consecutivi", "Segni Dispari", "Dispari Consecutivi",
            "Consecutivi 4", "Consecutivi 3", "Consecutivi 2", "Consecutivi 2  P.n ", "Simmetrie Totali",
            "Simmetrie Diretta", "Simmetrie Inversa", "Gemelli", "Ponte", "Ponte Passo n", "Interruzioni",
            "Interruzioni Pari", "Interruz. Dispari", "Interr. Consecutivi", "Distanze Pari", "Distanze Dispari",
            "Gruppi Pari", "Gruppi Dispari"};
        for (int i = 0; i <= 22; ++i) n[i] = base[i];
        for (int k = 1; k <= 11; ++k) {
            // Both forms are five characters wide, which keeps the names after them aligned for
            // one-digit and two-digit kinds.
            const std::string pre = k < 10 ? " " + std::to_string(k) + " ) " : " " + std::to_string(k) + ") ";
            n[22 + k] = pre + "Sequele Pari Dispari";
            n[50 + k] = pre + "Pari Dispari";
        }
        const char* vortici[] = {"Vortice diretto", "Vortice Bracci diretto", "Vortice inverso", "Vortice Bracci inverso"};
        for (int i = 0; i < 4; ++i) n[34 + i] = vortici[i];
        for (int i = 1; i <= 4; ++i) n[37 + i] = "Sequenze " + std::to_string(i);
        n[42] = "Somma    3";
        n[43] = "Somma    4";
        n[44] = "Somma    5";
        n[45] = "Decine Differenti";
        n[46] = "Confr. col. Vin";
        n[47] = "Confr. Con. Vin. -1 +1";
        n[48] = "Consec. pronostico 4";
        n[49] = "Consec. pronostico 3";
        n[50] = "Consec. pronostico 2";
        n[62] = "unità Differenti";
        n[63] = "Consecutivi Tot";
        n[64] = "Consecutivi Max";
        n[78] = "Ritardi Vari";
        n[79] = "Somma Unità+Decine Diff.";
        for (int k = 0; k < 6; ++k) {
            n[88 + 2 * k] = std::to_string(k + 1) + "° Numero Decina";
            n[89 + 2 * k] = std::to_string(k + 1) + "° Numero Unita";
        }
        for (int d = 2; d <= 9; ++d) n[98 + d] = "Resto Diviso " + std::to_string(d);
        n[110] = "Numero di Cifre";
        const char* somme[] = {"Somma Totale", "Somma Pari", "Somma Dispari", "Somma Ritardi", "Distanza Estrema",
                               "Distanza Minima", "Distanza Massima", "Distanza Media"};
        for (int i = 0; i < 8; ++i) n[111 + i] = somme[i];
        for (int i = 1; i <= 5; ++i) n[118 + i] = " " + std::to_string(i) + "° Casella";
        n[125] = "Baricentro Totale";
        n[126] = "Baricentro Pari";
        n[127] = "Baricentro Dispari";
        n[128] = "Somma Decina";
        n[129] = "Somma Unita";
        n[130] = "Somma Tot. Dec.+Uni.";
        for (int c = 0; c <= 9; ++c) n[131 + c] = "Presenza Cifra N° " + std::to_string(c);
        n[141] = "Ritardo Somma Ambata";
        n[142] = "Ritardo Ambi";
        n[143] = "Somma+Somma Picchetto";
        const char* coppie[] = {"1 2", "1 3", "1 4", "1 5", "2 3", "2 4", "2 5", "3 4", "3 5", "4 5"};
        // The order of coppie fixes the ids: entry 4, the pair 2 3, becomes id 149.
        for (int i = 0; i < 10; ++i) n[145 + i] = std::string("Dist. Tra Numeri ") + coppie[i];
        return t;
    }();
    return tabella;
}

bool InTabellaLink(int id) {
    return (id >= 1 && id <= 64) || id == 79 || (id >= 100 && id <= 107) || (id >= 110 && id <= 123) ||
           (id >= 125 && id <= 141) || (id >= 145 && id <= 154);
}

}  // namespace

bool EIdCondizione(int id) {
    if (id < 0 || id > 154) return false;
    if (id >= 65 && id <= 77) return false;
    if (id >= 80 && id <= 87) return false;
    return id != 108 && id != 109 && id != 124 && id != 144;
}

std::string_view NomeCondizione(int id) {
    // The pseudo-ids lie above 154, so they are answered before EIdCondizione, which would refuse
    // them. That check also keeps the index inside the 155 names.
    switch (id) {
        case CondColonneFisse: return "Colonne Filtro";
        case CondLivelli: return "Livelli";
        case CondLivelliMescolati: return "Livelli Mescolati";
        case CondLink: return "Link";
        case CondLinkPunti: return "Punti tra Condizioni";
        case CondQuadriAndOr: return "Quadri And/Or";
        default: break;
    }
    if (!EIdCondizione(id)) return {};
    return Nomi().nomi[id];
}

std::string_view NomeCondizioneLink(int id) {
    if (!InTabellaLink(id)) return {};
    if (id == 62) return "Unità Differenti";
    if (id == 141) return "Somma Ambata";
    return Nomi().nomi[id];
}

std::string_view NomeCondizionePunti(int id) {
    if (!InTabellaLink(id)) return {};
    // Static because the function returns views: local strings would be gone by the time the
    // caller reads them. Cell 0 is a filler so that id 119 reads caselle[1].
    static const std::array<std::string, 6> caselle = {"", "1° Casella", "2° Casella", "3° Casella", "4° Casella",
                                                       "5° Casella"};
    switch (id) {
        case 8: return "Consecutivi 2  P.n";
        case 17: return "Interruzioni Dispari";
        case 35: return "Bracci diretto";
        case 37: return "Bracci inverso";
        case 42: return "Somma 3";
        case 43: return "Somma 4";
        case 44: return "Somma 5";
        default: break;
    }
    if (id >= 119 && id <= 123) return caselle[id - 118];
    return NomeCondizioneLink(id);
}

// Touches only the patterns and the two Max arrays. A fresh object has 0 in those arrays, which is
// not the no-limit mark, so it needs this call too.
void TabelleCondizioni::ValoriIniziali() {
    SchemiPredefiniti();
    PuntiUgualiMax.fill(UgualiSenzaLimite);
    ConsecutiviUgualiMax.fill(UgualiSenzaLimite);
}

// The unset mark differs between the tables: 3 is an empty cell in a sequence, where 2 would
// accept any parity, while 2 means unset in a pattern.
void TabelleCondizioni::SchemiPredefiniti() {
    for (int tipo = 1; tipo <= 11; ++tipo)
        for (int p = 1; p <= 5; ++p) {
            SchemiSequele[tipo][p] = 3;
            SchemiPariDispari[tipo][p] = 2;
        }
}

// Rows are numbered from 0, hence the extra one: righe = 3 gives rows 0..3. The old content is
// dropped and replaced by zeros, and NumColonneFiltro is left for the caller to set.
void TabelleCondizioni::DimensionaColonneFiltro(int32_t righe) {
    NumeriColonneFiltro.assign(static_cast<size_t>(righe) + 1, RigaNumeri{});
    PuntiColonneFiltro.assign(static_cast<size_t>(righe) + 1, RigaValori{});
    ConsecutiviColonneFiltro.assign(static_cast<size_t>(righe) + 1, RigaValori{});
}

void TabelleCondizioni::AzzeraPerNuovoSistema() {
    // What a new system keeps: the shared level of the conditions 100..200,
    // the points-between bounds of the frames, the link and panel totals and
    // the compared winning columns.
    const auto livelliCondizioni = LivelliCondizioni;
    const auto puntiTraMin = PuntiTraMin;
    const auto puntiTraMax = PuntiTraMax;
    const int32_t erroriDa = ErroriTraLinkDa, erroriA = ErroriTraLinkA;
    const int32_t linkDa = LinkSbagliatiDa, linkA = LinkSbagliatiA;
    const int32_t quadriDa = QuadriPuntiSbagliatiDa, quadriA = QuadriPuntiSbagliatiA;
    const auto confronto = NumeriColonneConfronto;
    const int16_t numConfronto = NumColonneConfronto;

    // The tables are large: build the empty one on the heap.
    *this = *std::make_unique<TabelleCondizioni>();

    // Has to follow the assignment above, which overwrote every member. A further field to keep
    // across systems needs both a copy before it and a line here.
    LivelliCondizioni = livelliCondizioni;
    PuntiTraMin = puntiTraMin;
    PuntiTraMax = puntiTraMax;
    ErroriTraLinkDa = erroriDa;
    ErroriTraLinkA = erroriA;
    LinkSbagliatiDa = linkDa;
    LinkSbagliatiA = linkA;
    QuadriPuntiSbagliatiDa = quadriDa;
    QuadriPuntiSbagliatiA = quadriA;
    NumeriColonneConfronto = confronto;
    NumColonneConfronto = numConfronto;

    // Comes after the assignment because that put 0 in the equal-points maxima; it touches none of
    // the restored fields.
    ValoriIniziali();
}

namespace {

// Level 0 means no level and is dropped; the upper bound keeps a stored value above 40 from
// indexing outside Conteggio. The int64_t parameter takes the levels of all the tables, which
// differ in width.
void Conta(LivelliInUso& uso, int64_t livello) {
    if (livello >= 1 && livello <= NumLivelli) ++uso.Conteggio[static_cast<size_t>(livello)];
}

}  // namespace

LivelliInUso ContaLivelliInUso(const TabelleCondizioni& t) {
    LivelliInUso uso;
    const auto attiva = [&t](int id) { return t.CondAttiva[id] == 1; };
    if (attiva(CondColonneFiltro)) {
        // The level table ends at column 10000, so a larger count is cut before it serves as an
        // index.
        const int32_t n = std::min<int32_t>(t.NumColonneFiltro, MaxColonneFiltro);
        for (int32_t c = 1; c <= n; ++c)
            for (int v = 0; v <= 5; ++v) {
                Conta(uso, t.LivelliColonneFiltro[0][c][v]);
                Conta(uso, t.LivelliColonneFiltro[1][c][v]);
            }
    }
    for (int id = 1; id <= 87; ++id)
        if (attiva(id))
            for (int v = 0; v <= 5; ++v) Conta(uso, t.LivelliValori[id][v]);
    if (attiva(CondSommaUnitaDecineDiff))
        for (int v = 0; v <= 10; ++v) Conta(uso, t.LivelliDecineUnitaDiff[v]);
    for (int id = 88; id <= 97; ++id)
        if (attiva(id))
            for (int d = 0; d <= 9; ++d) Conta(uso, t.LivelliPosizioneCifra[id - 88][d]);
    // Some of these ids have a second table: 131 adds its shared level here and the levels of its
    // seven count cells further down.
    for (int id = 100; id <= 200; ++id)
        if (attiva(id)) Conta(uso, t.LivelliCondizioni[id - 100]);
    if (attiva(CondNumeroDiCifre))
        for (int v = 0; v <= 10; ++v) Conta(uso, t.LivelliNumeroCifre[v]);
    for (int id = 131; id <= 140; ++id)
        if (attiva(id))
            for (int c = 0; c <= 6; ++c) Conta(uso, t.LivelliPresenzaCifra[id - 131][c]);
    // Cell 8 of a row is the Max of its recovery range; at 0 the range is not in use and its level
    // must not be counted.
    if (attiva(CondRitardiVariNumeri))
        for (int r = 0; r <= 5; ++r)
            if (t.IntervalliRitardiVari[r][8] > 0) Conta(uso, t.LivelliRitardiVari[r]);
    if (attiva(CondRitardoAmbi))
        for (int r = 0; r <= 10; ++r)
            if (t.IntervalliRitardoAmbo[r][8] > 0) Conta(uso, t.LivelliRitardoAmbo[r]);
    if (attiva(CondSommaPicchetto)) {
        const int32_t righe = std::min<int32_t>(t.NumRighePicchetto, MaxRighePicchetto);
        for (int32_t r = 1; r <= righe; ++r)
            for (int k = 1; k <= 5; ++k) Conta(uso, t.LivelliPicchetto[r][k]);
    }
    for (int l = 1; l <= NumLivelli; ++l)
        if (uso.Conteggio[l] > 0) uso.LivelloMassimo = l;
    // The first index is the member level, the second the mixed one. As i climbs, the last match
    // stays: if level 3 belongs to mixed levels 2 and 7, the result is at least 7.
    for (int i = 1; i <= NumLivelli; ++i)
        for (int j = 1; j <= NumLivelli; ++j)
            if (t.LivelliMescolati[j][i] == 1) uso.MescolatoMassimo = i;
    return uso;
}

// Levels that no cell carries are skipped, so their limits have no effect: with no recovery there,
// a LivelliMin of 1 would otherwise refuse every column.
bool SuperaLivelli(const TabelleCondizioni& t, const LivelliInUso& uso, const std::array<int32_t, 41>& recuperi) {
    for (int l = 1; l <= uso.LivelloMassimo; ++l)
        if (uso.Conteggio[l] > 0 && (recuperi[l] < t.LivelliMin[l] || recuperi[l] > t.LivelliMax[l])) return false;
    for (int i = 1; i <= uso.MescolatoMassimo; ++i) {
        // With levels 2 and 5 in mixed level 1 and recovery counts of 1 and 3, somma is 4 and
        // passes limits 2..4. A mixed level without members below MescolatoMassimo is tested with
        // 0. 64 bits hold the sum of 40 int32_t values without overflow.
        int64_t somma = 0;
        for (int j = 1; j <= NumLivelli; ++j)
            if (t.LivelliMescolati[j][i] == 1) somma += recuperi[j];
        if (somma < t.LivelliMescolatiMin[i] || somma > t.LivelliMescolatiMax[i]) return false;
    }
    return true;
}
