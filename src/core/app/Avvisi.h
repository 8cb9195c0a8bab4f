// The message dialog's modes and answers, and the interface through which core
// procedures ask the user something half-way.  The windows implement it with
// the message dialog `Avviso`; tests implement it with scripted answers.
#pragma once

#include <array>
#include <string>

// Modes of the message dialog (the value put in CodiceAvviso before showing it).
enum ModoAvviso : int {
    ModoAvvisoSiNo = 100,
    ModoAvvisoSiAnnullaSpunta = 101,
    ModoAvvisoSiNoBis = 102,
    ModoAvvisoSiNoIcona2 = 103,
    ModoAvvisoSiAnnullaIcona2 = 104,
    ModoAvvisoSiAnnullaIcona1 = 105,
    ModoAvvisoSiNoFuocoNo = 106,
    ModoAvvisoOkSpunta = 112,
    ModoAvvisoOk = 113,
    ModoAvvisoOkManomesso = 114,
    ModoAvvisoSiNoAnnulla = 120,
};

// Answers: the number of the button pressed, plus RispostaNonVisualizzare when
// the tick box "Non visualizzare questo messaggio" was ticked.
enum RispostaAvviso : int {
    RispostaSi = 1,
    RispostaNo = 2,
    RispostaAnnulla = 3,
    RispostaNonVisualizzare = 10,
};

// One message: mode, title and the four centred lines (index 0 = line 1).
struct Messaggio {
    int Modo = ModoAvvisoOk;
    std::string Titolo;
    std::array<std::string, 4> Righe;
};

class Domande {
public:
    virtual ~Domande() = default;
    // Shows the message modally and returns the answer (CodiceAvviso after it
    // closed: the mode itself when the window was closed by its close box).
    virtual int Avviso(const Messaggio& messaggio) = 0;
};

// Shortcut for the plain notice: mode 113, lines 2 and 3.
inline int AvvisoSemplice(Domande& d, const std::string& titolo, const std::string& riga2,
                          const std::string& riga3 = "", int modo = ModoAvvisoOk) {
    Messaggio m;
    m.Modo = modo;
    m.Titolo = titolo;
    m.Righe[1] = riga2;
    m.Righe[2] = riga3;
    return d.Avviso(m);
}
