/*
 * Splits UTF-8 text into the pieces printing needs (lines, paragraphs, words, whole characters)
 * and turns print failures into messages and exceptions. The text helpers keep no state, and those
 * that step by character share one test for continuation bytes, so an accented letter is never cut
 * in half. On the failure side, builders compose a Messaggio, ErroreLavoro carries one through a
 * throw, and SegnalaLavoro shows it where it is caught. Numbered errors take the shorter path of
 * SollevaErrore, which pairs the number with its description.
 */
#include "core/printing/TestoStampa.h"

#include "core/printing/Dispositivo.h"

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx: "è" is C3 A8, and only A8
// passes.
bool Continuazione(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// Breaks at a carriage return, alone or followed by a line feed; a line feed by itself breaks
// nothing. Text without a carriage return comes back whole and does not go through Rifila.
std::vector<std::string> RigheTesto(const std::string& testo) {
    if (testo.find('\r') == std::string::npos) return {testo};
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find('\r', inizio);
        righe.push_back(Rifila(testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio)));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
        // Without this skip the line feed of a CR LF pair would open the next line.
        if (inizio < testo.size() && testo[inizio] == '\n') ++inizio;
    }
    return righe;
}

// Only the full CR LF pair separates. Empty text gives one empty paragraph, and a pair at the end
// gives a last empty one.
std::vector<std::string> Paragrafi(const std::string& testo) {
    std::vector<std::string> p;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find("\r\n", inizio);
        p.push_back(testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 2;
    }
    return p;
}

std::vector<std::string> CaratteriTesto(const std::string& testo) {
    std::vector<std::string> c;
    for (std::size_t i = 0; i < testo.size();) {
        // The first byte is taken whatever it is, so the loop advances even on a stray
        // continuation byte.
        std::size_t j = i + 1;
        while (j < testo.size() && Continuazione(static_cast<unsigned char>(testo[j]))) ++j;
        c.push_back(testo.substr(i, j - i));
        i = j;
    }
    return c;
}

// Each pass drops one space of the first pair found: three become two, then one. A single space at
// either end stays.
std::string UnisciSpazi(std::string testo) {
    std::size_t i;
    while ((i = testo.find("  ")) != std::string::npos) testo.erase(i, 1);
    return testo;
}

// Adjacent spaces yield empty words ("a", "", "b" for two spaces), but empty text yields no words
// at all, unlike Paragrafi.
std::vector<std::string> Parole(const std::string& testo) {
    std::vector<std::string> p;
    if (testo.empty()) return p;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find(' ', inizio);
        p.push_back(testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return p;
}

// Looks at the first byte only, and only for ASCII: "è" gives false.
bool Alfanumerico(const std::string& testo) {
    if (testo.empty()) return false;
    const char c = testo[0];
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string UltimoCarattere(const std::string& testo) {
    if (testo.empty()) return {};
    std::size_t i = testo.size() - 1;
    while (i > 0 && Continuazione(static_cast<unsigned char>(testo[i]))) --i;
    return testo.substr(i);
}

// On empty text this erases from position 0 of nothing, so it is harmless.
void TogliUltimoCarattere(std::string& testo) { testo.erase(testo.size() - UltimoCarattere(testo).size()); }

void TogliPrimoCarattere(std::string& testo) {
    if (testo.empty()) return;
    std::size_t j = 1;
    while (j < testo.size() && Continuazione(static_cast<unsigned char>(testo[j]))) ++j;
    testo.erase(0, j);
}

std::string MessaggioErroreStampante() {
    return "Esiste qualche problema che impedisce di eseguire la stampa. Cause e soluzioni dell'errore:\n\n"
           "Non è stata installata alcuna stampante nel Pannello di controllo del sistema.\n\n"
           "Aprire il Pannello di controllo, fare doppio clic sull'icona Stampanti e scegliere il pulsante Aggiungi "
           "per installare una stampante.\n\n"
           "La stampante non è in linea.\n"
           "Accendere la stampante.\n\n"
           "La stampante è inceppata oppure la carta è esaurita.\n"
           "Sbloccare la stampante o aggiungere carta.\n"
           "Si è cercato di stampare un form su una stampante che accetta solo testo.\n"
           "Attivare una stampante installata in cui sia possibile stampare grafica";
}

Messaggio MessaggioStampanteGuasta(const std::string& stampante, GuastoStampante guasto,
                                   const std::string& motivoCoda) {
    // Stays empty for a value the switch does not list.
    const char* motivo = "";
    switch (guasto) {
    case GuastoStampante::NonInstallata: motivo = "non è più installata."; break;
    case GuastoStampante::Ferma: motivo = "non accetta stampe: è ferma o in errore."; break;
    case GuastoStampante::RifiutaLavori: motivo = "non accetta lavori: la sua coda li rifiuta."; break;
    case GuastoStampante::NonAperta: motivo = "non ha potuto iniziare la stampa."; break;
    case GuastoStampante::NonTerminata: motivo = "non ha portato a termine la stampa."; break;
    }
    // The reason must remain the second line, because ErroreLavoro joins the first two into its
    // text: "La stampante X non è più installata."
    return NuovoErrore("Stampa non eseguita:",
                       {"La stampante " + stampante, motivo,
                        motivoCoda.empty() ? std::string() : "Stato della stampante: " + motivoCoda,
                        "Nulla è stato stampato."});
}

Messaggio MessaggioPdfNonScritto(const std::string& file, int codiceErrno) {
    return NuovoErrore("Stampa non eseguita:",
                       {"File PDF non scritto:", file, MotivoErrore(codiceErrno) + ".", "Nulla è stato stampato."});
}

Messaggio MessaggioStampanteAssente(const std::string& scelta, const std::string& usata) {
    return NuovoAvvertimento("Stampante non trovata:",
                             {"La stampante " + scelta, "non è più installata:", "si stampa su " + usata + ".", ""});
}

// The base is built before the member Avviso, so the lines are read before the message is moved
// away. The message needs at least two lines.
ErroreLavoro::ErroreLavoro(Messaggio avviso)
    : ErroreStampa(ErroreStampante, avviso.Righe[0] + " " + avviso.Righe[1]), Avviso(std::move(avviso)) {}

// A failure already reported is not shown twice.
void SegnalaLavoro(Domande& d, const ErroreLavoro& e) {
    if (!e.GiaSegnalato()) d.Avviso(e.Avviso);
}

std::array<std::string, 4> RigheErroreImprevisto(const std::string& prima, const std::string& invito,
                                                 const std::string& indirizzo) {
    // Without an address to write to, the request to write is left out.
    if (indirizzo.empty()) return {prima, "", "", ""};
    // The address follows the invitation directly, so the invitation must bring its own trailing
    // space.
    return {prima, invito + indirizzo, "con il numero dell'errore e il nome", "della finestra dove si è verificato grazie."};
}

// Numbers without a case get the generic text, so the result is never empty.
std::string DescrizioneErrore(int numero) {
    switch (numero) {
    case ErroreArgomento: return "Chiamata di routine o argomento non validi";
    case 6: return "Overflow";
    case 7: return "Memoria esaurita";
    case ErroreIndice: return "Indice non incluso nell'intervallo";
    case 11: return "Divisione per zero";
    case ErroreTipo: return "Tipo non corrispondente";
    case 75: return "Errore di accesso al percorso/file";
    case ErroreValoreProprieta: return "Valore della proprietà non valido";
    case ErroreStampante: return "Errore della stampante";
    default: return "Errore definito dall'applicazione o dall'oggetto";
    }
}

// Never returns. ErroreLavoro derives from the same ErroreStampa, so a handler for it must stand
// before one for the base.
void SollevaErrore(int numero) { throw ErroreStampa(numero, DescrizioneErrore(numero)); }
