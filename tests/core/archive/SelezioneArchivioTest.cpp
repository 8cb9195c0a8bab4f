#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/SupportoArchivio.h"
#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/program/ProcedureArchivio.h"
#include "core/app/TestoFile.h"
#include "core/app/Avvisi.h"
#include "core/archive/AggiornamentoArchivio.h"
#include "core/archive/CopiaArchivio.h"
#include "core/archive/EditorArchivio.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/SelezioneArchivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/statistics/StatisticheNumeri.h"
#include "support/AvvioProva.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"

namespace {

// One draw a day from Monday 1 January 2024 for 70 days (to 10 March).
std::vector<std::string> ArchivioGiornaliero() {
    using namespace std::chrono;
    std::vector<std::string> r;
    for (int i = 0; i < 70; ++i) {
        const year_month_day d{sys_days{year{2024} / January / 1} + days{i}};
        char data[16];
        std::snprintf(data, sizeof data, "%02u-%02u-%04d", static_cast<unsigned>(d.day()),
                      static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
        r.push_back(RigaMasterProva({1 + i % 40, 41, 42, 43, 44}, data));
    }
    return r;
}

ImpostazioniRicerca Selezione(int32_t da, int32_t a) {
    ImpostazioniRicerca imp;
    imp.TuttiIConcorsi = false;
    imp.Da = da;
    imp.A = a;
    return imp;
}

std::vector<std::string> Date(const std::vector<std::string>& righe) {
    std::vector<std::string> d;
    for (const auto& r : righe) d.push_back(r.substr(18, 5));  // "dd-mm"
    return d;
}

struct SelezioneProva : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 100};
    std::vector<std::string> master = ArchivioGiornaliero();
    void SetUp() override { c.Scrivi("nebu/archivio.cna", FileDaRighe(master)); }
    std::vector<std::string> InGioco() {
        std::vector<std::string> r;
        LeggiRigheFile(c / "nebu/archivio2.cna", r);
        return r;
    }
};

}  // namespace

TEST_F(SelezioneProva, TuttoSpuntatoEIntervalloPienoCopiaTutto) {
    ASSERT_EQ(SelezionaConcorsi(p, master, Selezione(1, 70)), "");
    const auto r = InGioco();
    ASSERT_EQ(r.size(), 70u);
    EXPECT_EQ(r[0], master[0].substr(0, 28));
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 70);
}

TEST_F(SelezioneProva, FiltriDiMeseGiornoEPosizione) {
    struct Caso {
        const char* nome;
        void (*imposta)(ImpostazioniRicerca&);
        int32_t da, a;
        std::vector<std::string> tolte;  // dates removed, when few
        int32_t attese;
    };
    const std::vector<Caso> casi = {
        {"sabato", [](ImpostazioniRicerca& i) { i.Giorni[6] = false; }, 1, 70,
         {"06-01", "13-01", "20-01", "27-01", "03-02", "10-02", "17-02", "24-02", "02-03", "09-03"}, 60},
        {"febbraio", [](ImpostazioniRicerca& i) { i.Mesi[2] = false; }, 1, 70, {}, 41},
        {"primo del mese", [](ImpostazioniRicerca& i) { i.Settimane[1] = false; }, 1, 70, {"01-01", "01-02", "01-03"}, 67},
        // A range that starts mid-month counts its first draw as the 1st of the month.
        {"primo da meta mese", [](ImpostazioniRicerca& i) { i.Settimane[1] = false; }, 10, 70,
         {"10-01", "01-02", "01-03"}, 58},
        {"quattordicesimo", [](ImpostazioniRicerca& i) { i.Settimane[14] = false; }, 1, 70, {"14-01", "14-02"}, 68},
        // Positions beyond 14 pass whatever the boxes say.
        {"oltre il quattordicesimo", [](ImpostazioniRicerca& i) { i.Settimane.fill(false); }, 1, 70, {}, 32},
        {"da zero a zero", [](ImpostazioniRicerca&) {}, 0, 0, {}, 0},
        {"da zero", [](ImpostazioniRicerca&) {}, 0, 5, {}, 5},
    };
    for (const Caso& k : casi) {
        ImpostazioniRicerca imp = Selezione(k.da, k.a);
        k.imposta(imp);
        const auto scelte = SelezionaRighe(master, imp);
        EXPECT_EQ(static_cast<int32_t>(scelte.size()), k.attese) << k.nome;
        EXPECT_EQ(ContaConcorsiSelezionati(master, imp), k.attese) << k.nome;
        if (k.tolte.empty()) continue;
        std::vector<std::string> attese;
        for (int32_t j = std::max(k.da, 1); j <= k.a; ++j) {
            const std::string d = master[j - 1].substr(18, 5);
            if (std::find(k.tolte.begin(), k.tolte.end(), d) == k.tolte.end()) attese.push_back(d);
        }
        EXPECT_EQ(Date(scelte), attese) << k.nome;
    }
}

TEST_F(SelezioneProva, DataInesistentePassaIlFiltroDelGiorno) {
    master[5] = RigaMasterProva({1, 2, 3, 4, 5}, "31-02-2024");
    ImpostazioniRicerca imp = Selezione(1, 70);
    imp.SegnaTutto(true);
    for (int g = 1; g <= 7; ++g) imp.Giorni[g] = false;
    const auto scelte = SelezionaRighe(master, imp);
    ASSERT_EQ(scelte.size(), 1u);
    EXPECT_EQ(scelte[0].substr(18), "31-02-2024");
}

TEST_F(SelezioneProva, OkConIntervalloVuotoRicostruisceTutto) {
    p.Archivio.ConcorsiInGioco = 12;
    EXPECT_EQ(ConfermaRicerca(p, master, Selezione(0, 0)), "");
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 70);  // the closing copied every draw
    EXPECT_EQ(InGioco().size(), 70u);
    EXPECT_EQ(p.Archivio.RitardiNumeri[41], 0);  // statistics of the new working archive
    EXPECT_EQ(p.Archivio.RitardiAmbata[41], 0);

    // "OK" with a real selection keeps it, and saves the settings.
    ImpostazioniRicerca imp = Selezione(1, 70);
    imp.Mesi[1] = false;
    EXPECT_EQ(ConfermaRicerca(p, master, imp), "");
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 39);
    ImpostazioniRicerca letta;
    EXPECT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 70, letta), "");
    EXPECT_FALSE(letta.Mesi[1]);
    EXPECT_FALSE(letta.TuttiIConcorsi);
    EXPECT_EQ(letta.A, 70);
}

TEST_F(SelezioneProva, ChiusuraDopoLaModificaDellArchivio) {
    ASSERT_EQ(SelezionaConcorsi(p, master, Selezione(1, 10)), "");
    CalcolaStatisticheArchivio(p);
    const auto dieci = p.Archivio.RitardiAmbata;
    ChiudiRicerca(p, false);  // "Annulla": the selection stays
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 10);
    ChiudiRicerca(p, true);  // the archive editor changed the master
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 70);
    // The statistics are those of the 70 draws now held, not of the 10 before.
    const auto dopo = p.Archivio.RitardiAmbata;
    CalcolaStatisticheArchivio(p);
    EXPECT_EQ(dopo, p.Archivio.RitardiAmbata);
    EXPECT_NE(dieci, p.Archivio.RitardiAmbata);
}

// Every writer of the master moves a saved range that ended on the last draw
// to the new last draw; a range that ended before it stays.
TEST_F(SelezioneProva, LaFineDellIntervalloSegueIlMasterCheCresce) {
    std::vector<std::string> nuovo = master;
    nuovo.push_back(RigaMasterProva({1, 2, 3, 4, 5}, "11-03-2024"));
    nuovo.push_back(RigaMasterProva({6, 7, 8, 9, 10}, "12-03-2024"));
    const struct {
        const char* nome;
        std::string (*scrivi)(CartellaProva&, Programma&, const std::vector<std::string>&);
    } scrittori[] = {
        {"editor", [](CartellaProva&, Programma& p, const std::vector<std::string>& righe) {
             ArchivioEditor a = CaricaArchivioEditor(p);
             for (size_t i = a.Righe.size(); i < righe.size(); ++i) a.Righe.push_back(CaricaArchivioEditor(std::vector<std::string>{righe[i]}).Righe[0]);
             DomandeProva d;
             return SalvaArchivio(p, d, a);
         }},
        {"scaricamento", [](CartellaProva& c, Programma& p, const std::vector<std::string>& righe) {
             c.Scrivi(FileArchivioCopia, FileDaRighe(righe));
             DomandeProva d;
             return CopiaAggiornamento(p, d);
         }},
        {"ripristino", [](CartellaProva& c, Programma& p, const std::vector<std::string>& righe) {
             c.Scrivi("copie/archivio.cna", FileDaRighe(righe));
             DomandeProva d;
             return RipristinaArchivio(p, d, c / "copie").Motivo;
         }},
    };
    for (const auto& w : scrittori) {
        for (const int32_t a : {70, 60}) {
            SCOPED_TRACE(std::string(w.nome) + " A " + std::to_string(a));
            c.Scrivi("nebu/archivio.cna", FileDaRighe(master));
            ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), Selezione(1, a)), "");
            ASSERT_EQ(w.scrivi(c, p, nuovo), "");
            ImpostazioniRicerca letta;
            ASSERT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 72, letta), "");
            EXPECT_EQ(letta.A, a == 70 ? 72 : 60);
            EXPECT_EQ(letta.Da, 1);
            EXPECT_FALSE(letta.TuttiIConcorsi);
            const std::string file = c.Leggi(FileImpostazioniRicerca);
            EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 37);
            EXPECT_EQ(c.Leggi("quv/archivio.cna").size(), 72u * 17);  // the system copy follows too
        }
    }
}

TEST_F(SelezioneProva, ArchivioPersonaleComeArchivioInGioco) {
    EXPECT_EQ(ApriArchivioPersonale(p, "ARCHIVIO"), "");  // the master, found whatever the case
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 70);
    c.Scrivi("nebu/mio.cna", FileDaRighe({master[3].substr(0, 28), master[9].substr(0, 28)}));
    EXPECT_EQ(ApriEChiudiRicerca(p, "mio"), "");
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 2);
    // A missing archive or a name that is a path changes nothing.
    EXPECT_NE(ApriArchivioPersonale(p, "manca"), "");
    EXPECT_NE(ApriArchivioPersonale(p, "../nebu/mio"), "");
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, 2);
    EXPECT_EQ(InGioco().size(), 2u);
}

TEST(ImpostazioniRicerca, FileMancanteCortoODanneggiato) {
    CartellaProva c;
    ImpostazioniRicerca imp;
    EXPECT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 120, imp), "");
    EXPECT_TRUE(imp.TuttiIConcorsi);
    EXPECT_EQ(imp.Da, 1);  // from the first draw
    EXPECT_EQ(imp.A, 120);
    EXPECT_TRUE(imp.Giorni[7]);

    ImpostazioniRicerca scritte;
    scritte.SegnaTutto(false);
    scritte.Mesi[3] = scritte.Settimane[14] = scritte.Giorni[6] = true;
    scritte.TuttiIConcorsi = false;
    scritte.Da = 5;
    scritte.A = 500;  // beyond the archive: bounded when read
    ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), scritte), "");
    const std::string testo = c.Leggi("nebu/Ricerca.txt");
    EXPECT_EQ(testo.substr(0, 15), " 0 \r\n 0 \r\n 1 \r\n");
    EXPECT_NE(testo.find("-1 \r\n 5 \r\n 500 \r\n"), std::string::npos);
    ASSERT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 120, imp), "");
    EXPECT_EQ(imp.Mesi, scritte.Mesi);
    EXPECT_EQ(imp.Settimane, scritte.Settimane);
    EXPECT_EQ(imp.Giorni, scritte.Giorni);
    EXPECT_FALSE(imp.TuttiIConcorsi);
    EXPECT_EQ(imp.Da, 5);
    EXPECT_EQ(imp.A, 120);

    // A short file sets only the items it holds.
    c.Scrivi("nebu/Ricerca.txt", " 0 \r\n 0 \r\n");
    ASSERT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 120, imp), "");
    EXPECT_FALSE(imp.Mesi[1]);
    EXPECT_FALSE(imp.Mesi[2]);
    EXPECT_TRUE(imp.Mesi[3]);
    EXPECT_TRUE(imp.TuttiIConcorsi);

    // A damaged file changes nothing and says where it is damaged.
    const ImpostazioniRicerca prima = imp;
    c.Scrivi("nebu/Ricerca.txt", " 0 \r\n x \r\n");
    const std::string errore = LeggiImpostazioniRicerca(c.Percorso(), 120, imp);
    EXPECT_NE(errore.find("Ricerca.txt"), std::string::npos) << errore;
    EXPECT_NE(errore.find("\"x\""), std::string::npos) << errore;
    EXPECT_EQ(imp.Mesi, prima.Mesi);
}

TEST(PosizioneNellAnno, RicominciaAOgniAnno) {
    std::vector<std::string> m = {RigaMasterProva({1, 2, 3, 4, 5}, "30-12-2023"),
                                  RigaMasterProva({1, 2, 3, 4, 5}, "31-12-2023"),
                                  RigaMasterProva({1, 2, 3, 4, 5}, "02-01-2024")};
    EXPECT_EQ(PosizioneNellAnno(m, 2).Posizione, 2);
    EXPECT_EQ(PosizioneNellAnno(m, 3).Anno, "2024");
    EXPECT_EQ(PosizioneNellAnno(m, 3).Posizione, 1);
    EXPECT_EQ(DataConcorso(m, 3), "02-01-2024");
    EXPECT_EQ(DataConcorso(m, 4), "");
}

namespace {

// Starts the program on `c`, whose master is `master`: the copy is the
// master's, the working archive holds `attese`, and the statistics are those
// of these draws, made again in a folder of their own.
void AvviaSuQuesteEstrazioni(const CartellaProva& c, const std::vector<std::string>& master,
                             const std::vector<std::string>& attese) {
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    std::vector<std::string> inGioco;
    ASSERT_TRUE(LeggiRigheFile(c / FileArchivioInGioco, inGioco));
    EXPECT_EQ(inGioco, attese);
    EXPECT_EQ(p.Archivio.ConcorsiInGioco, static_cast<int32_t>(attese.size()));
    EXPECT_EQ(c.Leggi(FileColonneArchivio), TestoColonneArchivio(master));
    CartellaProva altra;
    altra.Scrivi(FileArchivioInGioco, FileDaRighe(attese));
    Programma rifatta(altra.Percorso(), 100);
    CalcolaStatisticheArchivio(rifatta);
    CalcolaRitardiNumeri(rifatta);
    EXPECT_EQ(p.Archivio.RitardiAmbata, rifatta.Archivio.RitardiAmbata);
    EXPECT_EQ(p.Archivio.RitardiAmbi, rifatta.Archivio.RitardiAmbi);
    EXPECT_EQ(p.Archivio.UsciteNumeri, rifatta.Archivio.UsciteNumeri);
    EXPECT_EQ(p.Archivio.RitardiNumeri, rifatta.Archivio.RitardiNumeri);
}

}  // namespace

// A master replaced while the program was closed is followed at the next
// start as a change made in the program: the copy, the working archive from
// the saved choice (a range that ended on the old last draw ends on the new
// one) and the statistics.  The saved choice alone says what is in use: a
// file of nebu/ beside the master that holds the old working archive's draws
// (a backup copy, a personal archive of every draw or of the range, one
// opened as the working archive) does not hold the old draws in place.
TEST(ArchivioMasterAllAvvio, IlMasterSostituitoAProgrammaChiusoVieneSeguito) {
    const std::vector<std::string> vecchio = ArchivioProva(20);
    std::vector<std::string> nuovo = ArchivioProva(50);
    nuovo.erase(nuovo.begin(), nuovo.begin() + 20);  // 30 draws, none of them an old one
    const auto tagliate = [](const std::vector<std::string>& righe, size_t da, size_t a) {
        std::vector<std::string> t;
        for (size_t i = da; i < a; ++i) t.push_back(righe[i].substr(0, 28));
        return t;
    };
    struct Caso {
        const char* nome;
        ImpostazioniRicerca imp;
        const char* accanto;              // a file of nebu/ beside the master, or nullptr
        std::vector<std::string> righe;   // its lines
        bool aperto;                      // opened as the working archive before the master is replaced
        std::vector<std::string> attese;  // the working archive after the start
    };
    ImpostazioniRicerca tutti;
    ImpostazioniRicerca fino = Selezione(3, 20);  // to the old last draw: to the new last one
    ImpostazioniRicerca prima = Selezione(3, 12);
    const Caso casi[] = {
        {"tutti i concorsi", tutti, nullptr, {}, false, tagliate(nuovo, 0, 30)},
        {"fino all'ultimo", fino, nullptr, {}, false, tagliate(nuovo, 2, 30)},
        {"intervallo interno", prima, nullptr, {}, false, tagliate(nuovo, 2, 12)},
        {"copia di riserva", tutti, "nebu/archivio_vecchio.cna", vecchio, false, tagliate(nuovo, 0, 30)},
        {"personale di ogni concorso", tutti, "nebu/tutte.cna", tagliate(vecchio, 0, 20), false,
         tagliate(nuovo, 0, 30)},
        {"personale dell'intervallo", prima, "nebu/scelte.cna", tagliate(vecchio, 2, 12), false,
         tagliate(nuovo, 2, 12)},
        {"personale aperto", tutti, "nebu/mio.cna", tagliate(vecchio, 4, 9), true, tagliate(nuovo, 0, 30)},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(vecchio));
        c.Scrivi(FileArchivioInGioco,
                 FileDaRighe(caso.imp.TuttiIConcorsi ? tagliate(vecchio, 0, 20) : SelezionaRighe(vecchio, caso.imp)));
        ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), caso.imp), "");
        if (caso.accanto) c.Scrivi(caso.accanto, FileDaRighe(caso.righe));
        {
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));  // a start that finds no copy writes it
            ASSERT_EQ(c.Leggi(FileColonneArchivio).size(), 20u * 17);
            if (caso.aperto) {
                ASSERT_EQ(ApriEChiudiRicerca(p, "mio"), "");
                ASSERT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(caso.righe));
            }
        }
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(nuovo));

        // The start after the replacement, and the one after it.
        for (int avvio = 1; avvio <= 2; ++avvio) {
            SCOPED_TRACE(avvio);
            AvviaSuQuesteEstrazioni(c, nuovo, caso.attese);
            EXPECT_NE(c.Leggi(FileSistemaArchivio).find(" 30 "), std::string::npos);
            ImpostazioniRicerca letta;
            ASSERT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 30, letta), "");
            if (!caso.imp.TuttiIConcorsi) {
                EXPECT_EQ(letta.A, caso.imp.A == 20 ? 30 : caso.imp.A);
            }
        }
        // The file beside the master is left as it was.
        if (caso.accanto) {
            EXPECT_EQ(c.Leggi(caso.accanto), FileDaRighe(caso.righe));
        }
    }
}

// A personal archive opened as the working archive, put aside by the start
// that follows a master replaced while the program was closed, is named once;
// a working archive the saved settings could have made from the old master
// (a backup or a personal archive holding the same draws) names none.
TEST(ArchivioMasterAllAvvio, IlPersonaleMessoDaParteVieneNominato) {
    const std::vector<std::string> vecchio = ArchivioGiornaliero();  // 1 January to 10 March 2024
    std::vector<std::string> nuovo = ArchivioProva(30);
    const auto tagliate = [&vecchio](std::vector<size_t> righe) {
        std::vector<std::string> t;
        for (size_t i : righe) t.push_back(vecchio[i].substr(0, 28));
        return t;
    };
    std::vector<size_t> tutte(vecchio.size());
    for (size_t i = 0; i < tutte.size(); ++i) tutte[i] = i;
    ImpostazioniRicerca senzaSabato = Selezione(1, 70);
    senzaSabato.Giorni[6] = false;
    struct Caso {
        const char* nome;
        ImpostazioniRicerca imp;
        std::vector<std::string> mio;  // nebu/mio.cna
        bool aperto;                   // opened as the working archive
        const char* atteso;
    };
    const Caso casi[] = {
        {"aperto", ImpostazioniRicerca(), tagliate({4, 5, 6, 7, 8}), true, "mio"},
        {"aperto, intervallo salvato", Selezione(3, 12), tagliate({4, 6, 8}), true, "mio"},
        {"aperto, con un sabato che la selezione toglie", senzaSabato, tagliate({1, 5, 7}), true, "mio"},
        {"aperto, ogni concorso", ImpostazioniRicerca(), tagliate(tutte), true, ""},
        {"uguale all'intervallo, non aperto", Selezione(3, 12), tagliate({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), false, ""},
        {"uguale alla selezione senza sabati", senzaSabato, SelezionaRighe(vecchio, senzaSabato), true, ""},
        {"non aperto", ImpostazioniRicerca(), tagliate({4, 5, 6}), false, ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(vecchio));
        ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), caso.imp), "");
        c.Scrivi("nebu/mio.cna", FileDaRighe(caso.mio));
        {
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            EXPECT_EQ(p.AvvioArchivio.PersonaleAccantonato, "");
            if (caso.aperto) {
                ASSERT_EQ(ApriEChiudiRicerca(p, "mio"), "");
            }
            // Started again on the same master: the archive stays in use.
            Programma ancora(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(ancora));
            EXPECT_EQ(ancora.AvvioArchivio.PersonaleAccantonato, "");
            if (caso.aperto) {
                EXPECT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(caso.mio));
            }
        }
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(nuovo));
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_EQ(p.AvvioArchivio.PersonaleAccantonato, caso.atteso);
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, caso.imp.TuttiIConcorsi ? 30 : ContaConcorsiSelezionati(nuovo, caso.imp));
        if (*caso.atteso) {
            const Messaggio m = MessaggioArchivioPersonaleAccantonato(p.AvvioArchivio.PersonaleAccantonato);
            EXPECT_EQ(m.Righe[1], "le statistiche non usano più l'archivio personale mio,");
            EXPECT_EQ(m.Modo, ModoAvvisoOk);  // a notice: it asks nothing
        }
        Programma dopo(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(dopo));
        EXPECT_EQ(dopo.AvvioArchivio.PersonaleAccantonato, "");  // told once
    }
}

// A first start with only one's own master: the shipped sample working
// archive copied in beside it does not stand for it; the working archive and
// the statistics are the master's draws, from the first start on.
TEST(ArchivioMasterAllAvvio, IlPrimoAvvioColProprioMasterNeUsaLeEstrazioni) {
    CartellaProva c;
    const std::vector<std::string> mio = ArchivioProva(30);
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(mio));
    CopiaFileMancanti(std::filesystem::path(QS_DATI_SORGENTE) / "nebu", c / "nebu");
    int32_t campione = 0;
    ASSERT_TRUE(ContaRigheFile(c / FileArchivioInGioco, campione));
    ASSERT_EQ(campione, 2000);  // the sample's working archive is there
    ASSERT_FALSE(std::filesystem::exists(c / FileColonneArchivio));

    std::vector<std::string> attese;
    for (const std::string& r : mio) attese.push_back(r.substr(0, 28));
    for (int avvio = 1; avvio <= 2; ++avvio) {
        SCOPED_TRACE(avvio);
        AvviaSuQuesteEstrazioni(c, mio, attese);
    }
}

// The shipped sample archive fills only a fresh folder.  On a folder already
// used (its working archive or the master's column copy stands there) a
// missing master is not replaced by the sample: the start tells it, naming
// the file and "Ripristina Archivio", and the draws in play and their files
// stay as they are, byte for byte.
TEST(ArchivioMasterAllAvvio, IlCampioneRiempieSoloUnaCartellaNuova) {
    const std::filesystem::path spediti = QS_DATI_SORGENTE;
    {
        CartellaProva nuova;
        CopiaFileMancanti(spediti, nuova.Percorso());
        EXPECT_EQ(nuova.Leggi(FileArchivioColonneVincenti), LeggiByte(spediti / FileArchivioColonneVincenti));
        Programma p(nuova.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 2000);
        EXPECT_TRUE(MessaggiArchivioAllAvvio(p.AvvioArchivio, p.Archivio.ConcorsiInGioco).empty());
    }
    {
        // A fresh folder with an empty master of one's own: the sample's
        // working archive, a selection of the sample's master, does not come
        // beside it, and no draw of the sample is told as the user's.
        CartellaProva nuova;
        nuova.Scrivi(FileArchivioColonneVincenti, "");
        Programma p(nuova.Percorso(), 100);
        AvviaComeIlProgramma(p, spediti);
        EXPECT_EQ(nuova.Leggi(FileArchivioColonneVincenti), "");
        EXPECT_FALSE(std::filesystem::exists(nuova / FileArchivioInGioco));
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 0);
        const std::vector<Messaggio> m = MessaggiArchivioAllAvvio(p.AvvioArchivio, p.Archivio.ConcorsiInGioco);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].Righe[1], "Nessuna estrazione è in gioco.");
    }
    struct Caso {
        const char* nome;
        const char* tolto;  // removed besides the master, or nullptr
        int32_t inGioco;
    };
    const Caso casi[] = {
        {"archivio in gioco e copia", nullptr, 50},
        {"solo l'archivio in gioco", FileColonneArchivio, 50},
        {"solo la copia", FileArchivioInGioco, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(50)));
        ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), Selezione(1, 50)), "");
        {
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
        }
        std::filesystem::remove(c / FileArchivioColonneVincenti);
        if (caso.tolto) std::filesystem::remove(c / caso.tolto);
        const auto tolto = [&caso](const char* f) { return caso.tolto && std::string(caso.tolto) == f; };
        const std::string inGioco = tolto(FileArchivioInGioco) ? "" : c.Leggi(FileArchivioInGioco);
        const std::string copia = tolto(FileColonneArchivio) ? "" : c.Leggi(FileColonneArchivio);
        for (int avvio = 1; avvio <= 2; ++avvio) {
            SCOPED_TRACE(avvio);
            CopiaFileMancanti(spediti, c.Percorso());
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            EXPECT_FALSE(std::filesystem::exists(c / FileArchivioColonneVincenti));
            EXPECT_EQ(std::filesystem::exists(c / FileArchivioInGioco), !tolto(FileArchivioInGioco));
            if (!tolto(FileArchivioInGioco)) {
                EXPECT_EQ(c.Leggi(FileArchivioInGioco), inGioco);
            }
            if (!tolto(FileColonneArchivio)) {
                EXPECT_EQ(c.Leggi(FileColonneArchivio), copia);
            }
            EXPECT_EQ(p.Archivio.ConcorsiInGioco, caso.inGioco);
            const std::vector<Messaggio> m = MessaggiArchivioAllAvvio(p.AvvioArchivio, p.Archivio.ConcorsiInGioco);
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].Titolo, "Archivio mancante:");
            EXPECT_EQ(m[0].Righe[0], "Il file nebu/archivio.cna non c'è: manca l'archivio delle colonne vincenti.");
            EXPECT_EQ(m[0].Righe[1], caso.inGioco > 0 ? "Le statistiche usano ancora le 50 estrazioni di nebu/archivio2.cna."
                                                      : "Nessuna estrazione è in gioco.");
            EXPECT_EQ(m[0].Righe[2], "Per rimetterlo: \"Ripristina Archivio\" da una copia di riserva.");
        }
    }
}

namespace {

std::vector<std::string> Tagliate28(const std::vector<std::string>& righe) {
    std::vector<std::string> t;
    for (const std::string& r : righe) t.push_back(r.substr(0, 28));
    return t;
}

// A folder used once: the master, nebu/mio.cna and the search settings
// saved, a start, and nebu/mio.cna opened as the working archive when asked.
void PreparaCartellaUsata(const CartellaProva& c, const std::vector<std::string>& master,
                          const std::vector<std::string>& mio, const ImpostazioniRicerca& imp, bool aperto) {
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master));
    c.Scrivi("nebu/mio.cna", FileDaRighe(mio));
    ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), imp), "");
    Programma p(c.Percorso(), 100);
    ASSERT_TRUE(AvviaProgramma(p));
    if (aperto) {
        ASSERT_EQ(ApriEChiudiRicerca(p, "mio"), "");
    }
}

}  // namespace

// On a folder already used, a working archive that is not what the master
// and the saved choice make is made again at start, whatever field differs:
// a damaged file, or the copy of a master changed while the program was
// closed in its EuroNumeri or its date alone (its numbers, and so its column
// copy, unchanged).  A personal archive opened in its place stays in use.
TEST(ArchivioMasterAllAvvio, LArchivioInGiocoSegueIlMasterInOgniCampo) {
    const std::vector<std::string> master = ArchivioProva(200);
    std::vector<std::string> euro = master;
    euro.back().replace(14, 4, "0411");
    std::vector<std::string> data = master;
    data.back().replace(18, 2, "28");
    const std::vector<std::string> guasto(31, "riga che non e' un'estrazione");
    const ImpostazioniRicerca coda = Selezione(150, 200);
    const std::vector<std::string> mio = Tagliate28({master.begin() + 10, master.begin() + 40});
    struct Caso {
        const char* nome;
        ImpostazioniRicerca imp;
        std::vector<std::string> inGioco;  // written over the working archive, when not empty
        std::vector<std::string> nuovo;    // the master after the first start
        bool personale;                    // nebu/mio.cna opened as the working archive
        std::vector<std::string> attese;
    };
    const Caso casi[] = {
        {"archivio in gioco danneggiato", ImpostazioniRicerca(), guasto, master, false, Tagliate28(master)},
        {"EuroNumeri cambiati", ImpostazioniRicerca(), {}, euro, false, Tagliate28(euro)},
        {"EuroNumeri cambiati, intervallo", coda, {}, euro, false, SelezionaRighe(euro, coda)},
        {"data cambiata", ImpostazioniRicerca(), {}, data, false, Tagliate28(data)},
        {"EuroNumeri cambiati, personale aperto", ImpostazioniRicerca(), {}, euro, true, mio},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        PreparaCartellaUsata(c, master, mio, caso.imp, caso.personale);
        if (!caso.inGioco.empty()) c.Scrivi(FileArchivioInGioco, FileDaRighe(caso.inGioco));
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(caso.nuovo));
        const auto prima = std::filesystem::last_write_time(c / FileColonneArchivio) - std::chrono::hours(1);
        std::filesystem::last_write_time(c / FileColonneArchivio, prima);
        for (int avvio = 1; avvio <= 2; ++avvio) {
            SCOPED_TRACE(avvio);
            AvviaSuQuesteEstrazioni(c, caso.nuovo, caso.attese);
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            EXPECT_EQ(p.AvvioArchivio.PersonaleAccantonato, "");
            EXPECT_EQ(p.Archivio.Anomalie.Totale, 0);
            // The statistics windows read the EuroNumeri of the draws in play.
            const EstrazioniStatistiche e = LeggiEstrazioniStatistiche(c.Percorso(), p.Archivio.ConcorsiInGioco);
            ASSERT_EQ(e.Concorsi, static_cast<int32_t>(caso.attese.size()));
            const std::string ultima = caso.attese.back();
            EXPECT_EQ(e.EuroNumeri.back()[0], std::stoi(ultima.substr(14, 2)));
            EXPECT_EQ(e.EuroNumeri.back()[1], std::stoi(ultima.substr(16, 2)));
        }
        // The numbers are those of the copy: the copy is not written again.
        EXPECT_EQ(std::filesystem::last_write_time(c / FileColonneArchivio), prima);
    }
}

// A folder whose working archive and column copy are what the master and the
// saved choice make is not written at start: neither the bytes nor the times
// of its files change.  A missing copy is written and the working archive
// made from the master by the saved choice.
TEST(ArchivioMasterAllAvvio, CartellaConcordeNonRiscritta) {
    const std::vector<std::string> master = ArchivioProva(20);
    std::string tagliato = FileDaRighe(master);
    tagliato.resize(tagliato.size() - master.back().size() - 2 + 21);  // cut inside the last date
    struct Caso {
        const char* nome;
        std::string master;
        ImpostazioniRicerca imp;
        const char* personale;  // opened as the working archive, or nullptr
        bool tutti;             // "Tutti i concorsi" copied by the closing after a change of the master
    };
    const Caso casi[] = {
        {"tutti i concorsi", FileDaRighe(master), ImpostazioniRicerca(), nullptr, false},
        {"intervallo", FileDaRighe(master), Selezione(3, 8), nullptr, false},
        {"archivio personale aperto", FileDaRighe(master), Selezione(3, 8), "mio", false},
        {"ogni concorso dopo la modifica", FileDaRighe(master), Selezione(3, 8), nullptr, true},
        {"master tagliato nell'ultima data", tagliato, ImpostazioniRicerca(), nullptr, false},
    };
    const char* file[] = {FileArchivioInGioco, FileColonneArchivio, FileSistemaArchivio, FileImpostazioniRicerca,
                          FileArchivioColonneVincenti};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, caso.master);
        c.Scrivi("nebu/mio.cna", FileDaRighe({master[4], master[9]}));
        ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), caso.imp), "");
        {
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            EXPECT_EQ(c.Leggi(FileColonneArchivio), TestoColonneArchivio(RigheArchivio(caso.master)));
            EXPECT_EQ(p.Archivio.ConcorsiInGioco,
                      caso.imp.TuttiIConcorsi ? 20 : ContaConcorsiSelezionati(master, caso.imp));
            if (caso.personale) {
                ASSERT_EQ(ApriEChiudiRicerca(p, caso.personale), "");
            }
            if (caso.tutti) ChiudiRicerca(p.Archivio, c.Percorso(), true);
        }
        std::vector<std::string> byte;
        std::vector<std::filesystem::file_time_type> ora;
        for (const char* f : file) {
            byte.push_back(c.Leggi(f));
            ora.push_back(std::filesystem::last_write_time(c / f) - std::chrono::hours(1));
            std::filesystem::last_write_time(c / f, ora.back());
        }
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        for (size_t i = 0; i < std::size(file); ++i) {
            SCOPED_TRACE(file[i]);
            EXPECT_EQ(c.Leggi(file[i]), byte[i]);
            EXPECT_EQ(std::filesystem::last_write_time(c / file[i]), ora[i]);
        }
        int32_t righe = 0;
        ASSERT_TRUE(ContaRigheFile(c / FileArchivioInGioco, righe));
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, righe);
    }
}

// An empty master is no archive to follow: the start leaves the working
// archive and the copy with the draws they hold, and says so at every start.
TEST(ArchivioMasterAllAvvio, IlMasterVuotoVieneDetto) {
    CartellaProva c;
    const std::vector<std::string> master = ArchivioProva(20);
    c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master));
    {
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_FALSE(p.AvvioArchivio.MasterVuoto);
    }
    const std::string inGioco = c.Leggi(FileArchivioInGioco);
    const std::string copia = c.Leggi(FileColonneArchivio);
    c.Scrivi(FileArchivioColonneVincenti, "");
    for (int avvio = 1; avvio <= 2; ++avvio) {
        SCOPED_TRACE(avvio);
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_TRUE(p.AvvioArchivio.MasterVuoto);
        EXPECT_EQ(c.Leggi(FileArchivioInGioco), inGioco);
        EXPECT_EQ(c.Leggi(FileColonneArchivio), copia);
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 20);
        const Messaggio m = MessaggioArchivioMasterVuoto(p.Archivio.ConcorsiInGioco);
        EXPECT_EQ(m.Titolo, "Archivio danneggiato:");
        EXPECT_TRUE(m.Errore);
        EXPECT_EQ(m.Righe[0], "Il file nebu/archivio.cna è vuoto: non contiene alcuna estrazione.");
        EXPECT_EQ(m.Righe[1], "Le statistiche usano ancora le 20 estrazioni di nebu/archivio2.cna.");
    }
    EXPECT_EQ(MessaggioArchivioMasterVuoto(0).Righe[1], "Nessuna estrazione è in gioco.");
}

// A damaged line met in the working archive is told as a line of the file it
// was copied from, with that file's own line number: that is the file to mend.
TEST(AnomalieNellaFonte, LaRigaSiDiceNelFileDaCuiViene) {
    const std::vector<std::string> master = ArchivioProva(20);
    std::vector<std::string> guasto = master;
    guasto[6].replace(0, 2, "xx");  // line 7: its first number is not a number
    std::vector<std::string> tagliato(master.begin(), master.end() - 1);
    tagliato.push_back(master.back().substr(0, 8));  // cut mid-line: the 4th and 5th numbers lost
    std::string fileTagliato = FileDaRighe(tagliato);
    fileTagliato.resize(fileTagliato.size() - 2);  // and without its line end
    const auto cna = [](const std::vector<std::string>& r, size_t da, size_t a) {
        std::vector<std::string> t;
        for (size_t i = da; i < a; ++i) t.push_back(r[i].substr(0, 28));
        return t;
    };
    std::vector<std::string> soloInGioco = cna(master, 0, 20);
    soloInGioco[3].replace(0, 2, "xx");
    struct Caso {
        const char* nome;
        std::string master;
        std::vector<std::string> inGioco;
        std::vector<std::string> personale;  // nebu/mio.cna, when not empty
        const char* file;
        int32_t riga;
    };
    const Caso casi[] = {
        {"master tagliato a metà riga", fileTagliato, cna(tagliato, 0, 20), {}, "nebu/archivio.cna", 20},
        {"selezione del master", FileDaRighe(guasto), cna(guasto, 2, 12), {}, "nebu/archivio.cna", 7},
        {"archivio personale", FileDaRighe(master), cna(guasto, 4, 9), cna(guasto, 4, 9), "nebu/mio.cna", 3},
        // a backup copy of the master beside it holds the same lines: the master is the file to mend
        {"copia del master accanto", FileDaRighe(guasto), cna(guasto, 0, 20), guasto, "nebu/archivio.cna", 7},
        // not a copy of any file: its own line
        {"archivio in gioco guasto da sé", FileDaRighe(master), soloInGioco, {}, "nebu/archivio2.cna", 4},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, caso.master);
        c.Scrivi(FileArchivioInGioco, FileDaRighe(caso.inGioco));
        if (!caso.personale.empty()) c.Scrivi("nebu/mio.cna", FileDaRighe(caso.personale));
        Programma p(c.Percorso(), 100);
        CalcolaStatisticheArchivio(p);
        ASSERT_EQ(p.Archivio.Anomalie.Totale, 1);
        const AnomalieArchivio a = AnomalieNellaFonte(p.Archivio.Anomalie, c.Percorso());
        EXPECT_EQ(a.File, caso.file);
        EXPECT_EQ(a.Totale, 1);
        ASSERT_EQ(a.Righe.size(), 1u);
        EXPECT_EQ(a.Righe[0].Riga, caso.riga);
        EXPECT_EQ(a.Righe[0].Motivo, p.Archivio.Anomalie.Righe[0].Motivo);
    }
}

// A master cut inside its last line, wherever the cut falls before the end
// of the date, is named once at start, the cut line keeping its place among
// the draws; cut at the line end it is whole.  The same on a folder already
// used, whose working archive holds the whole line from before the cut.
TEST(AnomalieNellaFonte, MasterTroncatoNellUltimaRiga) {
    const std::vector<std::string> master = ArchivioProva(30);
    const std::string ultima = RigaMasterNumero(30);
    struct Caso {
        const char* dove;
        size_t lunghezza;  // of the last line
        int32_t danneggiate;
    };
    const Caso casi[] = {
        {"inside the numbers", 13, 1},  // the fifth number's "5" still reads as a number
        {"inside the EuroNumeri", 16, 1},
        {"inside the date", 20, 1},        // the five numbers and the EuroNumeri whole, the day alone
        {"inside the prize pool", 40, 0},  // columns 1-28 whole: the draw is whole
        {"at the line end", ultima.size(), 0},
    };
    for (const Caso& caso : casi)
        for (const bool usata : {false, true}) {
            SCOPED_TRACE(caso.dove);
            SCOPED_TRACE(usata ? "cartella usata" : "primo avvio");
            CartellaProva c;
            if (usata) {
                c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master) + ultima);
                Programma prima(c.Percorso(), 100);
                ASSERT_TRUE(AvviaProgramma(prima));
                ASSERT_EQ(prima.Archivio.Anomalie.Totale, 0);
            }
            c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master) + ultima.substr(0, caso.lunghezza));
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            EXPECT_EQ(p.Archivio.ConcorsiInGioco, 31);
            ASSERT_EQ(p.Archivio.Anomalie.Totale, caso.danneggiate);
            if (caso.danneggiate == 0) continue;
            const Messaggio m = MessaggioAnomalie(AnomalieNellaFonte(p.Archivio.Anomalie, c.Percorso()));
            EXPECT_EQ(m.Righe[0], "Righe danneggiate in nebu/archivio.cna: 1");
            EXPECT_EQ(m.Righe[1].rfind("Riga 31: ", 0), 0u) << m.Righe[1];
            EXPECT_NE(m.Righe[1].find("riga di " + std::to_string(caso.lunghezza) + " caratteri"), std::string::npos)
                << m.Righe[1];
            EXPECT_EQ(m.Righe[3], "Le altre righe sono state lette.");
        }
}

// A master saved as UTF-16 is no text the program reads: the start counts the
// lines the file holds as damaged draws and says so, naming the file; the
// file is left as it was, and the editor does not write over it.
TEST(AnomalieNellaFonte, MasterInUtf16) {
    const std::string testo = FileDaRighe(ArchivioProva(2000));
    const auto utf16 = [&testo](bool bom, bool bigEndian) {
        std::string byte = bom ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (char ch : testo) byte += bigEndian ? std::string{'\0', ch} : std::string{ch, '\0'};
        return byte;
    };
    struct Caso {
        const char* nome;
        std::string byte;
    };
    const Caso casi[] = {
        {"little-endian with its mark", utf16(true, false)},
        {"little-endian without a mark", utf16(false, false)},
        {"big-endian with its mark", utf16(true, true)},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, caso.byte);
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 2000);
        EXPECT_EQ(ConcorsiMaster(c.Percorso()), 2000);
        const Messaggio m = MessaggioAnomalie(AnomalieNellaFonte(p.Archivio.Anomalie, c.Percorso()));
        EXPECT_EQ(m.Righe[0], "Il file nebu/archivio.cna non è un testo che il programma legge");
        EXPECT_EQ(m.Righe[1], "(è salvato in UTF-16 o contiene byte nulli): righe nel file: 2000.");
        for (const std::string& riga : m.Righe) EXPECT_EQ(riga.find("sono state lette"), std::string::npos) << riga;

        ArchivioEditor e = CaricaArchivioEditor(p);
        EXPECT_TRUE(e.Anomalie.NonTesto);
        EXPECT_EQ(MessaggioAnomalie(e.Anomalie).Righe[1], m.Righe[1]);
        e.Righe.pop_back();
        DomandeProva d;
        EXPECT_NE(SalvaArchivio(p, d, e), "");
        EXPECT_EQ(c.Leggi(FileArchivioColonneVincenti), caso.byte);
    }
}

namespace {

// The titles of the start's notices of the master, in order, joined by "|".
std::string TitoliAvvisi(const Programma& p) {
    std::string t;
    for (const Messaggio& m : MessaggiArchivioAllAvvio(p.AvvioArchivio, p.Archivio.ConcorsiInGioco))
        t += (t.empty() ? "" : "|") + m.Titolo;
    return t;
}

std::string Utf16ConBom(const std::string& testo) {
    std::string byte = "\xFF\xFE";
    for (char ch : testo) byte += std::string{ch, '\0'};
    return byte;
}

std::string ByteACaso(size_t n) {
    std::mt19937 caso(103);
    std::string byte(n, '\0');
    for (char& b : byte) b = static_cast<char>(caso() % 256);
    return byte;
}

}  // namespace

// Each start state (the working archive of every draw, of a range, a personal
// archive opened, a damaged one; the column copy or the working archive
// missing, as when quv/ or nebu/ stood on a disk not mounted; a personal
// archive opened by the previous version, which kept no record; saved search
// settings that do not read whole; the folders of the program real or links
// to another disk) against each master the user may leave behind, in the
// start as the program makes it, shipped files copied.  A master that gives
// draws is followed (a personal archive in use stays while its numbers are
// unchanged, or no copy tells them); one shorter than before that takes
// draws out of play is told.  Search settings that do not read leave a range
// in play as it is (every draw follows the master, where the copy shows it
// was every draw) and are named once; missing ones are told at every start.
// A master that gives no draw to follow (empty, missing, UTF-16, random
// bytes) changes nothing, whatever other file is missing: the working
// archive and the column copy keep their bytes, and the start says why.  The
// folder is used: the shipped sample never comes into it.
TEST(ArchivioMasterAllAvvio, OgniStatoDiPartenzaHaLEsitoDellaSuaRegola) {
    const std::vector<std::string> master = ArchivioProva(60);
    std::vector<std::string> euro = master;
    euro[30].replace(14, 4, "0411");
    const std::vector<std::string> lungo = ArchivioProva(70);
    const std::vector<std::string> corto(master.begin(), master.begin() + 40);
    // Cut to 12 lines just after the 28th character of the last one: no sign of a cut.
    std::vector<std::string> poche(master.begin(), master.begin() + 12);
    poche.back().resize(28);
    std::string bytePoche = FileDaRighe(poche);
    bytePoche.resize(bytePoche.size() - 2);
    const std::vector<std::string> mio = Tagliate28({master[2], master[8], master[13], master[29], master[40]});
    const std::vector<std::string> guasto(5, "riga che non e' un'estrazione");
    const ImpostazioniRicerca intervallo = Selezione(11, 30);

    const char* const mancanti = "Impostazioni di ricerca mancanti:";
    using Guasto = void (*)(const CartellaProva&);
    const Guasto senzaRicerca = [](const CartellaProva& c) { std::filesystem::remove(c / FileImpostazioniRicerca); };
    const Guasto ricercaTagliata = [](const CartellaProva& c) {
        const std::string byte = c.Leggi(FileImpostazioniRicerca);
        c.Scrivi(FileImpostazioniRicerca, byte.substr(0, byte.size() - 12));  // the range's lines cut off
    };
    const Guasto ricercaDanneggiata = [](const CartellaProva& c) {
        std::string byte = c.Leggi(FileImpostazioniRicerca);
        c.Scrivi(FileImpostazioniRicerca, byte.replace(byte.find(" 1 "), 3, " x "));
    };
    const Guasto ricercaTroppoGrande = [](const CartellaProva& c) {
        std::filesystem::resize_file(c / FileImpostazioniRicerca, MassimoImpostazioni + 1);
    };
    struct Partenza {
        const char* nome;
        ImpostazioniRicerca imp;
        bool personale;                // nebu/mio.cna opened
        bool guasto;                   // the working archive damaged after the first start
        bool senzaCopia = false;       // quv/archivio.cna and quv/archivio.sse gone after it
        bool senzaInGioco = false;     // nebu/archivio2.cna gone after it
        bool senzaRegistro = false;    // the record removed: a folder of the previous version
        Guasto ricerca = nullptr;      // what befalls the search settings after the first start
        bool ricercaNominata = false;  // named among the damaged settings
        const char* ripetuto = "";     // the notice of a followed master told at every start
    };
    const ImpostazioniRicerca tutti;
    const Partenza partenze[] = {
        {"tutti i concorsi", tutti, false, false},
        {"intervallo", intervallo, false, false},
        {"personale", tutti, true, false},
        {"archivio in gioco danneggiato", tutti, false, true},
        {"senza copia, intervallo", intervallo, false, false, true},
        {"senza copia, personale", tutti, true, false, true},
        {"senza archivio in gioco, intervallo", intervallo, false, false, false, true},
        {"senza archivio in gioco, personale", tutti, true, false, false, true},
        {"senza copia né archivio in gioco, personale", tutti, true, false, true, true},
        {"personale della versione precedente", tutti, true, false, false, false, true},
        {"senza copia, personale della versione precedente", tutti, true, false, true, false, true},
        {"intervallo, impostazioni mancanti", intervallo, false, false, false, false, false, senzaRicerca, false,
         mancanti},
        {"senza copia, intervallo, impostazioni mancanti", intervallo, false, false, true, false, false, senzaRicerca,
         false, mancanti},
        {"intervallo, impostazioni tagliate", intervallo, false, false, false, false, false, ricercaTagliata, true},
        {"intervallo, impostazioni danneggiate", intervallo, false, false, false, false, false, ricercaDanneggiata,
         true},
        {"intervallo, impostazioni oltre il limite", intervallo, false, false, false, false, false, ricercaTroppoGrande,
         true},
        {"tutti i concorsi, impostazioni danneggiate", tutti, false, false, false, false, false, ricercaDanneggiata,
         true},
        // Without the copy only the master's numbers tell every draw from a
        // range: every draw of a master whose numbers changed stays, the
        // settings named.
        {"senza copia, tutti i concorsi, impostazioni danneggiate", tutti, false, false, true, false, false,
         ricercaDanneggiata, true},
    };
    // The shipped folder: a sample archive of draws of its own, and a file of another folder.
    CartellaProva spediti;
    const std::vector<std::string> campione = ArchivioGiornaliero();
    spediti.Scrivi(FileArchivioColonneVincenti, FileDaRighe(campione));
    spediti.Scrivi(FileArchivioInGioco, FileDaRighe(Tagliate28(campione)));
    spediti.Scrivi("nebu/nomir.rid", "nomi\r\n");
    const char* const danneggiato = "Archivio danneggiato:";
    const char* const accantonato = "Archivio personale non più in uso:";
    const char* const accorciato = "Archivio accorciato:";
    const char* const mancante = "Archivio mancante:";
    // The notice of each start state: `titolo` everywhere, or at the states named.
    using Avvisi = std::array<const char*, std::size(partenze)>;
    const auto ovunque = [](const char* titolo) {
        Avvisi r;
        r.fill(titolo);
        return r;
    };
    using Eccezioni = std::initializer_list<std::pair<const char*, const char*>>;
    const auto con = [&partenze](Avvisi r, Eccezioni a) {
        for (const auto& [nome, titolo] : a) {
            const auto k = std::find_if(std::begin(partenze), std::end(partenze),
                                        [nome](const Partenza& d) { return std::string(d.nome) == nome; });
            r.at(static_cast<size_t>(k - std::begin(partenze))) = titolo;
        }
        return r;
    };
    struct Caso {
        const char* nome;
        bool presente;                    // false: the master removed
        std::string byte;                 // the master's bytes then
        std::vector<std::string> righe;   // its draws when it is followed; empty: nothing followed
        bool stessiNumeri;                // the personal archive stays in use
        Avvisi avvisi;                    // for each start state
    };
    // A master followed: missing settings are told; where a copy tells that
    // the numbers changed, the personal archive in use is put aside.
    const Avvisi seguito = con(ovunque(""), {{"intervallo, impostazioni mancanti", mancanti},
                                             {"senza copia, intervallo, impostazioni mancanti", mancanti}});
    const Avvisi cambiato = con(seguito, {{"personale", accantonato},
                                          {"senza archivio in gioco, personale", accantonato},
                                          {"personale della versione precedente", accantonato}});
    const Caso casi[] = {
        {"invariato", true, FileDaRighe(master), master, true, seguito},
        {"EuroNumeri cambiati", true, FileDaRighe(euro), euro, true, seguito},
        {"più lungo", true, FileDaRighe(lungo), lungo, false, cambiato},
        {"più corto", true, FileDaRighe(corto), corto, false,
         con(cambiato, {{"tutti i concorsi", accorciato}, {"tutti i concorsi, impostazioni danneggiate", accorciato}})},
        {"tagliato a poche righe", true, bytePoche, poche, false,
         con(cambiato, {{"tutti i concorsi", accorciato},
                        {"intervallo", accorciato},
                        {"tutti i concorsi, impostazioni danneggiate", accorciato}})},
        {"vuoto", true, "", {}, false, ovunque(danneggiato)},
        {"mancante", false, "", {}, false, ovunque(mancante)},
        {"UTF-16", true, Utf16ConBom(FileDaRighe(master)), {}, false, ovunque(danneggiato)},
        {"byte a caso", true, ByteACaso(400), {}, false, ovunque(danneggiato)},
    };
    // Settings that do not read are named once, with the other settings files.
    const auto nominate = [](const Programma& q) {
        return std::count(q.ImpostazioniDanneggiate.begin(), q.ImpostazioniDanneggiate.end(), FileImpostazioniRicerca) +
               std::count(q.FileNonLettiAllAvvio.begin(), q.FileNonLettiAllAvvio.end(), FileImpostazioniRicerca);
    };
    for (const bool collegate : {false, true})
        for (const Caso& caso : casi)
            for (size_t k = 0; k < std::size(partenze); ++k) {
                const Partenza& da = partenze[k];
                SCOPED_TRACE(std::string(caso.nome) + ", " + da.nome + (collegate ? ", nebu e quv collegate" : ""));
                CartellaProva c, disco;
                if (collegate)
                    for (const char* nome : {"nebu", "quv"}) {
                        std::filesystem::remove_all(c / nome);
                        std::filesystem::create_symlink(disco / nome, c / nome);
                    }
                PreparaCartellaUsata(c, master, mio, da.imp, da.personale);
                if (da.guasto) c.Scrivi(FileArchivioInGioco, FileDaRighe(guasto));
                if (da.senzaCopia)
                    for (const char* f : {FileColonneArchivio, FileSistemaArchivio}) std::filesystem::remove(c / f);
                if (da.senzaInGioco) std::filesystem::remove(c / FileArchivioInGioco);
                if (da.senzaRegistro) std::filesystem::remove(c / FilePersonaleInUso);
                if (da.ricerca) da.ricerca(c);
                // A range whose settings do not read stays in play, and so does
                // every draw where neither the copy nor the master's numbers
                // tell it was every draw.
                const bool tenute = da.ricerca && (!da.imp.TuttiIConcorsi || (da.senzaCopia && !caso.stessiNumeri));
                const std::string inGiocoPrima = c.Leggi(FileArchivioInGioco);
                const std::string copiaPrima = c.Leggi(FileColonneArchivio);
                const int32_t concorsiPrima = static_cast<int32_t>(RigheArchivio(inGiocoPrima).size());
                if (caso.presente)
                    c.Scrivi(FileArchivioColonneVincenti, caso.byte);
                else
                    std::filesystem::remove(c / FileArchivioColonneVincenti);

                Programma p(c.Percorso(), 100);
                AvviaComeIlProgramma(p, spediti.Percorso());
                EXPECT_EQ(TitoliAvvisi(p), caso.avvisi[k]);
                EXPECT_EQ(c.Leggi("nebu/nomir.rid"), "nomi\r\n");  // the other shipped files come
                if (caso.presente)
                    EXPECT_EQ(c.Leggi(FileArchivioColonneVincenti), caso.byte);
                else
                    EXPECT_FALSE(
                        std::filesystem::exists(std::filesystem::symlink_status(c / FileArchivioColonneVincenti)));
                if (caso.righe.empty()) {
                    EXPECT_EQ(std::filesystem::exists(c / FileArchivioInGioco), !da.senzaInGioco);
                    EXPECT_EQ(std::filesystem::exists(c / FileColonneArchivio), !da.senzaCopia);
                    EXPECT_EQ(c.Leggi(FileArchivioInGioco), inGiocoPrima);
                    EXPECT_EQ(c.Leggi(FileColonneArchivio), copiaPrima);
                    EXPECT_EQ(p.Archivio.ConcorsiInGioco, concorsiPrima);
                    const Messaggio m = MessaggiArchivioAllAvvio(p.AvvioArchivio, p.Archivio.ConcorsiInGioco).at(0);
                    EXPECT_NE(m.Righe[0].find("nebu/archivio.cna"), std::string::npos) << m.Righe[0];
                    const std::string inGioco = concorsiPrima == 0 ? "Nessuna estrazione è in gioco."
                                                                   : "Le statistiche usano ancora le " +
                                                                         std::to_string(concorsiPrima) +
                                                                         " estrazioni di nebu/archivio2.cna.";
                    EXPECT_TRUE(std::find(m.Righe.begin(), m.Righe.end(), inGioco) != m.Righe.end());
                    EXPECT_TRUE(m.Errore);
                } else if (tenute) {
                    EXPECT_EQ(c.Leggi(FileArchivioInGioco), inGiocoPrima);
                    EXPECT_EQ(p.Archivio.ConcorsiInGioco, concorsiPrima);
                    EXPECT_EQ(c.Leggi(FileColonneArchivio), TestoColonneArchivio(caso.righe));
                    if (*da.ripetuto) {
                        const Messaggio m = MessaggiArchivioAllAvvio(p.AvvioArchivio, p.Archivio.ConcorsiInGioco).at(0);
                        EXPECT_EQ(m.Righe[0],
                                  "Il file nebu/Ricerca.txt non c'è: non dice quali estrazioni sono in gioco.");
                        EXPECT_EQ(m.Righe[1], "Le statistiche usano ancora le 20 estrazioni di nebu/archivio2.cna.");
                    }
                } else {
                    // Without the copy nothing tells the old numbers: the personal archive stays.
                    const std::vector<std::string> attese = da.personale && (caso.stessiNumeri || da.senzaCopia) ? mio
                                                            : da.imp.TuttiIConcorsi
                                                                ? Tagliate28(caso.righe)
                                                                : SelezionaRighe(caso.righe, da.imp);
                    std::vector<std::string> inGioco;
                    ASSERT_TRUE(LeggiRigheFile(c / FileArchivioInGioco, inGioco));
                    EXPECT_EQ(inGioco, attese);
                    EXPECT_EQ(p.Archivio.ConcorsiInGioco, static_cast<int32_t>(attese.size()));
                    EXPECT_EQ(c.Leggi(FileColonneArchivio), TestoColonneArchivio(caso.righe));
                    // The personal archive the previous version opened is recorded while it stays in use.
                    if (da.senzaRegistro) {
                        EXPECT_EQ(std::filesystem::exists(c / FilePersonaleInUso) ? c.Leggi(FilePersonaleInUso) : "",
                                  caso.stessiNumeri || da.senzaCopia ? "mio\r\n" : "");
                    }
                    if (*caso.avvisi[k] && std::string(caso.avvisi[k]) == accorciato) {
                        const Messaggio m = MessaggiArchivioAllAvvio(p.AvvioArchivio, p.Archivio.ConcorsiInGioco).at(0);
                        EXPECT_EQ(m.Righe[0], "Il file nebu/archivio.cna ha meno estrazioni di prima:");
                        EXPECT_EQ(m.Righe[1], std::to_string(concorsiPrima - p.Archivio.ConcorsiInGioco) + " delle " +
                                                  std::to_string(concorsiPrima) +
                                                  " estrazioni in gioco non lo sono più (ora " +
                                                  std::to_string(p.Archivio.ConcorsiInGioco) + ").");
                        EXPECT_NE(m.Righe[2].find("\"Ripristina Archivio\""), std::string::npos);
                    }
                }
                EXPECT_EQ(nominate(p), da.ricercaNominata ? 1 : 0);
                // The next start finds everything as this one left it: a master
                // followed is told once, one that gives nothing at every start.
                const std::string inGiocoDopo = c.Leggi(FileArchivioInGioco);
                Programma ancora(c.Percorso(), 100);
                AvviaComeIlProgramma(ancora, spediti.Percorso());
                EXPECT_EQ(c.Leggi(FileArchivioInGioco), inGiocoDopo);
                EXPECT_EQ(TitoliAvvisi(ancora), caso.righe.empty() ? caso.avvisi[k] : da.ripetuto);
                EXPECT_EQ(nominate(ancora), da.ricercaNominata ? 1 : 0);
            }
}

// A personal archive opened with "Aprimi questo Archivio" stays in use across
// plain starts on the same master, whatever the saved search settings could
// make of its draws; an edit of its file after it was opened is followed.
// Every other writer of the working archive ends its use ("OK" of the search
// settings, the closing's rebuild after a change of the master, the
// restore): the next start keeps what that writer made, however the
// personal file changes.
TEST(ArchivioMasterAllAvvio, IlPersonaleApertoRestaInUsoAlRiavvio) {
    const std::vector<std::string> master = ArchivioGiornaliero();  // from Monday 1 January 2024
    const auto righe = [&master](std::vector<size_t> i) {
        std::vector<std::string> r;
        for (size_t j : i) r.push_back(master[j].substr(0, 28));
        return r;
    };
    ImpostazioniRicerca senzaSabato = Selezione(1, 70);
    senzaSabato.Giorni[6] = false;
    ImpostazioniRicerca senzaSeconda = Selezione(1, 70);
    senzaSeconda.Settimane[2] = false;
    struct Caso {
        const char* nome;
        ImpostazioniRicerca imp;
        std::vector<std::string> mio;        // nebu/mio.cna when opened
        std::vector<std::string> modificato;  // the file after it was opened, when not empty
    };
    const Caso casi[] = {
        {"sabati tolti, tre estrazioni feriali", senzaSabato, righe({1, 2, 3}), {}},
        {"una settimana tolta, cinque estrazioni", senzaSeconda, righe({0, 9, 20, 33, 41}), {}},
        {"tutti i concorsi, file modificato dopo l'apertura", ImpostazioniRicerca(), righe({4, 5, 6, 7, 8}),
         righe({10, 11, 12, 13, 14})},
    };
    struct Fine {
        const char* nome;
        std::string (*scrivi)(CartellaProva&, Programma&, const std::vector<std::string>&, const ImpostazioniRicerca&);
        bool tutti;  // every draw in play after it; else the saved selection
    };
    const Fine fini[] = {
        {"OK", [](CartellaProva&, Programma& p, const std::vector<std::string>& m,
                  const ImpostazioniRicerca& imp) { return ConfermaRicerca(p, m, imp); }, false},
        {"chiusura dopo la modifica", [](CartellaProva&, Programma& p, const std::vector<std::string>&,
                                         const ImpostazioniRicerca&) {
             ChiudiRicerca(p.Archivio, p.Cartella, true);
             return std::string();
         }, true},
        {"ripristino", [](CartellaProva& c, Programma& p, const std::vector<std::string>& m,
                          const ImpostazioniRicerca&) {
             c.Scrivi("copie/archivio.cna", FileDaRighe(m));
             DomandeProva d;
             return RipristinaArchivio(p, d, c / "copie").Motivo;
         }, false},
    };
    for (const Caso& caso : casi)
        for (const Fine& fine : fini) {
            SCOPED_TRACE(std::string(caso.nome) + ", " + fine.nome);
            CartellaProva c;
            PreparaCartellaUsata(c, master, caso.mio, caso.imp, true);
            const std::vector<std::string>& inUso = caso.modificato.empty() ? caso.mio : caso.modificato;
            if (!caso.modificato.empty()) c.Scrivi("nebu/mio.cna", FileDaRighe(caso.modificato));
            const auto ora = std::filesystem::last_write_time(c / FileArchivioInGioco) - std::chrono::hours(1);
            std::filesystem::last_write_time(c / FileArchivioInGioco, ora);
            for (int avvio = 1; avvio <= 2; ++avvio) {
                SCOPED_TRACE(avvio);
                Programma p(c.Percorso(), 100);
                ASSERT_TRUE(AvviaProgramma(p));
                EXPECT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(inUso));
                EXPECT_EQ(p.Archivio.ConcorsiInGioco, static_cast<int32_t>(inUso.size()));
                EXPECT_EQ(TitoliAvvisi(p), "");
                // Nothing written while the personal file is as it was opened.
                if (caso.modificato.empty()) {
                    EXPECT_EQ(std::filesystem::last_write_time(c / FileArchivioInGioco), ora);
                }
                const std::string ricerca = c.Leggi(FileImpostazioniRicerca);
                EXPECT_EQ(std::count(ricerca.begin(), ricerca.end(), '\n'), 37);
            }
            {
                Programma p(c.Percorso(), 100);
                ASSERT_TRUE(AvviaProgramma(p));
                ASSERT_EQ(fine.scrivi(c, p, master, caso.imp), "");
            }
            c.Scrivi("nebu/mio.cna", FileDaRighe(righe({50, 51})));
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            const std::vector<std::string> attese = fine.tutti || caso.imp.TuttiIConcorsi
                                                        ? Tagliate28(master)
                                                        : SelezionaRighe(master, caso.imp);
            EXPECT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(attese));
        }
}

// The record of the personal archive in use that does not read (a name no
// archive can have, a folder in its place) leaves the draws in play as they
// are and is named at start, in the notice its kind of fault belongs to.
TEST(ArchivioMasterAllAvvio, UnRegistroDelPersonaleCheNonSiLeggeLasciaLeEstrazioni) {
    const std::vector<std::string> master = ArchivioProva(60);
    const std::vector<std::string> mio(master.begin() + 3, master.begin() + 8);
    struct Caso {
        const char* nome;
        void (*guasta)(const CartellaProva&);
        bool danneggiato;  // named among the damaged settings, else among the files not read
    };
    const Caso casi[] = {
        {"nome fuori da nebu", [](const CartellaProva& c) { c.Scrivi(FilePersonaleInUso, "../fuori\r\n"); }, true},
        {"nome riservato", [](const CartellaProva& c) { c.Scrivi(FilePersonaleInUso, "archivio2\r\n"); }, true},
        {"una cartella al suo posto",
         [](const CartellaProva& c) {
             std::filesystem::remove(c / FilePersonaleInUso);
             std::filesystem::create_directory(c / FilePersonaleInUso);
         },
         false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        PreparaCartellaUsata(c, master, mio, ImpostazioniRicerca(), true);
        ASSERT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(Tagliate28(mio)));
        caso.guasta(c);
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(Tagliate28(mio)));
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 5);
        const auto& nominati = caso.danneggiato ? p.ImpostazioniDanneggiate : p.FileNonLettiAllAvvio;
        EXPECT_NE(std::find(nominati.begin(), nominati.end(), FilePersonaleInUso), nominati.end());
    }
}

// A master of random bytes, whole or in part, followed by a first start: the
// notice names the master, counts truly (every line damaged, or the others
// read) and quotes a bad line only briefly, with no byte that does not read.
TEST(AnomalieNellaFonte, IlMasterDiByteACasoVieneDettoInBreve) {
    const std::string caso = ByteACaso(4000);
    struct Caso {
        const char* nome;
        std::string byte;
        const char* ultima;
    };
    const Caso casi[] = {
        {"tutto a caso", caso, "Nessuna riga del file è un'estrazione intera."},
        {"a caso in testa", caso.substr(0, 400) + "\r\n" + FileDaRighe(ArchivioProva(30)), "Le altre righe sono state lette."},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, k.byte);
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        ASSERT_GT(p.Archivio.Anomalie.Totale, 0);
        const Messaggio m = MessaggioAnomalie(AnomalieNellaFonte(p.Archivio.Anomalie, c.Percorso()));
        EXPECT_EQ(m.Righe[0], "Righe danneggiate in nebu/archivio.cna: " + std::to_string(p.Archivio.Anomalie.Totale));
        EXPECT_EQ(m.Righe[3], k.ultima);
        for (const std::string& riga : {m.Righe[1], m.Righe[2]}) {
            const auto caratteri = std::count_if(riga.begin(), riga.end(), [](char b) { return (b & 0xC0) != 0x80; });
            EXPECT_LE(caratteri, 100) << riga;
            for (unsigned char b : riga) EXPECT_TRUE(b >= 0x20 && b != 0x7F) << riga;
        }
    }
}

// A record of the personal archive in use far over the settings' size (a
// sparse file of 1 GiB) is not read: it is named among the damaged settings
// and the draws in play stay, with no more memory than a settings file takes.
TEST(ArchivioMasterAllAvvio, UnRegistroOltreIlLimiteNonVieneLetto) {
    const std::vector<std::string> master = ArchivioProva(60);
    const std::vector<std::string> mio(master.begin() + 3, master.begin() + 8);
    CartellaProva c;
    PreparaCartellaUsata(c, master, mio, ImpostazioniRicerca(), true);
    std::filesystem::resize_file(c / FilePersonaleInUso, size_t{1} << 30);
    const auto avvia = [&] {
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's own reservations do not fit a cap of the address space
        // The memory the process holds now, and 256 MiB more.
        long pagine = 0;
        if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pagine) != 1) pagine = 0;
            std::fclose(f);
        }
        const rlim_t limite = static_cast<rlim_t>(pagine) * sysconf(_SC_PAGESIZE) + (rlim_t{256} << 20);
        const rlimit r{limite, limite};
        setrlimit(RLIMIT_AS, &r);
#endif
        Programma p(c.Percorso(), 100);
        const bool avviato = AvviaProgramma(p);
        const auto& d = p.ImpostazioniDanneggiate;
        const bool nominato = std::count(d.begin(), d.end(), FilePersonaleInUso) == 1;
        std::_Exit(avviato && nominato && p.FileNonLettiAllAvvio.empty() && p.Archivio.ConcorsiInGioco == 5 &&
                           c.Leggi(FileArchivioInGioco) == FileDaRighe(Tagliate28(mio))
                       ? 0
                       : 1);
    };
    EXPECT_EXIT(avvia(), ::testing::ExitedWithCode(0), "");
}

// The personal archive in use whose file no longer gives a draw (deleted,
// renamed, emptied, a pipe in its place) leaves its draws in play, and every
// start that finds it so tells it once, naming the file; the record stays.
TEST(ArchivioMasterAllAvvio, IlPersonaleInUsoCheNonSiLeggePiuVieneDetto) {
    const std::vector<std::string> master = ArchivioProva(60);
    const std::vector<std::string> mio(master.begin() + 3, master.begin() + 8);
    struct Caso {
        const char* nome;
        void (*perdi)(const CartellaProva&);
        const char* causa;
    };
    const Caso casi[] = {
        {"cancellato", [](const CartellaProva& c) { std::filesystem::remove(c / "nebu/mio.cna"); }, "non c'è più"},
        {"rinominato",
         [](const CartellaProva& c) { std::filesystem::rename(c / "nebu/mio.cna", c / "nebu/altro.cna"); },
         "non c'è più"},
        {"svuotato", [](const CartellaProva& c) { c.Scrivi("nebu/mio.cna", ""); }, "è vuoto"},
        {"una pipe al suo posto",
         [](const CartellaProva& c) {
             std::filesystem::remove(c / "nebu/mio.cna");
             ASSERT_EQ(mkfifo((c / "nebu/mio.cna").c_str(), 0600), 0);
         },
         "non è un file che il programma legge"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        PreparaCartellaUsata(c, master, mio, ImpostazioniRicerca(), true);
        const std::string inGioco = c.Leggi(FileArchivioInGioco);
        caso.perdi(c);
        for (int avvio = 1; avvio <= 2; ++avvio) {
            SCOPED_TRACE(avvio);
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            EXPECT_EQ(c.Leggi(FileArchivioInGioco), inGioco);
            EXPECT_EQ(p.Archivio.ConcorsiInGioco, 5);
            EXPECT_EQ(c.Leggi(FilePersonaleInUso), "mio\r\n");
            ASSERT_EQ(TitoliAvvisi(p), "Archivio personale non letto:");
            const Messaggio m = MessaggiArchivioAllAvvio(p.AvvioArchivio, p.Archivio.ConcorsiInGioco).at(0);
            EXPECT_EQ(m.Righe[0],
                      "Il file nebu/mio.cna dell'archivio personale in uso " + std::string(caso.causa) + ".");
            EXPECT_EQ(m.Righe[1], "Le statistiche usano ancora le 5 estrazioni di nebu/archivio2.cna.");
            EXPECT_EQ(m.Righe[2], "Per sceglierne altre: \"Impostazioni di Ricerca\".");
            EXPECT_TRUE(p.FileNonLettiAllAvvio.empty());
            EXPECT_TRUE(p.ImpostazioniDanneggiate.empty());
        }
    }
}

// The record keeps the personal archive's name as the file system spells it:
// a name Windows-1252 holds is written in it, as records always were (so an
// old record reads); any other (another script, bytes that are no UTF-8) is
// kept byte for byte.  Either way the archive is followed across starts, an
// edit of its file too, and the start that puts it aside names it.
TEST(ArchivioMasterAllAvvio, IlNomeDelPersonaleSiRegistraComeSulDisco) {
    const std::vector<std::string> master = ArchivioProva(60);
    const std::vector<std::string> mio = Tagliate28({master.begin() + 3, master.begin() + 8});
    const std::vector<std::string> modificato = Tagliate28({master.begin() + 20, master.begin() + 23});
    const auto grezzo = [](const std::string& nome) { return "\xEF\xBB\xBF" + nome + "\r\n"; };
    const struct {
        std::string nome;
        std::string registro;
    } casi[] = {
        {"perché", "perch\xE9\r\n"},
        {"архив", grezzo("архив")},
        {"日本の抽選", grezzo("日本の抽選")},
        {"caff\xE8", grezzo("caff\xE8")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(master));
        const std::string file = "nebu/" + caso.nome + ".cna";
        c.Scrivi(file, FileDaRighe(mio));
        {
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            ASSERT_EQ(ApriEChiudiRicerca(p, caso.nome), "");
        }
        EXPECT_EQ(c.Leggi(FilePersonaleInUso), caso.registro);
        for (int avvio = 1; avvio <= 3; ++avvio) {
            SCOPED_TRACE(avvio);
            if (avvio == 3) c.Scrivi(file, FileDaRighe(modificato));
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            EXPECT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(avvio == 3 ? modificato : mio));
            EXPECT_EQ(TitoliAvvisi(p), "");
        }
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(ArchivioProva(70)));
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        EXPECT_EQ(p.AvvioArchivio.PersonaleAccantonato, caso.nome);
    }
}

// A restore of the whole master after a cut: a saved range that ended on the
// last draw of the cut master ends on the last draw restored, as at the
// start that followed the cut; the search settings show what is in play.
TEST(ArchivioMasterAllAvvio, IlRipristinoSpostaLIntervalloSullUltimaEstrazione) {
    const std::vector<std::string> intero = ArchivioProva(440);
    const std::vector<std::string> tagliato(intero.begin(), intero.begin() + 430);
    for (const ImpostazioniRicerca& imp : {Selezione(1, 440), Selezione(25, 440), ImpostazioniRicerca()}) {
        SCOPED_TRACE(imp.Da);
        CartellaProva c;
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(intero));
        c.Scrivi("copie/archivio.cna", FileDaRighe(intero));
        ImpostazioniRicerca salvate = imp;
        salvate.A = 440;
        ASSERT_EQ(SalvaImpostazioniRicerca(c.Percorso(), salvate), "");
        {
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
        }
        c.Scrivi(FileArchivioColonneVincenti, FileDaRighe(tagliato));
        Programma p(c.Percorso(), 100);
        ASSERT_TRUE(AvviaProgramma(p));
        ImpostazioniRicerca letta;
        ASSERT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 430, letta), "");
        EXPECT_EQ(letta.A, 430);
        DomandeProva d;
        ASSERT_EQ(RipristinaArchivio(p, d, c / "copie").Motivo, "");
        ChiudiRicerca(p.Archivio, c.Percorso(), true);  // the search settings closed after the restore
        ASSERT_EQ(LeggiImpostazioniRicerca(c.Percorso(), 440, letta), "");
        EXPECT_EQ(letta.A, 440);
        EXPECT_EQ(letta.Da, imp.TuttiIConcorsi ? 1 : imp.Da);
        EXPECT_EQ(ContaConcorsiSelezionati(intero, letta), imp.TuttiIConcorsi ? 440 : 441 - imp.Da);
        EXPECT_EQ(p.Archivio.ConcorsiInGioco, 440);
    }
}

// A column copy damaged while the program was closed (a sparse file of 1 GiB,
// random bytes, lines of no copy, zero bytes) says nothing of the master: with
// a personal archive in use it is no sign that the master changed, so the
// archive stays in use, nothing is told, and the copy is made again from the
// master, without its gigabyte ever being read.
TEST(ArchivioMasterAllAvvio, UnaCopiaDanneggiataNonAccantonaIlPersonale) {
    const std::vector<std::string> master = ArchivioProva(60);
    const std::vector<std::string> mio = Tagliate28({master[2], master[8], master[13], master[29], master[40]});
    struct Caso {
        const char* nome;
        void (*guasta)(const std::filesystem::path&);
    };
    const Caso casi[] = {
        {"file rado di 1 GiB",
         [](const std::filesystem::path& f) {
             std::filesystem::resize_file(f, 0);
             std::filesystem::resize_file(f, std::uintmax_t{1} << 30);
         }},
        {"byte a caso", [](const std::filesystem::path& f) { ScriviFileAtomico(f, ByteACaso(3000)); }},
        {"righe che non sono una copia",
         [](const std::filesystem::path& f) {
             ScriviFileAtomico(f, FileDaRighe({"prima riga", "seconda riga"}));
         }},
        {"byte nulli", [](const std::filesystem::path& f) { ScriviFileAtomico(f, std::string(4096, '\0')); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaProva c;
        PreparaCartellaUsata(c, master, mio, ImpostazioniRicerca(), true);
        ASSERT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(mio));
        caso.guasta(c / FileColonneArchivio);
        for (int avvio = 1; avvio <= 2; ++avvio) {
            SCOPED_TRACE(avvio);
            Programma p(c.Percorso(), 100);
            ASSERT_TRUE(AvviaProgramma(p));
            EXPECT_EQ(TitoliAvvisi(p), "");
            EXPECT_EQ(c.Leggi(FileArchivioInGioco), FileDaRighe(mio));
            EXPECT_EQ(p.Archivio.ConcorsiInGioco, 5);
            EXPECT_EQ(c.Leggi(FilePersonaleInUso), "mio\r\n");
            EXPECT_EQ(c.Leggi(FileColonneArchivio), TestoColonneArchivio(master));
        }
    }
}
