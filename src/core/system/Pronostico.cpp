#include "core/system/Pronostico.h"

#include <cstdio>

#include "core/app/EuroNumeri.h"
#include "core/app/Programma.h"
#include "core/system/Azzeramenti.h"

std::string TestoConSegno(int64_t valore) {
    return valore < 0 ? std::to_string(valore) : " " + std::to_string(valore);
}

bool ApplicaModoCella(SistemaCorrente& s, int n, ModoCella modo) {
    if (n < 1 || n > 50) return false;
    int32_t& stato = s.StatoNumeri[n];
    const int32_t prima = stato;
    switch (modo) {
    case CellaCommutaCapogioco:
        stato = (stato != NumeroEscluso || s.NumFisse >= MaxNumeriFissi) ? NumeroEscluso : NumeroCapogioco;
        break;
    case CellaInGioco: stato = NumeroInGioco; break;
    case CellaCapogioco:
        if (s.NumFisse < MaxNumeriFissi) stato = NumeroCapogioco;
        break;
    case CellaEsclusa: stato = NumeroEscluso; break;
    case CellaCommutaInGioco: stato = stato != NumeroEscluso ? NumeroEscluso : NumeroInGioco; break;
    case CellaGiaApplicata:
    case CellaNessuna: break;
    }
    // Keep NumFisse in step at once, so that a run of keys respects the limit.
    if (prima != stato) s.NumFisse += (stato == NumeroCapogioco) - (prima == NumeroCapogioco);
    return prima != stato;
}

bool ApplicaModificaCella(Programma& p, int n, ModoCella modo, bool condizionateMostrate) {
    if (modo == CellaGiaApplicata) return true;
    if (p.ParametroComune == DoppioClicElenco) {
        p.ParametroComune = 0;
        return false;
    }
    // While a development runs (a live recount) the store is the run's: the
    // recount stops it, and a stopped run empties its result itself.
    if (!p.SviluppoInCorso && (condizionateMostrate || p.Sistema.SviluppoEseguito)) AzzeraSviluppo(p);
    p.Sistema.SistemaModificato = true;
    ApplicaModoCella(p.Sistema, n, modo);
    return true;
}

std::optional<ModoCella> ModoDelTasto(int c) {
    switch (c) {
    case 8: case '-': case 'C': case 'c': return CellaEsclusa;
    case ' ': case '+': case 'S': case 's': return CellaInGioco;
    case 'F': case 'f': return CellaCapogioco;
    default: return std::nullopt;
    }
}

bool PronosticoSviluppabile(const Programma& p, Domande& domande) {
    if (p.Sistema.ContaNumeriInGioco() >= 5 && ContaEuroNumeriScelti(p) >= 2) return true;
    Messaggio m;
    m.Modo = ModoAvvisoOkManomesso;
    m.Titolo = "Sviluppo:";
    m.Righe = {"per poter andare allo sviluppo", "Inserire Min 2 Numeroni", "e inserire almeno 5 numeri", ""};
    domande.Avviso(m);
    return false;
}

int ContaPronostico(Programma& p) {
    SistemaCorrente& s = p.Sistema;
    CalcolaCoppieEuroNumeri(p);
    s.NumFisse = s.ContaNumeriFissi();
    const int inGioco = s.ContaNumeriInGioco();
    CalcolaCostoSistema(p, p.Tabelle.TabellaIntegrali[inGioco]);
    return inGioco;
}

std::string TestoSu(int32_t tipo) {
    switch (tipo) {
    case 1: case 5: case 6: case 7: case 8: return "4";
    case 2: case 9: return "3";
    case 3: return "2";
    case 4: return "1";
    default: return "5";
    }
}

std::string TestoGaranzia(int32_t codice, int32_t tipoOrtogonale) {
    std::string t = "5";
    if (codice > 20) t = "0";
    if (codice > 0 && codice < 20) t = TestoConSegno(codice);
    else if (tipoOrtogonale > 0) t = TestoConSegno(tipoOrtogonale);
    return t;
}

std::string FattoreRiduzioneMostrato(float r) {
    // The single-precision text of r: seven significant digits, no zero before
    // the point, no trailing zeros.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(r));
    std::string f = buf;
    if (f.rfind("0.", 0) == 0) f.erase(0, 1);
    else if (f.rfind("-0.", 0) == 0) f.erase(1, 1);
    f.resize(5, ' ');
    if (r < 10) return f.substr(0, 1) + "," + f.substr(2, 2);
    if (r < 100) return f.substr(0, 2) + "," + f.substr(3, 2);
    if (r < 1000) return f.substr(0, 3) + "," + f.substr(4, 1);
    return f;
}

TestiContatori TestiPronostico(Programma& p) {
    SistemaCorrente& s = p.Sistema;
    TestiContatori t;
    s.NumFisse = s.ContaNumeriFissi();
    const int inGioco = s.ContaNumeriInGioco();
    t.Labba[6] = std::to_string(s.NumFisse);
    t.Labba[0] = TestoConSegno(inGioco);
    t.Labba[10] = TestoSu(s.TipoOrtogonale);
    t.Labba[7] = TestoGaranzia(s.CodiceSistema, s.TipoOrtogonale);

    // The counters of the columns.
    t.Labba[5] = "0";
    if (s.NumColonneFinali > 0) s.ColonneDaSalvare = true;
    t.Labba[1] = TestoConSegno(p.Tabelle.TabellaIntegrali[inGioco]);
    t.Labba[4] = TestoConSegno(s.NumColonneCondizionate);
    t.Labba[3] = TestoConSegno(s.NumColonneRidotte);
    t.ColonneFinali = "Colonne finali = " +
                      TestoConSegno(s.NumColonneRidotte >= 1 ? s.NumColonneRidotte : s.NumColonneCondizionate);
    t.Labba[9] = "0";
    t.Labba[8] = "0";
    if (s.NumColonneRidotte > 0) {
        t.Labba[9] = TestoConSegno(s.NumColonneRappresentate);
        if (s.NumColonneRappresentate > 0)
            t.Labba[8] = FattoreRiduzioneMostrato(static_cast<float>(s.NumColonneRappresentate) /
                                               static_cast<float>(s.NumColonneRidotte));
    }
    CalcolaCostoSistema(p, s.NumColonneFinali);
    t.Labba[2] = s.CostoSistemaTesto;
    return t;
}

void RicalcoloImmediato(Programma& p, const std::function<void()>& sviluppa, const std::function<void()>& prima,
                        const std::function<void()>& dopo) {
    p.InterrompiSviluppo = 1;
    while (p.Varie.CalcoloImmediato == 1) {
        if (prima) prima();
        p.RicalcoloInCorso = true;
        p.Varie.CalcoloImmediato = 0;
        sviluppa();
        p.Varie.CalcoloImmediato = 1;
        p.RicalcoloInCorso = false;
        if (dopo) dopo();
        if (p.StopRicalcolo == StopRicalcoloUtente) {
            p.StopRicalcolo = 0;
            break;
        }
        if (p.InterrompiSviluppo != 1) break;
        p.InterrompiSviluppo = 0;
    }
}
