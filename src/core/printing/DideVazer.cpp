/*
 * Draws text, shapes and pictures at page coordinates in millimetres, either straight on the
 * current device or into recorded pages that are replayed later. While a preview document is being
 * recorded, a drawing call ends as a command of the open page; NewPage closes that page, and
 * EndDoc hands the pages to the host and then drops them. A replay switches recording off and
 * sends the stored commands through the same drawing methods, which then reach the preview
 * surface, the printer or a measuring device. The recording flag, the current device and the area
 * offsets decide where a call ends up and are shared by these paths.
 */
#include "core/printing/DideVazer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/printing/StatoStampa.h"
#include "core/printing/TestoStampa.h"

// In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t ArrotondaPari(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// A result below 1 falls back to the unscaled value, so a thin line does not vanish at a small
// zoom: 12 at 150 gives 18, but 1 at 50 would give 0.5 and stays 1.
double ScalaPercentuale(double v, int32_t percentuale) {
    const double scalato = v + v * (percentuale - 100) / 100.0;
    return scalato >= 1 ? scalato : v;
}

namespace {

// Conversions of a recorded parameter to the type of the operation's parameter.
template <typename T>
T Converti(const ValoreComando& v) {
    // A text parameter must have been recorded as text; a number is not turned into one.
    if constexpr (std::is_same_v<T, std::string>) {
        if (auto s = std::get_if<std::string>(&v)) return *s;
        SollevaErrore(ErroreTipo);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<SorgenteImmagine>>) {
        // A null picture is refused like a wrong type, so a replay never hands one to
        // PrintPicture.
        if (auto s = std::get_if<std::shared_ptr<SorgenteImmagine>>(&v); s && *s) return *s;
        SollevaErrore(ErroreTipo);
    } else {
        return std::visit(
            [](const auto& x) -> T {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_arithmetic_v<X>) {
                    // Fractions going to an integer are rounded, not cut, so 2.7 becomes 3. A bool
                    // is kept out of this branch: its plain cast makes every nonzero value true,
                    // where rounding would turn 0.4 into false.
                    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                        return static_cast<T>(std::is_floating_point_v<X> ? std::nearbyint(x) : x);
                    } else {
                        return static_cast<T>(x);
                    }
                } else {
                    SollevaErrore(ErroreTipo);
                }
            },
            v);
    }
}

ValoreComando Valore(const std::string& s) { return s; }
ValoreComando Valore(std::shared_ptr<SorgenteImmagine> s) { return s; }
// Limited to numbers and flags, so that texts and pictures take the overloads above.
template <typename T>
    requires std::is_arithmetic_v<T>
ValoreComando Valore(T v) {
    return v;
}

}  // namespace

// The printer is the current device from the start. Its unprintable offsets are read before the
// position is set, because page coordinate 0,0 lies at areaX_, areaY_ on the device.
DideVazer::DideVazer(StampanteMotore& stampante, Domande& domande, StatoStampa& stato, OspiteAnteprima* ospite)
    : stampante_(stampante), domande_(domande), stato_(stato), ospite_(ospite), dispositivo_(&stampante) {
    try {
        CalcolaAreaNonStampabile();
        dispositivo_->ImpostaCurrentX(areaX_);
        dispositivo_->ImpostaCurrentY(areaY_);
    } catch (const std::exception&) {
        // No printer: the later calls fail and their callers go on.
    }
}

// The offsets are stored negated, to be added to each page coordinate: with 4 mm unprintable at
// the left, areaX_ is -4 and page x 10 becomes device x 6, which is 10 mm from the paper's edge.
// margineX_ and margineY_ keep the printer's own values, while areaY_ may be shifted for one page
// by RiproduciPagina.
void DideVazer::CalcolaAreaNonStampabile() {
    areaX_ = margineX_ = -stampante_.OffsetFisicoX();
    areaY_ = margineY_ = -stampante_.OffsetFisicoY();
}

// Reads the margins again and tells whether they differ from the ones held before; another printer
// with equal margins therefore gives false.
bool DideVazer::StampanteCambiata() {
    const float x = margineX_, y = margineY_;
    try {
        CalcolaAreaNonStampabile();
    } catch (const std::exception&) {
        // No printer: the margins stay, and drawing on it tells the failure.
        areaX_ = margineX_;
        areaY_ = margineY_;
    }
    return x != margineX_ || y != margineY_;
}

// Runs one drawing step and turns its exceptions into messages, so callers need not catch
// anything. Steps may nest, as when PrintIncasellato calls StampaInXY: the inner call deals with
// its own failure and the outer loop goes on, each later step returning at once if the job is
// over.
template <typename F>
void DideVazer::Protetto(F&& f) {
    // A job that its printer or its file failed is over: nothing more goes to it.
    if (lavoroFallito_) return;
    try {
        f();
    } catch (const ErroreLavoro& e) {
        FallimentoLavoro(e);
    } catch (const ErroreStampa& e) {
        Fallimento(e.Numero);
    } catch (const std::exception&) {
        Fallimento(ErroreStampante);
    }
}

// Ends the job after a failure of the printer or its file. The flag stays up until
// ChiudiLavoroFallito takes it down, and until then Protetto skips every step.
void DideVazer::FallimentoLavoro(const ErroreLavoro& e) {
    // The printer or the file did not take the job: it is over, and its own
    // message, naming what failed, is the one the user gets.
    lavoroFallito_ = true;
    stato_.StampaAnnullata = true;
    // A second failure while abandoning is dropped, so that the user reads the first one, which
    // says what went wrong.
    try {
        stampante_.AbbandonaDocumento();
    } catch (const std::exception&) {
    }
    SegnalaLavoro(domande_, e);
}

void DideVazer::Fallimento(int numero) {
    // On a preview surface or a measuring device, or once the printer's job is open, the error is
    // an ordinary one: it is reported and the later steps are still tried.
    if (dispositivo_ != &stampante_ || !stampante_.LavoroNonAperto()) return SegnalaErroreStampa(numero);
    // The printer or its file could not be opened: the job is abandoned and told once.
    lavoroFallito_ = true;
    try {
        stampante_.AbbandonaDocumento();
    } catch (const std::exception&) {
    }
    SegnalaErroreStampa(numero, true);
}

// Reads the failed-job flag and clears it in one go. A true result tells EndDoc, KillDoc and
// FineStampa that the document was already abandoned and must not be closed again; clearing it
// lets the next job draw.
bool DideVazer::ChiudiLavoroFallito() {
    const bool fallito = lavoroFallito_;
    lavoroFallito_ = false;
    return fallito;
}

// Shows the error and then asks whether further ones should be shown too. `ultimo` leaves the
// question out.
void DideVazer::SegnalaErroreStampa(int numero, bool ultimo) {
    if (numero == 0) return;
    // A failure of the printer or of its file stops the print run in progress.
    stato_.StampaAnnullata = true;
    // Tested after the cancel flag is set, so a silenced error still stops the run.
    if (erroriNascosti_) return;
    Casella c;
    c.Icona = IconaCasella::Critica;
    c.Titolo = "DideVazer";
    c.Testo = "Errore nella routine di stampa\nErrore numero: " + std::to_string(numero) + "\n" +
              DescrizioneErrore(numero);
    domande_.MostraCasella(c);
    if (ultimo) return;  // nothing further can fail in this job
    Casella altri;
    altri.Icona = IconaCasella::Domanda;
    altri.Pulsanti = PulsantiCasella::SiNo;
    altri.Titolo = "Quintastella";
    altri.Testo = "Visualizzare ulteriori errori ?";
    // Any answer but Sì hides the errors that follow, until EndDoc shows them again.
    if (domande_.MostraCasella(altri) != RispostaSi) erroriNascosti_ = true;
}

// Stores one operation on the open page and returns true, or returns false when nothing is being
// recorded. The text, shape and picture methods leave on true without drawing. The font, style and
// position setters ignore the result and act on the device as well, so that texts measured while
// recording use the font just chosen.
template <typename... T>
bool DideVazer::AggiungiComando(ComandoStampa codice, T&&... parametri) {
    if (!inRegistrazione_ || !paginaCorrente_) return false;
    ClsComandi c;
    c.Comando = codice;
    // The comma fold runs from left to right, so the arguments land in P[0], P[1] and so on in
    // call order; EseguiComandi reads them back by these positions, and the two must change
    // together.
    std::size_t i = 0;
    ((c.P[i++] = Valore(std::forward<T>(parametri))), ...);
    paginaCorrente_->Param.push_back(std::move(c));
    return true;
}

// Snapshot of the settings a page starts with, read from the printer even if another device is
// current. If a read fails, the fields after it keep their defaults, and ApplicaStatoIniziale
// skips an empty font name or a size of 0.
StatoInizialePagina DideVazer::StatoAttuale() const {
    StatoInizialePagina s;
    try {
        s.FontName = stampante_.FontName();
        s.FontSize = stampante_.FontSize();
        s.FontBold = stampante_.FontBold();
        s.FontItalic = stampante_.FontItalic();
        s.FontUnderline = stampante_.FontUnderline();
        s.ForeColor = stampante_.ForeColor();
        s.DrawStyle = stampante_.DrawStyle();
        s.DrawWidth = stampante_.DrawWidth();
    } catch (const std::exception&) {
    }
    // The line spacing is kept by this class and not by the device, so it is taken even when the
    // printer could not be read.
    s.SpaziaturaLinea = spaziatura_;
    return s;
}

// ---- mode and document -------------------------------------------------

void DideVazer::Anteprima(bool registra) {
    Protetto([&] {
        if (registra) {
            stato_.StampaAnnullata = false;  // a new document starts clean
            pagine_.clear();
            paginaCorrente_.emplace();
            // Taken before the first command, so that the page replays with the font and colour in
            // force when it was begun.
            paginaCorrente_->Iniziale = StatoAttuale();
            inRegistrazione_ = true;
            documentoAnteprima_ = true;
        } else {
            pagine_.clear();
            dispositivo_ = &stampante_;
            // The surface is just forgotten here, not destroyed; it belongs to whoever passed it
            // to ImpostaSuperficieAnteprima.
            anteprima_ = nullptr;
            paginaCorrente_.reset();
            inRegistrazione_ = false;
            documentoAnteprima_ = false;
        }
    });
}

// Closes the page being recorded and opens the next, or feeds a sheet when printing directly. In a
// preview document with no open page it does nothing, which leaves the sheets of a replay to
// NuovoFoglio.
void DideVazer::NewPage() {
    if (inRegistrazione_ && paginaCorrente_) {
        paginaCorrente_->Param.push_back(ClsComandi{ComandoStampa::FinePagina, {}});
        paginaCorrente_->Param.shrink_to_fit();
        pagine_.push_back(std::move(*paginaCorrente_));
        paginaCorrente_.emplace();
        // The new page gets its own snapshot: a font set on page 1 and still in use is written
        // into page 2, so that each page can be shown or printed alone and in any order.
        paginaCorrente_->Iniziale = StatoAttuale();
    } else if (!documentoAnteprima_) {
        Protetto([&] { stampante_.NuovaPagina(); });
    }
}

// Closes a direct print, or ends the recording, lets the host show it and returns to direct
// printing.
void DideVazer::EndDoc() {
    erroriNascosti_ = false;
    if (!inRegistrazione_) {
        // A failed job has been abandoned already, so its flag is cleared and nothing more is
        // sent.
        if (!ChiudiLavoroFallito()) Protetto([&] { stampante_.FineDocumento(); });
        return;
    }
    if (paginaCorrente_) {
        paginaCorrente_->Param.shrink_to_fit();
        // The open page joins the list even without a closing NewPage, so a document that never
        // called it has one page.
        pagine_.push_back(std::move(*paginaCorrente_));
    }
    // With no open page AggiungiComando refuses new commands, so nothing is added to the document
    // while it is being shown.
    paginaCorrente_.reset();
    // Whatever needs the recorded pages has to happen inside this call, since the next line
    // discards them. Without a host they are dropped unseen.
    if (ospite_) ospite_->MostraAnteprima(*this);
    Anteprima(false);
    // Errors the user chose to hide during the preview are shown again in the next document.
    erroriNascosti_ = false;
}

void DideVazer::KillDoc() {
    if (!ChiudiLavoroFallito()) Protetto([&] { stampante_.AbbandonaDocumento(); });
}

// Feeds the printer whatever the mode, unlike NewPage, and so can separate the sheets while
// recorded pages are being printed.
void DideVazer::NuovoFoglio() {
    Protetto([&] { stampante_.NuovaPagina(); });
}

// Closes the printer's document and leaves the recorded pages in place, so they can be printed
// again from the same preview.
void DideVazer::FineStampa() {
    if (!ChiudiLavoroFallito()) Protetto([&] { stampante_.FineDocumento(); });
}

int16_t DideVazer::Page() const {
    // The page in progress is not in the list yet: with two pages closed, the current one is 3.
    if (documentoAnteprima_) return static_cast<int16_t>(pagine_.size() + 1);
    return static_cast<int16_t>(dispositivo_->Pagina());
}

// Pages count from 1, so page 1 is element 0. After a removal the later pages move down by one
// number; a number out of range changes nothing and gives false.
bool DideVazer::EliminaPagina(int32_t n) {
    if (n < 1 || n > PagineTotAnteprima()) return false;
    pagine_.erase(pagine_.begin() + (n - 1));
    return true;
}

// ---- drawing state -----------------------------------------------------

void DideVazer::SpaziaturaLinea(float spaziatura) {
    // 0 is read as 1 before it is recorded, so a replay gets the same spacing.
    if (spaziatura == 0) spaziatura = 1;
    AggiungiComando(ComandoStampa::SpaziaturaLinea, spaziatura);
    spaziatura_ = spaziatura;
}

void DideVazer::FontSize(int16_t punti) {
    AggiungiComando(ComandoStampa::FontSize, punti);
    // A size the device refuses leaves the old one in force without a message, as with the font
    // name and bold; italic and underline report their failure through Protetto.
    try {
        dispositivo_->ImpostaFontSize(punti);
    } catch (const std::exception&) {
    }
}
int16_t DideVazer::FontSize() const { return static_cast<int16_t>(std::nearbyint(dispositivo_->FontSize())); }

void DideVazer::FontName(const std::string& nome) {
    AggiungiComando(ComandoStampa::FontName, nome);
    try {
        dispositivo_->ImpostaFontName(nome);
    } catch (const std::exception&) {
    }
}
std::string DideVazer::FontName() const { return dispositivo_->FontName(); }

void DideVazer::FontBold(bool v) {
    AggiungiComando(ComandoStampa::FontBold, v);
    try {
        dispositivo_->ImpostaFontBold(v);
    } catch (const std::exception&) {
    }
}
bool DideVazer::FontBold() const { return dispositivo_->FontBold(); }

void DideVazer::FontItalic(bool v) {
    AggiungiComando(ComandoStampa::FontItalic, v);
    Protetto([&] { dispositivo_->ImpostaFontItalic(v); });
}
bool DideVazer::FontItalic() const { return dispositivo_->FontItalic(); }

void DideVazer::FontUnderLine(bool v) {
    AggiungiComando(ComandoStampa::FontUnderLine, v);
    Protetto([&] { dispositivo_->ImpostaFontUnderline(v); });
}
bool DideVazer::FontUnderLine() const { return dispositivo_->FontUnderline(); }

void DideVazer::ForeColor(int32_t colore) {
    AggiungiComando(ComandoStampa::ForeColor, colore);
    try {
        dispositivo_->ImpostaForeColor(colore);
    } catch (const std::exception&) {
        // If the device refuses the colour, 0 is tried in its place, so that the text does not go
        // on in the colour of an earlier one; a second refusal is ignored.
        try {
            dispositivo_->ImpostaForeColor(0);
        } catch (const std::exception&) {
        }
    }
}
int32_t DideVazer::ForeColor() const { return dispositivo_->ForeColor(); }

void DideVazer::DrawStyle(int32_t stile) {
    AggiungiComando(ComandoStampa::DrawStyle, stile);
    Protetto([&] { dispositivo_->ImpostaDrawStyle(stile); });
}

void DideVazer::DrawWidth(int16_t larghezza) {
    AggiungiComando(ComandoStampa::DrawWidth, larghezza);
    Protetto([&] { dispositivo_->ImpostaDrawWidth(larghezza); });
}

void DideVazer::CurrentX(float x) {
    // The page coordinate is recorded without the offset, which is added when the command runs. A
    // page recorded with one printer is thus placed by the margins of the one that prints it.
    AggiungiComando(ComandoStampa::CurrentX, x);
    Protetto([&] { dispositivo_->ImpostaCurrentX(x + areaX_); });
}
// Takes off the offset the setter added, so a position read here can be passed back to it
// unchanged.
float DideVazer::CurrentX() const { return dispositivo_->CurrentX() - areaX_; }

void DideVazer::CurrentY(float y) {
    AggiungiComando(ComandoStampa::CurrentY, y);
    // areaY_, not margineY_, so that a page RiproduciPagina has lowered moves as a whole.
    Protetto([&] { dispositivo_->ImpostaCurrentY(y + areaY_); });
}
float DideVazer::CurrentY() const { return dispositivo_->CurrentY() - areaY_; }

float DideVazer::TextWidth(const std::string& testo) { return dispositivo_->TextWidth(testo); }
float DideVazer::TextHeight(const std::string& testo) { return dispositivo_->TextHeight(testo); }
float DideVazer::FineInchiostro(const std::string& testo) { return dispositivo_->FineInchiostro(testo); }

// ---- printer settings --------------------------------------------------

void DideVazer::PaperSize(int32_t codice) { stampante_.ImpostaFormatoCarta(static_cast<int16_t>(codice)); }
int16_t DideVazer::PaperSize() const { return stampante_.FormatoCarta(); }
void DideVazer::Copies(int16_t copie) { stampante_.ImpostaCopie(copie); }
int16_t DideVazer::Copies() const { return stampante_.Copie(); }
void DideVazer::PrintQuality(int32_t qualita) { stampante_.ImpostaQualita(static_cast<int16_t>(qualita)); }
void DideVazer::ColorMode(int32_t modo) { stampante_.ImpostaModoColore(static_cast<int16_t>(modo)); }
void DideVazer::Orientation(int32_t orientamento) {
    stampante_.ImpostaOrientamento(static_cast<int16_t>(orientamento));
}
// The margin is negative, so subtracting it twice adds the unprintable strip on both sides, the
// far one taken as wide as the near one: 202 mm printable with an offset of 4 gives 202 + 8 = 210.
float DideVazer::PageWidth() const { return stampante_.ScaleWidth() - margineX_ * 2; }
float DideVazer::PageHeight() const { return stampante_.ScaleHeight() - margineY_ * 2; }
int16_t DideVazer::FontCount() const { return static_cast<int16_t>(stampante_.Fonts().size()); }
std::string DideVazer::Fonts(int16_t indice) const {
    const auto elenco = stampante_.Fonts();
    // Indexes count from 0; one outside the list raises ErroreIndice to the caller, as no Protetto
    // stands around this.
    if (indice < 0 || indice >= static_cast<int16_t>(elenco.size())) SollevaErrore(ErroreIndice);
    return elenco[static_cast<std::size_t>(indice)];
}

bool DideVazer::ShowPrinterProperties(std::string& nomeDispositivo) {
    // There is no separate properties sheet of the printer here.
    if (nomeDispositivo.empty()) nomeDispositivo = stampante_.NomeDispositivo();
    return false;
}

// Gives true when the user confirmed and the orientation was accepted. On Cancel, or on a failure
// reported by Protetto, it gives false.
bool DideVazer::ShowPrinterSetup(std::string& nomeDispositivo) {
    if (nomeDispositivo.empty()) nomeDispositivo = stampante_.NomeDispositivo();
    bool confermato = false;
    Protetto([&] {
        int16_t orientamento = stampante_.Orientamento();
        if (!stampante_.DialogoImpostazioni(orientamento)) return;
        stampante_.ImpostaOrientamento(orientamento);
        // Set last, so an orientation the printer refuses does not count as confirmed.
        confermato = true;
    });
    return confermato;
}

std::vector<std::string> DideVazer::ElencoStampanti(int& indiceCorrente) const {
    auto elenco = stampante_.ElencoStampanti();
    // Stays -1 when the current printer is not in the list, so the caller must test it before
    // using it as an index.
    indiceCorrente = -1;
    const std::string corrente = stampante_.NomeDispositivo();
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        if (elenco[i] == corrente) {
            indiceCorrente = static_cast<int>(i);
            break;
        }
    }
    return elenco;
}

// ---- text ---------------------------------------------------------------

std::string DideVazer::TagliaTesto(std::string testo, int16_t larghezza, int modo) {
    while (!testo.empty() && dispositivo_->TextWidth(testo) > larghezza) {
        if (modo == -1)
            TogliUltimoCarattere(testo);
        else
            TogliPrimoCarattere(testo);
    }
    return testo;
}

// Prints from XPos to the right, one line below the other for a text with line breaks. A negative
// XPos or YPos means that coordinate is not set and printing goes on from the current position.
void DideVazer::PrintLeft(float XPos, float YPos, const std::string& Testo, float Rientro, int16_t WidthMax) {
    // Splitting and cutting wait for the replay, where they use the text widths of the device that
    // really draws.
    if (AggiungiComando(ComandoStampa::PrintLeft, XPos, YPos, Testo, Rientro, WidthMax)) return;
    Protetto([&] {
        Dispositivo& d = *dispositivo_;
        const auto righe = RigheTesto(Testo);
        if (righe.size() == 1) {
            if (XPos >= 0) d.ImpostaCurrentX(XPos + Rientro + areaX_);
            if (YPos >= 0) d.ImpostaCurrentY(YPos + areaY_);
            d.Stampa(WidthMax > 0 ? TagliaTesto(Testo, WidthMax, -1) : Testo);
            return;
        }
        for (std::size_t i = 0; i < righe.size(); ++i) {
            std::string riga = righe[i];
            if (WidthMax > 0) riga = TagliaTesto(riga, WidthMax, -1);
            // Rientro indents the first line; the following ones start at XPos.
            if (XPos >= 0) d.ImpostaCurrentX((i == 0 ? XPos + Rientro : XPos) + areaX_);
            if (YPos >= 0) {
                const float n = static_cast<float>(i);
                // Line n stands n times (text height + spacing) below the first: with a height of
                // 5 and a spacing of 1, the third line (n = 2) is 12 mm down.
                d.ImpostaCurrentY((YPos + areaY_) + (spaziatura_ * n + d.TextHeight(riga) * n));
            }
            d.Stampa(riga);
        }
    });
}

// XPos is the right edge here. A text that is too wide loses characters at its start, so the end
// next to that edge is kept.
void DideVazer::PrintRight(float XPos, float YPos, const std::string& Testo, float Rientro, int16_t WidthMax) {
    if (AggiungiComando(ComandoStampa::PrintRight, XPos, YPos, Testo, Rientro, WidthMax)) return;
    Protetto([&] {
        Dispositivo& d = *dispositivo_;
        const auto righe = RigheTesto(Testo);
        for (std::size_t i = 0; i < righe.size(); ++i) {
            std::string riga = righe.size() == 1 ? Testo : righe[i];
            if (WidthMax > 0) riga = TagliaTesto(riga, WidthMax, 0);
            // The indent pulls the first line to the left: with XPos 100, Rientro 5 and a text 30
            // wide, it starts at 65 before the offset.
            const float b = i == 0 ? XPos - Rientro : XPos;
            // Measured after the cut; with the uncut width the line would end short of XPos.
            if (XPos >= 0) d.ImpostaCurrentX(b + areaX_ - d.TextWidth(riga));
            if (YPos >= 0) {
                const float n = static_cast<float>(i);
                d.ImpostaCurrentY((YPos + areaY_) + (spaziatura_ * n + d.TextHeight(riga) * n));
            }
            d.Stampa(riga);
        }
    });
}

void DideVazer::PrintCentre(float XPos, float YPos, const std::string& Testo, int16_t WidthMax) {
    if (AggiungiComando(ComandoStampa::PrintCentre, XPos, YPos, Testo, WidthMax)) return;
    Protetto([&] {
        Dispositivo& d = *dispositivo_;
        const auto righe = RigheTesto(Testo);
        for (std::size_t i = 0; i < righe.size(); ++i) {
            std::string riga = righe.size() == 1 ? Testo : righe[i];
            if (WidthMax > 0) riga = TagliaTesto(riga, WidthMax, -1);
            // Each line is centred on XPos by its own width, so lines of different length share
            // one axis.
            if (XPos >= 0) d.ImpostaCurrentX(XPos + areaX_ - d.TextWidth(riga) / 2);
            if (YPos >= 0) {
                const float n = static_cast<float>(i);
                d.ImpostaCurrentY((YPos + areaY_) + (spaziatura_ * n + d.TextHeight(riga) * n));
            }
            d.Stampa(riga);
        }
    });
}

// Sets both coordinates whatever their sign; unlike in PrintLeft, a negative value is a real
// position.
void DideVazer::StampaInXY(float X, float Y, const std::string& testo) {
    if (AggiungiComando(ComandoStampa::TestoInXY, X, Y, testo)) return;
    Protetto([&] {
        dispositivo_->ImpostaCurrentX(X + areaX_);
        dispositivo_->ImpostaCurrentY(Y + areaY_);
        dispositivo_->Stampa(testo);
    });
}

// Prints one character per cell, each cell WidthCaselle wide, or as wide as an "X" when that is 0
// or less.
void DideVazer::PrintIncasellato(float XPos, float YPos, const std::string& Testo, float WidthCaselle) {
    if (AggiungiComando(ComandoStampa::PrintIncasellato, XPos, YPos, Testo, WidthCaselle)) return;
    Protetto([&] {
        const float w = WidthCaselle > 0 ? WidthCaselle : dispositivo_->TextWidth("X");
        const float larghezzaPagina = PageWidth();
        float x = XPos;
        for (const std::string& c : CaratteriTesto(Testo)) {
            // x stays a page coordinate, because StampaInXY adds the offset itself; adding it here
            // too would shift the text twice.
            StampaInXY(x, YPos, c);
            x += w;
            // Stops when the next cell would pass the page's edge. The test follows the drawing,
            // so the first character is printed in any case. From 0 with cells of 50 on a page of
            // 210, four fit: the fifth would end at 250.
            if (x + w > larghezzaPagina) break;
        }
    });
}

void DideVazer::PrintRuotato(float XPos, float YPos, int16_t Angolo, const std::string& sTesto) {
    if (AggiungiComando(ComandoStampa::PrintRuotato, XPos, YPos, Angolo, sTesto)) return;
    Protetto([&] {
        dispositivo_->ImpostaCurrentX(areaX_ + XPos);
        dispositivo_->ImpostaCurrentY(areaY_ + YPos);
        dispositivo_->TestoRuotato(Angolo, sTesto);
    });
}

// Spreads the words of one line so that the last ends at the right edge, X + larghezza.
void DideVazer::StampaRigaGiustificata(float X, float Y, int16_t larghezza, const std::string& testo) {
    if (AggiungiComando(ComandoStampa::RigaGiustificata, X, Y, larghezza, testo)) return;
    Protetto([&] {
        const std::string s = UnisciSpazi(Rifila(testo));
        const auto parole = Parole(s);
        // What is left of the column beside the line at its natural width; negative for a line
        // that is too wide, whose gaps then shrink.
        const float avanzo = static_cast<float>(larghezza) - dispositivo_->TextWidth(s);
        // The number of gaps. A single word has none, which avoids a division by 0 and leaves the
        // word at the left.
        const std::size_t k = parole.empty() ? 0 : parole.size() - 1;
        // The natural width already counts a blank in each gap, so each gets that blank plus its
        // share: four words 88 wide in a column of 100 leave 12 over three gaps, so 4 more for
        // each.
        const float spazio =
            k > 0 ? static_cast<float>(dispositivo_->TextWidth(" ") + static_cast<double>(avanzo) / static_cast<double>(k))
                  : 0.0f;
        float x = X;
        for (const std::string& parola : parole) {
            StampaInXY(x, Y, parola);
            x += dispositivo_->TextWidth(parola) + spazio;
        }
    });
}

// Fills one column from Y downwards and returns the text that did not fit, empty when all of it
// was placed. Lines go through the drawing methods, so they are recorded or drawn as the mode
// asks, while the breaks are decided here with the current device's widths.
std::string DideVazer::RiempiColonna(float X, float Y, const std::string& testo, int16_t larghezza) {
    Dispositivo& d = *dispositivo_;
    const float passo = d.TextHeight("X") + spaziatura_;
    // No further line is started at or below this height. With ScaleHeight 287, margineY_ -5 and a
    // step of 6 it is 276. It is tested after each line, so the first one at Y is printed in any
    // case.
    const float limite = static_cast<float>(ArrotondaPari((d.ScaleHeight() + margineY_) - passo));
    const auto paragrafi = Paragrafi(testo);
    // Joins the paragraphs from `dopo` on, each with a line break before it, ready to be appended
    // to the unplaced end of the current paragraph.
    auto resto = [&](std::size_t dopo) {
        std::string r;
        for (std::size_t j = dopo; j < paragrafi.size(); ++j) r += "\r\n" + paragrafi[j];
        return r;
    };
    float y = Y;
    for (std::size_t i = 0; i < paragrafi.size(); ++i) {
        const auto caratteri = CaratteriTesto(paragrafi[i]);
        std::string riga;
        for (std::size_t j = 0; j < caratteri.size(); ++j) {
            const std::string& c = caratteri[j];
            // A character wider than the column stands alone on its line, so
            // every line takes at least one character and the layout ends.
            if (riga.empty() || d.TextWidth(Rifila(riga + c)) <= larghezza) {
                riga += c;
                continue;
            }
            std::string riportata;
            // The break falls inside a word, so the word's beginning moves to the next line: with
            // "la cas" on the line and "a" to come, "la" is printed and the next line begins as
            // "casa". A word with no blank before it is split where the column ends.
            if (Alfanumerico(UltimoCarattere(riga)) && Alfanumerico(c)) {
                const auto spazio = riga.rfind(' ');
                if (spazio != std::string::npos) {
                    riportata = riga.substr(spazio + 1);
                    riga.erase(spazio);
                }
            }
            StampaRigaGiustificata(X, y, larghezza, Rifila(riga));
            riga = riportata + c;
            y += passo;
            if (y >= limite) {
                // The line just begun was not printed yet, so it opens the remainder, followed by
                // the rest of its paragraph and then the later ones.
                std::string r = riga;
                for (std::size_t k = j + 1; k < caratteri.size(); ++k) r += caratteri[k];
                return r + resto(i + 1);
            }
        }
        // An empty paragraph takes no height.
        if (riga.empty()) continue;
        // The last line of a paragraph is not stretched, as a few words pulled across the column
        // would stand far apart.
        StampaInXY(X, y, Rifila(riga));
        y += passo;
        if (y >= limite) {
            std::string r = resto(i + 1);
            // Nothing of this paragraph is left to go before the first line break, so its two
            // characters are cut; otherwise the next column would begin with an empty paragraph.
            return r.empty() ? r : r.substr(2);
        }
    }
    return {};
}

// Flows a text through columns side by side and on to new pages. It is not recorded as one
// command: its lines and page changes are, so the layout stays as computed now when the pages are
// replayed.
void DideVazer::PrintIncolonnato(float XPos, float YPos, const std::string& Testo, int16_t nYBase, int16_t WidthMax,
                                 int16_t /*HeightMax*/, int16_t nWidthTraCol, int16_t XPaginaSucc,
                                 int16_t YPaginaSucc) {
    Protetto([&] {
        float x = XPos, y = YPos;
        // The first column starts at YPos, the others on this page at nYBase, and those on later
        // pages at YPaginaSucc.
        float cima = nYBase;
        std::string resto = Testo;
        const float larghezzaPagina = PageWidth();
        while (!resto.empty()) {
            const std::size_t prima = resto.size();
            resto = RiempiColonna(x, y, resto, WidthMax);
            if (resto.empty() || resto.size() >= prima) break;  // a column that takes nothing would repeat forever
            x += WidthMax + nWidthTraCol;
            y = cima;
            // With columns of 60, a gap of 5 and a page of 210, starting at 10, the columns stand
            // at 10, 75 and 140; the next, at 205, would end at 265 and goes to a new page.
            if (x + WidthMax > larghezzaPagina) {
                NewPage();
                cima = YPaginaSucc;
                x = XPaginaSucc;
                y = YPaginaSucc;
            }
        }
    });
}

// ---- shapes, pictures, grid -------------------------------------------

void DideVazer::PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, float Rounded) {
    if (AggiungiComando(ComandoStampa::PrintShape, StartX, StartY, ObjWidth, ObjHeight, Rounded)) return;
    Protetto([&] {
        Dispositivo& d = *dispositivo_;
        const float x0 = StartX + areaX_, y0 = StartY + areaY_;
        const float w = ObjWidth, h = ObjHeight;
        if (Rounded > 0) {
            constexpr float mezzoPi = 1.570796325f, pi = 3.14159265f, tre = 4.712388975f;
            float r = Rounded;
            const float m = h <= w ? h : w;
            // The radius is held to half the shorter side, or opposite arcs would overlap: a box
            // of 40 by 10 with a radius of 8 gets 5.
            if (m / 2 < r) r = m / 2;
            d.ImpostaCurrentX(x0 + r);
            d.ImpostaCurrentY(y0);
            d.Linea(x0 + r, y0, x0 + w - r, y0);
            // Angles are in radians and grow counterclockwise from the right, so 0 to half pi is
            // the top right corner. The outline then goes on clockwise, each side ending where the
            // next arc begins.
            d.Arco(x0 + w - r, y0 + r, r, 0, mezzoPi);
            d.Linea(x0 + w, y0 + r, x0 + w, y0 + h - r);
            d.Arco(x0 + w - r, y0 + h - r, r, tre, 0);
            d.Linea(x0 + w - r, y0 + h, x0 + r, y0 + h);
            d.Arco(x0 + r, y0 + h - r, r, pi, tre);
            d.Linea(x0, y0 + h - r, x0, y0 + r);
            d.Arco(x0 + r, y0 + r, r, mezzoPi, pi);
        } else {
            d.Riquadro(x0, y0, x0 + w, y0 + h);
        }
        d.ImpostaCurrentX(x0 + w);
        d.ImpostaCurrentY(y0 + h);
    });
}

void DideVazer::PrintPicture(float StartX, float StartY, std::shared_ptr<SorgenteImmagine> objPicture, float Height,
                             float Width) {
    if (inRegistrazione_ && objPicture) {
        // A missing size is replaced by the picture's own before recording, so the command holds a
        // full size. The command also shares ownership of the picture, which lives at least as
        // long as the recorded page.
        const float h = Height > 0 ? Height : objPicture->AltezzaMm();
        const float w = Width > 0 ? Width : objPicture->LarghezzaMm();
        if (AggiungiComando(ComandoStampa::PrintPicture, StartX, StartY, objPicture, h, w)) return;
    }
    Protetto([&] {
        if (!objPicture) SollevaErrore(ErroreArgomento);
        // -1 stands for a size that was not given, and is passed on for both sides when neither is
        // above 0.
        float w = -1, h = -1;
        if (Height > 0 && Width > 0) {
            w = Width;
            h = Height;
        } else if (Height == 0 && Width > 0) {
            w = Width;
        } else if (Height > 0 && Width == 0) {
            h = Height;
        }
        dispositivo_->DipingiImmagine(*objPicture, StartX + areaX_, StartY + areaY_, w, h);
    });
}

void DideVazer::TracciaLineaGriglia(float x1, float y1, float x2, float y2) {
    // Each line catches its own failure, so one the device refuses neither ends the grid nor
    // raises a message.
    try {
        dispositivo_->Linea(x1, y1, x2, y2, ColoreGrigliaAnteprima);
    } catch (const std::exception&) {
    }
}

void DideVazer::PrintGriglia(int32_t nPasso) {
    if (AggiungiComando(ComandoStampa::PrintGriglia, nPasso)) return;
    // A step of 0 would never advance, a negative one reaches nothing; the
    // guide grid covers the whole sheet and is no ink of the page to keep.
    if (nPasso <= 0 || misuraFondo_) return;
    Protetto([&] {
        Dispositivo& d = *dispositivo_;
        const int32_t stile = d.DrawStyle();
        d.ImpostaDrawStyle(2);
        const int64_t H = ArrotondaPari(d.ScaleHeight());
        // The grid is the sheet's, from its corner: it does not move with the page.
        for (int64_t a = 0; a <= H; a += nPasso) {
            const float y = static_cast<float>(ArrotondaPari(margineY_ + static_cast<float>(a)));
            TracciaLineaGriglia(static_cast<float>(ArrotondaPari(margineX_)), y,
                                static_cast<float>(ArrotondaPari(d.ScaleWidth())), y);
        }
        const int64_t W = ArrotondaPari(d.ScaleWidth());
        for (int64_t a = 0; a <= W; a += nPasso) {
            const float x = static_cast<float>(ArrotondaPari(margineX_ + static_cast<float>(a)));
            TracciaLineaGriglia(x, static_cast<float>(ArrotondaPari(margineY_)), x,
                                static_cast<float>(ArrotondaPari(d.ScaleHeight())));
        }
        // Puts back the line style found at the start, so the shapes drawn after the grid keep
        // theirs.
        d.ImpostaDrawStyle(stile);
    });
}

// ---- replay -------------------------------------------------------------

void DideVazer::ImpostaSuperficieAnteprima(Dispositivo* picture) {
    // Has to come before anteprima_ is overwritten, since it compares with the old surface: when
    // that one is taken away, drawing returns to the printer and no pointer to it is left in use.
    if (!picture && dispositivo_ == anteprima_) dispositivo_ = &stampante_;
    anteprima_ = picture;
    if (picture) dispositivo_ = picture;
}

// Brings the device to the state the page was recorded in. Without it the page would inherit
// whatever the page replayed before it left behind.
void DideVazer::ApplicaStatoIniziale(const StatoInizialePagina& s, int32_t zoom) {
    Dispositivo& d = *dispositivo_;
    if (!s.FontName.empty()) d.ImpostaFontName(s.FontName);
    if (s.FontSize > 0) d.ImpostaFontSize(zoom > 0 ? static_cast<float>(ArrotondaPari(ScalaPercentuale(s.FontSize, zoom)))
                                                   : s.FontSize);
    d.ImpostaFontBold(s.FontBold);
    d.ImpostaFontItalic(s.FontItalic);
    d.ImpostaFontUnderline(s.FontUnderline);
    d.ImpostaForeColor(s.ForeColor);
    d.ImpostaDrawStyle(s.DrawStyle);
    // The font size and the line width follow the zoom; the line spacing below is taken as
    // recorded.
    d.ImpostaDrawWidth(zoom > 0 ? ArrotondaPari(ScalaPercentuale(s.DrawWidth, zoom)) : s.DrawWidth);
    d.ImpostaCurrentX(0);
    d.ImpostaCurrentY(0);
    spaziatura_ = s.SpaziaturaLinea;
}

// zoom > 0: the preview picture (sizes scaled); 0: the printer.
void DideVazer::EseguiComandi(const ClsPagina& pagina, int32_t zoom) {
    // The caller must have switched recording off and chosen the device, since each command goes
    // back through the public method that recorded it.
    ApplicaStatoIniziale(pagina.Iniziale, zoom);
    for (const ClsComandi& c : pagina.Param) {
        const auto& P = c.P;
        switch (c.Comando) {
        case ComandoStampa::SpaziaturaLinea: SpaziaturaLinea(Converti<float>(P[0])); break;
        case ComandoStampa::FontSize: {
            const auto v = Converti<float>(P[0]);
            // FontSize takes whole points, so the scaled size is rounded: 11 at 110 gives 12.1 and
            // so 12. Sizes and line widths are scaled here, while positions pass unchanged.
            FontSize(static_cast<int16_t>(zoom > 0 ? ArrotondaPari(ScalaPercentuale(v, zoom)) : ArrotondaPari(v)));
            break;
        }
        case ComandoStampa::FontName: FontName(Converti<std::string>(P[0])); break;
        case ComandoStampa::FontBold: FontBold(Converti<bool>(P[0])); break;
        case ComandoStampa::FontItalic: FontItalic(Converti<bool>(P[0])); break;
        case ComandoStampa::FontUnderLine: FontUnderLine(Converti<bool>(P[0])); break;
        case ComandoStampa::ForeColor: ForeColor(Converti<int32_t>(P[0])); break;
        case ComandoStampa::DrawStyle: DrawStyle(Converti<int32_t>(P[0])); break;
        case ComandoStampa::DrawWidth: {
            const auto v = Converti<float>(P[0]);
            DrawWidth(static_cast<int16_t>(zoom > 0 ? ArrotondaPari(ScalaPercentuale(v, zoom)) : ArrotondaPari(v)));
            break;
        }
        case ComandoStampa::CurrentX: CurrentX(Converti<float>(P[0])); break;
        case ComandoStampa::CurrentY: CurrentY(Converti<float>(P[0])); break;
        case ComandoStampa::PrintLeft:
            PrintLeft(Converti<float>(P[0]), Converti<float>(P[1]), Converti<std::string>(P[2]),
                      Converti<float>(P[3]), Converti<int16_t>(P[4]));
            break;
        case ComandoStampa::PrintRight:
            PrintRight(Converti<float>(P[0]), Converti<float>(P[1]), Converti<std::string>(P[2]),
                       Converti<float>(P[3]), Converti<int16_t>(P[4]));
            break;
        case ComandoStampa::PrintCentre:
            PrintCentre(Converti<float>(P[0]), Converti<float>(P[1]), Converti<std::string>(P[2]),
                        Converti<int16_t>(P[3]));
            break;
        case ComandoStampa::PrintShape:
            PrintShape(Converti<float>(P[0]), Converti<float>(P[1]), Converti<float>(P[2]), Converti<float>(P[3]),
                       Converti<float>(P[4]));
            break;
        case ComandoStampa::PrintPicture:
            PrintPicture(Converti<float>(P[0]), Converti<float>(P[1]),
                         Converti<std::shared_ptr<SorgenteImmagine>>(P[2]), Converti<float>(P[3]),
                         Converti<float>(P[4]));
            break;
        // The mark draws nothing and feeds no sheet.
        case ComandoStampa::FinePagina: break;
        case ComandoStampa::PrintGriglia: PrintGriglia(Converti<int32_t>(P[0])); break;
        case ComandoStampa::TestoInXY:
            StampaInXY(Converti<float>(P[0]), Converti<float>(P[1]), Converti<std::string>(P[2]));
            break;
        case ComandoStampa::PrintRuotato:
            PrintRuotato(Converti<float>(P[0]), Converti<float>(P[1]), Converti<int16_t>(P[2]),
                         Converti<std::string>(P[3]));
            break;
        case ComandoStampa::RigaGiustificata:
            StampaRigaGiustificata(Converti<float>(P[0]), Converti<float>(P[1]), Converti<int16_t>(P[2]),
                                   Converti<std::string>(P[3]));
            break;
        case ComandoStampa::PrintIncasellato:
            PrintIncasellato(Converti<float>(P[0]), Converti<float>(P[1]), Converti<std::string>(P[2]),
                             Converti<float>(P[3]));
            break;
        }
    }
}

// The smallest y the page's commands use, or nothing when no command gives one. RiproduciPagina
// compares it with the top margin to decide whether the page must come down.
std::optional<float> PrimaRigaPagina(const ClsPagina& pagina) {
    std::optional<float> prima;
    auto conta = [&prima](float y) {
        if (!prima || y < *prima) prima = y;
    };
    for (const ClsComandi& c : pagina.Param) {
        const auto& P = c.P;
        switch (c.Comando) {
        case ComandoStampa::PrintLeft:
        case ComandoStampa::PrintRight:
        case ComandoStampa::PrintCentre:
        case ComandoStampa::PrintRuotato:
        case ComandoStampa::PrintIncasellato:
        case ComandoStampa::TestoInXY:
        case ComandoStampa::RigaGiustificata:
            // A negative YPos goes on from the current position, which a command counted here set.
            if (const auto y = Converti<float>(P[1]); y >= 0) conta(y);
            break;
        case ComandoStampa::CurrentY: conta(Converti<float>(P[0])); break;
        case ComandoStampa::PrintShape: {
            const auto y = Converti<float>(P[1]), h = Converti<float>(P[3]);
            // A box with a negative height extends upwards, so its top is the other edge: y 20
            // with height -5 counts as 15.
            conta(std::min(y, y + h));
            break;
        }
        case ComandoStampa::PrintPicture: conta(Converti<float>(P[1])); break;
        // Fonts, colours and styles have no position, and the grid belongs to the sheet and not to
        // the page's content.
        default: break;
        }
    }
    return prima;
}

namespace {

// Draws nothing: follows a page's replay with the printer's own text metrics
// and keeps how far down its ink reaches (a text's line, a line, a box, an
// arc, a picture), in the drawing area's millimetres.  A metric the printer
// cannot give reads as one line of 5 mm, so that a measure never fails.
class FondoPagina final : public Dispositivo {
public:
    explicit FondoPagina(Dispositivo& metriche) : m_(metriche) {}
    // The reach is measured on the device, offset included, so it compares directly with
    // ScaleHeight; a page that draws nothing gives 0.
    float Fondo() const { return fondo_; }

    float CurrentX() const override { return x_; }
    float CurrentY() const override { return y_; }
    void ImpostaCurrentX(float x) override { x_ = x; }
    void ImpostaCurrentY(float y) override { y_ = y; }
    // Moves to the start of the next line after printing, so that commands with a negative YPos
    // are measured from there.
    void Stampa(const std::string& testo) override {
        const float h = TextHeight(testo);
        Conta(y_ + h);
        x_ = 0;
        y_ += h;
    }
    float TextWidth(const std::string& testo) override {
        return Misura([&] { return m_.TextWidth(testo); }, 0);
    }
    float TextHeight(const std::string& testo) override {
        return Misura([&] { return m_.TextHeight(testo); }, 5);
    }
    float ScaleWidth() const override { return m_.ScaleWidth(); }
    float ScaleHeight() const override { return m_.ScaleHeight(); }
    std::string FontName() const override { return m_.FontName(); }
    // Font changes do reach the printer, because its text heights depend on them. Colour, line
    // style and width do not affect the measure and are just kept here.
    void ImpostaFontName(const std::string& nome) override {
        Imposta([&] { m_.ImpostaFontName(nome); });
    }
    float FontSize() const override { return m_.FontSize(); }
    void ImpostaFontSize(float punti) override {
        Imposta([&] { m_.ImpostaFontSize(punti); });
    }
    bool FontBold() const override { return m_.FontBold(); }
    void ImpostaFontBold(bool v) override {
        Imposta([&] { m_.ImpostaFontBold(v); });
    }
    bool FontItalic() const override { return m_.FontItalic(); }
    void ImpostaFontItalic(bool v) override {
        Imposta([&] { m_.ImpostaFontItalic(v); });
    }
    bool FontUnderline() const override { return m_.FontUnderline(); }
    void ImpostaFontUnderline(bool v) override {
        Imposta([&] { m_.ImpostaFontUnderline(v); });
    }
    int32_t ForeColor() const override { return colore_; }
    void ImpostaForeColor(int32_t colore) override { colore_ = colore; }
    int32_t DrawStyle() const override { return stile_; }
    void ImpostaDrawStyle(int32_t stile) override { stile_ = stile; }
    int32_t DrawWidth() const override { return larghezza_; }
    void ImpostaDrawWidth(int32_t larghezza) override { larghezza_ = larghezza; }
    void Linea(float, float y1, float x2, float y2, int32_t) override {
        Conta(std::max(y1, y2));
        x_ = x2;
        y_ = y2;
    }
    void Riquadro(float, float y1, float, float y2) override { Conta(std::max(y1, y2)); }
    // Counts the lowest point of the full circle, whichever part is drawn. For the upper corners
    // of a rounded box this stays within the box, as the radius is at most half its height.
    void Arco(float, float cy, float r, float, float) override { Conta(cy + r); }
    void DipingiImmagine(const SorgenteImmagine& immagine, float, float y, float, float altezza) override {
        // With no height given, the picture's own is used.
        Conta(y + (altezza > 0 ? altezza : immagine.AltezzaMm()));
    }
    void TestoRuotato(int gradi, const std::string& testo) override {
        // Turned clockwise of the horizontal, the text runs down from its position.
        const double giu = -std::sin(gradi * 3.14159265358979323846 / 180.0);
        // At -90 degrees a text 40 wide and 5 high printed at y 10 reaches 10 + 5 + 40 = 55; at 90
        // it runs upwards, the negative share is cut to 0 and the result is 15.
        Conta(y_ + TextHeight(testo) + static_cast<float>(std::max(0.0, giu) * TextWidth(testo)));
    }

private:
    void Conta(float y) { fondo_ = std::max(fondo_, y); }
    template <typename F>
    float Misura(F&& f, float riserva) {
        try {
            return f();
        } catch (const std::exception&) {
            return riserva;
        }
    }
    template <typename F>
    void Imposta(F&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    }

    Dispositivo& m_;
    float x_ = 0, y_ = 0, fondo_ = 0;
    int32_t colore_ = 0, stile_ = 0, larghezza_ = 1;
};

}  // namespace

// Replays the page on a measuring device to learn how far down it reaches. The replay passes
// through the normal error handling, so the flags and the spacing it may change are saved first
// and put back after.
float DideVazer::FondoDellaPagina(const ClsPagina& pagina) {
    FondoPagina misura(stampante_);
    Dispositivo* const prima = dispositivo_;
    const bool nascosti = erroriNascosti_, fallito = lavoroFallito_, annullata = stato_.StampaAnnullata;
    const float spaziatura = spaziatura_;
    dispositivo_ = &misura;
    // Hides error boxes during the measure and keeps the guide grid, which would reach the foot of
    // the sheet, out of the result.
    erroriNascosti_ = misuraFondo_ = true;
    try {
        // Zoom 0 measures with the recorded sizes, even when the page is about to be shown
        // enlarged.
        EseguiComandi(pagina, 0);
    } catch (const std::exception&) {
    }
    dispositivo_ = prima;
    misuraFondo_ = false;
    erroriNascosti_ = nascosti;
    lavoroFallito_ = fallito;
    stato_.StampaAnnullata = annullata;
    spaziatura_ = spaziatura;
    return misura.Fondo();
}

// A page is replayed where it was laid out, from the paper's corner, on the
// printer current now; a page whose first line would stand in that
// printer's unprintable top margin comes down as far as the margin, so that
// nothing of it is cut off (a page the margin holds is not moved), but never
// further than the room below its last ink: a page laid out taller than the
// printer's printable area keeps its last rows rather than its top line.
void DideVazer::RiproduciPagina(const ClsPagina& pagina, int32_t zoom) {
    // The printer may have been changed since the page was recorded. This also sets areaY_ back to
    // margineY_, the position FondoDellaPagina measures from.
    StampanteCambiata();
    // With margineY_ -5 and a first line at 2, that line would fall at device y -3; -2 > -5 tells
    // that the page must come down.
    if (const std::optional<float> prima = PrimaRigaPagina(pagina); prima && -*prima > margineY_) {
        // Stays 0 when the measure fails, and the minimum below then leaves the page where it was.
        float spazio = 0;
        try {
            spazio = std::max(0.0f, stampante_.ScaleHeight() - FondoDellaPagina(pagina));
        } catch (const std::exception&) {
        }
        // With -5, a first line at 2 and 7 mm free below, the result is min(-2, 2) = -2 and the
        // line lands at 0. With 1 mm free it is min(-2, -4) = -4, and the page comes down by that
        // 1 mm.
        areaY_ = std::min(-*prima, margineY_ + spazio);
    }
    try {
        EseguiComandi(pagina, zoom);
    } catch (...) {
        // The shift holds for one page; left in place after an error, it would displace whatever
        // is drawn next.
        areaY_ = margineY_;
        throw;
    }
    areaY_ = margineY_;
}

namespace {
// Reports a replay error in a single box, without the question on further errors and without
// touching the cancel flag.
void MostraErroreReplay(Domande& domande, const std::string& titolo, int numero) {
    Casella c;
    c.Icona = IconaCasella::Critica;
    c.Titolo = titolo;
    c.Testo = std::to_string(numero) + "- " + DescrizioneErrore(numero);
    domande.MostraCasella(c);
}
}  // namespace

// Shows a recorded page, counted from 1, on the preview surface, which stays the current device
// afterwards.
void DideVazer::VisualizzaPaginaAnteprima(int32_t pagina, int32_t zoom) {
    int errore = 0;
    try {
        if (!anteprima_) SollevaErrore(ErroreStampante);
        dispositivo_ = anteprima_;
        if (pagina < 1 || pagina > PagineTotAnteprima()) SollevaErrore(ErroreIndice);
        // Must be off during the replay, as the drawing methods act on the device only after
        // AggiungiComando has refused the command.
        inRegistrazione_ = false;
        // Below 1 the zoom becomes 100, since 0 would mean the printer's unscaled sizes to
        // EseguiComandi.
        RiproduciPagina(pagine_[static_cast<std::size_t>(pagina - 1)], zoom < 1 ? 100 : zoom);
    } catch (const ErroreStampa& e) {
        errore = e.Numero;
    } catch (const std::exception&) {
        errore = ErroreStampante;
    }
    // Reached after an error too; the flag returns to what the document's mode asks.
    inRegistrazione_ = documentoAnteprima_;
    if (errore) MostraErroreReplay(domande_, "DideVazer.VisualizzaPaginaAnteprima", errore);
}

// Prints one recorded page on the printer's current sheet. It neither feeds a sheet nor closes the
// document; NuovoFoglio and FineStampa do that.
void DideVazer::StampaPaginaAnteprima(int32_t pagina) {
    int errore = 0;
    try {
        inRegistrazione_ = false;
        dispositivo_ = &stampante_;
        if (pagina < 1 || pagina > PagineTotAnteprima()) SollevaErrore(ErroreIndice);
        RiproduciPagina(pagine_[static_cast<std::size_t>(pagina - 1)], 0);
    } catch (const ErroreLavoro& e) {
        // This branch returns early, so it restores the recording flag and the preview surface
        // itself before the failure is told.
        inRegistrazione_ = documentoAnteprima_;
        if (anteprima_) dispositivo_ = anteprima_;
        return FallimentoLavoro(e);
    } catch (const ErroreStampa& e) {
        errore = e.Numero;
    } catch (const std::exception&) {
        errore = ErroreStampante;
    }
    inRegistrazione_ = documentoAnteprima_;
    if (anteprima_) dispositivo_ = anteprima_;
    if (errore) {
        // A printer failure cancels the rest of the run, while an error with another number, such
        // as a page out of range, is shown and leaves the flag as it was.
        if (errore == ErroreStampante) stato_.StampaAnnullata = true;
        MostraErroreReplay(domande_, "DideVazer.StampaPaginaAnteprima", errore);
    }
}
