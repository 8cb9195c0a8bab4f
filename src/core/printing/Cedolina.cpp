#include "core/printing/Cedolina.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/app/Importi.h"
#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/app/Produttore.h"
#include "core/printing/TestoStampa.h"
#include "core/printing/cPrinterPreview.h"
#include "core/system/SistemaCorrente.h"

namespace {

constexpr const char* Tnr = "Times New Roman";

std::string ConSegno(int64_t v) { return (v < 0 ? "" : " ") + std::to_string(v); }
std::size_t Caratteri(const std::string& t) { return CaratteriTesto(t).size(); }
int32_t Arrotonda(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

void Testo(cPrinterPreview& r, int32_t x, int32_t y, const std::string& t) {
    r.DrawText(x, y, 20000, 28700, t, 256, 0);
}

// What both pages show of the system.
struct ValoriCedolina {
    int32_t InGioco = 0, Fisse = 0;
    std::string ElencoFisse, Costo, Quota, Versione;
};

ValoriCedolina Calcola(SistemaCorrente& sistema, const ImpostazioniVarie& varie) {
    ValoriCedolina v;
    const SistemaCorrente& s = sistema;
    for (int n = 1; n <= 50; ++n) {
        if (s.StatoNumeri[n] > 0) ++v.InGioco;
        if (s.StatoNumeri[n] == 2) {
            ++v.Fisse;
            v.ElencoFisse += std::to_string(n) + ",";
        }
    }
    CalcolaCostoSistema(sistema, varie, s.NumColonneInMemoria);
    v.Costo = "€ " + s.CostoSistemaTesto;
    if (s.NumeroQuote > 1)
        v.Quota = TestoQuota(s.NumColonneInMemoria, varie.CostoColonna, varie.CoppieEuroNumeri, s.NumeroQuote);
    v.Versione = "QUV-Marbelon " + TestoVersione();
    return v;
}

// The five lines of the forecast table: " n " or " - " per number, ten a line.
std::array<std::string, 5> TabellaNumeri(const SistemaCorrente& s) {
    std::array<std::string, 5> righe;
    for (int n = 1; n <= 50; ++n) {
        std::string cella = s.StatoNumeri[n] < 1 ? " -" : " " + std::to_string(n);
        cella.resize(3, ' ');
        righe[static_cast<std::size_t>((n - 1) / 10)] += cella;
    }
    return righe;
}

// The price block at the points of one layout.
struct PuntiPrezzo {
    int32_t Barra[2], Uno[2], Quote[2], Quota72[2], Quota48[2], Totale[2];
    int32_t Costo7[2], CostoMeno[2], Costo48[2];
    const char* TestoBarra;
    bool NomeQuote;       // the fraction's numbers in the set-up font (upright) or Times (rotated)
    // Where the figures must end: the frame's right edge on an upright page,
    // the printable area's top (less a margin) on a turned one, whose texts
    // run up the sheet; the number of shares ends before the share.
    bool Ruotata;
    int32_t Fine, FineQuote;
};

// The text at `punto` in `punti`, or in the largest smaller size that ends it
// by `fine`: a figure is printed whole, never cut at the margin nor run into
// its neighbour.  A smaller figure keeps the foot of its line, so it moves no
// closer to what stands above it.
void TestoEntro(cPrinterPreview& r, const int32_t punto[2], const std::string& t, int16_t punti, bool ruotata,
                int32_t fine) {
    const int32_t spazio = ruotata ? punto[1] - fine : fine - punto[0];
    r.FontSize(punti);
    const int32_t alta = r.TextHeight();
    while (punti > 6 && r.LarghezzaTesto(t) > spazio) r.FontSize(--punti);
    const int32_t abbassa = alta - r.TextHeight();
    // A turned text stands on its left: its foot lies towards the larger x.
    Testo(r, punto[0] + (ruotata ? abbassa : 0), punto[1] + (ruotata ? 0 : abbassa), t);
}

// "Euronumeri =" and every chosen EuroNumero, in 14 points or the largest
// smaller size that ends the line by `fine`, in `faccia`: the face of the
// texts it stands with.
void RigaEuroNumeri(cPrinterPreview& r, const SistemaCorrente& s, const int32_t punto[2], bool ruotata, int32_t fine,
                    const char* faccia) {
    std::string elenco;
    int qualcuno = 0;
    ElencaEuroNumeri(s, elenco, qualcuno);
    r.FontName(faccia);
    TestoEntro(r, punto, "Euronumeri =" + elenco, 14, ruotata, fine);
}

void BloccoPrezzo(cPrinterPreview& r, const SistemaCorrente& s, const ValoriCedolina& v, const PuntiPrezzo& pt) {
    if (s.NumeroQuote > 1) {
        Testo(r, pt.Barra[0], pt.Barra[1], pt.TestoBarra);
        r.FontSize(28);
        Testo(r, pt.Uno[0], pt.Uno[1], "1");
        TestoEntro(r, pt.Quote, std::to_string(s.NumeroQuote), 28, pt.Ruotata, pt.FineQuote);
        r.FontName(Tnr);
        if (Caratteri(v.Quota) > 5)
            TestoEntro(r, pt.Quota48, v.Quota, 48, pt.Ruotata, pt.Fine);
        else
            TestoEntro(r, pt.Quota72, v.Quota, 72, pt.Ruotata, pt.Fine);
        r.FontName("Arial");
        TestoEntro(r, pt.Totale, v.Costo, 14, pt.Ruotata, pt.Fine);
    } else {
        r.FontName(Tnr);
        const std::size_t n = Caratteri(v.Costo);
        if (n >= 8)
            TestoEntro(r, pt.Costo48, v.Costo, 48, pt.Ruotata, pt.Fine);
        else
            TestoEntro(r, n == 7 ? pt.Costo7 : pt.CostoMeno, v.Costo, 72, pt.Ruotata, pt.Fine);
    }
}

void Versione(cPrinterPreview& r, int32_t x, int32_t y, const ValoriCedolina& v) {
    r.FontName("Arial");
    r.FontSize(10);
    r.FontBold(false);
    Testo(r, x, y, v.Versione);
}

std::string RigaConteggi(const ValoriCedolina& v) {
    return ConSegno(v.InGioco) + " Numeri Con" + ConSegno(v.Fisse) + " Fisse";
}

// The system's lines of a slip: its description, the counts, the columns,
// the fixed numbers when there are some, its name (in the place of the fixed
// numbers when there are none) and the version, at `posti` (x, y).
void BloccoSistema(cPrinterPreview& r, const SistemaCorrente& s, const ValoriCedolina& v,
                   const std::array<std::array<int32_t, 2>, 6>& posti) {
    const auto scrivi = [&](size_t i, const std::string& t) { Testo(r, posti[i][0], posti[i][1], t); };
    r.FontName("Arial");
    r.FontSize(14);
    scrivi(0, s.DescrizioneSistema);
    r.FontSize(12);
    scrivi(1, RigaConteggi(v));
    scrivi(2, "Colonne           = " + ConSegno(s.NumColonneInMemoria));
    if (!v.ElencoFisse.empty()) scrivi(3, "Numeri Fissi    = " + v.ElencoFisse);
    scrivi(v.ElencoFisse.empty() ? 3 : 4, "Nome Sistema = " + s.NomeSistema);
    Versione(r, posti[5][0], posti[5][1], v);
}

void CedolinaRuotata(cPrinterPreview& r, const SistemaCorrente& s, const ValoriCedolina& v) {
    r.FontName(Tnr);
    r.FontAngle(900);
    static const PuntiPrezzo punti{{6840, 7200}, {6100, 6800}, {7220, 6800}, {6000, 5600}, {6350, 5600},
                                   {5800, 3300}, {5650, 7550}, {5650, 6800}, {6100, 7000}, "------- =", false,
                                   true, 200, 5700};
    BloccoPrezzo(r, s, v, punti);
    // The EuroNumeri head the system's lines, which follow a line further on,
    // in their face; they run up the sheet no further than the frame's inner line.
    static constexpr int32_t PostoEuro[2] = {8500, 7000};
    RigaEuroNumeri(r, s, PostoEuro, true, 480 + 50, "Arial");
    BloccoSistema(r, s, v, {{{8950, 7000}, {9450, 7100}, {9800, 7000}, {10150, 7000}, {10500, 7000}, {10950, 6300}}});
    r.FontName("Courier New");
    r.FontSize(12);
    r.FontBold(true);
    const auto righe = TabellaNumeri(s);
    for (int k = 0; k < 5; ++k) Testo(r, 1900 + 400 * k, 7650, righe[static_cast<std::size_t>(k)]);
    for (int i = 0; i < 6; ++i)
        r.DrawRect(false, static_cast<int16_t>(1740 - 5 * i), static_cast<int16_t>(480 - 5 * i),
                   static_cast<int16_t>(5750 + 5 * i), static_cast<int16_t>(7500 + 5 * i));
    r.FontAngle(0);
}

void CedolinaDiritta(cPrinterPreview& r, const SistemaCorrente& s, const ValoriCedolina& v) {
    // The single cost in 72 points stands between the frame and the EuroNumeri
    // line, as far from the one as from the other: its comma no longer reaches
    // the line under it.  The fraction's bar stands 2.5 mm further left, so
    // that its "=" stays clear of the share's first digit, however wide (a 4,
    // a 5 ran into it).
    static const PuntiPrezzo punti{{350, 6700}, {920, 5910}, {920, 7000}, {2300, 5680}, {2300, 6100},
                                   {4300, 5550}, {550, 5180}, {1050, 5180}, {800, 5800}, "----- =", true,
                                   false, 7100, 2200};
    // The EuroNumeri end inside the frame's width: alone, under the cost, in
    // its face; with shares, where the fraction leaves no room, heading the
    // system's lines, which follow a line further down, in theirs.
    static constexpr int32_t PostoEuroSolo[2] = {900, 7600}, PostoEuroQuote[2] = {900, 8050};
    const bool quote = s.NumeroQuote > 1;
    if (!quote) RigaEuroNumeri(r, s, PostoEuroSolo, false, punti.Fine, Tnr);
    BloccoPrezzo(r, s, v, punti);
    if (quote) RigaEuroNumeri(r, s, PostoEuroQuote, false, punti.Fine, "Arial");
    const int32_t giu = quote ? 450 : 0;
    BloccoSistema(r, s, v,
                  {{{900, 8050 + giu}, {800, 8500 + giu}, {900, 8850 + giu}, {900, 9200 + giu}, {900, 9550 + giu},
                    {1300, 10100 + giu}}});
    r.FontName("Courier New");
    r.FontSize(12);
    r.FontBold(true);
    const auto righe = TabellaNumeri(s);
    // The table's ink is centred across the frame: from 450 its last column
    // ran over the frame's right line.
    for (int k = 0; k < 5; ++k) Testo(r, 360, 1900 + 400 * k, righe[static_cast<std::size_t>(k)]);
    static constexpr int16_t Cornici[6][4] = {{550, 1755, 7150, 5550}, {545, 1760, 7155, 5555},
                                               {540, 1770, 7160, 5560}, {535, 1765, 7160, 5565},
                                               {530, 1780, 7175, 5570}, {525, 1775, 7170, 5575}};
    for (const auto& c : Cornici) r.DrawRect(false, c[0], c[1], c[2], c[3]);
}

// ---- crossword page -----------------------------------------------------------

std::vector<std::string> RigheImpostazione(const SchemaCedolina& s, bool ruotata) {
    std::vector<std::string> righe(4);
    const bool quadrata = s.Righe == s.Colonne;
    switch (s.Modo) {
    case 3: righe[0] = ruotata ? "Sistema Avanzato, Condizioni Miste" : "Sistema Avanzato, Condizioni Miste."; break;
    case 1: righe[0] = TestoGaranziaCedolina(s.Garanzie[5]); break;
    case 2:
        righe[0] = "Orizzontale " + TestoGaranziaCedolina(s.Garanzie[1]);
        righe[1] = "Verticale " + TestoGaranziaCedolina(s.Garanzie[2]);
        if (s.DiagonaliPrincipali && quadrata) righe[2] = "Diagonale Principale " + TestoGaranziaCedolina(s.Garanzie[3]);
        if (s.DiagonaliSecondarie)
            righe[ruotata && !quadrata ? 2 : 3] = "Diagonale Secondaria " + TestoGaranziaCedolina(s.Garanzie[4]);
        break;
    default: break;
    }
    return righe;
}

void IntestazioneCruciverba(cPrinterPreview& r, const SistemaCorrente& sis, const ValoriCedolina& v,
                            const SchemaCedolina& s, bool ruotata) {
    std::string elenco;
    int qualcuno = 0;
    ElencaEuroNumeri(sis, elenco, qualcuno);
    const std::string dimensione = "Cruciverba  " + std::to_string(s.Colonne) + "x" + std::to_string(s.Righe);
    const std::string numeri = " " + ConSegno(v.InGioco) + " Numeri - Euronumeri" + elenco;
    const auto righe = RigheImpostazione(s, ruotata);
    if (ruotata) {
        r.FontBold(true);
        r.FontName(Tnr);
        r.FontAngle(900);
        static const PuntiPrezzo punti{{940, 7700}, {200, 7300}, {1280, 7300}, {320, 5900}, {620, 5900},
                                       {200, 4800}, {-200, 7550}, {-200, 6800}, {400, 7000}, "------- =", false,
                                       true, 200, 6000};
        BloccoPrezzo(r, sis, v, punti);
        r.FontName("Arial");
        r.FontSize(18);
        Testo(r, 9550, 7200, dimensione);
        // The EuroNumeri run up to the top of the sheet: all twelve stand inside it.
        static constexpr int32_t PostoNumeri[2] = {10200, 7280};
        TestoEntro(r, PostoNumeri, numeri, 10, true, 200);
        r.FontSize(10);
        Testo(r, 10500, 7200, "Colonne            = " + ConSegno(sis.NumColonneInMemoria));
        Testo(r, 10800, 7200, "Nome Sistema = " + s.NomeSchema);
        for (int i = 0; i < 4; ++i)
            if (!righe[static_cast<std::size_t>(i)].empty()) Testo(r, 11100 + 300 * i, 7200, righe[static_cast<std::size_t>(i)]);
        Versione(r, 12400, 6400, v);
    } else {
        // The bar kept clear of the share's first digit, as on the forecast's coupon.
        static const PuntiPrezzo punti{{250, 980}, {900, 200}, {900, 1260}, {2500, 300}, {2800, 500},
                                       {3100, 200}, {550, -200}, {1050, -200}, {800, 450}, "------ =", true,
                                       false, 7100, 2400};
        BloccoPrezzo(r, sis, v, punti);
        r.FontName("Arial");
        r.FontSize(22);
        Testo(r, 700, 9550, dimensione);
        static constexpr int32_t PostoNumeri[2] = {550, 10200};
        TestoEntro(r, PostoNumeri, numeri, 11, false, 19000);
        r.FontSize(11);
        Testo(r, 700, 10550, "Colonne            = " + std::to_string(sis.NumColonneInMemoria));
        Testo(r, 700, 10900, "Nome Sistema = " + s.NomeSchema);
        for (int i = 0; i < 4; ++i)
            if (!righe[static_cast<std::size_t>(i)].empty()) Testo(r, 700, 11250 + 350 * i, righe[static_cast<std::size_t>(i)]);
        Versione(r, 1000, 12800, v);
    }
}

struct Cella {
    double X1, Y1, X2, Y2, Tx, Ty;
};

Cella GeometriaCella(const SchemaCedolina& s, int r, int c, bool ruotata) {
    if (ruotata) {
        const double pr = 6500.0 / s.Righe, pc = 6900.0 / s.Colonne;
        Cella k{2950 + pr * r, 7500 - pc * c, 2950 + pr * (r + 1), 7500 - pc * (c + 1), 0, 0};
        if (r == 0 && c == 0) {
            k.Tx = 2950 + pr / 11, k.Ty = 7500 - pc / 7;
        } else if (c == 0) {
            k.Tx = 2950 + pr * r + pr / 7, k.Ty = 7500 - pc / 11;
        } else if (r == 0) {
            k.Tx = 2950 + pc / 11, k.Ty = 7500 - pc * c;
        } else {
            k.Tx = 2950 + pr * r + pr / 7, k.Ty = 7500 - pc * c;
        }
        return k;
    }
    const double pc = 6600.0 / s.Colonne, pr = 6500.0 / s.Righe;
    return {590 + pc * c, 2975 + pr * r, 590 + pc * (c + 1), 2975 + pr * (r + 1), 590 + pc * c + pc / 7,
            2975 + pr * r + pr / 11};
}

void GrigliaCruciverba(cPrinterPreview& r, const SchemaCedolina& s, bool ruotata) {
    const int R = std::clamp(s.Righe, 1, 45), C = std::clamp(s.Colonne, 1, 45);
    r.FontName("Arial");
    r.FontBold(true);
    r.FontSize(static_cast<int16_t>(FontGrigliaCruciverba(R, C)));
    r.LineWidth(2);
    auto cella = [&](int rr, int cc) {
        const int32_t v = s.Caselle[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)];
        int32_t fondo = 0xFFFFFF;
        std::string testo;
        if (v >= 1 && v <= 99) testo = std::to_string(v);
        else if (v >= 101 && v <= 198) testo = std::to_string(v - 100);
        else if (v >= 200) {
            fondo = 0;
            testo = std::to_string(v - 200);
        }
        if (s.DiagonaliPrincipali && R == C && (rr == cc || rr + cc == C - 1)) fondo = 0x80FFFF;
        const Cella k = GeometriaCella(s, rr, cc, ruotata);
        r.DrawRect(true, static_cast<int16_t>(Arrotonda(k.X1)), static_cast<int16_t>(Arrotonda(k.Y1)),
                   static_cast<int16_t>(Arrotonda(k.X2)), static_cast<int16_t>(Arrotonda(k.Y2)), std::nullopt, fondo);
        if (testo.empty()) return;
        // The number fits its cell: a smaller size where the grid's one would run over the edge.
        const double spazio = ruotata ? k.Ty - std::min(k.Y1, k.Y2) : std::max(k.X1, k.X2) - k.Tx;
        int16_t punti = static_cast<int16_t>(FontGrigliaCruciverba(R, C));
        while (punti > 4 && r.TextWidth(testo) > spazio) r.FontSize(--punti);
        r.DrawText(Arrotonda(k.Tx), Arrotonda(k.Ty), 20000, 28700, testo, 256, 0);
        if (punti != FontGrigliaCruciverba(R, C)) r.FontSize(static_cast<int16_t>(FontGrigliaCruciverba(R, C)));
    };
    // Across the page first in the upright layout, up it in the turned one.
    if (ruotata) {
        for (int cc = 0; cc < C; ++cc)
            for (int rr = 0; rr < R; ++rr) cella(rr, cc);
    } else {
        for (int rr = 0; rr < R; ++rr)
            for (int cc = 0; cc < C; ++cc) cella(rr, cc);
    }
    r.LineWidth(1);
    if (!s.DiagonaliSecondarie) return;
    for (const TrattoCruciverba& t : TrattiCruciverba(R, C)) {
        const Cella k = GeometriaCella(s, t.Riga, t.Colonna, ruotata);
        if (t.Discendente)
            r.DrawLine(Arrotonda(k.X1), Arrotonda(k.Y1), Arrotonda(k.X2), Arrotonda(k.Y2));
        else
            r.DrawLine(Arrotonda(k.X1), Arrotonda(k.Y2), Arrotonda(k.X2), Arrotonda(k.Y1));
    }
    if (ruotata)
        r.DrawRect(false, 2945, 589, 9450, 7500);
    else
        r.DrawRect(false, 580, 2975, 7190, 9490);
}

}  // namespace

std::string TestoQuota(int64_t colonne, int64_t costoColonna, int32_t coppie, int32_t quote) {
    const __int128 importo = static_cast<__int128>(colonne) * costoColonna * std::max(1, coppie);
    if (importo <= 0 || importo > std::numeric_limits<int64_t>::max()) return {};
    return TestoQuotaImporto(static_cast<int64_t>(importo), quote);
}

std::optional<Messaggio> QuotaSottoIlCentesimo(int64_t colonne, int64_t costoColonna, int32_t coppie, int32_t quote) {
    if (quote < 2 || TestoQuota(colonne, costoColonna, coppie, quote) != "0,00") return std::nullopt;
    return NuovoMessaggio(ModoAvvisoSiNo, "Stampa:",
                          {"Con " + std::to_string(quote) + " quote ogni quota costa meno di un centesimo:",
                           "la quota si stampa 0,00.", "", "Stampare comunque?"});
}

std::string TestoGaranziaCedolina(int32_t codice) {
    static const char* const Testi[] = {"Garanzia integrale", "Garanzia. 4 su 5 N°", "Garanzia 3 su 5 N°",
                                        "Garanzia 2 su 5 N°", "Garanzia 4 su 4 N°",  "Garanzia 3 su 3 N°",
                                        "Garanzia 2 su 2 N°"};
    return codice >= 0 && codice <= 6 ? Testi[codice] : std::string();
}

int32_t FontGrigliaCruciverba(int32_t righe, int32_t colonne) {
    const int32_t lato = std::max(righe, colonne);
    if (lato >= 6 && lato <= 8) return 22;
    if (lato >= 9 && lato <= 10) return 18;
    if (lato >= 11 && lato <= 13) return 14;
    if (lato >= 14 && lato <= 18) return 10;
    return 8;
}

std::vector<TrattoCruciverba> TrattiCruciverba(int32_t R, int32_t C) {
    std::vector<TrattoCruciverba> tratti;
    const bool quadrata = R == C;
    for (int32_t r = 0; r < R; ++r)
        for (int32_t c = 0; c < C; ++c) {
            // Run through (r, c) keeping r - c: from its first cell to its last.
            const int32_t d = r - c;
            const int32_t lunghezzaDisc = std::min(R, C + d) - std::max(0, d);
            if (lunghezzaDisc >= 5 && !(quadrata && d == 0)) tratti.push_back({r, c, true});
            const int32_t somma = r + c;
            const int32_t lunghezzaAsc = std::min(somma, R - 1) - std::max(0, somma - (C - 1)) + 1;
            if (lunghezzaAsc >= 5 && !(quadrata && somma == C - 1)) tratti.push_back({r, c, false});
        }
    return tratti;
}

bool DisegnaCedolina(SistemaCorrente& sistema, const ImpostazioniVarie& varie, cPrinterPreview& r, int32_t modo,
                     int32_t orientamento, const SchemaCedolina* schema) {
    if (modo != 1) return false;
    const ValoriCedolina v = Calcola(sistema, varie);
    const bool ruotata = orientamento == 1 && varie.ModelloSchedina == 1;
    // The page's texts stand on what is under them: none hides another's
    // descenders, none hides a fill.
    r.backColor(SfondoTrasparente);
    if (schema) {
        IntestazioneCruciverba(r, sistema, v, *schema, ruotata);
        GrigliaCruciverba(r, *schema, ruotata);
    } else if (ruotata) {
        CedolinaRuotata(r, sistema, v);
    } else {
        CedolinaDiritta(r, sistema, v);
    }
    r.FontName("Courier New");
    r.FontAngle(0);
    r.FontSize(14);
    r.backColor(0xFFFFFF);
    return true;
}
