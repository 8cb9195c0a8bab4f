/*
 * Carries the twenty frames between TabelleCondizioni and text, in both directions. SezioneQuadri
 * is the single walk over the layout: the stream it gets decides whether an item is read or
 * written, so the order of its calls is the file format. ScriviQuadri and LeggiQuadri wrap it for
 * a plain writer or reader, and the last two functions do the same for the file of the frames
 * alone, turning exceptions into a returned text.
 */
#include "core/system/FileQuadri.h"

#include <memory>

#include "core/system/FlussoVoci.h"

void SezioneQuadri(FlussoVoci& f, TabelleCondizioni& t) {
    for (int q = 1; q <= NumQuadri; ++q) f.Voce<uint8_t>(t.QuadriAttivi[q]);
    f.FineRiga();
    for (int k = 0; k <= NumQuadri; ++k) f.Voce<uint8_t>(t.QuadriInOrDaIndovinare[k]);
    f.FineRiga();
    for (int q = 1; q <= NumQuadri; ++q) {
        f.Voce<uint8_t>(t.LogicaQuadri[q]);
        f.Voce<int16_t>(t.IndovinateMin[q]);
        f.Voce<int16_t>(t.IndovinateMax[q]);
        f.Voce<int16_t>(t.PuntiTraMin[q]);
        f.Voce<int16_t>(t.PuntiTraMax[q]);
        f.FineRiga();
    }
    for (int q = 1; q <= NumQuadri; ++q) {
        f.Voce<int32_t>(t.NumColonneQuadri[q], 0, MaxColonneQuadro);
        f.FineRiga();
        // Taken only after the count has passed through the stream: when reading, it is the value
        // just read that sizes the rows below.
        const int32_t colonne = t.NumColonneQuadri[q];
        std::vector<RigaNumeri>& numeri = t.NumeriQuadro[q];
        if (f.Lettura()) {
            // A frame without columns keeps the rows it had.
            if (colonne > 0) numeri.assign(static_cast<size_t>(colonne) + 1, RigaNumeri{});
        } else if (colonne > 0 && numeri.size() < static_cast<size_t>(colonne) + 1) {
            // Rows are indexed from 1, so a count of 3 needs four rows. Without this check the
            // writing loop would index past the end.
            throw ErroreScrittura("Quadro " + std::to_string(q) + ": meno colonne di quante ne dichiara");
        }
        for (int32_t c = 1; c <= colonne; ++c) {
            RigaNumeri& riga = numeri[static_cast<size_t>(c)];
            if (f.Lettura()) {
                // Numbers up to the closing one below 1, in any order, repeats
                // ignored; one above 50 is no number of the game and is left out.
                LettoreTesto& l = f.Lettore();
                for (;;) {
                    const int64_t x = l.Intero(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
                    if (x < 1) break;
                    if (x <= 50) riga[static_cast<size_t>(x)] = 1;
                }
            } else {
                ScrittoreTesto& s = f.Scrittore();
                for (int x = 1; x <= 50; ++x)
                    if (riga[x] == 1) s.Numero(x);
                // The closing 0 is what the reading loop stops at; without it the presence cells
                // that follow would be taken for column numbers.
                s.Numero(0);
                s.FineRiga();
            }
            for (int h = 0; h <= 5; ++h) f.Voce<uint8_t>(t.PresenzeQuadri[q][c][h]);
            f.FineRiga();
        }
    }
}

void ScriviQuadri(ScrittoreTesto& s, const TabelleCondizioni& t) {
    FlussoVoci f(s);
    // Writing only reads the tables.
    SezioneQuadri(f, const_cast<TabelleCondizioni&>(t));
}

void LeggiQuadri(LettoreTesto& l, TabelleCondizioni& t) {
    FlussoVoci f(l);
    SezioneQuadri(f, t);
}

std::string SalvaQuadriAndOr(const TabelleCondizioni& condizioni, const std::filesystem::path& cartella) {
    try {
        ScrittoreTesto s;
        // The text is complete before the file is named, so a failure here leaves the file on disk
        // alone.
        ScriviQuadri(s, condizioni);
        s.Salva(cartella / FileQuadriAndOr);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

std::string LeggiQuadriAndOr(TabelleCondizioni& c, const std::filesystem::path& cartella) {
    try {
        LettoreTesto l = LettoreTesto::DaFile(cartella / FileQuadriAndOr);
        // Reading fills a copy, so a failure halfway leaves `c` untouched. Only the frame fields
        // are taken back.
        auto t = std::make_unique<TabelleCondizioni>(c);
        LeggiQuadri(l, *t);
        c.QuadriAttivi = t->QuadriAttivi;
        c.QuadriInOrDaIndovinare = t->QuadriInOrDaIndovinare;
        c.LogicaQuadri = t->LogicaQuadri;
        c.IndovinateMin = t->IndovinateMin;
        c.IndovinateMax = t->IndovinateMax;
        c.PuntiTraMin = t->PuntiTraMin;
        c.PuntiTraMax = t->PuntiTraMax;
        c.NumColonneQuadri = t->NumColonneQuadri;
        c.NumeriQuadro = std::move(t->NumeriQuadro);
        c.PresenzeQuadri = t->PresenzeQuadri;
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}
