/*
 * Turns the draw archive into the rows of a condition's statistics panel. A DescrizioneStatistica
 * supplies the value range, the measure of each draw and the lookup in the system's distributions.
 * CalcolaStatisticheValori reads the archive, cuts it to the draws in play and then to the
 * interval or window, measures the draws, and makes one text row of each value's figures. The
 * system's own count is fetched apart from this, through TestoDistribuzione. Draws stay in archive
 * order, oldest first, and both the window and the delays rely on it. The remaining functions
 * supply the descriptors, their measures and the export layouts.
 */
#include "core/conditions/StatisticheValori.h"

#include <algorithm>

#include "core/app/Produttore.h"
#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"
#include "core/conditions/ImportaColonneFiltro.h"
#include "core/misure/Misure.h"
#include "core/conditions/StatisticheSistema.h"
#include "core/system/Pronostico.h"

std::array<std::string, NumColonneStatistica> IntestazioniStatistica(const DescrizioneStatistica& d) {
    return {"Distr.Sistema", "Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo", d.TitoloPercento};
}

// Fills every cell but "Distr.Sistema", whose text comes from TestoDistribuzione. The percentage
// is taken over `concorsi`, the length of the window, and not over the draws actually read: 7 hits
// in 200 give 3.5. With no hit or no draw it is 0, which also avoids a division by zero.
RigaStatistica TestiFigura(int32_t valore, const FiguraArchivio& f, int32_t concorsi) {
    RigaStatistica r;
    r.Valore = valore;
    r.Testi[ColValore] = std::to_string(valore);
    const double percento =
        f.Usciti == 0 || concorsi <= 0 ? 0.0 : static_cast<double>(f.Usciti) * 100.0 / static_cast<double>(concorsi);
    r.Testi[ColPercento] = TestoCiclo(percento, SeparatoreStatistiche);
    r.Testi[ColUsciti] = TestoConSegno(f.Usciti);
    r.Testi[ColFrequenza] = TestoDecimale2(f.Frequenza, SeparatoreStatistiche);
    r.Testi[ColRitardo] = TestoConSegno(f.Ritardo);
    r.Testi[ColRitMax] = TestoConSegno(f.RitMax);
    r.Testi[ColCiclo] = TestoCiclo(f.Ciclo, SeparatoreStatistiche);
    // The colour follows the integer part of the text shown: 0,996 reads "1,00", orange.
    int intero = 0;
    // Reads digits up to the first other character, so "12,5" gives 12 and a text that starts with
    // no digit gives 0.
    for (char c : r.Testi[ColCiclo]) {
        if (c < '0' || c > '9') break;
        intero = intero * 10 + (c - '0');
    }
    // Every cycle from 2 up shares class 2: 12 becomes 2, while 0 and 1 stay as they are.
    r.ClasseCiclo = intero >= 2 ? 2 : intero;
    return r;
}

std::vector<RigaStatistica> StatisticheValoriDi(const DescrizioneStatistica& d,
                                                 const std::vector<NumeriEstrazione>& estrazioni, int32_t concorsi,
                                                 int genere) {
    // All the draws are measured before any is skipped, so that a measure looking back, such as a
    // delay, still sees the draws ahead of the interval.
    const std::vector<int32_t> tutte = d.Misure(estrazioni, genere);
    // The offset is held to the size because subspan past the end is undefined. With 10 draws to
    // skip and only 6 read, it becomes 6 and the span is empty; the panel then still gets all its
    // rows.
    const std::span<const int32_t> misure =
        std::span<const int32_t>(tutte).subspan(std::min(PrimaEstrazioneContata(d), tutte.size()));
    const std::vector<FiguraArchivio> f = FigureMisura(misure, concorsi, d.Minimo, d.Massimo);
    std::vector<RigaStatistica> righe;
    righe.reserve(f.size());
    for (int32_t v = d.Minimo; v <= d.Massimo; ++v) {
        // Figures are stored from Minimo on: in a panel 1..50, value 1 is at index 0 and value 50
        // at index 49.
        const FiguraArchivio& x = f[static_cast<size_t>(v - d.Minimo)];
        RigaStatistica& r = righe.emplace_back(TestiFigura(v, x, concorsi));
        if (d.ValoreConUguale) r.Testi[ColValore] += " =";
        if (d.UscitiSenzaBlank && r.Testi[ColUsciti].starts_with(' ')) r.Testi[ColUsciti].erase(0, 1);
        // Replaces the percentage written by TestiFigura with the TestoDecimale2 form. A value
        // with no hit keeps the text it already has.
        if (d.PercentoIntero && x.Usciti > 0 && concorsi > 0)
            r.Testi[ColPercento] = TestoDecimale2(static_cast<double>(x.Usciti) * 100.0 / static_cast<double>(concorsi),
                                                  SeparatoreStatistiche);
    }
    return righe;
}

// `estrazioni` receives the draws to measure and `concorsi` the count the figures are based on.
// The two can differ: an archive shorter than `concorsiInGioco` leaves fewer draws than `concorsi`
// says, and an interval keeps draws that are not counted. On false, `concorsi` is left unset.
bool LeggiFinestraStatistica(const std::filesystem::path& cartella, int32_t concorsiInGioco,
                             const DescrizioneStatistica& d, std::vector<NumeriEstrazione>& estrazioni,
                             int32_t& concorsi) {
    if (!LeggiNumeriArchivio(cartella / FileArchivioInGioco, estrazioni)) return false;
    // A negative count is taken as 0; cast to size_t as it is, it would become a huge limit and
    // cut nothing.
    int32_t n = std::max<int32_t>(concorsiInGioco, 0);
    if (estrazioni.size() > static_cast<size_t>(n)) estrazioni.resize(static_cast<size_t>(n));
    if (d.ConIntervallo) {
        const IntervalloDaA i = RegolaDaA(d.IntervalloDa, d.IntervalloA);
        // Only the end of the interval is cut here. The draws before its start stay in as history
        // for the measure, and StatisticheValoriDi skips them afterwards through
        // PrimaEstrazioneContata.
        if (estrazioni.size() > static_cast<size_t>(i.A)) estrazioni.resize(static_cast<size_t>(i.A));
        concorsi = i.N;
        // An interval takes precedence: the window below is not applied to it.
        return true;
    }
    if (d.Finestra > 0 && n > d.Finestra) {
        // The oldest draws go, from the front: with 1000 in play and a window of 300, the first
        // 700. The count to skip starts from the draws in play and is held to those read, so the
        // erase can't run past the end.
        const size_t salta = std::min(static_cast<size_t>(n - d.Finestra), estrazioni.size());
        estrazioni.erase(estrazioni.begin(), estrazioni.begin() + static_cast<std::ptrdiff_t>(salta));
        n = d.Finestra;
    }
    concorsi = n;
    return true;
}

bool LeggiFinestraERighe(const std::filesystem::path& cartella, int32_t concorsiInGioco, const DescrizioneStatistica& d,
                         std::vector<NumeriEstrazione>& estrazioni, int32_t& concorsi,
                         std::vector<std::string>& righe) {
    if (!LeggiFinestraStatistica(cartella, concorsiInGioco, d, estrazioni, concorsi)) return false;
    const size_t inGioco = static_cast<size_t>(std::max<int32_t>(concorsiInGioco, 0));
    // The lines are read with the draws in play as the limit, without the cut to window or
    // interval. Line i and draw i therefore match only when neither has shortened `estrazioni`.
    return LeggiRigheFile(cartella / FileArchivioInGioco, righe, inGioco);
}

std::optional<std::vector<RigaStatistica>> CalcolaStatisticheValori(const std::filesystem::path& cartella,
                                                                    int32_t concorsiInGioco,
                                                                    const DescrizioneStatistica& d, int genere) {
    std::vector<NumeriEstrazione> estrazioni;
    int32_t n = 0;
    // nullopt means the archive could not be read. One that is readable but empty still gives a
    // row for each value.
    if (!LeggiFinestraStatistica(cartella, concorsiInGioco, d, estrazioni, n)) return std::nullopt;
    return StatisticheValoriDi(d, estrazioni, n, genere);
}

std::optional<UltimaEstrazioneStatistica> CalcolaUltimaEstrazione(const std::filesystem::path& cartella,
                                                                  int32_t concorsiInGioco,
                                                                  const DescrizioneStatistica& d) {
    std::vector<NumeriEstrazione> estrazioni;
    int32_t n = 0;
    std::vector<std::string> righe;
    if (!LeggiFinestraERighe(cartella, concorsiInGioco, d, estrazioni, n, righe)) return std::nullopt;
    UltimaEstrazioneStatistica u;
    // back() on an empty vector is undefined, so an archive without lines goes on with an empty
    // text.
    const std::string ultima = righe.empty() ? std::string() : righe.back();
    u.Numeri = std::string(Colonne(ultima, 1, 14));
    u.Titolo = "Ultima Colonna di Ricerca " + std::string(Colonne(ultima, ColonnaData, 10));
    // The labels are optional, and a descriptor without the function leaves Ritardi as it was
    // constructed. They are computed on the cut draws, while the numbers and title above come from
    // the last line in play.
    if (d.EtichetteUltima) u.Ritardi = d.EtichetteUltima(estrazioni);
    u.OltreFinestra = d.Finestra > 0 && concorsiInGioco > d.Finestra;
    return u;
}

size_t PrimaEstrazioneContata(const DescrizioneStatistica& d) {
    // Prima counts from 1, so an interval starting at draw 11 gives 10, the number of draws to
    // skip. Without an interval nothing is skipped.
    return d.ConIntervallo ? static_cast<size_t>(RegolaDaA(d.IntervalloDa, d.IntervalloA).Prima - 1) : 0;
}

// An empty text and a 0 are different answers: a cell that DistribuzioneVuota claims stays blank,
// while a descriptor without Distribuzione shows 0.
std::string TestoDistribuzione(const DescrizioneStatistica& d, const StatisticheSistema& s, int genere, int32_t v) {
    if (d.DistribuzioneVuota && d.DistribuzioneVuota(genere, v)) return {};
    const int64_t n = d.Distribuzione ? d.Distribuzione(s, genere, v) : 0;
    return d.DistribuzioneConSegno ? TestoConSegno(n) : std::to_string(n);
}

// Gives one entry per draw, in the same order, for every `genere`: StatisticheValoriDi skips by
// position, so a draw left out would shift the ones after it. An unknown `genere` yields -1, which
// is below the panel's range.
std::vector<int32_t> MisureSommaArchivio(const std::vector<NumeriEstrazione>& estrazioni, int genere) {
    std::vector<int32_t> m;
    m.reserve(estrazioni.size());
    std::array<int32_t, 51> attesa{};  // draws since each number's last appearance, from the first draw
    for (const NumeriEstrazione& e : estrazioni) {
        const ColonnaNumeri c = EstrazioneOrdinata(e);
        switch (genere) {
        case 1: m.push_back(SommaColonna(c)); break;
        case 2: m.push_back(SommaPari(c)); break;
        case 3: m.push_back(SommaDispari(c)); break;
        case 4: {
            // Marking the numbers first makes a repeated one count once, and keeps a number
            // outside 1..50 from indexing past the table.
            std::array<bool, 51> uscito{};
            for (uint8_t x : c)
                if (x >= 1 && x <= 50) uscito[x] = true;
            int32_t s = 0;
            // All 50 numbers are visited because those not drawn have to age by one. A number
            // drawn in draws 1 and 4 waits through draws 2 and 3, so it adds 2 at draw 4 and
            // starts again from 0. One first seen in draw 6 adds 5, the draws since the start.
            for (int x = 1; x <= 50; ++x) {
                if (uscito[static_cast<size_t>(x)]) {
                    s += attesa[static_cast<size_t>(x)];
                    attesa[static_cast<size_t>(x)] = 0;
                } else {
                    ++attesa[static_cast<size_t>(x)];
                }
            }
            // Larger sums are gathered in the last row of the panel: 260 is counted at 240.
            m.push_back(std::min(s, 240));
            break;
        }
        default: m.push_back(-1); break;
        }
    }
    return m;
}

std::vector<int32_t> MisureCasellaArchivio(const std::vector<NumeriEstrazione>& estrazioni, int posizione) {
    std::vector<int32_t> m;
    m.reserve(estrazioni.size());
    for (const NumeriEstrazione& e : estrazioni)
        m.push_back(posizione >= 1 && posizione <= 5 ? EstrazioneOrdinata(e)[static_cast<size_t>(posizione - 1)] : -1);
    return m;
}

// The descriptor is built at the first call and lives to the end of the program, so callers may
// keep the reference. The other Statistica functions work the same way.
const DescrizioneStatistica& StatisticaSomma() {
    static const DescrizioneStatistica d = [] {
        DescrizioneStatistica x;
        x.Minimo = 0;
        // The highest sum of five different numbers up to 50 is 46 + 47 + 48 + 49 + 50 = 240.
        x.Massimo = 240;
        x.TitoloPercento = "%";
        x.DistribuzioneConSegno = true;
        x.AltezzaRiga = 230;
        x.Misure = MisureSommaArchivio;
        x.Distribuzione = [](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
            // `genere` counts from 1 and the table's kinds from 0. Both indexes are tested here
            // because the array access below checks nothing.
            if (genere < 1 || genere > 4 || v < 0 || v > 240) return 0;
            return s.DistribuzioneSomma[static_cast<size_t>(genere - 1)][static_cast<size_t>(v)];
        };
        return x;
    }();
    return d;
}

const DescrizioneStatistica& StatisticaCasella() {
    static const DescrizioneStatistica d = [] {
        DescrizioneStatistica x;
        x.Minimo = 1;
        x.Massimo = 50;
        x.TitoloPercento = "%Uscit";
        x.DistribuzioneConSegno = false;
        x.AltezzaRiga = 250;
        x.Misure = MisureCasellaArchivio;
        // Measures 4..8 of the system's table are the first to fifth number.
        x.Distribuzione = [](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
            if (genere < 1 || genere > 5 || v < 0 || v > 50) return 0;
            return s.DistribuzioneMisureSistema[static_cast<size_t>(3 + genere)][static_cast<size_t>(v)];
        };
        return x;
    }();
    return d;
}

// ------------------------------------------------------------ exports

namespace {

// Ripeti(3, '-', 102) gives 3 blanks followed by 102 dashes.
std::string Ripeti(size_t blanchi, char c, size_t n) { return std::string(blanchi, ' ') + std::string(n, c); }

}  // namespace

ImpaginazioneTesto TestoStatisticheValori() {
    ImpaginazioneTesto l;
    l.Apertura = {"QUV-Marbelon  Versione: " + TestoVersione(), "", ""};
    l.Campi = {{0, 16}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}, {6, 10}, {7, 10}};
    return l;
}

ImpaginazioneStampa StampaStatisticheValori() {
    ImpaginazioneStampa l;
    l.Regola = Ripeti(3, '-', 102);
    // The column headings are fixed text, spaced by hand to stand over the fields, so a change to
    // the fields or separators has to be repeated in both versions. "%Uscita" is also fixed here,
    // whereas IntestazioniStatistica takes that heading from the descriptor.
    l.Testata = {{30, 6, "QUV-Marbelon   Versione: " + TestoVersione(), 9},
                 {5, 11, l.Regola, 9},
                 {10, 14,
                  "  Distr.Sistema   Val     Usciti       Frequenza       Ritardo        Rit.Max       Ciclo      "
                  "%Uscita ",
                  9}};
    // Later pages carry no title line, which is why their rows start at 13 (YSeguenti) and not at
    // 15 (PrimaY).
    l.TestataSeguenti = {{5, 8, Ripeti(4, '-', 101), 9},
                         {5, 11,
                          "     Distr.Sistema   Val     Usciti       Frequenza       Ritardo        Rit.Max       Ciclo  "
                          "    %Uscita",
                          9}};
    for (int c = 0; c <= 6; ++c) l.Campi.push_back({c, 10});
    l.Campi.push_back({7, 0, true});
    // Nine separators for eight fields: one before each field and one after the last. The outer
    // two draw the bars at the edges.
    l.Separatori = {"   |     ", "   ", "", "   ", "    ", "     ", "   ", "   ", " |"};
    l.XRiga = 5;
    l.PrimaY = 15;
    l.Passo = 2.8f;
    l.YSeguenti = 13;
    l.RighePerPagina = 90;
    l.InterruzioneDopoRiga = true;
    l.XRegola = 5;
    l.DistanzaRegola = 4;
    return l;
}

ImpaginazioneFoglio FoglioStatisticheValori() {
    ImpaginazioneFoglio l;
    l.Colonne = {0, 1, 2, 3, 4, 5, 6, 7};
    l.Font = "MS Sans Serif";
    l.PuntiDati = 8;
    l.SfondoIntestazione = 0x00FFFF;
    l.LarghezzaColonne = 12;
    l.AltezzaRighe = 12;
    return l;
}

namespace {

// The measure `misura` of every draw taken as a column; -1 for a damaged one.
std::vector<int32_t> MisuraColonne(const std::vector<NumeriEstrazione>& estrazioni,
                                   const std::function<int32_t(const ColonnaNumeri&)>& misura) {
    std::vector<int32_t> m;
    m.reserve(estrazioni.size());
    for (const NumeriEstrazione& e : estrazioni) {
        const ColonnaNumeri c = EstrazioneOrdinata(e);
        // The measure is called only on a valid column, so the functions passed in need no check
        // of their own. A damaged draw still gets an entry, which keeps position i of the result
        // on draw i.
        m.push_back(ColonnaValida(c) ? misura(c) : -1);
    }
    return m;
}

}  // namespace

// The common start of the panels below. Misure and Distribuzione are left to the caller, and
// Misure must be set before use: StatisticheValoriDi calls it without a test, while an absent
// Distribuzione is allowed for.
DescrizioneStatistica DescrizionePannello(int32_t minimo, int32_t massimo, const char* percento) {
    DescrizioneStatistica x;
    x.Minimo = minimo;
    x.Massimo = massimo;
    x.TitoloPercento = percento;
    x.DistribuzioneConSegno = false;
    x.AltezzaRiga = 250;
    return x;
}

namespace {

// Developed columns with measure `misura` of the system's table at value v.
int64_t DallaTabella(const StatisticheSistema& s, int misura, int32_t v) {
    // Answers 0 for a measure or value outside the table, so the callbacks may pass on any panel
    // value. The size is cast to int so that the comparison with `misura` stays signed.
    if (misura < 0 || misura >= static_cast<int>(s.DistribuzioneMisureSistema.size()) || v < 0 || v > 50) return 0;
    return s.DistribuzioneMisureSistema[static_cast<size_t>(misura)][static_cast<size_t>(v)];
}

}  // namespace

// The codes are 1 span, 2 smallest gap, 3 largest gap and 4 mean gap. StatisticaDistanza
// translates the same codes into the system's table, so the two have to change together.
std::vector<int32_t> MisureDistanzaArchivio(const std::vector<NumeriEstrazione>& estrazioni, int codice) {
    return MisuraColonne(estrazioni, [codice](const ColonnaNumeri& c) -> int32_t {
        switch (codice) {
        case 1: return DistanzaEstrema(c);
        case 2: return DistanzaMinima(c);
        case 3: return DistanzaMassima(c);
        case 4: return DistanzaMedia(c);
        default: return -1;
        }
    });
}

std::vector<int32_t> MisureBaricentroArchivio(const std::vector<NumeriEstrazione>& estrazioni, int codice) {
    return MisuraColonne(estrazioni, [codice](const ColonnaNumeri& c) -> int32_t {
        switch (codice) {
        case 1: return BaricentroTotale(c);
        case 2: return BaricentroPari(c);
        case 3: return BaricentroDispari(c);
        default: return 0;
        }
    });
}

std::vector<int32_t> MisureSommaDecUnitaArchivio(const std::vector<NumeriEstrazione>& estrazioni, int genere) {
    return MisuraColonne(estrazioni, [genere](const ColonnaNumeri& c) -> int32_t {
        // One analysis serves all three kinds. For 12, 25, 30, 41, 50 the tens add up to 1+2+3+4+5
        // = 15 and the units to 2+5+0+1+0 = 8, so kind 3 gives 23.
        const AnalisiCifre a = AnalizzaCifre(c);
        switch (genere) {
        case 1: return a.SommaDecine;
        case 2: return a.SommaUnita;
        case 3: return a.SommaDecine + a.SommaUnita;
        default: return -1;
        }
    });
}

std::vector<int32_t> MisureDistanzaTraNumeriArchivio(const std::vector<NumeriEstrazione>& estrazioni, int coppia) {
    return MisuraColonne(estrazioni, [coppia](const ColonnaNumeri& c) -> int32_t {
        // The pair number is checked for each draw before the call; one outside 1..10 makes the
        // whole series -1.
        return coppia >= 1 && coppia <= 10 ? DistanzaTraNumeri(c, coppia) : -1;
    });
}

const DescrizioneStatistica& StatisticaDistanza() {
    static const DescrizioneStatistica d = [] {
        DescrizioneStatistica x = DescrizionePannello(1, 50, "%Uscit");
        x.Misure = MisureDistanzaArchivio;
        // The system's table holds the largest gap as measure 1, the span as 2,
        // the smallest gap as 3 and the mean as 10.
        x.Distribuzione = [](const StatisticheSistema& s, int codice, int32_t v) -> int64_t {
            // Indexed by the code itself, with slot 0 as a filler: code 3, the largest gap, reads
            // measure 1.
            static constexpr std::array<int, 5> misura{-1, 2, 3, 1, 10};
            return codice >= 1 && codice <= 4 ? DallaTabella(s, misura[static_cast<size_t>(codice)], v) : 0;
        };
        return x;
    }();
    return d;
}

const DescrizioneStatistica& StatisticaBaricentro() {
    static const DescrizioneStatistica d = [] {
        DescrizioneStatistica x = DescrizionePannello(0, 50, "%");
        x.Misure = MisureBaricentroArchivio;
        x.Distribuzione = [](const StatisticheSistema& s, int codice, int32_t v) -> int64_t {
            // Codes 1..3 fall on measures 12..14, where AccumulaStatisticheColonna counts the
            // total, even and odd centres.
            return codice >= 1 && codice <= 3 ? DallaTabella(s, 11 + codice, v) : 0;
        };
        return x;
    }();
    return d;
}

const DescrizioneStatistica& StatisticaSommaDecUnita() {
    static const DescrizioneStatistica d = [] {
        // 59 is the highest digit sum of five different numbers up to 50: 49, 48, 47, 39 and 38
        // give 13 + 12 + 11 + 12 + 11.
        DescrizioneStatistica x = DescrizionePannello(0, 59, "%Uscit");
        x.Misure = MisureSommaDecUnitaArchivio;
        x.Distribuzione = [](const StatisticheSistema& s, int genere, int32_t v) -> int64_t {
            if (genere < 1 || genere > 3 || v < 0 || v > 59) return 0;
            return s.DistribuzioneSommaDecUnita[static_cast<size_t>(genere - 1)][static_cast<size_t>(v)];
        };
        return x;
    }();
    return d;
}

const DescrizioneStatistica& StatisticaDistanzaTraNumeri() {
    static const DescrizioneStatistica d = [] {
        DescrizioneStatistica x = DescrizionePannello(1, 50, "%Uscit");
        x.Misure = MisureDistanzaTraNumeriArchivio;
        x.Distribuzione = [](const StatisticheSistema& s, int coppia, int32_t v) -> int64_t {
            // Pair 1 reads measure 15 and pair 10 measure 24, the same offset of 14 with which the
            // columns are counted.
            return coppia >= 1 && coppia <= 10 ? DallaTabella(s, 14 + coppia, v) : 0;
        };
        return x;
    }();
    return d;
}
