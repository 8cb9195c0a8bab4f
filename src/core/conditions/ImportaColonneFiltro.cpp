#include "core/conditions/ImportaColonneFiltro.h"

#include <algorithm>

#include "core/system/Pronostico.h"

IntervalloDaA RegolaDaA(int da, int a) {
    IntervalloDaA i;
    i.Da = std::max(da, 0);
    i.A = std::max(a, i.Da);
    i.Prima = std::max(i.Da, 1);
    i.N = std::max(0, i.A - i.Prima + 1);
    return i;
}

RigaFiltro StatiDaApplicare(const RigaFiltro& scelta) {
    RigaFiltro r;
    r.Punti = scelta.Punti;
    r.Consecutivi = scelta.Consecutivi;
    for (int lato = 0; lato < 2; ++lato)
        for (size_t v = 0; v < 6; ++v) {
            const bool recupero = r.Stati(lato)[v] == ValoreRecupero;
            r.Livelli[static_cast<size_t>(lato)][v] = recupero ? scelta.Livelli[static_cast<size_t>(lato)][v] : 0;
        }
    // Both level texts are written, "--" for a value without a level.
    r.TestoLivelli = {true, true};
    return r;
}

Casella CasellaPresenzeMancanti() {
    Casella c;
    c.Icona = IconaCasella::Informazione;
    c.Pulsanti = PulsantiCasella::Ok;
    c.Titolo = "Colonne filtro And:";
    c.Testo = "Inserisci le presenze da voler conseguire  grazie..!";
    return c;
}

Messaggio MessaggioTroppeColonneImport(int totale) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Colonne filtro And:";
    m.Righe = {"", "Troppe colonne  N°=" + TestoConSegno(totale), "Max 10000 colonne", ""};
    return m;
}

Messaggio MessaggioEstrazioniScartate(int scartate) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Colonne filtro And:";
    m.Righe = {"", "Estrazioni danneggiate non importate:" + TestoConSegno(scartate),
               "(la riga dell'archivio non ha cinque numeri)", ""};
    return m;
}

EsitoImportaVincenti ImportaVincenti(ElencoColonneFiltro& e, const std::vector<std::array<uint8_t, 5>>& estrazioni,
                                     int da, int a, const RigaFiltro& stati) {
    EsitoImportaVincenti esito;
    const IntervalloDaA i = RegolaDaA(da, a);
    if (i.N < 1) return esito;
    const RigaFiltro modello = StatiDaApplicare(stati);
    std::vector<RigaFiltro> nuove;
    nuove.reserve(static_cast<size_t>(i.N));
    for (int riga = i.Prima; riga < i.Prima + i.N && riga <= static_cast<int>(estrazioni.size()); ++riga) {
        uint64_t numeri = 0;
        int membri = 0;
        for (uint8_t n : estrazioni[static_cast<size_t>(riga - 1)])
            if (n >= 1 && n <= 50 && !(numeri & (uint64_t{1} << n))) {
                numeri |= uint64_t{1} << n;
                ++membri;
            }
        // A damaged draw is no column: it is left out, and told.
        if (membri != 5) {
            ++esito.Scartate;
            continue;
        }
        RigaFiltro r = modello;
        r.Numeri = numeri;
        nuove.push_back(r);
    }
    const int prima = e.UltimaPiena();
    if (!e.Accoda(nuove)) {
        esito.Avviso = MessaggioTroppeColonneImport(prima + static_cast<int>(nuove.size()));
        esito.Scartate = 0;
        return esito;
    }
    esito.Scritte = static_cast<int>(nuove.size());
    esito.Piene = esito.Scritte > 0 ? prima + esito.Scritte : 0;
    if (esito.Scartate > 0) esito.Avviso = MessaggioEstrazioniScartate(esito.Scartate);
    return esito;
}

int ModificaPunteggi(ElencoColonneFiltro& e, int da, int a, const RigaFiltro& stati) {
    const IntervalloDaA i = RegolaDaA(da, a);
    const RigaFiltro modello = StatiDaApplicare(stati);
    int scritte = 0;
    for (int r = i.Prima; r < i.Prima + i.N && r <= ElencoColonneFiltro::Righe(); ++r) {
        RigaFiltro& riga = e[r];
        const uint64_t numeri = riga.Numeri;
        riga = modello;
        riga.Numeri = numeri;
        ++scritte;
    }
    return scritte;
}

int EliminaIntervallo(ElencoColonneFiltro& e, int da, int a) {
    const IntervalloDaA i = RegolaDaA(da, a);
    if (i.N < 1) return 0;
    int prima = i.Prima, piene = 0;
    // The list always keeps its first row: the whole list empties it.
    if (prima == 1 && i.A >= ElencoColonneFiltro::Righe()) {
        piene += e[1].Vuota() ? 0 : 1;
        e[1] = RigaFiltro{};
        prima = 2;
    }
    return piene + e.EliminaRighe(prima, std::min(i.A, ElencoColonneFiltro::Righe()));
}

std::optional<int> NumeroDigitato(std::string_view testo, int massimo) {
    int64_t v = 0;
    bool cifre = false;
    for (char c : testo) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return std::nullopt;
        v = std::min<int64_t>(v * 10 + (c - '0'), massimo);
        cifre = true;
    }
    if (!cifre) return std::nullopt;
    return static_cast<int>(std::min<int64_t>(v, massimo));
}

EsitoSostituzione SostituisciNumero(ElencoColonneFiltro& e, int da, int a, std::optional<int> cerca,
                                    std::optional<int> nuovo) {
    EsitoSostituzione esito;
    const IntervalloDaA i = RegolaDaA(da, a);
    constexpr uint64_t Tutti = ((uint64_t{1} << 51) - 1) & ~uint64_t{1};
    const auto bit = [](int n) { return n >= 1 && n <= 50 ? uint64_t{1} << n : uint64_t{0}; };
    for (int r = i.Prima; r < i.Prima + i.N && r <= ElencoColonneFiltro::Righe(); ++r) {
        uint64_t& numeri = e[r].Numeri;
        // The new number already there (no number: some number missing): skipped.
        const bool presente = nuovo ? (bit(*nuovo) & numeri) != 0 : numeri != Tutti;
        if (presente) {
            ++esito.Saltate;
            continue;
        }
        // No sought number stands for every number the row lacks.
        const uint64_t via = cerca ? bit(*cerca) & numeri : Tutti & ~numeri;
        if (via == 0 && cerca) continue;
        const uint64_t prima = numeri;
        numeri = (numeri & ~via) | (nuovo ? bit(*nuovo) : 0);
        esito.Cambiate += numeri != prima;
    }
    if (esito.Saltate > 0) {
        Messaggio m;
        m.Modo = ModoAvvisoOk;
        m.Titolo = "Avviso:";
        m.Righe = {"non e stato possibile verificare", "il numero in = [" + TestoConSegno(esito.Saltate) + "]  Colonne",
                   "Per il semplice motivo che il numero ", "che si vuole inserire e presente nella colonna."};
        esito.Avviso = m;
    }
    return esito;
}
