// The crossword windows over a 9 x 9 sample schema: the editor, the
// development window, the list of saved schemas and the check after a run.
#include <QApplication>
#include <QElapsedTimer>

#include "core/app/Programma.h"
#include "core/crossword/SviluppoCruciverba.h"
#include "gui/app/Quintastella.h"
#include "gui/crossword/Cruciverba.h"
#include "gui/crossword/Cruciverba3.h"
#include "gui/crossword/CruciverbaApri.h"
#include "gui/crossword/CruciverbaSpoglio.h"
#include "screenshot/Foto.h"

namespace {

void SchemaDiProva(Programma& p) {
    StatoCruciverba& s = p.Cruciverba;
    NuovoSchema(s, 9, 9);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) s.CaselleSchema[r][c] = static_cast<int16_t>((r * 9 + c * 7) % 50 + 1);
    s.CaselleSchema[2][2] += SchemaChiuso;
    s.CaselleSchema[6][5] += SchemaChiuso;
    s.CaselleSchema[4][4] += SchemaFisso;
    s.DiagonaliPrincipali = s.DiagonaliSecondarie = 1;
    s.ModoImpostazioneSchema = ModoNormale;
    s.GaranziaPerTipoLinea[TipoOrizzontale] = Garanzia3Su5;
    s.GaranziaPerTipoLinea[TipoVerticale] = Garanzia2Su5;
    s.NomeSchema = "esempio";
    CompilaColonneSistemaLinea(p, s);
    ContaSistemiSchema(s);
    SalvaSchema(p.Cartella, s);
}

void Fotografa(ContestoFoto& c) {
    Programma& p = c.programma;
    SchemaDiProva(p);
    {
        Cruciverba finestra(p, c.principale.Messaggi(), {}, &c.principale);
        finestra.show();
        Salva(&finestra, "Cruciverba");
    }
    {
        Cruciverba3 finestra(p, c.principale.Messaggi(), &c.principale);
        finestra.SenzaAvvio();
        finestra.show();
        Salva(&finestra, "Cruciverba3");
    }
    {
        CruciverbaApri finestra(p, c.principale.Messaggi(), &c.principale);
        finestra.show();
        Salva(&finestra, "CruciverbaApri");
    }
    // The schema developed into the store, then checked against five numbers.
    const EsitoSviluppoSchema e = SviluppaSchema(p, p.Cruciverba);
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = e.Colonne;
    p.NumeriVincenti.fill(0);
    {
        CruciverbaSpoglio finestra(p, c.principale.Messaggi(), &c.principale);
        for (int n : {3, 11, 22, 36, 47}) finestra.SegnaNumero(n);
        finestra.CommutaEuro(2);
        finestra.CommutaEuro(5);
        finestra.show();
        finestra.Comando(1);
        QElapsedTimer attesa;
        attesa.start();
        while (!finestra.StatoSpoglio().isEmpty() && attesa.elapsed() < 10000) QApplication::processEvents();
        Salva(&finestra, "CruciverbaSpoglio");
    }
    p.NumeriVincenti.fill(0);
}

static RegistraFoto registra("cruciverba", Fotografa);

}  // namespace
