#include "gui/printing/Cattura.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <vector>

#include "gui/printing/Stampanti.h"

namespace {

// Device pixels a screen pixel becomes in a capture: a window of 96 pixels an
// inch prints at 384 dots an inch, as sharp as the printer's own text.
constexpr qreal ScalaCattura = 4;

// What belongs to typing and not to the page: the focus with its caret and
// the selected text of the edit boxes; taken off for the capture and put back.
class SenzaEvidenze {
public:
    explicit SenzaEvidenze(QWidget* finestra) {
        // Selections first: an edit box that loses the focus drops its own.
        for (QLineEdit* e : finestra->findChildren<QLineEdit*>())
            if (e->hasSelectedText()) {
                righe_.push_back({e, e->selectionStart(), static_cast<int>(e->selectedText().size())});
                const QSignalBlocker blocco(e);
                e->deselect();
            }
        for (QTextEdit* e : finestra->findChildren<QTextEdit*>()) TogliSelezione(e);
        for (QPlainTextEdit* e : finestra->findChildren<QPlainTextEdit*>()) TogliSelezione(e);
        QWidget* f = QApplication::focusWidget();
        if (f && (f == finestra || finestra->isAncestorOf(f))) {
            fuoco_ = f;
            const QSignalBlocker blocco(f);
            f->clearFocus();
        }
    }
    ~SenzaEvidenze() {
        if (fuoco_) {
            const QSignalBlocker blocco(fuoco_);
            fuoco_->setFocus();
        }
        for (const Riga& r : righe_)
            if (r.e) {
                const QSignalBlocker blocco(r.e);
                r.e->setSelection(r.inizio, r.lunghezza);
            }
        for (const Testo& t : testi_)
            if (t.e) {
                const QSignalBlocker blocco(t.e);
                if (auto* te = qobject_cast<QTextEdit*>(t.e)) te->setTextCursor(t.cursore);
                if (auto* pe = qobject_cast<QPlainTextEdit*>(t.e)) pe->setTextCursor(t.cursore);
            }
    }
    SenzaEvidenze(const SenzaEvidenze&) = delete;
    SenzaEvidenze& operator=(const SenzaEvidenze&) = delete;

private:
    template <class E> void TogliSelezione(E* e) {
        QTextCursor c = e->textCursor();
        if (!c.hasSelection()) return;
        testi_.push_back({e, c});
        c.clearSelection();
        const QSignalBlocker blocco(e);
        e->setTextCursor(c);
    }
    struct Riga {
        QPointer<QLineEdit> e;
        int inizio, lunghezza;
    };
    struct Testo {
        QPointer<QWidget> e;
        QTextCursor cursore;
    };
    QPointer<QWidget> fuoco_;
    std::vector<Riga> righe_;
    std::vector<Testo> testi_;
};

}  // namespace

QImage CatturaForm(QWidget* finestra) {
    if (!finestra) return {};
    return CatturaFinestra(finestra, true, QRect(QPoint(0, 0), finestra->size()));
}

QImage CatturaFinestra(QWidget* finestra, bool cliente, const QRect& rettangolo) {
    if (!finestra) return {};
    // The frame belongs to the window system; the picture holds the window's own drawing.
    QWidget* w = cliente ? finestra : finestra->window();
    const SenzaEvidenze senza(w);
    QImage immagine((QSizeF(rettangolo.size()) * ScalaCattura).toSize(), QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(ScalaCattura);
    immagine.fill(Qt::white);
    w->render(&immagine, QPoint(), QRegion(rettangolo), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return immagine;
}

std::shared_ptr<ImmagineQt> ImmagineStampabile(const QImage& immagine) {
    // The picture keeps its size on screen: its pixels are the screen's times its pixel ratio.
    const float dpi = immagine.dotsPerMeterX() > 0 ? static_cast<float>(immagine.dotsPerMeterX() * 0.0254) : 96.f;
    return std::make_shared<ImmagineQt>(immagine, dpi * static_cast<float>(immagine.devicePixelRatio()));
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
