#include "core/system/FileColonne.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "core/app/Programma.h"
#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

namespace {

std::string FileColonneDi(const std::string& nome) { return "quv/" + nome + ".cna"; }

// The three-character fields " 1 " .. " 50", built once.
struct CampiColonna {
    char campo[51][3];
    CampiColonna() {
        for (int n = 0; n <= 50; ++n) {
            char buf[8];
            std::snprintf(buf, sizeof buf, " %-2d", n);
            std::memcpy(campo[n], buf, 3);
        }
    }
};
const CampiColonna& Campi() {
    static const CampiColonna c;
    return c;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

Messaggio AvvisoColonne(const std::string& nome, const std::string& motivo) {
    Messaggio m;
    m.Modo = ModoAvvisoOkManomesso;
    m.Titolo = "Avviso:";
    m.Righe[0] = "Il file delle colonne ( " + nome + ".cna ) Non esiste o e stato manomesso!";
    m.Righe[1] = motivo;
    m.Righe[2] = "Il sistema e stato aperto senza le sue colonne.";
    return m;
}

// A file written in pieces, flushed and synced before it is used.
class FileProvvisorio {
public:
    explicit FileProvvisorio(fs::path percorso) : percorso_(std::move(percorso)) {
        f_ = std::fopen(percorso_.c_str(), "wb");
        if (!f_) throw ErroreScrittura("impossibile creare " + percorso_.filename().string() + ": " + std::strerror(errno));
    }
    ~FileProvvisorio() {
        if (f_) {
            std::fclose(f_);
            std::error_code ec;
            fs::remove(percorso_, ec);
        }
    }
    void Scrivi(std::string_view byte) {
        if (std::fwrite(byte.data(), 1, byte.size(), f_) != byte.size())
            throw ErroreScrittura(std::string("scrittura non riuscita: ") + std::strerror(errno));
    }
    // Completes the file and keeps it on disk.
    void Chiudi() {
        bool ok = std::fflush(f_) == 0;
        ok = (::fsync(fileno(f_)) == 0) && ok;
        ok = (std::fclose(f_) == 0) && ok;
        f_ = nullptr;
        if (!ok) {
            const std::string motivo = std::strerror(errno);
            std::error_code ec;
            fs::remove(percorso_, ec);
            throw ErroreScrittura("scrittura non riuscita: " + motivo);
        }
    }

private:
    fs::path percorso_;
    FILE* f_ = nullptr;
};

}  // namespace

Messaggio AvvisoNonSalvato(const std::string& nome, const std::string& motivo) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Errore:";
    m.Righe[0] = "Il sistema " + nome + " non e stato salvato:";
    m.Righe[1] = motivo;
    m.Righe[2] = "Il file precedente e rimasto com'era.";
    return m;
}

void ScriviRigaColonna(const uint8_t* numeri, char* uscita) {
    const CampiColonna& c = Campi();
    for (int i = 0; i < 5; ++i) std::memcpy(uscita + 3 * i, c.campo[numeri[i] <= 50 ? numeri[i] : 0], 3);
}

bool LeggiRigaColonna(std::string_view riga, uint8_t* numeri) {
    size_t i = 0;
    int precedente = 0;
    for (int k = 0; k < 5; ++k) {
        while (i < riga.size() && Blank(riga[i])) ++i;
        if (i >= riga.size() || riga[i] < '0' || riga[i] > '9') return false;
        int valore = 0;
        int cifre = 0;
        while (i < riga.size() && riga[i] >= '0' && riga[i] <= '9') {
            valore = valore * 10 + (riga[i] - '0');
            if (++cifre > 2) return false;
            ++i;
        }
        if (i < riga.size() && !Blank(riga[i])) return false;
        if (valore < 1 || valore > 50 || valore <= precedente) return false;
        numeri[k] = static_cast<uint8_t>(valore);
        precedente = valore;
    }
    while (i < riga.size() && Blank(riga[i])) ++i;
    return i == riga.size();
}

void SvuotaFileEccedenza(const Programma& p) {
    FILE* f = std::fopen(p.Percorso(FileEccedenza).c_str(), "wb");
    if (f) std::fclose(f);
}

EsitoFile PreparaColonneSistema(const Programma& p, const Avanzamento& avanzamento, fs::path& provvisorio) {
    const SistemaCorrente& s = p.Sistema;
    EsitoFile esito;
    const fs::path finale = p.Percorso(FileColonneDi(s.NomeSistema));
    provvisorio = PercorsoAccanto(finale);
    try {
        if (s.NumColonneInMemoria < 0 || s.NumColonneInMemoria > s.Colonne.MaxColonne() ||
            s.NumColonneFinali < s.NumColonneInMemoria)
            throw ErroreScrittura("i contatori delle colonne non sono coerenti");
        FileProvvisorio file(provvisorio);
        const int64_t totale = s.NumColonneFinali;
        const int64_t eccedenza = static_cast<int64_t>(s.NumColonneFinali) - s.NumColonneInMemoria;
        if (eccedenza > 0) {
            // The overflow part, copied line by line as the overflow file holds it.
            LettoreRighe righe(p.Percorso(FileEccedenza));
            if (!righe.Aperto()) throw ErroreScrittura("il file di eccedenza quv.quv non si apre");
            std::string_view riga;
            for (int64_t i = 0; i < eccedenza; ++i) {
                if (!righe.Prossima(riga))
                    throw ErroreScrittura("il file di eccedenza quv.quv ha meno colonne del previsto");
                file.Scrivi(riga);
                file.Scrivi("\r\n");
            }
        }
        constexpr size_t LunghezzaRiga = 17;
        std::string blocco;
        blocco.reserve(PassoAvanzamentoColonne * LunghezzaRiga);
        char riga[LunghezzaRiga] = {};
        riga[15] = '\r';
        riga[16] = '\n';
        for (int32_t j = 1; j <= s.NumColonneInMemoria; ++j) {
            ScriviRigaColonna(s.Colonne.Riga(j), riga);
            blocco.append(riga, LunghezzaRiga);
            if (j % PassoAvanzamentoColonne == 0) {
                file.Scrivi(blocco);
                blocco.clear();
                if (!Prosegui(avanzamento, eccedenza + j, totale)) {
                    esito.Annullato = true;
                    return esito;  // the temporary file goes with `file`
                }
            }
        }
        file.Scrivi(blocco);
        file.Chiudi();
    } catch (const std::exception& e) {
        esito.Avviso = AvvisoNonSalvato(s.NomeSistema, e.what());
        return esito;
    }
    esito.Riuscito = true;
    return esito;
}

EsitoFile SalvaColonneSistema(Programma& p, const Avanzamento& avanzamento) {
    fs::path provvisorio;
    EsitoFile esito = PreparaColonneSistema(p, avanzamento, provvisorio);
    if (!esito.Riuscito) return esito;
    std::error_code ec;
    fs::rename(provvisorio, p.Percorso(FileColonneDi(p.Sistema.NomeSistema)), ec);
    if (ec) {
        fs::remove(provvisorio, ec);
        esito.Riuscito = false;
        esito.Avviso = AvvisoNonSalvato(p.Sistema.NomeSistema, "impossibile sostituire il file delle colonne");
        return esito;
    }
    p.Sistema.ColonneDaSalvare = false;
    p.Sistema.SistemaModificato = false;
    p.Sistema.SistemaSviluppato = false;
    return esito;
}

EsitoFile LeggiColonneSistema(Programma& p, const Avanzamento& avanzamento) {
    SistemaCorrente& s = p.Sistema;
    EsitoFile esito;
    const int32_t maxColonne = s.Colonne.MaxColonne();
    const int64_t finali = s.NumColonneFinali;

    auto senzaColonne = [&] {
        s.NumColonneInMemoria = 0;
        s.NumColonneFinali = 0;
        s.SistemaSviluppato = false;
        s.NumColonneRidotte = 0;
        s.NumColonneCondizionate = 0;
        s.Colonne.Ricrea();
        SvuotaFileEccedenza(p);
    };

    if (finali <= 0) {
        // Nothing to read: a system without columns, or saved without them.
        s.NumColonneInMemoria = 0;
        s.NumColonneFinali = 0;
        s.Colonne.Ricrea();
        SvuotaFileEccedenza(p);
        s.SviluppoEseguito = true;
        esito.Riuscito = true;
        return esito;
    }

    LettoreRighe righe(TrovaSenzaMaiuscole(p.Percorso("quv"), s.NomeSistema + ".cna"));
    if (!righe.Aperto()) {
        senzaColonne();
        esito.Avviso = AvvisoColonne(s.NomeSistema, "Il file non si apre.");
        return esito;
    }

    // The rows go straight into the store: whatever stops the load drops the
    // columns anyway, and the store holds nothing of this system before it.
    const int64_t eccedenza = finali > maxColonne ? finali - maxColonne : 0;
    const int32_t inMemoria = static_cast<int32_t>(finali - eccedenza);
    std::string righeEccedenza;
    std::string_view riga;
    uint8_t numeri[5];
    for (int64_t i = 1; i <= finali; ++i) {
        if (!righe.Prossima(riga)) {
            senzaColonne();
            esito.Avviso = AvvisoColonne(s.NomeSistema, righe.Guasto() ? std::string("Errore di lettura del file.")
                                                                       : "Il file ha " + std::to_string(i - 1) +
                                                                             " colonne invece di " +
                                                                             std::to_string(finali) + ".");
            return esito;
        }
        const bool valida = i <= eccedenza ? LeggiRigaColonna(riga, numeri)
                                           : LeggiRigaColonna(riga, s.Colonne.Riga(static_cast<int32_t>(i - eccedenza)));
        if (!valida) {
            senzaColonne();
            esito.Avviso = AvvisoColonne(s.NomeSistema, "La riga " + std::to_string(i) + " non e una colonna valida.");
            return esito;
        }
        if (i <= eccedenza) {
            size_t inizio = 0;
            while (inizio < riga.size() && Blank(riga[inizio])) ++inizio;
            righeEccedenza.append(riga.substr(inizio));
            righeEccedenza.append("\r\n");
        }
        if (i % PassoAvanzamentoColonne == 0 && !Prosegui(avanzamento, i, finali)) {
            senzaColonne();
            esito.Annullato = true;
            return esito;
        }
    }

    try {
        ScriviFileAtomico(p.Percorso(FileEccedenza), righeEccedenza);
    } catch (const std::exception& e) {
        senzaColonne();
        esito.Avviso = AvvisoColonne(s.NomeSistema, e.what());
        return esito;
    }
    s.NumColonneInMemoria = inMemoria;
    s.SistemaSviluppato = false;  // the store is what the file holds
    s.SviluppoEseguito = true;
    esito.Riuscito = true;
    return esito;
}
