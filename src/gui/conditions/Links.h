// The two windows of the groups between conditions, one class in two
// configurations:
//  - "Link:" (Links): up to 15 links of conditions in force; a failed linked
//    condition counts as an error of its links instead of rejecting the
//    column, and the links' errors are judged by their ranges;
//  - "Punti tra Condizioni:" (LinksPunti): up to 15 point panels, each adding
//    up its conditions' values within an allowed range.
// Both edit the tables in place (copies at opening for "Annulla"), move
// conditions between the two lists, step between groups, delete and compact
// them, set the ranges with the one Da/A chooser, open a listed condition's
// editor on a right click, show the group's statistics over the archive and
// recount live.
#pragma once

#include "core/conditions/LinkPunti.h"
#include "gui/conditions/EditorCondizioni.h"

class QGroupBox;
class QLabel;
class QTableWidget;
class SceltaDaA;

class Links : public EditorCondizioni {
    Q_OBJECT
public:
    Links(FinestraPrincipale& f, TipoGruppi tipo, QWidget* parent = nullptr);

    int GruppoCorrente() const { return corrente_; }
    // The buttons (ComTogAgg 0..6).
    void Sposta();
    void Precedente();
    void Successivo();
    void EliminaGruppo();
    void Ordina();
    void MostraStatistiche(bool visibili);
    void ApriRicercaEStatistiche();
    bool StatisticheVisibili() const { return statisticheVisibili_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void NormalizzaEditore(TabelleCondizioni& t) override;
    bool InputValidoRicalcolo() override;
    void DopoRicalcolo() override;
    bool CambiatoDallaCopia(const TabelleCondizioni& copia) override;
    void RipristinaDallaCopia(const TabelleCondizioni& copia) override;

private:
    void Mostra();
    void AggiornaIntervallo();
    void AggiornaStatistiche();
    void ApriEditore(QTableWidget* griglia, const QPoint& punto);
    GruppiCondizioni Gruppi();

    TipoGruppi tipo_;
    int corrente_ = 1;
    int grigliaAttiva_ = 1;  // the list that lost the focus last: 1 in play, 2 the group
    bool statisticheVisibili_ = false;
    QTableWidget* inGioco_;
    QTableWidget* nelGruppo_;
    QGroupBox* corniceGruppo_;
    QLabel* numero_;
    QLabel* numeroGruppo_;
    QPushButton* successivo_;
    SceltaDaA* intervallo_;
    SceltaDaA* tra_ = nullptr;
    SceltaDaA* sbagliati_;
    QGroupBox* corniceStatistiche_;
    QTableWidget* statistiche_;
    QLabel* sbagliatiStatistiche_ = nullptr;
    QLabel* scartati_;
    QPushButton* ricerca_;
};

// Registers the two windows ("Links", "LinksPunti") with the editors' registry.
void CollegaLinks(FinestraPrincipale& f);
