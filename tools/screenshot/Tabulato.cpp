// The system listing: "Stampa tabulato:" over a developed system with its
// sections ticked, the listing preview on page 1 of its listing, and the
// prize-pool poster window.
#include <QCheckBox>

#include "core/program/Programma.h"
#include "core/printing/Montepremi.h"
#include "core/printing/Tabulato.h"
#include "gui/program/Quintastella.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/Montepremi.h"
#include "gui/printing/StampaTab.h"
#include "screenshot/Foto.h"

namespace {

// Copies the system fields and conditions it is about to change, fills in a small sample system,
// pictures the listing and prize-pool windows with their previews, and then writes the copies
// back. Each group of windows lives in its own block, so they are destroyed before the values
// under them change again. A return added in between would leave the sample values in place for
// whatever runs next.
void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    Domande& d = c.principale.Messaggi();
    SistemaCorrente& s = p.Sistema;
    // const auto makes a full copy here, while s is a reference: writing through s changes
    // p.Sistema but leaves these copies alone.
    const auto numeri = s.StatoNumeri;
    const auto euro = s.StatoEuroNumeri;
    const int32_t memoria = s.NumColonneInMemoria, finali = s.NumColonneFinali, condizionate = s.NumColonneCondizionate,
                  quote = s.NumeroQuote, codice = s.CodiceSistema;
    const std::string descrizione = s.DescrizioneSistema, nome = s.NomeSistema, costo = s.CostoSistemaTesto;
    const TabelleCondizioni condizioni = p.Condizioni;
    // The 252 columns of the numbers 1..10, a count condition and a sum in force.
    int32_t r = 0;
    // Each loop starts one above the loop around it, which keeps the five numbers ascending and
    // each combination single.
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            for (int x = b + 1; x <= 10; ++x)
                for (int y = x + 1; y <= 10; ++y)
                    for (int z = y + 1; z <= 10; ++z) {
                        // Raising r before use fills the rows from 1 and leaves r equal to the
                        // number of columns, which the three counts then take.
                        uint8_t* riga = p.Sistema.Colonne.Riga(++r);
                        riga[0] = a, riga[1] = b, riga[2] = x, riga[3] = y, riga[4] = z;
                    }
    s.NumColonneInMemoria = s.NumColonneFinali = s.NumColonneCondizionate = r;
    for (int n = 1; n <= 10; ++n) s.StatoNumeri[n] = NumeroInGioco;
    // Has to follow the loop, which would otherwise set 7 back to an ordinary number in play.
    s.StatoNumeri[7] = NumeroCapogioco;
    s.StatoEuroNumeri[2] = s.StatoEuroNumeri[9] = 1;
    s.DescrizioneSistema = "Sistema Colonnare";
    // A name already there is kept; only an empty one is filled.
    if (s.NomeSistema.empty()) s.NomeSistema = "esempio";
    s.NumeroQuote = 4;
    TabelleCondizioni& t = p.Condizioni;
    t.CondAttiva[1] = 1;
    t.StatiValori[1] = {0, 1, 1, 2, 0, 0};
    t.LivelliValori[1][3] = 2;
    t.CondAttiva[111] = 1;
    for (int v = 40; v <= 160; ++v) t.StatiSomma[1][static_cast<std::size_t>(v)] = 1;
    {
        StampaTab finestra(p, d, &c.principale);
        for (const char* n : {"ChStampa_0", "ChStampa_1", "ChStampa_4"}) finestra.findChild<QCheckBox*>(n)->setChecked(true);
        finestra.show();
        Salva(&finestra, "StampaTab");
        AnteprimaPagine anteprima(p, d, true, &c.principale);
        // Draws into the preview of anteprima, so that window is declared first and outlives this
        // object. The typeface comes from the choice window, which must still exist here.
        Tabulato tabulato(p.Sistema, p.Stampa, p.Condizioni, p.Varie, p.Tabelle, anteprima.Preview(), finestra.Carattere());
        // Positions 0, 1 and 4 repeat the boxes ticked above; change both together, or the listing
        // will not match the pictured choices.
        tabulato.Sezioni = {true, true, false, false, true, false};
        tabulato.ApriDocumento();
        tabulato.CompilaTabulato(d);
        // The document is closed before the report is shown, and the window is opened only after
        // that, so the picture finds finished pages.
        anteprima.Preview().EndDoc();
        anteprima.Preview().ShowReport();
        p.Stampa.StampaInCorso.clear();
        anteprima.show();
        Salva(&anteprima, "Frm_P2_tabulato");
        anteprima.hide();
        finestra.hide();
    }
    {
        Montepremi finestra(p, d, &c.principale);
        finestra.show();
        Salva(&finestra, "Montepremi");
        AnteprimaPagine anteprima(p, d, false, &c.principale);
        // The poster is drawn from the data held by the window just pictured, so finestra has to
        // stay alive up to here.
        DisegnaMontepremi(anteprima.Preview(), finestra.Dati());
        anteprima.show();
        Salva(&anteprima, "Montepremi_anteprima");
        anteprima.hide();
    }
    p.Condizioni = condizioni;
    s.StatoNumeri = numeri;
    s.StatoEuroNumeri = euro;
    s.NumColonneInMemoria = memoria;
    s.NumColonneFinali = finali;
    s.NumColonneCondizionate = condizionate;
    s.NumeroQuote = quote;
    s.CodiceSistema = codice;
    s.DescrizioneSistema = descrizione;
    s.NomeSistema = nome;
    s.CostoSistemaTesto = costo;
    p.Stampa.AnteprimaTabulato = false;
}

static RegistraFoto registra("tabulato", Fotografa);

}  // namespace
