// The test functions of the condition families, one per block or condition
// code of the development's two passes, and the per-run tables they share.
// They are registered in FamiglieCondizioni.cpp; the protocol they follow is
// described in core/development/Protocollo.h.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/misure/MisureVeloci.h"
#include "core/development/Protocollo.h"

struct TabelleArchivio;

// The six per-number statistics of the archive that "Ritardi Vari" adds up,
// as fixed-point decimals (the integer ones times 10,000).
ValoriRitardiVari RitardiVariDellArchivio(const TabelleArchivio& a);

// The measures' tables of the run (delays, compare window, forecast ranks,
// parity patterns) built from the archive and the condition tables.
void PreparaMisure(const TabelleArchivio& a, const TabelleCondizioni& t, const ContestoProve& c, PreparazioneMisure& x);

// Prepara of the families that read only the measures' tables: the run's
// PreparazioneMisure, shared by every family (rebuilt each time a family is
// prepared, so it never outlives its run's data).
std::shared_ptr<void> PreparaMisureCondivise(ContestoProve& c);

// The rows 1..NumRighePicchetto of the weight tables as the weight each number
// adds to the row's sum (see SommaPicchetto).
std::vector<std::array<int64_t, 51>> PesiRighePicchetto(const TabelleCondizioni& t);

// Points and consecutive hits of a filter column (bit x of `filtro` for each
// of its numbers) with a column (bit x of `colonna` for each of its five).
struct PuntiFiltro {
    int Punti = 0;
    int Consecutivi = 0;
};
PuntiFiltro MisuraColonnaFiltro(uint64_t filtro, uint64_t colonna);

inline const PreparazioneMisure& Misure(const PassoProva& passo) {
    return *static_cast<const PreparazioneMisure*>(passo.Dati);
}

// A level as the protocol takes it: outside 0..40 (a damaged file) it is no level.
inline int LivelloValido(int64_t livello) { return livello >= 0 && livello <= NumLivelli ? int(livello) : 0; }

// The cell of value v in a row of states; a value without a cell is excluded.
template <class Riga> uint8_t Cella(const Riga& riga, int64_t v) {
    return v >= 0 && v < static_cast<int64_t>(riga.size()) ? static_cast<uint8_t>(riga[static_cast<size_t>(v)])
                                                          : uint8_t{ValoreEscluso};
}

// First pass.
bool ProvaColonneFiltro(ProvaColonna& p, const PassoProva& passo);
std::shared_ptr<void> PreparaColonneFiltro(ContestoProve& c);
bool ProvaPariDispari(ProvaColonna& p, const PassoProva& passo);
std::shared_ptr<void> PreparaPariDispari(ContestoProve& c);
bool ProvaSommaTotale(ProvaColonna& p, const PassoProva& passo);
bool ProvaSommaPari(ProvaColonna& p, const PassoProva& passo);
bool ProvaSommaDispari(ProvaColonna& p, const PassoProva& passo);
bool ProvaSommaRitardi(ProvaColonna& p, const PassoProva& passo);
bool ProvaDistanzaEstrema(ProvaColonna& p, const PassoProva& passo);
bool ProvaDistanzaMinima(ProvaColonna& p, const PassoProva& passo);
bool ProvaDistanzaMassima(ProvaColonna& p, const PassoProva& passo);
bool ProvaDistanzaMedia(ProvaColonna& p, const PassoProva& passo);
bool ProvaCasella(ProvaColonna& p, const PassoProva& passo);
bool ProvaBaricentro(ProvaColonna& p, const PassoProva& passo);
bool ProvaSommaDecUnita(ProvaColonna& p, const PassoProva& passo);
bool ProvaNumeroDiCifre(ProvaColonna& p, const PassoProva& passo);
bool ProvaPresenzaCifra(ProvaColonna& p, const PassoProva& passo);
bool ProvaDistanzaTraNumeri(ProvaColonna& p, const PassoProva& passo);

// Second pass.
// The test of the count condition id 1..64 (a condition on StatiValori),
// null for an id that has none.
FunzioneProva ProvaConteggio(int id);
bool ProvaResto(ProvaColonna& p, const PassoProva& passo);
bool ProvaPosizioneCifra(ProvaColonna& p, const PassoProva& passo);
bool ProvaDecineUnitaDiff(ProvaColonna& p, const PassoProva& passo);
bool ProvaRitardiVari(ProvaColonna& p, const PassoProva& passo);
std::shared_ptr<void> PreparaRitardiVari(ContestoProve& c);
bool ProvaPicchetto(ProvaColonna& p, const PassoProva& passo);
std::shared_ptr<void> PreparaPicchetto(ContestoProve& c);
bool ProvaRitardoSommaAmbata(ProvaColonna& p, const PassoProva& passo);
bool ProvaRitardoAmbi(ProvaColonna& p, const PassoProva& passo);
