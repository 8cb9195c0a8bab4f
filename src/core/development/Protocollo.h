// How one column is tested against the conditions in force: the column under
// test with its per-position features, the per-column tallies, the common test
// protocol of a condition cell, and the way a condition family plugs in.
//
// HOW A CONDITION FAMILY PLUGS IN
// -------------------------------
// A family is ONE test function with this signature:
//
//     bool ProvaSomme(ProvaColonna& p, const PassoProva& passo);
//
// `passo.Codice` is the code the run compiled for it (first pass: the block
// codes 1..46 of ListaBlocchi; second pass: the condition codes 1..143 of
// ListaCodiciCondizione), `passo.Id` the condition id the code stands for (-1
// for blocks that test several ids, such as the parity patterns) and
// `passo.Dati` the per-run data the family's optional Prepara function built.
// The function measures the column (`p.Colonna` holds the five numbers, the
// bit mask and the incremental features; `p.Condizioni()` the condition tables), looks up
// the cell of its table and hands the outcome to the protocol:
//
//     const int k = passo.Codice - 3;                         // sum kind 1..4
//     const int v = ...;                                      // the measure
//     return p.Protocollo(passo.Id, v, stato, livello);
//
// Protocollo() applies the common rule (presence passes; recovery adds one at
// the level; excluded rejects, or counts an error in each link holding the id;
// points go to the panels holding the id) and returns false when the column
// must be dropped now: the function returns that value unchanged.  Families
// that decide by ranges, or that take no part in links and panels (filter
// columns, fixed numbers, ids 78, 142, 143), call Esito(..., false) instead.
// In the "evaluate everything" mode Protocollo() records the failure and
// returns true, so the same function serves the development, the back-test,
// the diagnosis, the re-working and the design filtering.
//
// Measures shared by several families are cached per column with
// `p.Seriale` (it changes for every column): keep the serial beside the
// cached values and recompute when it differs.  Per-run objects shared by
// families come from `ContestoProve::Condiviso<T>()`, asked for in Prepara.
//
// Register the function with one line in FamiglieCondizioni()
// (src/core/conditions/FamiglieCondizioni.cpp):
//
//     {Passata::Blocchi, 4, 7, ProvaSomme, nullptr},
//
// A code with no registered function is compiled into the lists but tests
// nothing.  The fixed-number block (first pass, code 1) is built in here and
// may be replaced by a registration for the same code.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/misure/MisureVeloci.h"
#include "core/misure/TabelleCondizioni.h"

struct StatisticheSistema;
struct TabelleArchivio;

// Bounds shared by the protocol and the decision (levels 1..NumLivelli,
// links 1..NumLink and condition ids 0..MaxIdCondizione come with the tables).
constexpr int MaxQuadriPunti = 15;    // point panels 1..15
constexpr int MaxCodiceBlocco = 46;   // first-pass codes 1..46
constexpr int MaxCodiceCondizione = 143;  // second-pass codes 1..143

enum class Passata : uint8_t {
    Blocchi = 0,  // first pass: ListaBlocchi
    Codici = 1,   // second pass: ListaCodiciCondizione
};

// How a column is evaluated.
enum class ModoValutazione : uint8_t {
    FermaAlPrimoRifiuto,  // the development: the first failure drops the column
    ValutaTutto,          // diagnosis and statistics: every test runs, failures are recorded
};

// The column under test: the five numbers N1 < .. < N5 at index 1..5, its bit
// mask and the measures the condition families read, built position by
// position while the enumeration places the numbers.
struct ColonnaInProva {
    std::array<int32_t, 6> N{};   // ColonnaCorrente
    uint64_t Maschera = 0;        // bit x set for each number x of the column
    std::array<uint64_t, 6> MascheraLivello{};  // the same for positions 1..L
    // The measures of the condition families (the sums, gaps, parities,
    // runs and digits of positions 1..4 kept per level).
    ColonnaInEsame Misure;

    // Places N_L (L = 1..5) over the positions before it: the enumeration
    // calls it level by level.
    void Posiziona(int L, int32_t numero);
    // Five ascending numbers at once (the checkers that test columns one by
    // one, outside the enumeration).
    void Imposta(const uint8_t* numeri);
    // Five ascending numbers of 1..50: the tests that follow the column
    // number by number can take it.
    bool Regolare() const;
};

class ProvaColonna;
struct PassoProva;

using FunzioneProva = bool (*)(ProvaColonna& p, const PassoProva& passo);

// Per-run data of a family, built once before the first column.
class ContestoProve;
using PreparaFamiglia = std::shared_ptr<void> (*)(ContestoProve& contesto);

// One compiled step of the test list.
struct PassoProva {
    FunzioneProva Prova = nullptr;
    Passata Passo = Passata::Blocchi;
    int32_t Codice = 0;
    int32_t Id = -1;              // condition id of the code, -1 when it stands for several
    const void* Dati = nullptr;   // what the family's Prepara returned, or null
};

// A registration: the codes [CodiceDa, CodiceA] of a pass are tested by Prova.
struct FamigliaProve {
    Passata Passo;
    int32_t CodiceDa;
    int32_t CodiceA;
    FunzioneProva Prova;
    PreparaFamiglia Prepara;  // may be null
};

// The families of the condition module (src/core/conditions/FamiglieCondizioni.cpp).
std::span<const FamigliaProve> FamiglieCondizioni();

// The distributions of the kept columns (AccumulaStatisticheColonna): the
// development calls it for every column it keeps when ModoFinestraCondizioni
// is 1 or more; the column comes with its features.  Defined beside
// FamiglieCondizioni(); null while the condition module provides none.
using AccumulaStatistiche = void (*)(StatisticheSistema& s, ProvaColonna& colonna);
AccumulaStatistiche StatisticheColonne();

// Condition id a code stands for; -1 for a code that tests several ids or none
// (block 1 fixed numbers, block 3 parity patterns).
int IdDelCodice(Passata passo, int32_t codice);

// Where a cell outcome belongs when its condition has several rows: the row
// of a range condition (78: 0..5, 142: 0..10) or the filter column of id 0
// with its side.  The weight-table rows of id 143 come in their order, one
// cell each.
struct DoveCella {
    int32_t Riga = 0;
    uint8_t Lato = 0;               // filter column: 0 the points, 1 the run of hits
    bool SenzaIntervalli = false;   // a range row with no range set: nothing was tested
};

// One cell outcome: `stato` is the cell's state (0 excluded, 1 presence,
// 2 recovery) and `valore` what the block measured.
struct CellaProva {
    int Id = 0;
    int32_t Valore = 0;
    uint8_t Stato = 0;
    int Livello = 0;
    DoveCella Dove;
};

// Receives every cell outcome in the "evaluate everything" mode (diagnosis of
// a winning column, statistics of the conditions over past draws).
class OsservatoreProva {
public:
    virtual ~OsservatoreProva() = default;
    virtual void Cella(const CellaProva& cella) = 0;
    // Whether a condition of several rows (78, 142, 143) still measures the
    // rows after its first wrong one: the diagnosis shows every row; for the
    // back-test, as for the development, the condition ends there and the
    // later rows' recoveries count for no level.
    virtual bool RigheDopoErrore() const { return true; }
};

// One filter column of an AND/OR frame: its numbers and the hit counts allowed
// ("Presenze:", bit h for h hits, h = 0..5).
struct ColonnaQuadro {
    uint64_t Numeri = 0;
    uint8_t Presenze = 0;
};

struct PianiQuadri;

// An enabled AND/OR frame as the frame test reads it.
struct QuadroCompilato {
    int32_t Numero = 0;  // 1..20
    bool And = false;
    int32_t IndovinateMin = 0, IndovinateMax = 0;  // "Colonne Indovinate:"
    int32_t PuntiTraMin = 0, PuntiTraMax = 0;      // "Punti Tra:"
    std::vector<ColonnaQuadro> Colonne;
};

// What the preparation of a run compiled (PreparaGruppiLinks, PreparaTabelleNumeri,
// ElencaQuadriAttivi, CompilaCondizioniAttive) and what the decision reads.
// Built by PreparaContesto (Preparazione.h); tests may fill it by hand.
class ContestoProve {
public:
    // The parts of the program state the condition tests read (set by PreparaContesto).
    const TabelleCondizioni* TabelleDelleCondizioni = nullptr;
    const TabelleArchivio* TabelleDellArchivio = nullptr;
    const TabelleCondizioni& Condizioni() const { return *TabelleDelleCondizioni; }
    const TabelleArchivio& Archivio() const { return *TabelleDellArchivio; }

    // Links and point panels in use (PreparaGruppiLinks).
    // The highest link and panel in use (0 when none), and which are in use:
    // a loaded file may hold a gap, and only the groups flagged in use count.
    int32_t NumeroLink = 0;
    int32_t NumeroQuadriPunti = 0;
    uint16_t LinkUsati = 0;         // bit l: LinkInUso(l) = 1
    uint16_t QuadriPuntiUsati = 0;  // bit p: QuadroPuntiInUso(p) = 1
    std::array<uint8_t, MaxIdCondizione + 1> InLink{};            // LinkDellaCondizione(id) != 0
    std::array<uint16_t, MaxIdCondizione + 1> LinkDellId{};       // bit l: CondizioniLink(l, id) > 0, link l in use
    std::array<uint16_t, MaxIdCondizione + 1> QuadriPuntiDellId{};  // bit p: panel p holds the id (only when CondizioneInQuadroPunti(id) = 1)
    std::array<int32_t, NumLink + 1> ErroriAmmessiDa{}, ErroriAmmessiA{};
    int32_t ErroriTraLinkDa = 0, ErroriTraLinkA = 0, LinkSbagliatiDa = 0, LinkSbagliatiA = 0;
    std::array<int32_t, MaxQuadriPunti + 1> PuntiQuadroDa{}, PuntiQuadroA{};
    int32_t QuadriPuntiSbagliatiDa = 0, QuadriPuntiSbagliatiA = 0;

    // Levels (PreparaTabelleNumeri) and their limits.
    int32_t LivelloMassimoUsato = 0;
    std::array<int32_t, NumLivelli + 1> CondizioniPerLivello{};
    int32_t MescolatoMassimoUsato = 0;
    std::array<int32_t, NumLivelli + 1> LivelliMin{}, LivelliMax{};
    std::array<uint64_t, NumLivelli + 1> MembriMescolato{};  // bit L: level L belongs to mixed level M
    std::array<int32_t, NumLivelli + 1> MescolatiMin{}, MescolatiMax{};

    // The compiled lists (CompilaCondizioniAttive) and the steps that run.
    std::vector<int32_t> ListaBlocchi;
    std::vector<int32_t> ListaCodiciCondizione;
    std::vector<PassoProva> Passi;
    int32_t NumSchemiSequele = 0;
    int32_t NumSchemiPariDispari = 0;
    int32_t NumPariDispariConStati = 0;
    int32_t NumColonneFiltroInUso = 0;
    std::vector<uint8_t> PuntiFiltroImpostati;       // per filter column 1..NumColonneFiltro
    std::vector<uint8_t> ConsecutiviFiltroImpostati;

    // Fixed numbers of the forecast (block 1).
    uint64_t MascheraFisse = 0;
    // PosizionePronostico: index of each forecast number in the ascending forecast list, plus 4.
    std::array<int32_t, 51> PosizionePronostico{};

    // Enabled AND/OR frames (ElencaQuadriAttivi): entry 0 = how many, then their numbers.
    std::vector<int32_t> ElencoQuadri{0};
    int32_t NumQuadriOr = 0;
    // The same frames compiled to bit masks, in ascending frame number.
    std::vector<QuadroCompilato> Quadri;
    // The same frames for the column-by-column test of a development
    // (CompilaPianiQuadri, Decisione.h); null: the frames are tested literally.
    std::shared_ptr<const PianiQuadri> PianiDeiQuadri;
    std::array<uint8_t, 21> QuadriInOrAmmessi{};  // QuadriInOrDaIndovinare(k): k satisfied OR frames allowed

    // True when nothing is tested: no step, no level, mixed level, link, panel or frame.
    bool Vuoto() const;
    // A serial that no earlier column of this run had (the measure caches' key).
    uint64_t NuovoSeriale() const { return ++ultimoSeriale_; }

    // A per-run object shared by families (a measure cache, a table built once).
    template <class T> T& Condiviso() {
        auto& slot = condivisi_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    // Keeps what a family's Prepara returned alive for the run.
    void Trattieni(std::shared_ptr<void> dati) { trattenuti_.push_back(std::move(dati)); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> condivisi_;
    std::vector<std::shared_ptr<void>> trattenuti_;
    mutable uint64_t ultimoSeriale_ = 0;
};

// Result of the "evaluate everything" mode.
struct EsitoValutazione {
    bool Accettata = false;
    std::bitset<MaxIdCondizione + 1> Fallite;   // ids whose cell rejected the column outright
    int32_t NumFallite = 0;
    bool FisseMancanti = false;   // block 1
    bool LivelliFalliti = false;
    bool MescolatiFalliti = false;
    bool LinkFalliti = false;
    bool QuadriPuntiFalliti = false;
    bool QuadriFalliti = false;   // AND/OR frames
    int32_t RisultatoQuadri = 0;  // VerificaQuadri's result

    // What the decision saw, every test run to its end.
    std::array<int32_t, NumLivelli + 1> Recuperi{};        // recoveries per level (0: cells with no level)
    uint64_t LivelliFuori = 0;                              // bit L: level L in use and outside its limits
    std::array<int32_t, NumLivelli + 1> SommeMescolati{};  // recoveries of each mixed level's members
    uint64_t MescolatiFuori = 0;                            // bit M: mixed level M outside its limits
    std::array<int32_t, NumLink + 1> ErroriLink{};          // failed conditions counted per link
    uint32_t LinkFuori = 0;                                 // bit l: link l in use, its errors outside its range
    int32_t ScartoLink = 0;         // how far, all links together, the errors lie outside their ranges
    int32_t NumLinkSbagliati = 0;
    bool ScartoLinkFuori = false;   // the distance outside "Errori ammessi tra tutte le Link"
    bool LinkSbagliatiFuori = false;
    std::array<int32_t, MaxQuadriPunti + 1> PuntiQuadri{};  // points gathered per panel
    uint32_t QuadriPuntiFuori = 0;                          // bit q: panel q in use, its points outside its range
    int32_t NumQuadriPuntiSbagliati = 0;
    // Filter columns: how many score each number of points and each run of
    // hits, and the values whose equal-points limits fail (bit k), when the
    // limits were tested at all.
    bool UgualiProvati = false;
    std::array<int32_t, 6> ColonnePerPunti{}, ColonnePerConsecutivi{};
    uint8_t PuntiUgualiFuori = 0, ConsecutiviUgualiFuori = 0;
};

// The working state of one column: the column, its tallies and the mode.
class ProvaColonna {
public:
    ProvaColonna(const ContestoProve& contesto, ModoValutazione modo = ModoValutazione::FermaAlPrimoRifiuto)
        : Seriale(contesto.NuovoSeriale()), contesto_(&contesto), modo_(modo) {}

    ColonnaInProva Colonna;
    std::array<int32_t, NumLivelli + 1> RecuperiColonna{};
    std::array<int32_t, NumLink + 1> ErroriLinkColonna{};
    std::array<int32_t, MaxQuadriPunti + 1> PuntiQuadriColonna{};
    // Changes with every column: the key of the per-column measure caches.
    uint64_t Seriale;

    // The "evaluate everything" record (left untouched in the other mode).
    EsitoValutazione* Registro = nullptr;
    OsservatoreProva* Osservatore = nullptr;
    // Where the next cell belongs, for the observer: the families whose
    // condition has several rows set it before each outcome (it goes back to
    // the default once observed).
    DoveCella Dove;

    const ContestoProve& Contesto() const { return *contesto_; }
    const TabelleCondizioni& Condizioni() const { return *contesto_->TabelleDelleCondizioni; }
    ModoValutazione Modo() const { return modo_; }
    // After the first wrong row of a condition of several rows, whether the
    // next rows are measured (see OsservatoreProva::RigheDopoErrore).
    bool RigheDopoErrore() const { return !Osservatore || Osservatore->RigheDopoErrore(); }

    // The common protocol of a standard block on the cell of value `valore`.
    // Returns false when the column is dropped now.
    bool Protocollo(int id, int32_t valore, uint8_t stato, int livello) {
        return Esito(id, valore, stato, livello, true);
    }
    // The same rule; `collegabile` false for the families that take no part
    // in links and point panels: an excluded cell then rejects outright.
    bool Esito(int id, int32_t valore, uint8_t stato, int livello, bool collegabile) {
        if (Osservatore) Osserva(id, valore, stato, livello);
        if (stato == 2) {
            // A level outside 0..40 (a damaged file) counts as no level.
            const int l = static_cast<unsigned>(livello) <= NumLivelli ? livello : 0;
            RecuperiColonna[l] += 1;
            livelliToccati_ |= uint64_t{1} << l;
        } else if (stato != 1) {
            if (!collegabile || !contesto_->InLink[id]) return Rifiuta(id);
            for (uint32_t m = contesto_->LinkDellId[id]; m; m &= m - 1) ErroriLinkColonna[__builtin_ctz(m)] += 1;
            return true;
        }
        if (collegabile) {
            for (uint32_t m = contesto_->QuadriPuntiDellId[id]; m; m &= m - 1)
                PuntiQuadriColonna[__builtin_ctz(m)] += valore;
        }
        return true;
    }
    // The column fails condition `id` outright.  Returns false (drop) when
    // stopping at the first rejection; otherwise records it and returns true.
    bool Rifiuta(int id) {
        if (modo_ == ModoValutazione::FermaAlPrimoRifiuto) return false;
        if (Registro && id >= 0 && id <= MaxIdCondizione && !Registro->Fallite[id]) {
            Registro->Fallite.set(id);
            Registro->NumFallite += 1;
        }
        return true;
    }

    // Clears the tallies and moves to the next column.  Only the levels the
    // column met are cleared: a full clear of the 41 levels would cost more
    // than testing a column against a cheap condition.
    void Azzera() {
        for (uint64_t m = livelliToccati_; m; m &= m - 1) RecuperiColonna[__builtin_ctzll(m)] = 0;
        livelliToccati_ = 0;
        for (int l = 0; l <= contesto_->NumeroLink; ++l) ErroriLinkColonna[l] = 0;
        for (int q = 0; q <= contesto_->NumeroQuadriPunti; ++q) PuntiQuadriColonna[q] = 0;
        Seriale = contesto_->NuovoSeriale();
    }

private:
    // Out of line: the development, which has no observer, keeps the
    // protocol small enough to be inlined in every test.
    [[gnu::noinline]] void Osserva(int id, int32_t valore, uint8_t stato, int livello);

    const ContestoProve* contesto_;
    ModoValutazione modo_;
    uint64_t livelliToccati_ = 0;  // bit l: RecuperiColonna[l] may be other than 0
};

// Runs the two passes over the compiled steps.  False when the column was dropped.
inline bool EseguiPassi(ProvaColonna& p) {
    for (const PassoProva& passo : p.Contesto().Passi)
        if (!passo.Prova(p, passo)) return false;
    return true;
}
