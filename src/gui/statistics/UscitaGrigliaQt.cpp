/*
 * Sends a grid of texts to the print engine, a text file or a workbook. SalvaGrigliaTesto and
 * EsportaGrigliaExcel ask for the file, hand it to their writer and call FileScritto only after a
 * successful write. The writers tell the user of a failure themselves and return false, so a
 * caller need not report it again.
 */
#include "gui/statistics/UscitaGrigliaQt.h"

#include <QApplication>
#include <QString>

#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "gui/app/Dialoghi.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/statistics/FoglioXlsx.h"

// The choice comes back through p.PercorsoScelto; the callers take an empty path as nothing to
// write.
std::string ScegliFileStatistica(Programma& p, QWidget* finestra, const char* filtro) {
    ScegliFile(p, finestra, 2, "Salva ", QString::fromStdString(p.Sistema.NomeSistema), filtro,
               QString::fromStdString(p.Cartella.string()));
    return p.PercorsoScelto;
}

void SegnalaFileNonScritto(Domande& domande, const std::string& motivo) {
    AvvisoErrore(domande, "Errore:", "File non salvato:", motivo);
}

void StampaGriglia(Programma& p, Domande& domande, QWidget* finestra, const ImpaginazioneStampa& l,
                   const GrigliaTesti& g) {
    MotoreReport report(p, domande, finestra);
    DideVazer& m = report.Motore();
    QApplication::processEvents();
    // The whole grid must be recorded before EndDoc closes the document.
    RegistraStampaGriglia(m, l, g);
    m.EndDoc();
}

bool ScriviGrigliaTesto(Domande& domande, const std::string& file, const ImpaginazioneTesto& l, const GrigliaTesti& g) {
    // The write error arrives as an exception and stops here, turned into a message and false.
    try {
        ScriviFileAtomico(file, TestoGriglia(l, g));
    } catch (const ErroreScrittura& e) {
        SegnalaFileNonScritto(domande, e.what());
        return false;
    }
    return true;
}

bool ScriviGrigliaExcel(Domande& domande, const std::string& file, const ImpaginazioneFoglio& l, const GrigliaTesti& g,
                        char separatore) {
    // ScriviFoglioXlsx reports by its returned text instead: empty means written.
    const std::string errore = ScriviFoglioXlsx(DescriviFoglio(l, g, separatore), file);
    if (!errore.empty()) SegnalaFileNonScritto(domande, errore);
    return errore.empty();
}

bool SalvaGrigliaTesto(Programma& p, Domande& domande, QWidget* finestra, const ImpaginazioneTesto& l,
                       const GrigliaTesti& g) {
    const std::string file = ScegliFileStatistica(p, finestra, "File testo (*.txt)");
    // The empty path is tested first, so the writer is not called without a file and no error
    // message appears.
    if (file.empty() || !ScriviGrigliaTesto(domande, file, l, g)) return false;
    FileScritto(p, file);
    return true;
}

bool EsportaGrigliaExcel(Programma& p, Domande& domande, QWidget* finestra, const ImpaginazioneFoglio& l,
                         const GrigliaTesti& g, char separatore) {
    const std::string file = ScegliFileStatistica(p, finestra, "File Excel (*.xlsx)");
    if (file.empty() || !ScriviGrigliaExcel(domande, file, l, g, separatore)) return false;
    FileScritto(p, file);
    return true;
}
