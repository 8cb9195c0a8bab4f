#include "core/archive/FileArchivio.h"

#include "core/app/Avvisi.h"
#include "core/app/Programma.h"
#include "core/app/TestoFile.h"
#include "core/archive/RigaArchivio.h"

namespace fs = std::filesystem;

Messaggio MessaggioAnomalie(const AnomalieArchivio& a) {
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Titolo = "Archivio danneggiato:";
    m.Righe[0] = "Righe danneggiate in " + a.File + ": " + std::to_string(a.Totale);
    if (!a.Righe.empty()) m.Righe[1] = "Riga " + std::to_string(a.Righe[0].Riga) + ": " + a.Righe[0].Motivo;
    if (a.Righe.size() > 1) m.Righe[2] = "Riga " + std::to_string(a.Righe[1].Riga) + ": " + a.Righe[1].Motivo;
    m.Righe[3] = "Le altre righe sono state lette.";
    return m;
}

bool LeggiRigheFile(const fs::path& file, std::vector<std::string>& righe, size_t max) {
    righe.clear();
    std::string byte;
    if (!LeggiByteFile(file, byte)) return false;
    LettoreTesto l(std::move(byte), file.string());
    while (righe.size() < max && !l.FineAssoluta()) righe.push_back(l.Riga());
    return true;
}

std::string ScriviRigheFile(const fs::path& file, const std::vector<std::string>& righe) {
    ScrittoreTesto s;
    for (const std::string& r : righe) s.Testo(r);
    try {
        s.Salva(file);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}

bool LeggiNumeriArchivio(const fs::path& file, std::vector<std::array<uint8_t, 5>>& numeri, AnomalieArchivio* anomalie) {
    numeri.clear();
    if (anomalie) anomalie->Azzera(file.filename().string());
    std::vector<std::string> righe;
    if (!LeggiRigheFile(file, righe)) return false;
    numeri.resize(righe.size());
    for (size_t i = 0; i < righe.size(); ++i) {
        if (NumeriRiga(righe[i], numeri[i]) == 0 || !anomalie) continue;
        std::string motivo;
        for (int k = 0; k < 5; ++k) {
            if (numeri[i][k] != 0) continue;
            const std::string_view campo = Colonne(righe[i], ColonneNumeri[k], 2);
            if (!motivo.empty()) motivo += "; ";
            motivo += "il " + std::to_string(k + 1) + "° numero (\"" + std::string(campo) + "\") non è tra 1 e 50";
        }
        anomalie->Aggiungi(static_cast<int32_t>(i + 1), std::move(motivo));
    }
    return true;
}

bool ConvertiArchivioInSistema(const Programma& p) {
    constexpr size_t MaxRighe = 1'000'000;
    std::vector<std::string> master;
    if (!LeggiRigheFile(p.Percorso(FileArchivioColonneVincenti), master, MaxRighe)) return false;

    ScrittoreTesto colonne;
    for (const std::string& riga : master) {
        std::string testo;
        testo.reserve(15);
        for (int colonna : ColonneNumeri) {
            std::string campo(Colonne(riga, colonna, 2));
            campo.resize(2, ' ');
            testo += campo;
            testo += ' ';
        }
        colonne.Testo(testo);
    }

    const auto n = static_cast<int64_t>(master.size());
    ScrittoreTesto sistema;
    // CodiceSistema, NumColonneFiltro, TipoSviluppo, NumeroQuote, NumColonneRidotte,
    // NumColonneCondizionate, 0, NumColonneInMemoria, NumColonneFinali, then zeros.
    const int64_t testata[20] = {0, 0, 0, 0, 0, n, 0, n, n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int64_t v : testata) sistema.Numero(v);
    sistema.FineRiga();
    for (int i = 1; i <= 50; ++i) sistema.Numero(1);
    sistema.FineRiga();
    for (int i = 1; i <= 11; ++i) sistema.Numero(0);
    sistema.FineRiga();
    sistema.Testo("Sistema Colonnare");

    try {
        colonne.Salva(p.Percorso(FileColonneArchivio));
        sistema.Salva(p.Percorso(FileSistemaArchivio));
    } catch (const ErroreScrittura&) {
        return false;
    }
    return true;
}
