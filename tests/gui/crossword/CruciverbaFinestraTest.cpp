#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/app/Programma.h"
#include "core/crossword/SpoglioCruciverba.h"
#include "gui/crossword/Cruciverba.h"
#include "gui/crossword/CruciverbaApri.h"
#include "gui/crossword/CruciverbaSpoglio.h"
#include "gui/printing/AnteprimaPagine.h"
#include "support/FinestraProva.h"
#include "support/QuandoModale.h"

namespace {

template <typename T> T* Trova(QWidget* w, const char* nome) {
    T* t = w->findChild<T*>(nome);
    EXPECT_NE(t, nullptr) << nome;
    return t;
}

void Azione(QWidget* w, const char* nome) {
    QAction* a = w->findChild<QAction*>(nome);
    ASSERT_NE(a, nullptr) << nome;
    ASSERT_TRUE(a->isEnabled()) << nome;
    a->trigger();
}

// Types `numero` into cell (r, c) of the editor's grid as a user does.
void Scrivi(QWidget* editore, int r, int c, int numero) {
    auto* g = Trova<QTableWidget>(editore, "MsCruc");
    g->item(r, c)->setText(QString::number(numero));
}

void Seleziona(QWidget* editore, std::initializer_list<std::pair<int, int>> celle) {
    auto* g = Trova<QTableWidget>(editore, "MsCruc");
    g->clearSelection();
    for (const auto& [r, c] : celle) g->item(r, c)->setSelected(true);
}

}  // namespace

TEST(CruciverbaFinestra, SchemaSviluppatoControllatoStampatoDalMenu) {
    FinestraProva fp(20000);
    Programma& p = fp.p;
    p.Sistema.SistemaModificato = false;
    p.Stampa.StampanteCorrente = "PDF";
    const StatoCruciverba& s = p.Cruciverba;

    // A 7 x 7 schema: numbers 1..49, two cells closed, two numbers fixed.
    bool aperta = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        aperta = true;
        EXPECT_EQ(s.RigheGriglia, 7);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) Scrivi(w, r, c, r * 7 + c + 1);
        Seleziona(w, {{0, 6}, {6, 0}});
        Trova<QPushButton>(w, "ComCasella_1")->click();
        Seleziona(w, {{3, 3}, {2, 4}});
        Trova<QPushButton>(w, "ComCasella_0")->click();
        EXPECT_EQ(s.CaselleSchema[3][3], 125);
        EXPECT_EQ(s.CaselleSchema[0][6], 207);
        EXPECT_GT(s.ColonneSchema, 0);
        Azione(w, "Sviluppa");
    });
    fp.f.Esegui("Condizioni_5");
    ASSERT_TRUE(aperta);
    EXPECT_FALSE(s.SchemaCambiato);
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, s.ColonneSchema);
    int64_t somma = 0;
    for (const LineaGriglia& l : LineeGriglia(s))
        for (const SistemaLinea& sl : SistemiDellaLinea(s, l))
            somma += s.ColonneSistemaLinea[sl.Lunghezza()][CodiceGaranzia(s, sl.Tipo, sl.Lunghezza(), sl.Fisse)][sl.Fisse];
    EXPECT_EQ(p.Sistema.NumColonneInMemoria, somma);
    EXPECT_EQ(p.Sistema.NomeSistema, "cruciverba");

    // The check with five marks, the prospect, the save under a name and the list.
    int righe = -1, pagine = -1;
    QString totale;
    aperta = false;
    QuandoAperta("Cruciverba", [&](QWidget* w) {
        aperta = true;
        QuandoAperta("CruciverbaSpoglio", [&](QWidget* sp) {
            auto* finestra = qobject_cast<CruciverbaSpoglio*>(sp);
            for (int n : {1, 9, 17, 25, 40}) finestra->SegnaNumero(n);
            finestra->SegnaNumero(41);  // a sixth is refused
            EXPECT_EQ(p.NumeriVincenti[41], 0);
            Trova<QPushButton>(sp, "SpoglioVai_1")->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return finestra->StatoSpoglio().isEmpty(); }, 10000));
            righe = Trova<QTableWidget>(sp, "MSFPunT")->rowCount();
            totale = Trova<QTableWidget>(sp, "MSPunti")->item(0, 1)->text();
            Trova<QPushButton>(sp, "SpoglioVai_3")->click();
        });
        Azione(w, "CruciverbaSpoglio");
        QuandoAperta("frm_PrinterPreview", [&](QWidget* a) {
            pagine = Trova<QLineEdit>(a, "Text1")->text().toInt();
            qobject_cast<QDialog*>(a)->reject();
        });
        Azione(w, "AnteprimaProspetto");
        QuandoAperta("GestioneSalva", [&](QWidget* g) {
            Trova<QLineEdit>(g, "TextNome")->setText("sette");
            Trova<QPushButton>(g, "CommChiudi_0")->click();
        });
        Azione(w, "SalvaConNome");
        qobject_cast<QDialog*>(w)->reject();
    });
    fp.f.Esegui("Condizioni_5");
    ASSERT_TRUE(aperta);
    const ElencoLinee elenco = LeggiSistemiCruciverba(p.Cartella);
    EXPECT_EQ(righe, static_cast<int>(elenco.Testi.size()));
    EXPECT_GT(righe, 0);
    EXPECT_FALSE(totale.isEmpty());
    EXPECT_EQ(pagine, 1);
    EXPECT_EQ(s.NomeSchema, "sette");
    EXPECT_EQ(ElencaSchemi(p.Cartella), std::vector<std::string>{"sette"});
}

TEST(CruciverbaFinestra, SpoglioRifiutaUnElencoVecchioEApriSceglieLoSchema) {
    FinestraProva fp(2000);
    Programma& p = fp.p;
    // Columns in the store that no development of this schema wrote.
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = 3;
    p.NumeriVincenti[1] = 1;
    {
        CruciverbaSpoglio finestra(p, fp.d, &fp.f);
        finestra.Comando(1);
        EXPECT_TRUE(finestra.StatoSpoglio().isEmpty());
        ASSERT_FALSE(fp.d.chieste.empty());
        EXPECT_EQ(fp.d.chieste.back().Titolo, "Spoglio Cruciverba:");
    }
    p.Cruciverba.NomeSchema = "uno";
    SalvaSchema(p.Cartella, p.Cruciverba);
    CruciverbaApri apri(p, fp.d, &fp.f);
    Trova<QPushButton>(&apri, "CommApri")->click();
    EXPECT_EQ(apri.Scelto(), "uno");
}
