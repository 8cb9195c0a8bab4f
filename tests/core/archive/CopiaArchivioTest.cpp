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
    struct Caso { std::string prima; int32_t esito; };
    const Caso casi[] = {
        {righe[0].substr(0, 47) + "\x80", CopiaValida},     // 48 characters, the last "€"
        {righe[0].substr(0, 46) + "\xE0", CopiaNonValida},  // 47 characters, the last "à"
        {righe[0], CopiaValida},
    };
    for (const Caso& caso : casi) {
        std::vector<std::string> copia = righe;
        copia[0] = caso.prima;
        c.Scrivi("copia/archivio.cna", FileDaRighe(copia));
        EXPECT_EQ(ControllaCopiaArchivio(c / "copia/archivio.cna").Esito, caso.esito) << caso.prima;
    }
}
