// The bet-slip windows: "Stampa schedine:" over a developed system, the
// notice of a slip model without calibration, the calibration editor on both
// its pages, and the calibration chooser.
#include <QPushButton>

#include "core/system/EuroNumeri.h"
#include "core/system/ImpostaSistema.h"
#include "gui/app/Avviso.h"
#include "core/app/Impostazioni.h"
#include "core/program/ProcedureSistema.h"
#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "gui/printing/GestionePanello.h"
#include "gui/printing/ImpostaStampa.h"
#include "gui/printing/PannelloCreazone.h"
#include "screenshot/Foto.h"

namespace {

// Answers every message "Annulla" after taking its picture.
struct FotoAvvisi : Domande {
    QWidget* proprietario;
    QString nome;
    FotoAvvisi(QWidget* w, QString n) : proprietario(w), nome(std::move(n)) {}
    // Uses show() and not a modal call, so the picture is taken and the answer returned at once,
    // with nobody there to click. The leading :: on the window's type is needed because inside
    // this method the plain name Avviso means the method itself.
    int Avviso(const Messaggio& m) override {
        ::Avviso a(proprietario);
        a.Prepara(m);
        a.show();
        Salva(&a, nome);
        return RispostaAnnulla;
    }
};

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    Domande& d = c.principale.Messaggi();
    const int32_t colonne = p.Sistema.NumColonneInMemoria, finali = p.Sistema.NumColonneFinali;
    // 252 columns of the numbers 1..10 on model 1.
    int32_t r = 0;
    // Each loop starts one above the loop around it, so a row is ascending and no combination
    // comes twice: the first is 1 2 3 4 5, the last 6 7 8 9 10.
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            for (int x = b + 1; x <= 10; ++x)
                for (int y = x + 1; y <= 10; ++y)
                    for (int z = y + 1; z <= 10; ++z) {
                        // r is raised before use, so rows are filled from 1 and r ends as the
                        // number of columns.
                        uint8_t* riga = p.Sistema.Colonne.Riga(++r);
                        riga[0] = a, riga[1] = b, riga[2] = x, riga[3] = y, riga[4] = z;
                    }
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = r;
    p.Varie.ModelloSchedina = 1;
    ScegliModelloSchedina(p.Varie, p.Cartella);
    LeggiTaratura(p.Cartella, p.Varie.NomeTaratura, p.Impostazioni);
    p.Stampa.SegnaleFinestre = "Cedolina";
    {
        ImpostaStampa finestra(p, d, &c.principale);
        finestra.show();
        Salva(&finestra, "ImpostaStampa");
    }
    {
        // Model 9 ships no calibration: its preview gives the notice instead.
        ApplicaModelloSchedina(p, 9);
        // Takes the place of d, so a message raised by this window is pictured and answered
        // without waiting. Declared before the window, it is also destroyed after it.
        FotoAvvisi avvisi(&c.principale, "Avviso_schedina_non_tarata");
        ImpostaStampa finestra(p, avvisi, &c.principale);
        finestra.show();
        finestra.findChild<QPushButton*>("PulsStampa_1")->click();
        // Goes back to model 1 so that the calibration windows below do not open on model 9.
        ApplicaModelloSchedina(p, 1);
    }
    {
        PannelloCreazone finestra(p, d, &c.principale);
        finestra.show();
        Salva(&finestra, "PannelloCreazone");
        // click() runs the connected slots before it returns, so the next picture already shows
        // their effect.
        finestra.findChild<QPushButton*>("CommOkAnn_2")->click();
        Salva(&finestra, "PannelloCreazone_imposta");
    }
    {
        p.PercorsoScelto = ".txx";
        GestionePanello finestra(p, d, &c.principale);
        finestra.show();
        Salva(&finestra, "GestionePanello");
    }
    // Emptied only here, after the blocks above have destroyed their windows, as the value was set
    // once for them all.
    p.Stampa.SegnaleFinestre.clear();
    p.Sistema.NumColonneInMemoria = colonne;
    p.Sistema.NumColonneFinali = finali;
}

static RegistraFoto registra("schedine", Fotografa);

}  // namespace
