// The number board shared by the editors that mark a set of numbers (filter
// columns, the frames' columns, the weighted-sum rows): 5 rows of 10 cells,
// the cell in row r and column c standing for 10·r + c + 1.  A member is
// light red, another number grey when it is in the forecast and black
// otherwise.
//
// Gestures: a left click toggles the number under the mouse (a right or
// middle click does nothing); Backspace, "-", "C" remove and Space, "+", "S"
// add the number under the cursor and move it to the next (50 wraps to 1);
// a move with the left button held adds every number passed over, with the
// right button removes it, and the release that ends such a drag changes
// nothing.  The board tells every change (Cambiato) and the end of each
// gesture (Gesto), after which its owner writes and recounts.
#pragma once

#include <QTableWidget>
#include <array>
#include <cstdint>

class QuadranteNumeri : public QTableWidget {
    Q_OBJECT
public:
    // Cell width and row height in twips.
    explicit QuadranteNumeri(QWidget* parent = nullptr, int larghezzaCella = 420, int altezzaRiga = 400);

    // Bit x for each member x (1..50).
    uint64_t Numeri() const { return numeri_; }
    void ImpostaNumeri(uint64_t numeri);
    // The forecast states (index 1..50, above 0 in play) that grey the cells.
    void ImpostaPronostico(const std::array<int32_t, 51>& stati);
    int Conta() const;
    // The number under the cursor (0 none).
    int NumeroCorrente() const;
    // A key's action on the current cell, as the keyboard does (true when the key is one of the board's).
    bool Tasto(const QString& testo, int tasto);

signals:
    // The members changed (a click, a key, each cell of a drag).
    void Cambiato();
    // A gesture ended: a mouse release (`clic`, after a click or a drag) or a key.
    void Gesto(bool clic);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Colora(int n);
    void Imposta(int n, bool membro);
    uint64_t numeri_ = 0;
    std::array<int32_t, 51> pronostico_{};
    bool trascinamento_ = false;
    int premuto_ = 0;  // the number pressed, painted when a drag starts from it
};
