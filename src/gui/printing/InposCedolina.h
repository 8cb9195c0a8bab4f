// The window "Anteprima Cedolina:" (InposCedolina): the customer's coupon of
// the system about to be printed on bet slips, from giocate/cedolina.txt, with
// its colours and advertising lines (piramide/cedolag.txt), a picture of a
// category with its personal text, and its print: the window's own picture
// through the report engine.  The bet-slip window opens it for the user
// ("Anteprima e Stampa Cedolina") or, from its print command, to print the
// coupon straight on the printer and close.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/ticketoffice/Clienti.h"
#include "core/ticketoffice/Immagini.h"

class Domande;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
struct Programma;

class InposCedolina : public QDialog {
    Q_OBJECT
public:
    InposCedolina(Programma& p, Domande& d, QWidget* genitore = nullptr);
    ~InposCedolina() override;

    // The print of the coupon (the print button): with the preview, or
    // straight on the current printer.
    // True when the coupon, printed straight on the printer, went out whole.
    bool StampaCedolinaDecorata(bool anteprima = true);

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Costruisci();
    void LeggiCedolinaGiocata();
    void PreparaCaselleNumeri();
    void ScriviDatiCedolina();
    void ApplicaColore(int riga, int colonna);
    void ApplicaColori();
    bool SalvaColoriCedolina();
    void LeggiImmaginiCategoria();
    void ElencaImmagini();
    void MostraImmagine();
    void ScegliImmagineIniziale();
    void CambiaCategoriaImmagini(int voce);
    bool SalvaImmaginiCategoria();
    void Chiudi();

    Programma& p_;
    Domande& d_;
    std::array<int32_t, 51> stati_{};
    int inGioco_ = 0, colonne_ = 0, fisse_ = 0;
    std::string descrizione_, nomeCedolina_, costo_;
    int elemento_ = 0;
    ImpostazioniCedolina colori_;
    // The pictures.
    std::string categoria_;
    FileImmagini immagini_;
    int indice_ = 0;
    bool daFile_ = true;

    QFrame* schedina_ = nullptr;
    QLabel* linea_[2] = {};
    QLineEdit* scritta_ = nullptr;
    QFrame* quote_ = nullptr;
    QLabel* labQSana_ = nullptr;
    QLabel* labQuot_ = nullptr;
    QLabel* labQuota1_ = nullptr;
    QLabel* labQuota2_ = nullptr;
    QFrame* lineaQuota_ = nullptr;
    QLabel* labCosto_ = nullptr;
    QLabel* labCondCosto_ = nullptr;
    QLabel* numeri_[51] = {};
    QLabel* condiz_[11] = {};
    QLabel* immagine_ = nullptr;
    QLineEdit* pubblicita_[3] = {};
    QLabel* vimerondo_ = nullptr;
    QPushButton* stampa_ = nullptr;
    QPushButton* chiudi_[4] = {};
    QGroupBox* frame3_ = nullptr;
    QRadioButton* opzione_[2] = {};
    QComboBox* combFoto_ = nullptr;
    QComboBox* list3_ = nullptr;
    QGroupBox* pannello_ = nullptr;
    QRadioButton* optColora_[12] = {};
    QTableWidget* palette_ = nullptr;
};

// Opens the coupon window for the user, or (`diretta`) loads it, prints the
// coupon straight on the coupon printer and closes it: true when the coupon
// went out whole.
bool ApriInposCedolina(Programma& p, Domande& d, QWidget* genitore, bool diretta);
