// "Confronta colonne vincenti:" (CondizUguVerticale): the shape editor of
// ids 46 "Numeri Uguali" and 47 "Distanza di: +1 Or -1" on the shared count
// table, with what compares a column with the last winning columns: how many
// last draws the engine compares (HScroll1, shown in Label2; the compare set
// is rebuilt before each recount pass and at "OK", and "Annulla" puts set and
// N back), the range of draws its statistics cover (Frame2: the texts
// TextColUsc2_0/1 with their bars Scrol1_0/1, "Vai" CommVai), and the
// winning columns each draw of the range is compared with (Frame5: the grid
// MSFlCVincenti, its row count Scrol1_2, kept in nebu/DistInVert.txt by "OK").
#pragma once

#include "gui/conditions/EditoreConteggi.h"

class QGroupBox;
class QLabel;
class QScrollBar;
class QTableWidget;
class SceltaDaA;

// The configuration of the frame (two rows with captions, boxes CheckCol_0/1,
// lists CombRec_v and CombRec2_v, the reset Cancella_0).
const DescrizioneTabellaConteggi& TabellaConfronto();

class CondizUguVerticale : public EditoreConteggi {
    Q_OBJECT
public:
    explicit CondizUguVerticale(FinestraPrincipale& finestra, QWidget* parent = nullptr);

protected:
    DescrizioneStatistica StatisticaCorrente() override;
    void DopoRicerca() override;
    void PrimaDelPasso() override;
    void NormalizzaEditore(TabelleCondizioni& t) override;
    bool CambiatoDallaCopia(const TabelleCondizioni& copia) override;

private:
    // The range bars over the working archive as it is now.
    void ImpostaIntervallo(bool apertura);
    void MostraColonneVincenti();
    // The compare set with the N shown; an unreadable archive keeps it and is told once.
    void CompilaConfronto();
    int ColonneConfronto() const;

    QScrollBar* n_;
    QLabel* etichettaN_;
    SceltaDaA* intervallo_;
    QGroupBox* vincentiCornice_;
    QTableWidget* vincenti_;
    QScrollBar* righe_;
    int confrontate_ = 0;  // M: the draws each draw of the range is compared with
    bool archivioAvvisato_ = false;
};

// Registers CondizUguVerticale with the editors' registry.
void CollegaConfrontoVincenti(FinestraPrincipale& f);
