/*
 * Fills the settings of five condition windows and registers an opener for each, while
 * EditoreConteggi runs the window itself. Each table is built once, on first use, in a
 * function-local static, and handed out by reference, so an open editor can go on reading it. Base
 * sets the shared fields first and the table's own function then adds to them or overrides them.
 * The openers keep the main window by reference, so it has to outlive the registry entries.
 */
#include "gui/conditions/EditoriCifre.h"

#include <QPushButton>
#include <string>

#include "core/program/Programma.h"
#include "core/conditions/CondizioniCifre.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/app/FinestraPrincipale.h"
#include "gui/app/RegistroEditori.h"

namespace {

// These are starting values that a table may replace afterwards: TabellaResti changes NomeGriglia
// and TabellaPosizioneCifra turns ColonnaPercento off. The same name goes into Finestra and
// SlotPosizioneEditore, which keeps the window and its position slot matched.
DescrizioneTabellaConteggi Base(const char* finestra, const char* titolo, int codice) {
    DescrizioneTabellaConteggi x;
    x.Finestra = finestra;
    x.Titolo = titolo;
    x.CodiceFinestra = codice;
    x.SlotPosizione = SlotPosizioneEditore(finestra);
    x.NomeGriglia = "MSFColFilRis";
    x.LarghezzaMedia = 5;
    x.ColonnaPercento = true;
    return x;
}

// A panel of the family: the description with the value rows' height.
std::function<DescrizioneStatistica(const Programma&, const TabelleCondizioni&)> Pannello(DescrizioneStatistica (*d)(),
                                                                                      int altezza) {
    // The description is built when the panel asks for it, not when the table is set up. Both
    // captures are by value because the closure lives on in a static table after Pannello has
    // returned.
    return [d, altezza](const Programma&, const TabelleCondizioni&) {
        DescrizioneStatistica s = d();
        s.AltezzaRiga = altezza;
        return s;
    };
}

}  // namespace

const DescrizioneTabellaConteggi& TabellaResti() {
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x = Base("CondResti", "Resti", CalcoloCondResti);
        x.ArgomentoAiuto = 2065;
        // The ids run in step with the divisors: k = 2 gives id 100, "Diviso 2", and k = 9 gives
        // id 107, "Diviso 9". UltimoValore below relies on this spacing.
        for (int k = 2; k <= 9; ++k) x.Righe.push_back({98 + k, "Diviso " + std::to_string(k)});
        x.NomeGriglia = "MSFlResto";
        // The grid is wider than any row needs. Id 100 ends at value 1 and id 107 at value 8,
        // since id - 99 is the divisor less one.
        x.NumValori = 11;
        // Divisor d leaves the remainders 0..d - 1; the other cells stay black and empty.
        x.UltimoValore = [](int id) { return id - 99; };
        x.TestoOltre = "";
        x.LivelloPerGenere = true;
        x.TastiSoloValori = true;
        x.PannelloSotto = true;
        x.TitoloDalGenere = true;
        x.SuggerimentoStatistiche = " Analisi statistica ";
        x.AltezzaRiga = 320;
        x.LarghezzaCella = 450;
        x.LarghezzaDidascalie = 1000;
        x.Statistica = Pannello(StatisticaResti, 300);
        return x;
    }();
    return d;
}

const DescrizioneTabellaConteggi& TabellaPresenzaCifra() {
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x = Base("CondizCifre", "Presenza Cifra:", CalcoloCondizCifre);
        x.ArgomentoAiuto = 2087;
        // The digit is both the offset from CondPresenzaCifra0 and the number in the caption, so
        // the ten ids must stay consecutive and in digit order.
        for (int c = 0; c <= 9; ++c) x.Righe.push_back({CondPresenzaCifra0 + c, "Segno " + std::to_string(c)});
        x.NumValori = 7;
        x.ColonnaCancella = true;
        x.TastiSoloValori = true;
        x.PannelloSotto = true;
        x.TitoloDalGenere = true;
        x.NomePulsanti = "Comm";
        x.AttivaDaSubito = true;
        // Rows count from 0, so the pink captions are those of the odd digits: 1, 3, 5, 7 and 9.
        x.DidascaliaRosa = [](int r) { return r % 2 == 1; };
        x.SuggerimentoStatistiche = " Statistiche sulle colonne vincenti ";
        x.TitoloLivelli = true;
        x.AltezzaRiga = 360;
        x.LarghezzaCella = 690;
        x.LarghezzaDidascalie = 1000;
        x.Statistica = Pannello(StatisticaPresenzaCifra, 380);
        return x;
    }();
    return d;
}

const DescrizioneTabellaConteggi& TabellaNumeroCifre() {
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x = Base("CondizCifree", "Numero di Cifre", CalcoloCondizCifree);
        x.ArgomentoAiuto = 2088;
        x.Righe.push_back({CondNumeroDiCifre, "Numero di Cifre"});
        x.NumValori = 11;
        x.Didascalie = false;
        x.Attivazione = AttivazioneTabella::Caselle;
        x.Azzera = true;
        // The row is left out of the name, which works only because this table has a single row:
        // value 3 gives CombRec_3. A second row would produce the same names again.
        x.NomeCombo = [](int, int v) { return "CombRec_" + std::to_string(v); };
        // Eleven values: each list over its value, not beside the grid, and the
        // yearly table's columns closer round their figures, so that the
        // window fits a 1024 px screen whole.
        x.ListeSopraSotto = true;
        x.MargineColonnaAnno = 6;
        x.AltezzaRiga = 420;
        x.LarghezzaCella = 680;
        x.Statistica = Pannello(StatisticaNumeroCifre, 320);
        return x;
    }();
    return d;
}

const DescrizioneTabellaConteggi& TabellaDecineUnitaDiff() {
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x = Base("ConDecPiuUniDiff", "Decine + Unita Differenti", CalcoloConDecPiuUniDiff);
        x.ArgomentoAiuto = 2090;
        // The three ids are not consecutive, so a row's id cannot be worked out from its index;
        // the order of this list matches the order of the grids below.
        x.Righe = {{CondDecineDifferenti, "Decine"},
                   {CondUnitaDifferenti, "Unità"},
                   {CondSommaUnitaDecineDiff, "Tot.Uni.Dec.", "Totale Unità + Decine"}};
        // Each grid holds one row. Two counts of 0 to 5 need six values each, and their total
        // reaches 5 + 5 = 10, hence eleven in the last.
        x.Griglie = {{"MSFColFilRis0", "", 1, 6}, {"MSFColFilRis1", "", 1, 6}, {"MSFColFilRis2", "", 1, 11}};
        x.Attivazione = AttivazioneTabella::Caselle;
        x.Azzera = true;
        // The underscore keeps row and value apart: row 2 with value 10 gives CombRec2_10.
        x.NomeCombo = [](int r, int v) { return "CombRec" + std::to_string(r) + "_" + std::to_string(v); };
        // A red value without a level stays as it is at "OK", unasked.
        x.ChiediRecuperi = false;
        x.DidascaliaRosa = [](int) { return true; };
        x.DipintoFinoAlClic = true;
        x.TitoloDalGenere = true;
        x.AltezzaRiga = 360;
        x.LarghezzaCella = 700;
        x.LarghezzaDidascalie = 1000;
        x.Statistica = Pannello(StatisticaDecineUnitaDiff, 320);
        return x;
    }();
    return d;
}

const DescrizioneTabellaConteggi& TabellaPosizioneCifra() {
    static const DescrizioneTabellaConteggi d = [] {
        DescrizioneTabellaConteggi x =
            Base("CondizCifrePerCasella", "Posizione Unita e Decina:", CalcoloCondizCifrePerCasella);
        x.ArgomentoAiuto = 2098;
        const char* numeri[] = {"Primo Numero:", "Secondo Numero:", "Terzo Numero:", "Quarto Numero:", "Quinto Numero:"};
        // Each pass adds two rows and the grid that holds them. For g = 2 the ids are
        // CondNumero1Decina + 4 (tens) and + 5 (units), and the grid is MSFColFilRis_2, "Terzo
        // Numero:". The tens row must come first, because NomeCombo tells the two apart by even
        // and odd index.
        for (int g = 0; g < 5; ++g) {
            const std::string n = std::to_string(g + 1) + "°  Numero - ";
            x.Righe.push_back({CondNumero1Decina + 2 * g, n + "Decina"});
            x.Righe.push_back({CondNumero1Decina + 2 * g + 1, n + "Unita"});
            x.Griglie.push_back({"MSFColFilRis_" + std::to_string(g), numeri[g], 2, 10});
        }
        x.Didascalie = false;
        x.FramiPerRiga = 2;
        x.ListeSopraSotto = true;
        x.Attivazione = AttivazioneTabella::Caselle;
        x.TestoCasella = "Attiv.";
        x.Azzera = true;
        // Kind k: the lists of the tens row above the grid, of the units row below.
        x.NomeCombo = [](int k, int v) {
            // Ten values a grid let the suffix carry both grid and value: k = 5, v = 7 is the
            // units row of grid 2 and gives CombRec2_27. More than ten values would run into the
            // next grid's names.
            return (k % 2 == 0 ? "CombRec_" : "CombRec2_") + std::to_string(10 * (k / 2) + v);
        };
        x.EtichettaGenere = true;
        x.ColonnaPercento = false;
        x.AltezzaRiga = 240;
        x.LarghezzaCella = 660;
        x.AltezzaMinima = 8850;
        x.Statistica = Pannello(StatisticaPosizioneCifra, 270);
        return x;
    }();
    return d;
}

void CollegaEditoriCifre(FinestraPrincipale& f) {
    // The editor lives on the stack, and exec() blocks until it closes, so the references it holds
    // stay valid for its whole life.
    auto apri = [&f](const DescrizioneTabellaConteggi& d) {
        EditoreConteggi e(f, d);
        if (f.HaComando("MenuArchivio_7")) e.ImpostaRicerca([&f] { f.Esegui("MenuArchivio_7"); });
        // The button is looked up by object name, and a window without a Comm_0 simply gets no
        // tooltip.
        if (auto* annulla = e.findChild<QPushButton*>("Comm_0")) annulla->setToolTip(" Annulla cambiamenti ");
        e.exec();
    };
    Registro(f).Registra("CondResti", [apri] { apri(TabellaResti()); });
    Registro(f).Registra("CondizCifre", [apri] { apri(TabellaPresenzaCifra()); });
    Registro(f).Registra("CondizCifree", [&f, apri] {
        // The type is set before the window is built, so the editor does not start with the one
        // left by an earlier choice.
        f.Stato().Editori.TipoScelto(CondNumeroDiCifre);
        apri(TabellaNumeroCifre());
    });
    Registro(f).Registra("ConDecPiuUniDiff", [apri] { apri(TabellaDecineUnitaDiff()); });
    Registro(f).Registra("CondizCifrePerCasella", [apri] { apri(TabellaPosizioneCifra()); });
}
