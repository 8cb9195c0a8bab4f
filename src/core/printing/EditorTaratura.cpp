/*
 * Numbers the free cells of a 16 by 16 panel, turns that grid into a panel shape and lays out the
 * preview marks for repeated panels, alongside the editing of the values that place them. The
 * functions keep no state of their own: they change the settings structures the caller passes in.
 * The grid from NumeraCaselle feeds CalcolaFormaPannello, whose shape and size
 * MarcheAnteprimaTaratura then repeats for each panel. Saved calibrations are listed and deleted
 * as files in the "nebu" subfolder.
 */
#include "core/printing/EditorTaratura.h"

#include <algorithm>
#include <cmath>

#include "core/app/Impostazioni.h"
#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

GrigliaCaselle NumeraCaselle(const TabellaStatoCaselle& stato, int32_t numeri, bool verticale, bool ascendente) {
    GrigliaCaselle g{};
    int32_t prossimo = 1;
    for (int a = 0; a < 16; ++a)
        for (int i = 0; i < 16; ++i) {
            const int b = ascendente ? i : 15 - i;
            if (prossimo > numeri || stato[a][b] != CasellaLibera) continue;
            // `stato` is indexed by line and position, the result by row and column, so the two
            // must not be mixed.
            const auto [riga, colonna] = CellaDiLinea(a, b, verticale);
            g[riga][colonna] = prossimo++;
        }
    return g;
}

// The shape is 1-based while the grid is 0-based, hence the + 1 on both indices.
void CalcolaFormaPannello(const GrigliaCaselle& griglia, TabellaFormaPannello& forma, int32_t& colonne,
                          int32_t& righe) {
    forma = {};
    colonne = righe = 0;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            const int32_t v = griglia[r][c];
            if (v > 0) forma[r + 1][c + 1] = v;
            // Values from 200 up are copied into the shape but do not widen it: 1 at [0][0] and 2
            // at [2][4] give 5 columns and 3 rows, even with a 200 at [7][7].
            if (v > 0 && v < 200) {
                colonne = std::max(colonne, c + 1);
                righe = std::max(righe, r + 1);
            }
        }
}

// A value outside its range is replaced by its default, not brought to the nearest limit: 13
// horizontal panels become 6, not 12.
void ControllaValoriTaratura(ValoriTaratura& v, ImpostazioniShell& p, int32_t& consumo) {
    auto entro = [](int32_t& x, int32_t min, int32_t max, int32_t predefinito) {
        if (x < min || x > max) x = predefinito;
    };
    entro(p.PannelliOrizzontali, 1, 12, 6);
    entro(p.PannelliVerticali, 1, 8, 1);
    entro(consumo, 1, 3, 1);
    entro(v.PosizioneStampaY, -1000, 20000, 1);
    entro(v.PosizioneStampaX, -1000, 20000, 1);
    entro(v.DistanzaNumeriX, 1, 4000, 30);
    entro(v.DistanzaNumeriY, 1, 4000, 30);
    entro(p.DistanzaPannelliOrizzontale, 1, 5000, 200);
    entro(p.DistanzaPannelliVerticale, 1, 5000, 200);
    entro(v.MarcatoreY, 1, 400, 280);
    entro(v.PosizioneCommentoX, 1, MassimoCommentoX, 1);
    entro(v.PosizioneCommentoY, 1, MassimoCommentoY, 1);
}

void ValoriPredefinitiTaratura(int modello, ValoriTaratura& v, ImpostazioniShell& p) {
    v.MarcatoreY = 210;
    v.MarcatoreX = 210;
    v.PosizioneCommentoY = 1;
    v.PosizioneCommentoX = 1000;
    // Mind the order when editing the rows below: Y comes before X for the position, but X before
    // Y for the spacing.
    struct Riga {
        int32_t Y, X, Dx, Dy, Po, Pv;
    } r{};
    switch (modello) {
    case 1: r = {3150, 1100, 400, 389, 770, 400}; break;
    case 3: r = {1700, 880, 400, 377, 370, 400}; break;
    case 4: r = {1650, 80, 390, 394, 1, 400}; break;
    case 5: r = {2210, 2030, 450, 400, 400, 400}; break;
    case 6: r = {2310, 990, 375, 496, 310, 400}; break;
    case 8: r = {1680, 190, 620, 362, 310, 410}; break;
    case 2:
    case 7:
    case 9:
    case 10: r = {2200, 590, 450, 400, 400, 400}; break;
    // An unknown model still gets the marker and comment values set above; its positions and
    // spacings stay as they were.
    default: return;
    }
    v.PosizioneStampaY = r.Y;
    v.PosizioneStampaX = r.X;
    v.DistanzaNumeriX = r.Dx;
    v.DistanzaNumeriY = r.Dy;
    p.DistanzaPannelliOrizzontale = r.Po;
    p.DistanzaPannelliVerticale = r.Pv;
}

std::vector<std::string> ElencaTarature(const fs::path& cartella) {
    std::vector<std::string> nomi;
    std::error_code ec;
    // The error code keeps a missing folder from throwing: the list is then empty, and a failure
    // midway returns the names found so far.
    for (fs::directory_iterator it(cartella / "nebu", ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        // The length test drops a file called just ".txx", which would give an empty name.
        if (nome.size() > 4 && MinuscoloAscii(nome.substr(nome.size() - 4)) == ".txx")
            nomi.push_back(nome.substr(0, nome.size() - 4));
    }
    std::sort(nomi.begin(), nomi.end(),
              [](const std::string& a, const std::string& b) { return MinuscoloAscii(a) < MinuscoloAscii(b); });
    return nomi;
}

void EliminaTaratura(const fs::path& cartella, const std::string& nome) {
    // An empty name would otherwise target files named only by their extension.
    if (nome.empty()) return;
    std::error_code ec;
    for (const char* estensione : {".txx", ".txr"}) {
        const fs::path file = TrovaSenzaMaiuscole(cartella / "nebu", nome + estensione);
        if (fs::is_regular_file(file, ec)) fs::remove(file, ec);
    }
}

std::vector<MarcaAnteprima> MarcheAnteprimaTaratura(const ValoriTaratura& v, const ImpostazioniShell& pannelli,
                                                    const TabellaFormaPannello& forma, int32_t colonne,
                                                    int32_t righe) {
    std::vector<MarcaAnteprima> marche;
    // Row and column 0 of the shape are unused, so the last valid index is size - 1. Only the
    // loops are limited; the panel pitch below uses the full `righe` and `colonne`.
    const int32_t righeForma = std::min<int32_t>(righe, static_cast<int32_t>(forma.size()) - 1);
    const int32_t colonneForma = std::min<int32_t>(colonne, static_cast<int32_t>(forma[0].size()) - 1);
    const int64_t passoX = v.DistanzaNumeriX, passoY = v.DistanzaNumeriY;
    for (int32_t i = 1; i <= pannelli.PannelliVerticali; ++i)
        for (int32_t p = 1; p <= pannelli.PannelliOrizzontali; ++p)
            for (int32_t r = 1; r <= righeForma; ++r)
                for (int32_t c = 1; c <= colonneForma; ++c) {
                    if (forma[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] <= 0) continue;
                    // The list never exceeds MarcheAnteprima marks; the panels last in loop order
                    // are the ones cut.
                    if (marche.size() == MarcheAnteprima) return marche;
                    // With start 880, spacing 400, 3 columns and panel gap 370, the pitch is 1570,
                    // so column 2 of panel 2 falls at 880 + 1570 + 400 = 2850. The 64-bit steps
                    // keep large settings from overflowing before the clamp.
                    const int64_t x = v.PosizioneStampaX + (p - 1) * (passoX * colonne + pannelli.DistanzaPannelliOrizzontale) +
                                      (c - 1) * passoX;
                    const int64_t y = v.PosizioneStampaY + (r - 1) * passoY +
                                      (i - 1) * (passoY * righe + pannelli.DistanzaPannelliVerticale);
                    marche.push_back({static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
                                      static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)), v.MarcatoreX,
                                      v.MarcatoreY});
                }
    return marche;
}

// The default is also stored in `varie`, and the returned reference is valid only as long as that
// object.
const std::string& ProponiNomeTaratura(ImpostazioniVarie& varie) {
    if (varie.NomeTaratura.empty()) varie.NomeTaratura = "Prova";
    return varie.NomeTaratura;
}

void ScegliPannelliOrizzontali(ImpostazioniShell& pannelli, int32_t quanti) { pannelli.PannelliOrizzontali = quanti; }
void ScegliPannelliVerticali(ImpostazioniShell& pannelli, int32_t quanti) { pannelli.PannelliVerticali = quanti; }

// A count of 0 would leave the preview loops with no panel to draw.
void PannelliAlmenoUno(ImpostazioniShell& pannelli) {
    if (pannelli.PannelliVerticali == 0) pannelli.PannelliVerticali = 1;
    if (pannelli.PannelliOrizzontali == 0) pannelli.PannelliOrizzontali = 1;
}

// Directions 0 and 1 act on the vertical value, 2 and 3 on the horizontal one; even directions
// decrease. An unknown cross or direction changes nothing.
void SpostaValoreTaratura(ValoriTaratura& v, ImpostazioniShell& pannelli, int croce, int direzione) {
    // Per cross: the values down and across, the step and the floor of a decrease.
    struct Voce {
        int32_t* verticale;
        int32_t* orizzontale;
        int32_t passo;
        int64_t minimo;
    };
    const Voce voci[4] = {{&v.PosizioneStampaY, &v.PosizioneStampaX, 10, -1000},
                          {&v.DistanzaNumeriY, &v.DistanzaNumeriX, 1, 0},
                          {&v.MarcatoreY, &v.MarcatoreX, 1, INT32_MIN},
                          {&pannelli.DistanzaPannelliVerticale, &pannelli.DistanzaPannelliOrizzontale, 10, 1}};
    if (croce < 0 || croce > 3 || direzione < 0 || direzione >= 4) return;
    const Voce& voce = voci[croce];
    int32_t* valore = direzione < 2 ? voce.verticale : voce.orizzontale;
    const bool cala = direzione == 0 || direzione == 2;
    // The floor applies to decreases only: a position of -995 less 10 stops at -1000.
    const int64_t nuovo =
        cala ? std::max<int64_t>(voce.minimo, int64_t(*valore) - voce.passo) : int64_t(*valore) + voce.passo;
    *valore = static_cast<int32_t>(std::clamp<int64_t>(nuovo, INT32_MIN, INT32_MAX));
}

// The values are matched by position, so their order must follow PannelliTaratura.
// RipristinaPannelli writes the same set back; a value added here must be added there too.
PannelliTaratura PannelliCorrenti(const ImpostazioniShell& pannelli, const ImpostazioniVarie& varie) {
    return {pannelli.PannelliOrizzontali,
            pannelli.PannelliVerticali,
            pannelli.DistanzaPannelliOrizzontale,
            pannelli.DistanzaPannelliVerticale,
            varie.ColonnePannello,
            varie.RighePannello,
            varie.FormaPannello};
}

void RipristinaPannelli(ImpostazioniShell& pannelli, ImpostazioniVarie& varie, const PannelliTaratura& salvati) {
    pannelli.PannelliOrizzontali = salvati.Orizzontali;
    pannelli.PannelliVerticali = salvati.Verticali;
    pannelli.DistanzaPannelliOrizzontale = salvati.DistanzaOrizzontale;
    pannelli.DistanzaPannelliVerticale = salvati.DistanzaVerticale;
    varie.ColonnePannello = salvati.Colonne;
    varie.RighePannello = salvati.Righe;
    varie.FormaPannello = salvati.Forma;
}
