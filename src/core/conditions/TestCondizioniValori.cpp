// Sums, distances, positions, centres, digits, remainders: the families whose
// measure is one whole number of the column looked up in a value table with
// one cell per value.
#include "core/archive/StatisticheArchivio.h"
#include "core/misure/TabelleCondizioni.h"
#include "core/conditions/TestCondizioni.h"

// Prepares what the column measures need from the archive and the condition tables, then tests one
// whole-number measure per condition. Preparation fills a single PreparazioneMisure held by the
// run's context, and the steps that need it point at that shared object. Each test derives its
// table row from the condition or the step's code, measures the column, and passes the value, its
// cell and the recovery level to Protocollo, whose answer it returns. Most go through
// ProvaConLivelloUnico; the digit tests and the tens-and-units count read a level per value
// instead.
ValoriRitardiVari RitardiVariDellArchivio(const TabelleArchivio& a) {
    ValoriRitardiVari v{};
    // Slot 0 is copied along with numbers 1..50, so a number indexes its row without an offset.
    for (int n = 0; n <= 50; ++n) {
        // Rows 0, 2 and 3 are multiplied by 10000, while rows 1, 4 and 5 are copied as they stand.
        // Widening comes before the product: 300000 * 10000 = 3000000000 would not fit in 32 bits.
        v[0][n] = int64_t{a.UsciteNumeri[n]} * 10000;
        v[1][n] = a.CicloMedioNumeri[n];
        v[2][n] = int64_t{a.RitardoAttualeNumeri[n]} * 10000;
        v[3][n] = int64_t{a.RitardoMassimoNumeri[n]} * 10000;
        v[4][n] = a.IndiceRitardoNumeri[n];
        v[5][n] = a.FrequenzaNumeri[n];
    }
    return v;
}

// Loads into x the archive delays and the comparison columns, forecast positions and patterns of
// the current run. Measures that take a PreparazioneMisure depend on this having run first.
void PreparaMisure(const TabelleArchivio& a, const TabelleCondizioni& t, const ContestoProve& c,
                   PreparazioneMisure& x) {
    x.ImpostaRitardi(a.RitardiNumeri, a.RitardiAmbata, a.RitardiAmbi);
    x.ImpostaConfronto(t.NumeriColonneConfronto);
    x.ImpostaPronostico(c.PosizionePronostico);
    x.ImpostaSchemi(t.SchemiSequele, t.SchemiPariDispari);
    x.RitardiVari = RitardiVariDellArchivio(a);
}

// Each call fills the same context object again from the same sources, so several steps can ask
// for it. The result is an aliasing pointer with an empty owner: it has no reference count and
// keeps nothing alive, so it is valid only as long as the context.
std::shared_ptr<void> PreparaMisureCondivise(ContestoProve& c) {
    PreparazioneMisure& x = c.Condiviso<PreparazioneMisure>();
    PreparaMisure(c.Archivio(), c.Condizioni(), c, x);
    // The object belongs to the run's context; the step only points at it.
    return std::shared_ptr<void>(std::shared_ptr<void>(), &x);
}

namespace {

const TabelleCondizioni& Tabelle(const ProvaColonna& p) { return p.Condizioni(); }

// The standard block of a condition with one level for all its recovery cells.
template <class Riga> bool ProvaConLivelloUnico(ProvaColonna& p, int id, int64_t v, const Riga& stati) {
    // The level comes from LivelliCondizioni, whose entry 0 belongs to id 100, so only ids from
    // 100 up may use this helper. The cell is looked up with the full 64-bit value; only the value
    // handed to the protocol is narrowed to 32 bits.
    const TabelleCondizioni& t = Tabelle(p);
    return p.Protocollo(id, static_cast<int32_t>(v), Cella(stati, v), LivelloValido(t.LivelliCondizioni[id - 100]));
}

}  // namespace

// The total, even, odd and delay sums share StatiSomma, in rows 1 to 4; the row must match the
// measure, since nothing else ties them together.
bool ProvaSommaTotale(ProvaColonna& p, const PassoProva&) {
    return ProvaConLivelloUnico(p, CondSommaTotale, p.Colonna.Misure.Somma(), Tabelle(p).StatiSomma[1]);
}

bool ProvaSommaPari(ProvaColonna& p, const PassoProva&) {
    return ProvaConLivelloUnico(p, CondSommaPari, p.Colonna.Misure.SommaPari(), Tabelle(p).StatiSomma[2]);
}

bool ProvaSommaDispari(ProvaColonna& p, const PassoProva&) {
    return ProvaConLivelloUnico(p, CondSommaDispari, p.Colonna.Misure.SommaDispari(), Tabelle(p).StatiSomma[3]);
}

// A delay sum beyond the last cell of the table has no admitted cell: it
// fails the condition like an excluded value.
bool ProvaSommaRitardi(ProvaColonna& p, const PassoProva& passo) {
    // Unlike the other sums, this one depends on the archive's delays, so its step has to carry
    // the prepared measures.
    return ProvaConLivelloUnico(p, CondSommaRitardi, p.Colonna.Misure.SommaRitardi(Misure(passo)),
                                Tabelle(p).StatiSomma[4]);
}

// The four distance tests share StatiDistanza: extreme, minimum, maximum and mean distance read
// rows 1, 2, 3 and 4.
bool ProvaDistanzaEstrema(ProvaColonna& p, const PassoProva&) {
    return ProvaConLivelloUnico(p, CondDistanzaEstrema, p.Colonna.Misure.DistanzaEstrema(), Tabelle(p).StatiDistanza[1]);
}

bool ProvaDistanzaMinima(ProvaColonna& p, const PassoProva&) {
    return ProvaConLivelloUnico(p, CondDistanzaMinima, p.Colonna.Misure.DistanzaMinima(), Tabelle(p).StatiDistanza[2]);
}

bool ProvaDistanzaMassima(ProvaColonna& p, const PassoProva&) {
    return ProvaConLivelloUnico(p, CondDistanzaMassima, p.Colonna.Misure.DistanzaMassima(), Tabelle(p).StatiDistanza[3]);
}

bool ProvaDistanzaMedia(ProvaColonna& p, const PassoProva&) {
    return ProvaConLivelloUnico(p, CondDistanzaMedia, p.Colonna.Misure.DistanzaMedia(), Tabelle(p).StatiDistanza[4]);
}

bool ProvaCasella(ProvaColonna& p, const PassoProva& passo) {
    // Codes 12..16 give positions 1..5; the position selects both the number and its table row.
    const int posizione = passo.Codice - 11;
    return ProvaConLivelloUnico(p, passo.Id, p.Colonna.Misure.Numero(posizione), Tabelle(p).StatiCasella[posizione]);
}

bool ProvaBaricentro(ProvaColonna& p, const PassoProva& passo) {
    const ColonnaInEsame& m = p.Colonna.Misure;
    // Code 18 gives 1 (total), 19 gives 2 (even) and 20 gives 3 (odd). Any other code would also
    // take the odd measure but read a different row.
    const int tipo = passo.Codice - 17;
    const int v = tipo == 1 ? m.BaricentroTotale() : tipo == 2 ? m.BaricentroPari() : m.BaricentroDispari();
    return ProvaConLivelloUnico(p, passo.Id, v, Tabelle(p).StatiBaricentro[tipo]);
}

bool ProvaSommaDecUnita(ProvaColonna& p, const PassoProva& passo) {
    const ColonnaInEsame& m = p.Colonna.Misure;
    // Code 21 gives 0 (tens), 22 gives 1 (units) and 23 gives 2 (both added together). The type is
    // also the table row.
    const int tipo = passo.Codice - 21;
    const int v = tipo == 0 ? m.SommaDecine() : tipo == 1 ? m.SommaUnita() : m.SommaDecine() + m.SommaUnita();
    return ProvaConLivelloUnico(p, passo.Id, v, Tabelle(p).StatiSommaDecUnita[tipo]);
}

bool ProvaDistanzaTraNumeri(ProvaColonna& p, const PassoProva& passo) {
    // The same offset code picks the pair to measure and its row: code 38 gives 2 for both.
    const int coppia = passo.Codice - 36;
    return ProvaConLivelloUnico(p, passo.Id, p.Colonna.Misure.DistanzaTraNumeri(coppia),
                                Tabelle(p).StatiDistanzaTraNumeri[coppia]);
}

// Number of different digits and presence of a digit: a level per value.
bool ProvaNumeroDiCifre(ProvaColonna& p, const PassoProva&) {
    const TabelleCondizioni& t = Tabelle(p);
    const int v = p.Colonna.Misure.NumeroDiCifre();
    return p.Protocollo(CondNumeroDiCifre, v, t.StatiNumeroCifre[v], LivelloValido(t.LivelliNumeroCifre[v]));
}

bool ProvaPresenzaCifra(ProvaColonna& p, const PassoProva& passo) {
    const TabelleCondizioni& t = Tabelle(p);
    // Code 25 stands for digit 0 and code 34 for digit 9. The digit selects the row, and its
    // number of occurrences selects the cell and level.
    const int d = passo.Codice - 25;
    const int v = p.Colonna.Misure.OccorrenzeCifra(d);
    return p.Protocollo(passo.Id, v, t.StatiPresenzaCifra[d][v], LivelloValido(t.LivelliPresenzaCifra[d][v]));
}

bool ProvaResto(ProvaColonna& p, const PassoProva& passo) {
    // Code 51 gives divisor 2 and code 58 gives 9. The rows start at divisor 2, hence the k - 2:
    // divisor 9 reads row 7.
    const int k = passo.Codice - 49;  // divisor 2..9
    return ProvaConLivelloUnico(p, passo.Id, p.Colonna.Misure.Resto(k), Tabelle(p).StatiResti[k - 2]);
}

// The tens (even codes) or units digit (odd codes) of a sorted position.
bool ProvaPosizioneCifra(ProvaColonna& p, const PassoProva& passo) {
    const TabelleCondizioni& t = Tabelle(p);
    // The measure takes the whole code, while the tables use it less 88: code 90 reads row 2. The
    // protocol also receives the code as the condition's id.
    const int codice = passo.Codice, k = codice - 88;
    const int v = p.Colonna.Misure.CifraPosizione(codice);
    return p.Protocollo(codice, v, t.StatiPosizioneCifra[k][v], LivelloValido(t.LivelliPosizioneCifra[k][v]));
}

bool ProvaDecineUnitaDiff(ProvaColonna& p, const PassoProva&) {
    const TabelleCondizioni& t = Tabelle(p);
    const ColonnaInEsame& m = p.Colonna.Misure;
    // The two counts are added before the lookup: 4 different tens and 5 different units read cell
    // 9. The table therefore needs a cell for the largest possible sum.
    const int v = m.DecineDifferenti() + m.UnitaDifferenti();
    return p.Protocollo(CondSommaUnitaDecineDiff, v, t.StatiDecineUnitaDiff[v],
                        LivelloValido(t.LivelliDecineUnitaDiff[v]));
}
