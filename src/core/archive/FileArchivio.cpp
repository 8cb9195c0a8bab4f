#include "core/archive/FileArchivio.h"

#include <algorithm>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"
#include "core/system/SistemaRisultato.h"

namespace fs = std::filesystem;

Messaggio MessaggioAnomalie(const AnomalieArchivio& a) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Archivio danneggiato:";
    m.Errore = true;
    m.Righe[0] = "Righe danneggiate in " + a.File + ": " + std::to_string(a.Totale);
    if (!a.Righe.empty()) m.Righe[1] = "Riga " + std::to_string(a.Righe[0].Riga) + ": " + a.Righe[0].Motivo;
    if (a.Righe.size() > 1) m.Righe[2] = "Riga " + std::to_string(a.Righe[1].Riga) + ": " + a.Righe[1].Motivo;
    m.Righe[3] = "Le altre righe sono state lette.";
    return m;
}

bool LeggiNumeriArchivio(const fs::path& file, std::vector<std::array<uint8_t, 5>>& numeri, AnomalieArchivio* anomalie) {
    numeri.clear();
    if (anomalie) anomalie->Azzera(file.filename().string());
    return PerOgniRiga(file, std::numeric_limits<size_t>::max(), [&](const std::string& riga, size_t n) {
        std::array<uint8_t, 5>& letti = numeri.emplace_back();
        const int fuori = NumeriRiga(riga, letti);
        if (!anomalie) return;
        // A number written twice is one exit of its draw, but the line is
        // named all the same: the passes that take a draw as a column leave
        // it out.
        std::array<bool, 51> visto{};
        bool ripetuto = false;
        for (uint8_t x : letti) {
            ripetuto = ripetuto || (x != 0 && visto[x]);
            visto[x] = true;
        }
        if (fuori == 0 && !ripetuto) return;
        std::string motivo;
        for (int k = 0; k < 5; ++k) {
            if (letti[k] != 0) continue;
            if (!motivo.empty()) motivo += "; ";
            motivo += "il " + std::to_string(k + 1) + "° numero (\"" + std::string(Colonne(riga, ColonneNumeri[k], 2)) +
                      "\") non è tra 1 e 50";
        }
        if (ripetuto) motivo += (motivo.empty() ? "" : "; ") + std::string(MotivoNumeriRipetuti);
        anomalie->Aggiungi(static_cast<int32_t>(n), std::move(motivo));
    });
}

std::string TestoColonneArchivio(const std::vector<std::string>& master) {
    ScrittoreTesto colonne;
    const size_t n = std::min(master.size(), MaxRigheColonneArchivio);
    std::string testo;
    for (size_t i = 0; i < n; ++i) {
        testo.clear();
        for (int colonna : ColonneNumeri) {
            std::string_view campo = Colonne(master[i], colonna, 2);
            testo += campo;
            testo.append(2 - campo.size(), ' ');
            testo += ' ';
        }
        colonne.Testo(testo);
    }
    return colonne.Byte();
}

bool ConvertiArchivioInSistema(const fs::path& cartella) {
    std::vector<std::string> master;
    if (!LeggiRigheFile(cartella / FileArchivioColonneVincenti, master, MaxRigheColonneArchivio)) return false;
    const std::string colonne = TestoColonneArchivio(master);

    const auto n = static_cast<int64_t>(master.size());
    // CodiceSistema, NumColonneFiltro, TipoSviluppo, NumeroQuote, NumColonneRidotte,
    // NumColonneCondizionate, 0, NumColonneInMemoria, NumColonneFinali, then zeros.
    const std::array<int64_t, 20> testata = {0, 0, 0, 0, 0, n, 0, n, n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::array<int32_t, 51> stati{};
    stati.fill(1);
    const std::string sistema = TestoSistemaColonnare(testata, stati);

    // The two files of the system replace the old pair together.
    std::filesystem::path colonneAParte;
    try {
        colonneAParte = ScriviAccanto(cartella / FileColonneArchivio, colonne);
        SostituisciInsieme({{colonneAParte, cartella / FileColonneArchivio},
                            {ScriviAccanto(cartella / FileSistemaArchivio, sistema), cartella / FileSistemaArchivio}});
    } catch (const ErroreScrittura&) {
        std::error_code ec;
        if (!colonneAParte.empty()) std::filesystem::remove(colonneAParte, ec);
        return false;
    }
    return true;
}
