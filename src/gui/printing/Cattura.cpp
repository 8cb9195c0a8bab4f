#include "gui/printing/Cattura.h"

#include <QComboBox>
#include <QWidget>

#include "gui/printing/Stampanti.h"

QImage CatturaForm(QWidget* finestra) {
    if (!finestra) return {};
    return CatturaFinestra(finestra, true, QRect(QPoint(0, 0), finestra->size()));
}

QImage CatturaFinestra(QWidget* finestra, bool cliente, const QRect& rettangolo) {
    if (!finestra) return {};
    if (cliente) return finestra->grab(rettangolo).toImage();
    // The frame belongs to the window system; the picture holds the window's own drawing.
    QWidget* esterna = finestra->window();
    return esterna->grab(rettangolo).toImage();
}

std::shared_ptr<ImmagineQt> ImmagineStampabile(const QImage& immagine) {
    const float dpi = immagine.dotsPerMeterX() > 0 ? static_cast<float>(immagine.dotsPerMeterX() * 0.0254) : 96.f;
    return std::make_shared<ImmagineQt>(immagine, dpi / static_cast<float>(immagine.devicePixelRatio()));
}

bool SelezionaVoceCombo(const QString& testo, QComboBox* combo) {
    if (!combo) return false;
    const int n = combo->count();
    int trovato = -1;
    for (int k = 1; k <= n && trovato < 0; ++k) {
        const int i = k % n;
        if (combo->itemText(i).startsWith(testo, Qt::CaseInsensitive)) trovato = i;
    }
    combo->setCurrentIndex(trovato);
    return trovato != -1;
}
