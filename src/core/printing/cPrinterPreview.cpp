/*
 * Turns drawing calls in scale units into lists of device-pixel operations, one list per page, and
 * plays such a list back through a DisegnatorePagina. StartDoc measures the printer and makes the
 * first page; state and drawing calls then append to the last page, NewPage adds another, and
 * EndDoc opens the way to showing and printing. dc_ ties recording to replay: it follows the state
 * RiproduciPagina will have reached at the same operation, so a setter that records a change must
 * update dc_ too. Printer failures end in one message and in StampaAnnullata.
 */
#include "core/printing/cPrinterPreview.h"

#include <cmath>

#include "core/printing/StatoStampa.h"
#include "core/printing/TestoStampa.h"

namespace {
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Scale conversions, circle boxes, text widths and font heights follow this rule.
int32_t Pari(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
}  // namespace

int32_t AltezzaFont(int32_t punti, float dpi) {
    // The height the printer's font mapper is asked for: points to pixels
    // (rounded half away from zero), then an odd result grows by one.
    const auto pixel = std::llround(static_cast<double>(punti) * std::nearbyint(dpi) / 72.0);
    // The added half makes a tie that goes to the even side. 10 points at 600 dpi are 83 pixels,
    // and 83.5 becomes 84; 12 points at 300 dpi are 50, and 50.5 falls back to 50.
    return Pari(static_cast<double>(pixel) + 0.5);
}

void RiproduciPagina(const PaginaRegistrata& pagina, DisegnatorePagina& d) {
    // The replay changes its own copy of the state, so the page stays as recorded and can be
    // played again.
    StatoPagina s = pagina.Iniziale;
    for (const OperazionePagina& op : pagina.Operazioni) {
        switch (op.Tipo) {
        // Indice counts within this page's own tables; an index from another page would pick the
        // wrong entry.
        case OpPagina::Font: s.Font = pagina.Fonts[op.Indice]; break;
        case OpPagina::Penna: s.Penna = LogPen{op.A, op.B, op.C}; break;
        case OpPagina::Pennello: s.Pennello = LogBrush{op.A, op.B}; break;
        case OpPagina::ColoreTesto: s.ColoreTesto = op.A; break;
        case OpPagina::ColoreSfondo: s.ColoreSfondo = op.A; break;
        case OpPagina::Allineamento: s.Allineamento = op.A; break;
        case OpPagina::Sposta:
            s.X = op.A;
            s.Y = op.B;
            break;
        // The end of a line becomes the current position, so consecutive LineaA operations join
        // up. Shapes, texts and pictures leave the position where it was.
        case OpPagina::LineaA:
            d.Linea(s.X, s.Y, op.A, op.B, s);
            s.X = op.A;
            s.Y = op.B;
            break;
        case OpPagina::Rettangolo: d.Rettangolo(op.A, op.B, op.C, op.D, s); break;
        case OpPagina::Ellisse: d.Ellisse(op.A, op.B, op.C, op.D, s); break;
        case OpPagina::TestoRiquadro: d.TestoRiquadro(op.A, op.B, op.C, op.D, pagina.Testi[op.Indice], s); break;
        case OpPagina::TestoPunto: d.TestoPunto(op.A, op.B, pagina.Testi[op.Indice].Testo, s); break;
        case OpPagina::Immagine: d.Immagine(op.A, op.B, op.C, op.D, pagina.Immagini[op.Indice]); break;
        }
    }
}

cPrinterPreview::cPrinterPreview(StampantePagine& stampante, Domande& domande, StatoStampa& stato)
    : stampante_(stampante), domande_(domande), stato_(stato) {}

// The general message, for failures that bring no wording of their own. Within this class the flag
// it sets is cleared only by StartDoc.
void cPrinterPreview::SegnalaErroreStampante() {
    Casella c;
    c.Icona = IconaCasella::Esclamazione;
    c.Titolo = "Errore Stampante:";
    c.Testo = MessaggioErroreStampante();
    domande_.MostraCasella(c);
    stato_.StampaAnnullata = true;
}

// ---- document -------------------------------------------------------------

void cPrinterPreview::StartDoc() {
    if (docOpen_) return;
    // Set before the printer is measured, because ScaleMode below does nothing while the document
    // is not open.
    docOpen_ = true;
    stato_.StampaAnnullata = false;  // a new document starts clean
    try {
        orientamento_ = stampante_.Orientamento();
        misure_ = stampante_.Misure();
        if (misure_.LarghezzaPixel <= 0 || misure_.AltezzaPixel <= 0 || misure_.DpiX <= 0 || misure_.DpiY <= 0)
            SollevaErrore(ErroreStampante);
        dc_ = StatoPagina{};
        registrate_.clear();
        // The first page keeps the default state as its start, so a replay needs nothing from
        // outside the page.
        registrate_.emplace_back().Iniziale = dc_;
        pagina_ = 1;
        pagine_ = 1;
        // The starting scale is one unit per printer pixel (factor 1, offset 0), until the caller
        // sets another.
        ScaleMode(0, 0, static_cast<int16_t>(misure_.LarghezzaPixel), static_cast<int16_t>(misure_.AltezzaPixel));
    } catch (const std::exception&) {
        // The document stays open with no page: nothing is recorded, and a
        // further StartDoc on this recorder does nothing.
        registrate_.clear();
        SegnalaErroreStampante();
    }
}

void cPrinterPreview::NewPage() {
    if (!docOpen_ || registrate_.empty()) return;
    // The next page starts with the state the page before ended with, but at
    // the top-left corner and with the default alignment.
    dc_.Allineamento = 0;
    dc_.X = dc_.Y = 0;
    // Operations go only to the last page, so this one is finished and its spare capacity can be
    // given back.
    Corrente().Operazioni.shrink_to_fit();
    // The new page's start holds the whole current font, so its own font table can begin empty.
    // Adding a page may move the others in memory: a reference obtained from Pagina does not
    // outlive this call.
    registrate_.emplace_back().Iniziale = dc_;
    ++pagina_;
    ++pagine_;
}

void cPrinterPreview::EndDoc() {
    if (!docOpen_) return;
    docOpen_ = false;
    // Showing and printing test this flag, not docOpen_, so they do nothing before the first
    // EndDoc.
    docClosed_ = true;
    if (!registrate_.empty()) Corrente().Operazioni.shrink_to_fit();
}

// Only goes back to page 1; PaginaCambiata is not called here.
void cPrinterPreview::ShowReport() {
    if (docClosed_) pagina_ = 1;
}

void cPrinterPreview::ShowPage(int32_t pagina) {
    if (!docClosed_ || pagina < 1 || pagina > pagine_) return;
    pagina_ = pagina;
    // Called after pagina_ is set, so the listener already reads the new number from Page(). It is
    // also called when the page asked for is the one already shown.
    if (PaginaCambiata) PaginaCambiata();
}

// Runs one print job and turns an exception into a message and a false result. A false that comes
// from StampaPagine itself passes through with no message and leaves StampaAnnullata alone.
bool cPrinterPreview::StampaLavoro(const std::vector<int32_t>& pagine) {
    try {
        return stampante_.StampaPagine(*this, pagine);
    } catch (const ErroreLavoro& e) {
        // The printer or the file said what failed: that is the one message.
        SegnalaLavoro(domande_, e);
        stato_.StampaAnnullata = true;
    } catch (const std::exception&) {
        // This call also sets StampaAnnullata, so both failure paths leave the flag raised.
        SegnalaErroreStampante();
    }
    return false;
}

bool cPrinterPreview::PrintReport() {
    if (!docClosed_ || pagine_ < 1) return false;
    std::vector<int32_t> tutte;
    for (int32_t p = 1; p <= pagine_; ++p) tutte.push_back(p);
    return StampaLavoro(tutte);
}

bool cPrinterPreview::PrintPage(std::optional<int32_t> pagina) {
    if (!docClosed_) return false;
    // With no page given, the page currently shown is printed; pagina_ itself does not change.
    const int32_t n = pagina.value_or(pagina_);
    if (n < 1 || n > pagine_) return false;
    return StampaLavoro({n});
}

// Accepted only before the document starts, since StartDoc measures the page and the recorded
// pixels depend on those measures. StartDoc then replaces orientamento_ with what the printer
// reports.
void cPrinterPreview::Orientation(int32_t orientamento) {
    if (docOpen_ || docClosed_) return;
    stampante_.ImpostaOrientamento(static_cast<int16_t>(orientamento));
    orientamento_ = orientamento;
}

// ---- scale ----------------------------------------------------------------

void cPrinterPreview::ScaleMode(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    ImpostaScala(left, top, right, bottom, misure_.LarghezzaPixel, misure_.AltezzaPixel);
}

void cPrinterPreview::ScaleModeMm(int16_t left, int16_t top, int16_t right, int16_t bottom, float larghezzaMm,
                                  float altezzaMm) {
    // Millimetres become pixels through the resolution: 127 mm at 600 dpi are 3000 pixels, so a
    // range of 0 to 1000 gets 3 pixels per unit.
    ImpostaScala(left, top, right, bottom, static_cast<double>(misure_.DpiX) * larghezzaMm / 25.4,
                 static_cast<double>(misure_.DpiY) * altezzaMm / 25.4);
}

// `pixelX` x `pixelY` device pixels span the range.
void cPrinterPreview::ImpostaScala(int16_t left, int16_t top, int16_t right, int16_t bottom, double pixelX,
                                   double pixelY) {
    if (!docOpen_) return;
    // Spans are held in 16 bits, so the two bounds must lie no more than 32767 units apart.
    const auto dy = static_cast<int16_t>(bottom - top);
    const auto dx = static_cast<int16_t>(right - left);
    // Two equal bounds leave that axis as it was.
    if (dy != 0) {
        // The factor is pixels per unit, and the offset brings the first bound to pixel 0. With
        // top 1000 and bottom 0 on 7000 pixels the factor is -7 and the offset 7000: unit 1000
        // lands on pixel 0, unit 0 on pixel 7000, and y grows upward.
        scalaY_.Fattore = static_cast<float>(pixelY / dy);
        scalaY_.Offset = -scalaY_.Fattore * top;
    }
    if (dx != 0) {
        scalaX_.Fattore = static_cast<float>(pixelX / dx);
        scalaX_.Offset = -scalaX_.Fattore * left;
    }
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleRight_ = right;
    scaleBottom_ = bottom;
    scaleWidth_ = dx;
    scaleHeight_ = dy;
}

// Changes only the bounds that the getters report and ClearPage covers; factors and offsets stay,
// so coordinates still land on the same pixels.
void cPrinterPreview::ScaleMode2(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    if (!docOpen_) return;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleRight_ = right;
    scaleBottom_ = bottom;
    scaleWidth_ = static_cast<int16_t>(right - left);
    scaleHeight_ = static_cast<int16_t>(bottom - top);
}

// Converts in place, so the caller's variables hold pixels afterwards; converting them twice would
// scale them twice.
void cPrinterPreview::ScaleToDevice(int32_t& x, int32_t& y) const {
    x = Pari(static_cast<double>(scalaX_.Fattore) * x + scalaX_.Offset);
    y = Pari(static_cast<double>(scalaY_.Fattore) * y + scalaY_.Offset);
}

void cPrinterPreview::DeviceToScale(int32_t& x, int32_t& y) const {
    x = Pari((x - static_cast<double>(scalaX_.Offset)) / scalaX_.Fattore);
    y = Pari((y - static_cast<double>(scalaY_.Offset)) / scalaY_.Fattore);
}

// ---- drawing state --------------------------------------------------------

void cPrinterPreview::Registra(OpPagina tipo, int32_t a, int32_t b, int32_t c, int32_t d, uint32_t indice) {
    Corrente().Operazioni.push_back(OperazionePagina{tipo, a, b, c, d, indice});
}

// Starts from the font in dc_, not from the page's table, so the first change on a new page keeps
// the attributes carried over. Each call adds a whole font to the table: setting name, size and
// weight makes three entries and three operations.
void cPrinterPreview::CambiaFont(const std::function<void(LogFont&)>& modifica) {
    LogFont f = dc_.Font;
    modifica(f);
    auto& fonts = Corrente().Fonts;
    fonts.push_back(f);
    dc_.Font = std::move(f);
    Registra(OpPagina::Font, 0, 0, 0, 0, static_cast<uint32_t>(fonts.size() - 1));
}

void cPrinterPreview::FontName(const std::string& nome) {
    if (!docOpen_ || registrate_.empty()) return;
    CambiaFont([&](LogFont& f) {
        const auto caratteri = CaratteriTesto(nome);
        f.FaceName.clear();
        // Counts code points, not bytes, so the cut at 31 cannot split a UTF-8 character.
        // FontName() still returns the full name.
        for (std::size_t i = 0; i < caratteri.size() && i < 31; ++i) f.FaceName += caratteri[i];
    });
    fontName_ = nome;
}

void cPrinterPreview::FontSize(int16_t punti) {
    if (!docOpen_ || registrate_.empty()) return;
    CambiaFont([&](LogFont& f) {
        // The size becomes pixels here, at the printer's vertical resolution; fontSize_ keeps the
        // points.
        f.Height = AltezzaFont(punti, misure_.DpiY);
        f.Width = 0;
    });
    fontSize_ = punti;
}

void cPrinterPreview::FontBold(bool v) {
    if (!docOpen_ || registrate_.empty()) return;
    // A document starts from weight 700, the LogFont default, so its text is bold until this is
    // called with false.
    CambiaFont([&](LogFont& f) { f.Weight = v ? 700 : 400; });
    fontBold_ = v;
}

void cPrinterPreview::FontItalic(bool v) {
    if (!docOpen_ || registrate_.empty()) return;
    CambiaFont([&](LogFont& f) { f.Italic = v; });
    fontItalic_ = v;
}

void cPrinterPreview::FontUnderLine(bool v) {
    if (!docOpen_ || registrate_.empty()) return;
    CambiaFont([&](LogFont& f) { f.Underline = v; });
    fontUnderLine_ = v;
}

void cPrinterPreview::FontStrikethru(bool v) {
    if (!docOpen_ || registrate_.empty()) return;
    CambiaFont([&](LogFont& f) { f.StrikeOut = v; });
    fontStrikethru_ = v;
}

void cPrinterPreview::FontAngle(int32_t decimi) {
    if (!docOpen_ || registrate_.empty()) return;
    // Both angles change together, so the characters turn with their baseline. The unit is a tenth
    // of a degree: 900 is a quarter turn counter-clockwise.
    CambiaFont([&](LogFont& f) { f.Escapement = f.Orientation = decimi; });
    fontAngle_ = decimi;
}

// A pen fits in the operation's three numbers, so unlike a font it needs no table. The whole pen
// is recorded even when one field changes.
void cPrinterPreview::CambiaPenna(const std::function<void(LogPen&)>& modifica) {
    modifica(dc_.Penna);
    Registra(OpPagina::Penna, dc_.Penna.Style, dc_.Penna.Width, dc_.Penna.Color);
}

void cPrinterPreview::LineStyle(int32_t stile) {
    if (!docOpen_ || registrate_.empty()) return;
    CambiaPenna([&](LogPen& p) { p.Style = stile; });
    lineStyle_ = stile;
}

void cPrinterPreview::LineWidth(int32_t larghezza) {
    if (!docOpen_ || registrate_.empty()) return;
    // The width is taken as printer pixels: the scale does not apply to it.
    CambiaPenna([&](LogPen& p) { p.Width = larghezza; });
    lineWidth_ = larghezza;
}

void cPrinterPreview::LineColor(int32_t colore) {
    if (!docOpen_ || registrate_.empty()) return;
    CambiaPenna([&](LogPen& p) { p.Color = colore; });
    lineColor_ = colore;
}

void cPrinterPreview::ImpostaPennello(const LogBrush& b) {
    // Forma sets the brush for every shape, so this test saves an operation when consecutive
    // shapes share the same fill.
    if (b.Style == dc_.Pennello.Style && b.Color == dc_.Pennello.Color) return;
    dc_.Pennello = b;
    Registra(OpPagina::Pennello, b.Style, b.Color);
}

void cPrinterPreview::FillColor(int32_t colore) {
    if (!docOpen_ || registrate_.empty()) return;
    // Keeps the style the last shape left, solid or hollow; fillColor_ is the fill of later shapes
    // that bring no colour of their own.
    ImpostaPennello(LogBrush{dc_.Pennello.Style, colore});
    fillColor_ = colore;
}

void cPrinterPreview::ForeColor(int32_t colore) {
    if (!docOpen_ || registrate_.empty()) return;
    dc_.ColoreTesto = colore;
    Registra(OpPagina::ColoreTesto, colore);
    foreColor_ = colore;
}

void cPrinterPreview::backColor(int32_t colore) {
    if (!docOpen_ || registrate_.empty()) return;
    dc_.ColoreSfondo = colore;
    Registra(OpPagina::ColoreSfondo, colore);
    backColor_ = colore;
}

void cPrinterPreview::Alignment(int32_t flag) {
    if (!docOpen_ || registrate_.empty()) return;
    dc_.Allineamento = flag;
    Registra(OpPagina::Allineamento, flag);
    alignment_ = flag;
}

// The position is kept in pixels, so both coordinates go to scale units, x is replaced, and both
// come back. The untouched y is thereby rounded to the nearest whole unit.
void cPrinterPreview::CurrentX(int32_t x) {
    if (!docOpen_ || registrate_.empty()) return;
    int32_t px = dc_.X, py = dc_.Y;
    DeviceToScale(px, py);
    px = x;
    ScaleToDevice(px, py);
    dc_.X = px;
    dc_.Y = py;
    Registra(OpPagina::Sposta, px, py);
}

void cPrinterPreview::CurrentY(int32_t y) {
    if (!docOpen_ || registrate_.empty()) return;
    int32_t px = dc_.X, py = dc_.Y;
    DeviceToScale(px, py);
    py = y;
    ScaleToDevice(px, py);
    dc_.X = px;
    dc_.Y = py;
    Registra(OpPagina::Sposta, px, py);
}

int32_t cPrinterPreview::CurrentX() const {
    int32_t x = dc_.X, y = dc_.Y;
    DeviceToScale(x, y);
    return x;
}

int32_t cPrinterPreview::CurrentY() const {
    int32_t x = dc_.X, y = dc_.Y;
    DeviceToScale(x, y);
    return y;
}

// ---- drawing ----------------------------------------------------------------

int32_t StampantePagine::LarghezzaTesto(const LogFont&, const std::string&) { return 0; }

// Estimates the width from the average character: A to Z count one and a half, other characters
// one.
int32_t cPrinterPreview::TextWidth(const std::string& testo) {
    if (!docOpen_ || registrate_.empty()) return 0;
    const MetricheFont m = stampante_.Metriche(dc_.Font);
    double somma = 0;
    for (const std::string& c : CaratteriTesto(testo)) {
        const bool maiuscola = c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z';
        // Rounded after each character, not once at the end. With an average of 7, "AB" goes 10.5
        // to 10, then 20.5 to 20.
        somma = std::nearbyint(somma + (maiuscola ? 1.5 : 1.0) * m.LarghezzaMedia);
    }
    // The offset of the scale is part of each converted point, so the origin is converted too and
    // subtracted, which leaves a pure length.
    int32_t x1 = static_cast<int32_t>(somma), y1 = 0, x0 = 0, y0 = 0;
    DeviceToScale(x1, y1);
    DeviceToScale(x0, y0);
    return x1 - x0;
}

int32_t cPrinterPreview::LarghezzaTesto(const std::string& testo) {
    if (!docOpen_ || registrate_.empty()) return 0;
    int32_t x1 = stampante_.LarghezzaTesto(dc_.Font, testo), y1 = 0, x0 = 0, y0 = 0;
    DeviceToScale(x1, y1);
    DeviceToScale(x0, y0);
    return x1 - x0;
}

// The height of one line in the current font, whatever the text. Where y grows upward the result
// is negative.
int32_t cPrinterPreview::TextHeight(const std::string&) {
    if (!docOpen_ || registrate_.empty()) return 0;
    const MetricheFont m = stampante_.Metriche(dc_.Font);
    int32_t x1 = 0, y1 = m.Altezza + m.InterlineaEsterna, x0 = 0, y0 = 0;
    DeviceToScale(x1, y1);
    DeviceToScale(x0, y0);
    return y1 - y0;
}

int16_t cPrinterPreview::Forma(OpPagina tipo, bool pieno, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               std::optional<int32_t> foreColor, std::optional<int32_t> backColor) {
    if (!docOpen_ || registrate_.empty()) return 0;
    // The outline colour goes through LineColor and so stays for later lines and shapes, while a
    // given backColor fills this shape only and leaves fillColor_ alone.
    if (foreColor) LineColor(*foreColor);
    ImpostaPennello(LogBrush{pieno ? 0 : 1, backColor.value_or(fillColor_)});
    ScaleToDevice(x1, y1);
    ScaleToDevice(x2, y2);
    Registra(tipo, x1, y1, x2, y2);
    return 0;
}

int16_t cPrinterPreview::DrawCircle(bool pieno, int32_t cx, int32_t cy, int32_t raggio,
                                    std::optional<int32_t> foreColor, std::optional<int32_t> backColor) {
    // `raggio` is the diameter: the box reaches half of it on each side.
    const double mezzo = raggio / 2.0;
    // The box is rounded in scale units before scaling, so odd diameters shift: centre 10 and
    // diameter 5 give 7.5 and 12.5, which become 8 and 12.
    return Forma(OpPagina::Ellisse, pieno, Pari(cx - mezzo), Pari(cy - mezzo), Pari(cx + mezzo), Pari(cy + mezzo),
                 foreColor, backColor);
}

int16_t cPrinterPreview::DrawEllipse(bool pieno, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                     std::optional<int32_t> foreColor, std::optional<int32_t> backColor) {
    return Forma(OpPagina::Ellisse, pieno, x1, y1, x2, y2, foreColor, backColor);
}

int16_t cPrinterPreview::DrawRect(bool pieno, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                  std::optional<int32_t> foreColor, std::optional<int32_t> backColor) {
    return Forma(OpPagina::Rettangolo, pieno, x1, y1, x2, y2, foreColor, backColor);
}

// Colours given with a text remain in force for later texts; an absent one leaves the current
// colour.
void cPrinterPreview::ColoriTesto(std::optional<int32_t> foreColor, std::optional<int32_t> backColor) {
    if (foreColor) ForeColor(*foreColor);
    if (backColor) this->backColor(*backColor);
}

void cPrinterPreview::DrawText(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& testo,
                               int32_t formattazione, std::optional<int32_t> foreColor,
                               std::optional<int32_t> backColor) {
    if (!docOpen_ || registrate_.empty()) return;
    ScaleToDevice(x1, y1);
    ScaleToDevice(x2, y2);
    // The colours must be recorded before the text, because the replay draws each operation with
    // the state reached so far.
    ColoriTesto(foreColor, backColor);
    auto& testi = Corrente().Testi;
    // The text and its layout flags are stored as given; wrapping and fitting are left to whoever
    // draws the replay.
    testi.push_back(TestoPagina{testo, formattazione});
    Registra(OpPagina::TestoRiquadro, x1, y1, x2, y2, static_cast<uint32_t>(testi.size() - 1));
}

void cPrinterPreview::PrintOut(int32_t x, int32_t y, const std::string& testo, std::optional<int32_t> foreColor,
                               std::optional<int32_t> backColor) {
    if (!docOpen_ || registrate_.empty()) return;
    ScaleToDevice(x, y);
    ColoriTesto(foreColor, backColor);
    auto& testi = Corrente().Testi;
    testi.push_back(TestoPagina{testo, 0});
    // Only the point is recorded: the replay hands over the alignment in force, and the current
    // position does not move.
    Registra(OpPagina::TestoPunto, x, y, 0, 0, static_cast<uint32_t>(testi.size() - 1));
}

int16_t cPrinterPreview::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::optional<int32_t> foreColor) {
    if (!docOpen_ || registrate_.empty()) return 0;
    if (foreColor) LineColor(*foreColor);
    ScaleToDevice(x1, y1);
    ScaleToDevice(x2, y2);
    // LineaA starts from the current position, so the start point has to be recorded first. dc_
    // then takes the end point, as the replay will.
    Registra(OpPagina::Sposta, x1, y1);
    Registra(OpPagina::LineaA, x2, y2);
    dc_.X = x2;
    dc_.Y = y2;
    return 0;
}

void cPrinterPreview::Move(int32_t x, int32_t y) {
    if (!docOpen_ || registrate_.empty()) return;
    ScaleToDevice(x, y);
    dc_.X = x;
    dc_.Y = y;
    Registra(OpPagina::Sposta, x, y);
}

// Paints a white rectangle over the scale bounds; earlier operations stay in the page beneath it.
// The two colours are saved first because LineColor and FillColor overwrite them.
void cPrinterPreview::ClearPage() {
    const int32_t linea = lineColor_, riempimento = fillColor_;
    LineColor(0xFFFFFF);
    FillColor(0xFFFFFF);
    DrawRect(true, scaleLeft_, scaleTop_, scaleRight_, scaleBottom_);
    LineColor(linea);
    FillColor(riempimento);
}

void cPrinterPreview::Stretch(std::shared_ptr<SorgenteImmagine> sorgente, int32_t X, int32_t Y, int32_t XSrc,
                              int32_t YSrc, int32_t SrcW, int32_t SrcH, float sx, float sy) {
    if (!docOpen_ || registrate_.empty() || !sorgente) return;
    ScaleToDevice(X, Y);
    // The size comes from the resolutions, not from the scale: at 600 dpi against a 96 dpi screen
    // the ratio is 6.25, so 200 source pixels at sx 1 take 1250 printer pixels. Only the corner
    // follows the scale.
    const float rapportoX = misure_.DpiX / misure_.DpiSchermo;
    const float rapportoY = misure_.DpiY / misure_.DpiSchermo;
    const int32_t larghezza = Pari(static_cast<double>(rapportoX) * SrcW * sx);
    const int32_t altezza = Pari(static_cast<double>(rapportoY) * SrcH * sy);
    auto& immagini = Corrente().Immagini;
    // The page shares ownership of the picture, so the source lives at least as long as the
    // recorded page that replays it.
    immagini.push_back(ImmaginePagina{std::move(sorgente), XSrc, YSrc, SrcW, SrcH});
    Registra(OpPagina::Immagine, X, Y, larghezza, altezza, static_cast<uint32_t>(immagini.size() - 1));
}
