/*
 * Stores a pyramid as a text file whose values are known by their position alone, and lists and
 * names such files. TestoFilePiramide fixes the order and LeggiPiramide consumes the same order,
 * so a value added, moved or removed in one must be changed in the other. The reader corrects
 * values out of range where it can, and works on a copy that replaces the caller's pyramid at the
 * very end. The listing reads just the two counts at the head of each file.
 */
#include "core/ticketoffice/FilePiramide.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/app/TestoFile.h"
#include "core/system/Pronostico.h"

// For example 12.5 gives " 12.5" and -3 gives "-3".
std::string TestoNumeroSingolo(double valore) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7g", valore);
    std::string s = buf;
    // "%.7g" changes to exponent form from ten million up, and for values other than 0 below
    // 0.0001; those go through TestoDecimale instead.
    if (s.find_first_of("eE") != std::string::npos) s = TestoDecimale(valore);
    // A negative zero would otherwise be written with a minus sign.
    if (s == "-0") s = "0";
    return s[0] == '-' ? s : " " + s;
}

namespace {

std::string TestoColore(uint32_t c) { return TestoConSegno(c); }

// A text kept on one line of the file.
std::string SuUnaRiga(std::string t) {
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

// Removes blanks at both ends, but not tabs; a text of blanks alone becomes empty.
std::string Taglia(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

// A colour outside 0..16777215 (0xFFFFFF) becomes 0 instead of failing the whole file. The negated
// test catches NaN as well.
uint32_t LeggiColore(LettoreTesto& in) {
    const double v = in.Decimale();
    if (!(v >= 0) || v > 16777215.0) return 0;
    return static_cast<uint32_t>(std::llround(v));
}

}  // namespace

// The cells are written as three separate runs, all states, then all texts, then all left
// positions, and not cell by cell.
std::string TestoFilePiramide(const Piramide& p) {
    ScrittoreTesto w;
    // These two counts head the file so that ElencaSistemiPiramide can show them without reading
    // further.
    w.Numero(ContaCaselle(p)).Numero(ContaCaselleInStato(p, CasellaFissa)).FineRiga();
    w.Testo(TestoColore(p.ColoreNumeri));
    for (int k = 1; k <= CellePiramide; ++k) w.Numero(p.Celle[k].Stato).FineRiga();
    for (int k = 1; k <= CellePiramide; ++k) w.Testo(SuUnaRiga(p.Celle[k].Testo));
    std::string ultima;
    for (int k = 1; k <= CellePiramide; ++k) {
        ultima = TestoNumeroSingolo(p.Celle[k].Sinistra);
        w.Testo(ultima);
    }
    // Five filler lines repeat the position of the last cell. LeggiPiramide skips exactly five, so
    // the number must stay the same on both sides.
    for (int i = 0; i < 5; ++i) w.Testo(ultima);
    w.Testo(TestoColore(p.ColoreConvalida));
    for (uint32_t c : p.ColoreDatiSistema) w.Testo(TestoColore(c));
    w.Testo(TestoColore(p.ColoreCosto));
    w.Testo(TestoColore(p.ColoreQuota1));
    w.Testo(TestoColore(p.ColoreQuota2));
    w.Testo(TestoConSegno(p.Quote));
    w.Testo(TestoColore(p.ColoreLinea));
    w.Testo(TestoColore(p.ColoreScrittaQuota));
    w.Testo(TestoColore(p.ColoreTotale));
    for (int n = 1; n <= 50; ++n) w.Numero(p.NumeriScelti[n]).FineRiga();
    w.Testo(TestoConSegno(p.PosizioneElenco));
    w.Testo(TestoColore(p.ColoreNomeGioco));
    w.Testo(TestoColore(p.ColoreScritta));
    w.Testo(SuUnaRiga(p.Scritta));
    w.Testo(TestoColore(p.ColorePubblicita));
    for (const std::string& t : p.Pubblicita) w.Testo(SuUnaRiga(t));
    return w.Byte();
}

// The name becomes a file name inside the pyramid folder, so it may hold no separator and may not
// be "." or "..".
static bool NomeSemplice(const std::string& nome) {
    return !nome.empty() && nome.find('/') == std::string::npos && nome.find('\\') == std::string::npos &&
           nome != "." && nome != "..";
}

void SalvaPiramide(const std::filesystem::path& cartella, const std::string& nome, const Piramide& p) {
    if (!NomeSemplice(nome)) throw ErroreScrittura("Nome del sistema non valido: \"" + nome + "\".");
    std::error_code ec;
    // A failure here is not reported through ec; it is left to show up when the file is written.
    std::filesystem::create_directories(cartella / CartellaPiramidi, ec);
    ScriviFileAtomico(FilePiramide(cartella, nome), TestoFilePiramide(p));
}

std::filesystem::path FilePiramide(const std::filesystem::path& cartella, const std::string& nome) {
    return TrovaSenzaMaiuscole(cartella / CartellaPiramidi, nome + ".psc");
}

void LeggiPiramide(const std::filesystem::path& file, Piramide& destinazione) {
    LettoreTesto in = LettoreTesto::DaFile(file);
    // The window's own settings that the file does not hold stay as they are.
    Piramide p = destinazione;
    // The two counts are read to move past them and then dropped: the cell states below are what
    // counts.
    in.Intero(-1'000'000'000, 1'000'000'000);
    in.Intero(-1'000'000'000, 1'000'000'000);
    p.ColoreNumeri = LeggiColore(in);
    for (int k = 1; k <= CellePiramide; ++k) {
        const auto s = static_cast<int32_t>(in.Intero(-1'000'000'000, 1'000'000'000));
        CasellaPiramide& c = p.Celle[k];
        // A state other than 0, 1 or 2 puts the cell outside the shape.
        c.Stato = s >= 0 && s <= 2 ? s : CasellaFuori;
        // The cell colour is not in the file but follows from the state. ColoreNumeri must
        // therefore be read before this loop.
        c.Colore = c.Stato == CasellaFuori ? ColoreFuoriForma : c.Stato == CasellaForma ? p.ColoreNumeri : ColoreNumeroFisso;
    }
    for (int k = 1; k <= CellePiramide; ++k) p.Celle[k].Testo = Taglia(in.Testo());
    for (int k = 1; k <= CellePiramide; ++k) {
        const double v = in.Decimale();
        // An infinite or NaN position becomes 0 and the others are held within -1000..1000 before
        // rounding.
        p.Celle[k].Sinistra = ArrotondaMm(std::isfinite(v) ? std::clamp(v, -1000.0, 1000.0) : 0.0);
    }
    for (int i = 0; i < 5; ++i) in.Riga();
    p.ColoreConvalida = LeggiColore(in);
    for (uint32_t& c : p.ColoreDatiSistema) c = LeggiColore(in);
    p.ColoreCosto = LeggiColore(in);
    p.ColoreQuota1 = LeggiColore(in);
    p.ColoreQuota2 = LeggiColore(in);
    const double quote = ValoreTesto(in.Riga());
    // Shares of 0 or less, or of 1001 or more, become 1. A value such as 0.3 passes this test but
    // rounds to 0, which the next line raises to 1.
    p.Quote = quote > 0 && quote < 1001 ? static_cast<int32_t>(std::llround(quote)) : 1;
    if (p.Quote < 1) p.Quote = 1;
    p.ColoreLinea = LeggiColore(in);
    p.ColoreScrittaQuota = LeggiColore(in);
    p.ColoreTotale = LeggiColore(in);
    for (int n = 1; n <= 50; ++n) {
        const int64_t s = in.Intero(-1'000'000'000, 1'000'000'000);
        // 0 and 1 are kept; any other number, a negative one included, becomes 2.
        p.NumeriScelti[n] = s == 0 || s == 1 ? static_cast<int32_t>(s) : 2;
    }
    // -1 is the lowest position accepted.
    p.PosizioneElenco = static_cast<int32_t>(std::clamp(std::llround(in.Decimale()), -1LL, 1'000'000LL));
    p.ColoreNomeGioco = LeggiColore(in);
    p.ColoreScritta = LeggiColore(in);
    p.Scritta = in.Riga();
    p.ColorePubblicita = LeggiColore(in);
    for (std::string& t : p.Pubblicita) t = in.Riga();
    // Reached only when all the reads above have succeeded.
    destinazione = std::move(p);
}

// With quv0.psc and quv2.psc present the result is "quv1"; with no folder it is "quv0". Nothing is
// created here, so the name is not reserved: a second call before a save returns the same one.
std::string NuovoNomePiramide(const std::filesystem::path& cartella) {
    std::set<std::string> presenti;
    std::error_code ec;
    for (const auto& voce : std::filesystem::directory_iterator(cartella / CartellaPiramidi, ec))
        presenti.insert(MinuscoloAscii(voce.path().filename().string()));
    for (size_t n = 0;; ++n) {
        std::string nome = "quv" + std::to_string(n);
        if (!presenti.count(nome + ".psc")) return nome;
    }
}

std::vector<SistemaPiramide> ElencaSistemiPiramide(const std::filesystem::path& cartella) {
    std::vector<SistemaPiramide> elenco;
    std::error_code ec;
    for (const auto& voce : std::filesystem::directory_iterator(cartella / CartellaPiramidi, ec)) {
        const std::string minuscolo = MinuscoloAscii(voce.path().filename().string());
        // A file called just ".psc" has no name left and is passed over.
        if (minuscolo.size() <= 4 || minuscolo.compare(minuscolo.size() - 4, 4, ".psc") != 0) continue;
        if (!voce.is_regular_file(ec)) continue;
        std::string byte;
        if (!LeggiByteFile(voce.path(), byte)) continue;
        SistemaPiramide s{minuscolo.substr(0, minuscolo.size() - 4), voce.path(), {}};
        // An empty file stays in the list with empty counts, while one whose first two numbers
        // cannot be read is left out.
        if (!byte.empty()) {
            try {
                LettoreTesto in(byte, s.Nome);
                const int64_t celle = in.Intero(-1'000'000'000, 1'000'000'000);
                const int64_t fisse = in.Intero(-1'000'000'000, 1'000'000'000);
                s.Conteggi = "Numeri:" + TestoConSegno(celle) + "   Fisse" + TestoConSegno(fisse);
            } catch (const ErroreLettura&) {
                continue;
            }
        }
        elenco.push_back(std::move(s));
    }
    // A directory is walked in no particular order, hence the sort.
    std::sort(elenco.begin(), elenco.end(),
              [](const SistemaPiramide& a, const SistemaPiramide& b) { return a.Nome < b.Nome; });
    return elenco;
}
