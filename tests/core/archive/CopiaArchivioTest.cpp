#include <gtest/gtest.h>

#include "core/archive/CopiaArchivio.h"
#include "support/CartellaProva.h"
#include "support/SupportoArchivio.h"

// The first line of a copy offered for a restore is measured in characters
// of the file: "€" and "à" are one character each, as in the archive.
TEST(CopiaArchivio, LaPrimaRigaSiMisuraInCaratteri) {
    CartellaProva c;
    std::vector<std::string> righe = ArchivioProva(3);
    ASSERT_EQ(righe[0].size(), 48u);
    // A refused first line is told with the length found.
    struct Caso { std::string prima; int32_t esito; std::string dettaglio; };
    const Caso casi[] = {
        {righe[0].substr(0, 47) + "\x80", CopiaValida, ""},     // 48 characters, the last "€"
        {righe[0].substr(0, 46) + "\xE0", CopiaNonValida, "Riga 1: 47 caratteri, ne servono 48."},  // the last "à"
        {"  " + righe[0] + "0 ", CopiaNonValida, "Riga 1: 49 caratteri, ne servono 48."},  // blanks at the ends not counted
        {"5", CopiaNonValida, "Riga 1: 1 carattere, ne servono 48."},
        {"   ", CopiaNonValida, "Riga 1: 0 caratteri, ne servono 48."},
        {righe[0], CopiaValida, ""},
    };
    for (const Caso& caso : casi) {
        std::vector<std::string> copia = righe;
        copia[0] = caso.prima;
        c.Scrivi("copia/archivio.cna", FileDaRighe(copia));
        const ControlloCopia esito = ControllaCopiaArchivio(c / "copia/archivio.cna");
        EXPECT_EQ(esito.Esito, caso.esito) << caso.prima;
        EXPECT_EQ(esito.Dettaglio, caso.dettaglio) << caso.prima;
        if (caso.esito == CopiaNonValida) {
            EXPECT_EQ(esito.Motivo, "L'archivio in questione non è del Quintastella.");
        }
    }
}
