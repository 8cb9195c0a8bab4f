/*
 * Keeps headings and rows of styled cells for a table view and sorts them by one column, as
 * numbers or as text. The headings alone decide the number of columns; a row may be shorter, and
 * its absent cells read as blank. New headings or rows reset the model, which also makes a view
 * built by GrigliaStatisticheCondizione measure its headings again. Colours set on a column live
 * in the cells, so they go when the rows are replaced.
 */
#include "gui/app/ModelloStatistiche.h"

#include <QFont>
#include <QHeaderView>
#include <QStyle>
#include <QLocale>
#include <QTableView>
#include <algorithm>

#include "gui/app/Geometria.h"
#include "gui/app/GrigliaFissa.h"

// Reads the number a text begins with and drops the rest: "12,5%" gives 12.5. Only the first comma
// or point counts, so "1.234,5" stops at the comma and gives 1.234. Text without a leading number
// gives 0.
double ValoreTesto(const QString& testo) {
    QString t = testo.trimmed();
    int fine = 0;
    if (fine < t.size() && (t[fine] == '-' || t[fine] == '+')) ++fine;
    bool separatore = false;
    while (fine < t.size() && (t[fine].isDigit() || (!separatore && (t[fine] == ',' || t[fine] == '.')))) {
        if (!t[fine].isDigit()) separatore = true;
        ++fine;
    }
    t.truncate(fine);
    t.replace(',', '.');
    return t.toDouble();
}

// Follows the application's default locale: an Italian one gives a comma. The point stands in when
// the locale gives none.
char SeparatoreDecimale() {
    const QString p = QLocale().decimalPoint();
    return p.isEmpty() ? '.' : p.at(0).toLatin1();
}

// The widths reach only columns that exist, so the view needs its model, with the headings set,
// before this call.
void PreparaVistaStatistiche(QTableView* v, const std::vector<int>& larghezze, int altezzaRigaTwip) {
    PreparaGriglia(v, {.IntestazioniRighe = false,
                       .Selezione = QAbstractItemView::NoSelection,
                       .Fuoco = false,
                       .AltezzaRighe = DaTwip(altezzaRigaTwip)});
    // Keeps rows from being made lower than the height asked.
    v->verticalHeader()->setMinimumSectionSize(DaTwip(altezzaRigaTwip));
    v->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    v->horizontalHeader()->setHighlightSections(false);
    for (size_t c = 0; c < larghezze.size(); ++c)
        v->setColumnWidth(static_cast<int>(c), DaTwip(larghezze[c]));
}

QTableView* GrigliaStatisticheCondizione(QWidget* genitore, QAbstractItemModel* modello,
                                        const std::vector<int>& larghezze, int altezzaRigaTwip) {
    auto* v = new QTableView(genitore);
    v->setObjectName("MSFlexGrid3");
    v->setModel(modello);
    QFont carattere = v->font();
    carattere.setPointSize(8);
    v->setFont(carattere);
    // Set before the headings are measured, since allarga uses the header's own font.
    v->horizontalHeader()->setFont(carattere);
    PreparaVistaStatistiche(v, larghezze, altezzaRigaTwip);
    // The user cannot drag the row heights.
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A heading wider than its column in the small type widens the column,
    // now and whenever the headings change.
    auto allarga = [v] {
        QHeaderView* h = v->horizontalHeader();
        // The margin counts once on each side: a text of 50 pixels with a margin of 4 needs 58, so
        // a column of 40 is widened and one of 70 is left alone.
        const int margine = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < h->count(); ++c) {
            const QString t = v->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // For a heading broken in two, size gives the width of the longer line, not of the
            // whole text.
            const int serve = h->fontMetrics().size(0, t).width() + 2 * margine;
            if (!t.isEmpty() && h->sectionSize(c) < serve) h->resizeSection(c, serve);
        }
    };
    allarga();
    // With the view as context, the connections end when it is destroyed and the captured pointer
    // is not used after that.
    QObject::connect(modello, &QAbstractItemModel::modelReset, v, allarga);
    QObject::connect(modello, &QAbstractItemModel::headerDataChanged, v, allarga);
    return v;
}

// A full reset, because a list of another length changes the number of columns too.
void ModelloStatistiche::ImpostaIntestazioni(const QStringList& intestazioni) {
    beginResetModel();
    intestazioni_ = intestazioni;
    endResetModel();
}

void ModelloStatistiche::ImpostaIntestazioniTesti(const std::vector<std::string>& intestazioni) {
    QStringList l;
    for (const std::string& t : intestazioni) l << QString::fromStdString(t);
    ImpostaIntestazioni(l);
}

// Builds plain cells from the texts, then marks the one in colonnaCiclo. A column that is negative
// or past the end of a row marks nothing there.
void ModelloStatistiche::ImpostaRighe(const std::vector<RigaGriglia>& righe, int colonnaCiclo) {
    static const QColor colori[3] = {QColor(0, 0, 0), QColor(255, 128, 0), QColor(255, 0, 0)};
    std::vector<std::vector<Cella>> celle;
    celle.reserve(righe.size());
    for (const RigaGriglia& r : righe) {
        std::vector<Cella> riga;
        for (const std::string& t : r.Testi) riga.push_back(Cella{QString::fromStdString(t), {}, false, {}});
        if (colonnaCiclo >= 0 && colonnaCiclo < static_cast<int>(riga.size())) {
            // The class picks the colour: 0 black, 1 orange, 2 red, the last two in bold. Values
            // outside are brought to the nearest, so 5 is red and -1 black.
            const int k = std::clamp(r.ClasseCiclo, 0, 2);
            riga[static_cast<size_t>(colonnaCiclo)].Colore = colori[k];
            riga[static_cast<size_t>(colonnaCiclo)].Grassetto = k > 0;
        }
        celle.push_back(std::move(riga));
    }
    ImpostaCelle(std::move(celle));
}

void ModelloStatistiche::ImpostaCelle(std::vector<std::vector<Cella>> righe) {
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

// Call it after the rows are set, with a column of 0 or more; rows too short for the column are
// skipped.
void ModelloStatistiche::ImpostaSfondoColonna(int colonna, const QColor& colore) {
    for (auto& r : righe_)
        if (colonna < static_cast<int>(r.size())) r[static_cast<size_t>(colonna)].Sfondo = colore;
    // With no rows there is no last cell to name in the signal.
    if (!righe_.empty()) emit dataChanged(index(0, colonna), index(rowCount() - 1, colonna));
}

// Equal rows keep their order in both directions, so sorting by a minor column first and a major
// one after orders by both. As numbers "9" comes before "10", as text after it.
void ModelloStatistiche::Ordina(int colonna, bool discendente, bool comeTesto) {
    if (colonna < 0 || colonna >= columnCount()) return;
    emit layoutAboutToBeChanged();
    const auto c = static_cast<size_t>(colonna);
    // A row without this cell sorts as empty text, which is 0 among numbers.
    auto testo = [c](const std::vector<Cella>& r) { return c < r.size() ? r[c].Testo : QString(); };
    std::stable_sort(righe_.begin(), righe_.end(), [&](const auto& a, const auto& b) {
        if (comeTesto) {
            const int k = QString::compare(testo(a), testo(b), Qt::CaseInsensitive);
            // Strict in both directions, as stable_sort requires; using >= for the descending case
            // would break its rule for equal rows.
            return discendente ? k > 0 : k < 0;
        }
        const double x = ValoreTesto(testo(a)), y = ValoreTesto(testo(b));
        return discendente ? x > y : x < y;
    });
    emit layoutChanged();
}

// Any position outside the data gives an empty text, so callers need not check the bounds.
QString ModelloStatistiche::Testo(int riga, int colonna) const {
    if (riga < 0 || riga >= rowCount() || colonna < 0) return {};
    const auto& r = righe_[static_cast<size_t>(riga)];
    return colonna < static_cast<int>(r.size()) ? r[static_cast<size_t>(colonna)].Testo : QString();
}

// The headings come first, as row 0, so data row n is found at n + 1. They are the stored texts,
// without the line break headerData may add, and short rows stay short.
GrigliaTesti ModelloStatistiche::Testi() const {
    GrigliaTesti g;
    std::vector<std::string> intestazione;
    for (const QString& t : intestazioni_) intestazione.push_back(t.toStdString());
    g.push_back(std::move(intestazione));
    for (const auto& r : righe_) {
        std::vector<std::string> riga;
        for (const Cella& c : r) riga.push_back(c.Testo.toStdString());
        g.push_back(std::move(riga));
    }
    return g;
}

// A valid parent is a cell, and cells of a flat table have no children.
int ModelloStatistiche::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(righe_.size());
}

int ModelloStatistiche::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(intestazioni_.size());
}

QVariant ModelloStatistiche::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const auto& r = righe_[static_cast<size_t>(indice.row())];
    // The view asks for every column that has a heading, also past the end of a short row.
    if (indice.column() >= static_cast<int>(r.size())) return {};
    const Cella& c = r[static_cast<size_t>(indice.column())];
    switch (ruolo) {
    case Qt::DisplayRole: return c.Testo;
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    // A colour never set is invalid and gives no value, which leaves the choice to the view.
    case Qt::ForegroundRole: return c.Colore.isValid() ? QVariant(c.Colore) : QVariant();
    case Qt::BackgroundRole: return c.Sfondo.isValid() ? QVariant(c.Sfondo) : QVariant();
    case Qt::FontRole:
        if (c.Grassetto) {
            // Only the weight is set, so the rest, such as the small size, still comes from the
            // view's font.
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default: return {};
    }
}

QVariant ModelloStatistiche::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (o != Qt::Horizontal || sezione < 0 || sezione >= intestazioni_.size()) return {};
    if (ruolo == Qt::DisplayRole) {
        QString t = intestazioni_[sezione];
        // Only the first blank becomes a line break, and only in this copy: "A B C" shows "A"
        // above "B C". A heading that begins with a blank, or has none, stays on one line.
        if (dueRighe_ && t.indexOf(' ') > 0) t[t.indexOf(' ')] = '\n';
        return t;
    }
    if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}
