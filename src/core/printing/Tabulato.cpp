/*
 * Turns a system and its condition tables into a printed listing, line by line on a page recorder.
 * ApriDocumento comes first; then CompilaTabulato prints the sections switched on in Sezioni, or
 * ElencaColonneTabulato lists the columns alone. The sections build their text and hand it to
 * StampaRiga, which moves Posizione down, breaks the pages and obeys the shared Riga, Stile,
 * RigheBlocco and ModoColonne. Tables that stand side by side are first gathered in bands and
 * printed when the paper's width is used up. Failures that CompilaTabulato recognises leave it as
 * a numbered ErroreTabulato, and MostraErroreTabulato turns such a number into a message.
 */
#include "core/printing/Tabulato.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "core/system/EuroNumeri.h"
#include "core/app/Produttore.h"
#include "core/app/Impostazioni.h"
#include "core/app/TabelleFisse.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/printing/StatoStampa.h"
#include "core/system/SistemaCorrente.h"
#include "core/app/TestoFile.h"
#include "core/misure/Livellazione.h"
#include "core/printing/Cedolina.h"
#include "core/printing/Dispositivo.h"
#include "core/printing/RigheTabulato.h"
#include "core/printing/TestoStampa.h"
#include "core/printing/cPrinterPreview.h"
#include "core/system/Pronostico.h"

namespace {

constexpr int Rosso = 255;

// Characters of a UTF-8 text.
std::size_t Lunghezza(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "€ 5" is 5 bytes but 3
    // characters. The paddings and band widths below rely on this, since byte counts would shift
    // the bars after an accented letter.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Spazi(std::size_t n) { return std::string(n, ' '); }

// A table index read from the system's tables: outside its range the listing
// ends with error 9, as any out-of-range subscript does.
int Indice(int64_t v, int64_t da, int64_t a) {
    if (v < da || v > a) throw ErroreTabulato(9);
    return static_cast<int>(v);
}

// A number of a band: ".5 " for 1..9, "12 " for 10..50.
std::string CellaBanda(int n) { return n < 10 ? "." + std::to_string(n) + " " : std::to_string(n) + " "; }

// The entry of NomiCondizioniTabulato that names a condition id (79 and the
// remainders stand elsewhere in the table).
int VoceNome(int id) {
    // The shift by 30 is the one LineeCifreResti applies by hand: id 100 reads entry 70. Use this
    // function wherever ids of mixed kinds are turned into names, as in BloccoLink.
    if (id == CondSommaUnitaDecineDiff) return 80;
    if (id >= CondRestoDiviso2 && id <= CondRestoDiviso9) return id - 30;
    return id;
}

// Copies the states from `da` to `a`, both included, so element 0 of the result stands for the
// value `da`, not for 0. Subscripts are not checked here: the caller must pass bounds that lie
// inside the array.
template <class T, std::size_t N> ValoriCondizione Valori(const std::array<T, N>& stati, int da, int a) {
    ValoriCondizione v;
    for (int i = da; i <= a; ++i) v.Stati.push_back(static_cast<int>(stati[static_cast<std::size_t>(i)]));
    return v;
}
// The levels that go with Valori: pass the same `da`, so that a state and its level share a
// position in the two lists.
template <class T, std::size_t N> std::vector<int64_t> Livelli(const std::array<T, N>& livelli, int da, int a) {
    std::vector<int64_t> l;
    for (int i = da; i <= a; ++i) l.push_back(static_cast<int64_t>(livelli[static_cast<std::size_t>(i)]));
    return l;
}

}  // namespace

// ---------------------------------------------------------------- settings and messages

bool CarattereDaIndice(int indice, CarattereTabulato& c) {
    // The larger the type, the fewer columns fit side by side: 35, 25 or 20, each a multiple of 5
    // so that a full block is made of whole slips. An unknown index answers false and leaves `c`
    // untouched.
    switch (indice) {
    case 0: c = {9, 3, 35}; return true;
    case 1: c = {12, 4, 25}; return true;
    case 2: c = {14, 5, 20}; return true;
    default: return false;
    }
}

// How many characters a band's row may reach before it is printed. 12 points shares the 78 with
// any size not named here.
int LarghezzaBanda(int punti) { return punti == 14 ? 64 : punti == 9 ? 107 : 78; }

// Never fails: a missing file, text that is no number and a number outside 0..2 all give index 1,
// the 12-point type.
int LeggiCarattereTabulato(const std::filesystem::path& cartella) {
    try {
        LettoreTesto l = LettoreTesto::DaFile(cartella / "andor/caratt.txt");
        const int64_t v = l.Intero(INT32_MIN, INT32_MAX);
        return v < 0 || v > 2 ? 1 : static_cast<int>(v);
    } catch (const std::exception&) {
        return 1;
    }
}

// A failed write is reported as false instead of thrown; the type in use is not affected.
bool ScriviCarattereTabulato(const std::filesystem::path& cartella, const CarattereTabulato& c) {
    try {
        ScrittoreTesto().Numero(c.Indice()).FineRiga().Salva(cartella / "andor/caratt.txt");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Numero keeps the bare number for code that must choose by it, as MostraErroreTabulato does; the
// text is for what().
ErroreTabulato::ErroreTabulato(int numero)
    : std::runtime_error("errore del tabulato " + std::to_string(numero)), Numero(numero) {}

std::string TestoErroreStampanteTabulato() {
    return "     Esiste qualche problema che impedisce di eseguire la stampa.\n"
           "     Causa e soluzione dell'errore:\n"
           "\n"
           "°  Non è stata istallata nessuna stampante nel pannello di controllo del sistema.\n"
           "            Aprire il pannello di controllo, fare doppio clic sull'icona stampanti\n"
           "            e scegliere il pulsante aggiungi per installare una stampante.\n"
           "\n"
           "°  La stampante non è in linea.\n"
           "            Accendere la stampante.\n"
           "\n"
           "°  La stampante è inceppata oppure la carta è esaurita.\n"
           "            Sbloccare la stampante o aggiungere la carta.";
}

// Printer troubles and missing files have their own wording. Any other number, such as the 7 and 9
// that CompilaTabulato throws, falls to the last branch, which shows the number itself and is the
// one place where `indirizzo` is used.
void MostraErroreTabulato(Domande& d, int numero, const std::string& indirizzo) {
    if (numero == 482 || numero == 484) {
        Casella c;
        c.Icona = IconaCasella::Informazione;
        c.Titolo = " Errore dalla stampante:";
        c.Testo = TestoErroreStampanteTabulato();
        d.MostraCasella(c);
    } else if (numero == 483) {
        d.Avviso(NuovoErrore("Errore dalla stampante:",
                             {"", "Il driver della stampante in uso non supportato dal programma.",
                              "Stampante dos non supportata.", "Usare una stampante che usa la memoria del sistema"}));
    } else if (numero == 53 || numero == 62) {
        d.Avviso(NuovoErrore("File manomesso o inesistente:",
                             {"", "Sistema non elaborato", "inesistente o manomesso.", ""}));
    } else {
        d.Avviso(NuovoErrore("Errore:", RigheErroreImprevisto("Errore Imprevisto  N° = " + TestoConSegno(numero),
                                                              "mandare un E-Mail a  ", indirizzo)));
    }
}

// Reads the digits at the start and stops at the first other character: "12 x" gives 12, "abc"
// gives 0. Empty text and "0" become "1", in the text as well as in the number.
CopieTabulato CopieDaTesto(const std::string& testo) {
    CopieTabulato c;
    c.Testo = testo.empty() || testo == "0" ? std::string("1") : testo;
    int64_t n = 0;
    for (char ch : c.Testo) {
        if (ch < '0' || ch > '9') break;
        // Capping at every step keeps the product inside 64 bits however many digits are typed; a
        // longer number stays at INT32_MAX.
        n = std::min<int64_t>(n * 10 + (ch - '0'), INT32_MAX);
    }
    c.Copie = static_cast<int32_t>(n);
    return c;
}

// Picks the counter that matches the way the system was developed. With 120 conditioned and 40
// reduced columns, an SviluppoIntegrale system gives 120, but 40 as soon as DifferenzaColonne is
// above 0. A chosen counter of 0 falls back to the reduced one, so the result is 0 only when that
// is 0 too.
int32_t ColonneTabulato(const SistemaCorrente& s) {
    int32_t n = s.TipoSviluppo == SviluppoDifferenza || s.TipoSviluppo == SviluppoIntegrale ? s.NumColonneCondizionate
                                                                                            : s.NumColonneRidotte;
    if (s.DifferenzaColonne > 0) n = s.NumColonneRidotte;
    if (n == 0) n = s.NumColonneRidotte;
    return n;
}

// ---------------------------------------------------------------- line model

Tabulato::Tabulato(SistemaCorrente& s, StatoStampa& stampa, const TabelleCondizioni& condizioni,
                   const ImpostazioniVarie& varie, const TabelleFisse& tabelle, cPrinterPreview& r,
                   CarattereTabulato carattere)
    : s_(s), stampa_(stampa), condizioni_(condizioni), varie_(varie), tabelle_(tabelle), r_(r), carattere_(carattere) {}

// Runs at the start and again after each page break, so a size or colour set by hand lasts at most
// to the end of its page. The scale is A4 in millimetres, the unit of Posizione and Passo. The
// weight is not set here: StampaRiga sees to it.
void Tabulato::ImpostaPagina() {
    r_.ScaleMode(0, 0, 210, 297);
    r_.FontName("Courier New");
    r_.FontSize(static_cast<int16_t>(carattere_.Punti));
    r_.ForeColor(0);
    r_.backColor(0xFFFFFF);
    r_.FontItalic(false);
    r_.FontStrikethru(false);
    r_.Orientation(1);
}

// Must run before any line is printed. Pagina counts the breaks, not the pages: it is 0 on the
// first page and becomes 1 at the first break.
void Tabulato::ApriDocumento() {
    Pagina = 0;
    Posizione = 0;
    r_.Orientation(1);
    r_.StartDoc();
    ImpostaPagina();
    // Every line sets its weight; the recorder's getter knows it from here on.
    r_.FontBold(false);
}

void Tabulato::StampaRiga() {
    // RigheBlocco is the room, in lines, that must still be free below Posizione. With a step of 4
    // and 12 lines asked for, 48 mm are needed, so the break comes once Posizione is past 227.
    // With 0 it comes past 275.
    if (Posizione + RigheBlocco * carattere_.Passo > 275 || Posizione > 275) {
        Posizione = 0;
        r_.NewPage();
        ++Pagina;
        if (PaginaNuova) PaginaNuova(Pagina);
        // After the callback, so that whatever PaginaNuova did to the recorder's font or colours,
        // the new page starts with the listing's own.
        ImpostaPagina();
    }
    // The step comes before the drawing, so code that sets Posizione by hand must aim one step
    // higher: Posizione 44 with a step of 4 prints at 48.
    Posizione += carattere_.Passo;
    // The cut changes Riga itself and stops early on a line that runs out. It concerns the column
    // list alone, because ModoColonne is off in the other sections.
    if (ModoColonne && carattere_.Punti == 9) {
        for (int i = 0; i < 3 && !Riga.empty(); ++i) TogliPrimoCarattere(Riga);
    }
    // One look of a line: weight, left edge in millimetres, the format code handed to DrawText,
    // and colour.
    struct Forma {
        bool Grassetto;
        int Sinistra, Formato, Colore;
    };
    // Indexed by Stile: 0 plain, 1 bold, 2 bold with the other format code, 3 and 4 plain but
    // further right, 5 bold red, 6 plain red. The callers pass these positions as bare numbers, so
    // new styles belong at the end, with the check below widened to match.
    static constexpr Forma Stili[] = {{false, 1, 256, 0}, {true, 1, 256, 0},    {true, 1, 1, 0},     {false, 6, 256, 0},
                                      {false, 148, 256, 0}, {true, 1, 256, Rosso}, {false, 1, 256, Rosso}};
    // An unknown style draws nothing, but its line has already been taken from the page.
    if (Stile < 0 || Stile > 6) return;
    const Forma& f = Stili[Stile];
    // Compared with what the recorder reports, not with the previous line, so a weight set
    // directly on the recorder, as in the title block, is put right by the next line.
    if (r_.FontBold() != f.Grassetto) r_.FontBold(f.Grassetto);
    // Stays empty when the recorder already has the style's colour, so a colour is passed along
    // only when it changes something.
    std::optional<int32_t> colore;
    if (r_.ForeColor() != f.Colore) colore = f.Colore;
    r_.DrawText(f.Sinistra, Posizione, 210, 297, Riga, f.Formato, colore);
}

// The length follows the type size, since smaller characters need more dashes to cross the page.
// It overwrites Riga, and it prints in the current Stile, which is 0 after any call to Stampa.
void Tabulato::StampaTrattino() {
    const int n = carattere_.Punti == 14 ? 73 : carattere_.Punti == 12 ? 82 : carattere_.Punti == 9 ? 117 : -1;
    if (n > 0) Riga = " " + std::string(static_cast<std::size_t>(n), '-');
    StampaRiga();
}

// Asks for room for what follows the rule, so that a table does not start at the foot of a page.
// With a step of 5, 16 lines are 80 mm, and the page changes if Posizione is past 195. The request
// is dropped at once, or every later line would ask for the same room.
void Tabulato::TrattinoConRighe(int righe) {
    RigheBlocco = righe;
    StampaTrattino();
    RigheBlocco = 0;
}

// Going back to style 0 afterwards keeps a heading's bold or red from leaking into the rules and
// rows that come next.
void Tabulato::Stampa(const std::string& riga, int stile) {
    Riga = riga;
    Stile = stile;
    StampaRiga();
    Stile = 0;
}

void Tabulato::Righe(const std::vector<std::string>& righe) {
    for (const std::string& r : righe) Stampa(r);
}

// ---------------------------------------------------------------- the body

void Tabulato::CompilaTabulato(Domande& d) {
    // The column list leaves this on, so a second listing from the same object must switch it off,
    // or its 9-point lines would lose their first characters.
    ModoColonne = false;
    if (stampa_.StampaAnnullata) return;
    // An empty text means that nothing is recording, so a system without a name is stored as one
    // blank. It is still set when this method returns or throws; RegistrazioneFinita clears it.
    stampa_.StampaInCorso = s_.NomeSistema.empty() ? std::string(" ") : s_.NomeSistema;
    // Filled before any section runs, since they take their row names from here. An empty name
    // becomes 20 blanks, which keeps the columns to its right in place.
    nomi_ = NomiCondizioniTabulato(condizioni_);
    for (std::string& n : nomi_)
        if (n.empty()) n = Spazi(20);
    try {
        // Not subject to Sezioni: the summary is printed every time, and it also works out the
        // system's cost.
        Prospetto();
        if (Sezioni[0]) NumeriInGioco();
        // True for a description that does not begin with "Ortogonale". Systems that do begin so
        // get the summary, the numbers and the columns, but none of the condition sections.
        if (s_.DescrizioneSistema.rfind("Ortogonale", 0) != 0) {
            const TabelleCondizioni& t = condizioni_;
            if (Sezioni[1]) SezioneCondizioni();
            if (Sezioni[5] && t.LinkInUso[1] > 0) BloccoLink(false);
            if (Sezioni[5] && t.QuadroPuntiInUso[1] > 0) BloccoLink(true);
            if (t.CondAttiva[CondColonneFiltro] == 1 && Sezioni[2]) BloccoColonneFiltro();
            if (Sezioni[3]) QuadriAndOr();
            if (Sezioni[1] || Sezioni[2] || Sezioni[3]) SezioniLivelli();
        }
        // Last, because it switches ModoColonne on. Its answer, whether it was stopped between
        // blocks, is not used here.
        if (Sezioni[4]) ElencaColonneTabulato(d, false);
    } catch (const ErroreTabulato&) {
        throw;
    } catch (const ErroreStampa& e) {
        // From here on each failure becomes an ErroreTabulato, so callers need a single catch: a
        // printing error keeps its own number, exhausted memory becomes 7 and a range error 9.
        throw ErroreTabulato(e.Numero);
    } catch (const std::bad_alloc&) {
        throw ErroreTabulato(7);
    } catch (const std::out_of_range&) {
        throw ErroreTabulato(9);
    }
}

void Tabulato::Prospetto() {
    SistemaCorrente& s = s_;
    const ImpostazioniVarie& v = varie_;
    const int n = s.ContaNumeriInGioco();
    const int32_t integrali = ColonneIntegrali(s_, tabelle_, n);
    // Development types 0 and 1 give 5, type 2 gives 4, type 3 gives 3 and so on: the guarantee
    // falls by one for each step of the type and is capped at 5.
    int garanzia = std::min(5, 6 - s.TipoSviluppo);
    if (s.DescrizioneSistema == "Sistema Cruciverba") garanzia = 0;
    const int fisse = s.ContaNumeriFissi();

    // The cost, kept for the forecast window as well.
    const int64_t colonne = s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate;
    // Must precede the lines below that print CostoSistemaTesto, both the large amount and the row
    // in the table.
    CalcolaCostoSistema(s_, varie_, colonne);
    // Puts the amount to the right of the table. A Courier New character at 32 points is about 6.8
    // mm wide, so 21 spaces reach some 142 mm, while the table's 51 characters at 12 points end
    // near 130. At 14 points the table reaches about 151, hence 24 spaces.
    const std::string margine = Spazi(carattere_.Punti == 14 ? 24 : 21);
    // With a single share the whole cost is the large red amount. From two shares on, the division
    // is drawn instead: the cost over a line over the number of shares, and then one share in red.
    if (s.NumeroQuote < 2) {
        Posizione = 44;
        r_.FontSize(32);
        Stampa(margine + "€ " + s.CostoSistemaTesto, 5);
    } else {
        const std::string quota = TestoQuota(colonne, v.CostoColonna, v.CoppieEuroNumeri, s.NumeroQuote);
        // An empty text for the share leaves this corner of the page blank; the cost still appears
        // in the table.
        if (!quota.empty()) {
            // Set by hand because these lines use larger type than the listing's step allows for;
            // the empty lines between them are spacers.
            Posizione = 18;
            r_.FontSize(14);
            Stampa("", 1);
            Stampa("", 1);
            Stampa(Spazi(58) + "€ " + s.CostoSistemaTesto, 1);
            if (carattere_.Punti == 9) Posizione += 1;
            r_.FontSize(24);
            Stampa(Spazi(38) + "1", 1);
            Stampa("", 1);
            Stampa(Spazi(34) + "---------", 1);
            Stampa("", 1);
            Stampa(Spazi(37) + TestoConSegno(s.NumeroQuote), 1);
            Stampa("", 1);
            Stampa("", 1);
            r_.FontSize(32);
            Stampa(margine + "€ " + quota, 5);
            Stampa("");
        }
    }

    // The title block.
    r_.FontSize(static_cast<int16_t>(carattere_.Punti));
    r_.DrawRect(true, 139, 3, 203, 27, 0xC00000, 0xFFFF80);
    // Lies one millimetre inside the first rectangle on every side, which leaves the first visible
    // as a border. It has to be drawn second.
    r_.DrawRect(true, 140, 4, 202, 26, 0xC00000, 0xFFFFFF);
    const int passo = carattere_.Passo;
    // A fixed step makes the version line land at height 5, inside the box, whatever type the
    // listing uses. The direct DrawText calls do not move Posizione. The real step comes back
    // before the table, which needs it.
    carattere_.Passo = 3;
    Posizione = 2;
    r_.FontName("Times New Roman");
    r_.FontSize(14);
    r_.FontBold(true);
    r_.DrawText(76, 6, 210, 297, "Prospetto:", 256, Rosso);
    r_.FontSize(28);
    r_.DrawText(76, 11, 210, 297, "Quintastella", 256, 0xC00000);
    Posizione = 2;
    r_.FontName("Arial");
    r_.FontSize(14);
    Stampa("  Quintastella. " + TestoVersione(), 4);
    carattere_.Passo = passo;
    // Back up to the top: the table runs down the left side, beside the amount already printed.
    Posizione = 24;
    r_.FontName("Courier New");
    r_.FontSize(static_cast<int16_t>(carattere_.Punti));
    r_.backColor(0xFFFFFF);

    // A system without a guarantee code counts as code 5; a plain column system has none.
    if (s.CodiceSistema == 0) s.CodiceSistema = 5;
    // Written into the system itself, not a copy, so the code outlives the listing. Below it
    // decides whether the coverage row appears.
    if (s.DescrizioneSistema == "Sistema Colonnare") s.CodiceSistema = 0;

    // Pads to 50 characters so that the right bars stand one under the other.
    auto riga = [this](const std::string& testo) { Stampa(Riempi(testo, 50) + "|"); };
    const std::string regola = " " + std::string(50, '-');
    Stampa(regola);
    riga(" | Concorso N.------------" + TestoConSegno(v.NumeroConcorso));
    const std::string tipo = " | Tipo di sistema:------- ";
    const std::string& descrizione = s.DescrizioneSistema;
    if (descrizione.rfind("Ortogonale", 0) == 0) {
        std::string parte;
        const auto caratteri = CaratteriTesto(descrizione);
        // Skips the 10 letters of "Ortogonale" and takes up to 16 characters after them. The
        // label's 27, the 7 of "Ridotto" and these 16 make 50, which puts the bar in line with the
        // other rows. It counts characters, not bytes, so no letter is cut in half.
        for (std::size_t i = 10; i < caratteri.size() && i < 26; ++i) parte += caratteri[i];
        Stampa(tipo + "Ridotto" + parte + "|");
    } else if (Lunghezza(descrizione) < 21) {
        riga(tipo + descrizione);
    } else {
        // A description of 21 characters or more might reach the bar's place, so it is printed
        // whole and without one.
        Stampa(tipo + descrizione);
    }
    riga(" | Nome sistema:---------- " + s.NomeSistema);
    riga(" | Numeri in gioco:-------" + TestoConSegno(n));
    riga(" | Fisse in gioco:--------" + TestoConSegno(fisse));
    riga(" | Colonne integrali:-----" + TestoConSegno(integrali));
    riga(" | Colonne condizionate:--" + TestoConSegno(s.NumColonneCondizionate));
    riga(" | Colonne ridotte:-------" + TestoConSegno(s.NumColonneRidotte));
    riga(" | Garanzia di vincite:---" + TestoConSegno(garanzia));
    riga(" | Costo sistema:--------- Euro   " + s.CostoSistemaTesto);
    // Every EuroNumero stands inside the table: a list that would run past its
    // right bar goes on in the next row, under its first number.
    const std::string testaEuro = " | EuroNumeri  In Gioco --";
    std::string euro = testaEuro;
    for (const std::string& numero : VociEuroNumeri(s_)) {
        // Measured before the number is added, so an entry is never split. The label takes 26
        // characters and leaves 24: with entries of three characters, eight fit and the ninth
        // opens a new row.
        if (Lunghezza(euro + numero) > 50) {
            riga(euro);
            euro = " |" + std::string(Lunghezza(testaEuro) - 2, ' ');
        }
        euro += numero;
    }
    // Prints the last row, or the label alone when the system has no EuroNumeri.
    riga(euro);
    // Both counts must be above 0, which also keeps the division below from having a zero divisor:
    // 1000 represented columns over 100 reduced ones give a factor of 10.
    if (s.NumColonneRappresentate > 0 && s.NumColonneRidotte > 0) {
        riga(" | Colonne Rappresentate:-" + TestoConSegno(s.NumColonneRappresentate) + "  Su " +
             TestoConSegno(s.NumColonneCondizionate));
        riga(" | Fattore di riduzione:-- " +
             FattoreTabulato(static_cast<float>(s.NumColonneRappresentate) / static_cast<float>(s.NumColonneRidotte)));
    }
    // The code set to 0 above for a "Sistema Colonnare" drops this row.
    if (s.CodiceSistema >= 1 && s.CodiceSistema <= 5) {
        char b[32];
        // %g leaves out useless zeros: 87.5 stays "87.5" and 100 is "100", not "100.000000".
        std::snprintf(b, sizeof b, "%g", static_cast<double>(s.CoperturaPercento));
        riga(" | Copertura Sistema:-----" + std::string(s.CoperturaPercento < 0 ? "" : " ") + b + "%");
    }
    Stampa(regola);
}

void Tabulato::NumeriInGioco() {
    const SistemaCorrente& s = s_;
    StampaTrattino();
    Stampa("      <<--  Numeri in gioco  -->>", 1);
    for (int riga = 0; riga < 5; ++riga) {
        std::string t = "    ";
        // Rows of ten, 1..10 down to 41..50. A number that is not in play still gets its cell, so
        // each number keeps its place in the grid.
        for (int n = riga * 10 + 1; n <= riga * 10 + 10; ++n) t += CellaNumero(n, s.StatoNumeri[n] >= 1);
        Stampa(t);
    }
    // The heading and the row of fixed numbers appear only when there is at least one.
    if (s.ContaNumeriFissi() > 0) {
        Stampa("");
        Stampa("     <<--  Fisse  -->>", 1);
        std::string t = "    Fisse: ";
        for (int n = 1; n <= 50; ++n)
            if (s.StatoNumeri[n] == NumeroCapogioco) t += TestoConSegno(n);
        Stampa(t);
    }
}

// ---------------------------------------------------------------- conditions

void Tabulato::SezioneCondizioni() {
    // Prints the conditions that are switched on, grouped by the shape of their data: lists of
    // values, lists with separate cells, ranges, then the tables. The headings above the first
    // group are printed even when nothing is active.
    const TabelleCondizioni& t = condizioni_;
    const TabelleFisse& f = tabelle_;
    auto attiva = [&t](int id) { return t.CondAttiva[static_cast<std::size_t>(id)] == 1; };
    StampaTrattino();
    Stampa("                    <<-- Condizioni -->>   <<- Recupero condizioni-->>", 1);

    for (int id = 1; id <= 64; ++id) {
        // Ids 51 to 61 are left for the "Pari Dispari" block further down, which has a heading of
        // its own.
        if ((id > 50 && id < 62) || !attiva(id)) continue;
        ValoriCondizione v = Valori(t.StatiValori[static_cast<std::size_t>(id)], 0, 5);
        v.Livelli = Livelli(t.LivelliValori[static_cast<std::size_t>(id)], 0, 5);
        Righe(ListaValori(f, CampoNome(nomi_, id), v, "   |", 43));
    }

    if (attiva(CondSommaUnitaDecineDiff)) {
        StampaTrattino();
        ValoriCondizione v = Valori(t.StatiDecineUnitaDiff, 0, 10);
        v.Livelli = Livelli(t.LivelliDecineUnitaDiff, 0, 10);
        Righe(ListaValori(f, CampoNome(nomi_, 80), v, "|", 46));
    }

    bool schemi = false;
    // Looks through the whole group first, so that the heading is not printed over nothing.
    for (int id = 51; id <= 61; ++id) schemi = schemi || attiva(id);
    if (schemi) {
        StampaTrattino();
        Stampa("Pari Dispari", 2);
        for (int id = 51; id <= 61; ++id) {
            if (!attiva(id)) continue;
            ValoriCondizione v = Valori(t.StatiValori[static_cast<std::size_t>(id)], 0, 5);
            v.Livelli = Livelli(t.LivelliValori[static_cast<std::size_t>(id)], 0, 5);
            Righe(ListaSeparata(f, CampoNome(nomi_, id), v, " |", 6));
        }
    }

    if (attiva(CondRitardoSommaAmbata)) {
        StampaTrattino();
        // Name 141 and level 41 keep to the rule used further down, where the level of a list
        // stands at its id minus 100.
        Righe(ListaIntervalli(f, CampoNome(nomi_, 141), Valori(t.StatiRitardoAmbata, 0, 210).Stati, 0, 13,
                              t.LivelliCondizioni[41]));
    }

    BloccoRitardi(true);
    BloccoRitardi(false);
    LineeCifreResti();
    BloccoPicchetto();
    ListeValori();
}

// One routine for two tables of the same build: each row has eight limits, as four Min and Max
// pairs, and one level. They differ in source, labels, number of rows and width of the cells.
void Tabulato::BloccoRitardi(bool ambi) {
    const TabelleCondizioni& t = condizioni_;
    if (t.CondAttiva[ambi ? CondRitardoAmbi : CondRitardiVariNumeri] != 1) return;
    TrattinoConRighe(12);
    Stampa(ambi ? "<<--  Ritardo Ambi  -->>" : "<<--  Ritardi Vari  -->>", 2);
    static const char* const EtichetteAmbi[] = {
        "  Ritardo Totale Ambo | ", "  Ritardo Ambo N° 1 2 | ", "  Ritardo Ambo N° 1 3 | ", "  Ritardo Ambo N° 1 4 | ",
        "  Ritardo Ambo N° 1 5 | ", "  Ritardo Ambo N° 2 3 | ", "  Ritardo Ambo N° 2 4 | ", "  Ritardo Ambo N° 2 5 | ",
        "  Ritardo Ambo N° 3 4 | ", "  Ritardo Ambo N° 3 5 | ", "  Ritardo Ambo N° 4 5 | "};
    static const char* const EtichetteVari[] = {"  Ritaro Usciti       | ", "  Ritardo Frequenza   | ",
                                                "  Ritardo             | ", "  Ritardo Max         | ",
                                                "  Ritardo Ciclo       | ", "  Ritardo %Usciti     | "};
    std::vector<std::string> righe;
    righe.push_back(Spazi(22) + "| " +
                    (ambi ? "Min  Max  Min  Max  Min  Max  Min  Max  L |"
                          : " Min   Max   Min   Max   Min   Max   Min   Max  L |"));
    // The last row's index: 11 rows for the pairs of numbers, 6 for the other delays, one for each
    // label above.
    const int ultima = ambi ? 10 : 5;
    for (int riga = 0; riga <= ultima; ++riga) {
        std::array<std::string, 9> limiti;
        // Limits count from 1, so element 0 stays empty. A limit of 0 or less is not set and
        // leaves its text empty.
        for (int k = 1; k <= 8; ++k) {
            if (ambi) {
                const int32_t v = t.IntervalliRitardoAmbo[static_cast<std::size_t>(riga)][static_cast<std::size_t>(k)];
                if (v > 0) limiti[static_cast<std::size_t>(k)] = std::to_string(v);
            } else {
                const int64_t v = t.IntervalliRitardiVari[static_cast<std::size_t>(riga)][static_cast<std::size_t>(k)];
                if (v > 0) limiti[static_cast<std::size_t>(k)] = TestoDecimillesimi(v);
            }
        }
        const int64_t livello = ambi ? t.LivelliRitardoAmbo[static_cast<std::size_t>(riga)]
                                     : t.LivelliRitardiVari[static_cast<std::size_t>(riga)];
        // Called for its check alone: a level outside 0..40 ends the listing with error 9 before
        // it is used to make the row.
        Indice(livello, 0, 40);
        // The width, 4 or 5, matches the heading, whose Min and Max stand 5 or 6 characters apart
        // with the gap. Change the two together.
        righe.push_back(std::string(ambi ? EtichetteAmbi[riga] : EtichetteVari[riga]) +
                        CelleIntervalli(tabelle_, limiti, ambi ? 4 : 5, livello));
    }
    // Printed only when all the rows are ready, so a bad level in the last row does not leave half
    // a table behind.
    Righe(righe);
    TrattinoConRighe(16);
}

void Tabulato::LineeCifreResti() {
    const TabelleCondizioni& t = condizioni_;
    const TabelleFisse& f = tabelle_;
    auto attiva = [&t](int id) { return t.CondAttiva[static_cast<std::size_t>(id)] == 1; };
    if (attiva(CondNumeroDiCifre)) {
        StampaTrattino();
        ValoriCondizione v = Valori(t.StatiNumeroCifre, 0, 10);
        v.Livelli = Livelli(t.LivelliNumeroCifre, 0, 10);
        Righe(ListaValori(f, CampoNome(nomi_, 110), v, "|", 46));
    }
    // Printed whether or not a condition follows, unlike the rules below, which first look for an
    // active id.
    StampaTrattino();
    for (int id = 88; id <= 97; ++id) {
        if (!attiva(id)) continue;
        // The tables for this group count from 0 while the ids start at 88, so id 88 reads row 0
        // and id 97 row 9.
        const auto k = static_cast<std::size_t>(id - 88);
        ValoriCondizione v = Valori(t.StatiPosizioneCifra[k], 0, 9);
        v.Livelli = Livelli(t.LivelliPosizioneCifra[k], 0, 9);
        Righe(ListaValori(f, CampoNome(nomi_, id), v, "|", 44, true));
    }
    bool presenze = false, resti = false;
    for (int id = 131; id <= 140; ++id) presenze = presenze || attiva(id);
    for (int id = 100; id <= 107; ++id) resti = resti || attiva(id);
    if (presenze) StampaTrattino();
    for (int id = 131; id <= 140; ++id) {
        if (!attiva(id)) continue;
        const auto c = static_cast<std::size_t>(id - 131);
        ValoriCondizione v = Valori(t.StatiPresenzaCifra[c], 0, 7);
        v.Livelli = Livelli(t.LivelliPresenzaCifra[c], 0, 6);
        Righe(ListaSeparata(f, CampoNome(nomi_, id), v, "|", 7));
    }
    if (resti) StampaTrattino();
    for (int id = 100; id <= 107; ++id) {
        if (!attiva(id)) continue;
        const ValoriCondizione v = Valori(t.StatiResti[static_cast<std::size_t>(id - 100)], 0, 10);
        // One id, three places: id 103 has its states in row 3, its name at 73 and its level at 3.
        // Here the level belongs to the whole condition, not to the single values.
        Righe(ListaSeparata(f, CampoNome(nomi_, id - 30), v, "|", 0, t.LivelliCondizioni[static_cast<std::size_t>(id - 100)]));
    }
    for (int id = 111; id <= 114; ++id) {
        if (!attiva(id)) continue;
        StampaTrattino();
        // StatiSomma counts from 1, hence id - 110, while the level keeps to id - 100: id 111
        // reads row 1 and level 11.
        Righe(ListaIntervalli(f, CampoNome(nomi_, id), Valori(t.StatiSomma[static_cast<std::size_t>(id - 110)], 0, 240).Stati,
                              0, 10, t.LivelliCondizioni[static_cast<std::size_t>(id - 100)]));
    }
    for (int id = 128; id <= 130; ++id) {
        if (!attiva(id)) continue;
        StampaTrattino();
        Righe(ListaIntervalli(f, CampoNome(nomi_, id),
                              Valori(t.StatiSommaDecUnita[static_cast<std::size_t>(id - 128)], 0, 59).Stati, 0, 13,
                              t.LivelliCondizioni[static_cast<std::size_t>(id - 100)]));
    }
}

// ---------------------------------------------------------------- band table

void Tabulato::RecordBanda(const std::string& titolo, const std::vector<int>& numeri,
                           const std::array<std::string, 6>& celle, const std::string& intestazione) {
    for (std::string& g : gruppo_) g.clear();
    for (std::size_t i = 0; i < numeri.size(); ++i) gruppo_[2 + i % 5] += CellaBanda(numeri[i]);
    std::size_t j = 0;
    if (!numeri.empty()) {
        // The widest line plus one blank sets the width of the numbers' part: seven numbers make
        // lines of at most 6 characters, so 7. Padding them all alike is what lines the cells up.
        // Without numbers nothing is padded.
        for (int l = 2; l <= 6; ++l) j = std::max(j, Lunghezza(gruppo_[static_cast<std::size_t>(l)]));
        ++j;
    }
    gruppo_[0] = titolo;
    for (std::string& g : gruppo_) g = Riempi(g, j);
    for (std::size_t v = 0; v < 6; ++v) gruppo_[1 + v] += celle[v];
    if (static_cast<int>(Lunghezza(banda_[2]) + Lunghezza(gruppo_[2])) > larghezza_) {
        StampaBanda();
        TrattinoConRighe(12);
    }
    // Added after the padding, so the heading begins exactly above the cells.
    gruppo_[0] += intestazione;
    for (std::size_t k = 0; k < 7; ++k) {
        banda_[k] += gruppo_[k];
        gruppo_[k].clear();
    }
}

// Prints the title line and the six values, then empties the band, so the next record starts from
// the left edge.
void Tabulato::StampaBanda() {
    Stampa("  |" + banda_[0]);
    for (int v = 0; v <= 5; ++v) Stampa(std::to_string(v) + " |" + banda_[static_cast<std::size_t>(1 + v)]);
    for (std::string& b : banda_) b.clear();
}

void Tabulato::ChiudiBande() {
    // Nothing has been gathered since the last print, so there is no band to close.
    if (banda_[2].empty()) return;
    StampaBanda();
    TrattinoConRighe(16);
}

// Each row of the table becomes one record in the bands: its numbers, and for the values 1 to 5
// four limits and a level. The cell of value 0 stays empty.
void Tabulato::BloccoPicchetto() {
    const TabelleCondizioni& t = condizioni_;
    if (t.CondAttiva[CondSommaPicchetto] != 1) return;
    TrattinoConRighe(12);
    Stampa("<<--  Somma Picchetto  -->>", 2);
    Stampa("");
    // Must be set before the first RecordBanda, which measures against it. The bands are shared
    // with BloccoColonneFiltro, so they are emptied here too.
    larghezza_ = LarghezzaBanda(carattere_.Punti);
    for (std::string& b : banda_) b.clear();
    const int righe = Indice(t.NumRighePicchetto, 0, MaxRighePicchetto);
    for (int r = 1; r <= righe; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        std::vector<int> numeri;
        for (int n = 1; n <= 50; ++n)
            if (t.NumeriRighePicchetto[ri][static_cast<std::size_t>(n)]) numeri.push_back(n);
        std::array<std::string, 6> celle;
        for (int q = 1; q <= 5; ++q) {
            std::string cella;
            for (int b = 0; b <= 3; ++b) {
                // The limits lie in one flat row, five for each step of `b`: for q = 2 and b = 3
                // the index is 16. Along a cell they read Min, Max, Min, Max.
                const std::string campo = TestoCentesimiTabulato(t.IntervalliPicchetto[ri][static_cast<std::size_t>(b * 5 + q - 1)]);
                const std::string pieno = Riempi(campo, 4);
                // The first three fields are five characters wide; the fourth also carries the
                // level and the bar. Without a fourth limit the level is replaced by blanks, so
                // both forms must keep the same width.
                if (b < 3)
                    cella += campo.empty() ? std::string(".... ") : pieno + " ";
                else
                    cella += campo.empty() ? std::string("....   |")
                                           : pieno + "-" + SiglaLivello(tabelle_, t.LivelliPicchetto[ri][static_cast<std::size_t>(q)]) + "|";
            }
            celle[static_cast<std::size_t>(q)] = cella;
        }
        // PicchettoRiga counts from 0 and the other tables of the block from 1, hence ri - 1. The
        // title joins number and kind, as in "3Somma".
        RecordBanda(std::to_string(r) + (t.PicchettoRiga[ri - 1] == 0 ? "Somma" : "Picch"), numeri, celle,
                    "Min  Max  Min  Max  L |");
    }
    ChiudiBande();
}

void Tabulato::ListeValori() {
    const TabelleCondizioni& t = condizioni_;
    // `stati` must begin at the value `da`, because its first element is taken as that value. The
    // tables with `da` 1 have no use for their element 0, so the calls below skip it in both
    // places.
    auto lista = [&](int id, const std::vector<int>& stati, int da) {
        if (t.CondAttiva[static_cast<std::size_t>(id)] != 1) return;
        StampaTrattino();
        Righe(ListaIntervalli(tabelle_, CampoNome(nomi_, id), stati, da, 13,
                              t.LivelliCondizioni[static_cast<std::size_t>(id - 100)]));
    };
    for (int id = 125; id <= 127; ++id) lista(id, Valori(t.StatiBaricentro[static_cast<std::size_t>(id - 124)], 0, 50).Stati, 0);
    for (int id = 115; id <= 118; ++id) lista(id, Valori(t.StatiDistanza[static_cast<std::size_t>(id - 114)], 1, 50).Stati, 1);
    for (int id = 119; id <= 123; ++id) lista(id, Valori(t.StatiCasella[static_cast<std::size_t>(id - 118)], 1, 50).Stati, 1);
    // Offsets as above: id 145 reads table 1, id 154 table 10, and their levels stand at 45 and
    // 54.
    for (int id = 145; id <= 154; ++id)
        lista(id, Valori(t.StatiDistanzaTraNumeri[static_cast<std::size_t>(id - 144)], 1, 50).Stati, 1);
}

// ---------------------------------------------------------------- links, filter columns, frames, levels

void Tabulato::BloccoLink(bool punti) {
    // Serves both links and points frames, which have the same layout: for each one in use its
    // members, two to a line, and its limits, then the totals.
    const TabelleCondizioni& t = condizioni_;
    StampaTrattino();
    Stampa(punti ? "        <<-- Punti tra Condizione -->>" : "           <<-- Link Condizione -->>", 1);
    const std::string separatore = "    |" + std::string(37, '-') + "|";
    for (int l = 1; l <= NumLink; ++l) {
        const auto li = static_cast<std::size_t>(l);
        if ((punti ? t.QuadroPuntiInUso[li] : t.LinkInUso[li]) != 1) continue;
        Stampa(" ");
        Stampa((punti ? "              Quadro --> N° =" : "               Link --> N° =") + TestoConSegno(l));
        std::string riga;
        bool primo = true;
        for (int id = 1; id <= 130; ++id) {
            const int16_t membro = punti ? t.CondizioniQuadroPunti[li][static_cast<std::size_t>(id)]
                                         : t.CondizioniLink[li][static_cast<std::size_t>(id)];
            // Only a value above 0 makes the condition a member.
            if (membro <= 0) continue;
            if (primo) {
                // The first name of a pair waits in `riga` until the second arrives and completes
                // the line. With three members the third is left waiting and is printed after the
                // loop.
                riga = CampoNome(nomi_, VoceNome(id));
            } else {
                Stampa(riga + "    " + nomi_[static_cast<std::size_t>(VoceNome(id))]);
                riga.clear();
            }
            primo = !primo;
        }
        if (!riga.empty()) Stampa(riga);
        const auto& limiti = punti ? t.PuntiIndovinatiQuadro : t.ErroriAmmessiLink;
        // Row 0 of the limits holds the minimum and row 1 the maximum.
        Stampa("             Min.=" + TestoConSegno(limiti[0][li]) + "   Max." + TestoConSegno(limiti[1][li]));
        Stampa(separatore);
    }
    // The errors allowed across all the links have no counterpart for the points frames.
    if (!punti)
        Stampa("  ERRORI AMMESSI TRA TUTTE LE Link --> Da=" + TestoConSegno(t.ErroriTraLinkDa) + " A=" +
               TestoConSegno(t.ErroriTraLinkA));
    Stampa("  Link SBAGLIATI --> Da=" + TestoConSegno(punti ? t.QuadriPuntiSbagliatiDa : t.LinkSbagliatiDa) + " A=" +
           TestoConSegno(punti ? t.QuadriPuntiSbagliatiA : t.LinkSbagliatiA));
    Stampa(separatore);
}

void Tabulato::BloccoColonneFiltro() {
    const TabelleCondizioni& t = condizioni_;
    TrattinoConRighe(12);
    Stampa("<<--  Colonne filtro AND  -->>", 2);
    Stampa("");
    larghezza_ = LarghezzaBanda(carattere_.Punti);
    for (std::string& b : banda_) b.clear();
    const int colonne = Indice(t.NumColonneFiltro, 0, MaxColonneFiltro);
    // The columns count from 1, so each table needs one element more than there are columns: 3
    // columns need 4. A shorter table ends the listing with error 9 instead of being read past its
    // end.
    if (static_cast<int64_t>(t.NumeriColonneFiltro.size()) <= colonne ||
        static_cast<int64_t>(t.PuntiColonneFiltro.size()) <= colonne ||
        static_cast<int64_t>(t.ConsecutiviColonneFiltro.size()) <= colonne)
        throw ErroreTabulato(9);
    for (int c = 1; c <= colonne; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        std::vector<int> numeri;
        for (int n = 1; n <= 50; ++n)
            if (t.NumeriColonneFiltro[ci][static_cast<std::size_t>(n)]) numeri.push_back(n);
        std::array<std::string, 6> celle;
        for (int v = 0; v <= 5; ++v) {
            const auto vi = static_cast<std::size_t>(v);
            const std::string cifra = std::to_string(v);
            std::string& cella = celle[vi];
            // First half of the cell, the points: "3... " when the value is admitted, dots when it
            // is excluded, and ".3" with the level's mark when it can be recovered. Any other
            // state adds nothing.
            switch (t.PuntiColonneFiltro[ci][vi]) {
            case ValorePresenza: cella += cifra + "... "; break;
            case ValoreRecupero: cella += "." + cifra + SiglaLivello(tabelle_, t.LivelliColonneFiltro[0][ci][vi]) + " "; break;
            case ValoreEscluso: cella += ".... "; break;
            default: break;
            }
            // Second half, the consecutive numbers, in the same notation but closed by the bar.
            // The heading "pr   cr  |" below names the two halves.
            switch (t.ConsecutiviColonneFiltro[ci][vi]) {
            case ValorePresenza: cella += cifra + "...|"; break;
            case ValoreRecupero: cella += "." + cifra + SiglaLivello(tabelle_, t.LivelliColonneFiltro[1][ci][vi]) + "|"; break;
            case ValoreEscluso: cella += "....|"; break;
            default: break;
            }
        }
        RecordBanda(std::to_string(c), numeri, celle, "pr   cr  |");
    }
    ChiudiBande();
    for (int k = 0; k <= 5; ++k) {
        const auto ki = static_cast<std::size_t>(k);
        // A maximum at or above UgualiSenzaLimite means no limit, and its line is left out.
        if (t.PuntiUgualiMax[ki] < UgualiSenzaLimite)
            Stampa("Somma Punti Uguali       " + std::to_string(k) + " | Min:" + TestoConSegno(t.PuntiUgualiMin[ki]) +
                   " Max " + TestoConSegno(t.PuntiUgualiMax[ki]) + " Colonne Filtro");
        if (t.ConsecutiviUgualiMax[ki] < UgualiSenzaLimite)
            Stampa("Somma Consecutivi Uguali " + std::to_string(k) + " | Min:" +
                   TestoConSegno(t.ConsecutiviUgualiMin[ki]) + " Max " + TestoConSegno(t.ConsecutiviUgualiMax[ki]) +
                   " Colonne Filtro");
    }
}

void Tabulato::QuadriAndOr() {
    const TabelleCondizioni& t = condizioni_;
    // Gathered first, so that a system without active frames gets no heading.
    std::vector<int> attivi;
    for (int f = 1; f <= NumQuadri; ++f)
        if (t.QuadriAttivi[static_cast<std::size_t>(f)] == 1) attivi.push_back(f);
    if (attivi.empty()) return;
    StampaTrattino();
    Stampa("<<--  Colonne Filtro OR  AND -->>", 2);
    using Righe10 = std::array<std::string, 10>;
    Righe10 blocco, banda;
    int larghezza = LarghezzaBanda(carattere_.Punti);
    // Prints the title line first, although it is the last in the array, then empties the band and
    // asks for room for the next one.
    auto stampaBanda = [&] {
        Stampa("  |" + banda[9]);
        for (int h = 0; h <= 5; ++h) Stampa(std::to_string(h) + " |" + banda[static_cast<std::size_t>(h)]);
        for (std::string& b : banda) b.clear();
        TrattinoConRighe(12);
    };
    int and_ = 0, or_ = 0;
    for (int f : attivi) {
        const auto fi = static_cast<std::size_t>(f);
        const bool logicaAnd = t.LogicaQuadri[fi] == 1;
        (logicaAnd ? and_ : or_) += 1;
        const std::string limiti = " (Col Indov. Min=" + TestoConSegno(t.IndovinateMin[fi]) + " Max=" +
                                   TestoConSegno(t.IndovinateMax[fi]) + ") (Punti Tra Min=" +
                                   TestoConSegno(t.PuntiTraMin[fi]) + " Max=" + TestoConSegno(t.PuntiTraMax[fi]) + ")";
        larghezza = LarghezzaBanda(carattere_.Punti);
        StampaTrattino();
        for (std::string& b : blocco) b.clear();
        for (std::string& b : banda) b.clear();
        int r = 0;
        // Keeps the frame's title and limits together with the start of its table: both are
        // printed under this request, which is then withdrawn.
        RigheBlocco = 12;
        const int colonne = Indice(t.NumColonneQuadri[fi], 0, MaxColonneQuadro);
        Stampa("(Quadro " + tabelle_.NomiQuadri[fi] + ") (N°Col =" + TestoConSegno(colonne) + ") (Logica Quadro=" +
               (logicaAnd ? "AND" : "OR") + ")");
        Stampa(limiti);
        RigheBlocco = 0;
        if (colonne > 0 && static_cast<int64_t>(t.NumeriQuadro[fi].size()) <= colonne) throw ErroreTabulato(9);
        for (int c = 1; c <= colonne; ++c) {
            const auto ci = static_cast<std::size_t>(c);
            int conta = 0;
            for (int n = 1; n <= 50; ++n) {
                if (!t.NumeriQuadro[fi][ci][static_cast<std::size_t>(n)]) continue;
                ++conta;
                r = r == 5 ? 1 : r + 1;
                blocco[static_cast<std::size_t>(r)] += CellaBanda(n);
            }
            blocco[9] = std::to_string(c);
            const std::size_t w = conta <= 6 ? 4 : static_cast<std::size_t>(3 * ((conta + 5) / 6));
            for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 9u}) blocco[i] = Riempi(blocco[i], w);
            // Three characters close each line, the value if it is admitted or a blank if not,
            // then the bar. The title line gets three as well, below, so that its bar falls in the
            // same place.
            for (int h = 0; h <= 5; ++h)
                blocco[static_cast<std::size_t>(h)] +=
                    t.PresenzeQuadri[fi][ci][static_cast<std::size_t>(h)] ? " " + std::to_string(h) + "|" : std::string("  |");
            // As in RecordBanda, the width is tested before the column is joined, so no column is
            // cut in two.
            if (static_cast<int>(Lunghezza(banda[1]) + Lunghezza(blocco[1])) > larghezza) stampaBanda();
            blocco[9] += "  |";
            for (std::size_t i = 0; i < 10; ++i) {
                banda[i] += blocco[i];
                blocco[i].clear();
            }
        }
        // The last band of the frame is usually not full and is printed here; the next frame then
        // starts with an empty one.
        if (!banda[1].empty()) stampaBanda();
    }
    Stampa("  Quadri In AND Inseriti =" + TestoConSegno(and_));
    if (or_ >= 1) {
        StampaTrattino();
        Stampa("  Quadri In OR Inseriti =" + TestoConSegno(or_));
        std::string riga = "  Quadri In OR da Indovinare = ";
        // Starts from 0, because guessing none of the OR frames is also a choice that can be
        // ticked.
        for (int k = 0; k <= NumQuadri; ++k)
            if (t.QuadriInOrDaIndovinare[static_cast<std::size_t>(k)] == 1) riga += TestoConSegno(k);
        Stampa(riga);
    }
}

void Tabulato::SezioniLivelli() {
    const TabelleCondizioni& t = condizioni_;
    int64_t fuori = 0;
    const ConteggioLivelli inseriti = ContaLivelliInseriti(t, &fuori);
    // Levels that fall outside the table are counted apart; a single one ends the listing with
    // error 9 before anything of this section is printed.
    if (fuori > 0) throw ErroreTabulato(9);
    bool inUso = false;
    for (int l = 1; l <= NumLivelli; ++l) inUso = inUso || inseriti[static_cast<std::size_t>(l)] > 0;
    // If no condition uses a level, the whole section is left out, the mixed levels included.
    if (!inUso) return;
    StampaTrattino();
    Stampa("          <<--  Impostazioni Livelli  -->>");
    Stampa("                    Min.  Max.   Ins.");
    for (int l = 1; l <= NumLivelli; ++l) {
        const auto li = static_cast<std::size_t>(l);
        // A level is skipped only when its minimum, its maximum and its count are all 0 or less,
        // so one with limits but no use is still shown.
        if (t.LivelliMin[li] <= 0 && t.LivelliMax[li] <= 0 && inseriti[li] <= 0) continue;
        Stampa(Riempi("            Liv. " + NomeLivello(l), 20) + TestoConSegno(t.LivelliMin[li]) + "    " +
               TestoConSegno(t.LivelliMax[li]) + "     " + TestoConSegno(inseriti[li]));
    }
    StampaTrattino();
    Stampa("          <<--    Livelli Mescolati   -->>");
    Stampa("     Livelli        Min.  Max");
    for (int i = 1; i <= NumLivelli; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        std::string riga = "(" + (i == 10 ? std::string("10") : TestoConSegno(i)) + ") ";
        for (int j = 1; j <= NumLivelli; ++j)
            if (t.LivelliMescolati[static_cast<std::size_t>(j)][ii] == 1) riga += tabelle_.SigleLivelli[static_cast<std::size_t>(j)];
        // The number in brackets already takes five characters, so a row this short is passed
        // over.
        if (Lunghezza(riga) <= 6) continue;
        Stampa(Riempi(riga, 20) + TestoConSegno(t.LivelliMescolatiMin[ii]) + "    " +
               TestoConSegno(t.LivelliMescolatiMax[ii]));
    }
    StampaTrattino();
}

// ---------------------------------------------------------------- the columns

bool Tabulato::ElencaColonneTabulato(Domande& d, bool soloColonne) {
    // Lists the columns in blocks, five to a slip, each column read from top to bottom. Answers
    // false only when TraBlocchi asks to stop; having nothing to list counts as done.
    ModoColonne = true;
    const SistemaCorrente& s = s_;
    int64_t conta = ColonneTabulato(s);
    if (conta <= 0) return true;
    // The notice is about the store's capacity, so it comes before the count is lowered to the
    // rows really held, which happens without a message.
    const int32_t massimo = s.Colonne.MaxColonne();
    if (conta > massimo) {
        d.Avviso(NuovoMessaggio(ModoAvvisoOk, "Troppe Colonne...!",
                                {"", "Verranno visualizzate solamente", "N° Colonne" + TestoConSegno(massimo), ""}));
        conta = massimo;
    }
    // Counters may outrun the store (a column file shorter than its header):
    // only the rows the store holds are listed.
    conta = std::min<int64_t>(conta, s.NumColonneInMemoria);
    if (conta <= 0) return true;
    if (soloColonne) {
        // The 9-point cut makes room for the blocks' lines; the title stays whole.
        ModoColonne = false;
        Stampa("Nome = " + s.NomeSistema + "   Colonne N° =" + TestoConSegno(conta), 2);
        ModoColonne = true;
    }

    const int perBlocco = carattere_.ColonneBlocco;
    // Five columns take 16 characters, three each and a bar, and the bar on the left adds one:
    // blocks of 25 columns get 81 dashes, blocks of 35 get 113. The blocks' size must stay a
    // multiple of 5 for this to hold.
    const std::string regola = " " + std::string(static_cast<std::size_t>(1 + 16 * perBlocco / 5), '-');
    int64_t schedina = 1;
    for (int64_t inizio = 1; inizio <= conta; inizio += perBlocco) {
        // The last block may be shorter: with 60 columns in blocks of 25, the third holds 10.
        const int64_t k = std::min<int64_t>(perBlocco, conta - inizio + 1);
        Stampa(regola);
        std::string riga = " |";
        // Rounds up, so 7 columns get two headings, the second over an incomplete slip. `schedina`
        // is not reset between blocks, which numbers the slips through the whole listing.
        for (int64_t sc = 0; sc < (k + 4) / 5; ++sc, ++schedina) {
            const int64_t n = schedina;
            // Digits and blanks together make five characters, 1 and 4 for slip 7, 3 and 2 for
            // slip 123, so the heading stays as wide as the five columns under it, up to 99999.
            const std::size_t spazi = n < 10 ? 4 : n < 100 ? 3 : n < 1000 ? 2 : n < 10000 ? 1 : 0;
            riga += "  Sch. N°" + TestoConSegno(n) + Spazi(spazi) + "|";
        }
        // The heading and the five rows below it are six lines. Asking for all six here means that
        // the page cannot change between them.
        RigheBlocco = 6;
        Stampa(riga);
        RigheBlocco = 0;
        for (int pos = 0; pos < 5; ++pos) {
            std::string numeri = " |";
            for (int64_t i = 0; i < k; ++i) {
                // Each printed row takes the same position from every column of the block. Riga is
                // asked for rows starting from 1, as `inizio` does.
                const uint8_t* c = s.Colonne.Riga(static_cast<int32_t>(inizio + i));
                numeri += Riempi(TestoConSegno(c[pos]), 3);
                if (i % 5 == 4) numeri += "|";
            }
            Stampa(numeri);
        }
        if (inizio + perBlocco <= conta) {
            // Asked between blocks and not after the last. A stop leaves the list at the end of a
            // whole block, without the closing rule.
            if (TraBlocchi && TraBlocchi()) return false;
        } else {
            Stampa(regola);
        }
    }
    return true;
}

// Starts from a clean state: a cancellation, a recording name or a stop request left by an earlier
// run would otherwise act on the new listing.
void TabulatoAperto(StatoStampa& st) {
    st.AnteprimaTabulato = true;
    st.StampaARiposo();
    st.AzzeraRichiesta();
}

// Drops a cancellation, so that it does not stop the next print. The recording name and the
// request are left as they are.
void TabulatoChiuso(StatoStampa& st) {
    st.AzzeraAnnullamento();
    st.AnteprimaTabulato = false;
}

// The answer travels in the same field as the stop button's request, so AzzeraRichiesta clears
// both, and whichever is written last replaces the other.
void ConfermaStampaTabulato(StatoStampa& st) { st.StatoStampa = TabulatoDaStampare; }
void AnnullaTabulato(StatoStampa& st) { st.StatoStampa = TabulatoAnnullato; }
