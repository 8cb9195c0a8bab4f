/*
 * Moves the rows of an AND/OR frame between the editor's list, the condition tables and files, and
 * keeps the frame's limits and flags consistent. CompilaQuadro fills the list from the tables;
 * ConvalidaQuadro checks it and stores it back, while MemorizzaGriglia stores it unchecked for a
 * live recount. Both storing paths end in Memorizza, which rewrites the whole frame. Frames,
 * columns and OR counts are indexed from 1, except that slot 0 of the OR counts is a real choice.
 * Imports check capacity before they append to the list, and a recount brackets its work with
 * SospendiQuadriSenzaColonne and RipristinaQuadriAttivi.
 */
#include "core/conditions/QuadriAndOr.h"

#include <algorithm>

#include "core/archive/FileArchivio.h"
#include "core/app/TestoFile.h"
#include "core/system/Pronostico.h"
#include "core/system/SistemaCorrente.h"

namespace fs = std::filesystem;

namespace {

// Number x sits at bit x, so bit 0 stays unused by the numbers 1..50; the constant is 64 bits wide
// because a shift by 50 would not fit an int.
constexpr uint64_t Bit(int x) { return uint64_t{1} << x; }

// Brings a frame index into 1..NumQuadri, so an index out of range works on the nearest frame
// instead of reaching outside the arrays.
int Quadro(int f) { return std::clamp(f, 1, NumQuadri); }

// The value of the two characters at `p` as a list-input number: leading
// blanks skipped, reading stops at the first character that is not a digit.
int ValoreDueCaratteri(const std::string& riga, size_t p) {
    int v = 0;
    bool cifre = false;
    // Both " 7" and "7 " give 7, and two blanks or a position past the end give 0, which the
    // caller takes as the end of the line.
    for (size_t i = p; i < p + 2 && i < riga.size(); ++i) {
        const char c = riga[i];
        if (c == ' ' && !cifre) continue;
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        cifre = true;
    }
    return v;
}

// A numbers line of a frame file: two characters at a time, on by 4 after a
// two-digit value and by 5 after a one-digit one; a value 0 ends the line.
uint64_t NumeriRigaCar(const std::string& riga) {
    uint64_t numeri = 0;
    // In "5    12  30" the value 5 at position 0 moves on by 5 to "12", which moves on by 4 to
    // "30" at position 9.
    for (size_t p = 0; p < riga.size();) {
        const int v = ValoreDueCaratteri(riga, p);
        if (v == 0) break;
        // The test also protects the shift: two digits can reach 99, and shifting a 64-bit value
        // by 64 or more is undefined.
        if (v <= 50) numeri |= Bit(v);  // a number outside 1..50 is dropped
        p += v > 9 ? 4 : 5;
    }
    return numeri;
}

// Blanks are skipped, so a blank or empty line is accepted and gives a row without presences; any
// other character that is not a digit rejects the line.
std::optional<RigaValori> PresenzeRigaCar(const std::string& riga) {
    RigaValori p{};
    for (char c : riga) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return std::nullopt;
        if (c <= '5') p[static_cast<size_t>(c - '0')] = ValorePresenza;
    }
    return p;
}

}  // namespace

// ------------------------------------------------------------ the list

std::string TestoPresenze(const RigaFiltro& r) { return CifreStato(r.Punti, ValorePresenza); }

bool HaPresenze(const RigaFiltro& r) {
    return std::any_of(r.Punti.begin(), r.Punti.end(), [](uint8_t s) { return s == ValorePresenza; });
}

std::string TitoloQuadro(int quadro) {
    return "Quadro  = " + std::string(1, static_cast<char>('A' + Quadro(quadro) - 1)) +
           "       colonne filtro AND OR";
}

// The list is emptied first because the numbers are then added bit by bit with OR, and old bits
// would otherwise survive.
void CompilaQuadro(ElencoColonneFiltro& e, const TabelleCondizioni& t, int quadro) {
    const int f = Quadro(quadro);
    e.Svuota();
    const auto& numeri = t.NumeriQuadro[static_cast<size_t>(f)];
    // The stored count is bounded by the list's rows and by the rows really held in the numbers
    // table, whose row 0 is unused. An empty table gives -1, so no row is read.
    const int n = std::min({static_cast<int>(t.NumColonneQuadri[static_cast<size_t>(f)]), e.Righe(),
                            static_cast<int>(numeri.size()) - 1});
    for (int c = 1; c <= n; ++c) {
        RigaFiltro& r = e[c];
        for (int x = 1; x <= 50; ++x)
            if (numeri[static_cast<size_t>(c)][static_cast<size_t>(x)] == 1) r.Numeri |= Bit(x);
        for (size_t h = 0; h < 6; ++h)
            if (t.PresenzeQuadri[static_cast<size_t>(f)][static_cast<size_t>(c)][h] == 1) r.Punti[h] = ValorePresenza;
    }
}

// Stores one column without touching NumColonneQuadri: a caller that adds a column must update the
// count itself, as Memorizza does. A column outside 1..MaxColonneQuadro is ignored before anything
// grows.
void MemorizzaColonnaQuadro(TabelleCondizioni& t, int quadro, int c, const RigaFiltro& r) {
    const size_t f = static_cast<size_t>(Quadro(quadro));
    if (c < 1 || c > MaxColonneQuadro) return;
    auto& numeri = t.NumeriQuadro[f];
    // The numbers table grows on demand and never shrinks here; new rows in between start with no
    // numbers.
    if (numeri.size() < static_cast<size_t>(c) + 1) numeri.resize(static_cast<size_t>(c) + 1, RigaNumeri{});
    RigaNumeri& riga = numeri[static_cast<size_t>(c)];
    // All 51 cells are rewritten, so numbers of the column's previous content are cleared too;
    // cell 0 is always 0.
    for (int x = 0; x <= 50; ++x) riga[static_cast<size_t>(x)] = x >= 1 && (r.Numeri & Bit(x)) ? 1 : 0;
    for (size_t h = 0; h < 6; ++h) t.PresenzeQuadri[f][static_cast<size_t>(c)][h] = r.Punti[h] == ValorePresenza;
}

namespace {
// Replaces the frame's content entirely. The order matters: the old presences are cleared and the
// numbers table is sized to righe + 1 before the columns are written, so nothing of a longer
// earlier list remains beyond the new count.
void Memorizza(const ElencoColonneFiltro& e, int righe, TabelleCondizioni& t, int quadro) {
    const size_t f = static_cast<size_t>(Quadro(quadro));
    righe = std::clamp(righe, 0, std::min(e.Righe(), static_cast<int>(MaxColonneQuadro)));
    for (RigaValori& p : t.PresenzeQuadri[f]) p.fill(0);
    t.NumeriQuadro[f].assign(static_cast<size_t>(righe) + 1, RigaNumeri{});
    for (int c = 1; c <= righe; ++c) MemorizzaColonnaQuadro(t, quadro, c, e[c]);
    t.NumColonneQuadri[f] = righe;
}
}  // namespace

void MemorizzaGriglia(const ElencoColonneFiltro& e, int righe, TabelleCondizioni& t, int quadro) {
    Memorizza(e, righe, t, quadro);
}

// Scans the rows from 1 and writes to the tables only after the loop has accepted them all. An
// entirely empty list is valid and stores 0 columns, which clears the frame.
EsitoConvalidaQuadro ConvalidaQuadro(const ElencoColonneFiltro& e, TabelleCondizioni& t, int quadro) {
    EsitoConvalidaQuadro esito;
    const int ultima = e.UltimaPiena();
    int n = 0;
    for (int r = 1; r <= e.Righe(); ++r) {
        if (e[r].Vuota()) {
            // With rows 1, 2 and 4 filled, row 3 is empty while the last filled row is 4, so row 3
            // is refused; with only 1 and 2 filled, row 3 simply ends the list with n = 2.
            if (ultima > r) {
                esito.Valida = false;
                esito.Riga = r;
                esito.Rifiuto = MessaggioColonnaQuadroMancante(r);
                return esito;
            }
            break;
        }
        if (!HaPresenze(e[r])) {
            esito.Valida = false;
            esito.Riga = r;
            esito.Rifiuto = MessaggioPresenzeQuadroMancanti(r);
            return esito;
        }
        n = r;
    }
    Memorizza(e, n, t, quadro);
    esito.Colonne = n;
    return esito;
}

// Changes the tables even when it refuses: flags of frames without columns and marks above the
// count are already cleared when Rifiuto is set. A logic of 0 means OR.
EsitoQuadriInOr ControllaQuadriInOr(TabelleCondizioni& t) {
    EsitoQuadriInOr esito;
    for (size_t f = 1; f <= NumQuadri; ++f) {
        if (t.NumColonneQuadri[f] < 1) t.QuadriAttivi[f] = 0;
        else if (t.QuadriAttivi[f] == 1 && t.LogicaQuadri[f] == 0) ++esito.QuadriInOr;
    }
    const size_t n = static_cast<size_t>(esito.QuadriInOr);
    // With 3 OR frames the marks 4 to NumQuadri are cleared, since one cannot guess more frames
    // than there are.
    for (size_t k = n + 1; k <= NumQuadri; ++k) t.QuadriInOrDaIndovinare[k] = 0;
    bool scelto = false;
    // Slot 0 counts as an answer, none of the OR frames guessed, so the search starts there.
    // Without OR frames no mark is required.
    for (size_t k = 0; k <= n; ++k) scelto = scelto || t.QuadriInOrDaIndovinare[k] == 1;
    if (n > 0 && !scelto) esito.Rifiuto = MessaggioQuadriInOr(esito.QuadriInOr);
    return esito;
}

// ------------------------------------------------------------ the list tools' target

void DestinazioneQuadro::AvvisaStatiMancanti(Domande& d) const {
    if (FinestraSistemi) {
        Casella c;
        c.Icona = IconaCasella::Informazione;
        c.Titolo = "Colonne filtro:";
        c.Testo = "Inserisci le Colonne filtro da voler conseguire  grazie..!";
        d.MostraCasella(c);
    } else {
        d.Avviso(NuovoMessaggio(ModoAvvisoOk, "Colonne filtro:",
                                {"", "Inserisci le Colonne filtro da voler", "conseguire  grazie..!", ""}));
    }
}

// Only the window of systems and text files needs its own box; otherwise the base class's message
// is used.
void DestinazioneQuadro::AvvisaTroppeColonne(Domande& d, int totale) const {
    if (!FinestraSistemi) {
        ElencoDestinazione::AvvisaTroppeColonne(d, totale);
        return;
    }
    Casella c;
    c.Icona = IconaCasella::Informazione;
    c.Titolo = "Colonne filtro:";
    c.Testo = "Troppe colonne  N°=" + TestoConSegno(totale) + "\nMax 1000 colonne";
    d.MostraCasella(c);
}

void DestinazioneQuadro::AvvisaSistemaLungo(Domande& d, int righe) const {
    Casella c;
    c.Icona = IconaCasella::Informazione;
    c.Titolo = "Troppe Colonne :";
    c.Testo = "Sistema con troppe colonne" + TestoConSegno(righe) + "\nVerranno Caricate le prime = 1000 Colonne";
    d.MostraCasella(c);
}

// ------------------------------------------------------------ the two windows

int ColonneConPresenze(const ElencoColonneFiltro& e) {
    // Rows are numbered from 1, hence n + 1, and the bound is tested before the row is read. The
    // row's numbers are not looked at, only its presences.
    int n = 0;
    while (n < e.Righe() && HaPresenze(e[n + 1])) ++n;
    return n;
}

// Each column can give at most 5 points, so 3 columns give tops of 3 and 15, and a PuntiTraMax of
// 20 becomes 15. Since Min and Max of a pair are cut at the same top, a Min not above its Max
// stays so. A negative count is taken as 0.
LimitiQuadro AbbassaLimitiQuadro(TabelleCondizioni& t, int quadro, int colonne) {
    const size_t f = static_cast<size_t>(Quadro(quadro));
    LimitiQuadro l;
    l.MaxIndovinate = std::max(colonne, 0);
    l.MaxPunti = 5 * l.MaxIndovinate;
    auto abbassa = [](int16_t& v, int cima) {
        if (v > cima) v = static_cast<int16_t>(cima);
    };
    abbassa(t.IndovinateMin[f], l.MaxIndovinate);
    abbassa(t.IndovinateMax[f], l.MaxIndovinate);
    abbassa(t.PuntiTraMin[f], l.MaxPunti);
    abbassa(t.PuntiTraMax[f], l.MaxPunti);
    return l;
}

namespace {
// The order of the cases is relied on elsewhere: each Min has an even index and its Max the next
// odd one, which lets ScegliLimiteQuadro find the partner by flipping the lowest bit.
int16_t& Limite(TabelleCondizioni& t, size_t f, int lista) {
    switch (lista) {
    case 0: return t.IndovinateMin[f];
    case 1: return t.IndovinateMax[f];
    case 2: return t.PuntiTraMin[f];
    default: return t.PuntiTraMax[f];
    }
}
}  // namespace

int LimiteQuadro(const TabelleCondizioni& t, int quadro, int lista) {
    // The cast only serves to share Limite; the value is read and returned as a copy.
    return Limite(const_cast<TabelleCondizioni&>(t), static_cast<size_t>(Quadro(quadro)), std::clamp(lista, 0, 3));
}

void ScegliLimiteQuadro(TabelleCondizioni& t, int quadro, int lista, int valore) {
    const size_t f = static_cast<size_t>(Quadro(quadro));
    lista = std::clamp(lista, 0, 3);
    // All four lists share this ceiling, 5 points for each of the most columns a frame can have,
    // which fits in 16 bits. The tighter tops that depend on the columns present are applied by
    // AbbassaLimitiQuadro.
    const int16_t v = static_cast<int16_t>(std::clamp(valore, 0, 5 * MaxColonneQuadro));
    Limite(t, f, lista) = v;
    // The index flipped by ^ 1 is the partner: 0 with 1, 2 with 3.
    int16_t& compagno = Limite(t, f, lista ^ 1);
    // Choosing Min 7 while Max is 5 raises Max to 7; choosing Max 4 while Min is 6 lowers Min to
    // 4. The value just chosen always wins.
    if (lista % 2 == 0 ? compagno < v : compagno > v) compagno = v;
}

// Every other table in the destination is left alone. A new frame field must be added here too, or
// a copy made with this function will leave it behind.
void CopiaTabelleQuadri(const TabelleCondizioni& da, TabelleCondizioni& a) {
    a.QuadriAttivi = da.QuadriAttivi;
    a.QuadriInOrDaIndovinare = da.QuadriInOrDaIndovinare;
    a.LogicaQuadri = da.LogicaQuadri;
    a.IndovinateMin = da.IndovinateMin;
    a.IndovinateMax = da.IndovinateMax;
    a.PuntiTraMin = da.PuntiTraMin;
    a.PuntiTraMax = da.PuntiTraMax;
    a.NumColonneQuadri = da.NumColonneQuadri;
    a.NumeriQuadro = da.NumeriQuadro;
    a.PresenzeQuadri = da.PresenzeQuadri;
}

// ------------------------------------------------------------ messages

Messaggio MessaggioColonnaQuadroMancante(int riga) {
    return NuovoMessaggio(ModoAvvisoOk, "Colonna filtro mancante:",
                          {"Nella colonna N°" + TestoConSegno(riga), "non è inserito nessuna colonna filtro.",
                           "Non si devono lasciare spazi vuoti", "tra una colonna filtro e l'altra:"});
}

Messaggio MessaggioPresenzeQuadroMancanti(int riga) {
    return NuovoMessaggio(ModoAvvisoOk, "Punti colonna o consecutivi mancanti:",
                          {"Nella colonna N°" + TestoConSegno(riga), "non è inserito alcun valore.",
                           "Bisogna inserire i punti da voler", "conseguire nella colonna filtro N°" + TestoConSegno(riga)});
}

Messaggio MessaggioQuadriInOr(int quadri) {
    return NuovoMessaggio(ModoAvvisoOk, "Quadri in OR Inseriti:" + TestoConSegno(quadri),
                          {"Bisogna inserire un valore al", "(Quadri in OR da indovinare:)", "bisogna inserire quanti dei",
                           "quadri in OR bisogna indovinarne!"});
}

Messaggio MessaggioColonneQuadroMancanti() {
    return NuovoMessaggio(ModoAvvisoOk, "Colonne filtro mancanti:", {"", "Non ci sono colonne", "filtro inserite nel quadro!", ""});
}

Messaggio MessaggioTroppeColonneQuadro(int totale) {
    return NuovoMessaggio(ModoAvvisoOk, "Troppe colonne filtro: Max 1000",
                          {"", "Troppe colonne  N°=" + TestoConSegno(totale), "Max 1000 colonne.", ""});
}

Messaggio MessaggioMatriceQuadroManomessa(const std::string& nome) {
    return NuovoErrore("Matrice manomessa:", {"", "La matrice in questione deve essere stata",
                                              "manomessa, sarà meglio che venga", "Eliminata: " + nome});
}

// ------------------------------------------------------------ files

std::vector<std::string> RigheFileCar(const ElencoColonneFiltro& e) {
    const int n = e.PieneConsecutive();
    std::vector<std::string> righe;
    righe.reserve(static_cast<size_t>(2 * n));
    // Line k and line n + k of the result describe the same column, the pairing RigheDaFileCar
    // reads back. Dropping the first character needs a text that is not empty, which is why only
    // filled rows are taken.
    for (int r = 1; r <= n; ++r) righe.push_back(TestoNumeriFiltro(e[r].Numeri).substr(1));
    for (int r = 1; r <= n; ++r) righe.push_back(TestoPresenze(e[r]));
    return righe;
}

std::string SalvaFileCar(const fs::path& file, const ElencoColonneFiltro& e) {
    const std::vector<std::string> righe = RigheFileCar(e);
    // A list with no filled first row writes no file and returns the same empty text as a success,
    // so a caller that must tell the two apart has to test the list beforehand.
    if (righe.empty()) return {};
    return ScriviRigheFile(file, righe);
}

std::optional<std::vector<RigaFiltro>> RigheDaFileCar(const std::vector<std::string>& righe) {
    const size_t l = righe.size();
    // Half the lines, halves to the even one (3 lines are 2 columns, 5 are 2).
    const size_t n = l / 2 + ((l % 2 == 1 && (l / 2) % 2 == 1) ? 1 : 0);
    // With 3 lines n is 2 and 4 lines would be needed, so the file is rejected; with 5 lines n is
    // also 2 and the fifth line is ignored.
    if (2 * n > l) return std::nullopt;  // a presences line is missing
    std::vector<RigaFiltro> out(n);
    for (size_t k = 0; k < n; ++k) {
        out[k].Numeri = NumeriRigaCar(righe[k]);
        if (out[k].Numeri == 0) return std::nullopt;
        const auto presenze = PresenzeRigaCar(righe[n + k]);
        if (!presenze) return std::nullopt;
        out[k].Punti = *presenze;
    }
    return out;
}

// Ultima is set only on success; after any early return Accodato keeps its initial value and the
// list is unchanged. Prima is taken before anything is added, as the new rows follow it.
EsitoAccoda AccodaFileCar(ElencoColonneFiltro& e, const fs::path& file, const std::string& nome, Domande& d) {
    EsitoAccoda esito;
    esito.Prima = e.UltimaPiena();
    std::vector<std::string> righe;
    if (!LeggiRigheFile(file, righe, 2001)) {
        d.Avviso(MessaggioMatriceQuadroManomessa(nome));
        return esito;
    }
    const size_t l = righe.size();
    if (l == 0 || l > 2000) return esito;
    // The column count must follow the same rounding as RigheDaFileCar. It is computed here first
    // so that capacity is tested before the content is parsed: a file that is both too big and
    // damaged is reported as too big.
    const int n = static_cast<int>(l / 2 + ((l % 2 == 1 && (l / 2) % 2 == 1) ? 1 : 0));
    if (esito.Prima + n > e.Righe()) {
        d.Avviso(MessaggioTroppeColonneQuadro(esito.Prima + n));
        return esito;
    }
    // The whole file is checked before a row is appended.
    const auto nuove = RigheDaFileCar(righe);
    if (!nuove) {
        d.Avviso(MessaggioMatriceQuadroManomessa(nome));
        return esito;
    }
    e.Accoda(*nuove);
    esito.Accodato = true;
    esito.Ultima = esito.Prima + static_cast<int>(nuove->size());
    return esito;
}

EsitoAccoda AccodaTestoQuadro(ElencoColonneFiltro& e, const fs::path& file, Domande& d) {
    EsitoAccoda esito;
    esito.Prima = e.UltimaPiena();
    std::vector<std::string> righe;
    if (!LeggiRigheFile(file, righe)) {
        d.Avviso(MessaggioMatriceQuadroManomessa(file.string()));
        return esito;
    }
    // The cap comes before the conversion to int, so the sum with Prima below cannot overflow on a
    // huge file, while still being far above the list's capacity.
    const int l = static_cast<int>(std::min<size_t>(righe.size(), 1'000'000));
    if (l == 0) return esito;
    // Every line counts towards the limit, with numbers or without.
    if (esito.Prima + l > e.Righe()) {
        d.Avviso(MessaggioTroppeColonneQuadro(esito.Prima + l));
        return esito;
    }
    std::vector<RigaFiltro> nuove;
    for (const std::string& riga : righe) {
        RigaFiltro r;
        for (int x : NumeriRigaTesto(riga)) r.Numeri |= Bit(x);
        // Lines without numbers are not appended, so Ultima can be lower than the sum tested
        // above. If no line holds numbers, Accodato is still true and Ultima equals Prima.
        if (r.Numeri != 0) nuove.push_back(r);
    }
    e.Accoda(nuove);
    esito.Accodato = true;
    esito.Ultima = esito.Prima + static_cast<int>(nuove.size());
    return esito;
}

// ---- The editor's changes of the frames ----------------------------------------------

uint8_t AttivaQuadroSenzaColonne(TabelleCondizioni& t, int quadro, bool conColonne) {
    // Here and in the functions below the index is used as given, without the clamping of Quadro,
    // so the caller must pass an existing frame. A frame that has columns keeps its flag.
    uint8_t& attivo = t.QuadriAttivi[static_cast<size_t>(quadro)];
    if (attivo != 1 && !conColonne) attivo = 1;
    return attivo;
}

std::array<uint8_t, 21> SospendiQuadriSenzaColonne(TabelleCondizioni& t) {
    // The copy must be taken before the loop clears flags; the caller keeps it and hands it to
    // RipristinaQuadriAttivi after the recount.
    const std::array<uint8_t, 21> prima = t.QuadriAttivi;
    for (size_t f = 1; f <= NumQuadri; ++f)
        if (t.NumColonneQuadri[f] == 0) t.QuadriAttivi[f] = 0;
    return prima;
}

void RipristinaQuadriAttivi(TabelleCondizioni& t, const std::array<uint8_t, 21>& prima, int quadro, bool attivo) {
    // The whole array goes back first and the current frame's flag second; in the other order the
    // box's present state would be overwritten by the old one.
    t.QuadriAttivi = prima;
    AttivazioneQuadroScelta(t, quadro, attivo);
}

// Marks the system modified itself, unlike SegnaQuadroInOr, which only reports the change. A mark
// other than 1 counts as off and becomes 1.
uint8_t CommutaQuadroInOr(TabelleCondizioni& t, SistemaCorrente& s, int k) {
    uint8_t& v = t.QuadriInOrDaIndovinare[static_cast<size_t>(k)];
    v = v == 1 ? 0 : 1;
    s.SistemaModificato = true;
    return v;
}

bool SegnaQuadroInOr(TabelleCondizioni& t, int k, uint8_t segno) {
    uint8_t& v = t.QuadriInOrDaIndovinare[static_cast<size_t>(k)];
    // A drag can pass over the same count repeatedly; returning false when the mark is already
    // right lets the caller skip work for it.
    if (v == segno) return false;
    v = segno;
    return true;
}
