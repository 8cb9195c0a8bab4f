// The surfaces the print engines draw on and measure with.  Core records and
// lays out; the windows implement these on Qt's painter (a printer, a PDF
// file, the preview picture) and tests implement them with a log.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"

// A failure of a surface (printer unreachable, file not written, bad value),
// with the number the engines' error boxes show.
struct ErroreStampa : std::runtime_error {
    ErroreStampa(int numero, const std::string& descrizione) : std::runtime_error(descrizione), Numero(numero) {}
    int Numero;
};

// A print job that its printer or its PDF file did not take whole: the job is
// over, and `Avviso` is its one message, naming the printer or the file and
// why.  A job of the same run failing after it (the one PDF of several jobs)
// carries no message: the failure was told once.
struct ErroreLavoro : ErroreStampa {
    explicit ErroreLavoro(Messaggio avviso);
    Messaggio Avviso;
    bool GiaSegnalato() const { return Avviso.Titolo.empty(); }
};
// Shows the message of a failed job, unless it was already told.
void SegnalaLavoro(Domande& d, const ErroreLavoro& e);

// Error numbers the engines raise.
enum NumeroErroreStampa : int {
    ErroreArgomento = 5,
    ErroreIndice = 9,
    ErroreTipo = 13,
    ErroreValoreProprieta = 380,
    ErroreStampante = 482,
};
// The standard description of an error number.
std::string DescrizioneErrore(int numero);
[[noreturn]] void SollevaErrore(int numero);

// A picture a report prints (a captured window): the surface knows how to
// paint it; the engines keep it by reference, so a replay paints what it holds
// at that time.  Its own size is given in millimetres.
class SorgenteImmagine {
public:
    virtual ~SorgenteImmagine() = default;
    virtual float LarghezzaMm() const = 0;
    virtual float AltezzaMm() const = 0;
};

// The drawing surface of the command-recording engine: a printer's printable
// area or the preview picture, in millimetres from the printable area's
// top-left corner, y downward.
class Dispositivo {
public:
    virtual ~Dispositivo() = default;

    // Current position: where the next text starts (top-left of its first character).
    virtual float CurrentX() const = 0;
    virtual float CurrentY() const = 0;
    virtual void ImpostaCurrentX(float x) = 0;
    virtual void ImpostaCurrentY(float y) = 0;
    // Prints the text at the current position in the current font and colour,
    // then moves to the left edge (x 0), one line height below the text's top.
    virtual void Stampa(const std::string& testo) = 0;
    // Size of a text in the current font, in mm (the height of one line).
    virtual float TextWidth(const std::string& testo) = 0;
    virtual float TextHeight(const std::string& testo) = 0;
    // Where the ink of a text in the current font ends, from its start, in
    // mm: short of its width by the blanks after its last mark and the room
    // its last character's cell leaves beside the mark.  A device that cannot
    // tell gives the width.
    virtual float FineInchiostro(const std::string& testo) { return TextWidth(testo); }
    // Size of the drawing area in mm.
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

    virtual std::string FontName() const = 0;
    virtual void ImpostaFontName(const std::string& nome) = 0;
    virtual float FontSize() const = 0;  // points
    virtual void ImpostaFontSize(float punti) = 0;
    virtual bool FontBold() const = 0;
    virtual void ImpostaFontBold(bool v) = 0;
    virtual bool FontItalic() const = 0;
    virtual void ImpostaFontItalic(bool v) = 0;
    virtual bool FontUnderline() const = 0;
    virtual void ImpostaFontUnderline(bool v) = 0;
    // Text and line colour, 0x00BBGGRR.
    virtual int32_t ForeColor() const = 0;
    virtual void ImpostaForeColor(int32_t colore) = 0;
    // Line style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside solid.
    virtual int32_t DrawStyle() const = 0;
    virtual void ImpostaDrawStyle(int32_t stile) = 0;
    // Line width in the surface's pixels.
    virtual int32_t DrawWidth() const = 0;
    virtual void ImpostaDrawWidth(int32_t larghezza) = 0;

    // A line in the current style and width, in `colore` (the fore colour when
    // negative); the current position ends at its end point.
    virtual void Linea(float x1, float y1, float x2, float y2, int32_t colore = -1) = 0;
    // A box outline between two corners, with the current pen.
    virtual void Riquadro(float x1, float y1, float x2, float y2) = 0;
    // An arc of centre (cx, cy) and radius r, counter-clockwise from `inizio`
    // to `fine` (radians, 0 along +x, y up on the page).
    virtual void Arco(float cx, float cy, float r, float inizio, float fine) = 0;
    // The picture with its top-left corner at (x, y); a size not above 0 is the picture's own.
    virtual void DipingiImmagine(const SorgenteImmagine& immagine, float x, float y, float larghezza, float altezza) = 0;
    // The text turned counter-clockwise by `gradi` about the current position
    // (its first character cell's top-left corner); the position stays.
    virtual void TestoRuotato(int gradi, const std::string& testo) = 0;
    // Page number of the document being drawn.
    virtual int32_t Pagina() const { return 1; }
};

// The printer object of the command-recording engine: a surface plus the
// document, its settings and the installed printers.
class StampanteMotore : public virtual Dispositivo {
public:
    // Starts the next sheet, ends the document (the job goes out), abandons it.
    virtual void NuovaPagina() = 0;
    virtual void FineDocumento() = 0;
    virtual void AbbandonaDocumento() = 0;
    // True once the printer or its file could not be opened for the document
    // being drawn: nothing more can go to it.
    virtual bool LavoroNonAperto() const { return false; }
    // Physical offset of the printable area from the paper's corner, mm (>= 0).
    virtual float OffsetFisicoX() const = 0;
    virtual float OffsetFisicoY() const = 0;
    // Settings in device-mode codes; a setter answers false when the printer refuses the value.
    virtual int16_t FormatoCarta() const = 0;
    virtual bool ImpostaFormatoCarta(int16_t codice) = 0;
    virtual int16_t Copie() const = 0;
    virtual bool ImpostaCopie(int16_t copie) = 0;
    virtual int16_t Qualita() const = 0;
    virtual bool ImpostaQualita(int16_t qualita) = 0;
    virtual int16_t ModoColore() const = 0;
    virtual bool ImpostaModoColore(int16_t modo) = 0;
    virtual int16_t Orientamento() const = 0;
    virtual bool ImpostaOrientamento(int16_t orientamento) = 0;
    virtual std::string NomeDispositivo() const = 0;
    virtual std::vector<std::string> Fonts() const = 0;
    // The installed printers, in the system's order, and the choice of one
    // as the current printer (false: no such name, nothing changed).
    virtual std::vector<std::string> ElencoStampanti() const = 0;
    virtual bool ScegliStampante(const std::string& nome) = 0;
    // The document-properties dialog of the printer: true when confirmed,
    // with the orientation chosen.
    virtual bool DialogoImpostazioni(int16_t& orientamento) {
        (void)orientamento;
        return false;
    }
};
