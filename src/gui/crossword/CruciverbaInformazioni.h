// "Cedolina Cruciverba:": the coupon of the crossword schema as the editor
// leaves it after its preparation: the schema grid, the numbers in play, the
// line systems, the cost and its shares, a picture of a category with its
// personal text under it and eleven colours (piramide/cedolac.txt).  "OK"
// keeps the colours and the category's pictures file; the print is the
// window's own picture at 2, 7 mm through the capture print.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "core/crossword/CedolinaCruciverba.h"
#include "core/ticketoffice/Immagini.h"

class Domande;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct Programma;

class CruciverbaInformazioni : public QDialog {
    Q_OBJECT
public:
    CruciverbaInformazioni(Programma& p, Domande& d, QWidget* genitore = nullptr);
    ~CruciverbaInformazioni() override;

    // The coupon's print (ComStampa): the preview of the window's picture.
    void StampaCedolina();
    const ColoriCedolina& Colori() const { return colori_; }

    void done(int risultato) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Costruisci();
    void CostruisciTesti(QFrame* f);
    void CostruisciColori();
    void ScriviValori();
    void PreparaGrigliaNumeri();
    void ColoraNumeriInGioco();
    void DisegnaSchemaCedolina();
    void ColoraTesti();
    void ApplicaColoreScelto(int32_t colore);
    void Conferma();

    // The pictures.
    void CaricaCategorieFoto();
    void LeggiCartaCategoria();
    void ElencaFotoCategoria();
    void MostraFotoScelta();
    void SelezionaFoto(int indice);
    bool SalvaCartaCategoria();
    void CambiaCategoriaFoto(int voce);
    void TienScritta();

    Programma& p_;
    Domande& d_;
    ValoriCedolinaCruciverba valori_;
    ColoriCedolina colori_{};
    int elementoScelto_ = 100;
    std::string categoria_;  // "" for immagini/ itself
    FileImmagini immagini_;
    int fotoCorrente_ = 0;

    QWidget* cedola_ = nullptr;       // Picture1
    QTableWidget* schema_ = nullptr;  // MsCruc
    QGroupBox* frameNumeri_ = nullptr;
    QTableWidget* numeri_ = nullptr;  // MsCasuale
    QGroupBox* frameImmagine_ = nullptr;
    QLabel* immagine_ = nullptr;      // ImagCheVoglio
    QLineEdit* scritta_ = nullptr;    // TexScritta
    std::array<QLabel*, 33> label1_{};
    QFrame* linea_ = nullptr;         // Line1
    QLabel* aiuto_ = nullptr;         // ImageHelp
    QPushButton* stampa_ = nullptr;   // ComStampa
    std::array<QPushButton*, 4> chiudi_{};
    QGroupBox* pannello_ = nullptr;   // Frame7
    QButtonGroup* opzioni_ = nullptr;
    QComboBox* categorie_ = nullptr;  // List3
    QComboBox* foto_ = nullptr;       // CombFoto
};
