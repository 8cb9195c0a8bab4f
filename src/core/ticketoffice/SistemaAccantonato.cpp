/*
 * Copies the current system and the state tied to it when the object is built, and writes the copy
 * back when Restituisci or the destructor runs. The held copy is also the record of what is still
 * to be done: Conserva and Restituisci both drop it, and without it a return does nothing.
 * ColonneTemporanee overwrites the store, its counters and the statistics, so the object has to be
 * built before that call. It keeps references, so the state it was given must outlive it.
 */
#include "core/ticketoffice/SistemaAccantonato.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/analysis/RisultatiAnalisi.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/system/SistemaCorrente.h"

// A field added here needs a line in the constructor and another in Restituisci. Without the
// first, the live value comes back as the default written here; without the second, the temporary
// value stays.
struct SistemaAccantonato::Copia {
    std::array<int32_t, 51> StatoNumeri{};
    std::array<int16_t, 13> StatoEuroNumeri{};
    int32_t NumFisse = 0;
    int32_t TipoSviluppo = 0, CodiceSistema = 0;
    float CoperturaPercento = 100.0f;
    int32_t DifferenzaColonne = 0, DifferenzaAttiva = 0, TipoOrtogonale = 0, NumeroQuote = 0;
    std::string CostoSistemaTesto, NomeSistema, DescrizioneSistema;
    bool SistemaModificato = false;
    uint8_t ModoRielaborazione = 0;
    bool SistemaSviluppato = false, SviluppoEseguito = false, ColonneDaSalvare = false, CondizioniModificate = false,
         ColonneDaConservare = false;
    int32_t NumColonneInMemoria = 0, NumColonneFinali = 0, NumColonneCondizionate = 0, NumColonneRidotte = 0,
            NumColonneRappresentate = 0, ColonneDaRielaborare = 0;
    std::vector<uint8_t> Righe;  // rows 1..NumColonneInMemoria, five bytes each
    StatisticheSistema Statistiche;
    RisultatiAnalisi Analisi;
    int32_t NumFisseRidotto = 0;
    int16_t CopieStampa = 1;
};

SistemaAccantonato::SistemaAccantonato(SistemaCorrente& sistema, StatisticheSistema& statistiche,
                                       RisultatiAnalisi& analisi, StatoRidotti& ridotti, int16_t& copieStampa)
    : sistema_(sistema),
      statistiche_(statistiche),
      analisi_(analisi),
      ridotti_(ridotti),
      copieStampa_(copieStampa),
      copia_(std::make_unique<Copia>()) {
    const SistemaCorrente& s = sistema;
    Copia& c = *copia_;
    c.StatoNumeri = s.StatoNumeri;
    c.StatoEuroNumeri = s.StatoEuroNumeri;
    c.NumFisse = s.NumFisse;
    c.TipoSviluppo = s.TipoSviluppo;
    c.CodiceSistema = s.CodiceSistema;
    c.CoperturaPercento = s.CoperturaPercento;
    c.DifferenzaColonne = s.DifferenzaColonne;
    c.DifferenzaAttiva = s.DifferenzaAttiva;
    c.TipoOrtogonale = s.TipoOrtogonale;
    c.NumeroQuote = s.NumeroQuote;
    c.CostoSistemaTesto = s.CostoSistemaTesto;
    c.NomeSistema = s.NomeSistema;
    c.DescrizioneSistema = s.DescrizioneSistema;
    c.SistemaModificato = s.SistemaModificato;
    c.ModoRielaborazione = s.ModoRielaborazione;
    c.SistemaSviluppato = s.SistemaSviluppato;
    c.SviluppoEseguito = s.SviluppoEseguito;
    c.ColonneDaSalvare = s.ColonneDaSalvare;
    c.CondizioniModificate = s.CondizioniModificate;
    c.ColonneDaConservare = s.ColonneDaConservare;
    c.NumColonneInMemoria = s.NumColonneInMemoria;
    c.NumColonneFinali = s.NumColonneFinali;
    c.NumColonneCondizionate = s.NumColonneCondizionate;
    c.NumColonneRidotte = s.NumColonneRidotte;
    c.NumColonneRappresentate = s.NumColonneRappresentate;
    c.ColonneDaRielaborare = s.ColonneDaRielaborare;
    // A store that is not allocated counts as 0 rows, and the clamp keeps the copy inside the
    // store's capacity whatever the counter says.
    const int32_t righe = s.Colonne.Allocata() ? std::clamp(s.NumColonneInMemoria, 0, s.Colonne.MaxColonne()) : 0;
    c.Righe.resize(static_cast<size_t>(righe) * 5);
    // One block copy serves for all rows, which relies on their lying one after another from row
    // 1, five bytes each: 3 rows are 15 bytes.
    if (righe > 0) std::memcpy(c.Righe.data(), s.Colonne.Riga(1), c.Righe.size());
    c.Statistiche = statistiche;
    c.Analisi = analisi;
    c.NumFisseRidotto = ridotti.NumFisseRidotto;
    c.CopieStampa = copieStampa;
}

// This covers early returns and exceptions in the caller as well.
SistemaAccantonato::~SistemaAccantonato() { Restituisci(); }

// Once the copy is dropped the earlier system cannot be had back from this object; the live state
// is not touched.
void SistemaAccantonato::Conserva() { copia_.reset(); }

void SistemaAccantonato::Restituisci() {
    if (!copia_) return;
    const Copia& c = *copia_;
    SistemaCorrente& s = sistema_;
    s.StatoNumeri = c.StatoNumeri;
    s.StatoEuroNumeri = c.StatoEuroNumeri;
    s.NumFisse = c.NumFisse;
    s.TipoSviluppo = c.TipoSviluppo;
    s.CodiceSistema = c.CodiceSistema;
    s.CoperturaPercento = c.CoperturaPercento;
    s.DifferenzaColonne = c.DifferenzaColonne;
    s.DifferenzaAttiva = c.DifferenzaAttiva;
    s.TipoOrtogonale = c.TipoOrtogonale;
    s.NumeroQuote = c.NumeroQuote;
    s.CostoSistemaTesto = c.CostoSistemaTesto;
    s.NomeSistema = c.NomeSistema;
    s.DescrizioneSistema = c.DescrizioneSistema;
    s.SistemaModificato = c.SistemaModificato;
    s.ModoRielaborazione = c.ModoRielaborazione;
    s.SistemaSviluppato = c.SistemaSviluppato;
    s.SviluppoEseguito = c.SviluppoEseguito;
    s.ColonneDaSalvare = c.ColonneDaSalvare;
    s.CondizioniModificate = c.CondizioniModificate;
    s.ColonneDaConservare = c.ColonneDaConservare;
    s.NumColonneFinali = c.NumColonneFinali;
    s.NumColonneCondizionate = c.NumColonneCondizionate;
    s.NumColonneRidotte = c.NumColonneRidotte;
    s.NumColonneRappresentate = c.NumColonneRappresentate;
    s.ColonneDaRielaborare = c.ColonneDaRielaborare;
    // The store is made anew before Riga(1) is asked for, so the saved rows go into the new store
    // and not into the one it replaces.
    s.Colonne.Ricrea();
    // The row count comes from the saved bytes and not from the saved counter: 15 bytes give 3
    // rows, and an empty copy skips memcpy.
    const int32_t righe = static_cast<int32_t>(c.Righe.size() / 5);
    if (righe > 0 && s.Colonne.Allocata()) std::memcpy(s.Colonne.Riga(1), c.Righe.data(), c.Righe.size());
    s.NumColonneInMemoria = c.NumColonneInMemoria;
    statistiche_ = c.Statistiche;
    analisi_ = c.Analisi;
    ridotti_.NumFisseRidotto = c.NumFisseRidotto;
    copieStampa_ = c.CopieStampa;
    // Without this the destructor would write the old values a second time, over whatever changed
    // after an explicit return.
    copia_.reset();
}

void ColonneTemporanee(SistemaCorrente& s, StatisticheSistema& statistiche, RisultatiAnalisi& analisi,
                       const std::vector<std::array<uint8_t, 5>>& colonne) {
    statistiche.Azzera();
    analisi.Azzera();
    s.Colonne.Ricrea();
    // The counters below take this limited number and not the size of the list: 10 columns with
    // room for 8 give 8 everywhere.
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(colonne.size()), s.Colonne.MaxColonne());
    // The list counts from 0 and the store from 1, so colonne[0] goes to row 1.
    for (int32_t i = 1; i <= n; ++i) std::copy_n(colonne[i - 1].begin(), 5, s.Colonne.Riga(i));
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneRidotte = n;
    s.NumColonneCondizionate = 0;
    // Name, forecast, shares and the other flags are still those of the system before; the caller
    // sets the ones it needs.
    s.SistemaSviluppato = true;
}
