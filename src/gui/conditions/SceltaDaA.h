// A "Da:" / "A:" pair over a range of whole numbers: the one range chooser of
// the condition windows, in two forms.
// - Two drop-down lists: Da never exceeds A: choosing Da above A drags A up
//   with it, choosing A below Da drags Da down.
// - Two texts, each with its scroll bar (the statistics ranges): the bar
//   writes its value into the text; a typed text (digits, Backspace; Space
//   makes it "0") is brought within the bar's range (above the maximum the
//   maximum, below 1 or empty "0") and moves the bar; the pair is coupled when
//   a field is left: leaving Da above A sets A to Da, leaving A below Da sets
//   Da to A.
// Only the user's choices are told; a choice whose pair equals the last pair
// the user chose asks for no recount.
#pragma once

#include <QObject>
#include <array>
#include <utility>

class QComboBox;
class QLineEdit;
class QScrollBar;

class SceltaDaA : public QObject {
    Q_OBJECT
public:
    // `conSpazio`: the items carry a leading blank (" 0", " 1", ...).
    SceltaDaA(QComboBox* da, QComboBox* a, bool conSpazio, QObject* parent = nullptr);
    // The texts with their scroll bars (index 0 Da, 1 A).
    SceltaDaA(QLineEdit* testoDa, QScrollBar* barraDa, QLineEdit* testoA, QScrollBar* barraA, QObject* parent = nullptr);

    // The items minimo..massimo (the shown pair is kept where it still fits).
    void Imposta(int minimo, int massimo);
    // Shows a pair without telling anybody.
    void Mostra(int da, int a);
    int Da() const;
    int A() const;
    QComboBox* CasellaDa() const { return da_; }
    QComboBox* CasellaA() const { return a_; }
    QLineEdit* Testo(int i) const { return testo_[static_cast<size_t>(i)]; }
    QScrollBar* Barra(int i) const { return barra_[static_cast<size_t>(i)]; }

signals:
    // The user chose; the pair shown (Da <= A) is what the tables must hold.
    void Scelto(int da, int a);
    // The same choice, when its pair differs from the last one the user chose
    // in this window (0 and 0 at first): a live recount is due.
    void DaRicalcolare();
    // Texts and bars: a value changed by the user or by the coupling (field 0 Da, 1 A).
    void Cambiato(int campo, int valore);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Scelta(bool daCambiato);
    void Digitato(int campo);
    void Lasciato(int campo);
    QComboBox* da_ = nullptr;
    QComboBox* a_ = nullptr;
    std::array<QLineEdit*, 2> testo_{};
    std::array<QScrollBar*, 2> barra_{};
    bool conSpazio_ = false;
    bool daCodice_ = false;  // a bar moved by the chooser itself tells nobody
    int minimo_ = 0;
    std::pair<int, int> ultimi_{0, 0};
};
