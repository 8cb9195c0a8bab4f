#include "core/app/Impostazioni.h"

#include <cmath>
#include <limits>

#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

bool PosizioneValida(int32_t left, int32_t top, int32_t larghezzaSchermo, int32_t altezzaSchermo) {
    return left < larghezzaSchermo - 1500 && top < altezzaSchermo - 2000;
}

void LeggiImpostazioni(const fs::path& cartella, ImpostazioniShell& imp) {
    std::string byte;
    if (LeggiByteFile(cartella / "nebu/quadri.csv", byte) && !byte.empty()) {
        LettoreTesto in(byte, "nebu/quadri.csv");
        for (int i = 1; i <= 120 && !in.Fine(); ++i) {
            try {
                const int32_t v = in.Numero<int32_t>();
                imp.PosizioniFinestre[i] = v < 0 ? 0 : v;
            } catch (const ErroreLettura&) {
                // A bad item leaves its slot as it was; the reading goes on.
            }
        }
        imp.SelezioneEntroLimiti = imp.PosizioniFinestre[22];
    }
    if (LeggiByteFile(cartella / "nebu/stampante.csv", byte)) {
        LettoreTesto in(byte, "nebu/stampante.csv");
        std::string* stampanti[] = {&imp.StampanteSchedine, &imp.StampanteTabulato, &imp.StampanteCedolina,
                                    &imp.StampanteCedolinaBis};
        for (std::string* s : stampanti) {
            if (in.FineAssoluta()) break;
            *s = in.Riga();
        }
    }
    if (LeggiByteFile(cartella / "nebu/couscit2.txt", byte)) {
        LettoreTesto in(byte, "nebu/couscit2.txt");
        int32_t* valori[] = {&imp.ColonnaStatA, &imp.ColonnaStatDa, &imp.UltimaColonnaConfronto};
        for (int32_t* v : valori) {
            if (in.Fine()) break;
            try {
                *v = in.Numero<int32_t>();
            } catch (const ErroreLettura&) {
                // A bad item keeps its value and the items after it are still
                // read, so the exit does not write zeros over them.
            }
        }
    }
}

std::string SalvaImpostazioni(const fs::path& cartella, ImpostazioniShell& imp, int32_t& saltaPosizioni) {
    std::string errore;
    auto salva = [&](const ScrittoreTesto& s, const char* nome) {
        try {
            s.Salva(cartella / nome);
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

void LeggiTaratura(const fs::path& cartella, const std::string& nomeTaratura, ImpostazioniShell& imp) {
    std::string byte;
    if (!LeggiByteFile(TrovaSenzaMaiuscole(cartella / "nebu", nomeTaratura + ".txx"), byte)) return;
    LettoreTesto in(byte, nomeTaratura + ".txx");
    // Line 2 of the file: the gaps across and down, then the panels across and down.
    int32_t* valori[] = {&imp.DistanzaPannelliOrizzontale, &imp.DistanzaPannelliVerticale, &imp.PannelliOrizzontali,
                         &imp.PannelliVerticali};
    try {
        for (int i = 1; i <= 8; ++i) in.Numero<int32_t>();
        for (int32_t* v : valori) *v = in.Numero<int32_t>();
    } catch (const ErroreLettura&) {
        // A short or damaged calibration keeps the values not yet read.
    }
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

void LeggiImpostazioniVarie(const fs::path& cartella, ImpostazioniVarie& v) {
    std::string byte;
    try {
        if (!LeggiByteFile(cartella / "nebu/varie.csv", byte)) throw ErroreLettura("nebu/varie.csv", 0, "file mancante");
        LettoreTesto in(byte, "nebu/varie.csv");
        std::string costo;
        bool completo = true;
        // Items 1..8 must all be there, else the reading ends without step 4.
        // Before a text item only the end of the bytes is the end of the
        // file: an empty line is an empty text, not a line to skip.
        if (in.FineAssoluta()) return;
        costo = in.Testo();
        int32_t* interi[] = {&v.ModoFinestraCondizioni, &v.SalvaColonneConSistema};
        for (int32_t* p : interi) {
            if (in.Fine()) return;
            in.Leggi(*p);
        }
        if (in.Fine()) return;
        in.Leggi(v.AvvisaFineCalcolo);
        if (in.Fine()) return;
        in.Leggi(v.SceltaSuonoFine);
        if (in.Fine()) return;
        in.Leggi(v.NumeroConcorso);
        if (in.Fine()) return;
        in.Leggi(v.MescolaColonne);
        if (in.Fine()) return;
        in.Leggi(v.CalcoloReale);
        // Items 9..12 may be missing; the conversions below still follow.
        if (completo && !in.Fine()) in.Leggi(v.CalcoloImmediato); else completo = false;
        if (completo && !in.FineAssoluta()) in.Testo(); else completo = false;
        if (completo && !in.FineAssoluta()) v.NomeTaratura = in.Testo(); else completo = false;
        if (completo && !in.Fine()) in.Leggi(v.ModelloSchedina);
        if (v.ModelloSchedina == 0) v.ModelloSchedina = 1;
        v.CostoColonna = ValoreMonetario(costo);
        if (v.CostoColonna == 0) v.CostoColonna = 20000;
    } catch (const ErroreLettura&) {
        v.NumeroConcorso = 1;
        v.CostoColonna = 5000;
        v.ModoFinestraCondizioni = 0;
        v.SalvaColonneConSistema = 0;
        v.CalcoloReale = 0;
    }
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
        s.Salva(cartella / "nebu/varie.csv");
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}
