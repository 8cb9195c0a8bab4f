#include "core/statistics/ImpaginazioniGruppi.h"

#include "core/app/Produttore.h"
#include "core/statistics/ImpaginazioniStatistiche.h"

namespace {

std::string Blanchi(size_t n) { return std::string(n, ' '); }
std::string Trattini(size_t blanchi, size_t trattini) { return Blanchi(blanchi) + std::string(trattini, '-'); }

std::vector<CampoRiga> Campi(std::initializer_list<int> colonne, size_t larghezza) {
    std::vector<CampoRiga> v;
    for (int c : colonne) v.push_back({c, larghezza});
    return v;
}

const char* const IntestazioneAmbi =
    "|  Val      Usciti             Frequenza             Ritardo              Rit.Max             Ciclo  |";
const char* const IntestazioneSeguenti =
    "        Val           Usciti             Frequenza          Ritardo           Rit.Max          Ciclo";

std::string Scelta(int segno) { return segno < 1 ? "Tutti" : std::to_string(segno); }

TestoPosto PostoVersione() { return {30, 6, RigaVersioneStatistiche(), 9}; }

// The same lines `dy` mm higher or lower.
std::vector<TestoPosto> Spostati(std::vector<TestoPosto> testi, float dy) {
    for (TestoPosto& t : testi) t.Y += dy;
    return testi;
}

// The row line of the pair reports.
void RigaAmbi(ImpaginazioneStampa& l) {
    l.Campi = Campi({0, 1, 2, 3, 4, 5}, 6);
    l.Separatori = {"   |  ", Blanchi(4), Blanchi(12), Blanchi(15), Blanchi(15), Blanchi(15), " |"};
    l.XRiga = 5;
}

}  // namespace

std::string RigaVersioneStatistiche() { return "QUV-Marbelon   Quintastella   Versione: " + TestoVersione(); }

ImpaginazioneStampa StampaGruppi(GrigliaGruppi g, int segno) {
    ImpaginazioneStampa l;
    switch (g) {
    case GrigliaGruppi::Ambi:
    case GrigliaGruppi::Terni: {
        const bool ambi = g == GrigliaGruppi::Ambi;
        const std::vector<TestoPosto> colonne = {
            {5, 20, ambi ? Trattini(3, 102) : Trattini(6, 95)},
            {ambi ? 10.0f : 5.0f, 23, ambi ? IntestazioneAmbi : IntestazioneSeguenti}};
        // Two 16-point lines between the version line and the first rule: the
        // title a little higher than in the one-line reports, so that the
        // choice line clears both its descenders and the rule (4 mm apart,
        // at 11 and 15, the two lines ran into each other).
        l.Testata = {{60, 9.5f, ambi ? "Statistiche sugli Ambi" : "Statistiche sui Terni", 16},
                     {54, 16, "Analisi sul numero " + Scelta(segno), 16},
                     PostoVersione()};
        l.Testata.insert(l.Testata.end(), colonne.begin(), colonne.end());
        l.PrimaY = 24;
        l.YSeguenti = 13;
        if (ambi) {
            RigaAmbi(l);
            // A later page repeats the first page's rule and column titles,
            // as far above its first row: the pair rows are laid out for
            // those titles, not for the triples' wider ones.
            l.TestataSeguenti = Spostati(colonne, l.YSeguenti - l.PrimaY);
        } else {
            l.Campi = Campi({0, 1, 2, 3, 4, 5}, 18);
            l.Separatori = {Blanchi(6)};
            l.TestataSeguenti = {{5, 8, Trattini(5, 95)}, {5, 11, IntestazioneSeguenti}};
        }
        l.Passo = 2.8f;
        l.RighePerPagina = 90;
        l.InterruzioneDopoRiga = true;
        break;
    }
    case GrigliaGruppi::ScalaEuroNumeri:
        l.Regola = "   ------------------------------------------";
        l.Testata = {{60, 11, "Statistiche sui Ritardi EuroNumeri", 16},
                     PostoVersione(),
                     {5, 17, l.Regola},
                     {10, 20, "  |   Val          1°           2°     |"}};
        l.Campi = Campi({0, 2, 3}, 6);
        l.Separatori = {"     |   ", Blanchi(6), Blanchi(7), "  |"};
        l.XRiga = 5;
        l.PrimaY = 21;
        l.Passo = 4;
        l.YSeguenti = 11;
        // Every row on its page: rows 4 mm apart up to Y 285.
        l.YMassima = 285;
        l.XRegola = 5;
        l.DistanzaRegola = 4;
        break;
    case GrigliaGruppi::EuroNumeri:
        // The report of the 50 numbers, with its own title and the version line.
        l = StampaStatistica(GrigliaStatistica::Frequenze);
        l.Testata[0].Testo = "Statistiche sugli EuroNumeri";
        l.Testata.insert(l.Testata.begin() + 1, PostoVersione());
        l.Passo = 5;
        break;
    case GrigliaGruppi::AmbiEuroNumeri:
        l.Regola = Trattini(3, 102);
        l.Testata = {{60, 11, "Statistiche sugli Ambi", 16}, PostoVersione(), {5, 17, l.Regola}, {10, 20, IntestazioneAmbi}};
        RigaAmbi(l);
        l.PrimaY = 21;
        l.Passo = 4;
        l.XRegola = 5;
        l.DistanzaRegola = 3;
        break;
    }
    return l;
}

ImpaginazioneTesto TestoGruppi(GrigliaGruppi g, int segno) {
    ImpaginazioneTesto l;
    const std::string versione = RigaVersioneStatistiche();
    switch (g) {
    case GrigliaGruppi::Ambi:
    case GrigliaGruppi::AmbiEuroNumeri:
        l.Apertura = {versione, "", Blanchi(47) + "Statistiche sugli Ambi", ""};
        l.Campi = {{0, 12}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}};
        break;
    case GrigliaGruppi::Terni:
        l.Apertura = {versione, "", Blanchi(47) + "Statistiche sui Terni"};
        if (segno > 0) l.Apertura.push_back(Blanchi(51) + "Del Segno? " + std::to_string(segno));
        l.Campi = Campi({0, 1, 2, 3, 4, 5}, 15);
        break;
    case GrigliaGruppi::ScalaEuroNumeri:
        l.Apertura = {versione, "", Blanchi(47) + "Statistiche sui Ritardi EuroNumeri", ""};
        l.Campi = {{0, 8}, {2, 10}, {3, 10}};
        l.PrefissoIntestazione = " ";
        break;
    case GrigliaGruppi::EuroNumeri:
        l = TestoStatistica(GrigliaStatistica::Frequenze);
        l.Apertura = {versione, "", Blanchi(47) + "Statistiche sugli EuroNumeri", ""};
        break;
    }
    return l;
}

ImpaginazioneFoglio FoglioGruppi(GrigliaGruppi g) {
    ImpaginazioneFoglio l;
    l.Colonne = {0, 1, 2, 3, 4, 5};
    l.LarghezzaColonne = 12;
    if (g == GrigliaGruppi::ScalaEuroNumeri) l.Colonne = {0, 2, 3};
    // The labels of pairs and triples stay texts: "07,23" is no decimal number.
    if (g == GrigliaGruppi::Ambi || g == GrigliaGruppi::Terni || g == GrigliaGruppi::AmbiEuroNumeri) l.ColonneTesto = {0};
    // The twelve rows stand in a block of 50 (sheet rows 2..51).
    if (g == GrigliaGruppi::EuroNumeri) l.RigheBlocco = 50;
    return l;
}
