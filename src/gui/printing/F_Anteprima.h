// The print preview of the command-recording engine, "Anteprima di stampa":
// one page at a time on a picture of the sheet, with zoom, panning by drag,
// a 5 mm grid under the page, page deletion, the printer choice, and printing
// of the page shown or of chosen pages (F_SelPagine).  The engine's EndDoc
// opens it through OspiteAnteprimaQt; reports use MotoreReport.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSizeF>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/printing/DideVazer.h"

class AscoltoStampanti;
class QComboBox;
class QFrame;
class QLineEdit;
class QScrollBar;
class QToolBar;
class QWheelEvent;
class SuperficiePittore;
class StampanteQt;
struct Programma;

class F_Anteprima : public QDialog {
    Q_OBJECT
public:
    F_Anteprima(Programma& p, Domande& domande, QWidget* parent = nullptr);
    ~F_Anteprima() override;

    void Init(DideVazer& cEasy);
    void ShowFirstPage();
    void GestioneLimitiScroll();
    void VisualizzaPagina();
    void StampaConSelezione();
    void DisegnaGriglia();
    int32_t PaginaVisualizzata() const { return paginaVisualizzata_; }
    // The sheet as drawn: the grid under the page's drawing.
    QImage Foglio() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CaricaComboZoom();
    void CaricaStampanti();
    void ImpostaColori();
    void DimensionaPagina();
    QSizeF MisuraPagina() const;
    void PosizionaOmbre();
    void DisponiControlli();
    void SpostaPagina();
    void AbilitaControlli();
    void AzzeraScroll();
    void ConfermaEliminaPagina();
    void StampaPaginaCorrente();
    void ApplicaZoom();
    void MemImpParamPrinter(bool salva);
    void ImpostaFormatoCarta(int16_t codice);
    void CambiaStampante();
    void AggiornaDopoStampante();
    void ApriImpostazioniStampante();
    void AdattaZoom();
    void ZoomPredefinito();
    void Comando(const QString& chiave, bool premuto);
    void VaiAPagina(int32_t n);
    // The mouse wheel over the page or round it moves the page by its bars.
    void Rotella(const QWheelEvent& e);
    int Zoom() const;
    double PixelMm() const;

    Programma& p_;
    Domande& domande_;
    DideVazer* motore_ = nullptr;
    std::unique_ptr<SuperficiePittore> superficie_;
    QPainter* pittoreCorrente_ = nullptr;
    int32_t paginaVisualizzata_ = 0;
    int32_t origineX_ = 10, origineY_ = 10;
    bool caricamentoZoom_ = false, caricamentoStampanti_ = false, trascinamento_ = false;
    QPoint inizioTrascinamento_;
    int scrollInizioX_ = 0, scrollInizioY_ = 0;
    double rotellaResto_ = 0;  // millimetres of small wheel turns not moved yet
    struct {
        int16_t Orientation = 1, PaperSize = 9, Copies = 1, PrintQuality = -4, ColorMode = 1;
    } paramPrinter_;

    QToolBar* toolbar1_;
    QLineEdit* text1_;
    QLineEdit* txtPag_;
    QComboBox* cmbZoom_;
    QComboBox* cmbPrinter_;
    QWidget* picContainer_;
    QWidget* picPrinter_;
    QFrame* ombra_[2];
    QScrollBar* vScroll1_;
    QScrollBar* hScroll1_;
    QImage base_, disegno_;
    std::unique_ptr<AscoltoStampanti> ascolto_;
};

// Opens F_Anteprima on a recorded document, modally over `proprietario`.
class OspiteAnteprimaQt : public OspiteAnteprima {
public:
    OspiteAnteprimaQt(Programma& p, Domande& domande, QWidget* proprietario)
        : p_(p), domande_(domande), proprietario_(proprietario) {}
    void MostraAnteprima(DideVazer& motore) override;
    // Runs on the window once it is filled, before it is shown (screenshots, tests).
    std::function<void(F_Anteprima&)> Preparata;

private:
    Programma& p_;
    Domande& domande_;
    QWidget* proprietario_;
};

// What a report prints with: the engine on the current printer, previewed in F_Anteprima.
class MotoreReport {
public:
    MotoreReport(Programma& p, Domande& domande, QWidget* proprietario);
    ~MotoreReport();
    DideVazer& Motore() { return *motore_; }
    OspiteAnteprimaQt& Ospite() { return ospite_; }
    // True when the document, printed straight on the printer, went out whole.
    bool DocumentoStampato() const;

private:
    std::unique_ptr<StampanteQt> stampante_;
    OspiteAnteprimaQt ospite_;
    std::unique_ptr<DideVazer> motore_;
};

// Lines of text straight on the current printer, with no preview: A4,
// Courier New of `punti` points, one line a row from the top margin
// (`margine` mm), a new page when the next line would pass the bottom one.
void StampaRigheDirette(Programma& p, Domande& domande, QWidget* proprietario, const std::vector<std::string>& righe,
                        int16_t punti, float margine);
