/*
 * Condenses the condition tables of a set-up into the context that the column tests read: bit
 * masks, clamped counts and lists of the conditions that have something to check. PreparaContesto
 * is the common path: it sets the number positions and the fixed mask, then runs the four stages
 * for groups and links, frames, levels and active conditions. The stages share the one context,
 * and the last one reads the fixed mask, so the order matters. The first stage can also clear
 * fields in the condition tables themselves. PreparaContestoSenzaModifiche wraps the path to undo
 * that, and PreparaContestiLavoratori repeats either form for several contexts.
 */
#include "core/development/Preparazione.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/development/Decisione.h"
#include "core/development/Valutatore.h"

namespace {

// True when some cell of [da, a] is not ValoreEscluso.
template <class Tabella> bool HaStati(const Tabella& t, int da, int a) {
    // Both ends are tested, and a range with da above a gives false.
    for (int v = da; v <= a; ++v)
        if (t[v] != 0) return true;
    return false;
}

// A fixed-point bound (ten-thousandths) to the nearest whole number, a half to the even one.
int64_t Arrotonda(int64_t decimillesimi) { return static_cast<int64_t>(std::nearbyint(decimillesimi / 10000.0)); }

}  // namespace

// Must run before anything relies on the link and points-frame fields of t, because it zeroes them
// when no link or no points frame is in use.
void PreparaGruppiLinks(TabelleCondizioni& t, ContestoProve& c) {
    c.NumeroLink = 0;
    c.NumeroQuadriPunti = 0;
    c.LinkUsati = 0;
    c.QuadriPuntiUsati = 0;
    for (int l = 1; l <= NumLink; ++l)
        if (t.LinkInUso[l] == 1) {
            // The highest link in use, not how many there are: with links 1 and 3 in use
            // NumeroLink is 3 and LinkUsati is 10 (bits 1 and 3). Loops up to NumeroLink must
            // therefore check the mask to skip link 2.
            c.NumeroLink = l;
            c.LinkUsati |= uint16_t(1u << l);
        }
    for (int q = 1; q <= MaxQuadriPunti; ++q)
        if (t.QuadroPuntiInUso[q] == 1) {
            c.NumeroQuadriPunti = q;
            c.QuadriPuntiUsati |= uint16_t(1u << q);
        }
    // This clearing has to precede the per-condition loop and the copies below, which would
    // otherwise carry stale memberships and limits into the context.
    if (c.NumeroLink == 0) {
        t.LinkDellaCondizione.fill(0);
        t.ErroriTraLinkDa = t.ErroriTraLinkA = t.LinkSbagliatiDa = t.LinkSbagliatiA = 0;
    }
    if (c.NumeroQuadriPunti == 0) {
        t.CondizioneInQuadroPunti.fill(0);
        t.QuadriPuntiSbagliatiDa = t.QuadriPuntiSbagliatiA = 0;
    }
    for (int id = 0; id <= MaxIdCondizione; ++id) {
        // InLink follows the condition's own entry while LinkDellId follows the links' lists, so
        // the flag can be true with an empty mask.
        c.InLink[id] = t.LinkDellaCondizione[id] != 0;
        uint16_t link = 0;
        for (int l = 1; l <= c.NumeroLink; ++l)
            if (t.CondizioniLink[l][id] > 0 && (c.LinkUsati >> l & 1)) link |= uint16_t(1u << l);
        c.LinkDellId[id] = link;
        uint16_t quadri = 0;
        // Here the condition's own entry is a gate: unless it is exactly 1 the mask stays 0,
        // whatever the frames list.
        if (t.CondizioneInQuadroPunti[id] == 1)
            for (int q = 1; q <= c.NumeroQuadriPunti; ++q)
                if (t.CondizioniQuadroPunti[q][id] > 0 && (c.QuadriPuntiUsati >> q & 1)) quadri |= uint16_t(1u << q);
        c.QuadriPuntiDellId[id] = quadri;
    }
    for (int l = 1; l <= NumLink; ++l) {
        c.ErroriAmmessiDa[l] = t.ErroriAmmessiLink[0][l];
        c.ErroriAmmessiA[l] = t.ErroriAmmessiLink[1][l];
    }
    for (int q = 1; q <= MaxQuadriPunti; ++q) {
        c.PuntiQuadroDa[q] = t.PuntiIndovinatiQuadro[0][q];
        c.PuntiQuadroA[q] = t.PuntiIndovinatiQuadro[1][q];
    }
    c.ErroriTraLinkDa = t.ErroriTraLinkDa;
    c.ErroriTraLinkA = t.ErroriTraLinkA;
    c.LinkSbagliatiDa = t.LinkSbagliatiDa;
    c.LinkSbagliatiA = t.LinkSbagliatiA;
    c.QuadriPuntiSbagliatiDa = t.QuadriPuntiSbagliatiDa;
    c.QuadriPuntiSbagliatiA = t.QuadriPuntiSbagliatiA;
}

// Rebuilds the frame list from scratch, so a context can be prepared again. Slot 0 of ElencoQuadri
// is reserved for the count: active frames 2 and 5 give 2, 2, 5.
void ElencaQuadriAttivi(const TabelleCondizioni& t, ContestoProve& c, bool senzaLimite) {
    c.ElencoQuadri.assign(1, 0);
    c.Quadri.clear();
    c.NumQuadriOr = 0;
    // Only maxima pass through here: with senzaLimite a maximum of 0 becomes QuadroSenzaLimite,
    // without it 0 stays a real limit.
    auto limite = [senzaLimite](int32_t v) { return senzaLimite && v == 0 ? QuadroSenzaLimite : v; };
    for (int f = 1; f <= NumQuadri; ++f) {
        if (t.QuadriAttivi[f] != 1) continue;
        c.ElencoQuadri.push_back(f);
        c.NumQuadriOr += t.LogicaQuadri[f] == 0;
        QuadroCompilato q;
        q.Numero = f;
        q.And = t.LogicaQuadri[f] == 1;
        q.IndovinateMin = t.IndovinateMin[f];
        q.IndovinateMax = limite(t.IndovinateMax[f]);
        q.PuntiTraMin = t.PuntiTraMin[f];
        q.PuntiTraMax = limite(t.PuntiTraMax[f]);
        // Row 0 is not a column, hence the minus 1; an empty table gives -1, which the clamp turns
        // into 0. A declared count of 10 with 8 rows stored yields at most 7 columns, so the loop
        // never reads past the table.
        const int32_t righe = static_cast<int32_t>(t.NumeriQuadro[f].size()) - 1;
        const int32_t n = std::clamp<int32_t>(std::min(t.NumColonneQuadri[f], righe), 0, MaxColonneQuadro);
        q.Colonne.reserve(n);
        for (int32_t col = 1; col <= n; ++col) {
            ColonnaQuadro cq;
            for (int x = 1; x <= 50; ++x)
                if (t.NumeriQuadro[f][col][x] == 1) cq.Numeri |= uint64_t{1} << x;
            for (int h = 0; h <= 5; ++h)
                if (t.PresenzeQuadri[f][col][h] == 1) cq.Presenze |= uint8_t(1u << h);
            q.Colonne.push_back(cq);
        }
        c.Quadri.push_back(std::move(q));
    }
    c.ElencoQuadri[0] = static_cast<int32_t>(c.ElencoQuadri.size()) - 1;
    for (int k = 0; k <= NumQuadri; ++k) c.QuadriInOrAmmessi[k] = t.QuadriInOrDaIndovinare[k];
    // Receives the context alone, so the frames and the OR table are filled before it.
    CompilaPianiQuadri(c);
}

void PreparaTabelleNumeri(const TabelleCondizioni& t, ContestoProve& c) {
    const LivelliInUso uso = ContaLivelliInUso(t);
    c.CondizioniPerLivello = uso.Conteggio;
    c.LivelloMassimoUsato = uso.LivelloMassimo;
    c.MescolatoMassimoUsato = uso.MescolatoMassimo;
    c.LivelliMin = t.LivelliMin;
    c.LivelliMax = t.LivelliMax;
    c.MescolatiMin = t.LivelliMescolatiMin;
    c.MescolatiMax = t.LivelliMescolatiMax;
    // Turns the table around, from level first to one mask per mixed group: levels 1 and 4 marked
    // for group 2 give mask 18. The shift needs NumLivelli below 64.
    for (int m = 0; m <= NumLivelli; ++m) {
        uint64_t membri = 0;
        for (int j = 1; j <= NumLivelli; ++j)
            if (t.LivelliMescolati[j][m] == 1) membri |= uint64_t{1} << j;
        c.MembriMescolato[m] = membri;
    }
}

// Builds the two lists of what is to be tested. Most entries need the condition switched on and at
// least one non-zero cell in its table, so a condition with an all-zero table is left out. Reads
// MascheraFisse, which the caller must have set.
void CompilaCondizioniAttive(const TabelleCondizioni& t, ContestoProve& c) {
    const auto attiva = [&t](int id) { return t.CondAttiva[id] == 1; };

    c.NumPariDispariConStati = 0;
    c.NumSchemiPariDispari = 0;
    c.NumSchemiSequele = 0;
    for (int j = 1; j <= 11; ++j) {
        c.NumPariDispariConStati += HaStati(t.StatiValori[50 + j], 0, 5);
        bool impostato = false;
        // A row counts once if one of its five positions is below 2: 2,2,1,2,2 counts, 2,2,2,2,2
        // does not.
        for (int pos = 1; pos <= 5; ++pos) impostato |= t.SchemiPariDispari[j][pos] < 2;
        c.NumSchemiPariDispari += impostato;
        c.NumSchemiSequele += t.SchemiSequele[j][0] != 0;
    }

    // A negative count becomes 0, which also keeps the sizes of the two flag vectors below at 1 or
    // more.
    const int32_t filtro = std::clamp<int32_t>(t.NumColonneFiltro, 0, MaxColonneFiltro);
    const auto righeFiltro = [&t](const auto& tabella, int32_t col) { return col < static_cast<int32_t>(tabella.size()); };
    c.NumColonneFiltroInUso = 0;
    for (int32_t col = 1; col <= filtro && righeFiltro(t.NumeriColonneFiltro, col); ++col) {
        // Counting stops at the first column without numbers: with columns 1, 2 and 4 filled the
        // result is 2. The flags further down do cover column 4.
        if (!HaStati(t.NumeriColonneFiltro[col], 1, 50)) break;
        if (attiva(CondColonneFiltro)) ++c.NumColonneFiltroInUso;
    }
    c.PuntiFiltroImpostati.assign(filtro + 1, 0);
    c.ConsecutiviFiltroImpostati.assign(filtro + 1, 0);
    for (int32_t col = 1; col <= filtro; ++col) {
        if (righeFiltro(t.PuntiColonneFiltro, col)) c.PuntiFiltroImpostati[col] = HaStati(t.PuntiColonneFiltro[col], 0, 5);
        if (righeFiltro(t.ConsecutiviColonneFiltro, col))
            c.ConsecutiviFiltroImpostati[col] = HaStati(t.ConsecutiviColonneFiltro[col], 0, 5);
    }

    std::vector<int32_t>& codici = c.ListaCodiciCondizione;
    codici.clear();
    for (int id = 1; id <= 50; ++id)
        if (attiva(id) && HaStati(t.StatiValori[id], 0, 5)) codici.push_back(id);
    // Rows 51 to 61 are skipped because the parity counter above already covers them; they enter
    // as block 3.
    for (int id = 62; id <= 64; ++id)
        if (attiva(id) && HaStati(t.StatiValori[id], 0, 5)) codici.push_back(id);
    if (attiva(CondRitardiVariNumeri)) {
        bool usata = false;
        for (int r = 0; r <= 5; ++r) {
            const auto& i = t.IntervalliRitardiVari[r];
            // The two bounds count after rounding: 5000 is 0.5 and rounds to 0, so alone it does
            // not make the condition used, while 5001 does.
            usata |= i[4] > 0 || i[8] > 0 || Arrotonda(i[2]) != 0 || Arrotonda(i[6]) != 0;
        }
        if (usata) codici.push_back(CondRitardiVariNumeri);
    }
    // The list holds codes, not always condition ids: the remainders enter as 51 to 58, and the
    // tens and units difference below as 79.
    for (int d = 0; d <= 7; ++d)
        if (attiva(CondRestoDiviso2 + d) && HaStati(t.StatiResti[d], 0, 10)) codici.push_back(51 + d);
    for (int id = 88; id <= 97; ++id)
        if (attiva(id) && HaStati(t.StatiPosizioneCifra[id - 88], 0, 9)) codici.push_back(id);
    if (attiva(CondSommaUnitaDecineDiff) && HaStati(t.StatiDecineUnitaDiff, 0, 10)) codici.push_back(79);

    std::vector<int32_t>& blocchi = c.ListaBlocchi;
    blocchi.clear();
    // Block 1 depends on the mask alone and block 3 on the parity counter alone; block 2 needs
    // only its switch, even when no filter column was counted.
    if (c.MascheraFisse != 0) blocchi.push_back(1);
    if (attiva(CondColonneFiltro)) blocchi.push_back(2);
    if (c.NumPariDispariConStati > 0) blocchi.push_back(3);
    for (int k = 1; k <= 4; ++k)
        if (attiva(110 + k) && HaStati(t.StatiSomma[k], 0, 240)) blocchi.push_back(3 + k);
    // Starts at 1, so a state set only in cell 0 does not bring the block in.
    for (int k = 1; k <= 4; ++k)
        if (attiva(114 + k) && HaStati(t.StatiDistanza[k], 1, 50)) blocchi.push_back(7 + k);
    for (int k = 1; k <= 5; ++k)
        if (attiva(118 + k) && HaStati(t.StatiCasella[k], 0, 50)) blocchi.push_back(11 + k);
    // Blocks 37 to 46 are added before 18 to 34, so the list is in insertion order, not ascending.
    for (int k = 1; k <= 10; ++k)
        if (attiva(144 + k) && HaStati(t.StatiDistanzaTraNumeri[k], 0, 50)) blocchi.push_back(36 + k);
    for (int k = 1; k <= 3; ++k)
        if (attiva(124 + k) && HaStati(t.StatiBaricentro[k], 0, 50)) blocchi.push_back(17 + k);
    for (int k = 0; k <= 2; ++k)
        if (attiva(128 + k) && HaStati(t.StatiSommaDecUnita[k], 0, 59)) blocchi.push_back(21 + k);
    if (attiva(CondNumeroDiCifre) && HaStati(t.StatiNumeroCifre, 0, 10)) blocchi.push_back(24);
    for (int d = 0; d <= 9; ++d)
        if (attiva(131 + d) && HaStati(t.StatiPresenzaCifra[d], 0, 6)) blocchi.push_back(25 + d);

    if (attiva(CondSommaPicchetto) && t.NumRighePicchetto != 0) codici.push_back(CondSommaPicchetto);
    if (attiva(CondRitardoSommaAmbata)) {
        bool usata = false;
        for (int v = 0; v <= 210; ++v) usata |= t.StatiRitardoAmbata[v] > 0;
        if (usata) codici.push_back(CondRitardoSommaAmbata);
    }
    if (attiva(CondRitardoAmbi)) {
        bool usata = false;
        for (int r = 0; r <= 10; ++r) {
            const auto& i = t.IntervalliRitardoAmbo[r];
            usata |= i[2] != 0 || i[6] != 0 || i[4] > 0 || i[8] > 0;
        }
        if (usata) codici.push_back(CondRitardoAmbi);
    }
    // Comes last because it works from the context, whose two lists are complete only here.
    CompilaPassi(c);
}

void PreparaContesto(const SistemaCorrente& s, TabelleCondizioni& t, const TabelleArchivio& a, ContestoProve& c,
                     bool senzaLimiteQuadri) {
    // The context keeps pointers to both tables, so they must outlive it.
    c.TabelleDelleCondizioni = &t;
    c.TabelleDellArchivio = &a;
    c.PosizionePronostico.fill(0);
    c.MascheraFisse = 0;
    int n = 0;
    for (int x = 1; x <= 50; ++x) {
        // Positions start at 5 in ascending order of number: 3, 8 and 12 in play get 5, 6 and 7. A
        // 0 marks a number not in play.
        if (s.StatoNumeri[x] >= NumeroInGioco) c.PosizionePronostico[x] = ++n + 4;
        if (s.StatoNumeri[x] == NumeroCapogioco) c.MascheraFisse |= uint64_t{1} << x;
    }
    PreparaGruppiLinks(t, c);
    ElencaQuadriAttivi(t, c, senzaLimiteQuadri);
    PreparaTabelleNumeri(t, c);
    CompilaCondizioniAttive(t, c);
}

// Contexts are prepared one after another since each preparation writes to the same t. Holding
// them by pointer keeps their addresses fixed as the vector grows. senzaModifiche also changes how
// a frame maximum of 0 is read.
std::vector<std::unique_ptr<ContestoProve>> PreparaContestiLavoratori(const SistemaCorrente& s, TabelleCondizioni& t,
                                                                      const TabelleArchivio& a, int quanti,
                                                                      bool senzaModifiche) {
    std::vector<std::unique_ptr<ContestoProve>> contesti;
    for (int w = 0; w < quanti; ++w) {
        contesti.push_back(std::make_unique<ContestoProve>());
        if (senzaModifiche)
            PreparaContestoSenzaModifiche(s, t, a, *contesti.back());
        else
            PreparaContesto(s, t, a, *contesti.back());
    }
    return contesti;
}

void PreparaContestoSenzaModifiche(const SistemaCorrente& s, TabelleCondizioni& t, const TabelleArchivio& a,
                                   ContestoProve& c) {
    // Copies of the fields PreparaGruppiLinks may clear; a new field cleared there must be saved
    // and restored here too.
    const auto linkDellaCondizione = t.LinkDellaCondizione;
    const auto condizioneInQuadro = t.CondizioneInQuadroPunti;
    const std::array<int32_t, 6> limiti = {t.ErroriTraLinkDa, t.ErroriTraLinkA, t.LinkSbagliatiDa,
                                           t.LinkSbagliatiA, t.QuadriPuntiSbagliatiDa, t.QuadriPuntiSbagliatiA};
    // During this call t may hold cleared values, so no other thread may read it until the restore
    // ends. The context keeps the values computed meanwhile, which can differ from the restored
    // tables.
    PreparaContesto(s, t, a, c, true);
    t.LinkDellaCondizione = linkDellaCondizione;
    t.CondizioneInQuadroPunti = condizioneInQuadro;
    t.ErroriTraLinkDa = limiti[0];
    t.ErroriTraLinkA = limiti[1];
    t.LinkSbagliatiDa = limiti[2];
    t.LinkSbagliatiA = limiti[3];
    t.QuadriPuntiSbagliatiDa = limiti[4];
    t.QuadriPuntiSbagliatiA = limiti[5];
}
