// Window capture for the printouts of a window as it looks, and the combo-box
// lookup by the beginning of an item's text.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

class QComboBox;
class QWidget;
struct ImmagineQt;

// The window's own drawing of its client area (never what other windows
// cover it with), four device pixels to a screen pixel (384 dots an inch on
// paper), without the focus, the caret or selected text.
QImage CatturaForm(QWidget* finestra);
// A rectangle (pixels) of the client area, or of the whole window with its frame.
QImage CatturaFinestra(QWidget* finestra, bool cliente, const QRect& rettangolo);
// A captured picture as the print engines take it.
std::shared_ptr<ImmagineQt> ImmagineStampabile(const QImage& immagine);

// Selects the first item whose text begins with `testo` (letters without
// regard to case), searching from the second item to the end, then the
// first; false when none matches (and nothing is selected).
bool SelezionaVoceCombo(const QString& testo, QComboBox* combo);
