/*
 * Lays out slips and records them as pages. The document must be opened before the run, since its
 * scale gives the positions their unit; the run then turns each group of columns into a table of
 * marks that the panel drawing records as rectangles. The panel arrangement lives in
 * ImpostazioniShell: the count reads it and the drawing rewrites it for models 1 to 8, so it must
 * already suit the model when slips are counted. The run reports progress and failure through
 * StatoStampa.
 */
#include "core/printing/Schedine.h"

#include <algorithm>
#include <limits>

#include "core/system/EuroNumeri.h"
#include "core/app/Impostazioni.h"
#include "core/printing/Tabulato.h"
#include "core/printing/TestoStampa.h"
#include "core/printing/StatoStampa.h"
#include "core/printing/cPrinterPreview.h"
#include "core/system/SistemaCorrente.h"

namespace {

// The recorder takes 16-bit rectangle corners.
int16_t Corto(int64_t v) {
    // A cast alone would wrap 40000 to -25536 and throw the mark to the far side; clamping leaves
    // it at 32767.
    return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// Where line k (1..K) of a model's EuroNumeri block lies, and its first cell and step.
struct PosizioneBlocco {
    int64_t PrimaX, Passo;
    // Indexed 1..5; entry 0 is unused.
    int64_t Y[6];
};

PosizioneBlocco PosizioneEuroNumeri(int modello, const ValoriTaratura& v, int64_t px, int64_t py) {
    PosizioneBlocco b{v.PosizioneStampaX, px, {}};
    const int64_t y = v.PosizioneStampaY;
    for (int64_t k = 1; k <= 5; ++k) {
        switch (modello) {
        case 1:
        case 3:
        case 4: b.Y[k] = y + (9 + k) * py + 370 + k; break;
        case 2:
        case 7:
            b.PrimaX = v.PosizioneStampaX + 160;
            b.Passo = px + 250;
            b.Y[k] = y + (9 + k) * py + 200 * k;
            break;
        case 5:
            b.PrimaX = v.PosizioneStampaX + 193;
            b.Passo = px + 386;
            b.Y[k] = y + (8 + k) * py + 50 + 200 * k;
            break;
        case 6:
            b.Passo = px + 386;
            b.Y[k] = y + (9 + k) * py + 50;
            break;
        case 8:
            b.PrimaX = v.PosizioneStampaX + 9 * px;
            b.Y[k] = y + (1 + k) * py;
            break;
        default: break;
        }
    }
    return b;
}

}  // namespace

bool GeometriaModello(int modello, GeometriaSchedina& g) {
    switch (modello) {
    case 1: g = {5, 1, 400, 389, 770, 400}; return true;
    case 2:
    case 7: g = {6, 1, 387, 377, 400, 400}; return true;
    case 3: g = {7, 1, 400, 394, 370, 400}; return true;
    case 4: g = {7, 1, 374, 394, 1, 400}; return true;
    case 5: g = {5, 1, 382, 386, 400, 400}; return true;
    case 6: g = {5, 1, 375, 496, 310, 400}; return true;
    case 8: g = {1, 5, 620, 362, 310, 410}; return true;
    default: return false;
    }
}

BloccoEuroNumeri BloccoEuroNumeriModello(int modello) {
    // Zero lines tell the drawing that there is no block. The largest block, 5 by 5, just fills
    // cells 1..25 of CaselleEuroNumeri, so a bigger one needs a longer array.
    switch (modello) {
    case 1: return {2, 6};
    case 3: return {3, 5};
    case 4: return {5, 5};
    case 2:
    case 5:
    case 6:
    case 7:
    case 8: return {4, 3};
    default: return {};
    }
}

int32_t ColoreInchiostro(int32_t consumo) {
    if (consumo == 2) return 0x808080;
    if (consumo == 3) return 0xC0C0C0;
    return 0;
}

void SegnaEuroNumeriSchedina(int modello, const std::array<int16_t, 13>& stato, CaselleEuroNumeri& caselle) {
    static constexpr int Modello3[13] = {0, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 0};
    static constexpr int Modello4[13] = {0, 2, 4, 10, 15, 20, 24, 23, 22, 16, 11, 6, 3};
    static constexpr int Modello6[13] = {0, 1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12};
    for (int e = 1; e <= 12; ++e) {
        if (stato[e] != 1) continue;
        int cella = 0;
        switch (modello) {
        case 3: cella = Modello3[e]; break;
        case 4: cella = Modello4[e]; break;
        case 6: cella = Modello6[e]; break;
        case 1:
        case 2:
        case 5:
        case 7:
        case 8: cella = e; break;
        default: break;
        }
        if (cella > 0) caselle[cella] = 1;
    }
}

void DisegnaPannelloSchedina(const ImpostazioniVarie& varie, ImpostazioniShell& imp, cPrinterPreview& r,
                             const TabellaColonneSchedina& colonne, const CaselleEuroNumeri& euro,
                             const DatiSchedina& d) {
    const int32_t colore = ColoreInchiostro(d.ConsumoInchiostro);
    r.FillColor(colore);
    const int modello = varie.ModelloSchedina;
    const ValoriTaratura& v = d.Taratura;
    GeometriaSchedina g{};
    int64_t px = 0, py = 0;
    bool marchi = true;
    // The steps below read the arrangement from `imp` for every model: 1 to 8 store theirs first,
    // while 9 and 10 leave it as set and take only the pitches from the calibration. An unknown
    // model draws no marks but can still get its label.
    if (GeometriaModello(modello, g)) {
        imp.PannelliOrizzontali = g.PannelliOrizzontali;
        imp.PannelliVerticali = g.PannelliVerticali;
        imp.DistanzaPannelliOrizzontale = g.DistanzaOrizzontale;
        imp.DistanzaPannelliVerticale = g.DistanzaVerticale;
        px = g.PassoX;
        py = g.PassoY;
    } else if (modello == 9 || modello == 10) {
        px = v.DistanzaNumeriX;
        py = v.DistanzaNumeriY;
    } else {
        marchi = false;
    }
    if (marchi) {
        const int64_t orizzontali = imp.PannelliOrizzontali, verticali = imp.PannelliVerticali;
        // The limits keep the FormaPannello subscripts within 1..22 whatever the settings hold; 0
        // rows or cells draws no number marks.
        const int64_t righe = std::clamp(varie.RighePannello, 0, 22), celle = std::clamp(varie.ColonnePannello, 0, 22);
        // A panel's step is its cells plus the gap: in model 1 with 10 cells, 400 * 10 + 770 =
        // 4770, so the third panel starts 9540 right of the first.
        const int64_t passoPannelloX = px * celle + imp.DistanzaPannelliOrizzontale;
        const int64_t passoPannelloY = py * righe + imp.DistanzaPannelliVerticale;
        auto segno = [&](int64_t x, int64_t y) {
            r.DrawRect(true, Corto(x), Corto(y), Corto(x + v.MarcatoreX), Corto(y + v.MarcatoreY), std::nullopt, colore);
        };
        for (int64_t i = 1; i <= verticali; ++i)
            for (int64_t m = 1; m <= orizzontali; ++m) {
                // Slots run along each row of panels: with 5 across, row 2 and panel 3 give slot
                // 8. Slots past 96 lie outside the table and are skipped.
                const int64_t slot = (i - 1) * orizzontali + m;
                if (slot < 1 || slot > 96) continue;
                const auto& numeri = colonne[static_cast<std::size_t>(slot)];
                for (int64_t rr = 1; rr <= righe; ++rr)
                    for (int64_t c = 1; c <= celle; ++c) {
                        const int32_t n =
                            varie.FormaPannello[static_cast<std::size_t>(rr)][static_cast<std::size_t>(c)];
                        if (n < 1 || n > 50 || numeri[static_cast<std::size_t>(n)] != 1) continue;
                        segno(v.PosizioneStampaX + (m - 1) * passoPannelloX + (c - 1) * px,
                              v.PosizioneStampaY + (i - 1) * passoPannelloY + (rr - 1) * py);
                    }
            }
        const BloccoEuroNumeri blocco = BloccoEuroNumeriModello(modello);
        if (blocco.Righe > 0 && orizzontali > 0) {
            const PosizioneBlocco pos = PosizioneEuroNumeri(modello, v, px, py);
            for (int64_t s = 1; s <= d.PannelliUsati && s <= 96; ++s) {
                // The slot formula turned round: slot 8 with 5 across is panel 3 of row 2. The
                // test on `orizzontali` above keeps the division from meeting 0.
                const int64_t m = (s - 1) % orizzontali + 1, i = (s - 1) / orizzontali + 1;
                const int64_t dx = (m - 1) * passoPannelloX, dy = (i - 1) * passoPannelloY;
                for (int k = 1; k <= blocco.Righe; ++k)
                    for (int c = 1; c <= blocco.Celle; ++c)
                        if (euro[static_cast<std::size_t>((k - 1) * blocco.Celle + c)] == 1)
                            segno(pos.PrimaX + dx + (c - 1) * pos.Passo, pos.Y[k] + dy);
            }
        }
    }
    if (d.StampaNumeroSchedina == 1) {
        r.FontAngle(0);
        r.DrawText(v.PosizioneCommentoX, v.PosizioneCommentoY, 20000, 28700, d.Etichetta, 256, 0, 0xFFFFFF);
    }
}

MisureStampante StampanteUnitaSchedina::Misure() {
    MisureStampante m;
    m.LarghezzaMm = 200;
    m.AltezzaMm = 287;
    m.LarghezzaPixel = 20000;
    m.AltezzaPixel = 28700;
    // 20000 pixels over 200 mm are 100 a millimetre, and 100 * 25.4 gives 2540 dots an inch; the
    // three figures must change together.
    m.DpiX = m.DpiY = 2540;
    m.CartaLarghezzaMm = 210;
    m.CartaAltezzaMm = 297;
    return m;
}

// ---- slip count and print run ------------------------------------------------

bool ContaSchedine(const SistemaCorrente& s, ImpostazioniShell& imp, StatoStampa& stampa, Domande& d,
                   ConteggioSchedine& c) {
    if (s.NumColonneInMemoria <= 0) {
        d.Avviso(NuovoMessaggio(ModoAvvisoOk, "Colonne inesistenti:",
                                {"Il sistema  ''" + s.NomeSistema + ".cna''", "Non è stato sviluppato!",
                                 "bisogna andare allo sviluppo", "prima di potere stampare le schedine:"}));
        stampa.StampaAnnullata = true;
        return false;
    }
    if (imp.PannelliVerticali == 0) imp.PannelliVerticali = 1;
    if (imp.PannelliOrizzontali == 0) imp.PannelliOrizzontali = 1;
    c.ColonneDaStampare = s.NumColonneInMemoria;
    // A slip has at most 96 panels; a damaged calibration giving fewer than
    // one counts one column per slip.
    const int64_t pannelli = static_cast<int64_t>(imp.PannelliOrizzontali) * imp.PannelliVerticali;
    c.ColonnePerSchedina = static_cast<int32_t>(std::clamp<int64_t>(pannelli, 1, 96));
    // Rounds up so that a part-filled slip counts: 11 columns at 5 a slip give (11 + 4) / 5 = 3.
    const int64_t schedine = std::max<int64_t>(1, (c.ColonneDaStampare + c.ColonnePerSchedina - 1) / c.ColonnePerSchedina);
    if (schedine > MassimoSchedine) {
        d.Avviso(NuovoMessaggio(ModoAvvisoOk, "Troppe Schedine da stampare:",
                                {"", "Troppe schedine da stampare:  " + std::to_string(schedine), "massimo schedine che",
                                 "si possono stampare: = 32750"}));
        stampa.StampaAnnullata = true;
        return false;
    }
    c.NumeroSchedine = static_cast<int32_t>(schedine);
    return true;
}

void ApriDocumentoSchedine(cPrinterPreview& r) {
    r.Orientation(1);
    r.StartDoc();
    // Hundredths of a millimetre from the printable corner on every printer,
    // so a calibration marks the same slip whatever the printer's margins.
    r.ScaleModeMm(0, 0, 20000, 28700, 200, 287);
    // The slip drawing sets only the fill colour and text angle, so labels depend on the font and
    // colours chosen here.
    r.FontName("Courier New");
    r.FontSize(14);
    r.ForeColor(0);
    r.backColor(0xFFFFFF);
    r.FontItalic(false);
    r.FontStrikethru(false);
    r.LineStyle(0);
}

std::string EtichettaSchedina(const std::string& nomeSistema, int32_t numero, const std::string& costo) {
    return nomeSistema + " =" + std::to_string(numero) + "= €" + costo;
}

int32_t EseguiStampaSchedine(SistemaCorrente& s, const ImpostazioniVarie& varie, ImpostazioniShell& imp,
                             StatoStampa& st, cPrinterPreview& r, const LavoroSchedine& l, bool paginaOccupata,
                             const std::function<bool(int32_t)>& dopoSchedina) {
    st.StampaAnnullata = false;
    st.StampaInCorso = s.NomeSistema.empty() ? std::string(" ") : s.NomeSistema;
    st.StatoStampa = 0;
    int32_t disegnate = 0;
    try {
        // The lower of the two limits holds, so no row beyond either the count or MaxColonne is
        // asked for.
        const int64_t colonne = std::min(s.NumColonneInMemoria, s.Colonne.MaxColonne());
        const int64_t perSchedina = std::clamp(l.ColonnePerSchedina, 1, 96);
        const int64_t da = std::max(1, l.StampaDalNumero);
        // Columns belonging to the slips before the first one wanted: starting at slip 3 with 5 a
        // slip skips 10, and column 11 is read first.
        int64_t cursore = (da - 1) * perSchedina;
        CaselleEuroNumeri euro{};
        SegnaEuroNumeriSchedina(varie.ModelloSchedina, s.StatoEuroNumeri, euro);
        DatiSchedina dati = l.Base;
        bool fermaDopo = false;
        for (int64_t j = da; j <= l.StampaAlNumero && cursore < colonne; ++j) {
            TabellaColonneSchedina tabella{};
            int32_t usati = 0;
            for (int64_t k = 1; k <= perSchedina && cursore < colonne; ++k) {
                ++cursore;
                const uint8_t* riga = s.Colonne.Riga(static_cast<int32_t>(cursore));
                // Values outside 1..50 are passed over, since the value is the subscript of a
                // 51-entry row.
                for (int q = 0; q < 5; ++q)
                    if (riga[q] >= 1 && riga[q] <= 50) tabella[static_cast<std::size_t>(k)][riga[q]] = 1;
                // Ends as the number of panels filled: with 11 columns at 5 a slip, the third slip
                // has 1.
                usati = static_cast<int32_t>(k);
            }
            // The cost of this slip's columns must be worked out before the label, which takes it
            // from CostoSistemaTesto.
            CalcolaCostoSistema(s, varie, usati);
            dati.Etichetta = EtichettaSchedina(s.NomeSistema, static_cast<int32_t>(j), s.CostoSistemaTesto);
            dati.PannelliUsati = usati;
            if (paginaOccupata) r.NewPage();
            paginaOccupata = true;
            DisegnaPannelloSchedina(varie, imp, r, tabella, euro, dati);
            ++disegnate;
            const bool ferma = dopoSchedina ? dopoSchedina(disegnate) : false;
            // Looked at before it is set, which is what lets one more slip through: a stop asked
            // for after slip 3 ends the run after slip 4. A non-zero StatoStampa set during the
            // run stops it the same way.
            if (fermaDopo) break;
            fermaDopo = ferma || st.StatoStampa != 0;
        }
    } catch (...) {
        // A failed run is left as not in progress and cancelled before the error goes on to the
        // caller, who gets no count of slips. A run stopped on request passes the normal end and
        // does not set StampaAnnullata here.
        st.StampaInCorso.clear();
        st.StatoStampa = 0;
        st.StampaAnnullata = true;
        throw;
    }
    st.StampaInCorso.clear();
    st.StatoStampa = 0;
    return disegnate;
}

void SegnalaErroreStampa(Domande& d, int numero, const std::string& indirizzo) {
    // These three share icon and title; 486 has a text of its own, the other two take the one used
    // for the listing.
    if (numero == 482 || numero == 484 || numero == 486) {
        Casella c;
        c.Icona = IconaCasella::Informazione;
        c.Titolo = " Errore dalla stampante:";
        if (numero == 486) {
            c.Testo = "Impossibile stampare le schedine su questo tipo di stampante,\n"
                      "Per stampare le schedine è necessario che la stampante\n"
                      "in uso sia in grado di stampare elementi di grafica.";
        } else {
            c.Testo = TestoErroreStampanteTabulato();
        }
        d.MostraCasella(c);
    } else if (numero == 483) {
        d.Avviso(NuovoErrore("Errore dalla stampante:",
                             {"", "Il driver della stampante in uso non supportato dal programma.",
                              "Stampante dos non supportata.", "Usare una stampante che usa la memoria del sistema"}));
    } else if (numero == 53 || numero == 62) {
        d.Avviso(NuovoErrore("File manomesso o inesistente:", {"", "", "Sistema inesistente o manomesso.", ""}));
    } else {
        d.Avviso(NuovoErrore("Errore:", RigheErroreImprevisto("Errore imprevisto  N° =  " + std::to_string(numero),
                                                              "Mandare un E-Mail a ", indirizzo)));
    }
}

bool ConfermaStampaSchedine(Domande& d, const std::string& stampante) {
    // Any answer but RispostaSi, cancelling included, gives false.
    return d.Avviso(NuovoMessaggio(ModoAvvisoSiAnnullaIcona1, "Stampante in corso... " + stampante,
                                   {"Accettarsi che le schedine siano inserite",
                                    "nella stampante nel verso che si è selezionato.", "(Orizzontale o Verticale).",
                                    "Premere 'Sì' Per Procedere con la Stampa.:"})) == RispostaSi;
}
