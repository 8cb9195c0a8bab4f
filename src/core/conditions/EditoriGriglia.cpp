#include "core/conditions/EditoriGriglia.h"

#include "core/app/Programma.h"
#include "core/conditions/TabelleCondizioni.h"

std::span<uint8_t> DescrizioneEditoreGriglia::StatiUsati(TabelleCondizioni& t, int genere) const {
    const FormaGrigliaValori& f = Generi[static_cast<size_t>(genere - 1)].Forma;
    return Stati(t, genere).subspan(static_cast<size_t>(f.MinimoTabella),
                                    static_cast<size_t>(f.UltimoValore - f.MinimoTabella + 1));
}

std::vector<GenereCondizione> DescrizioneEditoreGriglia::GeneriProtocollo() const {
    std::vector<GenereCondizione> g;
    for (size_t i = 0; i < Generi.size(); ++i) {
        const int genere = static_cast<int>(i) + 1;
        // The framework only reads through this view.
        g.push_back(GenereConLivelloUnico(Generi[i].Id, [this, genere](const TabelleCondizioni& t) {
            return std::span<const uint8_t>(StatiUsati(const_cast<TabelleCondizioni&>(t), genere));
        }));
    }
    return g;
}

const DescrizioneEditoreGriglia& EditoreSomma() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "CondizioneDue";
        x.Titolo = "Somma";
        x.CodiceFinestra = 6;  // CalcoloCondizioneDue
        // 18 x 14 cells show up to 252, but the table ends at 240: the cells
        // past it stay blank, so a delay sum above 240 is always rejected.
        const FormaGrigliaValori totale{18, 14, 1, 240, 0};
        const FormaGrigliaValori altre{18, 14, 0, 240, 0};
        x.Generi = {{"Somma totale", CondSommaTotale, totale},
                    {"Somma pari", CondSommaPari, altre},
                    {"Somma dispari", CondSommaDispari, altre},
                    {"Somma Ritardi", CondSommaRitardi, altre}};
        x.LarghezzaGeneri = 1815;
        x.AltezzaGriglia = 5500;
        x.LarghezzaGriglia = 7620;
        x.Stati = [](TabelleCondizioni& t, int genere) {
            return std::span<uint8_t>(t.StatiSomma[static_cast<size_t>(genere)]);
        };
        x.Limiti = [](const Programma& p, int genere) {
            return LimitiSomma(genere, p.Sistema.StatoNumeri, p.Archivio.RitardiNumeri);
        };
        x.Statistica = &StatisticaSomma();
        return x;
    }();
    return d;
}

const DescrizioneEditoreGriglia& EditoreCasella() {
    static const DescrizioneEditoreGriglia d = [] {
        DescrizioneEditoreGriglia x;
        x.Finestra = "Condizioni3";
        x.Titolo = "Casella";
        x.CodiceFinestra = 8;  // CalcoloCondizioni3
        const FormaGrigliaValori forma{5, 10, 1, 50, 0};
        for (int k = 1; k <= 5; ++k)
            x.Generi.push_back({std::to_string(k) + "\xc2\xb0 Casella", CondCasella1 + k - 1, forma});
        x.LarghezzaGeneri = 1515;
        x.AltezzaGriglia = 3170;
        x.LarghezzaGriglia = 7230;
        x.Stati = [](TabelleCondizioni& t, int genere) {
            return std::span<uint8_t>(t.StatiCasella[static_cast<size_t>(genere)]);
        };
        x.Limiti = [](const Programma& p, int genere) { return LimitiCasella(genere, p.Sistema.StatoNumeri); };
        x.Statistica = &StatisticaCasella();
        return x;
    }();
    return d;
}
