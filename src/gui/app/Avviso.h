// The program's message and confirmation window.  A caller picks one of the
// eleven modes (ModoAvviso), which decide buttons, captions, picture, the
// Enter and Escape buttons and the tick box "Non visualizzare questo
// messaggio"; it gives the title and up to four centred lines, shows the
// window modally and reads the answer (RispostaAvviso, +10 with the tick).
// The window widens to its longest line and is reused between messages: only
// the title survives from one message to the next.
#pragma once

#include <QDialog>
#include <array>

#include "core/app/Avvisi.h"

class QCheckBox;
class QLabel;
class QPushButton;

class Avviso : public QDialog {
    Q_OBJECT
public:
    explicit Avviso(QWidget* proprietario = nullptr);

    // Mode, title (kept from the last message when empty) and lines.
    void Prepara(const Messaggio& messaggio);
    // Prepara, shows modally, returns CodiceAvviso.  A message raised while
    // this window waits for an answer is shown in a window of its own over it
    // and returns its own answer.
    int Mostra(const Messaggio& messaggio);
    // The mode before an answer, the answer after it.  The close box answers
    // as Escape ("Annulla" in mode 120, button 2 in the others).
    int CodiceAvviso() const { return codice_; }

    // Sizes of the layout, in pixels.
    // The lines keep a margin under the title bar: everything stands that
    // much lower than in the 2385-twip layout, and the window is that much taller.
    static constexpr int MargineAlto = 8;        // 120 twips
    static constexpr int AltezzaCliente = 159 + MargineAlto;   // 2385 twips and the margin
    static constexpr int LarghezzaMinima = 320;  // 4800 twips, before the margin
    static constexpr int Margine = 16;           // 240 twips

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void reject() override;

private:
    int MostraSopra(const Messaggio& messaggio);
    void Impagina();
    void ApplicaModo();
    void Rispondi(int pulsante);
    void Ripulisci();

    int codice_ = ModoAvvisoOk;
    bool fuocoSulRifiuto_ = false;
    bool errore_ = false;    // the message reports a failure: the exclamation mark
    bool inAttesa_ = false;  // shown by Mostra, waiting for the answer
    int fuoco_ = 0;  // the button Enter presses, 0 in an unknown mode
    int annulla_ = 0;  // the button Escape presses, 0 for none
    std::array<QLabel*, 5> righe_{};           // LabAvviso1(1..4)
    std::array<QPushButton*, 4> pulsanti_{};   // CommAvv(1..3)
    std::array<QLabel*, 3> immagini_{};        // ImagAvv(0..2)
    QCheckBox* spunta_ = nullptr;              // CheckAvv
};
