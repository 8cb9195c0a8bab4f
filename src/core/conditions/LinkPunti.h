// Links and point panels between conditions, as their two editors ("Link:"
// and "Punti tra Condizioni:") handle them: compaction, the rebuilt in-use
// tables, the lists of the link or panel shown, the points range of a panel,
// the copies taken at opening with their restore and comparison, and the
// statistics of a link or a panel over the draws of the working archive.
//
// Links and panels share one shape (15 groups of condition ids with a Da..A
// range each), so one set of functions serves both through `GruppiCondizioni`.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/misure/TabelleCondizioni.h"

struct SistemaCorrente;
struct TabelleArchivio;
struct TabelleFisse;

enum class TipoGruppi { Link, Punti };

// What the two editors compare and restore: the groups, their ranges and the
// overall ranges ("Errori ammessi tra tutte le Link" and "Link Sbagliati:",
// or the wrong-panel range).
struct CopiaGruppi {
    std::array<std::array<int16_t, 201>, 16> Condizioni{};
    std::array<std::array<int16_t, 16>, 2> Intervalli{};
    std::array<int32_t, 4> Limiti{};
};

// The groups of one kind as `t` holds them.
CopiaGruppi CopiaGruppiDi(const TabelleCondizioni& t, TipoGruppi tipo);

// The groups of one kind inside the condition tables.
class GruppiCondizioni {
public:
    GruppiCondizioni(TabelleCondizioni& t, TipoGruppi tipo) : t_(t), tipo_(tipo) {}

    TipoGruppi Tipo() const { return tipo_; }
    bool Contiene(int gruppo, int id) const { return Condizioni()[gruppo][id] > 0; }
    void Metti(int gruppo, int id) { Condizioni()[gruppo][id] = static_cast<int16_t>(id); }
    void Togli(int gruppo, int id) { Condizioni()[gruppo][id] = 0; }
    int16_t& Da(int gruppo) { return Intervalli()[0][gruppo]; }
    int16_t& A(int gruppo) { return Intervalli()[1][gruppo]; }
    // The range of group `gruppo` chosen in its editor.
    void IntervalloScelto(int gruppo, int da, int a) {
        Da(gruppo) = static_cast<int16_t>(da);
        A(gruppo) = static_cast<int16_t>(a);
    }
    // Group `gruppo` emptied: no condition and no range.
    void Elimina(int gruppo);
    // The range of wrong groups ("sbagliati") chosen.
    void SbagliatiScelti(int da, int a) {
        (tipo_ == TipoGruppi::Link ? t_.LinkSbagliatiDa : t_.QuadriPuntiSbagliatiDa) = da;
        (tipo_ == TipoGruppi::Link ? t_.LinkSbagliatiA : t_.QuadriPuntiSbagliatiA) = a;
    }
    // The links' range of errors among the links chosen.
    void ErroriTraLinkScelti(int da, int a) {
        t_.ErroriTraLinkDa = da;
        t_.ErroriTraLinkA = a;
    }
    // Conditions in the group (ids 1..200).
    int Conteggio(int gruppo) const;

    // Drops the conditions not in force from every group, then closes the
    // gaps: the groups holding a condition end as 1..k in their old order,
    // each with its range.
    void Compatta();
    // LinkInUso / LinkDellaCondizione (QuadroPuntiInUso /
    // CondizioneInQuadroPunti) from the groups.
    void Ricostruisci();

    // The lists of group `gruppo` as its editor shows them, in id order: its
    // conditions, and the conditions in force with a display name that are
    // not in it.  A condition no longer in force leaves the group.
    struct Elenchi {
        std::vector<int> InGioco;
        std::vector<int> NelGruppo;
    };
    Elenchi Elenca(int gruppo);

    CopiaGruppi Copia() const;
    void Ripristina(const CopiaGruppi& c);
    // True when the groups, their ranges or the overall ranges differ from `c`.
    bool DiversoDa(const CopiaGruppi& c) const;

private:
    std::array<std::array<int16_t, 201>, 16>& Condizioni() const {
        return tipo_ == TipoGruppi::Link ? t_.CondizioniLink : t_.CondizioniQuadroPunti;
    }
    std::array<std::array<int16_t, 16>, 2>& Intervalli() const {
        return tipo_ == TipoGruppi::Link ? t_.ErroriAmmessiLink : t_.PuntiIndovinatiQuadro;
    }
    std::array<int32_t*, 4> Limiti() const;
    TabelleCondizioni& t_;
    TipoGruppi tipo_;
};

// After the parity patterns or sequences were renumbered (ids primoId + k,
// k = 1..11; `nuovo`[k] the new k, 0 when the pattern was emptied): every
// link and point panel names the pattern at its new id, an entry naming an
// emptied pattern leaves its group, and the in-use tables are rebuilt.
void RinumeraSchemiNeiGruppi(TabelleCondizioni& t, int primoId, const std::array<int, 12>& nuovo);

// The display name of a condition in the editor of `tipo` (empty: not offered).
std::string NomeCondizioneGruppo(TipoGruppi tipo, int id);

// A link's range is kept within 0..its conditions.
void LimitaIntervalloLink(TabelleCondizioni& t, int link);

// The points a panel can reach: the sum of its conditions' smallest and
// largest admitted values (conditions in force only).
struct IntervalloPunti {
    int32_t Minimo = 0;
    int32_t Massimo = 0;
};
IntervalloPunti IntervalloPuntiQuadro(const TabelleCondizioni& t, int quadro);
// Clamps the panel's range into its reachable points, Da <= A.
void LimitaIntervalloQuadro(TabelleCondizioni& t, int quadro);

// The statistics of a group over the draws of the working archive.  Each
// draw of five different numbers 1..50 is tested by the engine's evaluator
// with every condition in force; for a link, the row k counts the draws that
// fail exactly k of its conditions (0..200); for a panel, the draws that fail
// none of its conditions count in the row of their points (the sum of the
// measured values of its conditions, 0..3000), the others as wrong.  Damaged
// lines are left out (and counted).
struct StatisticheGruppo {
    bool Letto = false;            // false: the archive could not be read
    int32_t Concorsi = 0;          // draws evaluated
    int32_t Scartati = 0;          // damaged lines left out
    int32_t Sbagliati = 0;         // panel: draws failing a condition of the panel
    std::vector<int32_t> Righe;    // counts per row (201 for a link, 3001 for a panel)
};
StatisticheGruppo CalcolaStatisticheGruppo(const SistemaCorrente& sistema, TabelleCondizioni& condizioni,
                                           const TabelleArchivio& archivio, const std::filesystem::path& cartella,
                                           TipoGruppi tipo, int gruppo);
// The same over draws already read (five sorted numbers each).
StatisticheGruppo StatisticheGruppoDi(const SistemaCorrente& sistema, TabelleCondizioni& tabelle,
                                      const TabelleArchivio& archivio, TipoGruppi tipo, int gruppo,
                                      const std::vector<std::array<uint8_t, 5>>& estrazioni);

// The share of `n` over `totale` draws as the grids show it: "###0.00" with
// the Italian comma, cut or blank-filled to `larghezza` characters (0: as is).
std::string TestoQuota(int64_t n, int64_t totale, int larghezza);
