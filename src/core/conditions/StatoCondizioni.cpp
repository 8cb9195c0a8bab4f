/*
 * Turns the condition tables into the colours of the conditions overview and the ticks of its
 * menu. CalcolaStatoCondizioni walks a fixed table of groups and asks for each id whether it is in
 * force and, only when it is not, whether CondizioneImpostata still finds something in its table.
 * The level, link and point-panel cells belong to no group and get their colour from passes of
 * their own. Nothing but the constant group table is kept between calls, so changed condition
 * tables show only after another call.
 */
#include "core/conditions/StatoCondizioni.h"

#include <algorithm>
#include <vector>

#include "core/misure/TabelleCondizioni.h"

namespace {

// The upper end is cut to the row's last index, so a span may be wider than the row, and an empty
// row gives false. The lower end is not checked and must be 0 or more.
template <typename Riga>
bool Qualcuno(const Riga& riga, int da, int a) {
    a = std::min<int>(a, static_cast<int>(riga.size()) - 1);
    for (int v = da; v <= a; ++v)
        if (riga[v] > 0) return true;
    return false;
}

bool RangeImpostati(const auto& tabella, int righe) {
    for (int r = 0; r < righe; ++r)
        if (Qualcuno(tabella[r], 1, 8)) return true;
    return false;
}

// One group cell of the overview: its place, its menu entry and its ids.
struct CellaGruppo {
    int Riga, Colonna, Voce;
    std::vector<int> Id;  // empty: the AND/OR frames
};

std::vector<int> Da(int primo, int ultimo) {
    std::vector<int> v;
    for (int i = primo; i <= ultimo; ++i) v.push_back(i);
    return v;
}

// Voce is Riga + 1 in column 0 and Riga + 20 in column 1, so row 15 of column 1 is entry 35. A
// place without a line here stays nullopt unless CalcolaStatoCondizioni fills it itself.
const std::vector<CellaGruppo>& Gruppi() {
    static const std::vector<CellaGruppo> g = {
        {0, 0, 1, Da(125, 127)},  {1, 0, 2, Da(119, 123)},   {2, 0, 3, {0}},          {3, 0, 4, {46, 47}},
        {4, 0, 5, {63, 64}},      {5, 0, 6, Da(5, 8)},       {6, 0, 7, Da(48, 50)},    {7, 0, 8, {142}},
        {9, 0, 10, {3, 4}},       {10, 0, 11, Da(115, 118)}, {11, 0, 12, {19, 20}},    {12, 0, 13, {12}},
        {13, 0, 14, {21, 22}},    {14, 0, 15, Da(15, 18)},   {15, 0, 16, {110}},       {16, 0, 17, {1, 2}},
        {17, 0, 18, Da(51, 61)},  {18, 0, 19, {141}},        {0, 1, 20, {13, 14}},     {1, 1, 21, Da(131, 140)},
        {2, 1, 22, Da(88, 97)},   {3, 1, 23, Da(100, 107)},  {4, 1, 24, {}},           {5, 1, 25, Da(9, 11)},
        {6, 1, 26, Da(38, 41)},   {7, 1, 27, Da(23, 33)},    {8, 1, 28, Da(111, 114)}, {9, 1, 29, Da(145, 154)},
        {10, 1, 30, Da(128, 130)}, {11, 1, 31, {45, 62, 79}}, {12, 1, 32, {34, 35}},   {13, 1, 33, {36, 37}},
        {14, 1, 34, {143}},       {15, 1, 35, {78}},
    };
    return g;
}

bool Attiva(const TabelleCondizioni& t, int id) { return t.CondAttiva[id] == 1; }

// The cell "Livelli": light yellow when a condition in force uses a level
// without bounds, grey when the levels in use all have bounds, black when none
// is in use.
ColoreStato ColoreLivelli(const TabelleCondizioni& t) {
    bool conLimiti = false;
    bool senzaLimiti = false;
    // A level with bounds paints grey (unless `soloMancanti`), one without yellow.
    auto entrata = [&](int64_t livello, bool soloMancanti = false) {
        // Numbers outside 1..NumLivelli count as no level, and leaving here also keeps them from
        // indexing LivelliMax.
        if (livello <= 0 || livello > NumLivelli) return;
        if (t.LivelliMax[livello] > 0) {
            if (!soloMancanti) conLimiti = true;
        } else {
            senzaLimiti = true;
        }
    };
    // A condition taken as a whole: bounds when one of its levels has a maximum.
    auto insieme = [&](const auto& livelli, int da, int a) {
        // With levels 3 and 7 in use and only 7 bounded, this gives grey, where calling entrata on
        // both would give yellow.
        bool qualcuno = false, limitato = false;
        for (int v = da; v <= a; ++v) {
            const int64_t l = livelli[v];
            if (l <= 0 || l > NumLivelli) continue;
            qualcuno = true;
            if (t.LivelliMax[l] > 0) limitato = true;
        }
        if (!qualcuno) return;
        if (limitato) conLimiti = true;
        else senzaLimiti = true;
    };
    for (int id = 1; id <= 87; ++id)
        if (Attiva(t, id))
            for (int v = 0; v <= 5; ++v) entrata(t.LivelliValori[id][v]);
    // Bounded levels of these ten conditions do not paint the cell, so on their own they leave it
    // black.
    for (int p = 0; p <= 9; ++p)
        if (Attiva(t, 88 + p))
            for (int d = 0; d <= 9; ++d) entrata(t.LivelliPosizioneCifra[p][d], true);
    for (int id = 100; id <= MaxIdCondizione; ++id)
        if (Attiva(t, id) && t.LivelliCondizioni[id - 100] > 0) {
            entrata(t.LivelliCondizioni[id - 100]);
            // The first condition in force with a level above 0 speaks alone for this id range;
            // later ones are not looked at.
            break;
        }
    if (Attiva(t, CondNumeroDiCifre)) insieme(t.LivelliNumeroCifre, 0, 10);
    for (int d = 0; d <= 9; ++d)
        if (Attiva(t, CondPresenzaCifra0 + d)) insieme(t.LivelliPresenzaCifra[d], 0, 6);
    if (Attiva(t, CondColonneFiltro)) {
        // The clamp keeps a count outside the table's size from driving the loop past its rows.
        const int n = std::clamp<int>(t.NumColonneFiltro, 0, MaxColonneFiltro);
        // Once a level without bounds is known the second side is skipped, which cannot alter the
        // result because yellow wins at the end.
        for (int lato = 0; lato <= 1 && !senzaLimiti; ++lato)
            for (int c = 1; c <= n; ++c) {
                const RigaValori& r = t.LivelliColonneFiltro[lato][c];
                for (int v = 0; v <= 5; ++v)
                    if (r[v] != 0) entrata(r[v]);
            }
    }
    if (Attiva(t, CondSommaPicchetto)) {
        const int n = std::clamp<int>(t.NumRighePicchetto, 0, MaxRighePicchetto);
        // k is the recovery range the level belongs to, counted from 1 as ProvaPicchetto reads it.
        for (int r = 1; r <= n; ++r)
            for (int k = 1; k <= 5; ++k) entrata(t.LivelliPicchetto[r][k]);
    }
    if (Attiva(t, CondSommaUnitaDecineDiff))
        for (int v = 0; v <= 10; ++v) entrata(t.LivelliDecineUnitaDiff[v]);
    if (Attiva(t, CondRitardoAmbi))
        for (int r = 0; r <= 10; ++r) entrata(t.LivelliRitardoAmbo[r]);
    if (Attiva(t, CondRitardiVariNumeri))
        for (int r = 0; r <= 5; ++r) entrata(t.LivelliRitardiVari[r]);
    if (senzaLimiti) return ColoreStato::Giallo;
    return conLimiti ? ColoreStato::Grigio : ColoreStato::Nero;
}

// The cells "Link" and "Punti tra Condiz.": their colour and their tick.
std::pair<ColoreStato, bool> ColoreLegami(const TabelleCondizioni& t, const auto& tabella) {
    bool qualcuno = false, spento = false;
    for (int l = 1; l <= NumLink; ++l)
        for (int id = 1; id <= MaxIdCondizione; ++id)
            if (tabella[l][id] > 0) {
                qualcuno = true;
                // One condition switched off in any panel turns the whole cell red, while the tick
                // stays on.
                if (t.CondAttiva[id] == 0) spento = true;
            }
    if (spento) return {ColoreStato::Rosso, true};
    return {qualcuno ? ColoreStato::Grigio : ColoreStato::Nero, qualcuno};
}

}  // namespace

uint32_t RgbColoreStato(ColoreStato c) {
    switch (c) {
    case ColoreStato::Nero: return 0x000000;
    case ColoreStato::Grigio: return 0x9F9F9F;
    case ColoreStato::Giallo: return 0xFFFF80;
    case ColoreStato::Rosso: return 0xFF0000;
    }
    return 0;
}

bool CondizioneImpostata(const TabelleCondizioni& t, int id) {
    // The size test comes first because row 1 does not exist in a shorter table; that row alone is
    // examined.
    if (id == CondColonneFiltro)
        return t.PuntiColonneFiltro.size() > 1 &&
               (Qualcuno(t.PuntiColonneFiltro[1], 0, 5) || Qualcuno(t.ConsecutiviColonneFiltro[1], 0, 5));
    // Value 0 is passed over for these two, so they must be tested before the general 1..64 case,
    // which starts at 0.
    if (id == CondDecineDifferenti || id == CondUnitaDifferenti) return Qualcuno(t.StatiValori[id], 1, 5);
    if (id >= 1 && id <= 64) return Qualcuno(t.StatiValori[id], 0, 5);
    if (id == CondRitardiVariNumeri) return RangeImpostati(t.IntervalliRitardiVari, 6);
    if (id == CondSommaUnitaDecineDiff) return Qualcuno(t.StatiDecineUnitaDiff, 1, 10);
    // From here the id is turned into a table index, and the base differs: id 128 reads
    // StatiSommaDecUnita[0], but id 119 reads StatiCasella[1]. Changing an offset would look at
    // another condition's row.
    if (id >= 88 && id <= 97) return Qualcuno(t.StatiPosizioneCifra[id - 88], 0, 5);
    if (id >= 100 && id <= 107) return Qualcuno(t.StatiResti[id - 100], 0, 10);
    if (id == CondNumeroDiCifre) return Qualcuno(t.StatiNumeroCifre, 0, 10);
    if (id >= 111 && id <= 114) return Qualcuno(t.StatiSomma[id - 110], 0, 240);
    if (id >= 115 && id <= 118) return Qualcuno(t.StatiDistanza[id - 114], 1, 50);
    if (id >= 119 && id <= 123) return Qualcuno(t.StatiCasella[id - 118], 1, 50);
    if (id >= 125 && id <= 127) return Qualcuno(t.StatiBaricentro[id - 124], 0, 50);
    if (id >= 128 && id <= 130) return Qualcuno(t.StatiSommaDecUnita[id - 128], 0, 59);
    if (id >= 131 && id <= 140) return Qualcuno(t.StatiPresenzaCifra[id - 131], 0, 6);
    if (id == CondRitardoSommaAmbata) return Qualcuno(t.StatiRitardoAmbata, 0, 210);
    if (id == CondRitardoAmbi) return RangeImpostati(t.IntervalliRitardoAmbo, 11);
    // Columns 0..9 are the bounds of the admitted ranges and 10..19 those of the recovery ranges;
    // only row 1 is looked at.
    if (id == CondSommaPicchetto) return Qualcuno(t.IntervalliPicchetto[1], 0, 19);
    if (id >= 145 && id <= 154) return Qualcuno(t.StatiDistanzaTraNumeri[id - 144], 1, 50);
    return false;
}

StatoCondizioniMostrato CalcolaStatoCondizioni(const TabelleCondizioni& t) {
    StatoCondizioniMostrato s;
    s.Celle[20][1] = ColoreLivelli(t);
    for (const CellaGruppo& g : Gruppi()) {
        bool inVigore = false, impostata = false;
        if (g.Id.empty()) {
            for (int f = 1; f <= NumQuadri; ++f) {
                if (t.QuadriAttivi[f] == 1) inVigore = true;
                else if (Qualcuno(t.PresenzeQuadri[f][1], 0, 5)) impostata = true;
            }
        } else {
            // An id in force is not checked for leftovers, so yellow comes only from the other ids
            // of the group.
            for (int id : g.Id) {
                if (Attiva(t, id)) inVigore = true;
                else if (CondizioneImpostata(t, id)) impostata = true;
            }
        }
        // Yellow wins over grey: with 46 in force and 47 only set up, the cell is yellow and its
        // entry is still ticked.
        s.Celle[g.Riga][g.Colonna] = impostata ? ColoreStato::Giallo : inVigore ? ColoreStato::Grigio : ColoreStato::Nero;
        s.Spunte[g.Voce] = inVigore;
    }
    const auto [link, conLink] = ColoreLegami(t, t.CondizioniLink);
    s.Celle[18][1] = link;
    s.Spunte[41] = conLink;
    const auto [punti, conPunti] = ColoreLegami(t, t.CondizioniQuadroPunti);
    s.Celle[19][1] = punti;
    s.Spunte[42] = conPunti;
    return s;
}
