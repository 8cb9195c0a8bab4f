#include "core/checking/ConfrontoArchivio.h"

#include <algorithm>
#include <cstdio>

#include "core/system/SistemaCorrente.h"
#include "core/archive/RigaArchivio.h"
#include "core/system/LetturaColonne.h"
#include "core/system/Pronostico.h"
#include "core/app/TestoFile.h"

namespace {

bool Crescente(const uint8_t* c) {
    if (c[0] < 1 || c[4] > 50) return false;
    for (int i = 1; i < 5; ++i)
        if (c[i] <= c[i - 1]) return false;
    return true;
}

// Text left-justified in a field of at least w: a wider figure (the year
// totals of a large system) is written whole.
std::string Campo(const std::string& t, size_t w) {
    std::string s = t;
    if (s.size() < w) s.resize(w, ' ');
    return s;
}

std::string Cifre(int64_t v) { return std::to_string(v); }
std::string ConSegno(int64_t v) { return TestoConSegno(v); }

// The year rows: the year, a blank, the totals 1..5 with a leading blank in
// fields of at least the design's widths, each field as wide as its widest
// total over all the years, so that the columns and their heading stay in
// line.  Rewritten whole each time a year is added.
class RigheAnni {
public:
    explicit RigheAnni(RisultatoConfronto& r) : r_(r) { r_.CampiAnni = {7, 6, 6, 4, 4}; }
    void Aggiungi(const std::string& anno, const std::array<int64_t, 6>& t) {
        std::array<std::string, 5> testi;
        for (size_t k = 0; k < 5; ++k) {
            testi[k] = ConSegno(t[k + 1]);
            r_.CampiAnni[k] = std::max(r_.CampiAnni[k], testi[k].size());
        }
        righe_.push_back({anno, testi});
        r_.Anni.clear();
        for (const auto& [a, v] : righe_) {
            std::string s = a + " ";
            for (size_t k = 0; k < 5; ++k) s += Campo(v[k], r_.CampiAnni[k]);
            r_.Anni.push_back(s);
        }
    }

private:
    RisultatoConfronto& r_;
    std::vector<std::pair<std::string, std::array<std::string, 5>>> righe_;
};

Messaggio ArchivioMancante() {
    Messaggio m;
    m.Titolo = "Archivio colonne vincenti mancante:";
    m.Errore = true;
    m.Righe = {"L'archivio delle colonne vincenti non", "esiste o è stato manomesso reinstallare il",
               "programma, o scaricare da", "internet l'archivio delle colonne vincenti."};
    return m;
}

Messaggio Interrotto(const std::string& riga1, const std::string& riga2) {
    Messaggio m;
    m.Titolo = "Confronto Sistema Archivio:";
    m.Errore = true;
    m.Righe = {riga1, riga2, "Confronto interrotto: i risultati", "mostrati sono incompleti."};
    return m;
}

}  // namespace

void ConteggioSottoinsiemi::Aggiungi(const uint8_t* c) {
    ++totale_;
    if (Crescente(c)) indice_.Aggiungi(c);
}

std::array<int64_t, 6> ConteggioSottoinsiemi::PerPunti(const std::array<uint8_t, 5>& estrazione) const {
    std::array<int64_t, 6> e = ColonnePerPunti(indice_, estrazione.data(), 5);
    // Every other row (rows that are no column included) holds none of the draw.
    e[0] = totale_ - e[1] - e[2] - e[3] - e[4] - e[5];
    return e;
}

EsitoConfronto ConfrontaConArchivio(const SistemaCorrente& sistema, const std::filesystem::path& cartella,
                                    int32_t concorsiInGioco, RisultatoConfronto& r, const AvanzamentoConfronto& avanza) {
    EsitoConfronto esito;
    r.UscitePerPunti.fill(0);
    r.Esaminati = 0;
    r.Preparate = 0;
    const int32_t n = concorsiInGioco;
    r.Concorsi = n;
    if (n <= 0) return esito;
    std::vector<std::string> righe;
    if (!LeggiRigheFile(cartella / FileArchivioInGioco, righe, static_cast<size_t>(n))) {
        esito.Errore = ArchivioMancante();
        return esito;
    }
    esito.Eseguito = true;
    r.Elenco.clear();
    r.Anni.clear();
    RigheAnni anni(r);
    esito.Anomalie.Azzera(FileArchivioInGioco);

    // The columns, read once.
    ConteggioSottoinsiemi conteggio;
    try {
        FonteColonne fonte(sistema, cartella);
        r.Colonne = fonte.Totale();
        while (const uint8_t* c = fonte.Prossima()) {
            conteggio.Aggiungi(c);
            if (++r.Preparate % 65536 == 0 && avanza && !avanza(r)) return esito;
        }
        if (fonte.Mancanti() > 0) {
            esito.Errore = Interrotto("Il file " + std::string(FileEccedenza) + " è troppo corto:",
                                      "mancano" + ConSegno(fonte.Mancanti()) + " colonne alla fine.");
            return esito;
        }
    } catch (const ErroreColonne& e) {
        esito.Errore = Interrotto(e.Cosa, e.Motivo);
        return esito;
    }

    std::array<int32_t, 6> ritardo{}, assenza{}, ritardoMax{};
    std::array<int64_t, 6> totaliAnno{};
    std::string anno;
    int64_t senzaVincite = 0;
    int32_t contoAllaRovescia = n;
    for (int32_t i = 0; i < static_cast<int32_t>(righe.size()); ++i) {
        const std::string& riga = righe[i];
        --contoAllaRovescia;
        std::array<uint8_t, 5> numeri{};
        std::array<int64_t, 6> perPunti{};
        const int guasti = NumeriRiga(riga, numeri);
        std::sort(numeri.begin(), numeri.end());
        if (guasti > 0 || std::adjacent_find(numeri.begin(), numeri.end()) != numeri.end())
            esito.Anomalie.Aggiungi(i + 1, "i numeri non sono cinque numeri diversi da 1 a 50");
        else
            perPunti = conteggio.PerPunti(numeri);
        for (int k = 0; k <= 5; ++k) {
            r.UscitePerPunti[k] += perPunti[k];
            if (perPunti[k] > 0) ritardo[k] = contoAllaRovescia;
            if (perPunti[k] == 0) ++assenza[k];
            ritardoMax[k] = std::max(ritardoMax[k], assenza[k]);
            if (perPunti[k] > 0) assenza[k] = 0;
        }
        if (perPunti[1] + perPunti[2] + perPunti[3] + perPunti[4] + perPunti[5] == 0) {
            ++senzaVincite;
        } else {
            r.Elenco.push_back(Campo(Cifre(senzaVincite), 4) + "    " + Campo(Cifre(perPunti[1]), 8) +
                               Campo(Cifre(perPunti[2]), 7) + Campo(Cifre(perPunti[3]), 7) +
                               Campo(ConSegno(perPunti[4]), 5) + Campo(ConSegno(perPunti[5]), 4) +
                               std::string(Colonne(riga, 1, 14)) + " " + std::string(Colonne(riga, 15, 2)) + " " +
                               std::string(Colonne(riga, 17, 2)) + " [ " + std::string(Colonne(riga, ColonnaData, 10)) +
                               " ]");
            senzaVincite = 0;
            const std::string questo(Colonne(riga, ColonnaAnno, 4));
            if (questo != anno) {
                if (!anno.empty()) anni.Aggiungi(anno, totaliAnno);
                totaliAnno.fill(0);
                anno = questo;
            }
            for (int k = 1; k <= 5; ++k) totaliAnno[k] += perPunti[k];
        }
        r.Esaminati = i + 1;
        if (avanza && !avanza(r)) return esito;
    }
    if (static_cast<int32_t>(righe.size()) < n) {
        esito.Errore = Interrotto("L'archivio in gioco ha" + ConSegno(static_cast<int64_t>(righe.size())) + " righe,",
                                  "ne erano attese" + ConSegno(n) + ".");
        return esito;
    }
    if (!anno.empty()) anni.Aggiungi(anno, totaliAnno);
    else anni.Aggiungi(std::string(Colonne(righe.back(), ColonnaAnno, 4)), {});
    for (int k = 0; k <= 5; ++k) {
        FiguraArchivio& f = r.Figure[k];
        f = FiguraArchivio{};
        f.Usciti = r.UscitePerPunti[k];
        f.Ritardo = ritardo[k];
        f.RitMax = ritardoMax[k];
        CompletaFigura(f, n);
    }
    r.FigurePronte = true;
    esito.Completo = true;
    return esito;
}

std::string IntestazioneAnniConfronto(const std::array<size_t, 5>& campi) {
    // Where the design's heading puts each number in its field.
    static constexpr size_t rientri[5] = {1, 1, 2, 1, 1};
    std::string s = "Anno ";
    for (size_t k = 0, inizio = s.size(); k < 5; inizio += campi[k], ++k) {
        s.resize(inizio + rientri[k], ' ');
        s += static_cast<char>('1' + k);
    }
    return s;
}

std::array<std::string, 5> TestiFiguraConfronto(const FiguraArchivio& f) {
    return {ConSegno(f.Usciti), TestoDecimale2(f.Frequenza, ','), ConSegno(f.Ritardo), ConSegno(f.RitMax), TestoCiclo(f.Ciclo, ',')};
}
