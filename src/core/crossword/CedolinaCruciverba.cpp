/*
 * Builds the texts of the crossword coupon from the current system and the schema, and reads and
 * writes the coupon's colour file. CompilaCedolinaCruciverba relies on counts that
 * ContaSistemiSchema has already stored in the schema state, and recalculates only the cost. The
 * colours follow a separate path: LeggiColoriCedolina parses the file, LeggiColoriSchema picks two
 * of its values, and SalvaColoriCedolina writes what TestoColoriCedolina formats.
 */
#include "core/crossword/CedolinaCruciverba.h"

#include <cmath>
#include <cstdlib>

#include "core/system/EuroNumeri.h"
#include "core/app/Produttore.h"
#include "core/app/Impostazioni.h"
#include "core/system/SistemaCorrente.h"
#include "core/app/TestoFile.h"
#include "core/printing/Cedolina.h"

namespace {

// The number its leading characters spell (blanks skipped), 0 when none.
double ValoreIniziale(const std::string& riga) {
    const char* inizio = riga.c_str();
    char* fine = nullptr;
    const double v = std::strtod(inizio, &fine);
    // strtod also accepts spellings such as "inf" and "nan"; they become 0 here, so no unusable
    // number reaches llround.
    return fine == inizio || !std::isfinite(v) ? 0.0 : v;
}

}  // namespace

std::string ConSpazio(int64_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

ColoriCedolina LeggiColoriCedolina(const std::filesystem::path& cartella) {
    ColoriCedolina colori{};
    std::string byte;
    // A failed read is not reported: the caller gets the zeros set above.
    if (!LeggiByteFile(cartella / FileColoriCedolina, byte, MassimoImpostazioni)) return colori;
    size_t i = 0, letti = 0;
    double ultimo = 0;
    while (i < byte.size() && letti < colori.size()) {
        // The line stops at either end mark. Below, one CR and then one LF are skipped if present,
        // so CRLF, LF and a lone CR each end one line. A blank line still uses up a colour slot,
        // with value 0.
        size_t fine = byte.find_first_of("\r\n", i);
        if (fine == std::string::npos) fine = byte.size();
        std::string riga = byte.substr(i, fine - i);
        // A NUL in the file reads as a blank.
        for (char& c : riga)
            if (c == '\0') c = ' ';
        ultimo = ValoreIniziale(riga);
        colori[letti++] = ultimo;
        i = fine;
        if (i < byte.size() && byte[i] == '\r') ++i;
        if (i < byte.size() && byte[i] == '\n') ++i;
    }
    // A short file: the value read last stays in force.
    if (letti > 0)
        for (size_t k = letti; k < colori.size(); ++k) colori[k] = ultimo;
    return colori;
}

std::string TestoColoriCedolina(const ColoriCedolina& colori) {
    std::string t;
    // Any fraction in the first ten colours is rounded away here, so 12.6 is saved as 13; only the
    // eleventh goes through TestoDecimale.
    for (int i = 0; i < 10; ++i) t += std::to_string(std::llround(colori[static_cast<size_t>(i)])) + "\r\n";
    const double d = colori[10];
    t += (d < 0 ? "" : " ") + TestoDecimale(d) + "\r\n";
    return t;
}

void SalvaColoriCedolina(const std::filesystem::path& cartella, const ColoriCedolina& colori) {
    // The colour file lives in this subfolder, which must exist before the write.
    std::filesystem::create_directories(cartella / "piramide");
    ScriviFileAtomico(cartella / FileColoriCedolina, TestoColoriCedolina(colori));
}

void LeggiColoriSchema(const std::filesystem::path& cartella, double& numeri, double& diagonali) {
    const ColoriCedolina c = LeggiColoriCedolina(cartella);
    numeri = c[2];
    diagonali = c[10];
}

std::string TestoDimensioniCedolina(int righe, int colonne) { return ConSpazio(righe) + "  X " + ConSpazio(colonne); }

std::string TestoCostoQuota(int64_t colonne, int64_t costoColonna, int32_t coppie, int32_t quote,
                            const std::string& costoTotale) {
    // With fewer than two shares the total text is used exactly as passed, without being computed
    // again.
    if (quote < 2) return "€ " + costoTotale;
    const std::string quota = TestoQuota(colonne, costoColonna, coppie, quote);
    // An empty result from TestoQuota leaves the currency sign alone.
    return quota.empty() ? "€ " : "€  " + quota;
}

ValoriCedolinaCruciverba CompilaCedolinaCruciverba(SistemaCorrente& sistema, const ImpostazioniVarie& varie,
                                                   const StatoCruciverba& s) {
    ValoriCedolinaCruciverba v;
    for (int c = 0; c < s.ColonneGriglia; ++c)
        for (int r = 0; r < s.RigheGriglia; ++r) {
            const int16_t x = s.CaselleSchema[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // Plain cells hold 1..50 and fixed ones the number plus 100, so 107 marks number 7 as
            // fixed. Empty and closed cells match neither range and leave no mark.
            if (x >= 1 && x <= 50) v.NumeriSchema[static_cast<size_t>(x)] = 1;
            if (x >= 101 && x <= 150) v.NumeriSchema[static_cast<size_t>(x - 100)] = 2;
        }
    int inGioco = 0;
    for (int n = 1; n <= 50; ++n) inGioco += v.NumeriSchema[static_cast<size_t>(n)] > 0;

    v.Euronumeri = "Euronumeri =";
    int qualcuno = 0;
    ElencaEuroNumeri(sistema, v.Euronumeri, qualcuno);
    v.Dimensioni = TestoDimensioniCedolina(s.RigheGriglia, s.ColonneGriglia);
    v.NumeriInGioco = "Numeri in Gioco" + ConSpazio(inGioco);
    // Slot 0 holds the number of systems, not a guarantee code; ContaSistemiSchema caps it at 255.
    v.Sistemi = std::to_string(s.GaranziaPerTipoLinea[0]);
    v.DiagonaliPrincipali = s.DiagonaliPrincipali == 1 ? "Sì" : "No";
    v.DiagonaliSecondarie = s.DiagonaliSecondarie == 1 ? "Sì" : "No";
    std::string globale;
    // TestoGaranziaTipo leaves its output alone for a code above 6, so the text must start out
    // empty.
    TestoGaranziaTipo(s, TipoGlobale, globale);
    switch (s.ModoImpostazioneSchema) {
        case ModoGlobale: v.Sviluppo = "Globale" + (globale.empty() ? std::string() : "   " + globale); break;
        case ModoNormale: v.Sviluppo = "Normale"; break;
        case ModoAvanzato: v.Sviluppo = "Avanzato"; break;
        default: v.Sviluppo = "Sviluppo"; break;
    }
    const int64_t colonne = sistema.NumColonneInMemoria;
    v.Colonne = std::to_string(colonne);
    // Must come before CostoSistemaTesto is read, or the coupon could show the cost of an earlier
    // calculation.
    CalcolaCostoSistema(sistema, varie, colonne);
    v.CostoTotale = Rifila(sistema.CostoSistemaTesto);
    const int32_t quote = sistema.NumeroQuote;
    // Below two shares the member's default of "1" stays.
    if (quote >= 2) v.Quote = std::to_string(quote);
    // With no columns in memory, the share is worked out on the count of conditioned columns
    // instead.
    const int64_t perQuota = colonne >= 1 ? colonne : sistema.NumColonneCondizionate;
    v.CostoQuota = TestoCostoQuota(perQuota, varie.CostoColonna, varie.CoppieEuroNumeri, quote,
                                   sistema.CostoSistemaTesto);
    for (int k = 1; k <= 4; ++k) {
        int64_t sistemi = 0;
        // ContaSistemiSchema counts nothing longer than 25 numbers, so lengths 26 to 28 add zero.
        for (int L = 5; L <= 28; ++L)
            for (int f = 0; f <= 3; ++f) sistemi += s.ContaSistemiLinea[k][L][f];
        // A single digit gets a trailing blank, so 7 takes the same two characters as 12.
        const std::string conteggio = std::to_string(sistemi) + (sistemi < 10 ? " " : "");
        if (s.ModoImpostazioneSchema == ModoNormale) {
            std::string garanzia;
            TestoGaranziaTipo(s, k, garanzia);
            // Only normal mode has a guarantee for each line type, so only here are the type's
            // columns and guarantee added to the count. In a mode that matches neither branch the
            // "----" defaults stay.
            v.Tipi[static_cast<size_t>(k)] = conteggio + " - Colonne " + std::to_string(s.ColonneTipo[static_cast<size_t>(k)]) +
                                             " -" + (garanzia.empty() ? std::string() : "   " + garanzia);
        } else if (s.ModoImpostazioneSchema == ModoGlobale || s.ModoImpostazioneSchema == ModoAvanzato) {
            v.Tipi[static_cast<size_t>(k)] = conteggio;
        }
    }
    v.UgualiEliminate = s.EliminaColonneUguali == 1 ? ConSpazio(s.ColonneUgualiEliminate) : "0";
    v.Titolo = "Nome Sistema: " + s.NomeSchema + "            CRUCIVERBA              Quintastella " +
               TestoVersione();
    return v;
}
