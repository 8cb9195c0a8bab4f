/*
 * Turns the code lists of a run into an ordered list of steps and puts single columns through
 * them. CompilaPassi looks each code up in a table built once per process and stores test, code
 * and family data in the context's Passi. The evaluator's methods then place five numbers in a
 * ProvaColonna, run EseguiPassi and finish with DecidiColonna.
 */
#include "core/development/Valutatore.h"

#include <array>
#include <bit>

namespace {

// Block 1: every fixed number of the forecast must be in the column.  It takes
// no part in links or point panels.
bool ProvaNumeriFissi(ProvaColonna& p, const PassoProva&) {
    // Subset test on bits: with fixed mask 0110, column 0111 passes and 0101 fails. An empty fixed
    // mask accepts every column.
    if ((p.Colonna.Maschera & p.Contesto().MascheraFisse) == p.Contesto().MascheraFisse) return true;
    // Registro is set by Valuta, which reads this flag again for its verdict.
    if (p.Registro) p.Registro->FisseMancanti = true;
    return p.Rifiuta(-1);
}

struct VoceRegistro {
    FunzioneProva Prova = nullptr;
    PreparaFamiglia Prepara = nullptr;
    int Famiglia = -1;
};

struct Registro {
    std::array<VoceRegistro, MaxCodiceBlocco + 1> Blocchi{};
    std::array<VoceRegistro, MaxCodiceCondizione + 1> Codici{};
};

const Registro& RegistroProve() {
    static const Registro r = [] {
        Registro t;
        int famiglia = 0;
        auto registra = [&](const FamigliaProve& f) {
            // A family without a test returns before the counter moves, so it takes no family
            // number.
            if (!f.Prova) return;
            for (int32_t c = f.CodiceDa; c <= f.CodiceA; ++c) {
                // The code is the index. A code registered twice keeps the later entry, and codes
                // outside the table are dropped.
                if (f.Passo == Passata::Blocchi && c >= 1 && c <= MaxCodiceBlocco) t.Blocchi[c] = {f.Prova, f.Prepara, famiglia};
                if (f.Passo == Passata::Codici && c >= 1 && c <= MaxCodiceCondizione) t.Codici[c] = {f.Prova, f.Prepara, famiglia};
            }
            ++famiglia;
        };
        registra({Passata::Blocchi, 1, 1, ProvaNumeriFissi, nullptr});
        for (const FamigliaProve& f : FamiglieCondizioni()) registra(f);
        return t;
    }();
    return r;
}

}  // namespace

void CompilaPassi(ContestoProve& c) {
    const Registro& r = RegistroProve();
    c.Passi.clear();
    std::vector<std::pair<int, const void*>> preparate;  // family -> its data
    auto aggiungi = [&](Passata passo, int32_t codice, const VoceRegistro& v) {
        if (!v.Prova) return;
        const void* dati = nullptr;
        if (v.Prepara) {
            bool trovata = false;
            for (const auto& [famiglia, d] : preparate)
                if (famiglia == v.Famiglia) { dati = d; trovata = true; }
            if (!trovata) {
                // The step keeps only a raw pointer, so ownership goes to the context; the address
                // must be read before the move.
                std::shared_ptr<void> d = v.Prepara(c);
                dati = d.get();
                c.Trattieni(std::move(d));
                preparate.emplace_back(v.Famiglia, dati);
            }
        }
        c.Passi.push_back({v.Prova, passo, codice, IdDelCodice(passo, codice), dati});
    };
    for (int32_t codice : c.ListaBlocchi)
        if (codice >= 1 && codice <= MaxCodiceBlocco) aggiungi(Passata::Blocchi, codice, r.Blocchi[codice]);
    for (int32_t codice : c.ListaCodiciCondizione)
        if (codice >= 1 && codice <= MaxCodiceCondizione) aggiungi(Passata::Codici, codice, r.Codici[codice]);
}

bool ValutatoreCondizioni::Accetta(const uint8_t* numeri) {
    ProvaColonna p(contesto_);
    p.Colonna.Imposta(numeri);
    return EseguiPassi(p) && DecidiColonna(p);
}

EsitoValutazione ValutatoreCondizioni::Valuta(const uint8_t* numeri, OsservatoreProva* osservatore) {
    EsitoValutazione esito;
    ProvaColonna p(contesto_, ModoValutazione::ValutaTutto);
    p.Registro = &esito;
    p.Osservatore = osservatore;
    p.Colonna.Imposta(numeri);
    bool ok = EseguiPassi(p);
    // DecidiColonna stands on the left so that it runs even when a step has already failed.
    ok = DecidiColonna(p) && ok;
    esito.Accettata = ok && esito.NumFallite == 0 && !esito.FisseMancanti;
    esito.Recuperi = p.RecuperiColonna;
    esito.ErroriLink = p.ErroriLinkColonna;
    esito.PuntiQuadri = p.PuntiQuadriColonna;
    return esito;
}

bool ValutatoreCondizioni::AccettaSeguente(const uint8_t* numeri) {
    int da = 1;
    if (!seguente_) {
        seguente_.emplace(contesto_);
    } else {
        // The comparison below needs N to still hold the previous column. After 3 8 15 22 40, the
        // column 3 8 17 22 40 gives da = 3 and places positions 3 to 5 again; an identical column
        // gives da = 6 and places nothing.
        seguente_->Azzera();
        while (da <= 5 && seguente_->Colonna.N[da] == numeri[da - 1]) ++da;
    }
    ColonnaInProva& c = seguente_->Colonna;
    for (int L = da; L <= 5; ++L) c.Posiziona(L, numeri[L - 1]);
    return EseguiPassi(*seguente_) && DecidiColonna(*seguente_);
}
