#include "core/development/Decisione.h"

#include <bit>

namespace {

bool Dentro(int32_t v, int32_t da, int32_t a) { return da <= v && v <= a; }

}  // namespace

bool DecidiLivelliLink(ProvaColonna& p) {
    const ContestoProve& c = p.Contesto();
    const bool tutto = p.Modo() == ModoValutazione::ValutaTutto;
    EsitoValutazione* r = p.Registro;
    bool ok = true;

    for (int L = 1; L <= c.LivelloMassimoUsato; ++L) {
        if (c.CondizioniPerLivello[L] > 0 && !Dentro(p.RecuperiColonna[L], c.LivelliMin[L], c.LivelliMax[L])) {
            if (!tutto) return false;
            ok = false;
            if (r) r->LivelliFalliti = true;
            break;
        }
    }

    for (int M = 1; M <= c.MescolatoMassimoUsato; ++M) {
        int32_t somma = 0;
        for (uint64_t m = c.MembriMescolato[M]; m; m &= m - 1) somma += p.RecuperiColonna[std::countr_zero(m)];
        if (!Dentro(somma, c.MescolatiMin[M], c.MescolatiMax[M])) {
            if (!tutto) return false;
            ok = false;
            if (r) r->MescolatiFalliti = true;
            break;
        }
    }

    if (c.NumeroLink > 0) {
        int32_t erroriFuoriLink = 0;
        int32_t linkSbagliati = 0;
        for (int l = 1; l <= c.NumeroLink; ++l) {
            const int32_t conteggio = p.ErroriLinkColonna[l];
            if (conteggio < c.ErroriAmmessiDa[l]) {
                ++linkSbagliati;
                erroriFuoriLink += c.ErroriAmmessiDa[l] - conteggio;
            } else if (conteggio > c.ErroriAmmessiA[l]) {
                ++linkSbagliati;
                erroriFuoriLink += conteggio - c.ErroriAmmessiA[l];
            }
        }
        if (!Dentro(erroriFuoriLink, c.ErroriTraLinkDa, c.ErroriTraLinkA) ||
            !Dentro(linkSbagliati, c.LinkSbagliatiDa, c.LinkSbagliatiA)) {
            if (!tutto) return false;
            ok = false;
            if (r) r->LinkFalliti = true;
        }
    }

    if (c.NumeroQuadriPunti > 0) {
        int32_t sbagliati = 0;
        for (int q = 1; q <= c.NumeroQuadriPunti; ++q)
            sbagliati += !Dentro(p.PuntiQuadriColonna[q], c.PuntiQuadroDa[q], c.PuntiQuadroA[q]);
        if (!Dentro(sbagliati, c.QuadriPuntiSbagliatiDa, c.QuadriPuntiSbagliatiA)) {
            if (!tutto) return false;
            ok = false;
            if (r) r->QuadriPuntiFalliti = true;
        }
    }
    return ok;
}

int32_t VerificaQuadri(const ContestoProve& c, uint64_t maschera) {
    int32_t risultato = 0;
    for (const QuadroCompilato& q : c.Quadri) {
        int32_t n = 0;  // filter columns whose hit count is allowed
        int32_t l = 0;  // hits over the frame
        for (const ColonnaQuadro& f : q.Colonne) {
            const int h = std::popcount(f.Numeri & maschera);
            n += (f.Presenze >> h) & 1;
            l += h;
        }
        const bool tiene = Dentro(n, q.IndovinateMin, q.IndovinateMax) && Dentro(l, q.PuntiTraMin, q.PuntiTraMax);
        if (q.And) {
            if (!tiene) return QuadroRifiutato;
        } else if (tiene) {
            ++risultato;
        }
    }
    if (c.NumQuadriOr > 0 && (risultato > 20 || c.QuadriInOrAmmessi[risultato] == 0)) return QuadroRifiutato;
    return risultato;
}

bool DecidiColonna(ProvaColonna& p) {
    bool ok = DecidiLivelliLink(p);
    if (!ok && p.Modo() == ModoValutazione::FermaAlPrimoRifiuto) return false;
    const ContestoProve& c = p.Contesto();
    if (!c.Quadri.empty()) {
        const int32_t r = VerificaQuadri(c, p.Colonna.Maschera);
        if (p.Registro) p.Registro->RisultatoQuadri = r;
        if (r == QuadroRifiutato) {
            if (p.Registro) p.Registro->QuadriFalliti = true;
            return false;
        }
    }
    return ok;
}
