// The ticket office's readers: the design names and win statistics, the
// coupon number, the coupon text, the customers, a participant sheet, the
// coupon's settings, the category in use and a category's picture file.
#include "Ambiente.h"
#include "core/ticketoffice/Clienti.h"
#include "core/ticketoffice/Immagini.h"
#include "core/ticketoffice/RidottiImmediati.h"
#include "core/ticketoffice/TestoCedolina.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    auto& a = fuzz::Ambiente::Uno();
    for (const char* f : {FileNomiRidotti, FileStatisticheRidotti, "giocate/C1.txt", FileTestoCedolina, FileClienti,
                          "quv/prova.par", FileImpostazioniCedolina, FileCartellaImmagini, "immagini/cartac.txt"})
        a.Scrivi(f, dati, n);
    const std::vector<std::string> nomi = LeggiNomiRidotti(a.Cartella);
    const CelleElencoRidotti celle = PreparaColonneRidotti(nomi);
    bool disponibili = false;
    RigheElencoRidotti(nomi, celle, "N12F0", false, disponibili);
    for (size_t i = 0; i < nomi.size() && i < 8; ++i) {
        const StatisticheRidotto s = LeggiStatisticheRidotto(a.Cartella, nomi[i]);
        for (const std::string& r : s.Righe) CampiStatistiche(r);
        ImpostazioneDaNome(nomi[i], i % 2 == 1);
    }
    InizioNumeroCedolina(LeggiNumeroCedolina(a.Cartella, 1));
    LeggiTestoCedolina(a.Cartella);
    LeggiClienti(a.Cartella);
    LeggiScheda(a.Cartella / "quv/prova.par");
    LeggiImpostazioniCedolina(a.Cartella);
    const std::string categoria = LeggiCartellaImmagini(a.Cartella);
    if (!categoria.empty() && !CategoriaValida(categoria)) __builtin_trap();
    FileImmagini f;
    LeggiFileImmagini(a.Cartella / "immagini/cartac.txt", f);
    return 0;
}
