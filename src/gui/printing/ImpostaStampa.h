// The window "Stampa schedine:" (ImpostaStampa): the developed columns in
// memory printed on bet slips of the chosen slip model, one slip a page,
// with an optional coupon page first.  It counts the slips, lets the user
// choose the mode, the range, the printer and the label, and records the
// slips on the page recorder for the preview or the printer.
//
// Other printing windows (listing, ticket office, pyramids, crossword) open it
// with ApriStampaGiocata after setting what it reads (NumeroQuote, NomeSistema,
// Stampa.SegnaleFinestre); they share its printer choice SelezionaStampante
// (Stampanti.h) and the run flags Stampa.StampaInCorso and Stampa.StatoStampa.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "core/app/Avvisi.h"
#include "core/printing/Cedolina.h"
#include "core/printing/FileTaratura.h"
#include "core/printing/Schedine.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class AscoltoStampanti;
class cPrinterPreview;
struct Programma;

class ImpostaStampa : public QDialog {
    Q_OBJECT
public:
    // `schema`: the crossword's schema when the crossword window prints.
    ImpostaStampa(Programma& p, Domande& domande, QWidget* parent = nullptr, const SchemaCedolina* schema = nullptr);
    ~ImpostaStampa() override;
    // False when the load refused the window (store full, no columns, too many
    // slips): its message has been shown and it must not be shown.
    bool Aperta() const { return aperta_; }

    const ConteggioSchedine& Conteggio() const { return conto_; }
    int32_t ModoStampa() const { return opzioni_.ModoStampaSchedine; }

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Costruisci();
    void LeggiImpostazioniStampa();
    bool SalvaImpostazioniStampa();
    void MostraConteggio();
    // Sets end `k` (5 first slip, 6 last) of the range to the slip number its
    // box shows, when it is one of the slips, shows the bar's value in the box
    // and brings the other end along when they crossed.
    void FissaEstremo(int k);
    void ScegliModo(int modo);
    void StampaOAnteprima(int azione);
    // The print run's jobs after the paper prompt; true when every one ended whole.
    bool StampaSchedine(cPrinterPreview& r, bool conDisegno);
    // Records the slips of the range on `r`; false when nothing could be recorded.
    bool Registra(cPrinterPreview& r, int azione);
    void InCorso(bool inCorso, int azione);
    void ApriTaratura();
    bool TaraturaPronta();  // false, after its notice, when the model has no calibration

    Programma& p_;
    Domande& domande_;
    const SchemaCedolina* schema_;
    bool aperta_ = false;
    bool clessidra_ = false;  // the busy pointer is on
    OpzioniStampaSchedine opzioni_;
    ValoriTaratura taratura_;
    bool taraturaLetta_ = false;  // the calibration file gave its values
    ConteggioSchedine conto_;

    QGroupBox* frames_[9] = {};
    QRadioButton* opCedola_[3] = {};
    QPushButton* pulsanteGiu_[5] = {};
    QScrollBar* scroll_[7] = {};
    QLineEdit* textboxx_[7] = {};
    QComboBox* combo1_ = nullptr;
    QPushButton* pulsStampa_[2] = {};
    QCheckBox* numProgressivo_ = nullptr;
    QLabel* lab_[3] = {};
    QLineEdit* textSched_[2] = {};
    QLabel* conteggio_ = nullptr;
    std::unique_ptr<AscoltoStampanti> ascolto_;
};

// Opens the window modally over `parent` unless its load refused it.
void ApriImpostaStampa(Programma& p, Domande& domande, QWidget* parent, const SchemaCedolina* schema = nullptr);
// The slip print of a play, the one road of every window that prints one
// (the menu and the toolbar, the pyramids, the crossword, the ready-made
// designs): with fewer than two EuroNumeri nothing opens and the develop
// button's message is shown, since no slip, coupon or played record of it
// could be played.
void ApriStampaGiocata(Programma& p, Domande& domande, QWidget* parent, const SchemaCedolina* schema = nullptr);
// The calibration name in use: NomeTaratura, "Prova" when it is empty.
std::string NomeTaraturaInUso(const Programma& p);
