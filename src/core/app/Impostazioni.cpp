#include "core/app/Impostazioni.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

bool PosizioneValida(int32_t left, int32_t top, int32_t larghezzaSchermo, int32_t altezzaSchermo) {
    return left < larghezzaSchermo - 1500 && top < altezzaSchermo - 2000;
}

bool HaByteDiControllo(std::string_view testo) {
    for (const char c : testo) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F) return true;
    }
    return false;
}

std::vector<std::string> LeggiImpostazioni(const fs::path& cartella, ImpostazioniShell& imp) {
    std::vector<std::string> danneggiati;
    std::string byte;
    // A file beyond the size of its kind is damaged, and not read at all.
    const auto leggi = [&](const char* nome) {
        if (LeggiByteFile(cartella / nome, byte, MassimoImpostazioni)) return true;
        if (errno == EFBIG) danneggiati.push_back(nome);
        return false;
    };
    if (leggi("nebu/quadri.csv") && !byte.empty()) {
        LettoreTesto in(byte, "nebu/quadri.csv");
        bool guasto = false;
        for (int i = 1; i <= 120 && !in.Fine(); ++i) {
            try {
                const int32_t v = in.Numero<int32_t>();
                imp.PosizioniFinestre[i] = v < 0 ? 0 : v;
            } catch (const ErroreLettura&) {
                // A bad item leaves its slot as it was; the reading goes on.
                guasto = true;
            }
        }
        imp.SelezioneEntroLimiti = imp.PosizioniFinestre[22];
        if (guasto || !in.Fine()) danneggiati.push_back("nebu/quadri.csv");
    }
    if (leggi("nebu/stampante.csv")) {
        LettoreTesto in(byte, "nebu/stampante.csv");
        std::string* stampanti[] = {&imp.StampanteSchedine, &imp.StampanteTabulato, &imp.StampanteCedolina,
                                    &imp.StampanteCedolinaBis};
        bool guasto = false;
        for (std::string* s : stampanti) {
            if (in.FineAssoluta()) break;
            // No printer's name holds a control byte: such a line keeps the
            // value it would replace.
            std::string nome = in.Riga();
            if (HaByteDiControllo(nome)) {
                guasto = true;
            } else {
                *s = std::move(nome);
            }
        }
        // The file has four lines.
        if (!in.Fine()) guasto = true;
        if (guasto) danneggiati.push_back("nebu/stampante.csv");
    }
    if (leggi("nebu/couscit2.txt")) {
        LettoreTesto in(byte, "nebu/couscit2.txt");
        int32_t* valori[] = {&imp.ColonnaStatA, &imp.ColonnaStatDa, &imp.UltimaColonnaConfronto};
        bool guasto = false;
        for (int32_t* v : valori) {
            if (in.Fine()) break;
            try {
                *v = in.Numero<int32_t>();
            } catch (const ErroreLettura&) {
                // A bad item keeps its value and the items after it are still
                // read, so the exit does not write zeros over them.
                guasto = true;
            }
        }
        if (guasto) danneggiati.push_back("nebu/couscit2.txt");
    }
    return danneggiati;
}

std::string SalvaImpostazioni(const fs::path& cartella, ImpostazioniShell& imp, int32_t& saltaPosizioni) {
    std::string errore;
    // A file already holding the bytes is not written again: a run that
    // changed nothing leaves the settings as they were.
    auto salva = [&](const ScrittoreTesto& s, const char* nome) {
        try {
            ScriviSeCambiato(cartella / nome, s.Byte());
        } catch (const ErroreScrittura& e) {
            if (errore.empty()) errore = e.what();
        }
    };
    imp.PosizioniFinestre[22] = imp.SelezioneEntroLimiti;
    const bool conPosizioni = saltaPosizioni == 0;
    if (conPosizioni) {
        ScrittoreTesto s;
        for (int i = 1; i <= 120; ++i) s.Numero(imp.PosizioniFinestre[i]).FineRiga();
        salva(s, "nebu/quadri.csv");
    } else {
        saltaPosizioni = 0;
    }
    ScrittoreTesto stampanti;
    stampanti.Testo(imp.StampanteSchedine).Testo(imp.StampanteTabulato).Testo(imp.StampanteCedolina).Testo(
        imp.StampanteCedolinaBis);
    salva(stampanti, "nebu/stampante.csv");
    ScrittoreTesto confronto;
    const int32_t coda = conPosizioni ? 121 : 0;
    confronto.Numero(imp.ColonnaStatA).Numero(imp.ColonnaStatDa).Numero(imp.UltimaColonnaConfronto).Numero(coda).Numero(
        coda).FineRiga();
    salva(confronto, "nebu/couscit2.txt");
    return errore;
}

bool LeggiTaratura(const fs::path& cartella, const std::string& nomeTaratura, ImpostazioniShell& imp) {
    std::string byte;
    if (!LeggiByteFile(TrovaSenzaMaiuscole(cartella / "nebu", nomeTaratura + ".txx"), byte, MassimoImpostazioni))
        return errno == EFBIG;
    LettoreTesto in(byte, nomeTaratura + ".txx");
    // Line 2 of the file: the gaps across and down, then the panels across and down.
    int32_t* valori[] = {&imp.DistanzaPannelliOrizzontale, &imp.DistanzaPannelliVerticale, &imp.PannelliOrizzontali,
                         &imp.PannelliVerticali};
    // A short or damaged calibration keeps the values not yet read; only an
    // item that is no number is damage.
    try {
        for (int i = 1; i <= 8; ++i) {
            if (in.Fine()) return false;
            in.Numero<int32_t>();
        }
        for (int32_t* v : valori) {
            if (in.Fine()) return false;
            *v = in.Numero<int32_t>();
        }
    } catch (const ErroreLettura&) {
        return true;
    }
    return false;
}

int64_t ValoreMonetario(const std::string& testo) {
    size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) negativo = testo[i++] == '-';
    long double valore = 0;
    while (i < testo.size() && testo[i] >= '0' && testo[i] <= '9') valore = valore * 10 + (testo[i++] - '0');
    if (i < testo.size() && testo[i] == '.') {
        ++i;
        long double peso = 0.1L;
        while (i < testo.size() && testo[i] >= '0' && testo[i] <= '9') {
            valore += (testo[i++] - '0') * peso;
            peso /= 10;
        }
    }
    // A figure too large for the type saturates instead of wrapping (a damaged
    // file can hold any run of digits).
    const long double scalato = valore * 10000.0L;
    constexpr int64_t massimo = std::numeric_limits<int64_t>::max();
    const int64_t r = scalato >= static_cast<long double>(massimo) ? massimo
                                                                     : static_cast<int64_t>(std::llround(scalato));
    return negativo ? -r : r;
}

std::string TestoMonetario(int64_t decimillesimi) {
    const bool negativo = decimillesimi < 0;
    const uint64_t assoluto = negativo ? 0 - static_cast<uint64_t>(decimillesimi) : static_cast<uint64_t>(decimillesimi);
    std::string s = (negativo ? "-" : " ") + std::to_string(assoluto / 10000);
    std::string frazione = std::to_string(10000 + assoluto % 10000).substr(1);
    while (!frazione.empty() && frazione.back() == '0') frazione.pop_back();
    if (!frazione.empty()) s += "." + frazione;
    return s;
}

namespace {

// Whether a cost text holds a figure at all: after blanks and a sign, a digit
// or a point followed by a digit ("abc" and an empty line do not).
bool HaCifra(const std::string& testo) {
    size_t i = testo.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (testo[i] == '-' || testo[i] == '+') ++i;
    if (i < testo.size() && testo[i] == '.') ++i;
    return i < testo.size() && testo[i] >= '0' && testo[i] <= '9';
}

// One line of the file, read on its own: a number item must be the whole line
// (blanks aside) and fit its target; a text item is the line up to a comma.
template <typename T> bool NumeroDiRiga(const std::string& riga, T& destinazione) {
    LettoreTesto in(riga, "nebu/varie.csv");
    if (in.Fine()) return false;
    try {
        const T valore = in.Numero<T>();
        if (!in.Fine()) return false;
        destinazione = valore;
        return true;
    } catch (const ErroreLettura&) {
        return false;
    }
}

// A text line that does not read as a text (a quote left open) is damaged
// like a number line that holds no number.
bool TestoDiRiga(const std::string& riga, std::string& testo) {
    testo.clear();
    if (riga.find_first_not_of(" \t") == std::string::npos) return true;
    try {
        LettoreTesto in(riga, "nebu/varie.csv");
        testo = in.Testo();
        return true;
    } catch (const ErroreLettura&) {
        return false;
    }
}

// The lines both writers write.
constexpr size_t RigheImpostazioniVarie = 17;

// Whether a line has the form the writers give item `voce` (1..17): a number
// item is a sign position, digits and a blank; the cost the same with its
// decimals and without the blank; the contest also as the dialog's text
// (digits, perhaps after a blank); a filler "0"; the calibration name anything.
bool NellaSuaForma(std::string_view r, size_t voce) {
    if (voce == 11) return true;
    if (voce == 10 || voce >= 13) return r == "0";
    size_t i = 0;
    if (!r.empty() && (r[0] == ' ' || r[0] == '-')) {
        i = 1;
    } else if (voce != 6) {
        return false;
    }
    const auto cifre = [&] {
        const size_t da = i;
        while (i < r.size() && r[i] >= '0' && r[i] <= '9') ++i;
        return i > da;
    };
    if (!cifre()) return false;
    if (voce == 1) {
        if (i < r.size() && r[i] == '.') {
            ++i;
            if (!cifre()) return false;
        }
        return i == r.size();
    }
    if (i < r.size() && r[i] == ' ') {
        ++i;
    } else if (voce != 6) {
        return false;
    }
    return i == r.size();
}

// The first item (1-based) that a file of another line count than its own
// may no longer hold in its place.  A line lost or added in the middle moves
// every item after it; the file's end, whose fillers stand in their own form,
// shows from where the lines read as the writers' last ones:
// the move can have happened no earlier than there.  A file whose end is not
// the writers' end was cut short, and every line it has is in its place.
size_t PrimaVoceSpostata(const std::vector<std::string>& righe, size_t n) {
    size_t t = n + 1;  // first line of the end read as the writers' last lines
    while (t > 1) {
        const auto voce = static_cast<int64_t>(t - 1 + RigheImpostazioniVarie) - static_cast<int64_t>(n);
        if (voce < 1 || !NellaSuaForma(righe[t - 2], static_cast<size_t>(voce))) break;
        --t;
    }
    const size_t coda = RigheImpostazioniVarie - 12;          // the five fillers after the slip model
    if (t + coda > n + 1) return RigheImpostazioniVarie + 1;  // no end of its own: nothing moved
    const size_t aggiunte = n > RigheImpostazioniVarie ? n - RigheImpostazioniVarie : 0;
    return t > aggiunte ? t - aggiunte : 1;
}

// "1, 6" or "9-12": line numbers in order, runs of three or more joined.
std::string ElencoRighe(const std::vector<int>& righe) {
    std::string t;
    for (size_t i = 0; i < righe.size();) {
        size_t j = i;
        while (j + 1 < righe.size() && righe[j + 1] == righe[j] + 1) ++j;
        if (!t.empty()) t += ", ";
        t += std::to_string(righe[i]);
        if (j >= i + 2) {
            t += "-" + std::to_string(righe[j]);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return t;
}

}  // namespace

RigheImpostazioniErrate LeggiImpostazioniVarie(const fs::path& cartella, ImpostazioniVarie& v) {
    RigheImpostazioniErrate errate;
    std::string byte;
    // No file yet (the first start) reads as a file of no lines: every item
    // takes the value the set-up dialog shows, the slip model among them, so
    // that the slip panels and calibration read at start-up are those of the
    // model the dialog names; nothing is reported.
    const bool senzaFile = !LeggiByteFile(cartella / "nebu/varie.csv", byte, MassimoImpostazioni);
    // A file beyond the size of its kind is not read: its values are those
    // of no file, and the file is named as damaged.
    const bool troppoGrande = senzaFile && errno == EFBIG;
    if (senzaFile) byte.clear();
    const std::vector<std::string> righe = RigheGrezze(byte, std::numeric_limits<size_t>::max());
    // Blank lines at the end hold nothing: they do not make the count wrong.
    size_t contate = righe.size();
    while (contate > 0 && righe[contate - 1].find_first_not_of(" \t") == std::string::npos) --contate;
    // A file of another line count than its own has lost or gained a line:
    // the items from where it may have happened take their defaults instead
    // of the values of their neighbours.
    size_t spostate = RigheImpostazioniVarie + 1;
    if (!senzaFile && contate != RigheImpostazioniVarie) {
        spostate = PrimaVoceSpostata(righe, contate);
        // A file merely cut short is told by its missing lines.
        if (contate >= 12 || spostate <= contate) errate.RigheNelFile = static_cast<int>(contate);
    }
    // Each line is read on its own: a line that is missing or holds no value
    // for its item gives that item its default and is reported; the good
    // lines around it are kept, so the exit writes back what the user had.
    auto riga = [&](int n) -> const std::string* {
        if (static_cast<size_t>(n) >= spostate) return nullptr;
        return static_cast<size_t>(n) <= righe.size() ? &righe[static_cast<size_t>(n) - 1] : nullptr;
    };
    auto errata = [&](int n) {
        if (static_cast<size_t>(n) <= righe.size()) errate.Errate.push_back(n); else errate.Mancanti.push_back(n);
    };
    auto numero = [&](int n, auto& destinazione, auto predefinito) {
        const std::string* r = riga(n);
        if (r && NumeroDiRiga(*r, destinazione)) return;
        destinazione = predefinito;
        errata(n);
    };
    auto numeroSenzaPredefinito = [&](int n, auto& destinazione) { numero(n, destinazione, destinazione); };

    const std::string* costo = riga(1);
    std::string testoCosto;
    if (costo && TestoDiRiga(*costo, testoCosto) && HaCifra(testoCosto)) {
        v.CostoColonna = ValoreMonetario(testoCosto);
        if (v.CostoColonna == 0) v.CostoColonna = 20000;
    } else {
        v.CostoColonna = 5000;
        errata(1);
    }
    numero(2, v.ModoFinestraCondizioni, 0);
    numero(3, v.SalvaColonneConSistema, 0);
    numeroSenzaPredefinito(4, v.AvvisaFineCalcolo);
    numeroSenzaPredefinito(5, v.SceltaSuonoFine);
    numero(6, v.NumeroConcorso, 1);
    numeroSenzaPredefinito(7, v.MescolaColonne);
    numero(8, v.CalcoloReale, uint8_t{0});
    numeroSenzaPredefinito(9, v.CalcoloImmediato);
    if (!riga(10)) errata(10);  // a filler: any text will do
    if (const std::string* r = riga(11)) {
        if (!TestoDiRiga(*r, v.NomeTaratura)) errata(11);
    } else {
        errata(11);
    }
    numeroSenzaPredefinito(12, v.ModelloSchedina);
    if (v.ModelloSchedina == 0) v.ModelloSchedina = 1;
    if (senzaFile) {
        RigheImpostazioniErrate nessuna;
        nessuna.TroppoGrande = troppoGrande;
        return nessuna;
    }
    return errate;
}

bool MessaggioImpostazioniErrate(const RigheImpostazioniErrate& e, Messaggio& m) {
    if (e.Errate.empty() && e.Mancanti.empty() && e.RigheNelFile == 0) return false;
    m = Messaggio{};
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Impostazioni danneggiate:";
    m.Errore = true;
    m.Righe[0] = "File nebu/varie.csv";
    size_t r = 1;
    if (e.RigheNelFile != 0)
        m.Righe[r++] = "Il file ha " + std::to_string(e.RigheNelFile) + " righe invece di " +
                       std::to_string(RigheImpostazioniVarie) + ".";
    if (e.Errate.empty() && e.Mancanti.empty()) {
        m.Righe[r] = "Tutti i valori sono stati letti.";
        return true;
    }
    std::string righe;
    if (!e.Errate.empty()) righe = "righe errate " + ElencoRighe(e.Errate);
    if (!e.Mancanti.empty()) righe += (righe.empty() ? "righe mancanti " : ", mancanti ") + ElencoRighe(e.Mancanti);
    righe[0] = 'R';
    m.Righe[r++] = righe + ": valori iniziali.";
    if (e.Errate.size() + e.Mancanti.size() < 12) m.Righe[r] = "Le altre righe sono state lette.";
    return true;
}

bool MessaggioImpostazioniDanneggiate(const std::vector<std::string>& file, Messaggio& m,
                                      const std::vector<std::string>& troppoGrandi) {
    static_assert(MassimoImpostazioni % (1 << 20) == 0, "the cap is told in whole megabytes");
    std::vector<std::string> danneggiati, grandi;
    for (const std::string& f : file) {
        const bool grande = std::find(troppoGrandi.begin(), troppoGrandi.end(), f) != troppoGrandi.end();
        std::vector<std::string>& nomi = grande ? grandi : danneggiati;
        if (std::find(nomi.begin(), nomi.end(), f) == nomi.end()) nomi.push_back(f);
    }
    if (danneggiati.empty() && grandi.empty()) return false;
    const auto elenco = [](const std::vector<std::string>& nomi) {
        std::string testo;
        for (const std::string& f : nomi) testo += (testo.empty() ? "" : ", ") + f;
        return testo;
    };
    const std::string massimo = std::to_string(MassimoImpostazioni >> 20) + " MB";
    const bool uno = danneggiati.size() == 1, unoGrande = grandi.size() == 1;
    const std::string danni = uno ? "Il file non si legge come un file di impostazioni"
                                  : "Questi file non si leggono come file di impostazioni";
    const std::string oltre =
        std::string(unoGrande ? "supera " : "superano ") + massimo + ", il massimo di un file di impostazioni";
    if (grandi.empty()) {
        m = NuovoErrore("Impostazioni danneggiate:", {"File " + elenco(danneggiati), danni + ":",
                                                      "i valori non letti restano quelli iniziali.", ""});
    } else if (danneggiati.empty()) {
        m = NuovoErrore("Impostazioni troppo grandi:",
                        {"File " + elenco(grandi), (unoGrande ? "Il file " : "Questi file ") + oltre + ":",
                         "i valori non letti restano quelli iniziali.", ""});
    } else {
        m = NuovoErrore("Impostazioni non lette:",
                        {"File " + elenco(danneggiati), danni + ".", "File " + elenco(grandi) + ": " + oltre + ".",
                         "I valori non letti restano quelli iniziali."});
    }
    return true;
}

std::string SalvaImpostazioniVarie(const fs::path& cartella, const ImpostazioniVarie& v, const std::string& concorsoTesto) {
    ScrittoreTesto s;
    s.Testo(TestoMonetario(v.CostoColonna));
    s.Numero(v.ModoFinestraCondizioni).FineRiga();
    s.Numero(v.SalvaColonneConSistema).FineRiga();
    s.Numero(v.AvvisaFineCalcolo).FineRiga();
    s.Numero(v.SceltaSuonoFine).FineRiga();
    if (concorsoTesto.empty()) s.Numero(v.NumeroConcorso).FineRiga(); else s.Testo(concorsoTesto);
    s.Numero(v.MescolaColonne).FineRiga();
    s.Numero(v.CalcoloReale).FineRiga();
    s.Numero(v.CalcoloImmediato).FineRiga();
    s.Testo("0");
    s.Testo(v.NomeTaratura);
    s.Numero(v.ModelloSchedina).FineRiga();
    for (int i = 13; i <= 17; ++i) s.Testo("0");
    try {
        ScriviSeCambiato(cartella / "nebu/varie.csv", s.Byte());
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}
