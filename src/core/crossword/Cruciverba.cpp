/*
 * Holds the rules of the crossword schema: its grid lines, the number systems they form, their
 * counts, its file format and the edits to single cells. A cell is 0 when empty, 1..50 when plain,
 * SchemaFisso plus the number when fixed, and SchemaChiuso more than any of these when closed.
 * ContaSistemiSchema drives the counting: LineeGriglia lists the lines, SistemiDellaLinea cuts
 * them into systems and CodiceGaranzia chooses the column count for each. New, resized and opened
 * schemas are recounted at once, but the cell and option edits leave the counts as they were until
 * ContaSistemiSchema runs again.
 */
#include "core/crossword/Cruciverba.h"

#include <algorithm>
#include <system_error>

#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

namespace {

bool Chiusa(int16_t v) { return v >= SchemaChiuso; }
// Valid for open cells only; a closed value still carries its SchemaChiuso offset, so callers test
// Chiusa first.
int NumeroCasella(int16_t v) { return v > 50 ? v - SchemaFisso : v; }

LineaGriglia Linea(int blocco, int numero, int righe, int colonne) {
    LineaGriglia l;
    l.Blocco = blocco;
    l.Numero = numero;
    l.Celle = CelleLinea(righe, colonne, blocco, numero);
    return l;
}

}  // namespace

// Walks a line one step t at a time from its starting cell until it leaves the grid. Blocks 1 and
// 2 are columns and rows, numbered from 1. Blocks 3 and 4 start at the top left and bottom left
// corners. Blocks 5 and 6 run down to the right from the left and top edges, 7 and 8 down to the
// left from the top and right edges. Block 7 with n = 6 gives (0,4), (1,3), (2,2), (3,1), (4,0).
std::vector<std::pair<int, int>> CelleLinea(int R, int C, int blocco, int n) {
    std::vector<std::pair<int, int>> celle;
    const int d = n > 0 ? n - 1 : 0;
    for (int t = 0;; ++t) {
        int r = 0, c = 0;
        switch (blocco) {
            case 1: r = t, c = d; break;
            case 2: r = d, c = t; break;
            case 3: r = t, c = t; break;
            case 4: r = R - 1 - t, c = t; break;
            case 5:
                // In a square grid this would be the main diagonal, which block 3 already covers.
                if (n == 0 && R == C) return celle;
                r = n + t, c = t;
                break;
            case 6: r = t, c = n + t; break;
            case 7: r = t, c = n - 2 - t; break;
            case 8: r = n + 1 + t, c = C - 1 - t; break;
            default: return celle;
        }
        // This is also the only exit for a valid block, and a start outside the grid returns an
        // empty list.
        if (r < 0 || c < 0 || r >= R || c >= C) return celle;
        celle.emplace_back(r, c);
    }
}

int TipoDelBlocco(int blocco) {
    switch (blocco) {
        case 1: return TipoVerticale;
        case 2: return TipoOrizzontale;
        case 3:
        case 4: return TipoDiagonale;
        default: return TipoDiagonaleSecondaria;
    }
}

std::vector<LineaGriglia> LineeGriglia(const StatoCruciverba& s) {
    const int R = s.RigheGriglia, C = s.ColonneGriglia;
    const bool quadrata = R == C;
    std::vector<LineaGriglia> linee;
    for (int c = 0; c < C; ++c) linee.push_back(Linea(1, c + 1, R, C));
    for (int r = 0; r < R; ++r) linee.push_back(Linea(2, r + 1, R, C));
    // Corner-to-corner diagonals exist only in a square grid; with any other shape the option has
    // no effect here.
    if (s.DiagonaliPrincipali == 1 && quadrata) {
        linee.push_back(Linea(3, 1, R, C));
        linee.push_back(Linea(4, 1, R, C));
    }
    if (s.DiagonaliSecondarie == 1) {
        // The bounds in these four loops leave out starts with fewer than five cells to the edge.
        // With R = 10 the first start is row 5, which has rows 5 to 9. A grid that is not square
        // also takes n = 0 here and n = C + 1 in block 7, the diagonals from the two top corners;
        // in a square grid those are blocks 3 and 4.
        for (int n = R - 5; n >= (quadrata ? 1 : 0); --n) linee.push_back(Linea(5, n, R, C));
        for (int n = 1; n <= C - 5; ++n) linee.push_back(Linea(6, n, R, C));
        for (int n = 6; n <= C + (quadrata ? 0 : 1); ++n) linee.push_back(Linea(7, n, R, C));
        for (int n = 0; n <= R - 6; ++n) linee.push_back(Linea(8, n, R, C));
    }
    return linee;
}

// Cuts a line into runs of filled open cells and turns each run that is long enough into one
// system. One line can therefore give several systems, or none.
std::vector<SistemaLinea> SistemiDellaLinea(const StatoCruciverba& s, const LineaGriglia& linea) {
    std::vector<SistemaLinea> sistemi;
    const int tipo = TipoDelBlocco(linea.Blocco);
    size_t i = 0;
    while (i < linea.Celle.size()) {
        // One run: the cells up to the next closed (or empty) cell.
        std::array<int8_t, 51> stato{};  // 1 plain, 2 fixed
        size_t j = i;
        for (; j < linea.Celle.size(); ++j) {
            const int16_t v = s.CaselleSchema[linea.Celle[j].first][linea.Celle[j].second];
            if (v <= 0 || Chiusa(v)) break;
            const int numero = NumeroCasella(v);
            if (numero < 1 || numero > 50) break;
            // A number repeated in the run counts once, and a fixed cell wins over a plain one
            // whatever their order.
            stato[numero] = std::max<int8_t>(stato[numero], v > 50 ? 2 : 1);
        }
        // Five cells are not enough by themselves: 3, 3, 7, 12, 20 has only four different numbers
        // and is dropped by the length test below.
        if (j - i >= 5) {
            SistemaLinea sl;
            sl.Tipo = tipo;
            // Fixed numbers go first, then the plain ones, each group ascending, so the first
            // Fisse entries are the fixed ones. Cells 12, 7 (fixed), 3, 40, 25 become 7, 3, 12,
            // 25, 40 with Fisse = 1.
            for (int n = 1; n <= 50; ++n)
                if (stato[n] == 2) sl.Numeri.push_back(n);
            sl.Fisse = static_cast<int>(sl.Numeri.size());
            for (int n = 1; n <= 50; ++n)
                if (stato[n] == 1) sl.Numeri.push_back(n);
            if (sl.Lunghezza() >= 5 && sl.Fisse <= MaxFisseSchema) sistemi.push_back(std::move(sl));
        }
        // Steps over the cell that ended the run, so the scan moves on even when the run was
        // empty.
        i = j + 1;
    }
    return sistemi;
}

// The mode decides where the guarantee comes from: the line's type, its length and fixed count
// together, or one code for the whole schema. A type, length or fixed count out of range gives 0,
// which is itself a valid code (the full guarantee), not an error mark.
int CodiceGaranzia(const StatoCruciverba& s, int tipo, int lunghezza, int fisse) {
    switch (s.ModoImpostazioneSchema) {
        case ModoNormale: return tipo >= 1 && tipo <= 4 ? s.GaranziaPerTipoLinea[tipo] : 0;
        case ModoAvanzato:
            // Lengths 5 to 25 with 0 to 3 fixed numbers make 21 * 4 = 84 groups, the same 84 that
            // the schema file stores.
            return lunghezza >= 5 && lunghezza <= 25 && fisse >= 0 && fisse <= 3
                       ? s.GaranziaPerLinea[GruppoLinea(lunghezza, fisse)]
                       : 0;
        default: return s.GaranziaPerTipoLinea[TipoGlobale];
    }
}

int ContaCaselleFisse(const StatoCruciverba& s) {
    int n = 0;
    for (int r = 0; r < s.RigheGriglia; ++r)
        for (int c = 0; c < s.ColonneGriglia; ++c) {
            const int16_t v = s.CaselleSchema[r][c];
            // A fixed cell that is closed does not count towards the limit.
            n += v > SchemaFisso && v < SchemaChiuso;
        }
    return n;
}

// Rebuilds all the derived counts from the cells, the options and the guarantees. Everything is
// cleared first, because the early return below must leave zeros and not the figures of the
// previous schema.
void ContaSistemiSchema(StatoCruciverba& s) {
    for (auto& tipo : s.ContaSistemiLinea)
        for (auto& l : tipo)
            for (auto& f : l) f = 0;
    for (auto& l : s.SistemiPerLunghezza)
        for (auto& f : l) f = 0;
    s.PresenzeNumeriSchema.fill(0);
    s.NumeriInSchema = 0;
    s.ColonneSchema = 0;
    s.ColonneTipo.fill(0);
    // Slot 0 of the guarantee array holds the number of systems and is filled in at the end.
    s.GaranziaPerTipoLinea[0] = 0;
    for (int r = 0; r < s.RigheGriglia; ++r)
        for (int c = 0; c < s.ColonneGriglia; ++c) {
            const int16_t v = s.CaselleSchema[r][c];
            if (Chiusa(v)) continue;
            const int n = NumeroCasella(v);
            // Empty cells are counted too, under number 0.
            if (n >= 0 && n <= 50) ++s.PresenzeNumeriSchema[n];
        }
    for (int n = 1; n <= 50; ++n) s.NumeriInSchema += s.PresenzeNumeriSchema[n] > 0;
    // While any open cell is empty the schema is unfinished: the number presences are kept, but
    // systems and columns stay at 0.
    if (s.PresenzeNumeriSchema[0] > 0) return;

    int totale = 0;
    for (const LineaGriglia& linea : LineeGriglia(s))
        for (const SistemaLinea& sl : SistemiDellaLinea(s, linea)) {
            const int L = sl.Lunghezza(), f = sl.Fisse;
            // Longer systems enter no count, not even the total.
            if (L > 25) continue;
            ++s.ContaSistemiLinea[sl.Tipo][L][f];
            ++s.SistemiPerLunghezza[L][f];
            ++totale;
            const int codice = CodiceGaranzia(s, sl.Tipo, L, f);
            // The code is an index into the column table, so an out-of-range one adds no columns,
            // though the system itself has been counted.
            if (codice >= 0 && codice <= 6) {
                s.ColonneTipo[sl.Tipo] += s.ColonneSistemaLinea[L][codice][f];
                s.ColonneSchema += s.ColonneSistemaLinea[L][codice][f];
            }
        }
    // The slot is one byte: 300 systems are stored as 255 instead of wrapping round to 44.
    s.GaranziaPerTipoLinea[0] = static_cast<uint8_t>(std::min(totale, 255));
}

std::string TestoGaranzia(int codice) {
    static const char* const Testi[] = {" Garanzia integrale",
                                        " Garanzia 4 punti  su 5 Numeri",
                                        " Garanzia 3 punti  su 5 Numeri",
                                        " Garanzia 2 punti  su 5 Numeri",
                                        " Garanzia 4 punti  su 4 Numeri",
                                        " Garanzia 3 punti  su 3 Numeri",
                                        " Garanzia 2 punti  su 2 Numeri"};
    return codice >= 0 && codice <= 6 ? Testi[codice] : std::string();
}

// Leaves testo unchanged when the type is out of range or the code is above 6, so the caller's
// earlier text survives. TestoGaranziaLinea works the same way.
void TestoGaranziaTipo(const StatoCruciverba& s, int tipo, std::string& testo) {
    if (tipo < 0 || tipo > 6) return;
    if (s.GaranziaPerTipoLinea[static_cast<size_t>(tipo)] <= 6) testo = TestoGaranzia(s.GaranziaPerTipoLinea[static_cast<size_t>(tipo)]);
}

void TestoGaranziaLinea(const StatoCruciverba& s, int gruppo, std::string& testo) {
    if (gruppo < 0 || gruppo > 85) return;
    if (s.GaranziaPerLinea[static_cast<size_t>(gruppo)] <= 6) testo = TestoGaranzia(s.GaranziaPerLinea[static_cast<size_t>(gruppo)]);
}

uint8_t DimensioneNumeriPerGriglia(int righe, int colonne) {
    auto perLato = [](int lato, bool righe) -> uint8_t {
        if (lato >= (righe ? 6 : 5) && lato <= 10) return 26;
        if (lato >= 11 && lato <= 12) return 18;
        if (lato >= 13 && lato <= 15) return 14;
        if (lato >= 16 && lato <= 18) return righe ? 16 : 14;
        return 10;
    };
    uint8_t d = perLato(colonne, false);
    // The longer side decides, and rows have their own size for 16 to 18: 17 rows by 12 columns
    // gives 16, while 12 rows by 17 columns gives 14.
    if (righe > colonne) d = perLato(righe, true);
    return d;
}

void NuovoSchema(StatoCruciverba& s, int righe, int colonne) {
    s.NomeSchema.clear();
    for (auto& r : s.CaselleSchema) r.fill(0);
    // An out-of-range size is brought to the nearest limit here, whereas CambiaDimensioneGriglia
    // refuses it.
    s.RigheGriglia = std::clamp(righe, LatoMinimoGriglia, LatoMassimoGriglia);
    s.ColonneGriglia = std::clamp(colonne, LatoMinimoGriglia, LatoMassimoGriglia);
    s.DiagonaliPrincipali = 0;
    s.DiagonaliSecondarie = 0;
    s.ModoImpostazioneSchema = ModoGlobale;
    s.GaranziaPerTipoLinea.fill(0);
    s.GaranziaPerLinea.fill(0);
    s.EliminaColonneUguali = 0;
    s.ColonneUgualiEliminate = 0;
    s.DimensioneNumeriStampa = DimensioneNumeriPerGriglia(s.RigheGriglia, s.ColonneGriglia);
    s.SchemaCambiato = true;
    s.SchemaDaSalvare = false;
    // Has to come last, since it reads the size, cells, options and guarantees set above.
    ContaSistemiSchema(s);
}

bool CambiaDimensioneGriglia(StatoCruciverba& s, int deltaRighe, int deltaColonne) {
    const int r = s.RigheGriglia + deltaRighe, c = s.ColonneGriglia + deltaColonne;
    // Tested before any change, so a refused resize leaves the schema as it was.
    if (r < LatoMinimoGriglia || r > LatoMassimoGriglia || c < LatoMinimoGriglia || c > LatoMassimoGriglia) return false;
    // Cells that leave the grid are emptied, so a later growth shows them empty.
    for (int i = 0; i < LatoMassimoCaselle; ++i)
        for (int j = 0; j < LatoMassimoCaselle; ++j)
            if (i >= r || j >= c) s.CaselleSchema[i][j] = 0;
    s.RigheGriglia = r;
    s.ColonneGriglia = c;
    s.DimensioneNumeriStampa = DimensioneNumeriPerGriglia(r, c);
    s.SchemaCambiato = true;
    s.SchemaDaSalvare = true;
    ContaSistemiSchema(s);
    return true;
}

fs::path PercorsoSchema(const fs::path& cartella, const std::string& nome) {
    return cartella / CartellaSchemi / (nome + ".sck");
}

// The order of the fields is the file format, and ApriSchema reads them back in the same order; a
// change here needs the same change there. The name is not written inside the file, only used for
// its path.
void SalvaSchema(const fs::path& cartella, const StatoCruciverba& s) {
    ScrittoreTesto w;
    w.Numero(FormatoSchema).Numero(s.RigheGriglia).Numero(s.ColonneGriglia).FineRiga();
    for (int r = 0; r < s.RigheGriglia; ++r) {
        for (int c = 0; c < s.ColonneGriglia; ++c) w.Numero(s.CaselleSchema[r][c]);
        w.FineRiga();
    }
    w.Numero(s.DiagonaliPrincipali).Numero(s.DiagonaliSecondarie).Numero(s.ModoImpostazioneSchema).FineRiga();
    // Slot 0, the system count, is written too, but opening a schema recalculates it.
    for (int i = 0; i <= 5; ++i) w.Numero(s.GaranziaPerTipoLinea[static_cast<size_t>(i)]);
    w.FineRiga();
    for (int g = 1; g <= 84; ++g) {
        w.Numero(s.GaranziaPerLinea[static_cast<size_t>(g)]);
        // Four groups to a line, so the 84 fill 21 lines.
        if (g % 4 == 0) w.FineRiga();
    }
    w.Numero(s.EliminaColonneUguali).FineRiga();
    fs::create_directories(cartella / CartellaSchemi);
    w.Salva(PercorsoSchema(cartella, s.NomeSchema));
}

// Reads the whole file into a separate state and copies it to s only after every check has passed,
// so a damaged file cannot leave the schema in use half replaced. Returns a message on failure and
// nothing on success.
std::optional<Messaggio> ApriSchema(const fs::path& cartella, const std::string& nome, StatoCruciverba& s) {
    // The file is looked up without regard to case, because ElencaSchemi returns its names in
    // lower case.
    const fs::path file = TrovaSenzaMaiuscole(cartella / CartellaSchemi, nome + ".sck");
    StatoCruciverba letto;
    try {
        LettoreTesto l = LettoreTesto::DaFile(file);
        if (l.Intero(0, 1000) != FormatoSchema) l.Errore("formato dello schema sconosciuto");
        letto.RigheGriglia = static_cast<int>(l.Intero(LatoMinimoGriglia, LatoMassimoGriglia));
        letto.ColonneGriglia = static_cast<int>(l.Intero(LatoMinimoGriglia, LatoMassimoGriglia));
        for (int r = 0; r < letto.RigheGriglia; ++r)
            for (int c = 0; c < letto.ColonneGriglia; ++c) {
                const auto v = static_cast<int16_t>(l.Intero(0, 399));
                const int n = v >= SchemaChiuso ? v - SchemaChiuso : v;
                // With the closed offset removed, only 0..50 and SchemaFisso + 1 to SchemaFisso +
                // 50 remain valid. These bounds matter later, since the cell's number is used as
                // an array index.
                if ((n > 50 && n <= SchemaFisso) || n > SchemaFisso + 50) l.Errore("casella fuori dai valori ammessi");
                letto.CaselleSchema[r][c] = v;
            }
        letto.DiagonaliPrincipali = static_cast<uint8_t>(l.Intero(0, 1));
        letto.DiagonaliSecondarie = static_cast<uint8_t>(l.Intero(0, 1));
        letto.ModoImpostazioneSchema = static_cast<int16_t>(l.Intero(1, 3));
        letto.GaranziaPerTipoLinea[0] = static_cast<uint8_t>(l.Intero(0, 255));
        for (int i = 1; i <= 5; ++i) letto.GaranziaPerTipoLinea[static_cast<size_t>(i)] = static_cast<uint8_t>(l.Intero(0, 6));
        for (int g = 1; g <= 84; ++g) letto.GaranziaPerLinea[static_cast<size_t>(g)] = static_cast<uint8_t>(l.Intero(0, 6));
        letto.EliminaColonneUguali = static_cast<uint8_t>(l.Intero(0, 1));
    } catch (const std::exception& e) {
        Messaggio m;
        m.Modo = ModoAvvisoOk;
        m.Titolo = "Errore:";
        m.Errore = true;
        m.Righe[0] = "Lo schema " + nome + " non si può aprire:";
        m.Righe[1] = e.what();
        m.Righe[3] = "Lo schema in uso resta com'era.";
        return m;
    }
    // The reader checks cells one by one, so the limit on fixed cells has to be tested on the
    // finished grid.
    if (ContaCaselleFisse(letto) > MaxFisseSchema) {
        Messaggio m;
        m.Titolo = "Errore:";
        m.Errore = true;
        m.Righe[0] = "Lo schema " + nome + " ha più di tre caselle fisse.";
        m.Righe[3] = "Lo schema in uso resta com'era.";
        return m;
    }
    // Keep what the run computed once (catalogue counts and designs).
    s.NomeSchema = nome;
    s.CaselleSchema = letto.CaselleSchema;
    s.RigheGriglia = letto.RigheGriglia;
    s.ColonneGriglia = letto.ColonneGriglia;
    s.DiagonaliPrincipali = letto.DiagonaliPrincipali;
    s.DiagonaliSecondarie = letto.DiagonaliSecondarie;
    s.ModoImpostazioneSchema = letto.ModoImpostazioneSchema;
    s.GaranziaPerTipoLinea = letto.GaranziaPerTipoLinea;
    s.GaranziaPerLinea = letto.GaranziaPerLinea;
    s.EliminaColonneUguali = letto.EliminaColonneUguali;
    s.ColonneUgualiEliminate = 0;
    s.DimensioneNumeriStampa = DimensioneNumeriPerGriglia(s.RigheGriglia, s.ColonneGriglia);
    s.SchemaCambiato = true;
    s.SchemaDaSalvare = false;
    // Replaces the system count read from the file with one worked out from the cells.
    ContaSistemiSchema(s);
    return std::nullopt;
}

std::vector<std::string> ElencaSchemi(const fs::path& cartella) {
    std::vector<std::string> nomi;
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing; the list then holds
    // just what was read so far, possibly nothing.
    for (fs::directory_iterator it(cartella / CartellaSchemi, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string nome = MinuscoloAscii(it->path().filename().string());
        // The length test leaves out a file called just ".sck", whose name would be empty.
        if (nome.size() > 4 && nome.ends_with(".sck")) nomi.push_back(nome.substr(0, nome.size() - 4));
    }
    std::sort(nomi.begin(), nomi.end());
    // Names that differ only in ASCII case are equal by now and are listed once; unique needs the
    // sort before it.
    nomi.erase(std::unique(nomi.begin(), nomi.end()), nomi.end());
    return nomi;
}

std::string EliminaSchema(const fs::path& cartella, const std::string& nome) {
    std::error_code ec;
    const fs::path file = TrovaSenzaMaiuscole(cartella / CartellaSchemi, nome + ".sck");
    // remove returns false without setting an error when the file is not there, which is how the
    // two messages below are told apart. An empty string means success.
    if (fs::remove(file, ec) && !ec) return {};
    return ec ? "il file non si può eliminare (permessi o disco)" : "il file non esiste più";
}

// Any option other than 0 and 1 sets EliminaColonneUguali.
void OpzioneSchemaScelta(StatoCruciverba& s, int opzione, bool attiva) {
    (opzione == 0   ? s.DiagonaliPrincipali
     : opzione == 1 ? s.DiagonaliSecondarie
                    : s.EliminaColonneUguali) = attiva ? 1 : 0;
}

namespace {
// The cell at (riga, colonna) of the schema's table, or none outside it.
int16_t* CasellaSchema(StatoCruciverba& s, int riga, int colonna) {
    // Checks against the full table, not the current grid, so a caller that needs the grid's
    // limits must test them itself, as ScriviCasellaSchema does.
    if (riga < 0 || colonna < 0 || riga >= LatoMassimoCaselle || colonna >= LatoMassimoCaselle) return nullptr;
    return &s.CaselleSchema[static_cast<size_t>(riga)][static_cast<size_t>(colonna)];
}
}  // namespace

bool ScriviCasellaSchema(StatoCruciverba& s, int riga, int colonna, int numero) {
    if (riga < 0 || colonna < 0 || riga >= s.RigheGriglia || colonna >= s.ColonneGriglia || numero < 0 || numero > 50)
        return false;
    int16_t* v = CasellaSchema(s, riga, colonna);
    // A closed cell is refused. On an open one the fixed state survives a new number: writing 12
    // into a fixed 7 gives a fixed 12. Writing 0 empties the cell and drops the fixed state.
    if (!v || *v >= SchemaChiuso) return false;
    *v = static_cast<int16_t>(numero == 0 ? 0 : (*v > 50 ? numero + SchemaFisso : numero));
    return true;
}

// Switches a cell between plain and fixed. False means only that the limit of fixed cells is
// reached; empty cells, closed cells and positions outside the table are left alone and return
// true.
bool FissaCasellaSchema(StatoCruciverba& s, int riga, int colonna) {
    int16_t* v = CasellaSchema(s, riga, colonna);
    if (!v) return true;
    if (*v > SchemaFisso && *v < SchemaChiuso) {
        *v = static_cast<int16_t>(*v - SchemaFisso);
    } else if (*v >= 1 && *v <= 50) {
        if (ContaCaselleFisse(s) >= MaxFisseSchema) return false;
        *v = static_cast<int16_t>(*v + SchemaFisso);
    }
    return true;
}

// Adding or removing the offset keeps the number and its fixed state underneath, so closing a cell
// twice restores it exactly. An empty cell can be closed as well.
void ChiudiCasellaSchema(StatoCruciverba& s, int riga, int colonna) {
    if (int16_t* v = CasellaSchema(s, riga, colonna))
        *v = static_cast<int16_t>(*v >= SchemaChiuso ? *v - SchemaChiuso : *v + SchemaChiuso);
}

void SvuotaCasellaSchema(StatoCruciverba& s, int riga, int colonna) {
    // Clears the fixed and closed states along with the number.
    if (int16_t* v = CasellaSchema(s, riga, colonna)) *v = 0;
}

void SalvaSchemaConNome(const std::filesystem::path& cartella, StatoCruciverba& s, const std::string& nome) {
    const std::string prima = s.NomeSchema;
    // The name must be set before saving, because SalvaSchema builds the path from it. If the save
    // throws, the old name comes back, the exception goes on to the caller and the unsaved mark is
    // not cleared.
    s.NomeSchema = nome;
    try {
        SalvaSchema(cartella, s);
    } catch (...) {
        s.NomeSchema = prima;
        throw;
    }
    s.SchemaDaSalvare = false;
}
