// The per-year table of a count: a row a year and the "Media" row last, as
// core writes it (TabellaAnnuale), every cell centred; the header names the
// values counted.  Sorted by a column in core's order, "Media" staying last.
#pragma once

#include <QStringList>
#include <vector>

#include "core/conditions/CondizioniConteggio.h"
#include "gui/app/GrigliaFissa.h"

class ModelloTabellaAnnuale : public ModelloCelle {
    Q_OBJECT
public:
    // One column a heading.
    ModelloTabellaAnnuale(const QStringList& intestazioni, QObject* parent = nullptr)
        : ModelloCelle(parent), intestazioni_(intestazioni) {}
    int rowCount(const QModelIndex& genitore = {}) const override {
        return genitore.isValid() ? 0 : static_cast<int>(righe_.size());
    }
    int columnCount(const QModelIndex& genitore = {}) const override {
        return genitore.isValid() ? 0 : static_cast<int>(intestazioni_.size());
    }
    QVariant data(const QModelIndex& i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;

    // The rows shown: the old rows go and the new come, so the rows take the
    // view's default height again and the columns keep their widths.
    void Imposta(std::vector<RigaAnnuale> righe);
    void Ordina(int colonna, bool discendente);

private:
    QStringList intestazioni_;
    std::vector<RigaAnnuale> righe_;
};
