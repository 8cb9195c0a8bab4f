/*
 * Moves the set-up of a system between the program-wide state and the copies that a dialog edits.
 * ApriImpostazione first repairs the state and then fills the copies; ApplicaImpostazione compares
 * them with the state, writes back what differs and saves the settings file. A change to the
 * development set-up also marks the system modified and clears a finished development, while a
 * change to the other options only rewrites the file. The difference between columns travels
 * inside CodiceSistema as 20 plus its value, so both functions must keep to the same encoding.
 */
#include "core/system/ImpostaSistema.h"

#include <cmath>

#include "core/app/Impostazioni.h"
#include "core/system/Azzeramenti.h"
#include "core/system/EuroNumeri.h"
#include "core/system/Pronostico.h"
#include "core/system/SistemaCorrente.h"

// Each Tipo equals its position plus one, and ApriImpostazione turns a stored type into a list
// entry by subtracting one; reordering the rows would select the wrong entry.
const std::array<TipoOrtogonaleVoce, 9>& TipiOrtogonali() {
    static const std::array<TipoOrtogonaleVoce, 9> tipi = {{
        {"4 Punti con 4 estratti", 1, 4, 4, 3},
        {"3 Punti con 3 estratti", 2, 3, 3, 4},
        {"2 Punti con 2 estratti", 3, 2, 2, 5},
        {"3 Punti con 4 estratti", 4, 3, 4, 0},
        {"2 Punti con 4 estratti", 5, 2, 4, 0},
        {"1 Punti con 4 estratti", 6, 1, 4, 0},
        {"2 Punti con 3 estratti", 7, 2, 3, 0},
        {"1 Punti con 3 estratti", 8, 1, 3, 0},
        {"1 Punti con 2 estratti", 9, 1, 2, 0},
    }};
    return tipi;
}

namespace {

// The numeric value of a text as the boxes read it (leading blanks skipped,
// a point as decimal separator, up to the first character of no number).
double ValoreTesto(const std::string& t) { return static_cast<double>(ValoreMonetario(t)) / 10000.0; }

}  // namespace

std::string TestoCopertura(int32_t decimi) {
    std::string t = std::to_string(decimi / 10);
    if (decimi % 10) t += "." + std::to_string(decimi % 10);
    return t;
}

// Amounts are in ten-thousandths, so 598500 raised by 1000 gives 599500 and is cut to 599000.
int64_t CambiaCostoColonna(int64_t costo, bool aumenta) {
    constexpr int64_t Passo = 1000, Minimo = 2000, Massimo = 599000;
    if (aumenta) return std::min(costo + Passo, Massimo);
    return std::max(costo - Passo, Minimo);
}

// A value within the range comes back exactly as typed, so "12.5" stays "12.5" here and is cut to
// 12 only when ApplicaImpostazione stores it.
std::string CorreggiConcorso(const std::string& testo) {
    if (testo.find_first_not_of(' ') == std::string::npos) return "1";
    const double v = ValoreTesto(testo);
    if (v < 1) return "1";
    if (v > 500) return "500";
    return testo;
}

void ApplicaModelloSchedina(ImpostazioniVarie& v, ImpostazioniShell& impostazioni,
                            const std::filesystem::path& cartella, int16_t modello) {
    // Stored first because ScegliModelloSchedina receives only the settings, not `modello`;
    // NomeTaratura is read after that call for the same reason.
    v.ModelloSchedina = modello;
    ScegliModelloSchedina(v, cartella);
    // The spoglio and the slip count take the panels of the model now chosen.
    LeggiTaratura(cartella, v.NomeTaratura, impostazioni);
}

CopieImpostazione ApriImpostazione(SistemaCorrente& s, ImpostazioniVarie& v) {
    CopieImpostazione c;
    // Corrected before it is copied, so both model fields start equal and a later difference means
    // that the model was changed.
    if (v.ModelloSchedina < 1 || v.ModelloSchedina > 10) v.ModelloSchedina = 1;
    c.ModelloSchedina = c.ModelloAllApertura = v.ModelloSchedina;
    c.Tipo = s.TipoSviluppo;
    c.MostraCondizioni = v.ModoFinestraCondizioni == 1 || v.ModoFinestraCondizioni == 3;
    c.StatisticheRicalcolo = v.ModoFinestraCondizioni == 2 || v.ModoFinestraCondizioni == 3;
    v.CalcoloReale = 1;
    c.MescolaColonne = v.MescolaColonne;
    c.CostoColonna = v.CostoColonna;
    c.SalvaColonneConSistema = v.SalvaColonneConSistema;
    c.AvvisaFineCalcolo = v.AvvisaFineCalcolo;
    c.SceltaSuonoFine = v.SceltaSuonoFine;
    c.CalcoloReale = v.CalcoloReale;
    c.CalcoloImmediato = v.CalcoloImmediato;

    if (s.CoperturaPercento < 1) s.CoperturaPercento = 100;
    // Rounding matters because 33.3 held as a float is slightly less than 33.3: times 10 and
    // truncated, it would become 332 tenths.
    const double decimi = std::nearbyint(static_cast<double>(s.CoperturaPercento) * 10);
    // Outside this range the slider keeps its default and the text stays empty, which
    // ApplicaImpostazione reads as 100 percent.
    if (decimi >= 11 && decimi <= 1000) {
        c.Copertura = static_cast<int32_t>(decimi);
        c.TestoCopertura = TestoCopertura(c.Copertura);
    }
    // Ticking "Calcolo Immediato:" also sets the recount statistics bit.
    if (c.CalcoloImmediato == 1) c.StatisticheRicalcolo = true;

    // A code of 23 means a difference of 3. This must come before the copy below, which takes
    // DifferenzaColonne.
    if (s.CodiceSistema > 20) {
        s.DifferenzaColonne = s.CodiceSistema - 20;
        s.DifferenzaAttiva = 1;
    }
    c.Differenza = s.DifferenzaColonne;
    if (s.DifferenzaColonne > 0 && s.DifferenzaAttiva == 1) {
        if (s.CodiceSistema == 0) s.CodiceSistema = 20;
        const int32_t d = s.CodiceSistema - 20;
        // A code of exactly 20 gives 0 here, so the difference already taken from
        // DifferenzaColonne stands.
        if (d >= 2 && d <= 5) c.Differenza = d;
        c.ConDifferenza = true;
    } else {
        c.Differenza = 5;
    }
    if (c.Tipo < 1 || c.Tipo > 5) c.Tipo = s.TipoSviluppo = SviluppoIntegrale;
    // Cleared before the test below, so a re-working opens with the orthogonal box unticked.
    if (s.ModoRielaborazione == 1) s.TipoOrtogonale = 0;
    if (s.TipoOrtogonale >= 1 && s.TipoOrtogonale <= 9) {
        c.Ortogonale = true;
        c.VoceOrtogonale = s.TipoOrtogonale - 1;
    }
    c.Concorso = TestoConSegno(v.NumeroConcorso);
    return c;
}

// `cambiato` gathers changes that make a developed result obsolete, `opzioni` those that only need
// saving. Either one rewrites the file, but only the first touches the development.
EsitoImpostazione ApplicaImpostazione(SistemaCorrente& s, ImpostazioniVarie& v, ImpostazioniShell& impostazioni,
                                      const std::filesystem::path& cartella, Azzeramenti& azzera,
                                      const CopieImpostazione& c) {
    EsitoImpostazione e;
    bool cambiato = false;
    e.Su = "5";
    if (c.Ortogonale) {
        s.ModoRielaborazione = 0;
        e.OrtogonaleApplicato = true;
        const auto& tipi = TipiOrtogonali();
        // An entry of -1, left by typed-over text, takes the other branch: the current type is
        // kept, or type 1 is set when there was none.
        if (c.VoceOrtogonale >= 0 && c.VoceOrtogonale < static_cast<int32_t>(tipi.size())) {
            const TipoOrtogonaleVoce& t = tipi[c.VoceOrtogonale];
            if (t.Tipo != s.TipoOrtogonale) {
                s.TipoOrtogonale = t.Tipo;
                cambiato = true;
                // Only the first three entries carry a development type (3, 4 and 5); the others
                // leave the present one, which is raised to at least 2 below.
                if (t.TipoSviluppo) s.TipoSviluppo = t.TipoSviluppo;
            }
            s.CodiceSistema = t.Garanzia;
            e.Su = std::to_string(t.Su);
        } else {
            if (s.TipoOrtogonale == 0) {
                s.TipoOrtogonale = 1;
                cambiato = true;
            }
            e.Su = TestoSu(s.TipoOrtogonale);
        }
        if (s.TipoSviluppo < 2) s.TipoSviluppo = 2;
        s.DifferenzaColonne = 0;
        e.Garanzia = TestoConSegno(s.CodiceSistema);
    } else {
        if (s.TipoOrtogonale > 0) {
            s.TipoOrtogonale = 0;
            cambiato = true;
        }
        if (c.ConDifferenza) {
            s.DifferenzaAttiva = 1;
            s.CodiceSistema = 20 + c.Differenza;
            if (c.Differenza != s.DifferenzaColonne) {
                s.DifferenzaColonne = c.Differenza;
                cambiato = true;
            }
            e.Garanzia = "0";
            s.TipoSviluppo = SviluppoDifferenza;
        } else {
            // Leaving the difference mode forces type and coverage to be written again, even when
            // they compare equal.
            bool forza = false;
            if (s.DifferenzaAttiva == 1) {
                s.DifferenzaAttiva = 0;
                s.DifferenzaColonne = 0;
                cambiato = forza = true;
            }
            const double valore = ValoreTesto(c.TestoCopertura);
            // The limits are exclusive: "1" and an empty text both fall back to 100, while "1.1"
            // is accepted.
            const bool valida = valore > 1 && valore < 101 && !c.TestoCopertura.empty();
            const float copertura = valida ? static_cast<float>(valore) : 100.0f;
            // The typed value was narrowed to float first, so a coverage stored earlier from the
            // same text compares equal and does not count as a change.
            if (forza || s.TipoSviluppo != c.Tipo || copertura != s.CoperturaPercento) {
                s.TipoSviluppo = c.Tipo;
                s.CoperturaPercento = copertura;
                cambiato = true;
            }
            // Types 1..5 become codes 5..1: type 1 gives 5 and type 4 gives 2.
            s.CodiceSistema = 6 - s.TipoSviluppo;
            e.Garanzia = s.CodiceSistema > 5 ? "5" : TestoConSegno(s.CodiceSistema);
        }
    }
    if (c.CalcoloImmediato != v.CalcoloImmediato) {
        v.CalcoloImmediato = c.CalcoloImmediato;
        cambiato = true;
    }
    if (c.CalcoloReale != v.CalcoloReale) {
        v.CalcoloReale = c.CalcoloReale;
        cambiato = true;
    }

    const int32_t modo = (c.MostraCondizioni ? 1 : 0) + (c.StatisticheRicalcolo ? 2 : 0);
    const int32_t concorso = static_cast<int32_t>(ValoreTesto(c.Concorso));
    // Evaluated before the assignments below, which would make every comparison equal. The test
    // against ModelloAllApertura catches a model already applied by "I.S.": opened with 2 and
    // applied as 4, `v` and `c` agree on 4, yet the file still has to be written.
    const bool opzioni = c.CostoColonna != v.CostoColonna || modo != v.ModoFinestraCondizioni ||
                         c.ModelloSchedina != v.ModelloSchedina || c.ModelloSchedina != c.ModelloAllApertura ||
                         c.MescolaColonne != v.MescolaColonne ||
                         c.SalvaColonneConSistema != v.SalvaColonneConSistema ||
                         c.AvvisaFineCalcolo != v.AvvisaFineCalcolo || c.SceltaSuonoFine != v.SceltaSuonoFine ||
                         concorso != v.NumeroConcorso;
    v.CostoColonna = c.CostoColonna;
    v.ModoFinestraCondizioni = modo;
    v.MescolaColonne = c.MescolaColonne;
    v.SalvaColonneConSistema = c.SalvaColonneConSistema;
    v.AvvisaFineCalcolo = c.AvvisaFineCalcolo;
    v.SceltaSuonoFine = c.SceltaSuonoFine;
    if (concorso != v.NumeroConcorso) v.NumeroConcorso = concorso;
    // Done before the save, so that the settings handed to it already belong to the new model.
    if (c.ModelloSchedina != v.ModelloSchedina) ApplicaModelloSchedina(v, impostazioni, cartella, c.ModelloSchedina);
    if (cambiato || opzioni) {
        e.Errore = SalvaImpostazioniVarie(cartella, v, c.Concorso);
        e.FileRiscritto = e.Errore.empty();
    }
    if (cambiato) {
        s.SistemaModificato = true;
        if (s.SviluppoEseguito) azzera.AzzeraSviluppo();
    }
    e.Cambiato = cambiato;
    return e;
}
