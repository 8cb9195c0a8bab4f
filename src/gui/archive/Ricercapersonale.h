// "Seleziona Archivio personale sulle Colonne Vincenti:": the personal
// archives.  Shows the draws of one archive with their even, odd and
// parity-change counts, marks draws by those counts or one by one, saves the
// marked draws as a new personal archive, or deletes one.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "core/archive/ArchiviPersonali.h"

class Domande;
class QComboBox;
class QPushButton;
class QTableView;
class QTableWidget;
class ModelloPersonale;
struct Programma;

class Ricercapersonale : public QDialog {
    Q_OBJECT
public:
    Ricercapersonale(Programma& p, Domande& d, QWidget* proprietario = nullptr);
    ~Ricercapersonale() override;

    const std::string& Mostrato() const { return mostrato_; }
    const std::vector<RigaPersonale>& Righe() const { return righe_; }
    const std::vector<bool>& Segnate() const { return segnate_; }

protected:
    void done(int risultato) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Elenca();
    void Carica(const std::string& nome);
    void AzzeraSelezione();
    void SegnaPerCriteri();
    void Segna(int riga, bool segno);
    void ImpostaCriterio(int riga, int colonna, bool segno);
    void Salva();
    void Elimina();
    void AggiornaSalva();

    Programma& p_;
    Domande& domande_;
    std::string mostrato_;
    std::vector<RigaPersonale> righe_;
    std::vector<bool> segnate_;
    size_t numeroSegnate_ = 0;
    CriteriPersonali criteri_{};
    bool trascinato_ = false;  // a drag has just changed a criterion

    std::unique_ptr<ModelloPersonale> modello_;
    QComboBox* schede_;           // DataSchede
    QTableView* griglia_;         // MSFlColVinc
    QTableWidget* condizioni_;    // MSFlCondizione
    QPushButton* salva_;          // "Salva questo Mio Archivio"
};

// Shows the window modally over `proprietario`.
void ApriRicercapersonale(Programma& p, Domande& d, QWidget* proprietario);
