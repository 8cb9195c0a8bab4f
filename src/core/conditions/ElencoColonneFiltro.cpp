/*
 * Keeps the list of filter columns being edited and moves it between its forms: list rows,
 * condition tables, .cac text and snapshot text. A row holds its numbers as bits 1..50 and, for
 * points (side 0) and consecutive hits (side 1), six states and six levels for the values 0..5.
 * Rows count from 1 and must follow one another without a gap, which both ways of writing the
 * tables check beforehand. Files are parsed whole before rows are appended. The last part measures
 * one filter column against the archive draws or the developed columns.
 */
#include "core/conditions/ElencoColonneFiltro.h"

#include <algorithm>
#include <bit>
#include <system_error>

#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/misure/Livellazione.h"
#include "core/conditions/ProtocolloEditor.h"
#include "core/conditions/TestCondizioni.h"
#include "core/system/ColonneSviluppate.h"
#include "core/system/Pronostico.h"

namespace fs = std::filesystem;

namespace {

// A number is its own bit position, so bit 0 stands for no number and several functions mask it
// off. The argument must stay below 64, or the shift is undefined.
constexpr uint64_t Bit(int x) { return uint64_t{1} << x; }

bool Vuoto(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string_view Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The numeric value of a short field read the old way: blanks ignored,
// digits taken; nullopt when it holds anything else.
std::optional<int> ValoreCampo(std::string_view s) {
    // A blank field yields 0, not nullopt; LeggiTestoNumeriFiltro relies on that 0 to find the end
    // of the members.
    int v = 0;
    for (char c : s) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Digits 0..5 into states; false for anything else.
bool LeggiCifre(std::string_view testo, RigaValori& stati, uint8_t stato) {
    // States are written while reading, so a false result can leave some of them set; the caller
    // must then drop the row. A digit given for two states keeps the one read last, which for a
    // .cac line is the recovery.
    for (char c : Trim(testo)) {
        if (c < '0' || c > '5') return false;
        stati[static_cast<size_t>(c - '0')] = stato;
    }
    return true;
}

// Six level codes (a missing code reads as none; an unknown one as none).
void LeggiLivelli(std::string_view testo, RigaValori& livelli) {
    // Code v sits at offset 2v. The size test keeps substr from throwing on a short text, and a
    // last code of one character still reads, as happens when trimming the line took its padding
    // blank.
    for (size_t v = 0; v < 6; ++v) {
        const std::string_view sigla = testo.size() > 2 * v ? testo.substr(2 * v, 2) : std::string_view{};
        livelli[v] = static_cast<uint8_t>(LivelloDaSigla(Trim(sigla)).value_or(0));
    }
}

Messaggio Avviso4(int modo, std::string titolo, std::string r1, std::string r2, std::string r3, std::string r4) {
    Messaggio m;
    m.Modo = modo;
    m.Titolo = std::move(titolo);
    m.Righe = {std::move(r1), std::move(r2), std::move(r3), std::move(r4)};
    return m;
}

// Item of an old list-output line: the number with its sign place and a trailing blank.
std::string Voce(int64_t v) { return TestoConSegno(v) + " "; }
// "a, b": b starts at the next print zone of 14 characters.
void ZonaSuccessiva(std::string& riga) { riga.append((riga.size() / 14 + 1) * 14 - riga.size(), ' '); }

}  // namespace

// ------------------------------------------------------------ one row

bool RigaFiltro::HaStato(int lato, uint8_t stato) const {
    const RigaValori& s = Stati(lato);
    return std::find(s.begin(), s.end(), stato) != s.end();
}

bool RigaFiltro::HaStati() const {
    for (int v = 0; v <= 5; ++v)
        if (Punti[static_cast<size_t>(v)] != 0 || Consecutivi[static_cast<size_t>(v)] != 0) return true;
    return false;
}

// Bit 0 is no number and is left out of the count.
int ContaNumeri(uint64_t numeri) { return std::popcount(numeri & ~uint64_t{1}); }

// ------------------------------------------------------------ row notation

std::string TestoNumeriInOrdine(const std::vector<int>& numeri) {
    // No numbers give an empty text without the leading blank, so a caller that cuts the first
    // character needs at least one member.
    if (numeri.empty()) return {};
    std::string t = " ";
    // A number up to 9 takes 5 characters and a larger one 4: 3 and 12 give " 3    12  ".
    // LeggiTestoNumeriFiltro steps by these same widths, so the two must change together.
    for (int x : numeri) t += std::to_string(x) + (x <= 9 ? "    " : "  ");
    return t;
}

// Walking the bits upwards gives the members in ascending order, whatever order they were entered
// in.
std::string TestoNumeriFiltro(uint64_t numeri) {
    std::vector<int> v;
    for (int x = 1; x <= 50; ++x)
        if (numeri & Bit(x)) v.push_back(x);
    return TestoNumeriInOrdine(v);
}

// Reads back what TestoNumeriInOrdine writes; `inizio` is 1 for a text with the leading blank and
// 0 for a .cac line, which has none. An empty text is valid and gives 0, so a caller that needs a
// member must test for that itself.
std::optional<uint64_t> LeggiTestoNumeriFiltro(std::string_view testo, size_t inizio) {
    uint64_t numeri = 0;
    size_t pos = inizio;
    while (pos < testo.size()) {
        const std::optional<int> v = ValoreCampo(testo.substr(pos, 2));
        // Both a blank field and an unreadable one stop the loop here; the test after it tells
        // them apart, since only blanks may be left.
        if (!v || *v == 0) break;
        if (*v > 50) return std::nullopt;
        numeri |= Bit(*v);
        // On "3    12  " the 3 at 0 leads to 5, and the 12 there leads to 9, the end. If the
        // trailing blanks were cut, pos ends up past the size, which is why the check below
        // compares them before calling substr.
        pos += *v <= 9 ? 5 : 4;
    }
    // What follows the last member is blanks only.
    if (pos < testo.size() && !Vuoto(testo.substr(pos))) return std::nullopt;
    return numeri;
}

// The digits come out in ascending order: values 2 and 4 in the wanted state give "24".
std::string CifreStato(const RigaValori& stati, uint8_t stato) {
    std::string t;
    for (int v = 0; v <= 5; ++v)
        if (stati[static_cast<size_t>(v)] == stato) t += static_cast<char>('0' + v);
    return t;
}

// A one-letter name is padded to two characters so that LeggiLivelli can cut a run of codes at
// fixed offsets. A level out of range gives the same "--" as no level.
std::string SiglaLivello(int livello) {
    if (livello < 1 || livello > NumLivelli) return "--";
    std::string s = NomeLivello(livello);
    if (s.size() < 2) s += ' ';
    return s;
}

// Tells no level (0, for a blank or "--") from an unknown code (nullopt). It finds the level by
// comparing with the output of SiglaLivello, so the names are kept in one place.
std::optional<int> LivelloDaSigla(std::string_view sigla) {
    sigla = Trim(sigla);
    if (sigla.empty() || sigla == "--") return 0;
    // The view made by Trim points into the temporary string of SiglaLivello, which lives just
    // until this condition has been evaluated; it can't be kept in a variable.
    for (int l = 1; l <= NumLivelli; ++l)
        if (sigla == Trim(SiglaLivello(l))) return l;
    return std::nullopt;
}

std::string TestoLivelli(const RigaValori& livelli) {
    std::string t;
    for (uint8_t l : livelli) t += SiglaLivello(l);
    return t;
}

// SpazioIniziale puts a blank before the recovery and consecutive columns, not before the numbers,
// the presences or the levels. The level columns stay empty until TestoLivelli is set for their
// side; after that, six missing levels show as six "--".
std::string TestoColonnaFiltro(const RigaFiltro& r, int colonna) {
    const std::string spazio = r.SpazioIniziale ? " " : "";
    switch (colonna) {
    case 1: return TestoNumeriFiltro(r.Numeri);
    case 2: return CifreStato(r.Punti, ValorePresenza);
    case 3: return spazio + CifreStato(r.Punti, ValoreRecupero);
    case 4: return r.TestoLivelli[0] ? TestoLivelli(r.Livelli[0]) : std::string();
    case 5: return spazio + CifreStato(r.Consecutivi, ValorePresenza);
    case 6: return spazio + CifreStato(r.Consecutivi, ValoreRecupero);
    case 7: return r.TestoLivelli[1] ? TestoLivelli(r.Livelli[1]) : std::string();
    default: return {};
    }
}

// The height steps up at 17, 33 and 49 members, so 20 members give 420 and 50 give 840.
int AltezzaRigaFiltro(int membri) { return membri >= 49 ? 840 : membri >= 33 ? 630 : membri >= 17 ? 420 : 230; }

// ------------------------------------------------------------ the list

int ElencoColonneFiltro::UltimaPiena() const {
    // Searches from the bottom, so gaps higher up don't matter; compare PieneConsecutive, which
    // stops at the first gap. Index 0 of righe_ is not a row.
    for (int r = capacita_; r >= 1; --r)
        if (!righe_[static_cast<size_t>(r)].Vuota()) return r;
    return 0;
}

int ElencoColonneFiltro::PieneConsecutive() const {
    // The bound is tested before the row is read, so a completely full list ends the loop at
    // capacita_ + 1 and returns capacita_.
    int r = 1;
    while (r <= capacita_ && !righe_[static_cast<size_t>(r)].Vuota()) ++r;
    return r - 1;
}

void ElencoColonneFiltro::Svuota() { std::fill(righe_.begin(), righe_.end(), RigaFiltro{}); }

// The two ends may come in either order and are pulled into 1..capacity. The result counts the
// removed rows that were full, not the length of the range.
int ElencoColonneFiltro::EliminaRighe(int da, int a) {
    int alto = std::clamp(std::min(da, a), 1, capacita_);
    const int basso = std::clamp(std::max(da, a), 1, capacita_);
    // The list always keeps one row: deleting all of them removes rows Righe()..2.
    if (alto == 1 && basso == capacita_) alto = 2;
    // Only a list with room for a single row gets here with the ends crossed, after alto was moved
    // to 2; nothing is removed then.
    if (alto > basso) return 0;
    int piene = 0;
    for (int r = alto; r <= basso; ++r) piene += righe_[static_cast<size_t>(r)].Vuota() ? 0 : 1;
    // The end of erase is exclusive, hence the + 1: for rows 3 to 5 it runs from begin + 3 up to
    // begin + 6.
    righe_.erase(righe_.begin() + alto, righe_.begin() + basso + 1);
    // Puts empty rows back at the bottom, so the vector keeps its capacity_ + 1 entries and row
    // indexes stay valid.
    righe_.resize(static_cast<size_t>(capacita_) + 1);
    return piene;
}

bool ElencoColonneFiltro::Accoda(const std::vector<RigaFiltro>& nuove) {
    const int f = UltimaPiena();
    // All or nothing: if the rows don't fit after the last full one, the list stays as it was.
    // Gaps above that row are not filled.
    if (f + static_cast<int>(nuove.size()) > capacita_) return false;
    std::copy(nuove.begin(), nuove.end(), righe_.begin() + f + 1);
    return true;
}

// ------------------------------------------------------------ list <-> tables

void CompilaGriglia(ElencoColonneFiltro& e, const TabelleCondizioni& t) {
    e.Svuota();
    const int n = std::clamp<int>(t.NumColonneFiltro, 0, MaxColonneFiltro);
    for (int c = 1; c <= n; ++c) {
        RigaFiltro& r = e[c];
        const size_t i = static_cast<size_t>(c);
        // The tables may be shorter than the count says; missing entries leave the row at its
        // empty values.
        if (i < t.NumeriColonneFiltro.size())
            for (int x = 1; x <= 50; ++x)
                if (t.NumeriColonneFiltro[i][static_cast<size_t>(x)] == 1) r.Numeri |= Bit(x);
        if (i < t.PuntiColonneFiltro.size()) r.Punti = t.PuntiColonneFiltro[i];
        if (i < t.ConsecutiviColonneFiltro.size()) r.Consecutivi = t.ConsecutiviColonneFiltro[i];
        for (int lato = 0; lato < 2; ++lato) {
            for (size_t v = 0; v < 6; ++v) {
                const uint8_t l = t.LivelliColonneFiltro[static_cast<size_t>(lato)][i][v];
                // A level beyond the known ones is read as none.
                r.Livelli[static_cast<size_t>(lato)][v] = l <= NumLivelli ? l : 0;
            }
            r.TestoLivelli[static_cast<size_t>(lato)] = true;
        }
    }
}

// Returns the first empty row that has a full one after it, or 0. With rows 1, 2 and 4 full,
// PieneConsecutive is 2, so row 3 is examined; the last full row is 4, and 3 is returned.
int RigaBucoFiltro(const ElencoColonneFiltro& e) {
    const int vuota = e.PieneConsecutive() + 1;
    return vuota <= MaxColonneFiltro && e.UltimaPiena() > vuota ? vuota : 0;
}

namespace {
// Rows 1..n of the list into the tables, which are re-made for them.
void ScriviTabelle(const ElencoColonneFiltro& e, TabelleCondizioni& t, int n) {
    // One entry more than n, because columns are numbered from 1 and entry 0 is not written here.
    t.DimensionaColonneFiltro(n + 1);
    // Clears the levels of all rows, not just of 1..n, so that a shorter list leaves none of the
    // old ones behind.
    for (auto& lato : t.LivelliColonneFiltro)
        for (auto& livelli : lato) livelli.fill(0);
    for (int c = 1; c <= n; ++c) {
        const RigaFiltro& r = e[c];
        const size_t i = static_cast<size_t>(c);
        for (int x = 1; x <= 50; ++x) t.NumeriColonneFiltro[i][static_cast<size_t>(x)] = (r.Numeri & Bit(x)) ? 1 : 0;
        t.PuntiColonneFiltro[i] = r.Punti;
        t.ConsecutiviColonneFiltro[i] = r.Consecutivi;
        for (size_t lato = 0; lato < 2; ++lato) t.LivelliColonneFiltro[lato][i] = r.Livelli[lato];
    }
    t.NumColonneFiltro = n;
}
}  // namespace

int CopiaGrigliaInTabelle(ElencoColonneFiltro& e, TabelleCondizioni& t) {
    // On a gap the number of the empty row is returned before the list or the tables are touched.
    // Without one, PieneConsecutive covers all the full rows.
    if (const int buco = RigaBucoFiltro(e)) return buco;
    const int n = e.PieneConsecutive();
    for (int c = 1; c <= n; ++c)
        for (int lato = 0; lato < 2; ++lato)
            if (!e[c].HaStato(lato, ValoreRecupero)) {
                // Levels belong to recoveries, so a side without a recovery loses its levels in
                // the list too, and its level column goes empty.
                e[c].Livelli[static_cast<size_t>(lato)].fill(0);
                e[c].TestoLivelli[static_cast<size_t>(lato)] = false;
            }
    ScriviTabelle(e, t, n);
    return 0;
}

// Checks the rows in order and stops at the first problem, giving the row and, for a missing
// level, the side and value as well. The tables are written only when the whole list has passed.
// Unlike CopiaGrigliaInTabelle, it also asks about recoveries without a level and requires states
// in a row with numbers.
EsitoConvalidaFiltro ConvalidaColonneFiltro(ElencoColonneFiltro& e, TabelleCondizioni& t, Domande& d,
                                            const std::function<void(int, int, int)>& mostra) {
    EsitoConvalidaFiltro esito;
    int fine = MaxColonneFiltro;
    for (int c = 1; c <= MaxColonneFiltro; ++c) {
        RigaFiltro& r = e[c];
        if (r.Vuota()) {
            // An empty row loses its states; rows after it must be empty too.
            r = RigaFiltro{};
            // The row at c is empty by now, so a last full row beyond it proves a gap.
            if (e.UltimaPiena() > c) {
                esito = {false, c, -1, -1, MessaggioColonnaFiltroMancante(c)};
                return esito;
            }
            fine = c;
            break;
        }
        // A recovery without a level: one question per row.
        bool chiesto = false;
        for (int lato = 0; lato < 2 && !chiesto; ++lato)
            for (int v = 0; v <= 5 && !chiesto; ++v) {
                const size_t lv = static_cast<size_t>(lato), vv = static_cast<size_t>(v);
                if (r.Stati(lato)[vv] != ValoreRecupero || r.Livelli[lv][vv] != 0) continue;
                chiesto = true;
                // Runs before the question, so the caller can bring the cell into view first; an
                // empty function is accepted.
                if (mostra) mostra(c, lato, v);
                // Yes ends the check at this cell, with no message in the result since the
                // question has already been put. Another answer goes on with the row, which isn't
                // asked about again.
                if (d.Avviso(MessaggioRecuperoSenzaLivello()) == RispostaSi) {
                    esito = {false, c, lato, v, std::nullopt};
                    return esito;
                }
            }
        // One presence or recovery on either side is enough, so a row may carry points only or
        // consecutive hits only.
        if (!r.HaStato(0, ValorePresenza) && !r.HaStato(0, ValoreRecupero) && !r.HaStato(1, ValorePresenza) &&
            !r.HaStato(1, ValoreRecupero)) {
            esito = {false, c, -1, -1, MessaggioPuntiMancanti(c)};
            return esito;
        }
    }
    // Runs after the checks have passed, so a check that stops early leaves the levels as entered.
    // Here a level goes wherever its value isn't a recovery, value by value, and not just by whole
    // side.
    for (int c = 1; c <= fine; ++c)
        for (size_t lato = 0; lato < 2; ++lato) {
            RigaFiltro& r = e[c];
            for (size_t v = 0; v < 6; ++v)
                if (r.Stati(static_cast<int>(lato))[v] != ValoreRecupero) r.Livelli[lato][v] = 0;
            r.TestoLivelli[lato] = true;
        }
    ScriviTabelle(e, t, fine);
    return esito;
}

bool PrimaColonnaConStati(const TabelleCondizioni& t) {
    // Column 1 is entry 1, so the tables need at least two entries before it can be read.
    if (t.NumColonneFiltro < 1 || t.PuntiColonneFiltro.size() < 2 || t.ConsecutiviColonneFiltro.size() < 2) return false;
    for (size_t v = 0; v < 6; ++v)
        if (t.PuntiColonneFiltro[1][v] != 0 || t.ConsecutiviColonneFiltro[1][v] != 0) return true;
    return false;
}

// Carries over the filter columns and their one flag in CondAttiva; the other conditions of the
// target keep their state.
void CopiaTabelleFiltro(const TabelleCondizioni& da, TabelleCondizioni& a) {
    a.NumColonneFiltro = da.NumColonneFiltro;
    a.NumeriColonneFiltro = da.NumeriColonneFiltro;
    a.PuntiColonneFiltro = da.PuntiColonneFiltro;
    a.ConsecutiviColonneFiltro = da.ConsecutiviColonneFiltro;
    a.LivelliColonneFiltro = da.LivelliColonneFiltro;
    a.CondAttiva[CondColonneFiltro] = da.CondAttiva[CondColonneFiltro];
}

// ------------------------------------------------------------ messages

Messaggio MessaggioColonnaFiltroMancante(int riga) {
    // TestoConSegno brings its own sign place, a blank for a positive number, so none is written
    // after "N°".
    return Avviso4(ModoAvvisoOk, "Colonna filtro mancante:", "Nella colonna N°" + TestoConSegno(riga),
                   "Non è inserito nessuna colonna filtro.", "Non si devono lasciare spazi vuoti",
                   "tra una colonna filtro e l'altra:");
}

Messaggio MessaggioPuntiMancanti(int riga) {
    return Avviso4(ModoAvvisoOk, "Punti o consecutivi mancanti:", "Nella colonna N°" + TestoConSegno(riga),
                   "Non è inserito alcun valore.", "Bisogna inserire i punti da voler",
                   "conseguire nella colonna filtro N°" + TestoConSegno(riga));
}

Messaggio MessaggioEliminaColonneFiltro(int da, int a) {
    // The ends may come in either order; equal ones select the wording for a single column.
    const int alto = std::min(da, a), basso = std::max(da, a);
    Messaggio m = Avviso4(ModoAvvisoSiNo, "Elimina Colonne:", "",
                          alto == basso ? "Eliminare la colonne N°= " + TestoConSegno(alto)
                                        : "Eliminare le colonne dalla= " + TestoConSegno(alto) + " Alla= " + TestoConSegno(basso),
                          "", "");
    m.FuocoSulRifiuto = true;
    return m;
}

Messaggio MessaggioNessunaColonnaFiltro() {
    return Avviso4(ModoAvvisoOk, "Colonne filtro mancante:", "Non ci sono colonne filtro", "inserite nel quadro!", "",
                   "");
}

Messaggio MessaggioTroppeColonneFiltro(int totale) {
    return Avviso4(ModoAvvisoOk, "Troppe colonne filtro: Max 10000", "", "Troppe colonne  N°=" + TestoConSegno(totale),
                   "Max 10000 colonne", "");
}

Messaggio MessaggioMatriceManomessa(const std::string& nome) {
    Messaggio m = Avviso4(ModoAvvisoOk, "Matrice manomessa:", "La matrice in questione deve essere",
                          "stata manomessa sarà meglio che venga", "Eliminata = " + nome, "");
    m.Errore = true;
    return m;
}

// ------------------------------------------------------------ .cac file

std::string RigaStatiCac(const RigaFiltro& r) {
    // Points 2 and 3 as presences and 4 as a recovery, with nothing else, give "23Z4ZZZZZZ": seven
    // Z, hence the eight parts RigheDaFileCac asks for. The digits come from CifreStato and not
    // from TestoColonnaFiltro, whose optional leading blank would get into the file.
    return CifreStato(r.Punti, ValorePresenza) + "Z" + CifreStato(r.Punti, ValoreRecupero) + "Z" +
           CifreStato(r.Consecutivi, ValorePresenza) + "Z" + CifreStato(r.Consecutivi, ValoreRecupero) + "ZZ" +
           TestoColonnaFiltro(r, 4) + "ZZ" + TestoColonnaFiltro(r, 7);
}

// Writes two blocks, first the numbers of the n columns and then their states, so column c has its
// second line n lines further on. Rows after a gap are left out.
std::vector<std::string> RigheFileCac(const ElencoColonneFiltro& e) {
    const int n = e.PieneConsecutive();
    std::vector<std::string> righe;
    righe.reserve(static_cast<size_t>(2 * n));
    // Drops the leading blank, so members start at position 0 in the file. substr would throw on
    // the empty text of a row without numbers, so the rows up to n must have a member.
    for (int c = 1; c <= n; ++c) righe.push_back(TestoNumeriFiltro(e[c].Numeri).substr(1));
    for (int c = 1; c <= n; ++c) righe.push_back(RigaStatiCac(e[c]));
    return righe;
}

std::string SalvaFileCac(const fs::path& file, const ElencoColonneFiltro& e) {
    const std::vector<std::string> righe = RigheFileCac(e);
    // With no full row at the top of the list, no file is written and the result is empty.
    if (righe.empty()) return {};
    return ScriviRigheFile(file, righe);
}

std::optional<std::vector<RigaFiltro>> RigheDaFileCac(const std::vector<std::string>& righe) {
    const size_t l = righe.size();
    // Half the lines, halves to the even one (3 lines are 2 columns, 5 are 2).
    size_t n = l / 2;
    // With 3 lines n becomes 2, the second column finds no states line and the file is refused.
    // With 5 lines n stays 2 and the fifth line is not read.
    if (l % 2 == 1 && n % 2 == 1) ++n;
    std::vector<RigaFiltro> out(n);
    for (size_t k = 0; k < n; ++k) {
        const std::optional<uint64_t> numeri = LeggiTestoNumeriFiltro(righe[k], 0);
        // A column without numbers is refused here, since the number reader accepts blanks and
        // gives 0 for them.
        if (!numeri || *numeri == 0) return std::nullopt;
        out[k].Numeri = *numeri;
        if (n + k >= l) return std::nullopt;  // its states line is missing
        // P Z R Z C Z S ZZ LP ZZ LC: no level code holds a Z.
        const std::string_view stati = Trim(righe[n + k]);
        std::vector<std::string_view> parti;
        size_t da = 0;
        // Empty parts are kept, because the position of a part decides its meaning.
        for (size_t z = stati.find('Z'); z != std::string_view::npos; z = stati.find('Z', da)) {
            parti.push_back(stati.substr(da, z - da));
            da = z + 1;
        }
        parti.push_back(stati.substr(da));
        // A doubled Z leaves an empty part between its two letters: parts 4 and 6. Something in
        // there means the line is not in this format.
        if (parti.size() != 8 || !parti[4].empty() || !parti[6].empty()) return std::nullopt;
        RigaFiltro& r = out[k];
        if (!LeggiCifre(parti[0], r.Punti, ValorePresenza) || !LeggiCifre(parti[1], r.Punti, ValoreRecupero) ||
            !LeggiCifre(parti[2], r.Consecutivi, ValorePresenza) ||
            !LeggiCifre(parti[3], r.Consecutivi, ValoreRecupero))
            return std::nullopt;
        for (size_t lato = 0; lato < 2; ++lato) {
            const std::string_view testo = parti[lato == 0 ? 5 : 7];
            // Remembers whether the file had level codes for this side, so saving again writes the
            // same empty or filled part.
            r.TestoLivelli[lato] = !testo.empty();
            LeggiLivelli(testo, r.Livelli[lato]);
        }
    }
    return out;
}

// Collects the numbers 1..50 from free text, in the order found and without repeats. Digits are
// taken in pairs with no regard for longer numbers: "7,12 350" gives 7, 12 and 35, and the 0 left
// over is dropped.
std::vector<int> NumeriRigaTesto(std::string_view riga) {
    std::vector<int> numeri;
    uint64_t visti = 0;
    for (size_t i = 0; i < riga.size(); ++i) {
        const char c = riga[i];
        if (c < '0' || c > '9') continue;
        int v = c - '0';
        if (i + 1 < riga.size() && riga[i + 1] >= '0' && riga[i + 1] <= '9') v = v * 10 + (riga[i + 1] - '0');
        ++i;  // the character after the first digit is taken in any case
        // The range comes first for a reason: v can be as high as 99, and Bit would then shift
        // beyond its 64 bits.
        if (v < 1 || v > 50 || (visti & Bit(v))) continue;
        visti |= Bit(v);
        numeri.push_back(v);
    }
    return numeri;
}

EsitoAccoda AccodaFileCac(ElencoColonneFiltro& e, const fs::path& file, const std::string& nome, Domande& d) {
    EsitoAccoda esito;
    esito.Prima = e.UltimaPiena();
    std::vector<std::string> righe;
    if (!LeggiRigheFile(file, righe, 20001)) {
        d.Avviso(MessaggioMatriceManomessa(nome));
        return esito;
    }
    const size_t l = righe.size();
    // An empty file, or one of more than 20000 lines (two for each of 10000 columns), adds nothing
    // and shows no message.
    if (l == 0 || l > 20000) return esito;
    // The same count as in RigheDaFileCac, made here so that the limit is checked before the lines
    // are parsed; the two formulas must stay equal.
    const size_t n = l / 2 + ((l % 2 == 1 && (l / 2) % 2 == 1) ? 1 : 0);
    if (static_cast<size_t>(esito.Prima) + n > static_cast<size_t>(MaxColonneFiltro)) {
        d.Avviso(MessaggioTroppeColonneFiltro(esito.Prima + static_cast<int>(n)));
        return esito;
    }
    // The whole file is checked before a row is appended.
    const auto nuove = RigheDaFileCac(righe);
    if (!nuove) {
        d.Avviso(MessaggioMatriceManomessa(nome));
        return esito;
    }
    e.Accoda(*nuove);
    esito.Accodato = true;
    // Prima was the last full row before the append, so the new rows are Prima + 1 to Ultima.
    esito.Ultima = esito.Prima + static_cast<int>(nuove->size());
    return esito;
}

EsitoAccoda AccodaFileTesto(ElencoColonneFiltro& e, const fs::path& file, Domande& d) {
    EsitoAccoda esito;
    esito.Prima = e.UltimaPiena();
    const std::string nome = file.filename().string();
    int32_t l = 0;
    // The lines are counted first, so a file that is too long is turned down before it is loaded.
    if (!ContaRigheFile(file, l)) {
        d.Avviso(MessaggioMatriceManomessa(nome));
        return esito;
    }
    if (l == 0) return esito;
    // Compares lines, not resulting rows, so lines without numbers count towards the limit as
    // well.
    if (esito.Prima + l > MaxColonneFiltro) {
        d.Avviso(MessaggioTroppeColonneFiltro(esito.Prima + l));
        return esito;
    }
    std::vector<std::string> righe;
    if (!LeggiRigheFile(file, righe)) {
        d.Avviso(MessaggioMatriceManomessa(nome));
        return esito;
    }
    std::vector<RigaFiltro> nuove;
    for (const std::string& riga : righe) {
        const std::vector<int> numeri = NumeriRigaTesto(riga);
        if (numeri.empty()) continue;  // a line without numbers makes no row
        // A row from a text file gets its numbers only; states and levels stay unset until they
        // are entered.
        RigaFiltro r;
        for (int x : numeri) r.Numeri |= Bit(x);
        nuove.push_back(r);
    }
    e.Accoda(nuove);
    esito.Accodato = true;
    esito.Ultima = esito.Prima + static_cast<int>(nuove.size());
    return esito;
}

// ------------------------------------------------------------ undo snapshot

std::string TestoSalvataggioFiltro(const TabelleCondizioni& t) {
    // The text has one head line, three lines for each column from 0 to n and seven for each from
    // 1 to n. For n = 2 that makes 1 + 9 + 14 = 24 lines.
    const int n = std::clamp<int>(t.NumColonneFiltro, 0, MaxColonneFiltro);
    std::string testo;
    // Ends a line and empties the buffer, so the loops below can go on appending to the same
    // string.
    auto fine = [&testo](std::string& riga) {
        testo += riga;
        testo += "\r\n";
        riga.clear();
    };
    std::string riga = Voce(n);
    // Pads to the next multiple of 14: after 4 characters come 10 blanks. A text already ending on
    // a zone border gets a full 14 more.
    ZonaSuccessiva(riga);
    riga += Voce(t.CondAttiva[CondColonneFiltro]);
    fine(riga);
    auto cella = [](const auto& tabella, int c, int v) -> int {
        const size_t i = static_cast<size_t>(c);
        // An entry the table lacks is written as 0, so the number of items stays the same whatever
        // the size of the tables.
        return i < tabella.size() ? tabella[i][static_cast<size_t>(v)] : 0;
    };
    // Begins at 0, unlike the loop for the points further down, so entry 0 is part of the text.
    for (int c = 0; c <= n; ++c) {
        for (int x = 1; x <= 50; ++x) riga += Voce(cella(t.NumeriColonneFiltro, c, x));
        for (int k = 0; k < 4; ++k) riga += Voce(51);
        fine(riga);
        for (size_t lato = 0; lato < 2; ++lato) {
            for (size_t v = 0; v < 6; ++v) {
                if (v > 0) ZonaSuccessiva(riga);
                riga += Voce(t.LivelliColonneFiltro[lato][static_cast<size_t>(c)][v]);
            }
            fine(riga);
        }
    }
    for (int c = 1; c <= n; ++c) {
        for (int v = 0; v <= 5; ++v) {
            riga = Voce(cella(t.PuntiColonneFiltro, c, v)) + Voce(cella(t.ConsecutiviColonneFiltro, c, v));
            fine(riga);
        }
        riga = Voce(6) + Voce(6);
        fine(riga);
    }
    return testo;
}

// Turns the write error into its text; an empty result means the snapshot was written. Exceptions
// of another type pass through.
std::string ScriviSalvataggioFiltro(const fs::path& file, const TabelleCondizioni& t) {
    try {
        ScriviFileAtomico(file, TestoSalvataggioFiltro(t));
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return {};
}

// ------------------------------------------------------------ the file manager

std::string CartellaFonte(const std::string& estensione) {
    return estensione == ".cac" || estensione == ".car" ? "andor" : "quv";
}

std::string EtichettaFonte(const std::string& estensione) {
    return estensione == ".cac" || estensione == ".car" ? "Matrice" : "Sistemi";
}

std::vector<FonteFiltro> ElencaFontiFiltro(const fs::path& programma, const std::string& estensione) {
    std::vector<FonteFiltro> fonti;
    std::error_code ec;
    // Uses the error-code forms, so a missing folder gives an empty list instead of an exception,
    // and an error while stepping ends the loop with the names found so far.
    for (fs::directory_iterator i(programma / CartellaFonte(estensione), ec), fine; !ec && i != fine; i.increment(ec)) {
        const std::string file = i->path().filename().string();
        const std::string minuscolo = MinuscoloAscii(file);
        // The comparison is made in lower case, so `estensione` must come in lower case with its
        // dot. A name made of nothing but the extension is skipped.
        if (minuscolo.size() <= estensione.size() || !minuscolo.ends_with(estensione)) continue;
        if (!i->is_regular_file(ec)) continue;
        // Nome is the lower-case name without extension, used for sorting; File keeps the name as
        // it is on disk, which deleting needs where the file system tells case apart.
        fonti.push_back({minuscolo.substr(0, minuscolo.size() - estensione.size()), file});
    }
    std::sort(fonti.begin(), fonti.end(), [](const FonteFiltro& a, const FonteFiltro& b) { return a.Nome < b.Nome; });
    return fonti;
}

std::string EliminaFonteFiltro(const fs::path& programma, const std::string& estensione, const FonteFiltro& fonte) {
    const fs::path file = programma / CartellaFonte(estensione) / fonte.File;
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};  // already gone: nothing left to delete
    // remove can return false without an error if the file vanished after the check above; the
    // message then carries no reason.
    if (!fs::remove(file, ec) || ec)
        return "Impossibile eliminare " + fonte.File + (ec ? ": " + MotivoErrore(ec) : std::string());
    return {};
}

// ------------------------------------------------------------ statistics

std::vector<int32_t> MisureFiltroArchivio(const std::vector<NumeriEstrazione>& estrazioni, uint64_t filtro, int lato) {
    // Gives one measure for each draw, in the order of the draws, so a position in the result is
    // the position in the archive.
    std::vector<int32_t> misure;
    misure.reserve(estrazioni.size());
    filtro &= ~uint64_t{1};
    for (const NumeriEstrazione& e : estrazioni) {
        uint64_t colonna = 0;
        // Skips values that are no number; they would also shift beyond the word in Bit.
        for (uint8_t x : e)
            if (x >= 1 && x <= 50) colonna |= Bit(x);
        const PuntiFiltro m = MisuraColonnaFiltro(filtro, colonna);
        misure.push_back(lato == 0 ? m.Punti : m.Consecutivi);
    }
    return misure;
}

DescrizioneStatistica StatisticaColonnaFiltro(uint64_t filtro) {
    DescrizioneStatistica d;
    d.Minimo = 0;
    d.Massimo = 5;
    // The filter is captured by value, so the description stays usable after the caller's row has
    // changed. The kind passed in is the side: 0 measures the points, another value the
    // consecutive hits.
    d.Misure = [filtro](const std::vector<NumeriEstrazione>& estrazioni, int genere) {
        return MisureFiltroArchivio(estrazioni, filtro, genere);
    };
    return d;
}

std::optional<std::array<int64_t, 6>> DistribuzioneColonnaFiltro(const ColonneSviluppate& c, int32_t n,
                                                                 uint64_t filtro, int lato) {
    // nullopt means too many columns to count, which differs from the six zeros returned when
    // there are none.
    if (n > MaxColonneDistribuzioneFiltro) return std::nullopt;
    std::array<int64_t, 6> conti{};
    if (n <= 0 || !c.Allocata()) return conti;
    n = std::min(n, c.MaxColonne());
    // Each member stands for the bit of its rank in the filter column: the
    // hits of a column become one word in which two hits make a run exactly
    // when no member lies between them, so the points are its bits and the
    // consecutive hits its longest run of ones.
    std::array<uint64_t, 256> rango{};
    // For a filter 3, 10, 20, 31 the words are 1, 2, 4 and 8; other values stay 0. At most 50
    // members are ranked, so the bits fit, and 256 entries let a byte of a row be used as index
    // without a check.
    int k = 0;
    for (int x = 1; x <= 50; ++x)
        if (filtro & Bit(x)) rango[static_cast<size_t>(x)] = uint64_t{1} << k++;
    for (int32_t r = 1; r <= n; ++r) {
        const uint8_t* x = c.Riga(r);
        // With that filter, a column hitting 3, 10 and 31 gives 1 + 2 + 8, binary 1011: three
        // points, and a gap where 20 is missing.
        uint64_t colpi = rango[x[0]] | rango[x[1]] | rango[x[2]] | rango[x[3]] | rango[x[4]];
        int misura = 0;
        if (lato == 0) misura = std::popcount(colpi);
        else
            for (; colpi; colpi &= colpi >> 1) ++misura;
        // Five numbers set at most five bits, so the measure stays within the six counters.
        ++conti[static_cast<size_t>(misura)];
    }
    return conti;
}
