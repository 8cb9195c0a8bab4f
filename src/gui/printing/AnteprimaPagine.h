// The preview windows of the page recorder: "Anteprima di Stampa:    QUV-Marbelon"
// (frm_PrinterPreview, bet slips and prospects) and "Anteprima Tabulato:"
// (Frm_P2, the system listing), one class.  The printing code records its
// document into Preview(), ends it, calls ShowReport and opens the window
// modally; the window shows the pages with a zoom and prints them.
#pragma once

#include <QDialog>
#include <memory>

#include "core/app/Avvisi.h"
#include "core/printing/cPrinterPreview.h"

class AscoltoStampanti;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolBar;
class StampanteQt;
struct Programma;

class AnteprimaPagine : public QDialog {
    Q_OBJECT
public:
    // `tabulato`: the listing's window Frm_P2 (no printer list).
    AnteprimaPagine(Programma& p, Domande& domande, bool tabulato, QWidget* parent = nullptr);
    ~AnteprimaPagine() override;

    cPrinterPreview& Preview() { return *preview_; }
    QToolBar* Bar() { return bar_; }
    int ZoomPercent() const { return zoom_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Comando(const QString& chiave);
    void ApplicaZoom();
    void AggiornaTesti();
    void ScegliStampanteLista();

    Programma& p_;
    Domande& domande_;
    bool tabulato_;
    std::unique_ptr<StampanteQt> stampante_;
    std::unique_ptr<cPrinterPreview> preview_;
    int zoom_ = 100;
    bool aperta_ = false;
    QToolBar* bar_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QLabel* zoomTesto_;
    QComboBox* combo1_ = nullptr;
    QScrollArea* area_;
    QWidget* pct_;
    std::unique_ptr<AscoltoStampanti> ascolto_;
};
