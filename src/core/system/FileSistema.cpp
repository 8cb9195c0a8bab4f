/*
 * Saves and loads a system as the text file quv/<name>.sse, paired with its column file.
 * Intestazione, Pronostico and Condizioni each walk their blocks once for both directions, so the
 * order of their calls is the file layout, and a change there changes reading and writing
 * together. Loading fills a DatiSistema and a copy of the tables, and replaces the current system
 * only after the read has succeeded. Saving builds the text in memory, prepares the columns beside
 * their file and then swaps both files in together.
 */
#include "core/system/FileSistema.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <system_error>

#include "core/app/Impostazioni.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/system/Azzeramenti.h"
#include "core/system/EuroNumeri.h"
#include "core/system/FileQuadri.h"
#include "core/system/FlussoVoci.h"
#include "core/system/SistemaCorrente.h"

namespace fs = std::filesystem;

namespace {

// The previous layout has fewer condition ids (140 in the link and point panel blocks, up to 150
// in the activation block) and lacks block 53. Only Condizioni acts on the difference.
enum class Versione { Corrente, Precedente };

constexpr int64_t MaxLong = std::numeric_limits<int32_t>::max();
constexpr int64_t MinLong = std::numeric_limits<int32_t>::min();

// What the file holds of the current system outside the condition tables.
struct DatiSistema {
    int32_t CodiceSistema = 0;
    int32_t TipoSviluppo = SviluppoIntegrale;
    int32_t NumeroQuote = 0;
    int32_t NumColonneRidotte = 0;
    int32_t NumColonneCondizionate = 0;
    int32_t NumColonneInMemoria = 0;
    int32_t NumColonneFinali = 0;
    int32_t TipoOrtogonale = 0;
    int32_t NumColonneRappresentate = 0;
    std::array<int32_t, 51> StatoNumeri{};
    // Cells 1 to 11 travel in block 3, cell 12 in the header.
    std::array<int16_t, 13> StatoEuroNumeri{};
    std::string DescrizioneSistema;
    bool CondizioniModificate = false;
    float CoperturaPercento = 100;
    std::array<int32_t, 51> RitardiAmbata{};
    // Set once the delays have passed through the stream. A file that ends earlier leaves it
    // false, and Leggi then keeps the caller's delays.
    bool RitardiLetti = false;
};

// Takes a working copy of the system's fields. A writer reads from it; a reader starts from it, so
// whatever the file does not reach keeps the current value unless ComeNuovoSistema resets it.
DatiSistema DatiDi(const SistemaCorrente& s, const std::array<int32_t, 51>& ritardiAmbata) {
    DatiSistema d;
    d.CodiceSistema = s.CodiceSistema;
    d.TipoSviluppo = s.TipoSviluppo;
    d.NumeroQuote = s.NumeroQuote;
    d.NumColonneRidotte = s.NumColonneRidotte;
    d.NumColonneCondizionate = s.NumColonneCondizionate;
    d.NumColonneInMemoria = s.NumColonneInMemoria;
    d.NumColonneFinali = s.NumColonneFinali;
    d.TipoOrtogonale = s.TipoOrtogonale;
    d.NumColonneRappresentate = s.NumColonneRappresentate;
    d.StatoNumeri = s.StatoNumeri;
    d.StatoEuroNumeri = s.StatoEuroNumeri;
    d.DescrizioneSistema = s.DescrizioneSistema;
    d.CondizioniModificate = s.CondizioniModificate;
    d.CoperturaPercento = s.CoperturaPercento;
    d.RitardiAmbata = ritardiAmbata;
    return d;
}

// The values a new system has before the file fills it (AzzeraSistema).
void ComeNuovoSistema(DatiSistema& d) {
    d.CodiceSistema = 0;
    d.TipoSviluppo = SviluppoIntegrale;
    d.NumeroQuote = 0;
    d.NumColonneRidotte = d.NumColonneCondizionate = d.NumColonneInMemoria = d.NumColonneFinali = 0;
    d.TipoOrtogonale = 0;
    d.NumColonneRappresentate = 0;
    // StatoEuroNumeri needs no reset here, because the header and block 3 overwrite cells 1 to 12
    // on every complete read.
    d.StatoNumeri.fill(0);
    d.CondizioniModificate = false;
    d.CoperturaPercento = 100;
}

// The leading number of a text, as far as it goes ("12.5abc" -> 12.5, "" -> 0).
double NumeroIniziale(const std::string& testo) {
    size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) ++i;
    size_t fine = i;
    if (fine < testo.size() && (testo[fine] == '+' || testo[fine] == '-')) ++fine;
    while (fine < testo.size() && testo[fine] >= '0' && testo[fine] <= '9') ++fine;
    if (fine < testo.size() && testo[fine] == '.') {
        ++fine;
        while (fine < testo.size() && testo[fine] >= '0' && testo[fine] <= '9') ++fine;
    }
    // Only sign, digits and one point reach strtod, so an exponent is cut off: "1e2" gives 1, not
    // 100.
    const std::string numero = testo.substr(i, fine - i);
    char* resto = nullptr;
    const double v = std::strtod(numero.c_str(), &resto);
    // With a lone sign or point strtod converts nothing and leaves `resto` at the start; the
    // result is then 0.
    return (resto == numero.c_str()) ? 0.0 : v;
}

// The coverage as the shortest text that reads back as the same value.
std::string TestoCopertura(float copertura) {
    // Written as a negated range so that NaN, which fails both comparisons, also ends up as "100".
    if (!(copertura >= 1.0f && copertura <= 100.0f)) return "100";
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, copertura, std::chars_format::fixed);
    // to_chars puts no terminating zero, so the length comes from r.ptr.
    return std::string(buf, r.ptr);
}

// Header, block 1.
void Intestazione(FlussoVoci& f, DatiSistema& d, TabelleCondizioni& t) {
    // The header is one line of twenty items: eleven counts and codes with a filler in seventh
    // place, the euro number cell as the twelfth, and eight fillers.
    f.Voce<int32_t>(d.CodiceSistema);
    // Bounded already here because Condizioni later sizes the filter tables and runs its loops by
    // this count.
    f.Voce<int32_t>(t.NumColonneFiltro, 0, MaxColonneFiltro);
    f.Voce<int32_t>(d.TipoSviluppo);
    f.Voce<int32_t>(d.NumeroQuote);
    f.Voce<int32_t>(d.NumColonneRidotte);
    f.Voce<int32_t>(d.NumColonneCondizionate);
    f.Riempitivo<int32_t>(0);
    f.Voce<int32_t>(d.NumColonneInMemoria);
    f.Voce<int32_t>(d.NumColonneFinali);
    f.Voce<int32_t>(d.TipoOrtogonale);
    f.Voce<int32_t>(d.NumColonneRappresentate);
    f.Voce<int16_t>(d.StatoEuroNumeri[12]);
    for (int i = 13; i <= 20; ++i) f.Riempitivo<int32_t>(0);
    f.FineRiga();
}

// Blocks 2 and 3.
void Pronostico(FlussoVoci& f, DatiSistema& d) {
    for (int n = 1; n <= 50; ++n) f.Voce<int32_t>(d.StatoNumeri[n]);
    f.FineRiga();
    for (int e = 1; e <= 11; ++e) f.Voce<int16_t>(d.StatoEuroNumeri[e]);
    f.FineRiga();
}

// One line of a row of byte cells.
template <size_t N>
void RigaByte(FlussoVoci& f, std::array<uint8_t, N>& riga, int da, int a) {
    // Both bounds are inclusive. The row is taken by non-const reference because a reading stream
    // fills it.
    for (int i = da; i <= a; ++i) f.Voce<uint8_t>(riga[i]);
    f.FineRiga();
}

// Blocks 8 to 53 (and the frame section, block 31).  Every value is kept as
// the file holds it, whatever it means (a level above 40, a link id above
// 200): the readers of the tables bound what they use as an index.  Only the
// counts of the rows that follow are bounded here, by their tables' capacity.
void Condizioni(FlussoVoci& f, TabelleCondizioni& t, DatiSistema& d, Versione v) {
    const bool lettura = f.Lettura();
    // Ids above the limit are not in a previous file, so their cells keep what the tables held
    // before the read. Taking the wrong limit would misplace 60 rows per table and shift every
    // block after them.
    const int ultimoId = v == Versione::Corrente ? 200 : 140;
    const int ultimoIdAlto = v == Versione::Corrente ? 200 : 150;

    // 8-12 links.
    for (int id = 1; id <= ultimoId; ++id) {
        // The table is indexed by link first, but the file has one row per condition id, so the
        // walk runs across the first index.
        for (int l = 1; l <= NumLink; ++l) f.Voce<int16_t>(t.CondizioniLink[l][id]);
        f.FineRiga();
    }
    RigaByte(f, t.LinkInUso, 1, NumLink);
    for (int lato = 0; lato <= 1; ++lato) {
        for (int l = 1; l <= NumLink; ++l) f.Voce<int16_t>(t.ErroriAmmessiLink[lato][l]);
        f.FineRiga();
    }
    RigaByte(f, t.LinkDellaCondizione, 1, ultimoId);
    // 13-17 point panels.
    for (int id = 1; id <= ultimoId; ++id) {
        for (int q = 1; q <= NumLink; ++q) f.Voce<int16_t>(t.CondizioniQuadroPunti[q][id]);
        f.FineRiga();
    }
    RigaByte(f, t.QuadroPuntiInUso, 1, NumLink);
    for (int lato = 0; lato <= 1; ++lato) {
        for (int q = 1; q <= NumLink; ++q) f.Voce<int16_t>(t.PuntiIndovinatiQuadro[lato][q]);
        f.FineRiga();
    }
    RigaByte(f, t.CondizioneInQuadroPunti, 1, ultimoId);
    // 18-26 value tables and patterns.
    for (auto& riga : t.StatiPresenzaCifra) RigaByte(f, riga, 0, 6);
    RigaByte(f, t.StatiNumeroCifre, 0, 10);
    for (auto& riga : t.StatiResti) RigaByte(f, riga, 0, 10);
    for (int k = 1; k <= 4; ++k) RigaByte(f, t.StatiSomma[k], 0, 240);
    for (int k = 1; k <= 3; ++k) RigaByte(f, t.StatiBaricentro[k], 0, 50);
    for (int k = 1; k <= 4; ++k) RigaByte(f, t.StatiDistanza[k], 0, 50);
    for (int k = 1; k <= 5; ++k) RigaByte(f, t.StatiCasella[k], 0, 50);
    for (int k = 1; k <= 11; ++k) {
        f.Voce<uint8_t>(t.SchemiSequele[k][0]);
        for (int p = 1; p <= 5; ++p) f.Voce<uint8_t>(t.SchemiSequele[k][p]);
        f.FineRiga();
    }
    for (int k = 1; k <= 11; ++k) RigaByte(f, t.SchemiPariDispari[k], 1, 5);

    // 27-30 filter columns.
    const int32_t n = t.NumColonneFiltro;
    if (lettura) {
        // Row 0 exists and is stored too, so a count of 3 needs four rows. The tables must be
        // sized before the loops below index them.
        t.DimensionaColonneFiltro(n + 1);
    } else if (n < 0 || n > MaxColonneFiltro || t.NumeriColonneFiltro.size() < static_cast<size_t>(n) + 1 ||
               t.PuntiColonneFiltro.size() < static_cast<size_t>(n) + 1 ||
               t.ConsecutiviColonneFiltro.size() < static_cast<size_t>(n) + 1) {
        // When writing, a count that outruns any of the three tables stops the save here, before a
        // row beyond their end is touched. SalvaSistema turns the exception into its notice.
        throw ErroreScrittura("le colonne filtro sono meno di quante ne dichiara il sistema");
    }
    // The number rows start at 0, while the points and level rows below start at 1.
    for (int32_t c = 0; c <= n; ++c) {
        for (int x = 1; x <= 50; ++x) f.Voce<uint8_t>(t.NumeriColonneFiltro[c][x]);
        for (int k = 0; k < 4; ++k) f.Riempitivo<int32_t>(51);
        f.FineRiga();
    }
    // One more filler line closes the number rows, so the file has n + 2 lines in this part: rows
    // 0 to n and this one.
    for (int k = 0; k < 4; ++k) f.Riempitivo<int32_t>(51);
    f.FineRiga();
    for (int32_t c = 1; c <= n; ++c) {
        // Points and consecutives of the same cell share a line, which makes six lines and one
        // filler line per column.
        for (int p = 0; p <= 5; ++p) {
            f.Voce<uint8_t>(t.PuntiColonneFiltro[c][p]);
            f.Voce<uint8_t>(t.ConsecutiviColonneFiltro[c][p]);
            f.FineRiga();
        }
        for (int k = 0; k < 4; ++k) f.Riempitivo<int32_t>(6);
        f.FineRiga();
    }
    for (int32_t c = 1; c <= n; ++c)
        for (int lato = 0; lato <= 1; ++lato) RigaByte(f, t.LivelliColonneFiltro[lato][c], 0, 5);

    // 31 frames.
    SezioneQuadri(f, t);

    // 32-36 levels and activation.
    for (int id = 0; id <= 87; ++id) {
        for (int v6 = 0; v6 <= 5; ++v6) f.Voce<int32_t>(t.LivelliValori[id][v6]);
        // The activation cells are spread over three loops: 0 to 87 here, 88 to 97 with the digit
        // positions, and from 100 on with the condition levels. Cells 98 and 99 are not in the
        // file.
        f.Voce<uint8_t>(t.CondAttiva[id]);
        f.FineRiga();
    }
    for (int k = 0; k <= 9; ++k) {
        for (int c = 0; c <= 9; ++c) f.Voce<int16_t>(t.LivelliPosizioneCifra[k][c]);
        f.Voce<uint8_t>(t.CondAttiva[88 + k]);
        f.FineRiga();
    }
    for (int id = 100; id <= ultimoIdAlto; ++id) {
        f.Voce<uint8_t>(t.CondAttiva[id]);
        // The level table starts at 0 where the ids start at 100: id 100 uses cell 0, id 200 cell
        // 100, and the last id of the previous layout, 150, cell 50.
        f.Voce<int32_t>(t.LivelliCondizioni[id - 100]);
    }
    f.FineRiga();
    for (int l = 1; l <= NumLivelli; ++l) {
        f.Voce<int32_t>(t.LivelliMin[l]);
        f.Voce<int32_t>(t.LivelliMax[l]);
        f.Voce<int32_t>(t.LivelliMescolatiMin[l]);
        f.Voce<int32_t>(t.LivelliMescolatiMax[l]);
    }
    f.FineRiga();
    for (int l = 1; l <= NumLivelli; ++l) RigaByte(f, t.LivelliMescolati[l], 1, NumLivelli);

    // 37-41.
    for (auto& riga : t.StatiSommaDecUnita)
        for (int x = 0; x <= 59; ++x) {
            f.Voce<uint8_t>(riga[x]);
            f.FineRiga();
        }
    for (int x = 1; x <= 50; ++x) {
        f.Voce<int32_t>(t.NumeriColonneConfronto[x]);
        f.FineRiga();
    }
    f.Voce<int16_t>(t.NumColonneConfronto);
    f.FineRiga();
    // The order of this list is the order in the file; a total added or moved here changes the
    // format.
    for (int32_t* totale : {&t.ErroriTraLinkDa, &t.ErroriTraLinkA, &t.LinkSbagliatiDa, &t.LinkSbagliatiA,
                            &t.QuadriPuntiSbagliatiDa, &t.QuadriPuntiSbagliatiA})
        f.Voce<int32_t>(*totale);
    f.FineRiga();
    for (int k = 0; k <= 5; ++k) {
        f.Voce<int32_t>(t.PuntiUgualiMin[k]);
        f.Voce<int32_t>(t.PuntiUgualiMax[k]);
        f.Voce<int32_t>(t.ConsecutiviUgualiMin[k]);
        f.Voce<int32_t>(t.ConsecutiviUgualiMax[k]);
        f.FineRiga();
    }
    if (lettura)
        for (int k = 0; k <= 5; ++k) {
            // A maximum of 0 in the file stands for no limit and is replaced on reading, so a
            // later save writes UgualiSenzaLimite instead of 0.
            if (t.PuntiUgualiMax[k] == 0) t.PuntiUgualiMax[k] = UgualiSenzaLimite;
            if (t.ConsecutiviUgualiMax[k] == 0) t.ConsecutiviUgualiMax[k] = UgualiSenzaLimite;
        }

    // 42-44.
    for (auto& riga : t.StatiPosizioneCifra) RigaByte(f, riga, 0, 9);
    for (int x = 0; x <= 10; ++x) f.Voce<int32_t>(t.LivelliNumeroCifre[x]);
    f.FineRiga();
    for (auto& riga : t.LivelliPresenzaCifra) {
        for (int c = 0; c <= 6; ++c) f.Voce<int32_t>(riga[c]);
        f.FineRiga();
    }

    // 45-47 weight tables.
    for (int pk = 1; pk <= 10; ++pk)
        for (int x = 1; x <= 50; ++x) {
            f.Voce<int32_t>(t.ValoriPicchetti[pk][x]);
            f.FineRiga();
        }
    // The count is bounded on reading because it drives the loop below, which indexes the weight
    // rows by it; when writing, the test after it does the same job.
    f.Voce<uint8_t>(t.NumRighePicchetto, 0, MaxRighePicchetto);
    f.FineRiga();
    if (!lettura && (t.NumRighePicchetto < 0 || t.NumRighePicchetto > MaxRighePicchetto))
        throw ErroreScrittura("il numero delle righe del picchetto è fuori scala");
    for (int r = 1; r <= t.NumRighePicchetto; ++r) {
        // This table counts its rows from 0, the other weight row tables from 1, hence the r - 1.
        f.Voce<uint8_t>(t.PicchettoRiga[r - 1]);
        f.FineRiga();
        for (int k = 1; k <= 5; ++k) {
            // The twenty cells of a row are four groups of five, and a line takes one from each: k
            // = 1 gives cells 0, 5, 10 and 15, k = 5 gives 4, 9, 14 and 19.
            f.Voce<int32_t>(t.IntervalliPicchetto[r][k - 1]);
            f.Voce<int32_t>(t.IntervalliPicchetto[r][k + 4]);
            f.Voce<int32_t>(t.IntervalliPicchetto[r][k + 9]);
            f.Voce<int32_t>(t.IntervalliPicchetto[r][k + 14]);
            f.FineRiga();
            f.Voce<uint8_t>(t.LivelliPicchetto[r][k]);
            f.FineRiga();
        }
        for (int x = 1; x <= 50; ++x) {
            f.Voce<uint8_t>(t.NumeriRighePicchetto[r][x]);
            f.FineRiga();
        }
    }

    // 48-52 archive delays.
    for (int x = 0; x <= 210; ++x) f.Voce<int32_t>(t.StatiRitardoAmbata[x]);
    f.FineRiga();
    for (int x = 0; x <= 50; ++x) f.Voce<int32_t>(d.RitardiAmbata[x]);
    f.FineRiga();
    // From here on the delays in `d` come from the file. If a later block is damaged the exception
    // discards `d` as a whole, so the flag cannot pass on half a read.
    d.RitardiLetti = true;
    for (int j = 0; j <= 10; ++j) {
        f.Voce<uint8_t>(t.LivelliDecineUnitaDiff[j]);
        f.FineRiga();
        f.Voce<uint8_t>(t.StatiDecineUnitaDiff[j]);
        f.FineRiga();
    }
    for (int r = 0; r <= 10; ++r) {
        for (int k = 1; k <= 8; ++k) {
            f.Voce<int32_t>(t.IntervalliRitardoAmbo[r][k]);
            f.FineRiga();
        }
        f.Voce<int32_t>(t.LivelliRitardoAmbo[r]);
        f.FineRiga();
    }
    for (int r = 0; r <= 5; ++r) {
        for (int k = 1; k <= 8; ++k) {
            // Hundredths of the bound as a whole number: 12.5 is 1250.
            int64_t& limite = t.IntervalliRitardiVari[r][k];
            if (lettura) {
                // Memory holds a hundred times the number in the file: 1250 becomes 125000. The
                // file value is limited to 32 bits, so the product fits in 64.
                limite = f.Lettore().Intero(MinLong, MaxLong) * 100;
            } else {
                // Rounds to the nearest whole file unit, halves away from zero: 1249 gives 12,
                // 1250 gives 13 and -1250 gives -13. The negative branch mirrors the positive one
                // because integer division truncates towards zero.
                const int64_t centesimi = limite >= 0 ? (limite + 50) / 100 : -((-limite + 50) / 100);
                f.Scrittore().Numero(centesimi);
            }
            f.FineRiga();
        }
        f.Voce<int32_t>(t.LivelliRitardiVari[r]);
        f.FineRiga();
    }

    // 53 pair distances (not in the previous layout).
    if (v == Versione::Corrente)
        for (int c = 1; c <= 10; ++c) RigaByte(f, t.StatiDistanzaTraNumeri[c], 0, 50);
}

// Without `errore` the notice covers a file that could not be read at all. With it, the first row
// stays and the other three are replaced by the place and reason of the damage. The pointer is
// used only during the call.
Messaggio AvvisoManomesso(const std::string& nome, const ErroreLettura* errore = nullptr) {
    Messaggio m;
    m.Modo = ModoAvvisoOkManomesso;
    m.Titolo = "Avviso:";
    m.Righe[0] = "Il sistema ( " + nome + ".cna ) Non esiste o è stato manomesso!";
    m.Righe[1] = "Questo potrebbe succedere anche scaricando un aggiornamento";
    m.Righe[2] = "del programma, Può darsi che nell'aggiornamento";
    m.Righe[3] = "sia stata aggiunta qualche altra condizione.";
    if (errore) {
        // A file that is there but broken: where, and why.
        m.Righe[1] = "Riga " + std::to_string(errore->Riga) + " del file: " + errore->Motivo + ".";
        m.Righe[2] = "Questo potrebbe succedere anche scaricando un aggiornamento del";
        m.Righe[3] = "programma, se vi è stata aggiunta qualche altra condizione.";
    }
    return m;
}

Messaggio AvvisoArchivio() {
    Messaggio m;
    m.Modo = ModoAvvisoOkManomesso;
    m.Titolo = "Avviso:";
    m.Righe[0] = "Non è possibile salvare un sistema col nome ''archivio''";
    m.Righe[1] = "Cambiare nome a questo sistema.. grazie!!";
    m.Righe[2] = "L'archivio delle colonne vincenti, si può caricare,";
    m.Righe[3] = "e modificarlo, ma si deve salvare con un nome diverso!";
    return m;
}

// How far the file was read.
enum class Letto {
    Tutto,      // every block up to 53
    Colonne,    // header, forecast and description only (mode 1)
    Corto,      // a short file that ends where the rules allow
};

// Reads the file into `d` and `t`; throws ErroreLettura on damage.
Letto LeggiDati(LettoreTesto& l, DatiSistema& d, TabelleCondizioni& t, Versione v, uint8_t modo,
                int32_t maxColonne) {
    // The blocks must be taken in file order, as the stream has no way of finding one by itself. A
    // file may end after the forecast, after the description or between two rows of the value
    // states; those ends return Corto instead of throwing.
    FlussoVoci f(l);
    Intestazione(f, d, t);
    Pronostico(f, d);
    if (l.FineAssoluta()) {
        // The filter-column tables stay as the reset left them: so does their count.
        t.NumColonneFiltro = 0;
        return Letto::Corto;
    }
    // The file may come from a set-up with a larger store: with a limit of 200000, a count of
    // 500000 becomes 200000. NumColonneFinali keeps its full value, since the rest belongs to the
    // overflow file.
    d.NumColonneInMemoria = std::min(d.NumColonneInMemoria, maxColonne);
    // The description is the whole of its line, whatever it holds.
    std::string descrizione = l.Riga();
    const size_t inizio = descrizione.find_first_not_of(" \t");
    const size_t fine = descrizione.find_last_not_of(" \t");
    // A line of blanks only gives npos, and substr would throw on that position, so it is turned
    // into an empty description first.
    d.DescrizioneSistema = inizio == std::string::npos ? "" : descrizione.substr(inizio, fine - inizio + 1);
    if (l.Fine()) {
        t.NumColonneFiltro = 0;
        return Letto::Corto;
    }
    // The stream handles the flag as a byte while the field is a bool; any value other than 0
    // counts as true.
    uint8_t modificate = 0;
    f.Voce<uint8_t>(modificate);
    d.CondizioniModificate = modificate != 0;
    if (modo == 1) {
        // Mode 1 takes only the columns: the set-up fields get fixed values, while the column
        // counts read from the header stay, because Leggi needs them to load the column file.
        d.NumeroQuote = 1;
        d.TipoSviluppo = 0;
        d.CodiceSistema = 0;
        d.TipoOrtogonale = 0;
        d.NumColonneRappresentate = 0;
        t.NumColonneFiltro = 0;
        return Letto::Colonne;
    }
    for (int id = 1; id <= 100; ++id) {
        if (l.Fine()) {
            // A file that stops here keeps no count condition and no set-up.
            for (auto& riga : t.LivelliValori) riga.fill(0);
            for (auto& riga : t.StatiValori) riga.fill(0);
            // The header has already filled these from the file, so they must be cleared again;
            // otherwise the system would announce columns and a set-up that this short file does
            // not support.
            d.CodiceSistema = d.TipoSviluppo = d.NumeroQuote = d.NumColonneRidotte = d.NumColonneCondizionate = 0;
            d.NumColonneInMemoria = d.NumColonneFinali = d.TipoOrtogonale = d.NumColonneRappresentate = 0;
            t.NumColonneFiltro = 0;
            return Letto::Corto;
        }
        RigaByte(f, t.StatiValori[id], 0, 5);
    }
    // Read as text so that an odd value does not count as damage: "12.5abc" gives 12.5, while
    // "abc" and "150" both end up as 100.
    std::string copertura = l.Testo();
    double valore = NumeroIniziale(copertura);
    if (!(valore >= 1 && valore <= 100)) valore = 100;
    d.CoperturaPercento = static_cast<float>(valore);
    Condizioni(f, t, d, v);
    return Letto::Tutto;
}

// Items the current writer puts after the last block (2,500 lines of two zeros).
constexpr int VociRiempimento = 5000;

// Whether the bytes are a whole file of the current layout: every block read
// and then exactly the current writer's filler.  A file of the previous
// layout read so would take its later blocks from the filler and leave less.
bool FileDelFormatoCorrente(const std::string& byte, const std::string& nome, const SistemaCorrente& s,
                            const TabelleCondizioni& condizioni, const std::array<int32_t, 51>& ritardiAmbata,
                            uint8_t modo) {
    // A trial read on copies: neither the system nor its tables change, whatever the answer.
    auto t = std::make_unique<TabelleCondizioni>(condizioni);
    DatiSistema d = DatiDi(s, ritardiAmbata);
    try {
        LettoreTesto l(byte, nome);
        // A short file or a mode 1 read also answers false. That costs nothing, because both stop
        // before Condizioni, the only place where the two layouts differ.
        if (LeggiDati(l, d, *t, Versione::Corrente, modo, s.Colonne.MaxColonne()) != Letto::Tutto) return false;
        int voci = 0;
        while (!l.Fine()) {
            if (l.Intero(INT64_MIN, INT64_MAX) != 0) return false;
            ++voci;
        }
        // The number of zeros must match exactly; one fewer or one more means another layout.
        return voci == VociRiempimento;
    } catch (const ErroreLettura&) {
        return false;
    }
}

EsitoFile Leggi(SistemaCorrente& s, TabelleCondizioni& condizioni, ImpostazioniVarie& varie,
                std::array<int32_t, 51>& ritardiAmbata, const fs::path& cartella, Azzeramenti& azzera,
                const std::string& nome, uint8_t modo, const Avanzamento& avanzamento, Versione v) {
    // Loads in three stages: find and read the bytes, parse them into copies, then replace the
    // current system. Up to the end of the second stage any failure returns with the current
    // system as it was.
    EsitoFile esito;
    std::string byte;
    // A save of a pair that a crash interrupted is made whole before it is read.
    RecuperaInsiemi(cartella / "quv");
    const fs::path file = TrovaSenzaMaiuscole(cartella / "quv", nome + ".sse");
    if (!LeggiByteFile(file, byte)) {
        esito.Avviso = AvvisoManomesso(nome);
        return esito;
    }
    // An empty file is a valid system with nothing set: everything is reset, only name and mode
    // are filled in, and no column file is looked for.
    if (byte.empty()) {
        azzera.AzzeraSistema();
        s.NomeSistema = nome;
        s.ModoRielaborazione = modo;
        esito.Riuscito = true;
        return esito;
    }

    // "Apri sistemi versione precedente" on a file of the current layout
    // opens it as current: read the old way, its tables would be shifted.
    if (v == Versione::Precedente && FileDelFormatoCorrente(byte, file.string(), s, condizioni, ritardiAmbata, modo))
        v = Versione::Corrente;
    auto t = std::make_unique<TabelleCondizioni>(condizioni);
    DatiSistema d = DatiDi(s, ritardiAmbata);
    // Modes below 10 open a system from scratch, so the copies are reset first. From 10 on, values
    // the file does not reach stay as they are in the current system, and its columns are not
    // read.
    if (modo < 10) {
        t->AzzeraPerNuovoSistema();
        ComeNuovoSistema(d);
    }
    try {
        // The bytes are moved out here, so the layout test above, which needs them, has to come
        // first.
        LettoreTesto l(std::move(byte), file.string());
        // The result is not needed: a short file is accepted like a whole one, and damage arrives
        // as an exception.
        LeggiDati(l, d, *t, v, modo, s.Colonne.MaxColonne());
    } catch (const ErroreLettura& e) {
        esito.Avviso = AvvisoManomesso(nome, &e);
        return esito;
    }

    // The whole file is good: it replaces the current system.
    if (modo < 10) azzera.AzzeraSistema();
    condizioni = std::move(*t);
    s.CodiceSistema = d.CodiceSistema;
    s.TipoSviluppo = d.TipoSviluppo;
    s.NumeroQuote = d.NumeroQuote;
    // Column counts below 0 count no column.
    s.NumColonneRidotte = std::max(0, d.NumColonneRidotte);
    s.NumColonneCondizionate = std::max(0, d.NumColonneCondizionate);
    s.NumColonneInMemoria = std::max(0, d.NumColonneInMemoria);
    s.NumColonneFinali = std::max(0, d.NumColonneFinali);
    s.TipoOrtogonale = d.TipoOrtogonale;
    s.NumColonneRappresentate = std::max(0, d.NumColonneRappresentate);
    s.StatoNumeri = d.StatoNumeri;
    s.StatoEuroNumeri = d.StatoEuroNumeri;
    // NumFisse is not in the file; it is counted again, and only after StatoNumeri has its new
    // values.
    s.NumFisse = s.ContaNumeriFissi();
    s.DescrizioneSistema = d.DescrizioneSistema;
    s.CondizioniModificate = d.CondizioniModificate;
    s.CoperturaPercento = d.CoperturaPercento;
    if (d.RitardiLetti) ritardiAmbata = d.RitardiAmbata;
    s.NomeSistema = nome;
    s.ModoRielaborazione = modo;
    CalcolaCoppieEuroNumeri(varie, s);

    // Set before the columns are read: the system counts as opened even when its column file is
    // missing or the user cancels. Only the notice and the cancel flag of that step are passed on.
    esito.Riuscito = true;
    if (modo < 10) {
        // Comes last because it works from the name and NumColonneFinali that were set above.
        const EsitoFile colonne = LeggiColonneSistema(s, cartella, avanzamento);
        esito.Avviso = colonne.Avviso;
        esito.Annullato = colonne.Annullato;
    }
    return esito;
}

}  // namespace

// True when the setting asks for columns in every save, or when this system is marked to keep them
// and has at least one. TestoFileSistema and SalvaSistema both ask here, so the counts in the
// system file and the decision to write columns follow the same rule.
bool ColonneSalvateConIlSistema(const SistemaCorrente& sistema, const ImpostazioniVarie& varie) {
    return varie.SalvaColonneConSistema == 1 || (sistema.ColonneDaConservare && sistema.NumColonneFinali > 0);
}

// Builds the whole file in memory and returns its bytes. Throws ErroreScrittura when a table has
// fewer rows than its count declares.
std::string TestoFileSistema(const SistemaCorrente& sistema, const TabelleCondizioni& condizioni,
                             const ImpostazioniVarie& varie, const std::array<int32_t, 51>& ritardiAmbata) {
    // Writing walks the same layout as reading; it only reads these copies.
    auto t = std::make_unique<TabelleCondizioni>(condizioni);
    DatiSistema d = DatiDi(sistema, ritardiAmbata);
    if (!ColonneSalvateConIlSistema(sistema, varie)) {
        // Without saved columns these counts become 0, so that opening the file does not look for
        // columns that were never stored. Only the copy changes; the system in memory keeps its
        // counts.
        d.NumColonneRidotte = 0;
        d.NumColonneInMemoria = 0;
        d.NumColonneFinali = 0;
    }
    ScrittoreTesto s;
    FlussoVoci f(s);
    Intestazione(f, d, *t);
    Pronostico(f, d);
    std::string descrizione = d.DescrizioneSistema;
    for (char& c : descrizione)
        if (c == '\r' || c == '\n') c = ' ';
    s.Testo(descrizione);
    s.Numero(d.CondizioniModificate ? 1 : 0).FineRiga();
    for (int id = 1; id <= 100; ++id) RigaByte(f, t->StatiValori[id], 0, 5);
    s.Testo(TestoCopertura(d.CoperturaPercento));
    Condizioni(f, *t, d, Versione::Corrente);
    // These zeros are more than padding: FileDelFormatoCorrente recognises the current layout by
    // finding exactly this many after the last block.
    for (int i = 0; i < VociRiempimento / 2; ++i) s.Numero(0).Numero(0).FineRiga();
    return s.Byte();
}

// The steps run from those that can fail without touching the old files to the swap of both. The
// flags in `s` change only after the swap, so after a failure or a cancel the system still counts
// as unsaved.
EsitoFile SalvaSistema(SistemaCorrente& s, const TabelleCondizioni& condizioni, const ImpostazioniVarie& varie,
                       const std::array<int32_t, 51>& ritardiAmbata, const fs::path& cartella,
                       const Avanzamento& avanzamento) {
    EsitoFile esito;
    if (s.NomeSistema == "archivio") {
        esito.Avviso = AvvisoArchivio();
        return esito;
    }
    std::string byte;
    try {
        byte = TestoFileSistema(s, condizioni, varie, ritardiAmbata);
    } catch (const std::exception& e) {
        esito.Avviso = AvvisoNonSalvato(s.NomeSistema, e.what());
        return esito;
    }

    // Columns are written only if the system was developed since they were last stored. Otherwise
    // the counts still go into the system file when the rule above holds, and the column file
    // stays as it is.
    const bool conColonne = s.SistemaSviluppato && ColonneSalvateConIlSistema(s, varie);
    fs::path colonneAParte;
    if (conColonne) {
        EsitoFile colonne = PreparaColonneSistema(s, cartella, avanzamento, colonneAParte);
        // Returned unchanged so that a cancel stays a silent cancel. Nothing of the system file
        // has been written yet, and the temporary column file is already removed.
        if (!colonne.Riuscito) return colonne;
    }
    // A file whose name differs only in case is the same system: it is
    // replaced, not given a twin.
    const fs::path fileSistema = TrovaSenzaMaiuscole(cartella / "quv", s.NomeSistema + ".sse");
    const fs::path fileColonne = TrovaSenzaMaiuscole(cartella / "quv", s.NomeSistema + ".cna");
    std::error_code ec;
    try {
        // The system text is written beside its target inside the try, so a full disk is caught
        // here, before either old file is replaced.
        std::vector<FileAccanto> coppia = {{ScriviAccanto(fileSistema, byte), fileSistema}};
        if (conColonne) coppia.push_back({colonneAParte, fileColonne});
        // Both files are complete: they replace the old pair together, or
        // the old pair stays.
        SostituisciInsieme(coppia);
    } catch (const std::exception& e) {
        // The temporary column file belongs to this function once it has been prepared, so a
        // failure must remove it here. The error_code forms keep the cleanup itself from throwing.
        if (conColonne) fs::remove(colonneAParte, ec);
        esito.Avviso = AvvisoNonSalvato(s.NomeSistema, e.what(), fs::exists(fileSistema, ec));
        return esito;
    }
    if (conColonne) {
        // Cleared only when the columns really went to disk. A save without them leaves both flags
        // set, so a later save can still write the columns.
        s.ColonneDaSalvare = false;
        s.SistemaSviluppato = false;
    }
    s.SistemaModificato = false;
    esito.Riuscito = true;
    return esito;
}

EsitoFile LeggiSistema(SistemaCorrente& sistema, TabelleCondizioni& condizioni, ImpostazioniVarie& varie,
                       std::array<int32_t, 51>& ritardiAmbata, const fs::path& cartella, Azzeramenti& azzera,
                       const std::string& nome, uint8_t modo, const Avanzamento& avanzamento) {
    return Leggi(sistema, condizioni, varie, ritardiAmbata, cartella, azzera, nome, modo, avanzamento,
                 Versione::Corrente);
}

// Differs from LeggiSistema only in the layout it asks for, and that is a preference: Leggi
// switches to the current layout when the bytes prove to be a whole current file.
EsitoFile LeggiSistemaVersionePrecedente(SistemaCorrente& sistema, TabelleCondizioni& condizioni,
                                         ImpostazioniVarie& varie, std::array<int32_t, 51>& ritardiAmbata,
                                         const fs::path& cartella, Azzeramenti& azzera, const std::string& nome,
                                         uint8_t modo, const Avanzamento& avanzamento) {
    return Leggi(sistema, condizioni, varie, ritardiAmbata, cartella, azzera, nome, modo, avanzamento,
                 Versione::Precedente);
}
