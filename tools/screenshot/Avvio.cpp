// The notices of the start: a data folder another program uses (the start is
// refused, nothing else comes up), the files the start could not read and
// left alone, the personal archive it set aside after the master changed, an
// empty, missing or unreadable master and a shorter one, the settings files
// that do not read as their format, a data folder that cannot be kept for
// one program, and a folder of it that leads nowhere or stands empty.
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Impostazioni.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/program/AvvioUscita.h"
#include "core/program/BloccoCartella.h"
#include "core/program/Programma.h"
#include "gui/program/Quintastella.h"
#include "screenshot/Foto.h"

namespace {

void Fotografa(ContestoFoto& c) {
    FotografaAvviso(&c.principale, "Avviso_cartella_in_uso",
                    MessaggioCartellaInUso("/home/utente/.local/share/quintastella"));
    for (const auto& [nome, file] :
         {std::pair<const char*, std::vector<std::string>>{"Avviso_file_non_letto", {"quv/~a.sse.insieme"}},
          {"Avviso_file_non_letti", {"quv/~a.sse.insieme", "nebu/varie.csv", "nebu/archivio2.cna"}}}) {
        Messaggio m;
        if (MessaggioFileNonLetti(file, m)) FotografaAvviso(&c.principale, nome, m);
    }
    FotografaAvviso(&c.principale, "Avviso_archivio_personale_accantonato",
                    MessaggioArchivioPersonaleAccantonato("estrazioni del sabato"));
    FotografaAvviso(&c.principale, "Avviso_archivio_master_vuoto", MessaggioArchivioMasterVuoto(2000));
    const auto master = [&c](const char* nome, int32_t inGioco, auto&& imposta) {
        ArchivioAllAvvio esito;
        imposta(esito);
        for (const Messaggio& m : MessaggiArchivioAllAvvio(esito, inGioco)) FotografaAvviso(&c.principale, nome, m);
    };
    master("Avviso_archivio_master_mancante", 2000, [](ArchivioAllAvvio& e) { e.MasterMancante = true; });
    master("Avviso_archivio_master_utf16", 2000, [](ArchivioAllAvvio& e) {
        e.MasterIlleggibile = e.MasterNonTesto = true;
        e.RigheMaster = 2000;
    });
    master("Avviso_archivio_master_illeggibile", 2000, [](ArchivioAllAvvio& e) {
        e.MasterIlleggibile = true;
        e.RigheMaster = 23;
    });
    master("Avviso_archivio_master_accorciato", 89, [](ArchivioAllAvvio& e) {
        e.ConcorsiPrima = 2000;
        e.ConcorsiUsciti = 1911;
    });
    Messaggio danneggiate;
    if (MessaggioImpostazioniDanneggiate({"nebu/quadri.csv", "nebu/stampante.csv", "nebu/FRANCIA.txr"}, danneggiate))
        FotografaAvviso(&c.principale, "Avviso_impostazioni_danneggiate", danneggiate);
    FotografaAvviso(&c.principale, "Avviso_cartella_non_riservata",
                    MessaggioCartellaNonRiservata("/home/utente/.local/share/quintastella", EISDIR));
    CartellaDatiAllAvvio cartelle;
    cartelle.SenzaDestinazione.push_back({"nebu", "/media/utente/DISCO ESTERNO/quintastella/nebu"});
    for (const Messaggio& m : MessaggiCartelleAllAvvio(cartelle))
        FotografaAvviso(&c.principale, "Avviso_cartella_senza_destinazione", m);
    FotografaAvviso(&c.principale, "Avviso_cartella_vuota_collegata",
                    DomandaCartellaVuota("nebu", "/media/utente/DISCO ESTERNO/quintastella/nebu"));
    FotografaAvviso(&c.principale, "Avviso_cartella_vuota", DomandaCartellaVuota("ridotti", {}));
}

}  // namespace

static RegistraFoto registra("avvio", Fotografa);
