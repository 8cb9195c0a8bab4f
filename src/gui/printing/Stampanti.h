// The printers of the program: the installed ones plus the built-in "PDF"
// printer, the current one (by name, kept in Programma), and the Qt side of
// both print engines: a painter surface, a print job on a printer or a PDF
// file, the replay of recorded pages.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/printing/cPrinterPreview.h"
#include "core/printing/DideVazer.h"
#include "core/printing/StampantiRicordate.h"
#include "core/printing/TestoStampa.h"

class Domande;
class QComboBox;
class QPagedPaintDevice;
class QPrinter;
class QWidget;
struct Programma;

// The printers installed on the system, as every printing window reaches
// them: Qt's printer support in the program; the tests put stand-ins in its
// place (printers of given margins, a queue that takes no job, a printer
// removed), since no test machine has real ones.
class SistemaStampanti {
public:
    virtual ~SistemaStampanti() = default;
    // The installed printers in the system's order, and the default one ("" none).
    virtual QStringList Installate() const;
    virtual QString Predefinita() const;
    // Why the printer takes no job now; nothing when it takes one.
    virtual std::optional<GuastoStampante> Stato(const QString& nome) const;
    // Sets `stampante` up for that printer with this paper and orientation.
    virtual void Prepara(QPrinter& stampante, const QString& nome, const QPageSize& carta,
                         QPageLayout::Orientation orientamento) const;
    // After the job's painter ended: why the job did not end whole; nothing
    // when the printer took it all.
    virtual std::optional<GuastoStampante> FineLavoro(QPrinter& stampante, const QString& nome) const;
    // The print server's own words on the printer's state ("carta esaurita"),
    // asked once a job failed on it: its failure box shows them; "" when the
    // server gives none.
    virtual QString MotivoCoda(const QString& nome) const;
};
SistemaStampanti& SistemaDiStampa();
// Puts `sistema` in the place of the system's printers (null: Qt's again).
void UsaSistemaStampanti(std::shared_ptr<SistemaStampanti> sistema);

// Every printer list: the installed printers in the system's order, then "PDF".
QStringList ElencoStampanti();
// The current printer: the chosen one while it is installed, else the
// system's default, else "PDF".
QString StampanteCorrente(const Programma& p);
// Makes the printer of that name current; a name matching none changes nothing.
bool ScegliStampante(Programma& p, const QString& nome);

// The one check of a printer chosen by name, on every print road: when
// `scelta` is no longer installed, it says so once, naming the printer the
// printouts go to instead (the current one), which takes its place in every
// choice that named it; the printer lists of the open windows are filled
// again.  Returns the printer the printouts go to (an empty choice: the
// current one).
QString VerificaStampante(Programma& p, Domande& d, std::string scelta);
// The current printer, its choice checked first: what every print job and
// every "Stampante in corso..." names.
QString StampanteDaUsare(Programma& p, Domande& d);
// The printer a window chose for a use (the slip printer, the listing
// printer, the coupon's), checked; the current printer stays.  An empty
// choice stays empty.
QString VerificaStampanteScelta(Programma& p, Domande& d, StampanteRicordata quale);
// The printer choice of every printing window: the use's printer, checked,
// becomes current (an empty choice keeps the current one).  Returns the
// current printer.
QString SelezionaStampante(Programma& p, Domande& d, StampanteRicordata quale);
// A printer picked in a window's list for a use: it becomes the use's choice
// and, checked, the current printer (one removed since the list was filled
// is told as every removed choice).  Returns the current printer.
QString ScegliStampantePer(Programma& p, Domande& d, StampanteRicordata quale, const QString& nome);

// While one lives, `aggiorna` runs each time a printer no longer installed
// left the choices, or the print server no longer has a printer: a window
// fills its printer list again.  While any lives the server is asked every
// second for its printers; one that went is told once through the `domande`
// of the window opened last (the one in front), as VerificaStampante tells it,
// when a choice names it, and leaves every list.
class AscoltoStampanti {
public:
    AscoltoStampanti(Programma& p, Domande& domande, std::function<void()> aggiorna);
    ~AscoltoStampanti();
    AscoltoStampanti(const AscoltoStampanti&) = delete;
    AscoltoStampanti& operator=(const AscoltoStampanti&) = delete;
    void Aggiorna() const { aggiorna_(); }

private:
    friend class SorveglianzaStampanti;
    Programma& p_;
    Domande& domande_;
    std::function<void()> aggiorna_;
};
// Fills a window's printer list (ElencoStampanti) showing `mostrata`, with its
// signals held: filling it chooses nothing.
void RiempiElencoStampanti(QComboBox& elenco, const QString& mostrata);
// Pixels per inch that a print quality code asks for (-1 draft .. -4 high, or a dpi).
int RisoluzioneQualita(int16_t qualita);

// A picture the engines print: its own size is its pixels at `Dpi`.
struct ImmagineQt : SorgenteImmagine {
    explicit ImmagineQt(QImage immagine, float dpi = 96) : Immagine(std::move(immagine)), Dpi(dpi) {}
    float LarghezzaMm() const override { return static_cast<float>(Immagine.width()) * 25.4f / Dpi; }
    float AltezzaMm() const override { return static_cast<float>(Immagine.height()) * 25.4f / Dpi; }
    QImage Immagine;
    float Dpi;
};

// Colours of the engines (0x00BBGGRR) as Qt colours.
QColor ColoreQt(int32_t colore);

// A preview picture shows a page as the printer lays it out: `p` takes the
// printer's pixels (`pixelStampante` a millimetre) onto the picture's
// (`pixelFoglio` a millimetre), the printable area's corner at `angolo` on the
// picture.  Drawn through it, fonts keep the printer's sizes and widths at
// every zoom and only the painter shrinks or enlarges the page, so that the
// preview has every line where the PDF file has it.
void PreparaPittoreAnteprima(QPainter& p, QPointF angolo, double pixelFoglio, double pixelStampante);
// `penna`, no thinner than one pixel of the device `p` paints on: a printer's
// hairline still shows on a preview picture.
QPen PennaVisibile(QPen penna, const QPainter& p);
// Draws the `sorgente` part of a picture over `destinazione`.  On a preview
// picture a picture that the painter shrinks is first shrunk by averaging its
// pixels (as a PDF viewer shows it): sampling the nearest pixel would drop its
// thin lines (a captured window's frames).
void DisegnaImmagine(QPainter& p, const QRectF& destinazione, const QImage& immagine, const QRectF& sorgente);

// A surface of the command-recording engine on a painter: millimetres from
// the printable area's corner, `PixelMm` device pixels to a millimetre, fonts
// in points at `DpiFont` (the preview keeps the screen's so that its zoom
// scales them through the recorded sizes).
class SuperficiePittore : public virtual Dispositivo {
public:
    // `pittore` gives the painter when something is drawn (null: nothing to draw on).
    SuperficiePittore(std::function<QPainter*()> pittore, double pixelMm, double dpiFont, QPointF origine,
                      float larghezzaMm, float altezzaMm);
    void ImpostaGeometria(double pixelMm, double dpiFont, QPointF origine, float larghezzaMm, float altezzaMm);
    double PixelMm() const { return pixelMm_; }
    double DpiFont() const { return dpiFont_; }

    float CurrentX() const override { return x_; }
    float CurrentY() const override { return y_; }
    void ImpostaCurrentX(float x) override { x_ = x; }
    void ImpostaCurrentY(float y) override { y_ = y; }
    void Stampa(const std::string& testo) override;
    float TextWidth(const std::string& testo) override;
    float TextHeight(const std::string& testo) override;
    float FineInchiostro(const std::string& testo) override;
    float ScaleWidth() const override { return larghezzaMm_; }
    float ScaleHeight() const override { return altezzaMm_; }
    std::string FontName() const override { return nomeFont_.toStdString(); }
    void ImpostaFontName(const std::string& nome) override { nomeFont_ = QString::fromStdString(nome); }
    float FontSize() const override { return punti_; }
    void ImpostaFontSize(float punti) override;
    bool FontBold() const override { return grassetto_; }
    void ImpostaFontBold(bool v) override { grassetto_ = v; }
    bool FontItalic() const override { return corsivo_; }
    void ImpostaFontItalic(bool v) override { corsivo_ = v; }
    bool FontUnderline() const override { return sottolineato_; }
    void ImpostaFontUnderline(bool v) override { sottolineato_ = v; }
    int32_t ForeColor() const override { return colore_; }
    void ImpostaForeColor(int32_t colore) override;
    int32_t DrawStyle() const override { return stile_; }
    void ImpostaDrawStyle(int32_t stile) override;
    int32_t DrawWidth() const override { return spessore_; }
    void ImpostaDrawWidth(int32_t larghezza) override;
    void Linea(float x1, float y1, float x2, float y2, int32_t colore) override;
    void Riquadro(float x1, float y1, float x2, float y2) override;
    void Arco(float cx, float cy, float r, float inizio, float fine) override;
    void DipingiImmagine(const SorgenteImmagine& immagine, float x, float y, float larghezza, float altezza) override;
    void TestoRuotato(int gradi, const std::string& testo) override;

protected:
    QFont FontQt() const;
    QPointF Punto(float x, float y) const { return origine_ + QPointF(x * pixelMm_, y * pixelMm_); }
    QPen PennaQt(int32_t colore, const QPainter& p) const;
    std::function<QPainter*()> pittore_;
    double pixelMm_, dpiFont_;
    QPointF origine_;
    float larghezzaMm_, altezzaMm_;
    QString nomeFont_ = "Arial";
    float punti_ = 10;
    bool grassetto_ = false, corsivo_ = false, sottolineato_ = false;
    int32_t colore_ = 0, stile_ = 0, spessore_ = 1;
    float x_ = 0, y_ = 0;
};

// Draws recorded pages of the page recorder on a painter: printer-page pixels
// times `scala`, from `origine` (the printable area's corner on the device).
class DisegnatoreQt : public DisegnatorePagina {
public:
    DisegnatoreQt(QPainter& pittore, double scala, QPointF origine) : p_(pittore), scala_(scala), origine_(origine) {}
    void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const StatoPagina& s) override;
    void Rettangolo(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) override;
    void Ellisse(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) override;
    void TestoRiquadro(int32_t l, int32_t t, int32_t r, int32_t b, const TestoPagina& testo,
                       const StatoPagina& s) override;
    void TestoPunto(int32_t x, int32_t y, const std::string& testo, const StatoPagina& s) override;
    void Immagine(int32_t x, int32_t y, int32_t larghezza, int32_t altezza, const ImmaginePagina& immagine) override;

private:
    QPointF P(int32_t x, int32_t y) const { return origine_ + QPointF(x * scala_, y * scala_); }
    void Penna(const StatoPagina& s);
    QFont Font(const LogFont& f) const;
    QPainter& p_;
    double scala_;
    QPointF origine_;
};

// While one lives, every print job on the PDF printer goes into one file:
// the file is asked for once, each job after the first starts on a new page,
// and Fine writes the file (jobs on other printers stay jobs of their own).
// A scope left without Fine writes nothing.
class PdfUnico {
public:
    PdfUnico();
    ~PdfUnico();
    // Writes the file: false when its jobs were cancelled or had failed
    // (already told), true when it was written or no job went to the PDF
    // printer; throws ErroreLavoro when it cannot be written.
    bool Fine();
    PdfUnico(const PdfUnico&) = delete;
    PdfUnico& operator=(const PdfUnico&) = delete;
};

// One print job on the current printer: a sheet per page; the PDF printer
// asks for the file first (a cancel leaves the job empty: nothing printed).
// A current printer no longer installed is told through `domande` as on
// every print road (StampanteDaUsare) before the job goes to the one used.
class LavoroStampa {
public:
    LavoroStampa(Programma& p, QWidget* proprietario, Domande* domande);
    ~LavoroStampa();
    // The painter of the job, started on first use; null when the file was
    // not chosen.  Throws ErroreLavoro when the printer or the file does not
    // take the job (a printer whose queue takes none gets nothing).
    QPainter* Pittore();
    void NuovaPagina();
    // Ends the job: throws ErroreLavoro when the printer did not take it
    // whole or the file could not be written.
    void Fine();
    void Abbandona();
    double Dpi() const { return dpi_; }
    bool Iniziato() const { return condiviso_ || pittore_.isActive(); }
    bool Fallito() const { return fallito_; }
    // True once Fine ended a job that drew something.
    bool Stampato() const { return stampato_; }

private:
    QPainter* ApriPdf();
    [[noreturn]] void Fallisci(GuastoStampante guasto);
    Programma& p_;
    QWidget* proprietario_;
    Domande* domande_;
    std::unique_ptr<QPrinter> stampante_;
    std::unique_ptr<QPagedPaintDevice> pdf_;
    QPainter pittore_;
    QPainter* condiviso_ = nullptr;  // the painter of the PdfUnico file this job writes into
    QString nome_;  // the printer of the job
    QString file_;
    bool annullato_ = false;
    bool fallito_ = false;  // the printer or the file did not take the job
    bool stampato_ = false;
    double dpi_ = 600;
};

// The printer object of both engines on the current printer.
class StampanteQt : public StampanteMotore, public SuperficiePittore, public StampantePagine {
public:
    // `domande` tells what the page set-up could not keep (none: no set-up offered).
    StampanteQt(Programma& p, QWidget* proprietario, Domande* domande = nullptr);
    ~StampanteQt() override;

    // Command-recording engine.
    void NuovaPagina() override;
    void FineDocumento() override;
    void AbbandonaDocumento() override;
    bool LavoroNonAperto() const override { return lavoro_ && lavoro_->Fallito(); }
    float OffsetFisicoX() const override;
    float OffsetFisicoY() const override;
    int16_t FormatoCarta() const override;
    bool ImpostaFormatoCarta(int16_t codice) override;
    int16_t Copie() const override;
    bool ImpostaCopie(int16_t copie) override;
    int16_t Qualita() const override;
    bool ImpostaQualita(int16_t qualita) override;
    int16_t ModoColore() const override;
    bool ImpostaModoColore(int16_t modo) override;
    int16_t Orientamento() const override;
    bool ImpostaOrientamento(int16_t orientamento) override;
    std::string NomeDispositivo() const override;
    std::vector<std::string> Fonts() const override;
    std::vector<std::string> ElencoStampanti() const override;
    bool ScegliStampante(const std::string& nome) override;
    bool DialogoImpostazioni(int16_t& orientamento) override;
    int32_t Pagina() const override { return pagina_; }

    // Page recorder.
    MisureStampante Misure() override;
    MetricheFont Metriche(const LogFont& font) override;
    int32_t LarghezzaTesto(const LogFont& font, const std::string& testo) override;
    bool StampaPagine(const cPrinterPreview& documento, const std::vector<int32_t>& pagine) override;
    // True when the last document of the command engine went out whole.
    bool DocumentoStampato() const { return documentoStampato_; }

    // The sheet of the current printer with its settings, in millimetres.
    MisureStampante MisureCorrenti() const;
    // The window the printer's dialogs (the PDF file's, the page set-up) are
    // centred over; returns the one before.
    QWidget* CambiaProprietario(QWidget* proprietario);

private:
    QPainter* PittoreLavoro();
    void AggiornaGeometria();
    Programma& p_;
    QWidget* proprietario_;
    Domande* domande_;
    std::unique_ptr<LavoroStampa> lavoro_;
    int32_t pagina_ = 1;
    bool documentoStampato_ = false;
};

// Prints every page of a recorded document `copie` times (at least once) as
// one print job on the current printer: one PDF file on the PDF printer.
// `primaDellaCopia(i)` runs before copy i and answers false to stop there.
// Returns the copies sent (0 when no file was chosen); throws ErroreStampa.
int32_t StampaCopie(Programma& p, Domande& domande, QWidget* proprietario, const cPrinterPreview& documento,
                    int32_t copie, const std::function<bool(int32_t)>& primaDellaCopia);

// The measures of a sheet and its margins at `dpi` printer pixels an inch.
MisureStampante MisureLayout(const QPageLayout& layout, double dpi);

// A QPrinter set up as the current printer with the program's settings and
// the page set-up kept for that printer.
void ConfiguraQPrinter(const Programma& p, QPrinter& stampante, const QString& nome);
// The margins of `layout` in mm as a printout uses them: never inside its
// unprintable area (its minimum margins).
QMarginsF MarginiUsati(const QPageLayout& layout);
// Keeps the paper and margins of `layout` for that printer's next printouts,
// in memory and in nebu/pagine.txt (false when the file could not be written);
// margins inside the printer's unprintable area are brought out to it.
bool TieniPaginaStampante(Programma& p, const QString& nome, const QPageLayout& layout);
