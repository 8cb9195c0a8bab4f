/*
 * Changes the current system's marks around an action and, when a save under a new name is refused
 * or fails, puts the earlier ones back.
 */
#include "core/system/EventiSistema.h"

bool GruppoInGioco(SistemaCorrente& s, const std::vector<int>& gruppo) {
    bool cambiato = false;
    // Compared before the loop below writes, since afterwards each valid number would already be
    // in play.
    for (int n : gruppo) cambiato |= n >= 1 && n <= 50 && s.StatoNumeri[static_cast<size_t>(n)] != NumeroInGioco;
    for (int n : gruppo)
        if (n >= 1 && n <= 50) s.StatoNumeri[static_cast<size_t>(n)] = NumeroInGioco;
    return cambiato;
}

bool SalvaSistemaConNome(SistemaCorrente& s, const std::string& nome, const std::function<bool()>& conferma,
                         const std::function<bool()>& salva) {
    const std::string vecchio = s.NomeSistema;
    const bool sviluppato = s.SistemaSviluppato;
    s.NomeSistema = nome;
    if (conferma()) {
        s.SistemaSviluppato = true;
        if (salva()) return true;
    }
    s.NomeSistema = vecchio;
    s.SistemaSviluppato = sviluppato;
    return false;
}

bool SalvaSistemaConLeColonne(SistemaCorrente& s, ImpostazioniVarie& v, const std::function<bool()>& salva) {
    bool salvato = false;
    {
        // The inner block ends the forced option before the flag below is touched, whether or not
        // the save worked.
        SalvataggioConLeColonne conColonne(v);
        salvato = salva && salva();
    }
    if (salvato) s.ColonneDaSalvare = false;
    return salvato;
}
