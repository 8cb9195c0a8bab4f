// The editors' shared frame during their own live recount, one family at a
// time from its menu item: nothing opens while the run counts, a close is
// refused until it ends, and the "Attivazione" box clicked meanwhile is what
// holds after the run; with no EuroNumero chosen the recount is refused.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/program/Programma.h"
#include "core/misure/TabelleCondizioni.h"
#include "gui/program/Quintastella.h"
#include "gui/conditions/EditorCondizioni.h"
#include "gui/app/RegistroEditori.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"

namespace {

struct Caso {
    const char* voce;
    const char* finestra;
    const char* casella;  // its "Attivazione" box, when it has one
    std::function<int(const Programma&)> inVigore;
    std::function<void(TabelleCondizioni&)> prepara = {};
};

int Attiva(const Programma& p, int id) { return p.Condizioni.CondAttiva[static_cast<size_t>(id)]; }

// The run's deliveries, once the window's own recount is developing.
struct Durante {
    bool inCorso = false;
    int aperture = 0;
    bool rimastaAperta = false;
};

// A change in the window: a typed limit in the equal-points window, the
// frame's own change signal in the editors.
void Cambia(QWidget* e) {
    if (auto* ed = qobject_cast<EditorCondizioni*>(e)) {
        ed->Modificato();
        ed->VerificaRicalcolo();
        return;
    }
    QLineEdit* limite = e->findChild<QLineEdit*>();
    ASSERT_TRUE(limite);
    limite->setFocus();
    limite->selectAll();
    QTest::keyClicks(limite, "1");
}

void Prova(FinestraProva& w, const Caso& c, QWidget* e, Durante& d) {
    auto* casella = c.casella ? e->findChild<QCheckBox*>(c.casella) : nullptr;
    if (c.casella) {
        ASSERT_TRUE(casella) << c.finestra;
        if (!casella->isChecked()) casella->click();
        ASSERT_TRUE(casella->isChecked()) << c.finestra;
    }
    const auto sviluppo = w.f.Servizi.AvviaSviluppo;
    bool consegnato = false;
    w.f.Servizi.AvviaSviluppo = [&, sviluppo] {
        if (!consegnato) {
            consegnato = true;
            d.inCorso = w.p.RicalcoloInCorso;
            Registro(w.f).Apri("Prova", 0);
            if (casella) casella->click();
            e->close();
            d.rimastaAperta = e->isVisible();
        }
        return sviluppo();
    };
    Cambia(e);
    w.f.Servizi.AvviaSviluppo = sviluppo;
    EXPECT_TRUE(consegnato) << c.finestra;
    EXPECT_FALSE(w.p.RicalcoloInCorso) << c.finestra;
    EXPECT_TRUE(e->isVisible()) << c.finestra;
    if (casella) {
        EXPECT_FALSE(casella->isChecked()) << c.finestra;
        if (c.inVigore) {
            EXPECT_EQ(c.inVigore(w.p), 0) << c.finestra;  // what the box shows, not what was before the run
        }
    }
    static_cast<QDialog*>(e)->reject();
    EXPECT_FALSE(e->isVisible()) << c.finestra;
}

// One editor of each family with a live recount of its own, and the
// equal-points window ("5  5") of the filter columns.
std::vector<Caso> Famiglie() {
    return {
        {"CondProgramma_28", "CondizioneDue", "CheckCol_1", [](const Programma& p) { return Attiva(p, CondSommaPari); }},
        {"CondProgramma_13", "CondizSola", "CheckCol", [](const Programma& p) { return Attiva(p, CondGemelli); }},
        {"CondProgramma_35", "CondRitardiVari", "CheckCol",
         [](const Programma& p) { return Attiva(p, CondRitardiVariNumeri); }},
        // Its flag follows the box before each development, not after one.
        {"CondProgramma_34", "PicchettoSomma", "CheckCol", {},
         [](TabelleCondizioni& t) {  // one plain-sum row over 1..10, sums 15..30
             t.NumRighePicchetto = 1;
             for (int x = 1; x <= 10; ++x) t.NumeriRighePicchetto[1][x] = 1;
             t.IntervalliPicchetto[1][0] = 1500;
             t.IntervalliPicchetto[1][5] = 3000;
         }},
        {"CondProgramma_44", "livellazione", nullptr, {}},
        {"CondProgramma_3", "ColonneFiltro", "CheckCol", [](const Programma& p) { return Attiva(p, CondColonneFiltro); }},
        {"CondProgramma_24", "ColAndOr", "CheckCol", [](const Programma& p) { return int(p.Condizioni.QuadriAttivi[1]); }},
        {"CondProgramma_41", "Links", nullptr, {}},
        {"CondProgramma_3", "ColonneFiltroUguali", nullptr, {}},
    };
}

// Opens the family's window from its menu item and runs `prova` in it.
void Apri(FinestraProva& w, const Caso& c, const std::function<void(QWidget*)>& prova) {
    bool aperta = false;
    const bool uguali = QString(c.finestra) == "ColonneFiltroUguali";
    QuandoAperta(uguali ? "ColonneFiltro" : c.finestra, [&](QWidget* e) {
        if (!uguali) {
            aperta = true;
            prova(e);
            return;
        }
        QuandoAperta(c.finestra, [&](QWidget* u) {
            aperta = true;
            prova(u);
        });
        e->findChild<QPushButton*>("Cancella_16")->click();
        static_cast<QDialog*>(e)->reject();
    });
    // "Ritardi Vari" waits for developed columns; here only its recount counts.
    w.f.AbilitaVoce(c.voce, true);
    w.f.Esegui(c.voce);
    ASSERT_TRUE(aperta) << c.finestra;
}

}  // namespace

TEST(RicalcoloEditori, DuranteIlProprioRicalcoloNienteSiApreLaChiusuraAspettaLaCasellaVale) {
    for (const Caso& c : Famiglie()) {
        FinestraProva w(1000, 10);
        w.p.Varie.CalcoloImmediato = 1;
        if (c.prepara) c.prepara(w.p.Condizioni);
        Durante d;
        Registro(w.f).Registra("Prova", [&d] { ++d.aperture; });
        Apri(w, c, [&](QWidget* e) { Prova(w, c, e, d); });
        EXPECT_TRUE(d.inCorso) << c.finestra;
        EXPECT_EQ(d.aperture, 0) << c.finestra;
        EXPECT_TRUE(d.rimastaAperta) << c.finestra;
    }
}

// With no EuroNumero chosen a change in the window refuses its recount as the
// develop button does: the message once for the change, no column counted,
// no cost, and the conditions still marked as changed since the last run.
TEST(RicalcoloEditori, SenzaEuroNumeriIlRicalcoloRifiutaUnaVolta) {
    for (const Caso& c : Famiglie()) {
        FinestraProva w(1000, 10);
        w.p.Sistema.StatoEuroNumeri.fill(0);
        w.p.Varie.CalcoloImmediato = 1;
        if (c.prepara) c.prepara(w.p.Condizioni);
        const std::string costo = w.p.Sistema.CostoSistemaTesto;
        std::vector<Messaggio> detti;
        int32_t colonne = -1;
        std::string costoDopo;
        Apri(w, c, [&](QWidget* e) {
            const size_t prima = w.d.chieste.size();
            Cambia(e);
            detti.assign(w.d.chieste.begin() + static_cast<std::ptrdiff_t>(prima), w.d.chieste.end());
            colonne = w.p.Sistema.NumColonneInMemoria;
            costoDopo = w.p.Sistema.CostoSistemaTesto;
            static_cast<QDialog*>(e)->reject();
        });
        ASSERT_EQ(detti.size(), 1u) << c.finestra;
        EXPECT_EQ(detti[0].Titolo, "Sviluppo:") << c.finestra;
        EXPECT_EQ(detti[0].Righe[1], "scegliere almeno 2 EuroNumeri (ora 0)") << c.finestra;
        EXPECT_EQ(detti[0].Righe[2], "") << c.finestra;
        EXPECT_EQ(colonne, 0) << c.finestra;
        EXPECT_EQ(w.p.Sistema.NumColonneFinali, 0) << c.finestra;
        EXPECT_EQ(costoDopo, costo) << c.finestra;
        EXPECT_FALSE(w.p.Sistema.SviluppoEseguito) << c.finestra;
    }
}
