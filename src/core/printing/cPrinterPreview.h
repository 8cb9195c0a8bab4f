// The page recorder: a document drawn page by page in the caller's scale
// units, kept in memory as device-pixel operations of the printer page, then
// shown page by page in a preview window or printed.  Bet slips, listings and
// prospects draw through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/printing/Dispositivo.h"

struct StatoStampa;

// A logical font, pen and brush of the printer page (sizes in its pixels).
struct LogFont {
    int32_t Height = 16;  // positive: the cell height
    int32_t Width = 0;
    int32_t Escapement = 0;  // tenths of a degree, counter-clockwise
    int32_t Orientation = 0;
    int32_t Weight = 700;
    bool Italic = false, Underline = false, StrikeOut = false;
    std::string FaceName = "System";  // at most 31 characters
};
struct LogPen {
    int32_t Style = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside frame
    int32_t Width = 0;  // 0 = one pixel
    int32_t Color = 0;
};
struct LogBrush {
    int32_t Style = 0;  // 0 solid, 1 hollow
    int32_t Color = 0xFFFFFF;
};

// A text background colour that paints nothing: the text stands on what is
// drawn under it.
inline constexpr int32_t SfondoTrasparente = -1;

// The drawing state of the page: what a page starts with and what each
// operation draws with.
struct StatoPagina {
    LogFont Font;
    LogPen Penna;
    LogBrush Pennello;
    int32_t ColoreTesto = 0;
    int32_t ColoreSfondo = 0xFFFFFF;
    int32_t Allineamento = 0;  // text alignment flags: right 2, centre 6, bottom 8, baseline 24
    int32_t X = 0, Y = 0;      // current position
};

enum class OpPagina : uint8_t {
    Font,          // Indice: the page's font
    Penna,         // A style, B width, C colour
    Pennello,      // A style, B colour
    ColoreTesto,   // A
    ColoreSfondo,  // A
    Allineamento,  // A
    Sposta,        // A, B
    LineaA,        // A, B: line from the current position
    Rettangolo,    // A, B, C, D
    Ellisse,       // A, B, C, D
    TestoRiquadro, // A, B, C, D; Indice: the page's text
    TestoPunto,    // A, B; Indice: the page's text
    Immagine,      // A, B, C, D destination; Indice: the page's picture
};

struct OperazionePagina {
    OpPagina Tipo;
    int32_t A = 0, B = 0, C = 0, D = 0;
    uint32_t Indice = 0;
};

struct TestoPagina {
    std::string Testo;
    int32_t Formato = 0;  // text-layout flags: centre 1, right 2, vcentre 4, bottom 8, word break 16, no clip 256
};
// A text-layout flag of the program's own: a line wider than its rectangle
// is drawn in a smaller size that fits it (the rectangle's left to its right).
inline constexpr int32_t TestoRiduciAlRiquadro = 0x100000;
struct ImmaginePagina {
    std::shared_ptr<SorgenteImmagine> Sorgente;
    int32_t XSrc = 0, YSrc = 0, LarghezzaSrc = 0, AltezzaSrc = 0;  // source pixels
};

struct PaginaRegistrata {
    StatoPagina Iniziale;
    std::vector<OperazionePagina> Operazioni;
    std::vector<LogFont> Fonts;
    std::vector<TestoPagina> Testi;
    std::vector<ImmaginePagina> Immagini;
};

// What a replay draws, in printer-page pixels, with the state each operation uses.
class DisegnatorePagina {
public:
    virtual ~DisegnatorePagina() = default;
    virtual void Linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const StatoPagina& s) = 0;
    virtual void Rettangolo(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) = 0;
    virtual void Ellisse(int32_t l, int32_t t, int32_t r, int32_t b, const StatoPagina& s) = 0;
    virtual void TestoRiquadro(int32_t l, int32_t t, int32_t r, int32_t b, const TestoPagina& testo,
                               const StatoPagina& s) = 0;
    virtual void TestoPunto(int32_t x, int32_t y, const std::string& testo, const StatoPagina& s) = 0;
    virtual void Immagine(int32_t x, int32_t y, int32_t larghezza, int32_t altezza, const ImmaginePagina& immagine) = 0;
};

// Plays a page from its initial state, so it looks the same wherever it is drawn.
void RiproduciPagina(const PaginaRegistrata& pagina, DisegnatorePagina& disegnatore);

// The printer as the recorder sees it.
struct MisureStampante {
    float LarghezzaMm = 0, AltezzaMm = 0;            // printable area
    int32_t LarghezzaPixel = 0, AltezzaPixel = 0;    // printable area in printer pixels
    float DpiX = 0, DpiY = 0;                        // printer pixels per inch
    float OffsetXMm = 0, OffsetYMm = 0;              // printable area from the paper's corner
    float CartaLarghezzaMm = 0, CartaAltezzaMm = 0;  // the whole sheet
    float DpiSchermo = 96;                           // pixels per inch of the screen
};
struct MetricheFont {
    int32_t LarghezzaMedia = 0;  // average character width
    int32_t Altezza = 0;
    int32_t InterlineaEsterna = 0;
};
class cPrinterPreview;
class StampantePagine {
public:
    virtual ~StampantePagine() = default;
    // Throws ErroreStampa when there is no printer to measure.
    virtual MisureStampante Misure() = 0;
    virtual int16_t Orientamento() const = 0;
    virtual bool ImpostaOrientamento(int16_t orientamento) = 0;
    // Metrics of a font in printer pixels.
    virtual MetricheFont Metriche(const LogFont& font) = 0;
    // The width the printer's glyphs give `testo` in `font`, in printer pixels;
    // 0 from a printer without glyphs to measure (the text is taken to fit).
    virtual int32_t LarghezzaTesto(const LogFont& font, const std::string& testo);
    // Prints the pages, in this order, as one job: true once the job ended
    // whole, false when nothing was printed (no file chosen for a PDF);
    // throws ErroreStampa on a failure (ErroreLavoro when the printer or the
    // file did not take the job).
    virtual bool StampaPagine(const cPrinterPreview& documento, const std::vector<int32_t>& pagine) = 0;
};

class cPrinterPreview {
public:
    cPrinterPreview(StampantePagine& stampante, Domande& domande, StatoStampa& stato);

    // Document.
    void StartDoc();
    void NewPage();
    void EndDoc();
    void ShowReport();
    void ShowPage(int32_t pagina);
    // True once the job ended whole; a failure is told once and sets StampaAnnullata.
    bool PrintReport();
    bool PrintPage(std::optional<int32_t> pagina = std::nullopt);
    int32_t Pages() const { return pagine_; }
    int32_t Page() const { return pagina_; }
    bool DocOpen() const { return docOpen_; }
    bool DocClosed() const { return docClosed_; }
    // Told when ShowPage changes the page shown.
    std::function<void()> PaginaCambiata;

    void Orientation(int32_t orientamento);
    int32_t Orientation() const { return orientamento_; }
    // Maps the printable area to that range.
    void ScaleMode(int16_t left, int16_t top, int16_t right, int16_t bottom);
    // Maps the range to `larghezzaMm` x `altezzaMm` from the printable area's
    // corner, whatever the printer's margins: a unit is the same length on
    // every printer.
    void ScaleModeMm(int16_t left, int16_t top, int16_t right, int16_t bottom, float larghezzaMm, float altezzaMm);
    void ScaleMode2(int16_t left, int16_t top, int16_t right, int16_t bottom);
    int16_t ScaleLeft() const { return scaleLeft_; }
    int16_t ScaleTop() const { return scaleTop_; }
    int16_t ScaleRight() const { return scaleRight_; }
    int16_t ScaleBottom() const { return scaleBottom_; }
    int16_t ScaleWidth() const { return scaleWidth_; }
    int16_t ScaleHeight() const { return scaleHeight_; }
    void PageWidth(int32_t v) { if (docOpen_) pageWidth_ = v; }
    int32_t PageWidth() const { return pageWidth_; }
    void PageHeight(int32_t v) { if (docOpen_) pageHeight_ = v; }
    int32_t PageHeight() const { return pageHeight_; }

    // Drawing state.
    void FontName(const std::string& nome);
    const std::string& FontName() const { return fontName_; }
    void FontSize(int16_t punti);
    int16_t FontSize() const { return fontSize_; }
    void FontBold(bool v);
    bool FontBold() const { return fontBold_; }
    void FontItalic(bool v);
    bool FontItalic() const { return fontItalic_; }
    void FontUnderLine(bool v);
    bool FontUnderLine() const { return fontUnderLine_; }
    void FontStrikethru(bool v);
    bool FontStrikethru() const { return fontStrikethru_; }
    void FontAngle(int32_t decimi);
    int32_t FontAngle() const { return fontAngle_; }
    void ForeColor(int32_t colore);
    int32_t ForeColor() const { return foreColor_; }
    void backColor(int32_t colore);
    int32_t backColor() const { return backColor_; }
    void Alignment(int32_t flag);
    int32_t Alignment() const { return alignment_; }
    void LineStyle(int32_t stile);
    int32_t LineStyle() const { return lineStyle_; }
    void LineWidth(int32_t larghezza);
    int32_t LineWidth() const { return lineWidth_; }
    void LineColor(int32_t colore);
    int32_t LineColor() const { return lineColor_; }
    void FillColor(int32_t colore);
    int32_t FillColor() const { return fillColor_; }
    int16_t FillStyle() const { return 0; }
    void CurrentX(int32_t x);
    int32_t CurrentX() const;
    void CurrentY(int32_t y);
    int32_t CurrentY() const;

    // Drawing.
    int32_t TextWidth(const std::string& testo);
    // The width the printer's own glyphs give the text, in scale units: what a
    // text must fit in to be printed whole (TextWidth is the layout's estimate).
    int32_t LarghezzaTesto(const std::string& testo);
    int32_t TextHeight(const std::string& testo = {});
    int16_t DrawCircle(bool pieno, int32_t cx, int32_t cy, int32_t raggio, std::optional<int32_t> foreColor = {},
                       std::optional<int32_t> backColor = {});
    int16_t DrawEllipse(bool pieno, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        std::optional<int32_t> foreColor = {}, std::optional<int32_t> backColor = {});
    int16_t DrawRect(bool pieno, int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::optional<int32_t> foreColor = {},
                     std::optional<int32_t> backColor = {});
    void DrawText(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& testo, int32_t formattazione,
                  std::optional<int32_t> foreColor = {}, std::optional<int32_t> backColor = {});
    void PrintOut(int32_t x, int32_t y, const std::string& testo, std::optional<int32_t> foreColor = {},
                  std::optional<int32_t> backColor = {});
    int16_t DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::optional<int32_t> foreColor = {});
    void Move(int32_t x, int32_t y);
    void ClearPage();
    // Copies the rectangle of a picture (source pixels, taken as screen pixels)
    // at (X, Y), enlarged by sx, sy, keeping its physical size on the printer.
    void Stretch(std::shared_ptr<SorgenteImmagine> sorgente, int32_t X, int32_t Y, int32_t XSrc, int32_t YSrc,
                 int32_t SrcW, int32_t SrcH, float sx, float sy);

    // The recorded pages (1-based) and what they were measured on.
    const PaginaRegistrata& Pagina(int32_t n) const { return registrate_[static_cast<std::size_t>(n - 1)]; }
    const MisureStampante& Misure() const { return misure_; }
    // Device pixels <-> scale units of the printer page.
    void ScaleToDevice(int32_t& x, int32_t& y) const;
    void DeviceToScale(int32_t& x, int32_t& y) const;

private:
    void ImpostaScala(int16_t left, int16_t top, int16_t right, int16_t bottom, double pixelX, double pixelY);
    void Registra(OpPagina tipo, int32_t a = 0, int32_t b = 0, int32_t c = 0, int32_t d = 0, uint32_t indice = 0);
    void CambiaFont(const std::function<void(LogFont&)>& modifica);
    void CambiaPenna(const std::function<void(LogPen&)>& modifica);
    void ImpostaPennello(const LogBrush& b);
    int16_t Forma(OpPagina tipo, bool pieno, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  std::optional<int32_t> foreColor, std::optional<int32_t> backColor);
    void ColoriTesto(std::optional<int32_t> foreColor, std::optional<int32_t> backColor);
    void SegnalaErroreStampante();
    bool StampaLavoro(const std::vector<int32_t>& pagine);
    PaginaRegistrata& Corrente() { return registrate_.back(); }

    StampantePagine& stampante_;
    Domande& domande_;
    StatoStampa& stato_;
    MisureStampante misure_;
    bool docOpen_ = false, docClosed_ = false;
    int32_t pagina_ = 0, pagine_ = 0;
    int32_t orientamento_ = 0;
    struct Scala {
        float Fattore = 1, Offset = 0;
    } scalaX_, scalaY_;
    int16_t scaleLeft_ = 0, scaleTop_ = 0, scaleRight_ = 0, scaleBottom_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    int32_t pageWidth_ = 0, pageHeight_ = 0;
    StatoPagina dc_;  // the state of the page being recorded
    std::vector<PaginaRegistrata> registrate_;

    std::string fontName_;
    int16_t fontSize_ = 0;
    bool fontBold_ = false, fontItalic_ = false, fontUnderLine_ = false, fontStrikethru_ = false;
    int32_t fontAngle_ = 0;
    int32_t foreColor_ = 0, backColor_ = 0, alignment_ = 0;
    int32_t lineStyle_ = 0, lineWidth_ = 0, lineColor_ = 0, fillColor_ = 0;
};

// Font cell height in pixels of `punti` points at `dpi` pixels per inch.
int32_t AltezzaFont(int32_t punti, float dpi);
