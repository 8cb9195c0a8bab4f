/*
 * Gives grids of interval limits one shared behaviour, whatever condition table lies behind them.
 * A FormaRigheIntervalli carries the captions, the number format and accessors into its table, and
 * the other functions work through those accessors. Keystrokes are filtered first, the finished
 * text is then converted to a stored number, and TestoLimite turns a stored number back into text.
 * In each row the limits 1 to 8 are four pairs, minimum at the odd index and maximum at the even
 * one, and the last pair is the recovery. The checks at the end ask or warn through Domande.
 */
#include "core/conditions/RigheIntervalli.h"

#include <algorithm>

#include "core/archive/StatisticheArchivio.h"
#include "core/conditions/Picchetto.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/misure/MisureGruppo.h"

bool FormaRigheIntervalli::ConVirgola(int riga) const {
    return std::find(RigheConVirgola.begin(), RigheConVirgola.end(), riga) != RigheConVirgola.end();
}

// Slot 0 of each row is not filled, so that the index equals the limit number 1 to 8.
std::vector<LimitiRiga> FormaRigheIntervalli::Leggi(const TabelleCondizioni& t) const {
    std::vector<LimitiRiga> r(static_cast<size_t>(Righe()));
    for (int i = 0; i < Righe(); ++i)
        for (int k = 1; k <= 8; ++k) r[static_cast<size_t>(i)][static_cast<size_t>(k)] = Limite(t, i, k);
    return r;
}

// livelli must hold at least Righe() entries, since the loop is bounded by the form and not by the
// span.
void FormaRigheIntervalli::ScriviLivelli(TabelleCondizioni& t, std::span<const int32_t> livelli) const {
    for (int r = 0; r < Righe(); ++r) Livello(t, r) = livelli[static_cast<size_t>(r)];
}

void FormaRigheIntervalli::Azzera(TabelleCondizioni& t) const {
    for (int r = 0; r < Righe(); ++r) {
        for (int k = 1; k <= 8; ++k) ImpostaLimite(t, r, k, 0);
        Livello(t, r) = 0;
    }
}

// Row 0 is the total and rows 1 to 10 are the pairs, in the order in which they index the table.
// Values are plain whole numbers, and the ceiling keeps typed ones well inside the int32_t they
// are stored in.
const FormaRigheIntervalli& FormaRitardoAmbo() {
    static const FormaRigheIntervalli f = [] {
        FormaRigheIntervalli x;
        x.Nomi = {"Ritardo Totale Ambi"};
        for (const char* c : {"1-2", "1-3", "1-4", "1-5", "2-3", "2-4", "2-5", "3-4", "3-5", "4-5"})
            x.Nomi.push_back(std::string("Ritardo Ambo ") + c);
        x.Decimale = false;
        x.Tetto = 10000;
        x.Sostituto = "9999";
        x.AltezzaRiga = 400;
        x.Limite = [](const TabelleCondizioni& t, int r, int k) -> int64_t {
            return t.IntervalliRitardoAmbo[static_cast<size_t>(r)][static_cast<size_t>(k)];
        };
        x.ImpostaLimite = [](TabelleCondizioni& t, int r, int k, int64_t v) {
            t.IntervalliRitardoAmbo[static_cast<size_t>(r)][static_cast<size_t>(k)] = static_cast<int32_t>(v);
        };
        x.Livello = [](TabelleCondizioni& t, int r) -> int32_t& { return t.LivelliRitardoAmbo[static_cast<size_t>(r)]; };
        return x;
    }();
    return f;
}

// Limits are stored multiplied by 10000, in every row. Only rows 1, 4 and 5 (Frequenza, Ciclo,
// %Uscita) accept and show a comma.
const FormaRigheIntervalli& FormaRitardiVari() {
    static const FormaRigheIntervalli f = [] {
        FormaRigheIntervalli x;
        x.Nomi = {"Usciti", "Frequenza", "Ritardo", "Ritardo Max", "Ciclo", "%Uscita"};
        x.Decimale = true;
        x.RigheConVirgola = {1, 4, 5};
        x.Tetto = 100000;
        x.Sostituto = "99999";
        x.AltezzaRiga = 470;
        x.Limite = [](const TabelleCondizioni& t, int r, int k) -> int64_t {
            return t.IntervalliRitardiVari[static_cast<size_t>(r)][static_cast<size_t>(k)];
        };
        x.ImpostaLimite = [](TabelleCondizioni& t, int r, int k, int64_t v) {
            t.IntervalliRitardiVari[static_cast<size_t>(r)][static_cast<size_t>(k)] = v;
        };
        x.Livello = [](TabelleCondizioni& t, int r) -> int32_t& { return t.LivelliRitardiVari[static_cast<size_t>(r)]; };
        return x;
    }();
    return f;
}

// Maps a grid column to its limit number, 0 meaning that the column holds none. Column 7 lies
// between the normal limits and the recovery pair, so columns 8 and 9 are limits 7 and 8.
int LimiteDiColonna(int colonna) {
    if (colonna >= 1 && colonna <= 6) return colonna;
    if (colonna == 8 || colonna == 9) return colonna - 1;
    return 0;
}

// Inverse of LimiteDiColonna for k from 1 to 8: limit 6 stays in column 6, limit 7 goes to column
// 8.
int ColonnaDiLimite(int k) { return k <= 6 ? k : k + 1; }

EsitoTasto FiltraTasto(const FormaRigheIntervalli& f, int riga, const std::string& testo, char tasto) {
    if (tasto == '\r' || tasto == ' ') return EsitoTasto::Chiudi;
    if (tasto == ',') {
        // A second comma is refused, because ConfermaTesto splits at the first and reads
        // everything after it as digits.
        if (!f.ConVirgola(riga) || testo.find(',') != std::string::npos) return EsitoTasto::Rifiutato;
        return EsitoTasto::Accettato;
    }
    if ((tasto >= '0' && tasto <= '9') || tasto == '\b') return EsitoTasto::Accettato;
    return EsitoTasto::Rifiutato;
}

// Expects only digits and at most one comma, as FiltraTasto lets through, since characters become
// digits by subtracting '0'. In a decimal form "12,5" gives 12 and 50 hundredths, stored as 12 *
// 10000 + 50 * 100 = 125000.
LimiteDigitato ConfermaTesto(const FormaRigheIntervalli& f, const std::string& testo) {
    // Cut a second time because normalising may change the length, and the digit limit noted below
    // depends on it.
    std::string t = NormalizzaDecimale(testo.substr(0, 7)).substr(0, 7);
    const auto virgola = t.find(',');
    const std::string intero = t.substr(0, virgola);
    std::string decimi = virgola == std::string::npos ? std::string() : t.substr(virgola + 1);
    // Seven characters hold at most seven digits: no overflow below.
    int64_t parteIntera = 0;
    for (char c : intero) parteIntera = parteIntera * 10 + (c - '0');
    // The ceiling itself is accepted: with Tetto 10000, 10000 stays and 10001 becomes 9999. The
    // decimals go too, so that value and text agree.
    if (parteIntera > f.Tetto) {
        t = f.Sostituto;
        parteIntera = std::stoll(t);
        decimi.clear();
    }
    int64_t centesimi = 0;
    // Pads a missing digit with 0 and ignores those after the second: "5" counts as 50 and "345"
    // as 34.
    for (size_t i = 0; i < 2; ++i) centesimi = centesimi * 10 + (i < decimi.size() ? decimi[i] - '0' : 0);
    LimiteDigitato r;
    r.Valore = f.Decimale ? parteIntera * 10000 + centesimi * 100 : parteIntera;
    r.Testo = r.Valore == 0 ? "0" : t;
    return r;
}

// In a decimal form, rows without a comma drop the fraction by integer division, so 125000 shows
// as 12.
std::string TestoLimite(const FormaRigheIntervalli& f, int riga, int64_t valore) {
    if (valore <= 0) return "0";
    if (!f.Decimale) return std::to_string(valore);
    if (f.ConVirgola(riga)) return TestoDueDecimali(valore, ',');
    return std::to_string(valore / 10000);
}

// Looks at the maxima only (even indexes): a row with a minimum but no maximum does not count as
// in use.
bool IntervalliInUso(std::span<const LimitiRiga> righe) {
    for (const LimitiRiga& r : righe)
        for (int k = 2; k <= 8; k += 2)
            if (r[static_cast<size_t>(k)] > 0) return true;
    return false;
}

// The lambdas keep a reference to f, so the form must outlive the result; the two static forms
// above do.
GenereCondizione GenereIntervalli(int id, const FormaRigheIntervalli& f) {
    GenereCondizione g;
    g.Id = id;
    g.HaValoreAmmesso = [&f](const TabelleCondizioni& t) { return IntervalliInUso(f.Leggi(t)); };
    // Lists the limits of all rows first, then the levels: six rows give 48 limits followed by 6
    // levels.
    g.Celle = [&f](const TabelleCondizioni& t) {
        std::vector<int64_t> c;
        for (const LimitiRiga& r : f.Leggi(t)) c.insert(c.end(), r.begin() + 1, r.end());
        // The accessor wants a mutable table, hence the cast; the level is only read here.
        for (int i = 0; i < f.Righe(); ++i) c.push_back(f.Livello(const_cast<TabelleCondizioni&>(t), i));
        return c;
    };
    return g;
}

// Compares a pair only when its maximum is set, so 5 to 0 passes here although VerificaIntervalli
// refuses it. Stops at the first bad pair.
bool ControllaMinMax(std::span<const LimitiRiga> righe, Domande& domande) {
    for (const LimitiRiga& r : righe)
        for (int k = 1; k <= 7; k += 2)
            if (r[static_cast<size_t>(k + 1)] > 0 && r[static_cast<size_t>(k + 1)] < r[static_cast<size_t>(k)]) {
                domande.MostraCasella({IconaCasella::Nessuna, PulsantiCasella::Ok, "Errore:",
                                       "Errore di intervalli..\nErrore di inserimento somma ammessa\nil valore Minimo è "
                                       "superiore a quello Massimo\n"});
                return false;
            }
    return true;
}

// Works in two passes, so no level is touched until every pair of limits has passed. The two
// callbacks may be empty.
bool VerificaIntervalli(std::span<const LimitiRiga> righe, std::span<int32_t> livelli, Domande& domande,
                        const std::function<void(int riga)>& vaiARiga, const std::function<void(int riga)>& fuoco) {
    for (size_t i = 0; i < righe.size(); ++i) {
        const LimitiRiga& r = righe[i];
        for (int k = 1; k <= 7; k += 2) {
            const int64_t minimo = r[static_cast<size_t>(k)], massimo = r[static_cast<size_t>(k + 1)];
            if ((minimo >= 1 || massimo >= 1) && massimo < minimo) {
                if (vaiARiga) vaiARiga(static_cast<int>(i));
                domande.MostraCasella({IconaCasella::Critica, PulsantiCasella::Ok,
                                       "Il valore Max. è Minore del valore Min:",
                                       "Nella colonna N\xc2\xb0 " + std::to_string(i + 1) +
                                           "\nIl valore Min. è superiore a quello Max.\nIl valore Max deve essere "
                                           "superiore o uguale a quello Min.\n"});
                return false;
            }
        }
    }
    bool passato = true;
    for (size_t i = 0; i < righe.size() && i < livelli.size(); ++i) {
        // Without a recovery the level has no use and is cleared, even if one had been entered.
        if (righe[i][7] <= 0 && righe[i][8] <= 0) {
            livelli[i] = 0;
            continue;
        }
        if (livelli[i] != 0) continue;
        if (fuoco) fuoco(static_cast<int>(i));
        const int risposta = domande.MostraCasella(
            {IconaCasella::Critica, PulsantiCasella::SiNo, "inserito Recupero Senza Livello:",
             "Si è inserito un recupero (Casella Rossa), ma si è\ndimenticato di inserire un livello, se non si "
             "inserisce un\nlivello la condizione verrà processata come se fosse stata\n inserita normalmente (di "
             "Colore blu). Inserire il Livello?"});
        // Yes means the user wants to enter the level, so the check fails, but the loop goes on
        // and asks about the remaining rows. Any other answer accepts the row with level 0.
        if (risposta == RispostaSi) passato = false;
    }
    return passato;
}
