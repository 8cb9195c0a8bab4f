/*
 * Edits the level limits and the mixed-level members of p_.Condizioni in place, through two grids
 * whose row 0 holds titles and whose row r stands for level or mixed level r. Keys arrive by
 * eventFilter() and clicks by the signals wired in the constructor; a member goes to
 * CambiaLivelloMescolato(), a limit to ApriEditor() and then Conferma(). A change that counts
 * calls Modificato() and then VerificaRicalcolo(). The index g picks grid, editor and limit
 * columns alike: 0 for livello_, 1 for mescolati_. ContaLivelliInseriti() must fill inseriti_
 * before sums or members are worked out.
 */
#include "gui/conditions/Livellazione.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollBar>

#include "core/program/Programma.h"
#include "core/development/AvanzamentoSviluppo.h"
#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"
#include "gui/app/TastoPremuto.h"

namespace {

// Sizes are in twips and go through DaTwip() before they reach a widget. The grids end at 3200 +
// 12070 = 15270, inside this width.
constexpr int Larghezza = 15450;
constexpr int AltezzaMinima = 7935;
const QColor Rosa(255, 192, 192), Pesca(255, 224, 192), Azzurro(128, 255, 255), Ciano(0, 255, 255),
    Nero(0, 0, 0), GialloChiaro(255, 255, 192), VerdeChiaro(192, 255, 192);
// Indexed by g: livello_ has Min and Max in columns 1 and 2, mescolati_ in 41 and 42, right after
// its 40 member columns.
constexpr int ColMin[2] = {1, 41};
constexpr int ColMax[2] = {2, 42};

// Adds the title row to the NumLivelli rows, so a level number is also its row number. The item of
// each cell must exist when the five-argument overload returns, since the loop below uses it
// unchecked.
QTableWidget* NuovaGriglia(QWidget* parent, const char* nome, int colonne) {
    AspettoGriglia aspetto = AspettoCelle();
    aspetto.Selezione = QAbstractItemView::SingleSelection;
    aspetto.BarraOrizzontale = aspetto.BarraVerticale = true;
    QTableWidget* g = NuovaGriglia(parent, nome, NumLivelli + 1, colonne, aspetto);
    g->setStyleSheet("QTableWidget { background-color: rgb(128, 255, 255); gridline-color: rgb(192, 192, 192); }");
    const QColor faccia = g->palette().color(QPalette::Button);
    for (int r = 0; r <= NumLivelli; ++r) {
        g->setRowHeight(r, DaTwip(r == 0 ? 450 : 280));
        // This button colour is the resting colour of a cell: CellaCorrenteCambiata() puts it back
        // when the cursor leaves a limit.
        for (int c = 0; c < colonne; ++c) g->item(r, c)->setBackground(faccia);
    }
    return g;
}

void Testo(QTableWidget* g, int r, int c, const QString& t) { g->item(r, c)->setText(t); }
void Sfondo(QTableWidget* g, int r, int c, const QColor& col) { g->item(r, c)->setBackground(col); }

}  // namespace

// ------------------------------------------------------------ in-cell editor

EditorLimite::EditorLimite(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(CifreMassimeLimite);
    // The pattern also matches an empty text, so an emptied editor can still be confirmed and
    // Conferma() may receive "".
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
    setStyleSheet("background-color: rgb(192, 255, 192);");
    hide();
}

// Enter, Space and Escape stop here and do not reach QLineEdit, so the grid decides what becomes
// of the text.
void EditorLimite::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit Conferma(); return;
    case Qt::Key_Escape: emit Rinuncia(); return;
    default: QLineEdit::keyPressEvent(e);
    }
}

void EditorLimite::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Hiding the editor takes its focus as well. By then it is no longer visible, so a confirm
    // that has just hidden it is not followed by Rinuncia.
    if (isVisible()) emit Rinuncia();
}

// A click inside the open editor confirms its text. With the double-click flag set, the release
// just clears the flag, so that the gesture that opened the editor does not close it.
void EditorLimite::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    const bool doppio = AperturaDoppioClic;
    AperturaDoppioClic = false;
    if (!doppio) emit Conferma();
}

// ------------------------------------------------------------ the window

namespace {
EditorCondizioni::Impostazione ImpostazioneLivelli() {
    EditorCondizioni::Impostazione i;
    i.CodiceFinestra = CalcoloLivellazione;
    i.SlotPosizione = SlotPosizioneEditore("livellazione");
    i.AttivaGeneriVuoti = false;
    i.CercaRecuperiSenzaLivello = false;
    i.NomePulsanti = "ComButt";
    return i;
}
}  // namespace

// copia_ is taken in the initializer list, before ContaLivelliInseriti() hands the conditions to
// AdattaLimitiAlleAssegnazioni(). Later comparisons are therefore made against the values from
// before that step.
Livellazione::Livellazione(FinestraPrincipale& finestra, QWidget* parent)
    : EditorCondizioni(finestra, ImpostazioneLivelli(), parent), copia_(CopiaLivelli::Da(p_.Condizioni)) {
    setObjectName("livellazione");
    setWindowTitle("Imposta livelli:");
    setMinimumHeight(DaTwip(AltezzaMinima));
    setFixedWidth(DaTwip(Larghezza));

    livello_ = NuovaGriglia(this, "MSFLivello", 4);
    mescolati_ = NuovaGriglia(this, "MSFLiv2", 44);
    // Member columns are 220 twips wide; with eliding on, a letter that does not fit would give
    // way to dots.
    mescolati_->setTextElideMode(Qt::ElideNone);
    for (int g = 0; g < 2; ++g) {
        QTableWidget* griglia = g == 0 ? livello_ : mescolati_;
        // The viewport is the parent because visualItemRect(), which places the editor, answers in
        // viewport coordinates.
        editori_[g] = new EditorLimite(griglia->viewport());
        editori_[g]->setObjectName(g == 0 ? "ListUna" : "ListDue");
        connect(editori_[g], &EditorLimite::Conferma, this, [this, g] { Conferma(g); });
        connect(editori_[g], &EditorLimite::Rinuncia, this, [this, g, griglia] {
            EditorLimite* ed = editori_[g];
            if (!ed->isVisible()) return;
            // The row shown with a Min above its Max takes the Max, on screen only.
            const int r = griglia->currentRow();
            // Row 0 is left out because its cells hold titles, not numbers. With Min "5" and Max
            // "3" on show, Min becomes "3" while p_.Condizioni is not touched.
            if (r >= 1 && ValoreCella(griglia->item(r, ColMin[g])->text().toStdString()) >
                              ValoreCella(griglia->item(r, ColMax[g])->text().toStdString()))
                Testo(griglia, r, ColMin[g], griglia->item(r, ColMax[g])->text());
            ed->hide();
        });
        // Scrolling drops the typed text: a hidden editor emits neither Conferma nor Rinuncia.
        connect(griglia->verticalScrollBar(), &QScrollBar::valueChanged, editori_[g], &QWidget::hide);
        connect(griglia, &QTableWidget::currentCellChanged, this,
                [this, g](int r, int c, int rp, int cp) { CellaCorrenteCambiata(g, r, c, rp, cp); });
        connect(griglia, &QTableWidget::cellDoubleClicked, this, [this, g](int, int c) {
            if (c != ColMin[g] && c != ColMax[g]) return;
            // Must be set before the editor opens, since mouseReleaseEvent() reads it to tell this
            // gesture from a confirming click.
            editori_[g]->AperturaDoppioClic = true;
            ApriEditor(g);
        });
        griglia->installEventFilter(this);
        TabelloneDiGioco(griglia);
    }
    connect(livello_, &QTableWidget::cellClicked, this, [this](int, int) { editori_[0]->hide(); });
    connect(mescolati_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        // Titles and the sum column take no click. Column 0 does pass through to
        // CambiaLivelloMescolato(), which for level 0 just refreshes the sum of the row.
        if (r == 0 || c == 43) return;
        if (c == 41 || c == 42) editori_[1]->hide();
        else CambiaLivelloMescolato(r, c);
    });

    frame1_ = new QWidget(this);
    frame1_->setObjectName("Frame1");
    // The panel and the closing buttons come from the base class; under frame1_ they move together
    // when resizeEvent() places it.
    Pannello()->setParent(frame1_);
    Pannello()->setGeometry(0, 0, DaTwip(4200), DaTwip(400));
    auto* nota = new QLabel("Inserire per primo il valore Max, dopo il valore Min.", frame1_);
    nota->setObjectName("Label1");
    nota->setGeometry(0, DaTwip(480), DaTwip(4800), DaTwip(400));
    QWidget* pulsanti = PulsantiChiusura();
    pulsanti->setParent(frame1_);
    pulsanti->setGeometry(DaTwip(5200), DaTwip(300), DaTwip(2600), DaTwip(420));
    auto* aiuto = new QLabel("?", frame1_);
    aiuto->setObjectName("ImageHelp");
    aiuto->setToolTip(" Help ");
    aiuto->setAlignment(Qt::AlignCenter);
    aiuto->setGeometry(DaTwip(8100), DaTwip(350), DaTwip(315), DaTwip(315));

    // The order matters: fixed texts first, then the counts and limits, then the current cells,
    // because setCurrentCell() fires CellaCorrenteCambiata(), which reads the shown limits into
    // minPrecedente_ and maxPrecedente_. The sums further down need inseriti_ already filled.
    ImpostaGriglie();
    ContaLivelliInseriti();
    livello_->setCurrentCell(1, 1);
    mescolati_->setCurrentCell(1, 1);
    if (p_.Varie.CalcoloImmediato == 1) Pannello()->MostraConteggio(p_.Sistema.NumColonneInMemoria);
    for (int m = 1; m <= NumLivelli; ++m) SommaLivelliMescolati(m);
    resize(DaTwip(Larghezza), DaTwip(AltezzaMinima));
}

// Writes what does not depend on the conditions. The "0" limits are placeholders that
// ContaLivelliInseriti() overwrites.
void Livellazione::ImpostaGriglie() {
    livello_->setColumnWidth(0, DaTwip(400));
    for (int c = 1; c <= 3; ++c) livello_->setColumnWidth(c, DaTwip(800));
    Testo(livello_, 0, 1, "Min");
    Testo(livello_, 0, 2, "Max");
    Testo(livello_, 0, 3, "Liv. inser.");
    Sfondo(livello_, 0, 1, Rosa);
    Sfondo(livello_, 0, 2, Rosa);
    Sfondo(livello_, 0, 3, Pesca);
    // The widths add up to 320 + 40 × 220 + 3 × 800 = 11520 twips, which leaves 550 of the 12070
    // given in resizeEvent() for frame and scroll bar.
    mescolati_->setColumnWidth(0, DaTwip(320));
    for (int c = 1; c <= 40; ++c) mescolati_->setColumnWidth(c, DaTwip(220));
    for (int c = 41; c <= 43; ++c) mescolati_->setColumnWidth(c, DaTwip(800));
    Testo(mescolati_, 0, 0, "N°");
    // Colours alternate up to column 41, and 42 is pink by exception, so Min and Max match: 40
    // peach, 41 and 42 pink, 43 peach.
    for (int c = 0; c <= 43; ++c) Sfondo(mescolati_, 0, c, (c % 2 == 1 && c <= 41) || c == 42 ? Rosa : Pesca);
    for (int l = 1; l <= NumLivelli; ++l)
        // A doubled letter stands on two lines, as narrow as its column: "C C" on
        // one line would be cut to its first letter.
        Testo(mescolati_, 0, l, QString::fromStdString(IntestazioneMescolato(l)).replace(' ', '\n'));
    Testo(mescolati_, 0, 41, "Min");
    Testo(mescolati_, 0, 42, "Max");
    Testo(mescolati_, 0, 43, "Somma Liv.");
    for (int r = 0; r <= NumLivelli; ++r) {
        const QColor c = r % 2 == 1 ? Rosa : Pesca;
        Sfondo(livello_, r, 0, c);
        Sfondo(mescolati_, r, 0, c);
        if (r == 0) continue;
        Testo(livello_, r, 0, QString::fromStdString(NomeLivello(r)));
        Testo(mescolati_, r, 0, QString::number(r));
        for (int g = 0; g < 2; ++g) {
            QTableWidget* griglia = g == 0 ? livello_ : mescolati_;
            Testo(griglia, r, ColMin[g], "0");
            Testo(griglia, r, ColMax[g], "0");
        }
    }
}

void Livellazione::ContaLivelliInseriti() {
    // Painting is held back while the 40 × 40 member cells are rewritten; it has to be switched on
    // again at the end or the grid stays frozen.
    mescolati_->setUpdatesEnabled(false);
    const TabelleCondizioni& t = p_.Condizioni;
    // The leading :: is needed, as the member of the same name hides the free function.
    inseriti_ = ::ContaLivelliInseriti(t);
    for (int l = 1; l <= NumLivelli; ++l) {
        const bool usato = inseriti_[l] >= 1;
        Testo(livello_, l, 3, usato ? QString::number(inseriti_[l]) : "---");
        if (usato) Sfondo(livello_, l, 3, Azzurro);
    }
    // Runs after the count it depends on and before the limits are shown. t refers to the same
    // tables, so the loops below read the adapted values.
    AdattaLimitiAlleAssegnazioni(p_.Condizioni, inseriti_);
    for (int l = 1; l <= NumLivelli; ++l) {
        Testo(livello_, l, 1, QString::number(t.LivelliMin[l]));
        Testo(livello_, l, 2, QString::number(t.LivelliMax[l]));
        const bool usato = inseriti_[l] >= 1;
        // Grid and table are indexed the other way round: cell (m, l) shows
        // LivelliMescolati[l][m]. A level without assignments gets a black column and no letter; a
        // used level that is no member keeps the resting colour.
        for (int m = 1; m <= NumLivelli; ++m) {
            Testo(mescolati_, m, l, usato ? QString::fromStdString(LetteraLivello(l)) : QString());
            if (!usato) Sfondo(mescolati_, m, l, Nero);
            else if (t.LivelliMescolati[l][m] == 1) Sfondo(mescolati_, m, l, Ciano);
        }
    }
    for (int m = 1; m <= NumLivelli; ++m) {
        Testo(mescolati_, m, 41, QString::number(t.LivelliMescolatiMin[m]));
        Testo(mescolati_, m, 42, QString::number(t.LivelliMescolatiMax[m]));
        Testo(mescolati_, m, 43, QString());
    }
    mescolati_->setUpdatesEnabled(true);
}

// Refreshes the last column of row m. The test is for the presence of a sum, so a sum of 0 is
// still shown as "0"; without one the cell stays empty and both limits read "0".
void Livellazione::SommaLivelliMescolati(int m) {
    Testo(mescolati_, m, 43, QString());
    const auto somma = SommaMescolato(p_.Condizioni, inseriti_, m);
    if (somma) {
        Testo(mescolati_, m, 43, QString::number(*somma));
    } else {
        Testo(mescolati_, m, 41, "0");
        Testo(mescolati_, m, 42, "0");
    }
}

void Livellazione::CambiaLivelloMescolato(int m, int l) {
    if (m < 1 || m > NumLivelli || l < 0 || l > NumLivelli) return;
    // Level 0 is the row's number cell and never reaches CommutaMembro(). A refused toggle also
    // ends here, with the sum refreshed but nothing reported as modified.
    if (l == 0 || !CommutaMembro(p_.Condizioni, inseriti_, l, m)) {
        SommaLivelliMescolati(m);
        return;
    }
    // CommutaMembro() has already switched the entry, so the colour is taken from the new state.
    Sfondo(mescolati_, m, l, p_.Condizioni.LivelliMescolati[l][m] == 1 ? Ciano : Nero);
    SommaLivelliMescolati(m);
    Modificato();
    VerificaRicalcolo();
}

void Livellazione::ApriEditor(int g) {
    QTableWidget* griglia = g == 0 ? livello_ : mescolati_;
    const int r = griglia->currentRow(), c = griglia->currentColumn();
    // With no current cell the row is -1 and nothing opens; the same holds for titles and for
    // columns other than Min and Max.
    if (r < 1 || (c != ColMin[g] && c != ColMax[g])) return;
    EditorLimite* ed = editori_[g];
    const QRect cella = griglia->visualItemRect(griglia->item(r, c));
    // At 855 twips against rows of 280, the editor covers about three rows while it is open.
    ed->setGeometry(cella.left(), cella.top(), cella.width(), DaTwip(855));
    ed->setText(griglia->item(r, c)->text());
    // With the old text selected, the first digit typed replaces it.
    ed->selectAll();
    ed->show();
    ed->setFocus();
}

void Livellazione::Conferma(int g) {
    QTableWidget* griglia = g == 0 ? livello_ : mescolati_;
    EditorLimite* ed = editori_[g];
    const int r = griglia->currentRow(), c = griglia->currentColumn();
    const std::string testo = ed->text().toStdString();
    // Hiding comes before the focus change. In the reverse order focusOutEvent() would find the
    // editor visible and emit Rinuncia, which can rewrite the Min cell.
    ed->hide();
    griglia->setFocus();
    if (r < 1 || r > NumLivelli) return;
    const TabelleCondizioni& t = p_.Condizioni;
    // These are references into the live tables: after ConfermaLimiteLivello() they give the
    // stored result, which the comparison below relies on.
    const int32_t& min = g == 0 ? t.LivelliMin[r] : t.LivelliMescolatiMin[r];
    const int32_t& max = g == 0 ? t.LivelliMax[r] : t.LivelliMescolatiMax[r];
    const std::string testoMin = griglia->item(r, ColMin[g])->text().toStdString();
    const std::string testoMax = griglia->item(r, ColMax[g])->text().toStdString();
    TestiLimiti esito;
    if (c == ColMin[g]) {
        esito = ConfermaLimiteLivello(p_.Condizioni, g == 1, r, true, testo, testoMax, {});
    } else if (c == ColMax[g]) {
        // The ceiling of a Max is passed as the text on show, the count for a level or the sum for
        // a mixed level, so it can also be "---" or empty.
        const std::string tetto = griglia->item(r, g == 0 ? 3 : 43)->text().toStdString();
        esito = ConfermaLimiteLivello(p_.Condizioni, g == 1, r, false, testo, testoMin, tetto);
    } else {
        return;
    }
    // Both cells are rewritten, since confirming one limit may return a new text for the other.
    Testo(griglia, r, ColMin[g], QString::fromStdString(esito.Min));
    Testo(griglia, r, ColMax[g], QString::fromStdString(esito.Max));
    const bool colonnaMin = c == ColMin[g];
    // The confirmed side alone decides: if Min was 2 and is stored as 2 again, nothing is marked
    // as modified.
    if ((colonnaMin && min == minPrecedente_[g]) || (!colonnaMin && max == maxPrecedente_[g])) return;
    Modificato();
    VerificaRicalcolo();
    // Brought up to date here because CellaCorrenteCambiata() reloads them on a change of row, not
    // on a second edit in the same row.
    minPrecedente_[g] = min;
    maxPrecedente_[g] = max;
}

void Livellazione::CellaCorrenteCambiata(int g, int r, int c, int rp, int cp) {
    QTableWidget* griglia = g == 0 ? livello_ : mescolati_;
    const QColor faccia = griglia->palette().color(QPalette::Button);
    if (rp >= 1 && (cp == ColMin[g] || cp == ColMax[g])) Sfondo(griglia, rp, cp, faccia);
    if (r >= 1 && (c == ColMin[g] || c == ColMax[g])) Sfondo(griglia, r, c, GialloChiaro);
    // Moving between Min and Max of one row keeps the remembered pair.
    if (r >= 1 && r != rp) {
        minPrecedente_[g] = ValoreCella(griglia->item(r, ColMin[g])->text().toStdString());
        maxPrecedente_[g] = ValoreCella(griglia->item(r, ColMax[g])->text().toStdString());
    }
}

bool Livellazione::eventFilter(QObject* o, QEvent* e) {
    const int g = o == livello_ ? 0 : o == mescolati_ ? 1 : -1;
    if (g < 0 || e->type() != QEvent::KeyPress) return EditorCondizioni::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // The one rule of the boards: a chord (Ctrl+Delete, Ctrl+Return...), Tab,
    // Escape or a function key changes no cell here either.
    if (!TastoDiGioco(k)) return EditorCondizioni::eventFilter(o, e);
    QTableWidget* griglia = g == 0 ? livello_ : mescolati_;
    const int r = griglia->currentRow(), c = griglia->currentColumn();
    if (k->key() == Qt::Key_Delete) {
        // Empties the cell on screen; the conditions keep their value.
        if (r >= 0 && c >= 0) Testo(griglia, r, c, QString());
        return true;
    }
    const bool invio = TastoInvio(k) || k->key() == Qt::Key_Space;
    const bool cifra = k->text().size() == 1 && k->text()[0].isDigit();
    // Column 0 is let in too and refreshes the sum. A digit on a member column is left to the base
    // class.
    if (g == 1 && invio && c >= 0 && c <= 40) {
        CambiaLivelloMescolato(r, c);
        return true;
    }
    if ((invio || cifra) && (c == ColMin[g] || c == ColMax[g])) {
        ApriEditor(g);
        // ApriEditor() opens nothing on the title row, hence the test. On a cell showing "12", the
        // key 5 opens the editor and leaves "5", because insert() replaces the selection.
        if (cifra && editori_[g]->isVisible()) editori_[g]->insert(k->text());
        return true;
    }
    return EditorCondizioni::eventFilter(o, e);
}

// The tables handed in are ignored; the comparison uses the snapshot taken by the constructor.
bool Livellazione::CambiatoDallaCopia(const TabelleCondizioni&) { return copia_.Diversa(p_.Condizioni); }

// The width is fixed, so the height alone drives the layout. For a visible height of 7935 twips
// the grids get 6185, and frame1_ ends 675 twips above the bottom.
void Livellazione::resizeEvent(QResizeEvent* e) {
    EditorCondizioni::resizeEvent(e);
    const int h = AltezzaVisibile(this);
    const int griglie = h - DaTwip(1750);
    livello_->setGeometry(DaTwip(20), DaTwip(120), DaTwip(3165), griglie);
    mescolati_->setGeometry(DaTwip(3200), DaTwip(120), DaTwip(12070), griglie);
    frame1_->setGeometry(DaTwip(2760), h - DaTwip(1650), DaTwip(8655), DaTwip(975));
}
