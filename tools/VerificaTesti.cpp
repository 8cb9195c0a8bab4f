/*
 * Measures whether the texts of a live window fit the room they are given and returns one
 * tab-separated line for each fault kept. VerificaTesti makes a Verifica for one run, which checks
 * the caption, then walks the widget tree: Controlla picks the measure for a widget's kind, and
 * Fuori and Sovrapposizioni look at where its children stand. The faults meet in one list through
 * Difetto, which merges repeats before Righe formats them. Texts a widget paints itself are caught
 * by rendering it into RegistroTesti, a paint device that records text and draws nothing. Sizes
 * are read as they stand, so the window must already be laid out with its final fonts and
 * contents. FigureComandi stands apart and lists the pictures on a window's buttons.
 */
#include "VerificaTesti.h"

#include "gui/app/Geometria.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QTextDocument>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A text holding this character counts as already shortened by the program, so Misura and Titolo
// report it even when it fits.
const QChar Ellissi(0x2026);

// Overlays a window is built with on purpose: a text and the widget over it,
// by their object names inside the pictured window (empty: any window; a name
// ending in "*" stands for every control of that array).
struct SovrapposizioneVoluta {
    // Compared with the nome given to VerificaTesti, not with the window's objectName().
    const char* finestra;
    const char* sotto;
    const char* sopra;
    // The reason is kept beside the entry for whoever edits the table; Voluta matches on the other
    // three fields.
    const char* perche;
};
// An entry silences the overlap check alone: the same widgets are still measured for cut text and
// for reaching past their parent. A control renamed in its window must be renamed here too, or its
// overlap is reported again.
const SovrapposizioneVoluta SovrapposizioniVolute[] = {
    {"Tortaa_tabella", "Label1_*", "Frame1",
     "\"Distribuzione\" lays the table of counts over the chart, whose axis marks it hides while shown"},
    // The share fraction of the decorated coupon stands as its design sets
    // it, numerator on the bar and denominator on the cost of one share: only
    // the empty descent of each figure's box reaches the next, no ink does.
    {"", "LabQuota1X", "Line1X", "numerator on the fraction bar"},
    {"", "LabQuota2X", "LabCostoX", "denominator over the cost of one share"},
    // The same fraction on the pyramid coupon.
    {"", "LabQuota1", "Line1", "numerator on the fraction bar"},
    {"", "LabQuota1", "LabQuota2", "numerator over the denominator"},
    {"", "LabQuota2", "LabCosto", "denominator over the cost of one share"},
    // The pyramid coupon's design lines stand 240 twips apart in boxes of 285:
    // each box's descent reaches the next line's leading, no ink does.
    {"", "LabCondizIns_0", "LabCondizIns_1", "design line over the counts"},
    {"", "LabCondizIns_1", "LabCondizIns_2", "counts over the column count"},
    {"", "LabCondizIns_2", "LabCondizIns_3", "column count over the name"},
};

// Tells whether the overlap of two widgets is listed as intended. It matches on names alone, so it
// holds for any widgets so named, wherever they stand in the window.
bool Voluta(const QString& finestra, const QWidget* a, const QWidget* b) {
    for (const auto& v : SovrapposizioniVolute) {
        if (!*v.sotto) continue;
        if (*v.finestra && finestra != QLatin1String(v.finestra)) continue;
        // The names must be object names set on the widgets themselves; an unnamed widget has an
        // empty name and matches no entry of the table.
        const QString x = a->objectName(), y = b->objectName();
        // A name ending in "*" stands for every control of that array.
        auto uguale = [](const QString& nome, const char* modello) {
            // "Label1_*" loses its star and becomes the prefix "Label1_", so "Label1_7" matches
            // and "Label10" does not. Without a star the whole name must be equal.
            const QLatin1String m(modello);
            return m.endsWith('*') ? nome.startsWith(m.chopped(1)) : nome == m;
        };
        // Tried both ways round, because the caller passes the covered text first and that need
        // not be the widget the table calls sotto.
        if ((uguale(x, v.sotto) && uguale(y, v.sopra)) || (uguale(y, v.sotto) && uguale(x, v.sopra))) return true;
    }
    return false;
}

// Builds the name a fault is reported under, from radice down to w, both included, as
// "Finestra/Frame1/Label1_3". An unnamed object gives its class name, so two unnamed siblings of
// one class share a path. If radice is not an ancestor of w, the climb ends at the topmost parent.
QString Percorso(const QWidget* w, const QWidget* radice) {
    QStringList parti;
    for (const QObject* o = w; o; o = o->parent()) {
        parti.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        if (o == radice) break;
    }
    return parti.join('/');
}

// Mnemonic ampersands are drawn as an underline, "&&" as one "&".
QString SenzaMnemonico(QString t) {
    // "&Apri" becomes "Apri" and "Pane && vino" becomes "Pane & vino": the first ampersand is
    // dropped and the character after it is copied unread. An ampersand at the very end has
    // nothing after it and is kept.
    QString r;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == '&' && i + 1 < t.size()) {
            ++i;
            r += t[i];
        } else {
            r += t[i];
        }
    }
    return r;
}

// Size of the text without wrapping: line breaks in it count, so two lines give twice the line
// spacing in height and the wider line in width.
QSize MisuraTesto(const QFontMetrics& fm, const QString& t) {
    return fm.size(Qt::TextExpandTabs, t);
}

// One run over one window. Each check ends in Difetto, directly or through Misura, so the order of
// the visit decides the order of the lines but not which fault is kept for a key.
class Verifica {
public:
    Verifica(QWidget* radice, const QString& nome) : radice_(radice), nome_(nome) {}

    // The root's caption is checked here because Visita calls Titolo only for sub-windows found
    // below the root.
    QStringList Esegui() {
        Titolo(radice_);
        Visita(radice_);
        return Righe();
    }

private:
    // Borrowed, not owned. It is also the reference for visibility and the start of every reported
    // path.
    QWidget* radice_;
    QString nome_;

    // serve is what the text needs and ha what it has, in pixels; genere is a string literal of
    // this class, so the pointer stays valid.
    struct Riga {
        QString testo;
        const char* genere;
        int serve, ha;
    };
    // One fault a widget, a kind and a part of it (a column of a table, a
    // section of a header): the one that needs the most.
    std::vector<std::pair<QString, Riga>> righe_;

    // Records a fault, or merges it into the one already kept under the same key. With parte at 0
    // or more, the key leaves out the text and a whole column gives one line; with -1 the text is
    // part of the key, so different texts on one widget give separate lines.
    void Difetto(const QWidget* w, const QString& testo, const char* genere, int serve, int ha, int parte = -1) {
        // Tabs part the pieces of the key, and Righe takes the path back from the first piece, so
        // the path must stay first.
        const QString chiave = Percorso(w, radice_) + '\t' + QLatin1String(genere) + '\t' + QString::number(parte) +
                               (parte < 0 ? '\t' + testo : QString());
        for (auto& [k, r] : righe_)
            if (k == chiave) {
                // The larger shortfall wins, not the larger need: for one column, 120 px in 100
                // (short by 20) is replaced by 90 px in 40 (short by 50). On a tie the first
                // stays.
                if (serve - ha > r.serve - r.ha) r = {testo, genere, serve, ha};
                return;
            }
        righe_.push_back({chiave, {testo, genere, serve, ha}});
    }

    // Formats the faults in the order their keys were first met: window, path, quoted text, kind,
    // then the two measures.
    QStringList Righe() const {
        QStringList l;
        for (const auto& [k, r] : righe_) {
            QString t = r.testo;
            // A line break inside a text would split its report line in two, so it is written as
            // the two characters \n.
            t.replace('\n', "\\n");
            l << QStringLiteral("%1\t%2\t\"%3\"\t%4\tneeds %5 px, has %6 px")
                     .arg(nome_, k.section('\t', 0, 0), t, QLatin1String(r.genere))
                     .arg(r.serve)
                     .arg(r.ha);
        }
        return l;
    }

    // A text whose width or height exceeds its room; a text elided by the
    // program itself shows "…".
    void Misura(const QWidget* w, const QString& testo, QSize serve, QSize ha, int parte = -1) {
        // Blank texts draw nothing, so callers may pass them without testing first.
        if (testo.trimmed().isEmpty()) return;
        // Reported whatever the sizes, so "needs" may be smaller than "has" here. If the width is
        // exceeded too, the next test finds the same key with the same shortfall and adds nothing.
        if (testo.contains(Ellissi)) Difetto(w, testo, "testo", serve.width(), ha.width(), parte);
        // Height is looked at only when the width fits, so one call reports one direction. Callers
        // that care for width alone pass a needed height of 0 against a room of 1.
        if (serve.width() > ha.width())
            Difetto(w, testo, "testo", serve.width(), ha.width(), parte);
        else if (serve.height() > ha.height())
            Difetto(w, testo, "testo", serve.height(), ha.height(), parte);
    }

    // isVisibleTo() asks whether the widget would show if the root did, so the check also works on
    // a root that is itself not on screen. Pages hidden behind another tab stay out, as do widgets
    // without area.
    bool Visibile(const QWidget* w) const { return w->isVisibleTo(radice_) && w->width() > 0 && w->height() > 0; }

    // Walks depth first: the widget's own text, then the places of its children, then each child
    // in turn.
    void Visita(QWidget* w) {
        // The root is taken even when hidden or a window. Below it, separate windows such as
        // dialogs and popups owned by a widget are left out, while sub-windows of an MDI area
        // belong to the picture.
        if (w != radice_ && (!Visibile(w) || (w->isWindow() && !qobject_cast<QMdiSubWindow*>(w)))) return;
        if (w != radice_ && qobject_cast<QMdiSubWindow*>(w)) Titolo(w);
        Controlla(w);
        // A view's cells are not widgets, so they are read from its model. The walk stops here,
        // which is why Vista has to call the header check itself.
        if (auto* vista = qobject_cast<QAbstractItemView*>(w)) {
            Vista(vista);
            return;
        }
        // These controls build their own inner widgets, such as the line edit of an editable combo
        // box or the scroll buttons of a tab bar. Going into them would report parts the style or
        // the control lays out.
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QTabBar*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            return;
        Fuori(w);
        Sovrapposizioni(w);
        for (QObject* o : w->children())
            if (auto* figlio = qobject_cast<QWidget*>(o)) Visita(figlio);
    }

    // Sends the widget to the one check for its kind; the first match returns. The casts also
    // match subclasses, so a class of the program derived from QLabel is measured as a label and
    // does not reach Disegno.
    void Controlla(QWidget* w) {
        if (auto* a = qobject_cast<QScrollArea*>(w); a && a->objectName() == QLatin1String("ScorrimentoFinestra"))
            return FinestraCheScorre(a);
        if (auto* l = qobject_cast<QLabel*>(w)) return Etichetta(l);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return Pulsante(b);
        if (auto* g = qobject_cast<QGroupBox*>(w)) return Gruppo(g);
        if (auto* t = qobject_cast<QTabBar*>(w)) return Schede(t);
        if (auto* c = qobject_cast<QComboBox*>(w)) return Combo(c);
        // A widget of the program's own that paints itself (a chart), or a
        // plain one whose paint event draws.
        const char* classe = w->metaObject()->className();
        // Qt's own classes start with Q and are trusted to the checks above, except the two plain
        // ones that a program often paints on. Scroll areas, dialogs and windows are not rendered
        // here, but their children are still visited.
        if ((classe[0] != 'Q' || !std::strcmp(classe, "QWidget") || !std::strcmp(classe, "QFrame")) &&
            !qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QDialog*>(w) && !w->isWindow())
            Disegno(w);
    }

    // --- labels and buttons -------------------------------------------------

    void Etichetta(QLabel* l) {
        const QString testo = l->text();
        if (testo.isEmpty()) return;
        QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // With no indent set and a frame present, QLabel indents its text by half the width of an
        // "x". Only the width left matters here, so the strip is taken off the right whichever
        // side the text leans to.
        if (l->indent() < 0 && l->frameWidth() > 0) cr.adjust(0, 0, -l->fontMetrics().horizontalAdvance('x') / 2, 0);
        // AutoText leaves the choice to QLabel, which asks mightBeRichText(); the same question
        // here keeps tags from being measured as letters.
        const bool ricco = l->textFormat() == Qt::RichText ||
                           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(testo));
        QSize serve;
        if (ricco) {
            QTextDocument doc;
            // A QTextDocument has a margin of its own by default, which would be added to the
            // text's size.
            doc.setDocumentMargin(0);
            doc.setDefaultFont(l->font());
            doc.setHtml(testo);
            // The width must be set before the size is read, since it decides where lines break
            // and so how tall the text gets. Without wrapping, idealWidth() gives the widest line.
            if (l->wordWrap()) doc.setTextWidth(cr.width());
            serve = QSize(qCeil(l->wordWrap() ? doc.size().width() : doc.idealWidth()), qCeil(doc.size().height()));
            Misura(l, doc.toPlainText(), serve, cr.size());
            return;
        }
        // QLabel treats "&" as a mnemonic only when it has a buddy; otherwise the ampersand is
        // drawn and takes up room.
        const QString mostrato = l->buddy() ? SenzaMnemonico(testo) : testo;
        const QFontMetrics fm = l->fontMetrics();
        // The height of 100000 stands for no limit: the text wraps at the label's width and grows
        // downwards. A single word wider than the label still widens the result, so it is reported
        // for its width.
        if (l->wordWrap())
            serve = fm.boundingRect(QRect(0, 0, cr.width(), 100000), Qt::TextWordWrap | Qt::TextExpandTabs, mostrato).size();
        else
            serve = MisuraTesto(fm, mostrato);
        Misura(l, mostrato, serve, cr.size());
    }

    // The style's room around a control's text: the contents size it asks
    // for a wide text, less that text (wide enough to pass any minimum size).
    static QSize Margini(const QWidget* w, QStyle::ContentsType tipo, const QStyleOption& opt) {
        // If the style answers 1016 x 108 for this base, the room around the text is 16 x 8.
        const QSize base(1000, 100);
        return w->style()->sizeFromContents(tipo, &opt, base, w) - base;
    }

    // Adds icon and style padding to the text's size and compares the sum with the whole button,
    // not with an inner rectangle.
    void Pulsante(QAbstractButton* b) {
        const QString testo = SenzaMnemonico(b->text());
        if (testo.isEmpty()) return;
        const QFontMetrics fm = b->fontMetrics();
        QSize serve = MisuraTesto(fm, testo);
        const QSize icona = b->icon().isNull() ? QSize() : b->iconSize();
        // The icon stands beside the text with a gap of 4 px: a text of 80 x 14 with a 16 x 16
        // icon needs 100 x 16.
        if (icona.isValid()) serve = QSize(serve.width() + icona.width() + 4, std::max(serve.height(), icona.height()));
        QSize margini;
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            QStyleOptionButton opt;
            opt.initFrom(p);
            // These flags reach the style because it may ask for more room around a default or
            // auto-default button than around a plain one.
            opt.features = p->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
            if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
            if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
            opt.text = b->text();
            margini = Margini(b, QStyle::CT_PushButton, opt);
            // Only the text's own height has to fit: the style's vertical
            // padding is what a button may give up.
            margini.setHeight(0);
        } else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            // Here the room is the indicator and its gap, both fixed by the style: with 13 and 6
            // px, a text of 90 needs 109.
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const bool spunta = qobject_cast<QCheckBox*>(b);
            const int indicatore = b->style()->pixelMetric(spunta ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, &opt, b);
            const int spazio = b->style()->pixelMetric(spunta ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, &opt, b);
            margini = QSize(indicatore + spazio, 0);
        } else if (auto* t = qobject_cast<QToolButton*>(b)) {
            // Such a button does not show its text, so a long one is no fault.
            if (t->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
            QStyleOptionToolButton opt;
            opt.initFrom(t);
            margini = Margini(b, QStyle::CT_ToolButton, opt);
            margini.setHeight(0);
        }
        Misura(b, testo, serve + margini, b->size());
    }

    // Checks the title's width alone, against the full width of the box.
    void Gruppo(QGroupBox* g) {
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        // The style places the title according to the sub-controls listed, so the check box has to
        // be named for a checkable group: it pushes the title to the right.
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        // Only the left edge is used. The rectangle's width may already be limited to the box and
        // would hide a title that is too long, so the text is measured on its own.
        const QRect etichetta = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        const QString testo = SenzaMnemonico(g->title());
        const int larga = MisuraTesto(g->fontMetrics(), testo).width();
        // The title's own margin on each side, as the style leaves it at the left.
        Misura(g, testo, QSize(larga + 2 * std::max(0, etichetta.left()), 0), QSize(g->width(), 1));
    }

    // Each tab is its own part, so every tab that is too narrow gets its line, unlike the items of
    // a combo box.
    void Schede(QTabBar* t) {
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i)) continue;
            const QString testo = SenzaMnemonico(t->tabText(i));
            QStyleOptionTab opt;
            opt.initFrom(t);
            opt.text = t->tabText(i);
            opt.shape = t->shape();
            // The total horizontal padding the style puts in a tab, both sides together.
            const int hspazio = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, t);
            const QSize testoSize = MisuraTesto(t->fontMetrics(), testo);
            int serve = testoSize.width() + hspazio;
            if (!t->tabIcon(i).isNull()) serve += t->iconSize().width() + 4;
            const QRect r = t->tabRect(i);
            Misura(t, testo, QSize(serve, 0), QSize(r.width(), 1), i);
            // A tab can be wide enough for its text and still lie outside the bar. QRect::right()
            // is the last pixel inside, so a tab ending at 319 in a bar 300 wide needs 320 and has
            // 300.
            if (r.right() >= t->width() || r.left() < 0) Difetto(t, testo, "fuori", r.right() + 1, t->width());
        }
    }

    // Every item is measured, not only the current one, since any of them can be chosen later.
    // They share part 0, so the box gives one line, for the item that lacks the most.
    void Combo(QComboBox* c) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        // The edit field is what is left of the box after the frame and the arrow, as the style
        // divides it.
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm = c->fontMetrics();
        for (int i = 0; i < c->count(); ++i) {
            const QString testo = c->itemText(i);
            // The field shows the item's text with a little room each side.
            Misura(c, testo, QSize(fm.horizontalAdvance(testo) + 2, fm.height()), campo.size(), 0);
        }
    }

    // --- tables, lists, headers ---------------------------------------------

    void Vista(QAbstractItemView* v) {
        QAbstractItemModel* m = v->model();
        if (!m) return;
        auto* tabella = qobject_cast<QTableView*>(v);
        const QModelIndex radice = v->rootIndex();
        const int righe = m->rowCount(radice), colonne = m->columnCount(radice);
        // The margin Qt's common style leaves at each side of an item's text: the focus frame's
        // margin and one pixel more.
        const int margine = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        // Every row of a table of modest size; of a long one the rows in view
        // and the first and last hundred, where the widest numbers stand.
        std::vector<int> quali;
        // Of 5000 rows, 0 to 99 and 4900 to 4999 are taken, and 100 from the topmost row in view.
        // A row taken twice does no harm, since Difetto merges equal keys.
        if (righe <= 2000) {
            for (int r = 0; r < righe; ++r) quali.push_back(r);
        } else {
            for (int r = 0; r < 100; ++r) quali.push_back(r);
            for (int r = righe - 100; r < righe; ++r) quali.push_back(r);
            // rowAt() gives -1 when no row lies there, which becomes row 0.
            const int primo = std::max(0, tabella ? tabella->rowAt(0) : 0);
            for (int r = primo; r < std::min(righe, primo + 100); ++r) quali.push_back(r);
        }
        // A tree shows the rows under each expanded row too, indented.
        std::vector<QModelIndex> mostrate;
        auto* albero = qobject_cast<QTreeView*>(v);
        // Follows expanded rows only, as deep as they go. It uses albero without a test, so it may
        // be called only when the view is a tree.
        std::function<void(QModelIndex)> sotto = [&](QModelIndex genitore) {
            for (int r = 0; r < m->rowCount(genitore); ++r) {
                const QModelIndex i = m->index(r, 0, genitore);
                if (albero->isRowHidden(r, genitore)) continue;
                mostrate.push_back(i);
                if (albero->isExpanded(i)) sotto(i);
            }
        };
        // The indexes kept are those of column 0; the loop below moves along each row with
        // siblingAtColumn(), which also works for rows under a parent.
        for (int r : quali) {
            const QModelIndex i = m->index(r, 0, radice);
            mostrate.push_back(i);
            if (albero && !albero->isRowHidden(r, radice) && albero->isExpanded(i)) sotto(i);
        }
        for (int c = 0; c < colonne; ++c) {
            // Hidden columns are sorted out here for tables only; for other views the invalid
            // rectangle of a hidden item does it further down.
            if (tabella && (tabella->isColumnHidden(c) || tabella->columnWidth(c) <= 0)) continue;
            for (const QModelIndex& riga : mostrate) {
                const int r = riga.row();
                if (tabella && tabella->isRowHidden(r)) continue;
                const QModelIndex i = riga.siblingAtColumn(c);
                const QString testo = i.data(Qt::DisplayRole).toString();
                if (testo.isEmpty()) continue;
                if (tabella && (tabella->rowSpan(r, c) < 1 || tabella->columnSpan(r, c) < 1)) continue;
                // The model may give a cell its own font, such as bold for totals, and that font
                // decides the width.
                QFont f = v->font();
                if (const QVariant fv = i.data(Qt::FontRole); fv.isValid()) f = fv.value<QFont>();
                const QFontMetrics fm(f);
                int larga = fm.horizontalAdvance(testo) + 2 * margine;
                // An icon takes the view's icon size, or 16 px when none is set, and one more
                // margin between it and the text.
                if (!i.data(Qt::DecorationRole).isNull()) larga += v->iconSize().isValid() ? v->iconSize().width() + margine : 16 + margine;
                if (i.data(Qt::CheckStateRole).isValid())
                    larga += v->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) + margine;
                int ha, alta;
                if (tabella) {
                    // A cell that spans others has the room of all of them: three columns of 40 px
                    // give 120, or 119 with the grid shown.
                    ha = 0;
                    for (int k = 0; k < tabella->columnSpan(r, c); ++k) ha += tabella->columnWidth(c + k);
                    alta = 0;
                    for (int k = 0; k < tabella->rowSpan(r, c); ++k) alta += tabella->rowHeight(r + k);
                    // The grid line takes the last pixel of the cell.
                    if (tabella->showGrid()) --ha, --alta;
                } else {
                    // Lists and trees tell the item's own rectangle, with a tree's indentation
                    // already taken off. Items that are not shown give an invalid one.
                    const QRect vr = v->visualRect(i);
                    if (!vr.isValid()) continue;
                    // An item may be wider than the view: one starting at 20 and 200 wide in a
                    // viewport of 150 has 130 px to show. A header's own sections are not limited
                    // this way.
                    ha = qobject_cast<QHeaderView*>(v) ? vr.width() : std::min(vr.width(), v->viewport()->width() - vr.left());
                    alta = vr.height();
                }
                QString mostrato = testo;
                // One line of text unless a case below replaces it; the cases are tried in order,
                // and the first that fits decides.
                QSize serve(larga, fm.height());
                // A single character is never elided: the view draws it over its margins.
                const bool soloLettere = std::ranges::all_of(testo.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts),
                                                             [](const QString& w) { return w.size() == 1; });
                // Holds for texts such as "1 X 2" as well as for "X": words of one character each,
                // measured wrapped over the full cell width and without margins.
                if (soloLettere) {
                    serve = fm.boundingRect(QRect(0, 0, ha, 100000), Qt::TextWordWrap, testo).size();
                } else if (tabella && tabella->wordWrap() && testo.contains(' ')) {
                    // The margins come off before wrapping, so lines break where the cell breaks
                    // them, and go back on after, so the result compares with the full width.
                    serve = fm.boundingRect(QRect(0, 0, ha - 2 * margine, 100000), Qt::TextWordWrap, testo).size();
                    serve.rwidth() += 2 * margine;
                } else if (testo.contains('\n')) {
                    // Without wrapping, the line breaks in the text still make it taller; this
                    // also sets the width to that of the widest line.
                    serve = MisuraTesto(fm, testo) + QSize(2 * margine, 0);
                }
                // The column is the part, so the cell that lacks the most speaks for its whole
                // column.
                Misura(v, mostrato, serve, QSize(ha, alta), c);
            }
        }
        // Scrolling is judged for tables only; other views get their header checked when they have
        // one.
        if (tabella) {
            Intestazione(tabella->horizontalHeader());
            Intestazione(tabella->verticalHeader());
            Scorre(tabella);
        } else if (auto* testata = v->findChild<QHeaderView*>(QString(), Qt::FindDirectChildrenOnly)) {
            Intestazione(testata);
        }
    }

    // Measures each section's title against that section. The index s is the logical one, which
    // headerData(), sectionSize() and isSectionHidden() all take, so moved sections are still
    // matched with their titles.
    void Intestazione(QHeaderView* h) {
        // A view may have no header or a hidden one, and a header without a model has no titles to
        // ask for.
        if (!h || !Visibile(h) || !h->model()) return;
        QAbstractItemModel* m = h->model();
        const int quante = h->count();
        const int margine = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int s = 0; s < quante; ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
            const QString testo = m->headerData(s, h->orientation(), Qt::DisplayRole).toString();
            if (testo.isEmpty()) continue;
            QFont f = h->font();
            // The order matters: the header's font, then the model's font for this section, then
            // the size from the style sheet over either.
            if (const QVariant fv = m->headerData(s, h->orientation(), Qt::FontRole); fv.isValid()) f = fv.value<QFont>();
            // The sections' type size a style sheet gives them, which font() does not show.
            static const QRegularExpression corpo("::section\\s*\\{[^}]*font-size:\\s*([0-9.]+)pt");
            if (const auto trovato = corpo.match(h->styleSheet()); trovato.hasMatch()) f.setPointSizeF(trovato.captured(1).toDouble());
            // sectionSize() runs along the header, so it is a width in a horizontal header and a
            // height in a vertical one. The other side is the header's own.
            const QSize ha = h->orientation() == Qt::Horizontal ? QSize(h->sectionSize(s), h->height())
                                                                  : QSize(h->width(), h->sectionSize(s));
            QVariant allinea = m->headerData(s, h->orientation(), Qt::TextAlignmentRole);
            // The model's alignment goes before the header's default. The flags also carry
            // TextWordWrap, which decides below whether the title may break into lines.
            const int a = allinea.isValid() ? allinea.toInt() : int(h->defaultAlignment());
            QSize t = MisuraTesto(QFontMetrics(f), testo);
            if (a & Qt::TextWordWrap)
                t = QFontMetrics(f).boundingRect(QRect(0, 0, ha.width() - 2 * margine, 100000), Qt::TextWordWrap, testo).size();
            const QSize serve(t.width() + 2 * margine, t.height());
            Misura(h, testo, serve, ha, s);
        }
    }

    // A small table shows all it holds: a table of a few rows (or columns),
    // or one whose scroll bar is switched off, must not need scrolling.
    void Scorre(QTableView* t) {
        QAbstractItemModel* m = t->model();
        const int righe = m->rowCount(t->rootIndex()), colonne = m->columnCount(t->rootIndex());
        const int poche = 16;
        const QScrollBar* v = t->verticalScrollBar();
        // A maximum above 0 means some rows lie out of view. Ten rows of 20 px in a viewport of
        // 150 are reported as needing 200 and having 150.
        if (v->maximum() > 0 && (righe <= poche || t->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)) {
            int tutte = 0;
            for (int r = 0; r < righe; ++r) tutte += t->isRowHidden(r) ? 0 : t->rowHeight(r);
            Difetto(t, QStringLiteral("%1 righe").arg(righe), "scorre", tutte, t->viewport()->height());
        }
        const QScrollBar* o = t->horizontalScrollBar();
        if (o->maximum() > 0 && (colonne <= poche || t->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)) {
            int tutte = 0;
            for (int c = 0; c < colonne; ++c) tutte += t->isColumnHidden(c) ? 0 : t->columnWidth(c);
            Difetto(t, QStringLiteral("%1 colonne").arg(colonne), "scorre", tutte, t->viewport()->width());
        }
    }

    // The view a window too large for the screen scrolls in: it scrolls on a
    // side only where the screen (a child: the main window's area) has no
    // room for what that side hides.
    void FinestraCheScorre(QScrollArea* a) {
        const QWidget* finestra = a->parentWidget();
        if (!finestra) return;
        QRect area, cornice;
        // A window inside an MDI area is held by a sub-window, so the frame is the sub-window's
        // and the limit is the area's viewport, not the screen.
        if (auto* sotto = qobject_cast<const QMdiSubWindow*>(finestra->parentWidget())) {
            if (!sotto->mdiArea()) return;
            area = sotto->mdiArea()->viewport()->rect();
            cornice = sotto->geometry();
        } else if (finestra->isWindow() && finestra->screen()) {
            area = finestra->screen()->availableGeometry();
            cornice = finestra->frameGeometry();
        } else {
            return;
        }
        // What a bar hides, against the room the area has on its side.
        auto lato = [&](const QScrollBar* barra, int ha, int resta, const char* nome) {
            // The bar's maximum is the number of pixels hidden. With a frame of 600 in an area of
            // 1000, 400 are left: a maximum of 200 is reported as needing 800 and having 600,
            // while 500 could not be shown anyway and passes.
            if (!barra->isVisible() || barra->maximum() <= 0 || resta < barra->maximum()) return;
            Difetto(a, QLatin1String(nome), "scorre", ha + barra->maximum(), ha);
        };
        lato(a->verticalScrollBar(), cornice.height(), area.height() - cornice.height(), "altezza");
        lato(a->horizontalScrollBar(), cornice.width(), area.width() - cornice.width(), "larghezza");
    }

    // --- places ---------------------------------------------------------------

    static bool ContenutoScorrevole(const QWidget* genitore) {
        if (genitore->property(ProprietaScorreAMano).toBool()) return true;
        const QWidget* nonno = genitore->parentWidget();
        auto* area = nonno ? qobject_cast<const QAbstractScrollArea*>(nonno) : nullptr;
        return area && area->viewport() == genitore && !qobject_cast<const QMdiArea*>(area);
    }

    // A child reaching past its parent's edge is cut there.
    void Fuori(QWidget* w) {
        for (QObject* o : w->children()) {
            auto* figlio = qobject_cast<QWidget*>(o);
            if (!figlio || figlio->isWindow() || !Visibile(figlio)) continue;
            if (ContenutoScorrevole(w) || qobject_cast<QAbstractScrollArea*>(w)) continue;
            const QRect g = figlio->geometry();
            // Touching the edge is allowed: a child filling its parent exactly is contained in it.
            if (w->rect().contains(g)) continue;
            const QString testo = TestoDi(figlio);
            // Sideways faults go first, and one line is given for a child. In a parent 300 wide, a
            // child starting at -10 needs 310, and one whose last pixel is 304 needs 305.
            if (g.right() >= w->width() || g.left() < 0)
                Difetto(figlio, testo, "fuori", g.left() < 0 ? w->width() - g.left() : g.right() + 1, w->width());
            else
                Difetto(figlio, testo, "fuori", g.top() < 0 ? w->height() - g.top() : g.bottom() + 1, w->height());
        }
    }

    // The text that names a widget in a fault about its place. For other kinds it is empty, and
    // the path alone tells which widget is meant.
    static QString TestoDi(const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) return SenzaMnemonico(b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) return SenzaMnemonico(g->title());
        return w->windowTitle().isEmpty() || !w->isWindow() ? QString() : w->windowTitle();
    }

    // Where a widget's text stands, in its parent's coordinates (empty: none).
    static QRect RettangoloTesto(const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().trimmed().isEmpty()) return {};
            const QRect cr = l->contentsRect();
            QSize t = MisuraTesto(l->fontMetrics(), l->text());
            // Wrapped and rich texts are taken to fill the label, since a plain measure of their
            // characters would not give their shape.
            if (l->wordWrap() || Qt::mightBeRichText(l->text())) t = cr.size();
            // visualAlignment() turns left and right round for a right-to-left layout. The text is
            // cut to the contents first, so an overlong one does not seem to cover its neighbours.
            const QRect r = QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                                                t.boundedTo(cr.size()), cr);
            return r.translated(l->pos());
        }
        if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (g->title().isEmpty()) return {};
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g).translated(g->pos());
        }
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().trimmed().isEmpty()) return {};
            if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
                // A check box is often laid out wider than its text; the strip past its size hint
                // is empty and may be overlapped.
                const int larga = std::min(b->width(), b->sizeHint().width());
                return QRect(b->pos(), QSize(larga, b->height()));
            }
            return b->geometry();
        }
        return {};
    }

    // Whether a widget without text covers what lies under it.
    static bool Copre(const QWidget* w) {
        if (qobject_cast<const QGroupBox*>(w)) return false;
        if (auto* l = qobject_cast<const QLabel*>(w)) return !l->pixmap().isNull();
        if (auto* f = qobject_cast<const QFrame*>(w); f && f->frameShape() != QFrame::NoFrame) return true;
        if (w->autoFillBackground()) return true;
        const char* classe = w->metaObject()->className();
        // Any other class is taken to paint over its whole area; these four are containers that
        // leave what is under them visible.
        return std::strcmp(classe, "QWidget") != 0 && std::strcmp(classe, "QFrame") != 0 &&
               std::strcmp(classe, "QStackedWidget") != 0 && std::strcmp(classe, "QDialogButtonBox") != 0;
    }

    // Two sibling texts that overlap, or a widget laid over a text.
    void Sovrapposizioni(QWidget* w) {
        std::vector<QWidget*> figli;
        for (QObject* o : w->children())
            if (auto* f = qobject_cast<QWidget*>(o); f && !f->isWindow() && Visibile(f)) figli.push_back(f);
        // children() runs from the bottom of the stack to its top.
        for (size_t i = 0; i < figli.size(); ++i) {
            const QRect ti = RettangoloTesto(figli[i]);
            for (size_t j = 0; j < figli.size(); ++j) {
                if (i == j) continue;
                const QRect tj = RettangoloTesto(figli[j]);
                QRect sopra;
                // A group box that paints its background (a panel laid over
                // the window, e.g. a colour chooser) hides all it covers, not
                // only where its title stands.
                if (auto* g = qobject_cast<const QGroupBox*>(figli[j]); g && j > i && g->autoFillBackground()) {
                    sopra = g->geometry();
                } else if (!tj.isEmpty()) {
                    // With i below j the pair has its turn when the two indexes are the other way
                    // round.
                    if (j < i) continue;  // each pair of texts once
                    sopra = tj;
                } else if (j > i && Copre(figli[j])) {
                    sopra = figli[j]->geometry();
                } else if (j < i && qobject_cast<const QAbstractItemView*>(figli[j]) &&
                           qobject_cast<const QLabel*>(figli[i]) &&
                           std::none_of(figli.begin() + j + 1, figli.begin() + i, [&](const QWidget* k) {
                               // Only children between the two in the stack can part them. A
                               // painted panel there that holds the whole text hides the table
                               // behind it, so the label stands on the panel.
                               return k->autoFillBackground() && k->geometry().contains(ti);
                           })) {
                    // A label laid over a table stands on its cells: it hides
                    // what they show and names nothing of the table (unless a
                    // panel between them holds it).
                    sopra = figli[j]->geometry();
                } else {
                    continue;
                }
                // ti may be empty, since i runs over children without text as well.
                if (ti.isEmpty() || !ti.intersects(sopra) || Voluta(nome_, figli[i], figli[j])) continue;
                const QRect comune = ti.intersected(sopra);
                // Frames that share their edge pixel do not hide a text.
                if (comune.width() < 2 || comune.height() < 2) continue;
                // Righe puts quotes round the whole text, so the inner ones close and open it
                // again: "Totale" under "Finestra/Tabella". The needed size is the width of the
                // overlap, with 0 as the room it has. The covering widget's path is in the text
                // and so in the key, giving each one its own line.
                Difetto(figli[i], TestoDi(figli[i]) + QStringLiteral("\" under \"") + Percorso(figli[j], radice_),
                        "sovrapposto", comune.width(), 0);
            }
        }
    }

    // --- captions -------------------------------------------------------------

    void Titolo(QWidget* w) {
        // A window inside the program's area wears the frame of its sub-window.
        if (auto* cornice = qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = cornice;
        const QString t = w->windowTitle();
        if (t.isEmpty() || qobject_cast<QMenu*>(w) || (!w->isWindow() && !qobject_cast<QMdiSubWindow*>(w))) return;
        // Both are measured on the widget that wears the frame, which the line at the top may have
        // changed to the sub-window.
        const int serve = LarghezzaTitolo(w), ha = SpazioTitolo(w);
        // A window as wide as its screen lets it be cannot widen for its caption.
        const bool largaQuantoLoSchermo =
            w->isWindow() && w->screen() && w->frameGeometry().width() >= w->screen()->availableGeometry().width();
        // The screen's limit excuses a caption that is too wide, but not one the program has
        // already shortened.
        if ((serve > ha && !largaQuantoLoSchermo) || t.contains(Ellissi)) Difetto(w, t, "titolo", serve, ha);
    }

    // --- texts a widget draws itself ------------------------------------------

    void Disegno(QWidget* w);
};

// A paint device that keeps where each text is drawn and draws nothing.
class RegistroTesti : public QPaintDevice {
public:
    struct Voce {
        // In the coordinates of the device, with the painter's moves and turns already applied.
        QRectF dove;
        QString testo;
    };
    // The engine gets a pointer back to this object and only stores it while the object is being
    // built.
    explicit RegistroTesti(QSize dimensione) : dimensione_(dimensione), motore_(this) {}
    // The base class declares this const, yet the painter needs an engine it can change.
    QPaintEngine* paintEngine() const override { return const_cast<Motore*>(&motore_); }
    std::vector<Voce> voci;

protected:
    // Answers as a 96 dpi device of the widget's size, so a 9-point font comes out at 12 px here.
    // The size must be the widget's own, since Disegno compares the recorded places with it.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return dimensione_.width();
        case PdmHeight: return dimensione_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Motore : public QPaintEngine {
    public:
        // Claiming every feature keeps QPainter from emulating some of them, which could turn a
        // text into shapes that do not arrive as text.
        explicit Motore(RegistroTesti* registro) : QPaintEngine(AllFeatures), registro_(registro) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& s) override {
            // The transform is valid only when its flag is set, so the last one is kept for the
            // texts that follow.
            if (s.state() & DirtyTransform) trasforma_ = s.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& ti) override {
            const QFontMetricsF fm(ti.font());
            // The point given is on the baseline: at y 20 with an ascent of 12 and a descent of 3,
            // the box runs from 8 to 23.
            const QRectF r(p.x(), p.y() - fm.ascent(), fm.horizontalAdvance(ti.text()), fm.ascent() + fm.descent());
            // For a turned text, such as the title of a vertical axis, mapRect() gives the upright
            // box around it.
            registro_->voci.push_back({trasforma_.mapRect(r), ti.text()});
        }
        Type type() const override { return User; }

    private:
        RegistroTesti* registro_;
        QTransform trasforma_;
    };
    QSize dimensione_;
    Motore motore_;
};

// Renders the widget into the recorder and reports texts that leave its area. Being drawn by the
// widget's own paint event, they are known only this way.
void Verifica::Disegno(QWidget* w) {
    RegistroTesti registro(w->size());
    // The flags leave out DrawChildren, so texts of child widgets are not charged to this one;
    // Visita reaches them on their own.
    w->render(&registro, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRectF area(0, 0, w->width(), w->height());
    for (const auto& v : registro.voci) {
        if (v.testo.trimmed().isEmpty()) continue;
        // Half a pixel of rounding either way is no cut.
        if (area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(v.dove)) continue;
        // The need runs from the text's far end to its near end, but at least over the widget: in
        // a width of 300, a text from -5 to 310 needs 315. Sideways comes first, and the room
        // below is chosen by the same condition so that both numbers speak of one direction.
        const int serve = v.dove.right() > area.right() || v.dove.left() < 0
                              ? qCeil(std::max(v.dove.right(), area.right()) - std::min(v.dove.left(), 0.0))
                              : qCeil(std::max(v.dove.bottom(), area.bottom()) - std::min(v.dove.top(), 0.0));
        const int ha = v.dove.right() > area.right() || v.dove.left() < 0 ? w->width() : w->height();
        Difetto(w, v.testo, "grafico", serve, ha);
    }
}

}  // namespace

// The frame's width less what IngombroTitolo() counts as taken; Titolo compares the rest with the
// caption.
int SpazioTitolo(const QWidget* finestra) { return finestra->frameGeometry().width() - IngombroTitolo(finestra); }

// The name starts every report line and also selects the entries of SovrapposizioniVolute that
// belong to one window. A null window gives an empty list, as does one without faults.
QStringList VerificaTesti(QWidget* finestra, const QString& nome) {
    if (!finestra) return {};
    return Verifica(finestra, nome).Esegui();
}

// Gives a line for each button with a picture: a number for the picture, the command and the path.
// Equal pictures get equal numbers, so sorting the lines brings together commands that share one.
QStringList FigureComandi(QWidget* finestra, const QString& nome) {
    QStringList righe;
    if (!finestra) return righe;
    for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
        if (b->icon().isNull() || !b->isVisibleTo(finestra)) continue;
        // One size and one pixel format for all, so that the bytes depend on the picture and not
        // on how the icon stores it.
        const QImage figura = b->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        bool vuota = true;  // a style without that picture draws nothing
        // Both loops stop at the first pixel that is not fully transparent.
        for (int y = 0; y < figura.height() && vuota; ++y)
            for (int x = 0; x < figura.width() && vuota; ++x) vuota = qAlpha(figura.pixel(x, y)) == 0;
        if (vuota) continue;
        const QByteArray byte(reinterpret_cast<const char*>(figura.constBits()), static_cast<qsizetype>(figura.sizeInBytes()));
        // The tool tip names the command better than a text, which icon buttons often lack.
        // simplified() also turns tabs and line breaks into spaces, which keeps the columns and
        // the line whole.
        QString comando = (b->toolTip().trimmed().isEmpty() ? SenzaMnemonico(b->text()) : b->toolTip()).simplified();
        if (comando.isEmpty()) comando = "(nessun nome)";
        righe << QString::number(qHash(byte), 16) + '\t' + comando + '\t' + nome + '/' + Percorso(b, finestra);
    }
    return righe;
}
