// The ticket office's shipped data, made from the program's own catalogue:
//
//   qs_genera_ricevitoria <data folder>
//
// - nebu/nomir.rid: one name per design of five-number columns the lookup
//   answers (R keys, and O keys an orthogonal index answers) and that the
//   conversion turns into forecast numbers: the key, a blank, the row count.
//   A first run orders them by type, numbers in play, fixed numbers and
//   guarantee; a later run keeps every name already there, in its place, and
//   only appends the new ones (saved pyramids keep list positions).
// - ridotti/RidStat.txt: for every name, the distribution of wins k of 5
//   (k = 1..5) of the design spread on the numbers 1..f (fixed, the
//   capogiochi) and f+1..f+nn, by the analysis charts' routine: a separator
//   line before each k, a data line per row of its section (columns 1..5
//   into "Cinque".."Uno", the share into "Per%", "Zero" left empty), at most
//   100 lines a record.
// - pictures: a few gif and bmp files in each of the sixteen category folders
//   of immagini/, the coupon's decorative lines nebu/Na_line2.gif and
//   nebu/Na_line20.gif and the crossword's nebu/Ln_snail3.gif, drawn here.
//
// Every output is written only when its bytes change, so a second run
// changes no byte.  The time of the run is printed at the end.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/analysis/AnalisiColonne.h"
#include "core/analysis/DistribuzioneVincite.h"
#include "core/app/TestoFile.h"
#include "core/reduced/CodiceRidotto.h"
#include "core/reduced/RicercaRidotti.h"
#include "core/reduced/catalogue/IndiciRidotti.h"
#include "core/system/SistemaCorrente.h"
#include "core/ticketoffice/Immagini.h"
#include "core/ticketoffice/RidottiImmediati.h"
#include "ricevitoria/Immagine.h"

namespace fs = std::filesystem;

namespace {

class NessunaDomanda : public Domande {
public:
    int Avviso(const Messaggio&) override { return RispostaNo; }
};

bool IndiceRisponde(const std::string& chiave, bool ortogonale) {
    for (const auto& i : ortogonale ? CatenaOrtogonali() : CatenaRidotti())
        if (i.Indice(chiave)) return true;
    return false;
}

int scritti = 0;
void ScriviSeCambiato(const fs::path& file, const std::string& byte) {
    std::string prima;
    if (LeggiByteFile(file, prima) && prima == byte) return;
    fs::create_directories(file.parent_path());
    ScriviFileAtomico(file, byte);
    ++scritti;
}

struct Ridotto {
    std::string Chiave;
    std::vector<std::array<uint8_t, 5>> Colonne;
    int F = 0, NN = 0;
};

// The design of a key spread on 1..f+nn, or none.
bool Sviluppa(const ContestoRicerca& contesto, const std::string& chiave, Ridotto& r) {
    const auto campi = LeggiCodice(chiave);
    if (!campi || campi->K != 5 || campi->F + campi->NN > 50) return false;
    StatoRidotti stato;
    stato.NomeSelezionato = chiave;
    stato.NumFisseRidotto = campi->F;
    int32_t conteggio = MaxRigheRidotto;
    if (chiave[0] == 'O') ApriRidProgramma2(stato, contesto, conteggio);
    else ApriRidProgramma(stato, contesto, conteggio);
    if (conteggio < 1 || conteggio >= MaxRigheRidotto) return false;
    std::array<int32_t, 51> stati{};
    for (int n = 1; n <= campi->F + campi->NN; ++n) stati[n] = n <= campi->F ? NumeroCapogioco : NumeroInGioco;
    if (!ApplicaRidotto(stato.Matrice, conteggio, stati, true)) return false;
    r.Chiave = chiave;
    r.F = campi->F;
    r.NN = campi->NN;
    r.Colonne.resize(conteggio);
    for (int32_t i = 1; i <= conteggio; ++i) std::copy_n(stato.Matrice.Riga(i), 5, r.Colonne[i - 1].begin());
    return true;
}

std::vector<std::string> RecordStatistiche(const Ridotto& r) {
    std::vector<Colonna5> colonne;
    colonne.reserve(r.Colonne.size());
    for (const auto& c : r.Colonne) colonne.push_back(c);
    const SottoinsiemiColonne indice(colonne);
    std::vector<int> inGioco, capogiochi;
    for (int n = 1; n <= r.F + r.NN; ++n) {
        inGioco.push_back(n);
        if (n <= r.F) capogiochi.push_back(n);
    }
    std::vector<std::string> righe;
    for (int k = 1; k <= 5; ++k) {
        righe.push_back(SeparatoreRecordStatistiche);
        DistribuzioneKSu5 d;
        CalcolaDistribuzioneKSu5(indice, inGioco, capogiochi, k, d);
        for (const RigaDistribuzione& s : SezioneDistribuzione(d)) {
            if (s.Tipo == TipoRigaDistribuzione::Separatore) continue;
            std::string riga;
            for (int c = 1; c <= 5; ++c) riga += s.Celle[c] + "w";
            riga += "w" + s.Celle[6] + "w";
            righe.push_back(riga);
        }
    }
    if (righe.size() > 100) righe.resize(100);
    return righe;
}

// --- pictures ---
constexpr Rgb Bianco{255, 255, 255}, Nero{0, 0, 0}, Rosso{204, 0, 0}, Verde{0, 153, 51}, Blu{0, 51, 204},
    Giallo{255, 204, 0}, Oro{204, 153, 0}, Rosa{255, 102, 153}, Azzurro{102, 204, 255}, Viola{102, 51, 153},
    Arancio{255, 102, 0}, Grigio{153, 153, 153}, Marrone{153, 102, 51};

Immagine Disegno(int categoria, int variante) {
    const int w = 160, h = 120;
    Immagine im(w, h, Bianco);
    const Rgb colori[] = {Rosso, Verde, Blu, Giallo, Rosa, Azzurro, Viola, Arancio, Oro, Marrone};
    const Rgb a = colori[(categoria + variante) % 10], b = colori[(categoria * 3 + variante + 4) % 10];
    im.Sfumatura(Bianco, b.r > 200 && b.g > 200 ? Azzurro : Rgb{static_cast<uint8_t>(b.r / 2 + 127),
                                                              static_cast<uint8_t>(b.g / 2 + 127),
                                                              static_cast<uint8_t>(b.b / 2 + 127)});
    const int cx = w / 2, cy = h / 2;
    switch (categoria) {
    case 0:  // Calcio: a ball on a pitch
        im.Rettangolo(0, h - 30, w - 1, h - 1, Verde);
        im.Linea(0, h - 30, w - 1, h - 30, 2, Bianco);
        im.Cerchio(cx + (variante - 1) * 30, cy, 28, Bianco);
        im.Anello(cx + (variante - 1) * 30, cy, 28, 3, Nero);
        im.Stella(cx + (variante - 1) * 30, cy, 12, Nero);
        break;
    case 1:  // Carnevale: confetti and a mask
        for (int i = 0; i < 40; ++i) im.Cerchio((i * 37 + variante * 11) % w, (i * 53) % h, 3, colori[i % 10]);
        im.Cerchio(cx - 22, cy, 18, a);
        im.Cerchio(cx + 22, cy, 18, a);
        im.Rettangolo(cx - 22, cy - 6, cx + 22, cy + 6, a);
        im.Cerchio(cx - 22, cy, 7, Nero);
        im.Cerchio(cx + 22, cy, 7, Nero);
        break;
    case 2:  // Compleanno: a cake with candles
        im.Rettangolo(cx - 50, cy, cx + 50, cy + 40, Rosa);
        im.Rettangolo(cx - 50, cy + 10, cx + 50, cy + 14, Bianco);
        for (int i = 0; i <= variante + 2; ++i) {
            const int x = cx - 40 + i * 80 / (variante + 2);
            im.Rettangolo(x - 2, cy - 22, x + 2, cy - 1, a);
            im.Cerchio(x, cy - 27, 4, Giallo);
        }
        break;
    case 3:  // Epifania: a star over hills
        im.Cerchio(cx - 40, h + 20, 60, Marrone);
        im.Cerchio(cx + 50, h + 30, 60, Marrone);
        im.Stella(cx, cy - 15, 26 + variante * 3, Oro);
        break;
    case 4:  // Natale: a tree
        im.Triangolo(cx, 10, cx - 45, h - 30, cx + 45, h - 30, Verde);
        im.Rettangolo(cx - 7, h - 30, cx + 7, h - 12, Marrone);
        im.Stella(cx, 12, 10, Oro);
        for (int i = 0; i < 6 + variante; ++i) im.Cerchio(cx - 25 + (i * 23) % 50, 40 + (i * 17) % 45, 4, colori[i % 10]);
        break;
    case 5:  // San Valentino: hearts
        im.Cuore(cx, cy, 36, Rosso);
        im.Cuore(cx - 50, cy - 30, 12 + variante * 2, Rosa);
        im.Cuore(cx + 50, cy + 25, 14, Rosa);
        break;
    case 6:  // Vacanze: sun, sea and a sail
        im.Rettangolo(0, cy + 20, w - 1, h - 1, Blu);
        im.Cerchio(w - 35, 30, 18, Giallo);
        im.Triangolo(cx - 10 + variante * 10, cy + 15, cx - 10 + variante * 10, cy - 35, cx + 25 + variante * 10, cy + 15, Bianco);
        break;
    case 7:  // Vincite: coins and a cup
        for (int i = 0; i < 5; ++i) im.Cerchio(30 + i * 25, h - 25 - (i % 2) * 6, 12, Oro);
        im.Rettangolo(cx - 20, 20, cx + 20, 55, Oro);
        im.Cerchio(cx, 55, 20, Oro);
        im.Rettangolo(cx - 4, 70, cx + 4, 85, Oro);
        im.Rettangolo(cx - 18, 85, cx + 18, 92, Marrone);
        break;
    case 8: case 9: case 10:  // Zodiaco: the starry sky
        im.Sfumatura(Rgb{0, 0, 51}, Viola);
        for (int i = 0; i < 30; ++i) im.Punto((i * 71 + categoria * 13) % w, (i * 29 + variante * 7) % h, Bianco);
        im.Cerchio(cx, cy, 26, Giallo);
        im.Cerchio(cx + 10, cy - 8, 24, Rgb{0, 0, 51});
        im.Stella(cx - 45, cy - 25, 8 + categoria - 8, Bianco);
        break;
    default:  // Varie: shapes of many colours
        for (int i = 0; i < 6; ++i) {
            const Rgb c = colori[(i + categoria + variante) % 10];
            if (i % 3 == 0) im.Cerchio(20 + i * 25, 30 + (i * 37 + variante * 9) % 60, 14, c);
            else if (i % 3 == 1) im.Stella(20 + i * 25, 40 + (i * 23) % 50, 16, c);
            else im.Rettangolo(8 + i * 25, 50, 30 + i * 25, 80 + variante * 5, c);
        }
        break;
    }
    for (int x = 0; x < w; ++x) {
        im.Punto(x, 0, a);
        im.Punto(x, h - 1, a);
    }
    for (int y = 0; y < h; ++y) {
        im.Punto(0, y, a);
        im.Punto(w - 1, y, a);
    }
    return im;
}

Immagine LineaDecorativa(int larghezza, int altezza, Rgb a, Rgb b, int passo) {
    Immagine im(larghezza, altezza, Bianco);
    for (int x = 0; x < larghezza; x += passo) {
        im.Cerchio(x + passo / 2, altezza / 2, altezza / 3, (x / passo) % 2 ? a : b);
        im.Linea(x, altezza / 2, x + passo, altezza / 2, 1, a);
    }
    return im;
}

Immagine Chiocciola(int larghezza, int altezza) {
    // A band of little spirals for the crossword's printed prospect.
    Immagine im(larghezza, altezza, Bianco);
    for (int x = 0; x < larghezza; x += altezza) {
        const int cx = x + altezza / 2, cy = altezza / 2;
        for (int r = altezza / 2 - 1; r > 1; r -= 3) im.Anello(cx + (r % 2), cy, r, 1, r % 2 ? Verde : Blu);
    }
    im.Linea(0, altezza - 1, larghezza - 1, altezza - 1, 1, Verde);
    return im;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <cartella data>\n", argv[0]);
        return 2;
    }
    const auto inizio = std::chrono::steady_clock::now();
    const fs::path data(argv[1]);
    NessunaDomanda domande;
    const ContestoRicerca contesto{data, 0, &domande};

    // The keys, in the order of a first run.
    std::vector<std::string> chiavi;
    CampiCodice c;
    for (char tipo : {'R', 'O'})
        for (int nn = 1; nn <= 50; ++nn)
            for (int f = 0; f <= 4 && f + nn <= 50; ++f)
                for (int g1 = 1; g1 <= 5; ++g1)
                    for (int g2 = g1; g2 <= 9; ++g2)
                        for (int v : {1, 2, 4, 8}) {
                            c = {tipo, 5, nn, f, g1, g2, v};
                            const std::string chiave = ScriviCodice(c);
                            if (IndiceRisponde(chiave, tipo == 'O')) chiavi.push_back(chiave);
                        }

    std::map<std::string, Ridotto> ridotti;
    std::vector<std::string> nuovi;
    for (const std::string& k : chiavi) {
        Ridotto r;
        if (!Sviluppa(contesto, k, r)) continue;
        nuovi.push_back(k + " " + std::to_string(r.Colonne.size()));
        ridotti[k] = std::move(r);
    }

    // Names already shipped keep their place; new ones are appended.  A kept
    // name takes the row count of its design as it is now: the design files
    // shrink when a smaller design is found, and a stale count would make the
    // window list a design the lookup no longer answers with that size.
    std::vector<std::string> nomi = LeggiNomiRidotti(data);
    std::map<std::string, bool> presenti;
    for (std::string& n : nomi) {
        presenti[n.substr(0, 13)] = true;
        const auto it = ridotti.find(n.substr(0, 13));
        if (it != ridotti.end()) n = it->first + " " + std::to_string(it->second.Colonne.size());
    }
    for (const std::string& n : nuovi)
        if (!presenti[n.substr(0, 13)] && static_cast<int>(nomi.size()) < MaxNomiRidotti) nomi.push_back(n);
    ScrittoreTesto tn;
    for (const std::string& n : nomi) tn.Testo(n);
    ScriviSeCambiato(data / FileNomiRidotti, tn.Byte());

    ScrittoreTesto ts;
    int senzaRidotto = 0;
    for (const std::string& n : nomi) {
        const auto it = ridotti.find(n.substr(0, 13));
        if (it == ridotti.end()) {
            ++senzaRidotto;
            continue;
        }
        const std::vector<std::string> righe = RecordStatistiche(it->second);
        ts.Testo(n.substr(0, 22));
        ts.Numero(static_cast<int64_t>(righe.size()) + 1).FineRiga();
        for (const std::string& r : righe) ts.Testo(r);
    }
    ScriviSeCambiato(data / FileStatisticheRidotti, ts.Byte());

    for (size_t k = 0; k < CategorieImmagini.size(); ++k) {
        const fs::path cartella = data / "immagini" / CategorieImmagini[k];
        std::string radice;
        for (char ch : MinuscoloAscii(CategorieImmagini[k]))
            if (ch != ' ' && radice.size() < 5) radice += ch;
        for (int v = 0; v < 3; ++v)
            ScriviSeCambiato(cartella / (radice + std::to_string(v + 1) + ".gif"),
                             ByteGif(Disegno(static_cast<int>(k), v)));
        ScriviSeCambiato(cartella / (radice + "4.bmp"),
                         ByteBmp(Disegno(static_cast<int>(k), 3)));
    }
    ScriviSeCambiato(data / "nebu/Na_line2.gif", ByteGif(LineaDecorativa(157, 17, Blu, Oro, 17)));
    ScriviSeCambiato(data / "nebu/Na_line20.gif", ByteGif(LineaDecorativa(550, 21, Verde, Rosso, 21)));
    ScriviSeCambiato(data / "nebu/Ln_snail3.gif", ByteGif(Chiocciola(420, 24)));

    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    std::printf("%zu nomi (%zu chiavi risolte, %d senza ridotto), %d file scritti, %.1f s\n", nomi.size(),
                ridotti.size(), senzaRidotto, scritti, secondi);
    return 0;
}
