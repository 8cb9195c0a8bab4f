/*
 * Turns the lines of the master archive into grid rows with their measures, takes in new draws,
 * and writes the grid back. Loading walks the lines in order with a running table of delays, since
 * each draw is measured against those before it. A new draw must pass ControllaNuovaEstrazione
 * before AggiungiEstrazione builds its row, and nothing reaches the disk until SalvaArchivio. Rows
 * keep their source line, so a save gives back old lines unchanged and composes only the new ones.
 * The statistics panels read the loaded rows, while the publication export reads the master file
 * itself.
 */
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/EditorArchivio.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/app/Avvisi.h"
#include "core/app/Importi.h"
#include "core/app/Produttore.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"
#include "core/misure/Misure.h"

namespace fs = std::filesystem;

// The position in this list is the column number used throughout: by Cella, by
// CalcolaMisureEstrazione and by the panel choice. Moving a heading means moving its number in all
// of them. Columns 55..57 and 58..60 bear nearly the same headings but hold different measures.
const std::array<const char*, ColonneEditor> IntestazioniEditor = {
    "Data",
    "Numeri usciti",
    "EuroNum 1",
    "EuroNum 2",
    "Vincite     Montepremi",
    "Baricentro Tot.",
    "Baricentro Pari",
    "Baricentro Dispari",
    "Consecutivita Tot.",
    "Consecutivita Max.",
    "Consecutivi 4",
    "Consecutivi 3",
    "Consecutivi 2",
    "Consecutivi 2 P.n",
    "Dispari",
    "Dispari consecutivi",
    "Distanza estrema",
    "Distanza minima",
    "Distanza massima",
    "Distanza media",
    "Distanza pari",
    "Distanza dispari",
    "Gemelli",
    "Gruppi pari",
    "Gruppi dispari",
    "Interruzioni",
    "Interruzioni pari",
    "Interruzioni dispari",
    "Interruzioni consecutivi",
    "Numero di cifre",
    "Pari",
    "Pari consecutivi",
    "Ponte",
    "Ponte P.n",
    "Presenza Cifra Segno 0",
    "Presenza Cifra Segno 1",
    "Presenza Cifra Segno 2",
    "Presenza Cifra Segno 3",
    "Presenza Cifra Segno 4",
    "Presenza Cifra Segno 5",
    "Presenza Cifra Segno 6",
    "Presenza Cifra Segno 7",
    "Presenza Cifra Segno 8",
    "Presenza Cifra Segno 9",
    "Simmetria totale",
    "Simmetria diretta",
    "Simmetria inversa",
    "Sequenze uno",
    "Sequenze due",
    "Sequenze tre",
    "Sequenze quattro",
    "Somma totale",
    "Somma pari",
    "Somma dispari",
    "Somma ritardi",
    "Somma decine",
    "Somma unità",
    "Somma tot. dec+uni",
    "Somma decine",
    "Somma unita",
    "Somma tot. uni.dec.",
    "Vortice diretto",
    "Vortice bracci diretto",
    "Vortice inverso",
    "Vortice bracci inverso",
};

namespace {

// Only pads: a longer text stays whole, unlike in Campo, so a long prize amount is not cut.
std::string Riempi(std::string testo, size_t larghezza) {
    if (testo.size() < larghezza) testo.append(larghezza - testo.size(), ' ');
    return testo;
}

// A field of the record: trimmed, then padded or cut to its width.
std::string Campo(std::string_view testo, size_t larghezza) {
    std::string t(SenzaSpaziEsterni(testo));
    t.resize(larghezza, ' ');
    return t;
}

int32_t ValoreBox(const std::string& testo) {
    // An empty box reads 0, anything but digits reads -1, and so does a text of ten or more
    // characters. The limit of nine digits keeps stoi within the range of an int.
    if (testo.empty() || testo.size() > 9) return testo.empty() ? 0 : -1;
    for (char c : testo)
        if (c < '0' || c > '9') return -1;
    return std::stoi(testo);
}

// 7 gives "07" and 42 gives "42"; a larger number keeps all its digits.
std::string DueCifre(int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Advances the running delays past a draw: its numbers to 0, the others + 1.
void AvanzaRitardi(std::array<int32_t, 51>& ritardi, const std::array<uint8_t, 5>& numeri) {
    // All delays rise first and the drawn ones are then cleared, so a drawn number ends at 0 and
    // not at 1. Index 0 is unused, and a number outside 1..50 clears nothing.
    for (int j = 1; j <= 50; ++j) ++ritardi[j];
    for (uint8_t n : numeri)
        if (n >= 1 && n <= 50) ritardi[n] = 0;
}

// `precedente` is the master line before it ("" for the first line).
RigaEditor RigaDaLinea(const std::string& linea, std::string_view precedente, std::array<int32_t, 51>& ritardi,
                       int32_t numeroRiga, AnomalieArchivio& anomalie) {
    RigaEditor r;
    // The line is kept as read, because RigheSalvate writes it back from here and not from the
    // cells.
    r.Originale = linea;
    r.Data = std::string(Colonne(linea, ColonnaData, 10));
    r.Numeri = std::string(Colonne(linea, 1, 14));
    r.Euro1 = std::string(Colonne(linea, ColonneEuroNumeri[0], 2));
    r.Euro2 = std::string(Colonne(linea, ColonneEuroNumeri[1], 2));
    // The winners' digit, eight blanks, then the prize from offset 9. AggiungiEstrazione builds
    // the same layout and RigheSalvate takes it apart by these offsets.
    r.Vincite = Riempi(std::string(Colonne(linea, ColonnaVincitori, 1)) + std::string(8, ' ') +
                           std::string(ColonneDa(linea, ColonnaMontepremi)),
                       LarghezzaVinciteMontepremi);
    std::array<uint8_t, 5> numeri{};
    NumeriRiga(linea, numeri);
    std::string motivo = ControllaRigaArchivio(linea, true);
    // Only a line that passes the check is measured. This comes before AvanzaRitardi, so the
    // measures use the delays the draw came out with, not ones already reset by its own numbers.
    if (motivo.empty()) {
        r.Misurata = true;
        r.Misure = CalcolaMisureEstrazione(numeri, ritardi);
    }
    // A draw written twice is measured as the draw it is, and named.
    const bool doppia = numeroRiga > 1 && RipeteLaPrecedente(precedente, linea);
    if (doppia) motivo += (motivo.empty() ? "" : "; ") + MotivoRigaRipetuta(numeroRiga - 1);
    // A repeated line is reported even when valid in itself, and keeps its measures; the last
    // argument is the line it repeats, or 0.
    if (!motivo.empty()) anomalie.Aggiungi(numeroRiga, std::move(motivo), doppia ? numeroRiga - 1 : 0);
    // A damaged line keeps its place: the delays count it as a draw.
    AvanzaRitardi(ritardi, numeri);
    return r;
}

}  // namespace

std::string RigaEditor::Cella(int colonna) const {
    switch (colonna) {
    case 0: return Data;
    case 1: return Numeri;
    case 2: return Euro1;
    case 3: return Euro2;
    case 4: return Vincite;
    default:
        // A row that was not measured shows blank cells, not zeros that could be taken for
        // results. The column range is checked before the index is computed.
        if (!Misurata || colonna < PrimaColonnaMisure || colonna >= ColonneEditor) return "";
        return std::to_string(Misure[static_cast<size_t>(colonna - PrimaColonnaMisure)]);
    }
}

// `ritardi` must hold the delays before this draw. They enter only the sum of delays, column 54;
// the other measures depend on the five numbers alone.
std::array<int32_t, NumeroMisure> CalcolaMisureEstrazione(const std::array<uint8_t, 5>& numeri,
                                                          const std::array<int32_t, 51>& ritardi) {
    std::array<int32_t, NumeroMisure> m{};
    const ColonnaNumeri& c = numeri;
    // Lets the lines below use grid column numbers, the positions in IntestazioniEditor, while the
    // array itself starts at PrimaColonnaMisure.
    auto misura = [&m](int colonna) -> int32_t& { return m[static_cast<size_t>(colonna - PrimaColonnaMisure)]; };
    const AnalisiParita par = AnalizzaParita(c);
    const AnalisiCifre cif = AnalizzaCifre(c);
    const Consecutivi cons = AnalizzaConsecutivi(c);
    const std::array<int32_t, 5> seq = Sequenze(c);
    const Vortice diretto = VorticeDiretto(c), inverso = VorticeInverso(c);
    const int pari = NumeriPari(c);
    misura(5) = BaricentroTotale(c);
    misura(6) = BaricentroPari(c);
    misura(7) = BaricentroDispari(c);
    misura(8) = cons.Totale;
    misura(9) = cons.Massimo;
    misura(10) = Consecutivi4(c);
    misura(11) = Consecutivi3(c);
    misura(12) = Consecutivi2(c);
    misura(13) = Consecutivi2Pn(c);
    misura(14) = 5 - pari;
    misura(15) = par.DispariConsecutivi;
    // The headings of 16..18 stand over the largest gap, the span and the smallest gap.
    misura(16) = DistanzaMassima(c);
    misura(17) = DistanzaEstrema(c);
    misura(18) = DistanzaMinima(c);
    misura(19) = DistanzaMedia(c);
    misura(20) = DistanzePari(c);
    misura(21) = DistanzeDispari(c);
    misura(22) = Gemelli(c);
    misura(23) = par.GruppiPari();
    misura(24) = par.GruppiDispari();
    misura(25) = par.Interruzioni();
    misura(26) = par.InterruzioniPari;
    misura(27) = par.InterruzioniDispari;
    misura(28) = par.InterruzioniConsecutive;
    misura(29) = cif.NumeroDiCifre;
    misura(30) = pari;
    misura(31) = par.PariConsecutivi;
    misura(32) = Ponte(c);
    misura(33) = PontePassoN(c);
    // Columns 34..43, one for each digit, stop at 5 to fit the six histogram values 0..5. In 01,
    // 10, 11, 12, 13 the digit 1 occurs six times and is stored as 5.
    for (int d = 0; d <= 9; ++d) misura(34 + d) = std::min<int32_t>(cif.OccorrenzeCifre[static_cast<size_t>(d)], 5);
    misura(45) = SimmetrieDirette(c);
    misura(46) = SimmetrieInverse(c);
    // The total reads back the two cells just filled, so it has to follow them although its column
    // comes first.
    misura(44) = misura(45) + misura(46);
    // seq[1] to seq[4] go to columns 47 to 50; seq[0] is not shown in the grid.
    for (int k = 1; k <= 4; ++k) misura(46 + k) = seq[static_cast<size_t>(k)];
    misura(51) = SommaColonna(c);
    misura(52) = SommaPari(c);
    misura(53) = SommaDispari(c);
    misura(54) = static_cast<int32_t>(SommaRitardi(c, ritardi));
    misura(55) = cif.SommaDecine;
    misura(56) = cif.SommaUnita;
    misura(57) = cif.SommaDecine + cif.SommaUnita;
    misura(58) = cif.DecineDifferenti;
    misura(59) = cif.UnitaDifferenti;
    misura(60) = cif.DecineDifferenti + cif.UnitaDifferenti;
    misura(61) = diretto.Posizione;
    misura(62) = diretto.Bracci;
    misura(63) = inverso.Posizione;
    misura(64) = inverso.Bracci;
    return m;
}

ArchivioEditor CaricaArchivioEditor(const std::vector<std::string>& master) {
    ArchivioEditor a;
    a.Letto = true;
    a.Anomalie.Azzera(FileArchivioColonneVincenti);
    // Keeps the last MaxRigheEditor lines. With three lines too many, `salta` is 3, the grid
    // starts at master[3], and master[2] is remembered so that SalvaArchivio can tell whether the
    // file still matches.
    const size_t salta = master.size() > static_cast<size_t>(MaxRigheEditor) ? master.size() - MaxRigheEditor : 0;
    a.RighePrima = static_cast<int32_t>(salta);
    if (salta > 0) a.RigaPrimaDellaGriglia = master[salta - 1];
    // The delays start from zero at the first row of the grid, so lines left out before it do not
    // count in them.
    std::array<int32_t, 51> ritardi{};
    a.Righe.reserve(master.size() - salta);
    // The line before comes from the master and not from the grid, so a repetition is found even
    // across the grid's first row. Row numbers are those of the file, counted from 1.
    for (size_t i = salta; i < master.size(); ++i)
        a.Righe.push_back(RigaDaLinea(master[i], i > 0 ? std::string_view(master[i - 1]) : std::string_view(), ritardi,
                                      static_cast<int32_t>(i + 1), a.Anomalie));
    return a;
}

ArchivioEditor CaricaArchivioEditor(const fs::path& cartella) {
    std::vector<std::string> master;
    const fs::path file = cartella / FileArchivioColonneVincenti;
    std::error_code ec;
    // Letto is true here, unlike for a file that exists but cannot be read: a missing master can
    // be started from an empty grid.
    if (!fs::exists(file, ec)) return CaricaArchivioEditor(master);  // a missing master is an empty one
    bool nonTesto = false;
    if (!LeggiRigheArchivio(file, master, &nonTesto)) {
        ArchivioEditor a;
        a.Anomalie.Azzera(FileArchivioColonneVincenti);
        return a;
    }
    ArchivioEditor a = CaricaArchivioEditor(master);
    // Filled in after the load, because the call above returns a new record. RigheNelFile counts
    // all the lines, including those before the grid.
    a.Anomalie.NonTesto = nonTesto;
    a.Anomalie.RigheNelFile = static_cast<int32_t>(master.size());
    return a;
}

// Both out parameters may be null and are cleared first, so they hold a defined value on each
// path. An empty box reads 0 and a bad one -1, and both fail the lower limits below.
bool ControllaNuovaEstrazione(const NuovaEstrazione& e, bool* vincitoriAzzerati, int32_t* numeroRipetuto) {
    if (vincitoriAzzerati) *vincitoriAzzerati = false;
    if (numeroRipetuto) *numeroRipetuto = 0;
    const int32_t giorno = ValoreBox(e.Giorno), mese = ValoreBox(e.Mese), anno = ValoreBox(e.Anno);
    if (giorno < 1 || giorno > 31) return false;
    if (mese < 1 || mese > 12) return false;
    if (anno < 1000 || anno > 9999) return false;
    // More than 9 winners does not refuse the draw: the record has one character for them. The
    // flag tells the caller that AggiungiEstrazione will store 0.
    if (ValoreBox(e.Vincitori) > 9 && vincitoriAzzerati) *vincitoriAzzerati = true;
    const int32_t e1 = ValoreBox(e.EuroNumeri[0]), e2 = ValoreBox(e.EuroNumeri[1]);
    if (e1 < 1 || e1 > 12 || e2 < 1 || e2 > 12 || e1 == e2) return false;
    std::array<bool, 51> visto{};
    // All five boxes are checked for range before their order is looked at, and the first repeated
    // number is remembered. A repeated number is therefore reported only when every box holds a
    // usable one.
    int32_t ripetuto = 0;
    for (const std::string& n : e.Numeri) {
        const int32_t v = ValoreBox(n);
        if (v < 1 || v > 50) return false;
        if (visto[static_cast<size_t>(v)] && ripetuto == 0) ripetuto = v;
        visto[static_cast<size_t>(v)] = true;
    }
    int32_t precedente = 0;
    for (const std::string& n : e.Numeri) {
        const int32_t v = ValoreBox(n);
        // Starting from 0, each number must exceed the last. 05, 12, 12, 30, 41 fails at the
        // second 12 and reports 12; 12, 05, 20, 30, 41 fails at 05 and reports 0.
        if (v <= precedente) {
            // Out of order is the fault either way; a number typed twice is
            // the one to name, as no order of the boxes mends it.
            if (numeroRipetuto) *numeroRipetuto = ripetuto;
            return false;
        }
        precedente = v;
    }
    return true;
}

Messaggio MessaggioEstrazioneRifiutata(int32_t numeroRipetuto) {
    // 0 stands for "no repeated number" and leads to the general text below, which covers the
    // date, the order and the EuroNumeri together.
    if (numeroRipetuto > 0)
        return NuovoMessaggio(ModoAvvisoOk, "Informazione:",
                              {"Numero ripetuto: il " + DueCifre(numeroRipetuto) + " è inserito due volte.",
                               "Inserire la colonna vincente progressivamente,",
                               "cinque numeri diversi dal più piccolo al più grande.", ""});
    return NuovoMessaggio(
        ModoAvvisoOk, "Informazione:",
        {"Inserire nel campo data la data = Es. 16  6  2016", "Inserire la colonna vincente progressivamente.",
         "Può darsi che il 5+ sia uguale alla colonna vincente inserita.",
         "Può darsi che la data non sia inserita giusta."});
}

std::string MontepremiConSeparatori(const std::string& montepremi) {
    const ImportoLetto l = LeggiImporto(montepremi);
    // An amount that cannot be read becomes an empty text, so the draw is still added, without a
    // prize.
    return l.Letto() ? TestoImporto(l.Decimillesimi, l.ConDecimali) : "";
}

// Expects a draw that ControllaNuovaEstrazione accepted; the boxes are converted again here
// without range checks. Originale stays empty, which is what marks the row as new for
// RigheSalvate.
void AggiungiEstrazione(ArchivioEditor& a, const NuovaEstrazione& e) {
    RigaEditor r;
    // Unreadable winners (-1) become 0 here, and a count above 9 becomes 0 where Vincite is built.
    const int32_t vincitori = std::max(ValoreBox(e.Vincitori), 0);
    // Boxes 16, 6 and 2016 give "16-06-2016", the ten characters the record reserves for the date.
    r.Data = DueCifre(ValoreBox(e.Giorno)) + "-" + DueCifre(ValoreBox(e.Mese)) + "-" + std::to_string(ValoreBox(e.Anno));
    std::array<uint8_t, 5> numeri{};
    for (size_t k = 0; k < 5; ++k) {
        numeri[k] = static_cast<uint8_t>(ValoreBox(e.Numeri[k]));
        r.Numeri += (k > 0 ? "-" : "") + DueCifre(numeri[k]);
    }
    r.Euro1 = DueCifre(ValoreBox(e.EuroNumeri[0]));
    r.Euro2 = DueCifre(ValoreBox(e.EuroNumeri[1]));
    r.Vincite = Riempi(std::to_string(vincitori > 9 ? 0 : vincitori) + std::string(8, ' ') +
                           MontepremiConSeparatori(e.Montepremi),
                       LarghezzaVinciteMontepremi);
    // The delays the draw comes out with continue those of the rows above.
    std::array<int32_t, 51> ritardi{};
    // The delays are not stored with the archive, so they are replayed over the whole grid for
    // each added draw. Rows added earlier have no Originale and are read from Numeri, which starts
    // with the same 14 characters.
    for (const RigaEditor& sopra : a.Righe) {
        std::array<uint8_t, 5> n{};
        NumeriRiga(sopra.Originale.empty() ? sopra.Numeri : sopra.Originale, n);
        AvanzaRitardi(ritardi, n);
    }
    r.Misurata = true;
    // Measured before the row joins the grid, with the delays of the rows above only, as in
    // RigaDaLinea.
    r.Misure = CalcolaMisureEstrazione(numeri, ritardi);
    a.Righe.push_back(std::move(r));
}

std::vector<std::string> RigheSalvate(const ArchivioEditor& a) {
    std::vector<std::string> righe;
    righe.reserve(a.Righe.size());
    for (const RigaEditor& r : a.Righe) {
        // Lines from the file go back character for character, damaged ones included, so a save
        // does not alter what the user did not touch.
        if (!r.Originale.empty()) {
            righe.push_back(r.Originale);
            continue;
        }
        // Numbers, EuroNumeri and date fill columns 1-28; three blanks follow, the winners' digit
        // falls in column 32 and the prize starts at column 36. The size test before substr(9)
        // matters because substr throws when its start is past the end.
        const std::string linea = Campo(r.Numeri, 14) + Campo(r.Euro1, 2) + Campo(r.Euro2, 2) + Campo(r.Data, 10) +
                                  "   " + r.Vincite.substr(0, 1) + "   " +
                                  std::string(SenzaSpaziEsterni(r.Vincite.size() > 9 ? r.Vincite.substr(9) : ""));
        righe.emplace_back(SenzaSpaziEsterni(linea));
    }
    return righe;
}

std::string SalvaArchivio(const fs::path& cartella, Domande& d, const ArchivioEditor& a) {
    std::vector<std::string> righe;
    std::vector<std::string> master;
    bool nonTesto = false;
    // The file is read again because the grid lacks the lines before it. A failed read counts only
    // when there are such lines; otherwise the grid is the whole archive and may create the file.
    const bool letto = LeggiRigheArchivio(cartella / FileArchivioColonneVincenti, master, &nonTesto);
    // Its lines were never read: the rows written back would lose the file.
    if (nonTesto)
        return "L'archivio " + std::string(FileArchivioColonneVincenti) +
               " non è un testo che il programma legge: le modifiche non sono state salvate.";
    if (a.RighePrima > 0) {
        if (!letto) return "Impossibile leggere l'archivio " + std::string(FileArchivioColonneVincenti) + ".";
        // The lines before the grid must still be those it was loaded after.
        if (master.size() < static_cast<size_t>(a.RighePrima) ||
            master[static_cast<size_t>(a.RighePrima) - 1] != a.RigaPrimaDellaGriglia)
            return "L'archivio " + std::string(FileArchivioColonneVincenti) +
                   " è cambiato mentre era aperto: le modifiche non sono state salvate.";
        // The size was tested above, so the range is within `master`. With RighePrima at 3, the
        // lines master[0] to master[2] are put back ahead of the grid.
        righe.assign(master.begin(), master.begin() + a.RighePrima);
    }
    const std::vector<std::string> griglia = RigheSalvate(a);
    righe.insert(righe.end(), griglia.begin(), griglia.end());
    ScrittoreTesto nuovo;
    for (const std::string& r : righe) nuovo.Testo(r);
    return SostituisciArchivioMaster(cartella, d, nuovo.Byte());
}

// ---- Statistics panels --------------------------------------------------------

TipoPannello PannelloDellaColonna(int c) {
    if (c == 1) return PannelloNumeri;
    // Must come before the next test, whose range 5 and up also takes in these columns. Date,
    // column 0, and winnings, column 4, fall through to no panel.
    if ((c >= 51 && c <= 54) || c == 57) return PannelloSomme;
    if (c == 2 || c == 3 || (c >= 5 && c < ColonneEditor)) return PannelloValori;
    return PannelloNascosto;
}

bool ColonnaConIstogramma(int c) {
    return (c >= 8 && c <= 15) || (c >= 20 && c <= 28) || (c >= 30 && c <= 50) || c == 58 || c == 59 ||
           (c >= 61 && c <= 64);
}

PannelloEditor CalcolaPannello(const ArchivioEditor& a, int colonna, int32_t da, int32_t al) {
    PannelloEditor pan;
    pan.Tipo = PannelloDellaColonna(colonna);
    if (pan.Tipo == PannelloNascosto || a.Righe.empty()) return pan;
    const int32_t ultima = static_cast<int32_t>(a.Righe.size()) - 1;
    // Both ends are brought inside the grid and then put in order, so a selection dragged upwards
    // works: with ten rows, 7 and 2 become rows 2..7, six in all.
    da = std::clamp(da, 0, ultima);
    al = std::clamp(al, 0, ultima);
    if (da > al) std::swap(da, al);
    // A single selected row means no selection, and the whole grid is taken.
    if (da == al) {
        da = 0;
        al = ultima;
    }
    pan.Righe = al - da + 1;
    if (pan.Tipo == PannelloNumeri) {
        std::vector<NumeriEstrazione> estrazioni;
        estrazioni.reserve(static_cast<size_t>(pan.Righe));
        for (int32_t r = da; r <= al; ++r) {
            NumeriEstrazione n{};
            // A damaged row is counted but still pushed, so the number of draws stays equal to
            // pan.Righe.
            if (NumeriRiga(a.Righe[static_cast<size_t>(r)].Numeri, n) > 0) ++pan.Danneggiate;
            estrazioni.push_back(n);
        }
        const auto f = FrequenzeNumeri(estrazioni, pan.Righe);
        pan.PrimoValore = 1;
        // f[0] belongs to no number and is dropped, so Figure[0] is for number 1, as PrimoValore
        // says.
        pan.Figure.assign(f.begin() + 1, f.end());
        return pan;
    }
    std::vector<int32_t> valori;
    valori.reserve(static_cast<size_t>(pan.Righe));
    // The smallest upper end of the panel: sums show at least 0..252, other values at least 0..50,
    // even when the rows hold none that high.
    int32_t massimo = pan.Tipo == PannelloSomme ? 252 : 50;
    for (int32_t r = da; r <= al; ++r) {
        const RigaEditor& riga = a.Righe[static_cast<size_t>(r)];
        // -1 marks a row without measures. It keeps its place in `valori` and cannot raise the
        // maximum, being below the starting one.
        int32_t v = -1;
        if (colonna == 2 || colonna == 3) {
            v = ValoreCampo(colonna == 2 ? riga.Euro1 : riga.Euro2);  // a field without digits reads 0
        } else if (riga.Misurata) {
            v = riga.Misure[static_cast<size_t>(colonna - PrimaColonnaMisure)];
        } else {
            ++pan.Danneggiate;
        }
        // The panel grows to the largest value, so no value is ever lost.
        massimo = std::max(massimo, v);
        valori.push_back(v);
    }
    // One more than the maximum, since value 0 has a place too.
    pan.Figure = FigureValori(valori, static_cast<size_t>(massimo) + 1);
    pan.ConIstogramma = ColonnaConIstogramma(colonna);
    // The histogram has six bars, for the values 0..5; Figure starts at 0 here, so index and value
    // are the same.
    if (pan.ConIstogramma)
        for (size_t v = 0; v < 6 && v < pan.Figure.size(); ++v) pan.Istogramma[v] = pan.Figure[v].Usciti;
    return pan;
}

std::array<int32_t, 6> AltezzeIstogramma(const std::array<int32_t, 6>& conteggi) {
    std::array<int32_t, 6> h{};
    const int32_t massimo = *std::max_element(conteggi.begin(), conteggi.end());
    // With no counts the heights stay 0, and the division below never meets a zero maximum.
    if (massimo <= 0) return h;
    // Heights are relative to the largest count, which gets 1100: counts 4, 2, 0, 1, 0, 0 give
    // 1100, 550, 0, 275, 0, 0.
    for (size_t v = 0; v < 6; ++v)
        if (conteggi[v] > 0)
            h[v] = static_cast<int32_t>(std::nearbyint(conteggi[v] * 1.1 / massimo * 1000.0));
    return h;
}

// ---- Publication --------------------------------------------------------------

fs::path CartellaPubblicazione(const fs::path& documenti) { return documenti / "quintastella-pubblicazione"; }

std::string EsportaPubblicazione(const fs::path& cartellaProgramma, const fs::path& cartella, const std::string& oggi) {
    std::error_code ec;
    fs::create_directories(cartella, ec);
    if (ec) return "Impossibile creare la cartella " + cartella.string() + ": " + MotivoErrore(ec) + ".";
    // An export that a crash interrupted is made whole before the folder is read.
    RecuperaInsiemi(cartella);
    EliminaProvvisori(cartella, [](const std::string& nome) { return nome == "archivio.txt" || nome == "versione.txt"; });
    // The information text of the previous version file goes on.
    std::string informazione;
    std::string byte;
    // A first export has no version file; the information text then stays empty and the export
    // goes on.
    if (LeggiByteFile(cartella / "versione.txt", byte)) {
        LettoreTesto l(std::move(byte), "versione.txt");
        try {
            // Skips the version number and the line count, then takes the third entry, matching
            // the order written below. A file that ends early or cannot be parsed leaves the text
            // empty instead of stopping the export.
            if (!l.Fine()) l.Testo();
            if (!l.Fine()) l.Testo();
            if (!l.FineAssoluta()) informazione = std::string(SenzaSpaziEsterni(l.Riga()));
        } catch (const ErroreLettura&) {
        }
    }
    std::vector<std::string> master;
    if (!LeggiRigheFile(cartellaProgramma / FileArchivioColonneVincenti, master))
        return "Impossibile leggere l'archivio " + std::string(FileArchivioColonneVincenti) + ".";
    // Only the lines after the first RighePubblicazioneLocali are published. The min() keeps the
    // start within the vector: a shorter master gives an empty list, not an iterator past the end.
    const std::vector<std::string> nuove(
        master.begin() + static_cast<std::ptrdiff_t>(std::min(master.size(), RighePubblicazioneLocali)), master.end());
    ScrittoreTesto archivio, versione;
    for (const std::string& r : nuove) archivio.Testo(r);
    // The count is that of the whole master, not of the lines in archivio.txt. The order is fixed
    // by the reading above, which expects the information text in third place.
    for (const std::string& r : {std::to_string(NumeroVersione()), std::to_string(master.size()), informazione, oggi})
        versione.Testo(r);
    // The download reads the two files together: they are replaced as one
    // set, so that an export that fails half-way leaves the previous pair.
    try {
        SalvaInsieme({{cartella / "archivio.txt", archivio.Byte()}, {cartella / "versione.txt", versione.Byte()}});
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}
