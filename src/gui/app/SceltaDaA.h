// A "Da:" / "A:" pair over a range of whole numbers: the one range chooser of
// the windows, in two forms.
// - Two drop-down lists: Da never exceeds A: choosing Da above A drags A up
//   with it, choosing A below Da drags Da down.
// - Two texts, each with its scroll bar: the bar writes its value into the
//   text; a typed text is brought within bounds (above the maximum the
//   maximum, below 1 or none "0") and moves the bar; the pair is put in order
//   when a field is left: leaving Da above A sets A to Da, leaving A below Da
//   sets Da to A.  The windows of this form differ in the details that
//   `OpzioniSceltaDaA` holds.
// Only the user's choices are told; a choice whose pair equals the last pair
// the user chose asks for no recount.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QScrollBar;

// How a form of texts and bars behaves.  The defaults are the condition
// windows' own.
struct OpzioniSceltaDaA {
    // The keys a text takes.
    enum class Tasti {
        // A filter: digits (of any script) pass, Space makes the text "0";
        // keys without a character, the editing keys and the dialog's keys
        // (Tab, Enter, Escape) pass, any other character is dropped.
        Cifre,
        // A filter: only the digits 0-9 pass, the Space key (with any
        // modifier) makes the text "0"; the editing keys, Tab and Enter pass,
        // every other key (Escape, the arrows up and down, the function keys
        // too) is dropped.
        CifreAscii,
        // No filter: the text takes only digits 0-9 and blanks, and a blank
        // anywhere in it reads "0".
        CifreESpazi,
    };
    // How the digits of a typed text become a number.
    enum class Lettura {
        // Whatever is not a digit is skipped; a number too long for any bound
        // is the maximum.
        SoleCifre,
        // The whole text as a 64-bit number; a text that is none (too long,
        // or not all digits) reads 0.
        Intero64,
        // The whole text as a 32-bit number, a blank in it reading 0 (too
        // long reads 0 as well).
        Intero32,
    };
    // When a text shows its value again.
    enum class Riscrittura {
        // When it differs from what the text holds; a typed value moves the
        // bar before the text is rewritten.
        SeDiverso,
        // A typed value within bounds stays as typed (leading zeros kept
        // while the bar already held it); a value out of bounds is
        // rewritten, before the bar moves.  The bar writes only a different
        // value.
        FuoriLimiti,
        // Always, the typed value before the bar moves and the bar's on each
        // move (the cursor goes to the end).
        Sempre,
    };
    // When Da and A are put in order.
    enum class Ordine {
        // A text or a bar loses the focus.
        UscitaDalCampo,
        // A text is left with Enter or by the focus with its text changed
        // (editing finished); a bar loses the focus.
        FineModifica,
        // A text's editing finished; a bar moved past the other (by the
        // user or by the window, not by a typed value) drags it along at
        // once.  A typed value that leaves the pair out of order is told
        // only once the pair is put in order.
        FineModificaEBarra,
    };
    Tasti tasti = Tasti::Cifre;
    Lettura lettura = Lettura::SoleCifre;
    Riscrittura riscrittura = Riscrittura::SeDiverso;
    Ordine ordine = Ordine::UscitaDalCampo;
    // The bars step by one, take the focus (so that leaving one orders the
    // pair) and write their value into the texts at once.  Off, the window
    // keeps its bars as made and the texts as written.
    bool preparaBarre = true;
    // A typed value below 1 moves the bar to 0 (or its minimum); off, the
    // text shows "0" and the bar stays where it was.
    bool sottoUnoMuoveBarra = true;
    // The largest value a text takes; none: its bar's maximum.
    std::function<int()> massimoDigitato;
};

class SceltaDaA : public QObject {
    Q_OBJECT
public:
    // `conSpazio`: the items carry a leading blank (" 0", " 1", ...).
    SceltaDaA(QComboBox* da, QComboBox* a, bool conSpazio, QObject* parent = nullptr);
    // The texts with their scroll bars (index 0 Da, 1 A).
    SceltaDaA(QLineEdit* testoDa, QScrollBar* barraDa, QLineEdit* testoA, QScrollBar* barraA, QObject* parent = nullptr,
              OpzioniSceltaDaA opzioni = {});

    // The items minimo..massimo (the shown pair is kept where it still fits).
    void Imposta(int minimo, int massimo);
    // Shows a pair without telling anybody.
    void Mostra(int da, int a);
    // Moves a bar as the user would; a bar already at `valore` tells it again.
    void Sposta(int campo, int valore);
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
    void BarraMossa(int campo, int valore);
    void Lasciato(int campo);
    int64_t Letto(int campo) const;
    bool TastoFiltrato(int campo, const QKeyEvent* k);
    void Riscrivi(int campo, int valore);
    QComboBox* da_ = nullptr;
    QComboBox* a_ = nullptr;
    std::array<QLineEdit*, 2> testo_{};
    std::array<QScrollBar*, 2> barra_{};
    OpzioniSceltaDaA opzioni_;
    bool conSpazio_ = false;
    bool daCodice_ = false;   // a bar moved by the chooser itself tells nobody
    bool digitando_ = false;  // a bar follows the number being typed in its text
    int minimo_ = 0;
    std::pair<int, int> ultimi_{0, 0};
};
