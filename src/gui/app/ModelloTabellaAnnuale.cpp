/*
 * Serves the yearly rows as centred text and tells the attached views of each replacement or
 * reordering. Imposta swaps the rows through separate remove and insert notices, while Ordina
 * changes only which row holds what.
 */
#include "gui/app/ModelloTabellaAnnuale.h"

QVariant ModelloTabellaAnnuale::data(const QModelIndex& i, int ruolo) const {
    if (ruolo == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (ruolo != Qt::DisplayRole) return {};
    return QString::fromStdString(righe_[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())]);
}

QVariant ModelloTabellaAnnuale::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (o == Qt::Horizontal) return ruolo == Qt::DisplayRole ? QVariant(intestazioni_.value(sezione)) : QVariant();
    return ModelloCelle::headerData(sezione, o, ruolo);
}

void ModelloTabellaAnnuale::Imposta(std::vector<RigaAnnuale> righe) {
    if (!righe_.empty()) {
        beginRemoveRows({}, 0, rowCount() - 1);
        righe_.clear();
        endRemoveRows();
    }
    // The last row announced is inclusive, so an empty list would announce rows 0 to -1.
    if (righe.empty()) return;
    beginInsertRows({}, 0, static_cast<int>(righe.size()) - 1);
    righe_ = std::move(righe);
    endInsertRows();
}

void ModelloTabellaAnnuale::Ordina(int colonna, bool discendente) {
    OrdinaTabellaAnnuale(righe_, colonna, discendente);
    // The row count is unchanged by a sort, so announcing new contents is enough.
    if (!righe_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
