// The set-up dialog "Imposta sistema:": development type, coverage,
// difference between columns, orthogonal type and the program's options.
// It works on copies (core/system/ImpostaSistema.h) and applies them on "OK".
#pragma once

#include <QDialog>
#include <QVector>

#include "core/app/Avvisi.h"
#include "core/system/ImpostaSistema.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
struct Programma;

class Sviluppatore : public QDialog {
    Q_OBJECT
public:
    Sviluppatore(Programma& programma, Domande& domande, QWidget* parent = nullptr);

    // "Ok" when "OK" applied a changed development set-up, else empty.
    QString Esito() const { return esito_.Cambiato ? QStringLiteral("Ok") : QString(); }
    bool Applicato() const { return applicato_; }
    const EsitoImpostazione& Risultato() const { return esito_; }

signals:
    // Immediate effects on the main window: "Condizioni sul sistema",
    // "Statistiches" and "SoloCalcolo" follow the boxes at once.  Those of
    // the opening are sent when the window is first shown.
    void ComandoAbilitato(const QString& chiave, bool abilita);
    // "I.S.": the slip calibration of the personal models.
    void ApriTaratura();

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Costruisci();
    void MostraCopie();
    void AggiornaAbilitazioni();
    void ScegliTipoSviluppo(int indice);
    void MostraCosto();
    void Effetto(const QString& chiave, bool abilita);

    Programma& p_;
    Domande& domande_;
    CopieImpostazione c_;
    EsitoImpostazione esito_;
    bool applicato_ = false;
    bool caricamento_ = true;
    bool mostrata_ = false;
    QVector<QPair<QString, bool>> effettiApertura_;

    QVector<QRadioButton*> option1_;
    QScrollBar* hScroll1_;
    QLineEdit* text1_;
    QCheckBox* check2_;
    QScrollBar* vScroll1_;
    QLineEdit* texMR_;
    QCheckBox* check3_;
    QComboBox* combs_;
    QCheckBox* check8_;
    QRadioButton* optImmediato_;
    QCheckBox* check7_;
    QCheckBox* check5_;
    QVector<QRadioButton*> option2_;
    QCheckBox* check4_;
    QCheckBox* check1_;
    QPushButton* cmdCosto_;
    QLineEdit* texNumConcorso_;
    QVector<QRadioButton*> optItaEst_;
    QPushButton* commIS_;
};
