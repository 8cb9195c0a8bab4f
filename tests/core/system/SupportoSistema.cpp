/*
 * Builds the data for the system tests: a program whose forecast, set-up and condition tables are
 * filled with varied values, a store of distinct columns, and a splitter for text with CR LF ends.
 * The tables are drawn from a generator with a fixed seed, so a given build gets the same values
 * on every run with the same arguments. The filling functions write straight into the Programma
 * they receive, whose tables and store must be large enough for the counts asked. They can be used
 * separately, as columns and conditions are filled independently.
 */
#include "SupportoSistema.h"

#include <random>

void RiempiSistema(Programma& p, int32_t colonneFiltro, int32_t righePicchetto) {
    // All draws come from this one sequence. Adding, removing or moving a draw changes every value
    // drawn after it, so a test that relies on particular values would shift too.
    std::mt19937 g(12345);
    // Both ends are included: tra(0, 2) gives 0, 1 or 2.
    auto tra = [&g](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    SistemaCorrente& s = p.Sistema;
    TabelleCondizioni& t = p.Condizioni;
    s.CodiceSistema = 3;
    s.TipoSviluppo = SviluppoGaranzia3;
    s.NumeroQuote = 4;
    s.TipoOrtogonale = 2;
    s.NumColonneRappresentate = 77;
    s.NumColonneRidotte = 5;
    s.NumColonneCondizionate = 9;
    for (int n = 1; n <= 50; ++n) s.StatoNumeri[n] = tra(0, 2);
    for (int e = 1; e <= 12; ++e) s.StatoEuroNumeri[e] = static_cast<int16_t>(tra(0, 1));
    s.DescrizioneSistema = "Sistema Condizionato";
    s.CondizioniModificate = true;
    s.CoperturaPercento = 87.3f;
    for (int n = 0; n <= 50; ++n) p.Archivio.RitardiAmbata[n] = tra(0, 300);

    // Both helpers fill a whole row, index 0 included, and cast to the element type because the
    // tables do not share one. States run 0..2 and levels 0..40.
    auto stati = [&](auto& riga) { for (auto& c : riga) c = static_cast<std::remove_reference_t<decltype(c)>>(tra(0, 2)); };
    auto livelli = [&](auto& riga) { for (auto& c : riga) c = static_cast<std::remove_reference_t<decltype(c)>>(tra(0, 40)); };
    for (int id = 0; id <= 200; ++id) t.CondAttiva[id] = static_cast<uint8_t>(tra(0, 1));
    // Cleared after the draws, so the values that follow in the sequence do not depend on this
    // exception.
    t.CondAttiva[98] = t.CondAttiva[99] = 0;  // never stored
    for (int id = 1; id <= 100; ++id) stati(t.StatiValori[id]);
    for (int id = 0; id <= 87; ++id) livelli(t.LivelliValori[id]);
    livelli(t.LivelliCondizioni);
    for (int k = 1; k <= 11; ++k) {
        t.SchemiSequele[k][0] = static_cast<uint8_t>(tra(0, 5));
        for (int q = 1; q <= 5; ++q) {
            t.SchemiSequele[k][q] = static_cast<uint8_t>(tra(0, 3));
            t.SchemiPariDispari[k][q] = static_cast<uint8_t>(tra(0, 2));
        }
    }
    for (int k = 1; k <= 4; ++k)
        for (int v = 0; v <= 240; ++v) t.StatiSomma[k][v] = static_cast<uint8_t>(tra(0, 2));
    for (int k = 1; k <= 4; ++k) stati(t.StatiDistanza[k]);
    for (int k = 1; k <= 5; ++k) stati(t.StatiCasella[k]);
    for (int k = 1; k <= 3; ++k) stati(t.StatiBaricentro[k]);
    for (auto& r : t.StatiSommaDecUnita) stati(r);
    for (int k = 1; k <= 10; ++k) stati(t.StatiDistanzaTraNumeri[k]);
    for (auto& r : t.StatiResti) stati(r);
    for (auto& r : t.StatiPresenzaCifra) {
        stati(r);
        r[7] = 0;  // not in the file
    }
    for (auto& r : t.LivelliPresenzaCifra) livelli(r);
    for (auto& r : t.StatiPosizioneCifra) {
        stati(r);
        // Overwritten after the whole row is drawn, like cell 7 above; the levels below get the
        // same treatment.
        r[10] = 0;
    }
    for (auto& r : t.LivelliPosizioneCifra) {
        livelli(r);
        r[10] = 0;
    }
    stati(t.StatiNumeroCifre);
    livelli(t.LivelliNumeroCifre);
    stati(t.StatiDecineUnitaDiff);
    livelli(t.LivelliDecineUnitaDiff);
    stati(t.StatiRitardoAmbata);
    for (int r = 0; r <= 10; ++r)
        for (int k = 1; k <= 8; ++k) t.IntervalliRitardoAmbo[r][k] = tra(0, 5000);
    livelli(t.LivelliRitardoAmbo);
    for (int r = 0; r <= 5; ++r)
        for (int k = 1; k <= 8; ++k) t.IntervalliRitardiVari[r][k] = int64_t{tra(-500, 90000)} * 100;  // hundredths
    // The table counts ten-thousandths: the draw is in hundredths and is multiplied by 100, so
    // 12.50 is 1250 drawn and 125000 stored. This cell is set by hand to be sure of one value with
    // a fraction.
    t.IntervalliRitardiVari[2][3] = 125000;  // 12.5
    livelli(t.LivelliRitardiVari);

    for (int pk = 1; pk <= 10; ++pk)
        for (int n = 1; n <= 50; ++n) t.ValoriPicchetti[pk][n] = tra(-20, 99);
    t.NumRighePicchetto = righePicchetto;
    for (int r = 1; r <= righePicchetto; ++r) {
        // This table counts rows from 0 while the others in the loop count from 1: with three rows
        // it uses 0..2 and they use 1..3.
        t.PicchettoRiga[r - 1] = static_cast<uint8_t>(tra(0, 10));
        for (int k = 0; k <= 19; ++k) t.IntervalliPicchetto[r][k] = tra(0, 400);
        for (int k = 1; k <= 5; ++k) t.LivelliPicchetto[r][k] = static_cast<uint8_t>(tra(0, 40));
        for (int n = 1; n <= 50; ++n) t.NumeriRighePicchetto[r][n] = static_cast<uint8_t>(tra(0, 1));
    }

    for (int l = 1; l <= 40; ++l) {
        // The two ranges meet at 3, so the minimum can equal the maximum but never exceed it. The
        // other min and max pairs drawn here follow the same rule.
        t.LivelliMin[l] = tra(0, 3);
        t.LivelliMax[l] = tra(3, 9);
        t.LivelliMescolatiMin[l] = tra(0, 2);
        t.LivelliMescolatiMax[l] = tra(2, 8);
        for (int i = 1; i <= 40; ++i) t.LivelliMescolati[l][i] = static_cast<uint8_t>(tra(0, 9) == 0);
    }

    t.NumColonneFiltro = colonneFiltro;
    // Must come before the loops below, which write into the rows it makes. One more than the
    // count is needed because columns run from 1 and row 0 is filled too.
    t.DimensionaColonneFiltro(colonneFiltro + 1);
    for (int32_t c = 0; c <= colonneFiltro; ++c)
        for (int x = 1; x <= 50; ++x) t.NumeriColonneFiltro[c][x] = static_cast<uint8_t>(tra(0, 4) == 0);
    for (int32_t c = 1; c <= colonneFiltro; ++c) {
        stati(t.PuntiColonneFiltro[c]);
        stati(t.ConsecutiviColonneFiltro[c]);
        livelli(t.LivelliColonneFiltro[0][c]);
        livelli(t.LivelliColonneFiltro[1][c]);
    }
    for (int k = 0; k <= 5; ++k) {
        t.PuntiUgualiMin[k] = tra(0, 3);
        // Entry 2 gets the no-limit value, so the special case is present beside ordinary maxima.
        t.PuntiUgualiMax[k] = k == 2 ? UgualiSenzaLimite : tra(3, 9);
        t.ConsecutiviUgualiMin[k] = tra(0, 3);
        t.ConsecutiviUgualiMax[k] = tra(3, 9);
    }

    for (int q = 1; q <= 20; ++q) {
        t.QuadriAttivi[q] = static_cast<uint8_t>(tra(0, 1));
        t.LogicaQuadri[q] = static_cast<uint8_t>(tra(0, 1));
        t.IndovinateMin[q] = static_cast<int16_t>(tra(0, 3));
        t.IndovinateMax[q] = static_cast<int16_t>(tra(3, 9));
        t.PuntiTraMin[q] = static_cast<int16_t>(tra(-2, 3));
        t.PuntiTraMax[q] = static_cast<int16_t>(tra(3, 9));
        // Frames 4, 8, 12, 16 and 20 get no columns; the others get 1 to 5.
        const int colonne = q % 4 == 0 ? 0 : tra(1, 5);
        t.NumColonneQuadri[q] = colonne;
        // Row 0 stays blank and columns start at 1, so a frame with no columns still holds one
        // row.
        t.NumeriQuadro[q].assign(static_cast<size_t>(colonne) + 1, RigaNumeri{});
        for (int c = 1; c <= colonne; ++c) {
            for (int x = 1; x <= 50; ++x) t.NumeriQuadro[q][c][x] = static_cast<uint8_t>(tra(0, 3) == 0);
            for (int h = 0; h <= 5; ++h) t.PresenzeQuadri[q][c][h] = static_cast<uint8_t>(tra(0, 1));
        }
    }
    t.NumeriQuadro[1][1].fill(1);  // a full column of 50 numbers
    // fill also set index 0, which is no number; only 1..50 may stay on. Frame 1 is not a multiple
    // of 4, so column 1 exists.
    t.NumeriQuadro[1][1][0] = 0;
    if (t.NumColonneQuadri[2] >= 1) t.NumeriQuadro[2][1].fill(0);  // an empty column
    for (int k = 0; k <= 20; ++k) t.QuadriInOrDaIndovinare[k] = static_cast<uint8_t>(tra(0, 1));

    for (int id = 1; id <= 200; ++id) {
        // A set cell holds the condition's own id, not 1: for id 57 it is 57 or 0. About one in
        // seven is set.
        for (int l = 1; l <= 15; ++l) t.CondizioniLink[l][id] = static_cast<int16_t>(tra(0, 6) == 0 ? id : 0);
        for (int q = 1; q <= 15; ++q) t.CondizioniQuadroPunti[q][id] = static_cast<int16_t>(tra(0, 6) == 0 ? id : 0);
        // Drawn apart from the tables above, so the link given here need not be one that lists the
        // condition.
        t.LinkDellaCondizione[id] = static_cast<uint8_t>(tra(0, 15));
        t.CondizioneInQuadroPunti[id] = static_cast<uint8_t>(tra(0, 1));
    }
    for (int l = 1; l <= 15; ++l) {
        t.LinkInUso[l] = static_cast<uint8_t>(tra(0, 1));
        t.QuadroPuntiInUso[l] = static_cast<uint8_t>(tra(0, 1));
        for (int lato = 0; lato <= 1; ++lato) {
            t.ErroriAmmessiLink[lato][l] = static_cast<int16_t>(tra(0, 9));
            t.PuntiIndovinatiQuadro[lato][l] = static_cast<int16_t>(tra(0, 9));
        }
    }
    // These six limits all differ, so two of them swapped would show in a comparison.
    t.ErroriTraLinkDa = 1;
    t.ErroriTraLinkA = 4;
    t.LinkSbagliatiDa = 0;
    t.LinkSbagliatiA = 2;
    t.QuadriPuntiSbagliatiDa = 3;
    t.QuadriPuntiSbagliatiA = 7;
    // Same form as the link tables: the cell of 7 holds 7 or 0.
    for (int n = 1; n <= 50; ++n) t.NumeriColonneConfronto[n] = tra(0, 3) == 0 ? n : 0;
    t.NumColonneConfronto = 3;
}

// Walks the combinations in ascending order, the last number moving fastest: row 1 is 1 2 3 4 5
// and row 12 is 1 2 3 4 16. Each loop tests `r`, so all five stop once enough rows are written.
void RiempiColonne(Programma& p, int32_t righe) {
    int32_t r = 0;
    for (int a = 1; a <= 46 && r < righe; ++a)
        for (int b = a + 1; b <= 47 && r < righe; ++b)
            for (int c = b + 1; c <= 48 && r < righe; ++c)
                for (int d = c + 1; d <= 49 && r < righe; ++d)
                    for (int e = d + 1; e <= 50 && r < righe; ++e) {
                        ++r;
                        uint8_t* riga = p.Sistema.Colonne.Riga(r);
                        riga[0] = static_cast<uint8_t>(a);
                        riga[1] = static_cast<uint8_t>(b);
                        riga[2] = static_cast<uint8_t>(c);
                        riga[3] = static_cast<uint8_t>(d);
                        riga[4] = static_cast<uint8_t>(e);
                    }
    // Takes the rows really written, not the rows asked: the 50 numbers give 2,118,760
    // combinations, and a larger request ends there.
    p.Sistema.NumColonneInMemoria = r;
    p.Sistema.NumColonneFinali = r;
}

// A closing CR LF adds no empty line at the end, but blank lines in between are kept: "a", CR LF,
// CR LF, "b" gives three entries. A lone LF does not split, and empty text gives no lines.
std::vector<std::string> Righe(const std::string& byte) {
    std::vector<std::string> righe;
    size_t pos = 0;
    while (pos < byte.size()) {
        size_t fine = byte.find("\r\n", pos);
        if (fine == std::string::npos) {
            righe.push_back(byte.substr(pos));
            break;
        }
        righe.push_back(byte.substr(pos, fine - pos));
        pos = fine + 2;
    }
    return righe;
}
