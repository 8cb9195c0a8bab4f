// The one table model of the statistics grids: per cell a text, a colour,
// bold and a background; every cell centred; the headings as the header; a
// stable sort by a column, numeric (the value the text begins with) or by
// the text without regard to case.  Its texts, headings first, go to the
// grid outputs as they are shown.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <vector>

#include "core/statistics/StatisticheNumeri.h"

class QTableView;

class ModelloStatistiche : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Cella {
        QString Testo;
        QColor Colore;  // invalid: the grid's own
        bool Grassetto = false;
        QColor Sfondo;  // invalid: the grid's own
    };
    explicit ModelloStatistiche(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void ImpostaIntestazioni(const QStringList& intestazioni);
    void ImpostaIntestazioniTesti(const std::vector<std::string>& intestazioni);
    // Headings shown on two lines (broken at their first blank); their texts stay as they are.
    void IntestazioniSuDueRighe(bool v) { dueRighe_ = v; }
    // Replaces the rows; the Ciclo's colour class of a row goes to column `colonnaCiclo`.
    void ImpostaRighe(const std::vector<RigaGriglia>& righe, int colonnaCiclo = -1);
    void ImpostaCelle(std::vector<std::vector<Cella>> righe);
    void Svuota() { ImpostaCelle({}); }
    void ImpostaSfondoColonna(int colonna, const QColor& colore);
    // Stable sort of every row by `colonna`.
    void Ordina(int colonna, bool discendente, bool comeTesto = false);

    QString Testo(int riga, int colonna) const;
    const QStringList& Intestazioni() const { return intestazioni_; }
    // The headings and the rows as shown.
    GrigliaTesti Testi() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;

private:
    QStringList intestazioni_;
    bool dueRighe_ = false;
    std::vector<std::vector<Cella>> righe_;
};

// The value a cell text begins with, as a number (blanks skipped, a comma or a
// point before decimals; 0 when it holds none).
double ValoreTesto(const QString& testo);
// A view of the grids: no row headers, no editing, centred headings, whole
// rows selected; `larghezze` in twips.
void PreparaVistaStatistiche(QTableView* v, const std::vector<int>& larghezze, int altezzaRigaTwip = 250);
// The statistics grid MSFlexGrid3 of a condition editor over `modello`, so
// prepared, in 8 point type (its headings too) with rows of a fixed height.
QTableView* GrigliaStatisticheCondizione(QWidget* genitore, QAbstractItemModel* modello,
                                        const std::vector<int>& larghezze, int altezzaRigaTwip);
// The decimal separator of the user's locale.
char SeparatoreDecimale();
