// The message dialog's modes and answers, and the interface through which core
// procedures ask the user something half-way.  The windows implement it with
// the message dialog `Avviso`; tests implement it with scripted answers.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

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
    // A question that overwrites or deletes: Enter (the focus) is on the
    // button that refuses ("No" or "Annulla"), so a stray Enter loses nothing.
    bool FuocoSulRifiuto = false;
    // The message reports a failure: what was asked did not happen because a
    // file, the disk, a printer or the memory failed, or an unexpected error
    // stopped it.  The dialog shows the error picture where the mode would
    // show the question mark; the mode's other pictures stay.  A mode of one
    // answer alone ("OK") asks nothing: the dialog shows that notice's picture
    // for it whatever the message.
    bool Errore = false;
};

// A plain message box (the print engines' error boxes and questions): an
// icon, a title, a text of any number of lines ('\n') and its buttons.
enum class IconaCasella { Nessuna, Critica, Domanda, Esclamazione, Informazione };
enum class PulsantiCasella { Ok, SiNo, OkAnnulla };
struct Casella {
    IconaCasella Icona = IconaCasella::Esclamazione;
    PulsantiCasella Pulsanti = PulsantiCasella::Ok;
    std::string Titolo;
    std::string Testo;
    bool FuocoSulRifiuto = false;  // as in Messaggio
};

class Domande {
public:
    virtual ~Domande() = default;
    // Shows the message modally and returns the answer (CodiceAvviso after it
    // closed; the close box answers as Escape).
    virtual int Avviso(const Messaggio& messaggio) = 0;
    // Shows a plain message box and returns RispostaSi for "OK" and "Sì",
    // RispostaNo for "No", RispostaAnnulla for "Annulla".  Without a box of
    // its own an implementation shows it through the message dialog.
    virtual int MostraCasella(const Casella& c);
};

inline int Domande::MostraCasella(const Casella& c) {
    Messaggio m;
    m.Modo = c.Pulsanti == PulsantiCasella::Ok ? ModoAvvisoOk : ModoAvvisoSiNo;
    m.Titolo = c.Titolo;
    m.FuocoSulRifiuto = c.FuocoSulRifiuto;
    m.Errore = c.Icona == IconaCasella::Critica;
    std::size_t inizio = 0;
    for (std::size_t riga = 0; riga < m.Righe.size() && inizio <= c.Testo.size(); ++riga) {
        const std::size_t fine = c.Testo.find('\n', inizio);
        m.Righe[riga] = c.Testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    const int r = Avviso(m);
    if (c.Pulsanti == PulsantiCasella::OkAnnulla && r != RispostaSi) return RispostaAnnulla;
    return r;
}

// The plain box asked before a file is replaced: "File gia esistente  = "
// and the file's name, "Sostituire il file?", Enter on "No".
inline Casella CasellaSostituzione(const std::string& nomeFile) {
    Casella c;
    c.Icona = IconaCasella::Esclamazione;
    c.Pulsanti = PulsantiCasella::SiNo;
    c.Titolo = "Nome sistema = " + nomeFile;
    c.Testo = "File già esistente  = " + nomeFile + "\nSostituire il file?";
    c.FuocoSulRifiuto = true;
    return c;
}

// A message from its mode, title and four lines.
inline Messaggio NuovoMessaggio(int modo, std::string titolo, std::array<std::string, 4> righe) {
    Messaggio m;
    m.Modo = modo;
    m.Titolo = std::move(titolo);
    m.Righe = std::move(righe);
    return m;
}

// The plain notice of a failure: mode 113, with the error picture.
inline Messaggio NuovoErrore(std::string titolo, std::array<std::string, 4> righe) {
    Messaggio m = NuovoMessaggio(ModoAvvisoOk, std::move(titolo), std::move(righe));
    m.Errore = true;
    return m;
}

// The plain notice of something done otherwise than asked, though nothing
// failed: mode 113, which asks nothing (the notice's picture).
inline Messaggio NuovoAvvertimento(std::string titolo, std::array<std::string, 4> righe) {
    return NuovoMessaggio(ModoAvvisoOk, std::move(titolo), std::move(righe));
}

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

// The plain notice of a failure, lines 2 and 3, with the error picture.
inline int AvvisoErrore(Domande& d, const std::string& titolo, const std::string& riga2,
                        const std::string& riga3 = "") {
    return d.Avviso(NuovoErrore(titolo, {"", riga2, riga3, ""}));
}

// The question before changed work is dropped (a system, a schema, a
// drawing): "Salvare ...?" with Sì / No / Annulla.  Sì saves through `salva`,
// No drops the changes; any other answer, the closed box too, is "Annulla".
// True when the caller may go on and drop the work: it was saved, or the
// user said No.  False for "Annulla" and for a save that did not happen (the
// changes would be lost).
inline bool ProcedereDopoDomanda(Domande& d, const Messaggio& domanda, const std::function<bool()>& salva) {
    const int risposta = d.Avviso(domanda);
    if (risposta == RispostaNo) return true;
    if (risposta == RispostaSi) return salva();
    return false;
}

// The question itself: mode Sì / No / Annulla, `titolo`, and on line 3
// "Salvare <cosa>?  " followed by the file's name.
inline Messaggio DomandaSalvare(std::string titolo, const std::string& cosa, const std::string& nomeFile) {
    return NuovoMessaggio(ModoAvvisoSiNoAnnulla, std::move(titolo), {"", "", "Salvare " + cosa + "?  " + nomeFile, ""});
}
