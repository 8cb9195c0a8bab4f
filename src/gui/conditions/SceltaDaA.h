// A "Da:" / "A:" pair of drop-down lists over a range of whole numbers: the
// one range chooser of the condition windows.  Da never exceeds A: choosing
// Da above A drags A up with it, choosing A below Da drags Da down.  Only the
// user's choices are told; a choice whose pair equals the last pair the user
// chose asks for no recount.
#pragma once

#include <QObject>
#include <utility>

class QComboBox;

class SceltaDaA : public QObject {
    Q_OBJECT
public:
    // `conSpazio`: the items carry a leading blank (" 0", " 1", ...).
    SceltaDaA(QComboBox* da, QComboBox* a, bool conSpazio, QObject* parent = nullptr);

    // The items minimo..massimo (the shown pair is kept where it still fits).
    void Imposta(int minimo, int massimo);
    // Shows a pair without telling anybody.
    void Mostra(int da, int a);
    int Da() const;
    int A() const;
    QComboBox* CasellaDa() const { return da_; }
    QComboBox* CasellaA() const { return a_; }

signals:
    // The user chose; the pair shown (Da <= A) is what the tables must hold.
    void Scelto(int da, int a);
    // The same choice, when its pair differs from the last one the user chose
    // in this window (0 and 0 at first): a live recount is due.
    void DaRicalcolare();

private:
    void Scelta(bool daCambiato);
    QComboBox* da_;
    QComboBox* a_;
    bool conSpazio_;
    int minimo_ = 0;
    std::pair<int, int> ultimi_{0, 0};
};
