/*
 * Builds the layouts that take three number grids to paper, to a text file and to a sheet. Each
 * public function switches on the grid, fills an empty layout and returns it; what a case leaves
 * alone keeps the default of the layout type. Column numbers are positions in the row texts of the
 * grid, so they must follow any change in the functions that compile those rows. The EuroNumeri
 * layouts in StampaGruppi and TestoGruppi start from the Frequenze results here, so a change to
 * that case shows there too.
 */
#include "core/statistics/ImpaginazioniStatistiche.h"

namespace {

std::string Blanchi(size_t n) { return std::string(n, ' '); }
std::string Trattini(size_t blanchi, size_t trattini) { return Blanchi(blanchi) + std::string(trattini, '-'); }

// For a length of 10 the title ends in "con Ciclo  10" on paper and, with `uguale`, in "con Ciclo
// =  10" in the text file.
std::string TitoloCiclo(const TitoloCicli& c, bool uguale) {
    return std::string("Statistiche sui numeri ") + (c.Freddi ? "fredi" : "Caldi") + ", con Ciclo " +
           (uguale ? "= " : "") + " " + std::to_string(c.Lunghezza);
}

std::vector<CampoRiga> Campi(std::initializer_list<int> colonne, size_t larghezza) {
    std::vector<CampoRiga> v;
    for (int c : colonne) v.push_back({c, larghezza});
    return v;
}

}  // namespace

ImpaginazioneStampa StampaStatistica(GrigliaStatistica g, const TitoloCicli& cicli) {
    ImpaginazioneStampa l;
    switch (g) {
    case GrigliaStatistica::Ritardi:
        l.Regola = Trattini(3, 100);
        l.Testata = {{60, 11, "Statistiche sui Ritardi", 16},
                     {5, 17, l.Regola},
                     {10, 20,
                      "|  Val              1°                2°                3°                4°                5°     |"}};
        // Column 1 of the ladder is an empty spacer, so paper leaves it out. Six fields of 6
        // characters and the seven separators (5 + 11 + 4 * 12 + 3) make 103, the length of
        // Regola; a change to one width needs a matching change in the rule.
        l.Campi = Campi({0, 2, 3, 4, 5, 6}, 6);
        l.Separatori = {"   | ", Blanchi(11), Blanchi(12), Blanchi(12), Blanchi(12), Blanchi(12), "  |"};
        l.XRiga = 5;
        l.PrimaY = 21;
        l.Passo = 2.8f;
        l.YSeguenti = 11;
        l.RighePerPagina = 90;
        l.XRegola = 5;
        l.DistanzaRegola = 2.8f;
        break;
    case GrigliaStatistica::Cicli:
        l.Regola = Trattini(1, 103);
        l.Testata = {{35, 14, TitoloCiclo(cicli, false), 16},
                     {8, 20, l.Regola},
                     {8, 23,
                      " |      Val                 Cicli                  Cicli                 Cicli               "
                      "Cicli      |"},
                     {8, 26,
                      " |                          Consecutivi            Consec.Max            Usciti              "
                      "Non Uscito |"}};
        l.Campi = Campi({0, 1, 2, 3, 4}, 6);
        // Five fields of 6 plus 7 + 4 * 16 + 3 make 104 characters, again the length of Regola.
        l.Separatori = {"|      ", Blanchi(16), Blanchi(16), Blanchi(16), Blanchi(16), "  |"};
        l.XRiga = 10;
        l.PrimaY = 26;
        l.Passo = 4.5f;
        l.XRegola = 8;
        l.DistanzaRegola = 3;
        break;
    case GrigliaStatistica::Frequenze:
        l.Regola = Trattini(3, 102);
        // The title has to stay the first entry: StampaGruppi overwrites the text of Testata[0]
        // and inserts the version line right behind it.
        l.Testata = {{60, 11, "Statistiche sui 50 Numeri", 16},
                     {5, 19, l.Regola},
                     {10, 22,
                      "|    Val    Usciti             Frequenza             Ritardo              Rit.Max             "
                      "Ciclo  |"}};
        l.Campi = Campi({0, 1, 2, 3, 4, 5}, 6);
        l.Separatori = {"   |    ", "", Blanchi(14), Blanchi(15), Blanchi(15), Blanchi(15), " |"};
        l.XRiga = 5;
        l.PrimaY = 24;
        l.Passo = 4;
        l.XRegola = 5;
        l.DistanzaRegola = 4;
        break;
    }
    return l;
}

ImpaginazioneTesto TestoStatistica(GrigliaStatistica g, const TitoloCicli& cicli) {
    ImpaginazioneTesto l;
    switch (g) {
    case GrigliaStatistica::Ritardi:
        l.Apertura = {"", Blanchi(47) + "Statistiche sui Ritardi", ""};
        // Here the empty column 1 is kept, as a gap of 10 characters between the delay and the
        // first place.
        l.Campi = {{0, 8}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}};
        l.PrefissoIntestazione = " ";
        break;
    case GrigliaStatistica::Cicli:
        l.Apertura = {"", Blanchi(47) + TitoloCiclo(cicli, true), ""};
        l.Campi = {{0, 10}, {1, 20}, {2, 25}, {3, 20}, {4, 21}};
        break;
    case GrigliaStatistica::Frequenze:
        // TestoGruppi replaces these opening lines for the EuroNumeri but keeps the field widths
        // set below.
        l.Apertura = {"", Blanchi(47) + "Statistiche sui 50 Numeri", ""};
        l.Campi = {{0, 12}, {1, 17}, {2, 17}, {3, 17}, {4, 17}, {5, 17}};
        break;
    }
    return l;
}

ImpaginazioneFoglio FoglioStatistica(GrigliaStatistica g) {
    ImpaginazioneFoglio l;
    switch (g) {
    case GrigliaStatistica::Ritardi:
        l.Colonne = {0, 2, 3, 4, 5, 6};
        l.LarghezzaColonne = 8;
        break;
    case GrigliaStatistica::Cicli:
        l.Colonne = {0, 1, 2, 3, 4};
        l.LarghezzaColonne = 22;
        break;
    case GrigliaStatistica::Frequenze:
        l.Colonne = {0, 1, 2, 3, 4, 5};
        l.LarghezzaColonne = 12;
        break;
    }
    return l;
}
