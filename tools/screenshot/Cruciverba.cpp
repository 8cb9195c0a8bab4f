// The crossword windows over a 9 x 9 sample schema: the editor, the
// development window, the list of saved schemas, the check after a run, the
// coupon and the prospect's preview.
#include <QApplication>
#include <QElapsedTimer>

#include "core/program/Programma.h"
#include "core/program/ProcedureStampa.h"
#include "core/app/TestoFile.h"
#include "core/crossword/CedolinaCruciverba.h"
#include "core/crossword/ProspettoCruciverba.h"
#include "core/crossword/SviluppoCruciverba.h"
#include "core/ticketoffice/Immagini.h"
#include "gui/program/Quintastella.h"
#include "gui/crossword/Cruciverba.h"
#include "gui/crossword/Cruciverba3.h"
#include "gui/crossword/CruciverbaApri.h"
#include "gui/crossword/CruciverbaInformazioni.h"
#include "gui/crossword/CruciverbaSpoglio.h"
#include "gui/printing/AnteprimaPagine.h"
#include "screenshot/Foto.h"

namespace {

// Builds one crossword schema in the program's shared state, saves it, and pictures the windows
// that work on it. The order matters: the editor, the development window and the list come first,
// then the schema is developed so that the check has columns to read, and last come the coupon and
// the prospect. System fields borrowed for the coupon are copied first and put back at the end.
void SchemaDiProva(Programma& p) {
    StatoCruciverba& s = p.Cruciverba;
    NuovoSchema(s, 9, 9);
    // The formula stays within 1 to 50 and repeats no number in a row or column. Cell (4,4) gives
    // (36 + 28) % 50 + 1 = 15.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) s.CaselleSchema[r][c] = static_cast<int16_t>((r * 9 + c * 7) % 50 + 1);
    // The mark is added to the number, so one cell carries both. The loop above assigns whole
    // cells, so it must run before the marks are added.
    s.CaselleSchema[2][2] += SchemaChiuso;
    s.CaselleSchema[6][5] += SchemaChiuso;
    s.CaselleSchema[4][4] += SchemaFisso;
    s.DiagonaliPrincipali = s.DiagonaliSecondarie = 1;
    s.ModoImpostazioneSchema = ModoNormale;
    s.GaranziaPerTipoLinea[TipoOrizzontale] = Garanzia3Su5;
    s.GaranziaPerTipoLinea[TipoVerticale] = Garanzia2Su5;
    s.NomeSchema = "esempio";
    // The columns and counts are worked out only after the cells, diagonals and guarantees are
    // set; a change to those further down would not be reflected in them.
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
    // The number of developed columns is copied by hand into both system counts before the check
    // window is built.
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = e.Colonne;
    // Cleared here and again after the check, so the five numbers marked below neither mix with
    // older ones nor stay behind.
    p.NumeriVincenti.fill(0);
    {
        CruciverbaSpoglio finestra(p, c.principale.Messaggi(), &c.principale);
        for (int n : {3, 11, 22, 36, 47}) finestra.SegnaNumero(n);
        finestra.CommutaEuro(2);
        finestra.CommutaEuro(5);
        finestra.show();
        finestra.Comando(1);
        // The check goes on inside the event loop, so events are pumped until its status text is
        // empty. After ten seconds the wait ends and the picture is taken as the window then
        // stands.
        QElapsedTimer attesa;
        attesa.start();
        while (!finestra.StatoSpoglio().isEmpty() && attesa.elapsed() < 10000) QApplication::processEvents();
        Salva(&finestra, "CruciverbaSpoglio");
    }
    p.NumeriVincenti.fill(0);

    // The coupon in colours of the palette, in three shares, with two EuroNumeri.
    const std::string nome = p.Sistema.NomeSistema;
    const int32_t quote = p.Sistema.NumeroQuote;
    // Plain auto makes a copy here, not a reference, so the fill below leaves the saved states
    // intact.
    const auto euro = p.Sistema.StatoEuroNumeri;
    p.Sistema.NomeSistema = p.Cruciverba.NomeSchema;
    p.Sistema.NumeroQuote = 3;
    p.Sistema.StatoEuroNumeri.fill(0);
    p.Sistema.StatoEuroNumeri[3] = p.Sistema.StatoEuroNumeri[7] = 1;
    ColoriCedolina colori{};
    colori[1] = 0xC0FFFF;   // the numbers in play
    colori[3] = 0xFFC0C0;   // the schema's cells
    colori[5] = 0x0000C0;   // the share's cost
    colori[10] = 0xC0FFC0;  // the main diagonals
    SalvaColoriCedolina(p.Cartella, colori);
    // A category with pictures, for this picture only.
    std::string cartella;
    // The result records whether there were bytes to keep. At the end they are written back, or
    // the file is removed if there were none.
    const bool cartellaScritta = LeggiByteFile(p.Percorso(FileCartellaImmagini), cartella);
    ScriviCartellaImmagini(p.Cartella, "Natale");
    {
        CruciverbaInformazioni finestra(p, c.principale.Messaggi(), &c.principale);
        finestra.show();
        Salva(&finestra, "CruciverbaInformazioni");
    }
    {
        AnteprimaPagine anteprima(p, c.principale.Messaggi(), false, &c.principale);
        // The pages are drawn while the schema's name and the three shares are still in the
        // system, so this must stay above the restoring lines.
        DisegnaProspettoCruciverba(anteprima.Preview(), p.Sistema, p.Varie, p.Cruciverba,
                                   DatiProspettoSviluppato(p.Sistema, p.Varie, p.Cartella));
        anteprima.show();
        Salva(&anteprima, "AnteprimaProspetto");
    }
    if (cartellaScritta) ScriviFileAtomico(p.Percorso(FileCartellaImmagini), cartella);
    else std::filesystem::remove(p.Percorso(FileCartellaImmagini));
    p.Sistema.NomeSistema = nome;
    p.Sistema.NumeroQuote = quote;
    p.Sistema.StatoEuroNumeri = euro;
}

static RegistraFoto registra("cruciverba", Fotografa);

}  // namespace
