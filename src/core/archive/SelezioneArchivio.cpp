#include "core/archive/SelezioneArchivio.h"

#include <algorithm>
#include <cerrno>
#include <set>

#include "core/app/Avvisi.h"
#include "core/app/TestoFile.h"
#include "core/archive/ArchiviPersonali.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"
#include "core/archive/StatisticheArchivio.h"

namespace fs = std::filesystem;

void ImpostazioniRicerca::SegnaTutto(bool segno) {
    std::fill(Mesi.begin() + 1, Mesi.end(), segno);
    std::fill(Settimane.begin() + 1, Settimane.end(), segno);
    std::fill(Giorni.begin() + 1, Giorni.end(), segno);
}

std::string LeggiImpostazioniRicerca(const fs::path& cartella, int32_t concorsiMaster, ImpostazioniRicerca& imp,
                                     bool* intera) {
    if (intera) *intera = false;
    ImpostazioniRicerca letta;
    letta.A = concorsiMaster;
    std::string byte;
    if (!LeggiByteFile(cartella / FileImpostazioniRicerca, byte, MassimoImpostazioni) && errno == EFBIG)
        return "Il file " + std::string(FileImpostazioniRicerca) + " è danneggiato (" + MotivoErrore(EFBIG) + ").";
    if (!byte.empty()) {
        LettoreTesto l(std::move(byte), FileImpostazioniRicerca);
        try {
            auto casella = [&l](bool& b) {
                if (l.Fine()) return false;
                b = l.Intero(-1'000'000, 1'000'000) != 0;
                return true;
            };
            bool tutti = false, selezione = false;
            bool continua = true;
            for (int m = 1; m <= 12 && continua; ++m) continua = casella(letta.Mesi[m]);
            for (int s = 1; s <= MaxPosizioneMensile && continua; ++s) continua = casella(letta.Settimane[s]);
            for (int g = 1; g <= 7 && continua; ++g) continua = casella(letta.Giorni[g]);
            if (continua) continua = casella(tutti);
            if (continua) continua = casella(selezione);
            // Setting one option clears the other; with neither set, all draws.
            letta.TuttiIConcorsi = !selezione;
            continua = continua && !l.Fine();
            if (continua) letta.Da = static_cast<int32_t>(l.Intero(INT32_MIN, INT32_MAX));
            continua = continua && !l.Fine();
            if (continua) letta.A = static_cast<int32_t>(l.Intero(INT32_MIN, INT32_MAX));
            if (intera) *intera = continua;
        } catch (const ErroreLettura& e) {
            return "Il file " + std::string(FileImpostazioniRicerca) + " è danneggiato (riga " +
                   std::to_string(e.Riga) + ": " + e.Motivo + ").";
        }
    }
    // From 0 means from the first draw: the range shows it as 1, so that its
    // label (To - From + 1) counts the draws it holds.
    letta.Da = std::clamp(letta.Da, std::min(1, std::max(concorsiMaster, 0)), std::max(concorsiMaster, 0));
    letta.A = std::clamp(letta.A, 0, std::max(concorsiMaster, 0));
    imp = letta;
    return "";
}

namespace {

ScrittoreTesto TestoImpostazioniRicerca(const ImpostazioniRicerca& imp) {
    ScrittoreTesto s;
    for (int m = 1; m <= 12; ++m) s.Numero(imp.Mesi[m] ? 1 : 0).FineRiga();
    for (int k = 1; k <= MaxPosizioneMensile; ++k) s.Numero(imp.Settimane[k] ? 1 : 0).FineRiga();
    for (int g = 1; g <= 7; ++g) s.Numero(imp.Giorni[g] ? 1 : 0).FineRiga();
    s.Numero(imp.TuttiIConcorsi ? -1 : 0).FineRiga();
    s.Numero(imp.TuttiIConcorsi ? 0 : -1).FineRiga();
    s.Numero(imp.Da).FineRiga();
    s.Numero(imp.A).FineRiga();
    return s;
}

}  // namespace

std::string SalvaImpostazioniRicerca(const fs::path& cartella, const ImpostazioniRicerca& imp) {
    try {
        TestoImpostazioniRicerca(imp).Salva(cartella / FileImpostazioniRicerca);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}

int32_t ConcorsiMaster(const fs::path& cartella) {
    std::vector<std::string> master;
    LeggiArchivioMaster(cartella, master);
    return static_cast<int32_t>(master.size());
}

namespace {

// The saved settings once the master went from `concorsiPrima` lines to
// `concorsiOra`: a saved range that ended on the last draw ends on the new
// last draw.  True, with `imp`, when the file must change.  A file that does
// not read whole is not rewritten from the part that reads.
bool RicercaSegueIlMaster(const fs::path& cartella, int32_t concorsiPrima, int32_t concorsiOra,
                          ImpostazioniRicerca& imp) {
    const int32_t fineDiPrima = ConcorsiNellIntervallo(static_cast<size_t>(std::max(concorsiPrima, 0)));
    if (fineDiPrima <= 0 || !fs::exists(cartella / FileImpostazioniRicerca)) return false;
    bool intera = false;
    if (!LeggiImpostazioniRicerca(cartella, fineDiPrima, imp, &intera).empty() || !intera || imp.A != fineDiPrima)
        return false;
    const int32_t fineOra = ConcorsiNellIntervallo(static_cast<size_t>(std::max(concorsiOra, 0)));
    if (fineOra == fineDiPrima) return false;
    imp.A = fineOra;
    imp.Da = std::min(imp.Da, fineOra);
    return true;
}

}  // namespace

void ArchivioMasterSostituito(const fs::path& cartella, int32_t concorsiPrima) {
    ConvertiArchivioInSistema(cartella);
    ImpostazioniRicerca imp;
    if (RicercaSegueIlMaster(cartella, concorsiPrima, ConcorsiMaster(cartella), imp))
        SalvaImpostazioniRicerca(cartella, imp);
}

bool LeggiArchivioMaster(const fs::path& cartella, std::vector<std::string>& righe) {
    return LeggiRigheArchivio(cartella / FileArchivioColonneVincenti, righe);
}

namespace {

// The weekday and month filters, which look at a line's own date alone.
bool PassaFiltriData(std::string_view riga, const ImpostazioniRicerca& imp) {
    const int32_t numeroMese = ValoreCampo(riga, ColonnaMese, 2);
    const int giorno =
        GiornoSettimana(ValoreCampo(riga, ColonnaGiorno, 2), numeroMese, ValoreCampo(riga, ColonnaAnno, 4));
    if (giorno != 0 && !imp.Giorni[giorno]) return false;  // a date that does not exist passes
    return !(numeroMese >= 1 && numeroMese <= 12 && !imp.Mesi[numeroMese]);
}

// Walks the range and the filters; `tieni` is called with each line kept.
template <typename F>
void PercorriSelezione(const std::vector<std::string>& master, const ImpostazioniRicerca& imp, F&& tieni) {
    std::string mesePrecedente;
    bool primo = true;
    int posizione = 0;
    const auto fine = static_cast<size_t>(std::max(imp.A, 0));
    for (size_t j = std::max<int32_t>(imp.Da, 1); j <= fine && j <= master.size(); ++j) {
        const std::string_view riga = Colonne(master[j - 1], 1, LunghezzaRigaInGioco);
        // The position within the month counts from the first line of the
        // range; only the month text is compared, not the year.
        const std::string_view mese = Colonne(riga, ColonnaMese, 2);
        if (primo || mese != mesePrecedente) {
            posizione = 1;
            mesePrecedente = std::string(mese);
            primo = false;
        } else {
            ++posizione;
        }
        if (posizione <= MaxPosizioneMensile && !imp.Settimane[posizione]) continue;
        if (PassaFiltriData(riga, imp)) tieni(riga);
    }
}

// The first 28 characters of every line.
std::vector<std::string> Tagliate(const std::vector<std::string>& righe) {
    std::vector<std::string> fuori;
    fuori.reserve(righe.size());
    for (const auto& r : righe) fuori.emplace_back(Colonne(r, 1, LunghezzaRigaInGioco));
    return fuori;
}

// The working archive's bytes for lines copied from `fonte`: the copy of a
// last line the source was cut inside is cut as well, so that every reader
// of the working archive names it as the source's cut (FineTroncata).
// `troncata` is the source's last line when the source is cut inside it.
std::string TestoInGioco(const std::vector<std::string>& righe, const std::string& troncata) {
    ScrittoreTesto s;
    for (const std::string& r : righe) s.Testo(r);
    std::string byte = s.Byte();
    if (!righe.empty() && !troncata.empty() && troncata == righe.back()) byte.resize(byte.size() - 2);
    return byte;
}
std::string TestoInGioco(const std::vector<std::string>& righe, const fs::path& fonte) {
    return TestoInGioco(righe, righe.empty() ? std::string() : UltimaRigaTroncata(fonte));
}

using InsiemeFile = std::vector<std::pair<fs::path, std::string>>;

// The record holds the archive's name as the file system spells it.  A name
// that Windows-1252 writes and reads back unchanged is written so, one line,
// as the record always was; any other (a script Windows-1252 lacks, bytes
// that are no UTF-8, a line end) is written byte for byte after a UTF-8 byte
// order mark, which no record of the first kind begins with.
constexpr std::string_view MarcaNomeGrezzo = "\xEF\xBB\xBF";

std::string TestoRegistro(const std::string& nome) {
    if (nome.find_first_of("\r\n") == std::string::npos && Cp1252AUtf8(Utf8ACp1252(nome)) == nome)
        return ScrittoreTesto().Testo(nome).Byte();
    return std::string(MarcaNomeGrezzo) + nome + "\r\n";
}

// Adds to a set of files the record of the personal archive in use: `nome`,
// or "" to empty it.  Emptying adds nothing where there is no record, nor
// where a folder or a special file stands at its name (that would refuse
// the whole set, the working archive with it).
void RegistraPersonale(InsiemeFile& insieme, const fs::path& cartella, const std::string& nome) {
    const fs::path file = cartella / FilePersonaleInUso;
    std::error_code ec;
    const fs::file_status stato = fs::symlink_status(file, ec);
    if (nome.empty() && !fs::is_regular_file(stato) && !fs::is_symlink(stato)) return;
    insieme.emplace_back(file, nome.empty() ? std::string() : TestoRegistro(nome));
}

void Salva(const InsiemeFile& insieme) {
    if (insieme.size() == 1)
        ScriviFileAtomico(insieme[0].first, insieme[0].second);
    else
        SalvaInsieme(insieme);
}

// Writes the working archive (and the record of the personal archive it is
// the copy of, `personale`, or none) as one set.
std::string ScriviInGioco(TabelleArchivio& a, const fs::path& cartella, const std::vector<std::string>& righe,
                          const fs::path& fonte, const std::string& personale = "") {
    InsiemeFile insieme = {{cartella / FileArchivioInGioco, TestoInGioco(righe, fonte)}};
    RegistraPersonale(insieme, cartella, personale);
    try {
        Salva(insieme);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    a.ConcorsiInGioco = static_cast<int32_t>(righe.size());
    return "";
}

enum class PersonaleInUso {
    Assente,      // no record: a folder of the previous version, or one where none was opened
    Nessuno,      // an empty record: the working archive is the master's
    Nominato,     // the record names a personal archive
    Illeggibile,  // what stands at the record's name is no file the program reads
    Danneggiato,  // the record holds no archive name (or more than a settings file holds)
};
PersonaleInUso LeggiPersonaleInUso(const fs::path& cartella, std::string& nome) {
    nome.clear();
    const fs::path file = cartella / FilePersonaleInUso;
    const VoceFile voce = CheVoce(file);
    if (voce == VoceFile::Mancante) return PersonaleInUso::Assente;
    std::string byte;
    if (voce != VoceFile::Regolare) return PersonaleInUso::Illeggibile;
    if (!LeggiByteFile(file, byte, MassimoImpostazioni))
        return errno == EFBIG ? PersonaleInUso::Danneggiato : PersonaleInUso::Illeggibile;
    if (byte.empty()) return PersonaleInUso::Nessuno;
    if (byte.starts_with(MarcaNomeGrezzo)) {
        // The name's own bytes, up to the record's line end.
        nome = byte.substr(MarcaNomeGrezzo.size());
        if (nome.ends_with("\r\n"))
            nome.resize(nome.size() - 2);
        else if (nome.ends_with('\n'))
            nome.pop_back();
    } else {
        const std::vector<std::string> righe = RigheGrezze(byte, 2);
        if (righe.size() != 1) return PersonaleInUso::Danneggiato;
        nome = Cp1252AUtf8(righe[0]);
    }
    if (NomeArchivioValido(nome) && !NomeArchivioRiservato(nome)) return PersonaleInUso::Nominato;
    nome.clear();
    return PersonaleInUso::Danneggiato;
}

}  // namespace

std::vector<std::string> SelezionaRighe(const std::vector<std::string>& master, const ImpostazioniRicerca& imp) {
    std::vector<std::string> scelte;
    PercorriSelezione(master, imp, [&scelte](std::string_view r) { scelte.emplace_back(r); });
    return scelte;
}

int32_t ContaConcorsiSelezionati(const std::vector<std::string>& master, const ImpostazioniRicerca& imp) {
    int32_t n = 0;
    PercorriSelezione(master, imp, [&n](std::string_view) { ++n; });
    return n;
}

std::string DataConcorso(const std::vector<std::string>& master, int32_t j) {
    if (j < 1 || static_cast<size_t>(j) > master.size()) return "";
    return std::string(Colonne(master[static_cast<size_t>(j - 1)], ColonnaData, 10));
}

ConcorsoNellAnno PosizioneNellAnno(const std::vector<std::string>& master, int32_t j) {
    ConcorsoNellAnno c;
    if (j < 1 || static_cast<size_t>(j) > master.size()) return c;
    std::string_view anno;
    for (size_t i = 0; i < static_cast<size_t>(j); ++i) {
        const std::string_view questo = Colonne(master[i], ColonnaAnno, 4);
        c.Posizione = (i > 0 && questo == anno) ? c.Posizione + 1 : 1;
        anno = questo;
    }
    c.Anno = std::string(anno);
    return c;
}

namespace {

// The working archive that "OK" of the settings `imp` makes from `master`;
// never empty while the master has lines, as the closing of the search
// settings copies every draw over an empty one.
std::vector<std::string> InGiocoDalleImpostazioni(const std::vector<std::string>& master,
                                                  const ImpostazioniRicerca& imp) {
    std::vector<std::string> righe = imp.TuttiIConcorsi ? Tagliate(master) : SelezionaRighe(master, imp);
    if (righe.empty()) righe = Tagliate(master);
    return righe;
}

}  // namespace

std::string SostituisciArchivioMaster(const fs::path& cartella, Domande& d, const std::string& byte) {
    const int32_t concorsiPrima = ConcorsiMaster(cartella);
    const std::vector<std::string> master = RigheArchivio(byte);
    ImpostazioniRicerca imp;
    const bool ricercaCambiata =
        RicercaSegueIlMaster(cartella, concorsiPrima, static_cast<int32_t>(master.size()), imp);
    if (!ricercaCambiata) LeggiImpostazioniRicerca(cartella, ConcorsiNellIntervallo(master.size()), imp);
    ScrittoreTesto inGioco;
    for (const std::string& r : InGiocoDalleImpostazioni(master, imp)) inGioco.Testo(r);

    InsiemeFile insieme = {{cartella / FileArchivioColonneVincenti, byte}, {cartella / FileArchivioInGioco, inGioco.Byte()}};
    if (ricercaCambiata) insieme.emplace_back(cartella / FileImpostazioniRicerca, TestoImpostazioniRicerca(imp).Byte());
    RegistraPersonale(insieme, cartella, "");
    CollegamentiSostituiti collegamenti;
    try {
        collegamenti = SalvaInsieme(insieme);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    ConvertiArchivioInSistema(cartella);
    DiCollegamentiSostituiti(d, cartella, collegamenti);
    return "";
}

std::string SelezionaConcorsi(TabelleArchivio& a, const fs::path& cartella, const std::vector<std::string>& master,
                              const ImpostazioniRicerca& imp) {
    return ScriviInGioco(a, cartella, SelezionaRighe(master, imp), cartella / FileArchivioColonneVincenti);
}

std::string CopiaTuttiIConcorsi(TabelleArchivio& a, const fs::path& cartella) {
    std::vector<std::string> master;
    if (!LeggiArchivioMaster(cartella, master))
        return "Impossibile leggere l'archivio " + std::string(FileArchivioColonneVincenti) + ".";
    return ScriviInGioco(a, cartella, Tagliate(master), cartella / FileArchivioColonneVincenti);
}

std::string ApriArchivioPersonale(TabelleArchivio& a, const fs::path& cartella, const std::string& nome) {
    if (nome.empty()) return "";
    if (!NomeArchivioValido(nome)) return "Nome di archivio non valido: \"" + nome + "\".";
    std::vector<std::string> righe;
    const fs::path file = FileArchivioPersonale(cartella, nome);
    if (!LeggiRigheArchivio(file, righe, nullptr, 1'000'000)) return "Impossibile leggere l'archivio " + nome + ".cna.";
    // Recorded by its name on disk; the master opened so is every draw, no
    // personal archive.
    return ScriviInGioco(a, cartella, Tagliate(righe), file, NomeArchivioRiservato(nome) ? "" : file.stem().string());
}

namespace {

// The personal archive (other than the master) whose copy the working archive
// `inGioco` is; "" when none.
std::string PersonaleCopiato(const fs::path& cartella, const std::vector<std::string>& inGioco) {
    if (inGioco.empty()) return "";
    for (const std::string& nome : ElencaArchiviPersonali(cartella)) {
        if (NomeArchivioRiservato(nome)) continue;
        std::vector<std::string> righe;
        if (!LeggiRigheArchivio(FileArchivioPersonale(cartella, nome), righe, nullptr, 1'000'000) ||
            righe.size() != inGioco.size())
            continue;
        if (std::equal(righe.begin(), righe.end(), inGioco.begin(), [](const std::string& r, const std::string& g) {
                return Colonne(r, 1, LunghezzaRigaInGioco) == g;
            }))
            return nome;
    }
    return "";
}

// The line of `fonte` (1-based) each working line was copied from: the next
// one it matches (the first 28 characters), as a selection keeps its
// source's order.  Empty when some working line is in no such place.
// `nonTesto` tells whether the source is a text the program reads
// (RigheArchivio), `righeFonte` receives its line count.
std::vector<int32_t> RigheNellaFonte(const std::vector<std::string>& righe, const fs::path& percorso, bool& nonTesto,
                                     int32_t& righeFonte) {
    std::vector<std::string> fonte;
    if (!LeggiRigheArchivio(percorso, fonte, &nonTesto)) return {};
    righeFonte = static_cast<int32_t>(fonte.size());
    std::vector<int32_t> rigaFonte(righe.size());
    // A source line as its copy reads back: its first 28 bytes written as
    // the file's characters, where a character cut in two or one the file
    // cannot hold becomes "?".
    const auto copiata = [](std::string_view r) {
        const std::string_view t = Colonne(r, 1, LunghezzaRigaInGioco);
        const bool ascii = std::all_of(t.begin(), t.end(), [](char b) { return (b & 0x80) == 0; });
        return ascii ? std::string(t) : Cp1252AUtf8(Utf8ACp1252(t));
    };
    size_t j = 0;
    for (size_t i = 0; i < righe.size(); ++i) {
        while (j < fonte.size() && copiata(fonte[j]) != righe[i]) ++j;
        if (j == fonte.size()) return {};
        rigaFonte[i] = static_cast<int32_t>(++j);
    }
    return rigaFonte;
}

}  // namespace

AnomalieArchivio AnomalieNellaFonte(const AnomalieArchivio& inGioco, const fs::path& cartella) {
    AnomalieArchivio proprie = inGioco;
    proprie.File = FileArchivioInGioco;
    if (inGioco.Totale == 0) return proprie;
    std::vector<std::string> righe;
    if (!LeggiRigheArchivio(cartella / FileArchivioInGioco, righe) || righe.empty()) return proprie;
    // The master first: the saved search settings make the working archive
    // of its lines, and a backup copy or a personal archive beside it that
    // holds the same lines is not the file to mend.
    fs::path percorso = cartella / FileArchivioColonneVincenti;
    bool nonTesto = false;
    int32_t righeFonte = 0;
    std::vector<int32_t> rigaFonte = RigheNellaFonte(righe, percorso, nonTesto, righeFonte);
    if (rigaFonte.empty()) {
        const std::string personale = PersonaleCopiato(cartella, righe);
        if (personale.empty()) return proprie;
        percorso = FileArchivioPersonale(cartella, personale);
        rigaFonte = RigheNellaFonte(righe, percorso, nonTesto, righeFonte);
        if (rigaFonte.empty()) return proprie;
    }
    proprie.File = "nebu/" + percorso.filename().string();
    // A source that is no text the program reads gave the working archive
    // nothing but empty lines: what matters is the lines it holds.
    if (nonTesto) proprie.NonTesto = true;
    proprie.RigheNelFile = righeFonte;
    auto nellaFonte = [&rigaFonte](int32_t riga) {
        return riga >= 1 && static_cast<size_t>(riga) <= rigaFonte.size() ? rigaFonte[riga - 1] : riga;
    };
    for (RigaDanneggiata& r : proprie.Righe) {
        r.Riga = nellaFonte(r.Riga);
        if (r.Ripete == 0) continue;
        // The line it repeats is named by its place in the source as well.
        const std::string coda = MotivoRigaRipetuta(r.Ripete);
        r.Ripete = nellaFonte(r.Ripete);
        if (r.Motivo.size() >= coda.size() && r.Motivo.compare(r.Motivo.size() - coda.size(), coda.size(), coda) == 0)
            r.Motivo.replace(r.Motivo.size() - coda.size(), coda.size(), MotivoRigaRipetuta(r.Ripete));
    }
    return proprie;
}

namespace {

// Whether the saved settings could have made the working archive `inGioco`
// from the old master, of which only the numbers are known (`copia`, the lines
// of its column-file copy, whose fields stand where the master's do).  The
// position-in-month boxes depend on lines the working archive lacks, so with
// any box unticked only the order and the dates of its own lines are checked.
bool SelezioneDelVecchioMaster(const std::vector<std::string>& inGioco, const std::vector<std::string>& copia,
                               const ImpostazioniRicerca& imp) {
    const auto stessiNumeri = [](std::string_view g, std::string_view c) {
        return std::all_of(ColonneNumeri.begin(), ColonneNumeri.end(),
                           [&](int k) { return Colonne(g, k, 2) == Colonne(c, k, 2); });
    };
    const auto n = static_cast<int32_t>(copia.size());
    const int32_t da = imp.TuttiIConcorsi ? 1 : std::max(imp.Da, 1);
    const int32_t fine = imp.TuttiIConcorsi ? n : std::min(imp.A, n);
    const bool tuttoSpuntato =
        imp.TuttiIConcorsi || (std::all_of(imp.Mesi.begin() + 1, imp.Mesi.end(), [](bool b) { return b; }) &&
                               std::all_of(imp.Settimane.begin() + 1, imp.Settimane.end(), [](bool b) { return b; }) &&
                               std::all_of(imp.Giorni.begin() + 1, imp.Giorni.end(), [](bool b) { return b; }));
    size_t i = 0;
    for (int32_t j = da; j <= fine && i < inGioco.size(); ++j) {
        if (stessiNumeri(inGioco[i], copia[static_cast<size_t>(j - 1)])) {
            if (!tuttoSpuntato && !PassaFiltriData(inGioco[i], imp)) return false;
            ++i;
        } else if (tuttoSpuntato) {
            return false;
        }
    }
    return i == inGioco.size() && (!tuttoSpuntato || i == static_cast<size_t>(std::max(fine - da + 1, 0)));
}

// Whether some line of `inGioco` is, by its numbers, a line of `master`.
bool QualcheEstrazioneDelMaster(const std::vector<std::string>& inGioco, const std::vector<std::string>& master) {
    const auto numeri = [](std::string_view r) {
        std::string n;
        for (int k : ColonneNumeri) n += Colonne(r, k, 2);
        return n;
    };
    std::set<std::string> delMaster;
    for (const std::string& r : master) delMaster.insert(numeri(r));
    return std::any_of(inGioco.begin(), inGioco.end(),
                       [&](const std::string& g) { return delMaster.count(numeri(g)); });
}

}  // namespace

Messaggio MessaggioArchivioPersonaleAccantonato(const std::string& nome) {
    return NuovoAvvertimento(
        "Archivio personale non più in uso:",
        {"L'archivio delle colonne vincenti è cambiato a programma chiuso:",
         "le statistiche non usano più l'archivio personale " + nome + ",",
         "ma le estrazioni scelte nelle Impostazioni di Ricerca.", "Per riaprirlo: \"Aprimi questo Archivio\"."});
}

namespace {

// What the start tells of a master it did not follow: the cause, then the
// draws still in play and the way back.
Messaggio AvvisoMasterNonSeguito(std::string titolo, std::vector<std::string> causa, int32_t concorsiInGioco) {
    causa.push_back(concorsiInGioco > 0 ? "Le statistiche usano ancora le " + std::to_string(concorsiInGioco) +
                                              " estrazioni di " + FileArchivioInGioco + "."
                                        : "Nessuna estrazione è in gioco.");
    causa.push_back("Per rimetterlo: \"Ripristina Archivio\" da una copia di riserva.");
    std::array<std::string, 4> righe;
    std::copy_n(causa.begin(), std::min(causa.size(), righe.size()), righe.begin());
    return NuovoErrore(std::move(titolo), std::move(righe));
}

}  // namespace

Messaggio MessaggioArchivioMasterVuoto(int32_t concorsiInGioco) {
    return AvvisoMasterNonSeguito(
        "Archivio danneggiato:",
        {"Il file " + std::string(FileArchivioColonneVincenti) + " è vuoto: non contiene alcuna estrazione."},
        concorsiInGioco);
}

std::vector<Messaggio> MessaggiArchivioAllAvvio(const ArchivioAllAvvio& esito, int32_t concorsiInGioco) {
    std::vector<Messaggio> avvisi;
    const std::string master = FileArchivioColonneVincenti;
    if (esito.MasterVuoto) avvisi.push_back(MessaggioArchivioMasterVuoto(concorsiInGioco));
    if (esito.MasterMancante)
        avvisi.push_back(AvvisoMasterNonSeguito(
            "Archivio mancante:", {"Il file " + master + " non c'è: manca l'archivio delle colonne vincenti."},
            concorsiInGioco));
    if (esito.MasterIlleggibile)
        avvisi.push_back(AvvisoMasterNonSeguito(
            "Archivio danneggiato:",
            {"Nessuna riga del file " + master + " si legge come un'estrazione:",
             esito.MasterNonTesto
                 ? "è salvato in UTF-16 o contiene byte nulli (righe nel file: " + std::to_string(esito.RigheMaster) + ")."
                 : "nessuna delle sue " + std::to_string(esito.RigheMaster) + " righe ha cinque numeri tra 1 e 50."},
            concorsiInGioco));
    if (esito.ConcorsiUsciti > 0)
        avvisi.push_back(NuovoAvvertimento(
            "Archivio accorciato:",
            {"Il file " + master + " ha meno estrazioni di prima:",
             std::to_string(esito.ConcorsiUsciti) + " delle " + std::to_string(esito.ConcorsiPrima) +
                 " estrazioni in gioco non lo sono più (ora " + std::to_string(concorsiInGioco) + ").",
             "Se è stato accorciato per errore, \"Ripristina Archivio\"", "ne rimette una copia di riserva."}));
    if (!esito.PersonaleAccantonato.empty())
        avvisi.push_back(MessaggioArchivioPersonaleAccantonato(esito.PersonaleAccantonato));
    const auto inGioco = [concorsiInGioco] {
        return "Le statistiche usano ancora le " + std::to_string(concorsiInGioco) + " estrazioni di " +
               FileArchivioInGioco + ".";
    };
    if (!esito.PersonaleNonLetto.empty())
        avvisi.push_back(NuovoErrore(
            "Archivio personale non letto:",
            {"Il file " + esito.PersonaleNonLetto + " dell'archivio personale in uso " + esito.CausaPersonale + ".",
             inGioco(), "Per sceglierne altre: \"Impostazioni di Ricerca\".", ""}));
    if (esito.RicercaMancante)
        avvisi.push_back(NuovoErrore(
            "Impostazioni di ricerca mancanti:",
            {"Il file " + std::string(FileImpostazioniRicerca) + " non c'è: non dice quali estrazioni sono in gioco.",
             inGioco(), "Per sceglierne altre: \"Impostazioni di Ricerca\".", ""}));
    return avvisi;
}

namespace {

// Whether some line of the master is a draw: its five numbers 1..50.
bool QualcheEstrazione(const std::vector<std::string>& master) {
    std::array<uint8_t, 5> numeri;
    return std::any_of(master.begin(), master.end(), [&numeri](const std::string& r) { return NumeriRiga(r, numeri) == 0; });
}

// The largest column copy of a master: its lines of five fields of three
// characters and their line ends.
constexpr size_t MassimoColonneArchivio = MaxRigheColonneArchivio * 17;

// Whether the bytes of quv/archivio.cna read as a copy the program wrote: a
// text whose lines hold, at the master's columns of the numbers, a column of
// five numbers 1..50 somewhere.
bool LeggeComeCopia(const std::string& byte) {
    bool nonTesto = false;
    const std::vector<std::string> righe = RigheArchivio(byte, &nonTesto);
    return !nonTesto && QualcheEstrazione(righe);
}

}  // namespace

ArchivioAllAvvio SeguiArchivioMasterAllAvvio(TabelleArchivio& a, const fs::path& cartella, bool cartellaUsata) {
    ArchivioAllAvvio esito;
    std::vector<std::string> master;
    bool nonTesto = false;
    if (!LeggiRigheArchivio(cartella / FileArchivioColonneVincenti, master, &nonTesto)) {
        // On a folder already used the draws in play stay as they are; what
        // stands there and is no file is named by the start instead.
        esito.MasterMancante = CheVoce(cartella / FileArchivioColonneVincenti) == VoceFile::Mancante && cartellaUsata;
        return esito;
    }
    if (master.empty()) {
        // A master of no draws is a lost one: the working archive and the
        // copy keep the draws they hold, and the start says so.
        esito.MasterVuoto = true;
        return esito;
    }
    // A master of which no line reads as a draw (saved as UTF-16, random
    // bytes) is as lost as an empty one, whatever is in play and whatever
    // else is missing: on a folder already used nothing follows it.  On a
    // first start it is all there is, and its lines are named.
    if (cartellaUsata && (nonTesto || !QualcheEstrazione(master))) {
        esito.MasterIlleggibile = true;
        esito.MasterNonTesto = nonTesto;
        esito.RigheMaster = static_cast<int32_t>(master.size());
        return esito;
    }
    // What stands in the place of the archive's column or system file and is
    // no file is not read, nor replaced: the start names it and leaves it.
    if (CheVoce(cartella / FileColonneArchivio) == VoceFile::Altro ||
        CheVoce(cartella / FileSistemaArchivio) == VoceFile::Altro)
        return esito;
    const ArchivioInSistema sistema = TestoArchivioInSistema(master);
    std::string copia, sse;
    // Without the copy nothing tells the old master's numbers: the working
    // archive is judged by the master and the settings alone.  A copy that
    // reads as none (beyond the size of any master's copy, as a sparse file;
    // no line of it a column of five numbers) is a damaged copy, not the copy
    // of another master: it tells nothing of the master's numbers, and so
    // puts no personal archive aside.
    const bool copiaPresente = LeggiByteFile(cartella / FileColonneArchivio, copia, MassimoColonneArchivio) &&
                               fs::exists(cartella / FileSistemaArchivio) && LeggeComeCopia(copia);
    const bool stessiNumeri = copiaPresente && copia == sistema.Colonne;
    const bool sistemaConcorde =
        stessiNumeri && LeggiByteFile(cartella / FileSistemaArchivio, sse) && sse == sistema.Sistema;
    const std::vector<std::string> vecchio = copiaPresente ? RigheArchivio(copia) : std::vector<std::string>();

    // The saved choice, as "OK" of the search settings would apply it now; a
    // saved range that ended on the old last draw ends on the new one.
    ImpostazioniRicerca imp;
    const bool ricercaCambiata =
        copiaPresente && !stessiNumeri &&
        RicercaSegueIlMaster(cartella, static_cast<int32_t>(vecchio.size()), static_cast<int32_t>(master.size()), imp);
    bool ricercaIntera = ricercaCambiata;
    if (!ricercaCambiata)
        LeggiImpostazioniRicerca(cartella, ConcorsiNellIntervallo(master.size()), imp, &ricercaIntera);
    std::vector<std::string> scelte = InGiocoDalleImpostazioni(master, imp);
    const std::string troncata = UltimaRigaTroncata(cartella / FileArchivioColonneVincenti);
    std::string atteso = TestoInGioco(scelte, troncata);

    // The working archive is made again whenever it is not what the master
    // and the saved choice make, in any field: a damaged file, or the copy
    // of an older master.  Two other working archives are in use as they
    // stand: every draw of the master as it is (what the closing of the
    // search settings makes after a change of the master, and the master
    // opened as a personal archive), and, while the master's numbers are
    // those of its copy, the personal archive the record names.
    std::string inGioco;
    LeggiByteFile(cartella / FileArchivioInGioco, inGioco);
    const std::vector<std::string> inGiocoPrima = RigheArchivio(inGioco);
    bool rifai = inGioco != atteso && inGioco != TestoInGioco(Tagliate(master), troncata);
    std::string personale;
    PersonaleInUso registro = LeggiPersonaleInUso(cartella, personale);
    esito.PersonaleInUsoDanneggiato = registro == PersonaleInUso::Danneggiato;
    // A record that does not read leaves the draws in play as they are.
    if (registro == PersonaleInUso::Illeggibile || registro == PersonaleInUso::Danneggiato) rifai = false;
    // The previous version kept no record: a working archive that is the
    // copy of a personal archive was opened with "Aprimi questo Archivio",
    // and is recorded, by the name on disk, while it stays in use.
    bool registra = false;
    if (registro == PersonaleInUso::Assente && rifai) {
        const std::string copiato = PersonaleCopiato(cartella, inGiocoPrima);
        if (!copiato.empty()) {
            personale = FileArchivioPersonale(cartella, copiato).stem().string();
            registro = PersonaleInUso::Nominato;
            registra = true;
        }
    }
    bool svuotaRegistro = false;
    const bool personaleInUso = registro == PersonaleInUso::Nominato && (!copiaPresente || stessiNumeri);
    if (registro == PersonaleInUso::Nominato) {
        std::vector<std::string> righe;
        const fs::path file = FileArchivioPersonale(cartella, personale);
        const bool aperto = LeggiRigheArchivio(file, righe, nullptr, 1'000'000);
        const bool letto = aperto && !righe.empty();
        if (personaleInUso) {
            // Still in use: the working archive follows the personal file
            // if that changed; one that no longer reads (or holds nothing)
            // leaves the working archive as it is, and is told.
            rifai = false;
            if (letto) {
                scelte = Tagliate(righe);
                atteso = TestoInGioco(scelte, file);
                rifai = inGioco != atteso;
            } else {
                esito.PersonaleNonLetto = "nebu/" + file.filename().string();
                const VoceFile voce = CheVoce(file);
                esito.CausaPersonale = voce == VoceFile::Mancante ? "non c'è più"
                                       : voce == VoceFile::Altro  ? "non è un file che il programma legge"
                                       : aperto                   ? "è vuoto"
                                                                  : "non si legge";
            }
        } else {
            registra = false;
            // The master's numbers changed: the personal archive is put
            // aside.  One that held just what the saved settings chose from
            // the old master (its copy tells its numbers) leaves nothing to
            // tell: those settings choose again.
            svuotaRegistro = true;
            ImpostazioniRicerca prima;
            if (LeggiImpostazioniRicerca(cartella, ConcorsiNellIntervallo(vecchio.size()), prima).empty() &&
                SelezioneDelVecchioMaster(inGiocoPrima, vecchio, prima))
                personale.clear();
        }
    }
    // On a used folder, saved search settings that do not read whole say
    // nothing of what is in play: the draws stay as they are, the record
    // with them, unless they are every draw of the master the copy knows
    // (without the copy, of this master by their numbers: nothing else
    // tells a range from every draw of a shorter master), which follow as
    // every draw of this one.  Without the copy, draws in play none of which
    // is a draw of this master are of another archive (the shipped sample an
    // earlier build put beside the user's own master): they are made again.
    // Settings never saved are no loss where a personal archive is put
    // aside: the settings as they stand choose.  A first start makes what
    // they make.
    const bool ricercaMancante = CheVoce(cartella / FileImpostazioniRicerca) == VoceFile::Mancante;
    if (rifai && !personaleInUso && cartellaUsata && !ricercaIntera && !(ricercaMancante && svuotaRegistro) &&
        !inGiocoPrima.empty() && (copiaPresente || QualcheEstrazioneDelMaster(inGiocoPrima, master)) &&
        !SelezioneDelVecchioMaster(inGiocoPrima, copiaPresente ? vecchio : RigheArchivio(sistema.Colonne),
                                   ImpostazioniRicerca())) {
        rifai = false;
        svuotaRegistro = false;
        esito.RicercaMancante = ricercaMancante;
    }

    // The working archive (and the settings that follow the master, and the
    // record) first: until the copy follows too, the next start still sees
    // the change.
    InsiemeFile insieme;
    if (rifai) insieme.emplace_back(cartella / FileArchivioInGioco, atteso);
    if (ricercaCambiata) insieme.emplace_back(cartella / FileImpostazioniRicerca, TestoImpostazioniRicerca(imp).Byte());
    if (svuotaRegistro) RegistraPersonale(insieme, cartella, "");
    if (registra) RegistraPersonale(insieme, cartella, personale);
    try {
        SalvaInsieme(insieme);
    } catch (const ErroreScrittura&) {
        return esito;
    }
    if (rifai) {
        a.ConcorsiInGioco = static_cast<int32_t>(scelte.size());
        if (svuotaRegistro) esito.PersonaleAccantonato = personale;
        // A master now shorter than its copy that takes draws out of play
        // is told, unless the personal archive put aside says it already.
        if (copiaPresente && master.size() < vecchio.size() && scelte.size() < inGiocoPrima.size() &&
            esito.PersonaleAccantonato.empty()) {
            esito.ConcorsiPrima = static_cast<int32_t>(inGiocoPrima.size());
            esito.ConcorsiUsciti = static_cast<int32_t>(inGiocoPrima.size() - scelte.size());
        }
    }
    if (!sistemaConcorde) ScriviArchivioInSistema(cartella, sistema);
    return esito;
}

void ChiudiRicerca(TabelleArchivio& a, const fs::path& cartella, bool archivioModificato) {
    // The statistics follow a working archive rebuilt here: after a change of
    // the master they would otherwise stay those of the old draws.
    if (a.ConcorsiInGioco == 0 || archivioModificato) {
        CopiaTuttiIConcorsi(a, cartella);
        CalcolaStatisticheArchivio(a, cartella);
    }
    CalcolaRitardiNumeri(a, cartella);
}

std::string ConfermaRicerca(TabelleArchivio& a, const fs::path& cartella, const std::vector<std::string>& master,
                            const ImpostazioniRicerca& imp) {
    std::string errore = SelezionaConcorsi(a, cartella, master, imp);
    const std::string salva = SalvaImpostazioniRicerca(cartella, imp);
    if (errore.empty()) errore = salva;
    if (imp.TuttiIConcorsi) {
        const std::string copia = CopiaTuttiIConcorsi(a, cartella);
        if (errore.empty()) errore = copia;
    }
    ChiudiRicerca(a, cartella, false);
    CalcolaStatisticheArchivio(a, cartella);
    return errore;
}

std::string ApriEChiudiRicerca(TabelleArchivio& a, const fs::path& cartella, const std::string& nome) {
    const std::string errore = ApriArchivioPersonale(a, cartella, nome);
    ChiudiRicerca(a, cartella, false);
    CalcolaStatisticheArchivio(a, cartella);
    return errore;
}
