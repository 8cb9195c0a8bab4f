// "Ridotti a Piramide": a ready-made design laid out as a drawing of numbers
// on a 9 x 9 board, which is also the coupon it prints.  The workspace is a
// Piramide (core/ticketoffice/Piramide.h); the window shows it, turns the
// user's gestures into its calls, lends the design's columns to the bet
// slips, the listing, the spoglio and the charts, and gives the program its
// own system back when it closes.
#pragma once

#include <QDialog>
#include <QHash>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ticketoffice/Immagini.h"
#include "core/ticketoffice/Piramide.h"
#include "gui/app/ChiusuraFinestre.h"

class AscoltoStampanti;
class Domande;
class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QToolBar;
class EtichettaCliccabile;
class SistemaAccantonato;
struct Programma;

class CedolinaConDisegno : public QDialog, public AssensoChiusura {
    Q_OBJECT
public:
    CedolinaConDisegno(Programma& p, Domande& d, QWidget* parent = nullptr);
    ~CedolinaConDisegno() override;

    const Piramide& Stato() const { return pir_; }
    const std::string& NomePiramide() const { return nome_; }
    bool FormaModificata() const { return formaModificata_; }
    bool ColonneCaricate() const { return colonneCaricate_; }
    // The drawing differs from what its file holds (or would hold, for a new
    // one not yet saved): closing, "Nuovo" and "Apri" ask before dropping it.
    bool DisegnoCambiato() const;
    // The coupon area that the print takes a picture of.
    QWidget* Cedola() const { return cedola_; }

    // The toolbar, by a button's key.
    void Comando(const QString& chiave);
    // The gestures of the board and of the number grid, as a click makes them.
    void CliccaCella(int k);
    void SpostaRiga(int riga);
    void CliccaNumero(int n, bool destro = false);
    void TastoNumero(int codice);
    void Inserisci();
    void ScegliRidotto(int indice);

protected:
    void done(int risultato) override;
    bool ChiediAssenso() override { return DisegnoLasciato(); }
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void PosaPannello(QGroupBox* pannello);
    void AdattaLarghezza();  // room for the open panel beside the side column

private:
    void CostruisciBarra();
    void CostruisciCedola();
    void CostruisciSelezione();
    void CostruisciColori();
    void CostruisciLaterale();

    void MostraCella(int k);
    void MostraTavola();
    void MostraColori();
    void MostraNumero(int n);
    void MostraGrigliaNumeri();
    void ContaCaselleForma();
    void CambiaNumero(int n, int32_t azione);
    void AbilitaComandi(bool abilitati);
    void AbilitaInserisci(bool abilitato);
    void ElencaRidotti();
    void SceltaRidotto();
    std::string VoceRidottoScelta() const;  // the whole entry of the chosen design
    void MostraCostoQuota();
    void CambiaQuote(int valore);
    void ApplicaCornice(int indice);
    void ApplicaColore(int riga, int colonna);
    void AggiornaTitolo();
    void NuovaPiramide();
    void ApriPiramide();
    bool Salva();
    // Asks "Salvare il disegno?" when the drawing changed: true when it may
    // be dropped (saved, or "No"); false for "Annulla" or a failed save.
    bool DisegnoLasciato();
    void DisegnoAlSicuro();  // what the window shows is now what its file holds
    void SalvaColNome();
    void AlternaCornice(QGroupBox* mostra, QGroupBox* nascondi);
    bool CaricaColonne();
    void ComandoSistema(const QString& chiave);
    void StampaSchedinePiramide();
    void StampaTabulatoPiramide();
    void StampaCedolinaPiramide();
    void ElencaCategorieImmagini();
    void CambiaCategoriaImmagini();
    void LeggiImmaginiCategoria();
    void ElencaImmagini();
    void MostraImmagine();
    void SalvaImmaginiCategoria();

    Programma& p_;
    Domande& d_;
    Piramide pir_;
    std::string nome_;
    std::vector<std::string> nomiRidotti_;
    bool formaModificata_ = false;
    std::string testoSalvato_;  // the file's text of the drawing as last saved, opened or begun
    bool colonneCaricate_ = false;
    int32_t colonneRidotto_ = 0;
    int indiceCornice_ = 0;
    int elementoColore_ = 100;
    bool costoCalcolato_ = false;
    // The system the window found, given back when it closes.
    std::unique_ptr<SistemaAccantonato> accantonato_;
    // The coupon's picture: the category shown ("" for immagini/ itself),
    // its picture file and the picture shown.
    std::string categoria_;
    FileImmagini immagini_;
    int indiceImmagine_ = 0;

    QToolBar* barra_ = nullptr;
    QHash<QString, QAction*> azioni_;
    QWidget* cedola_ = nullptr;
    std::array<EtichettaCliccabile*, CellePiramide + 1> celle_{};
    std::array<QPushButton*, RighePiramide + 1> righe_{};
    QLabel* labNT_ = nullptr;
    std::array<QLabel*, 5> condiz_{};
    QLabel* qSana_ = nullptr;
    QLabel* costo_ = nullptr;
    QLabel* quota1_ = nullptr;
    QLabel* quota2_ = nullptr;
    QLabel* labelQ_ = nullptr;
    QLabel* vimerondo_ = nullptr;
    QLabel* convalida_ = nullptr;
    QFrame* linea_ = nullptr;
    QLineEdit* scritta_ = nullptr;
    std::array<QLineEdit*, 3> pubblicita_{};
    QScrollBar* quote_ = nullptr;

    QGroupBox* selezione_ = nullptr;  // "Selezione del sistema:"
    QTableWidget* numeri_ = nullptr;
    QComboBox* ridotti_ = nullptr;
    QPushButton* inserisci_ = nullptr;
    QGroupBox* colori_ = nullptr;     // "Nuovi Colori:"
    QTableWidget* palette_ = nullptr;
    QButtonGroup* opzioniColore_ = nullptr;
    QGroupBox* cornice_ = nullptr;    // "Cornice:"
    QButtonGroup* opzioniCornice_ = nullptr;
    QGroupBox* stampante_ = nullptr;  // "Stampante"
    QComboBox* stampanti_ = nullptr;
    std::unique_ptr<AscoltoStampanti> ascoltoStampanti_;
    QWidget* laterale_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    QComboBox* categorie_ = nullptr;  // List3
    QComboBox* foto_ = nullptr;       // CombFoto
    QLabel* immagine_ = nullptr;      // ImagCheVoglio
};

// Opens the pyramid window modally over `parent`.
void ApriCedolinaConDisegno(Programma& p, Domande& d, QWidget* parent);
