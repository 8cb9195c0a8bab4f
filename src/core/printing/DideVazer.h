// The command-recording print engine: a report draws texts, boxes and pictures
// at millimetre positions from the paper's corner, either straight on the
// printer or, in preview mode (`Anteprima` true), recorded page by page as
// commands that the preview window replays on its picture or on the printer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/printing/Dispositivo.h"

struct StatoStampa;

enum class ComandoStampa : int16_t {
    SpaziaturaLinea = 1,
    FontSize = 2,
    FontName = 3,
    FontBold = 4,
    FontItalic = 5,
    FontUnderLine = 6,
    ForeColor = 7,
    DrawStyle = 8,
    DrawWidth = 9,
    CurrentX = 10,
    CurrentY = 11,
    PrintLeft = 12,
    PrintRight = 13,
    PrintCentre = 14,
    PrintShape = 15,
    PrintPicture = 16,
    FinePagina = 17,
    PrintGriglia = 18,
    TestoInXY = 19,
    PrintRuotato = 20,
    RigaGiustificata = 21,
    PrintIncasellato = 22,
};

// One parameter of a recorded command: empty, Integer, Long, Single, Boolean,
// text, or a picture kept by reference.
using ValoreComando =
    std::variant<std::monostate, int16_t, int32_t, float, bool, std::string, std::shared_ptr<SorgenteImmagine>>;

struct ClsComandi {
    ComandoStampa Comando = ComandoStampa::FinePagina;
    std::array<ValoreComando, 5> P;
};

// The drawing state a page starts with; its replay sets it first, so a page
// looks the same whatever was drawn on the target before it.
struct StatoInizialePagina {
    std::string FontName;
    float FontSize = 0;
    bool FontBold = false, FontItalic = false, FontUnderline = false;
    int32_t ForeColor = 0;
    int32_t DrawStyle = 0;
    int32_t DrawWidth = 1;
    float SpaziaturaLinea = 0;
};

struct ClsPagina {
    StatoInizialePagina Iniziale;
    std::vector<ClsComandi> Param;
};

class DideVazer;

// The preview window that `EndDoc` opens on a recorded document: it binds its
// picture (`ImpostaSuperficieAnteprima`), shows page 1 and returns when closed.
class OspiteAnteprima {
public:
    virtual ~OspiteAnteprima() = default;
    virtual void MostraAnteprima(DideVazer& motore) = 0;
};

class DideVazer {
public:
    // `stampante` is the printer object; `domande` shows the error boxes;
    // `ospite` opens the preview (none: a recorded document is dropped at EndDoc).
    DideVazer(StampanteMotore& stampante, Domande& domande, StatoStampa& stato, OspiteAnteprima* ospite = nullptr);

    // Mode and document.
    void Anteprima(bool registra);
    void NewPage();
    void EndDoc();
    void KillDoc();
    int16_t Page() const;
    int32_t PagineTotAnteprima() const { return static_cast<int32_t>(pagine_.size()); }

    // Drawing state: recorded while recording, applied to the surface always.
    void SpaziaturaLinea(float spaziatura);
    float SpaziaturaLinea() const { return spaziatura_; }
    void FontSize(int16_t punti);
    int16_t FontSize() const;
    void FontName(const std::string& nome);
    std::string FontName() const;
    void FontBold(bool v);
    bool FontBold() const;
    void FontItalic(bool v);
    bool FontItalic() const;
    void FontUnderLine(bool v);
    bool FontUnderLine() const;
    void ForeColor(int32_t colore);
    int32_t ForeColor() const;
    void DrawStyle(int32_t stile);
    void DrawWidth(int16_t larghezza);
    void CurrentX(float x);
    float CurrentX() const;
    void CurrentY(float y);
    float CurrentY() const;

    // Printer settings (never recorded; a refused value leaves the printer's).
    void PaperSize(int32_t codice);
    int16_t PaperSize() const;
    void Copies(int16_t copie);
    int16_t Copies() const;
    void PrintQuality(int32_t qualita);
    void ColorMode(int32_t modo);
    void Orientation(int32_t orientamento);
    // The printer's unprintable corner (zero or negative mm), of the printer
    // current when the engine was made or last told of a change.
    float AreaNonStampabileX() const { return margineX_; }
    float AreaNonStampabileY() const { return margineY_; }
    // The current printer may have been replaced: its margins are read again
    // (the next replay lays the pages out for it); true when they changed.
    bool StampanteCambiata();
    float PageWidth() const;
    float PageHeight() const;
    int16_t FontCount() const;
    std::string Fonts(int16_t indice) const;
    bool ShowPrinterProperties(std::string& nomeDispositivo);
    bool ShowPrinterSetup(std::string& nomeDispositivo);
    // The installed printers and the index of the current one (-1: not among them).
    std::vector<std::string> ElencoStampanti(int& indiceCorrente) const;
    StampanteMotore& Stampante() { return stampante_; }

    // Text.
    void PrintLeft(float XPos, float YPos, const std::string& Testo, float Rientro = 0, int16_t WidthMax = 0);
    void PrintRight(float XPos, float YPos, const std::string& Testo, float Rientro = 0, int16_t WidthMax = 0);
    void PrintCentre(float XPos, float YPos, const std::string& Testo, int16_t WidthMax = 0);
    void PrintIncasellato(float XPos, float YPos, const std::string& Testo, float WidthCaselle);
    void PrintRuotato(float XPos, float YPos, int16_t Angolo, const std::string& sTesto);
    void PrintIncolonnato(float XPos, float YPos, const std::string& Testo, int16_t nYBase, int16_t WidthMax,
                          int16_t HeightMax, int16_t nWidthTraCol, int16_t XPaginaSucc, int16_t YPaginaSucc);
    float TextWidth(const std::string& testo);
    float TextHeight(const std::string& testo);
    float FineInchiostro(const std::string& testo);  // where the text's ink ends (Dispositivo)

    // Shapes, pictures, grid.
    void PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, float Rounded = 0);
    void PrintPicture(float StartX, float StartY, std::shared_ptr<SorgenteImmagine> objPicture, float Height = 0,
                      float Width = 0);
    void PrintGriglia(int32_t nPasso);

    // Preview colours (0x00BBGGRR).
    int32_t ColoreSfondoFormAnteprima = 0xFFFFFF;
    int32_t ColoreSfondoContainerRighelli = 0xFFFFFF;
    int32_t ColoreSfondoRighelli = 0xFFFFFF;
    int32_t ColoreFontRighelli = 0x800000;
    int32_t ColoreRighelli = 0xFF0000;
    int32_t ColoreSfondoAreaAnteprima = 0x800000;
    int16_t BorderStyleRighelli = 0;
    int32_t ColoreCursori = 0xFF;
    int32_t ColoreLineeOffset = 0;
    int32_t ColoreGrigliaAnteprima = 0xC0C0C0;
    int32_t ColoreBordoRighelli = 0x800000;

    // For the preview windows.
    void ImpostaSuperficieAnteprima(Dispositivo* picture);
    void VisualizzaPaginaAnteprima(int32_t pagina, int32_t zoom);
    void StampaPaginaAnteprima(int32_t pagina);
    bool EliminaPagina(int32_t n);
    // The printer's next sheet and the end of its document (the job goes out),
    // for the windows that print recorded pages one by one.
    void NuovoFoglio();
    void FineStampa();
    const std::vector<ClsPagina>& Pagine() const { return pagine_; }
    bool InRegistrazione() const { return inRegistrazione_; }

private:
    template <typename... T>
    bool AggiungiComando(ComandoStampa codice, T&&... parametri);
    void SegnalaErroreStampa(int numero, bool ultimo = false);
    void CalcolaAreaNonStampabile();
    StatoInizialePagina StatoAttuale() const;
    void ApplicaStatoIniziale(const StatoInizialePagina& s, int32_t zoom);
    void EseguiComandi(const ClsPagina& pagina, int32_t zoom);
    void RiproduciPagina(const ClsPagina& pagina, int32_t zoom);
    // How far down the page's ink reaches on the current printer, in its
    // drawing area's millimetres, with the page where it was laid out.
    float FondoDellaPagina(const ClsPagina& pagina);
    void StampaInXY(float X, float Y, const std::string& testo);
    void StampaRigaGiustificata(float X, float Y, int16_t larghezza, const std::string& testo);
    std::string RiempiColonna(float X, float Y, const std::string& testo, int16_t larghezza);
    std::string TagliaTesto(std::string testo, int16_t larghezza, int modo);
    void TracciaLineaGriglia(float x1, float y1, float x2, float y2);
    template <typename F>
    void Protetto(F&& f);
    void Fallimento(int numero);
    void FallimentoLavoro(const ErroreLavoro& e);
    // Ends the bookkeeping of a failed job: true when the job had failed.
    bool ChiudiLavoroFallito();

    StampanteMotore& stampante_;
    Domande& domande_;
    StatoStampa& stato_;
    OspiteAnteprima* ospite_;
    Dispositivo* dispositivo_;
    Dispositivo* anteprima_ = nullptr;
    float margineX_ = 0, margineY_ = 0;  // the printer's unprintable corner
    float areaX_ = 0, areaY_ = 0;        // what a position drawn is moved by
    float spaziatura_ = 0;
    std::vector<ClsPagina> pagine_;
    std::optional<ClsPagina> paginaCorrente_;
    bool inRegistrazione_ = false;
    bool documentoAnteprima_ = false;
    bool erroriNascosti_ = false;
    bool misuraFondo_ = false;    // a page is being measured, not drawn
    bool lavoroFallito_ = false;  // the printer or its file failed: the job was abandoned
};

// The highest position, in mm from the paper's top, at which a recorded page
// draws (a text's top, a shape's or picture's top edge, a current Y set);
// none for a page that draws nothing.
std::optional<float> PrimaRigaPagina(const ClsPagina& pagina);

// The scaled value v * p / 100 when it is at least 1, else v itself.
double ScalaPercentuale(double v, int32_t percentuale);
// Nearest whole number, a half to the even neighbour.
int32_t ArrotondaPari(double v);
