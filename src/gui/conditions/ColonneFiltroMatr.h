// "Inserisci Matrici Sistemi e Col. Vincenti:": asks where new columns for a
// list of filter columns come from.  It only answers; the caller opens the
// matching file chooser or import window.  Each opening starts on
// "Matrici"; "Annulla" and the close box answer nothing.
#pragma once

#include <QDialog>
#include <array>
#include <set>

class QRadioButton;

enum class FonteColonne { Nessuna, Matrici, Vincenti, Sistemi, Testo };

class ColonneFiltroMatr : public QDialog {
    Q_OBJECT
public:
    // `disponibili`: the sources the caller can act on; the others are shown disabled.
    ColonneFiltroMatr(const std::set<FonteColonne>& disponibili, QWidget* parent = nullptr);
    FonteColonne Risposta() const { return risposta_; }
    // Shows the window modally and returns its answer.
    static FonteColonne Chiedi(const std::set<FonteColonne>& disponibili, QWidget* parent);

private:
    std::array<QRadioButton*, 4> opzioni_{};
    int scelta_ = 0;
    FonteColonne risposta_ = FonteColonne::Nessuna;
};
