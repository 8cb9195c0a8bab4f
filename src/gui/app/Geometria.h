// Sizes and places of the windows: the program's layouts are measured in
// twips (1/1440 inch), drawn here at 15 twips to a pixel; and the rule by
// which a window takes and keeps its position in PosizioniFinestre.
#pragma once

#include <cstdint>

#include <QStringList>

class QComboBox;
class QMargins;
class QMdiSubWindow;
class QObject;
class QPoint;
class QRect;
class QSize;
class QPushButton;
class QTableView;
class QWidget;
struct ImpostazioniShell;

constexpr int DaTwip(int twip) { return (twip * 2 + 15) / 30; }  // nearest pixel
constexpr int32_t ATwip(int pixel) { return pixel * 15; }

// Moves `finestra` to the position kept in slots `slot`, `slot` + 1 (Left,
// Top in twips) when the rule allows it; otherwise it keeps its own.  Both
// slots 0 (no position kept yet): the window opens centred over its owner.
void PrendiPosizione(QWidget* finestra, const ImpostazioniShell& imp, int slot);
// A window just framed by the main window's area: its frame takes the position
// `PrendiPosizione` kept for it, if any (the area otherwise places it by its own rule).
void PosaNellArea(QMdiSubWindow* sotto);
// The top-left that puts a frame of this place and size wholly within `area`,
// moved as little as needed; a frame larger than the area keeps its top-left
// corner on the area's.
QPoint EntroArea(const QRect& cornice, const QRect& area);
// The one rule of the windows' size and place, for every window from now on
// (until `proprietario` goes): a window that opens or grows is moved, as
// little as needed, to lie wholly within the available screen area (a child
// of the main window within the main window's area), and is made smaller,
// its content scrolling, only where it is larger than that area.
void TieniSulloSchermo(QObject* proprietario);
// The size a window laid out by hand places its controls in: its own, or,
// where the rule made it smaller than it asks and its content scrolls, the
// content's (on a free side the window has room for, what the view shows, less
// the other side's bar).  A window whose controls follow its size (in its
// resizeEvent) lays them out by this, not by its height() and width().
QSize DimensioneVisibile(const QWidget* finestra);
int AltezzaVisibile(const QWidget* finestra);
int LarghezzaVisibile(const QWidget* finestra);
// Brings `controllo` into view where the rule made its window smaller and the
// content scrolls: the view moves as little as needed to show it whole (its
// top-left where it is larger than the view); elsewhere nothing changes.
void PortaInVista(QWidget* controllo);
// The size of a window that asks for `voluta`, framed by `cornice`:
// as asked where it fits, frame and all, within `utile`; else as large as
// `utile` lets it be.
QSize MisuraEntro(QSize voluta, const QMargins& cornice, const QRect& utile);
// The widest a top-level window may be inside its frame (the one a window
// manager is still to give too) for the whole of it to lie on the available
// area of its screen: a window that sets its own width keeps within it.
int LarghezzaEntroSchermo(const QWidget* finestra);
// The main window's first size and place: `voluta` where it fits, frame and
// all, on the available screen, else as large as the screen lets it; the
// frame a window manager gives only once the window is up is waited for,
// then the window is made smaller and moved onto the screen where it must
// (a size given meanwhile is kept where it fits).  From there on its size is
// the user's.
void MisuraIniziale(QWidget* finestra, QSize voluta);
// Centres a window over the window that owns it (a child of the MDI area
// within the area), wholly on the screen.
void CentraSulProprietario(QWidget* finestra);
// Centres `finestra` over its owner when it is next shown, as a window with no
// kept position opens (a window its opener places meanwhile keeps that place).
void CentraAllaPrimaApertura(QWidget* finestra);
// Centres a dialog over the window it serves: the window `servita` belongs to
// (its sub-window frame for a child of the MDI area; the active window when it
// is null), frame and all, wholly on that screen's available area.  A dialog
// not shown yet is centred at its showing, once its size is known.
void CentraSullaFinestraServita(QWidget* dialogo, QWidget* servita);
// Stores the position of `finestra` in its two slots when the rule allows it.
void SalvaPosizione(const QWidget* finestra, ImpostazioniShell& imp, int slot);

// The width, at least `minima`, at which the widest item of `combo` shows
// whole in its field beside the style's frame and arrow (the combo's style
// sheet, if any, set first).
int LarghezzaComboPerVoci(QComboBox* combo, int minima);
// The width, at least `minima`, at which the caption of `pulsante` shows whole
// within the style's frame and margins.
int LarghezzaPulsantePerTesto(QPushButton* pulsante, int minima);
// The width, at least `minima`, at which column `colonna` of `griglia` shows
// its header, each of its cells and each of `altri` (texts it may come to
// hold) whole within the view's margins.
int LarghezzaColonnaPerTesti(const QTableView* griglia, int colonna, int minima, const QStringList& altri = {});

// Captions: the width of the caption in the bold title-bar font (for a window
// the window manager frames, the wider of that and the desktop's sans-serif
// face at the same size, which a window manager commonly draws in), and what
// a frame takes from the window's width besides it: two borders of 4 px, the
// window icon (small icon + 12 px) and a button 28 px wide (the title bar's
// height on a common desktop, or the style's if taller) for close, minimise
// and maximise (in the MDI area not for a window of fixed size; and help
// where asked).
int LarghezzaTitolo(const QWidget* finestra);
int IngombroTitolo(const QWidget* finestra);
// Widens a window (its fixed or minimum width) until its caption fits whole.
void AllargaPerTitolo(QWidget* finestra);

// Set (true) on a container whose content the window moves by hand with
// scroll bars of its own (the print preview's page): a page larger than the
// container is then the preview at work, not a widget cut at its edge.
inline constexpr const char* ProprietaScorreAMano = "scorreAMano";

// Set (true) on a window laid out by hand whose controls follow its size at
// any size, what does not fit scrolling in views of its own (the print
// preview's page): the rule makes it smaller where it must, as a layout gives
// way, and never puts its content in a view that scrolls as a whole.
inline constexpr const char* ProprietaSegueLaMisura = "segueLaMisura";

// The name of the timer with which a window still looks for the frame a
// window manager gives it late (and then places itself once more): while one
// of its children so named is active, the window is not placed yet.
inline constexpr const char* NomeSguardoCornice = "sguardoCornice";
