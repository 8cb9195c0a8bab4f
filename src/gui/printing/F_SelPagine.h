// "Seleziona pagine da stampare:": prints a range or a chosen list of the
// pages a recorded report holds, each on a sheet of its own, as one job.
#pragma once

#include <QDialog>
#include <memory>

#include "core/app/Avvisi.h"

class AscoltoStampanti;
class DideVazer;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
struct Programma;

class F_SelPagine : public QDialog {
    Q_OBJECT
public:
    F_SelPagine(Programma& p, Domande& domande, QWidget* parent = nullptr);
    ~F_SelPagine() override;
    void Init(DideVazer& cEasy);
    bool VerificaCoerenza();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void LoadLstPagine();
    void CaricaStampanti();
    void VisualizzaFrameSelez();
    void StampaRange();
    void StampaConNumeri();
    void Conferma();
    void Avvisa(const std::string& testo);

    Programma& p_;
    Domande& domande_;
    DideVazer* motore_ = nullptr;
    bool occupata_ = false;
    QComboBox* combo1_;
    QGroupBox* frame1_;
    QRadioButton* option1_[2];
    QWidget* frame2_[2];
    QLineEdit* text1_[2];
    QListWidget* list1_;
    QLabel* labNumSel_;
    std::unique_ptr<AscoltoStampanti> ascolto_;
};
