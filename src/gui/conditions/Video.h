// The window "Condizioni sul sistema in corso:": how the developed columns
// spread over the values of each condition measure, family by family (the
// buttons Statvideo) and kind by kind (the buttons Commvid), as bars, count
// grids and the sum table.  It only reads the distributions the development
// collects; a right click on a grid opens the editor of the condition shown;
// the print puts the window's picture on an A4 page.
#pragma once

#include <QVector>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;
class FinestraPrincipale;
struct Programma;

class Video : public QWidget {
    Q_OBJECT
public:
    explicit Video(FinestraPrincipale& finestra, QWidget* parent = nullptr);
    // The design size, which the frame takes when it opens (the window has no
    // layout to give one, and its minimum would cut the last buttons and rows).
    QSize sizeHint() const override;

    // The Click of Statvideo(i) and of Commvid(k).
    void ScegliFamiglia(int i);
    void ScegliSottotipo(int k);
    // The right click on grid g: the editor of the condition shown, then the redraw.
    void ApriEditoreGriglia(int g);

    int MisuraMostrata() const { return misuraMostrata_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ScriviLabel5();
    void Stampa();
    void DisegnaDistribuzioneMisura();
    void MostraBarre(const QString& titolo, bool label6Mostrata, bool label6Nascosta);
    void MostraSequele();
    void MostraVorticeSequenze();
    void MostraPariDispari(bool sequele);
    void MostraResti();
    void MostraSomma();
    void ColoriGriglie(bool stampa);

    FinestraPrincipale& f_;
    Programma& p_;
    QWidget* frame1_;
    QVector<QPushButton*> statvideo_;
    QVector<QPushButton*> commvid_;
    QVector<QTableWidget*> msflex_;
    QVector<QLabel*> barre_;
    QVector<QFrame*> linee_;
    QLabel* label_[7] = {};
    QCheckBox* check1_;
    QScrollBar* scrol_;
    QLabel* aiuto_;

    int statisticaScelta_ = 0;
    int gruppoPulsanti_ = 0;
    int misuraMostrata_ = 0;
    int sommaMostrata_ = 0;
    int pulsanteScelto_ = 0;
};

// Opens the window (or brings it forward) as a child of the main window.
void ApriVideo(FinestraPrincipale& f);
// After a development: the window closed and opened anew on the new counts.
void RicaricaVideo(FinestraPrincipale& f);
