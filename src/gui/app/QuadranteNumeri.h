// The number board: 5 rows of 10 cells, the cell in row r and column c
// standing for 10·r + c + 1 (the cursor after 50 goes back to 1).  Its owner
// picks how the board answers the mouse and the keys (`ModoQuadrante`):
//
// - Segna (the condition editors: filter columns, the frames' columns, the
//   weighted-sum rows): the board holds its members itself.  A member is light
//   red, another number grey when it is in the forecast and black otherwise.
//   A left click toggles the number under the mouse (a right or middle click
//   does nothing); Backspace, "-", "C" remove and Space, "+", "S" add the
//   number under the cursor and move it to the next; a move with the left
//   button held adds every number passed over, with the right button removes
//   it, and the release that ends such a drag changes nothing.  The board
//   tells every change (Cambiato) and the end of each gesture (Gesto), after
//   which its owner writes and recounts.
// - Gesti (the forecast window, the checking windows): the board keeps no
//   state and reports the raw gestures for its owner to apply: each move over
//   a cell with the buttons held (Movimento), each release (Rilascio), the
//   release on a cell after a press on the board (Clic) and the keys of its
//   set (TastoPremuto); a press only takes the focus.
// - Tabella (the combination analyses): a plain table (a press makes the cell
//   current, `cellClicked` as usual) that may report the release on a cell,
//   after making it current, with its button (Clic) and the keys of its set.
#pragma once

#include <QRect>
#include <QString>
#include <QTableWidget>
#include <array>
#include <cstdint>

enum class ModoQuadrante { Segna, Gesti, Tabella };

class QKeyEvent;

// The keys a board in Gesti or Tabella mode reports (TastoPremuto, 8 for
// Backspace, 13 for Return and Enter and the character otherwise); every other
// key is the table's.
enum class TastiQuadrante {
    Nessuno,
    Segno,       // Backspace, "-", "C", "c", Space, "+", "S", "s"
    Stampabili,  // Backspace, Return, Enter and every printable character
};

struct OpzioniQuadrante {
    ModoQuadrante Modo = ModoQuadrante::Gesti;
    TastiQuadrante Tasti = TastiQuadrante::Stampabili;
    // Tabella: a release on a cell makes it current and is reported (Clic).
    bool ClicAlRilascio = false;
    QString Nome = "MSFQuadrante";
};

class QuadranteNumeri : public QTableWidget {
    Q_OBJECT
public:
    // A board that marks its members (Segna): cell width and row height in
    // twips, bold cells " n", as large as its cells.
    explicit QuadranteNumeri(QWidget* parent = nullptr, int larghezzaCella = 420, int altezzaRiga = 400);
    // A bare board of 5 × 10 cells for its owner to lay out.
    QuadranteNumeri(const OpzioniQuadrante& opzioni, QWidget* parent);
    // A board laid out in `geometria`: the cells share it (less the frame),
    // cells " n" on the colour of buttons, the first cell current.
    QuadranteNumeri(const OpzioniQuadrante& opzioni, QWidget* parent, const QRect& geometria);

    // Bit x for each member x (1..50).
    uint64_t Numeri() const { return numeri_; }
    void ImpostaNumeri(uint64_t numeri);
    // The forecast states (index 1..50, above 0 in play) that grey the cells.
    void ImpostaPronostico(const std::array<int32_t, 51>& stati);
    int Conta() const;
    // The number under the cursor (0 none).
    int NumeroCorrente() const;
    // A key's action, as the keyboard does: true when the key is one of the
    // board's (acted on in Segna mode, reported otherwise); a key that is no
    // key of the play (TastoDiGioco, gui/app/TastoPremuto.h) never is.
    bool Tasto(const QKeyEvent* k);

signals:
    // Segna: the members changed (a click, a key, each cell of a drag).
    void Cambiato();
    // Segna: a gesture ended: a mouse release (`clic`, after a click or a drag) or a key.
    void Gesto(bool clic);
    // Gesti: a move over a cell, with the buttons held.
    void Movimento(int riga, int colonna, Qt::MouseButtons pulsanti);
    // Gesti: a release, on the board or off it.
    void Rilascio(Qt::MouseButton pulsante);
    // Gesti: the release on a cell after a press on the board; Tabella (with
    // ClicAlRilascio): a release on a cell.
    void Clic(int riga, int colonna, Qt::MouseButton pulsante);
    // Gesti, Tabella: a key of the board's set, 8 for Backspace.
    void TastoPremuto(int carattere);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Colora(int n);
    void Imposta(int n, bool membro);
    bool Segna(const QString& testo, int tasto);
    OpzioniQuadrante opzioni_;
    uint64_t numeri_ = 0;
    std::array<int32_t, 51> pronostico_{};
    bool trascinamento_ = false;
    int premuto_ = 0;  // the number pressed (Segna), painted when a drag starts from it
    bool premutoQui_ = false;  // Gesti: a press on the board before this release
};
