/*
 * Turns the calibration files in nebu/ into structures and back. The readers share one path: the
 * file is located, its bytes are loaded whole, and numbers are taken one after another until the
 * wanted fields are filled or the text ends; a malformed item comes back as a text for the user,
 * not as an exception. The writers build the complete text in memory first and only then replace
 * the file. Nothing in the files labels a number, its place alone gives its meaning, so the order
 * in a reader and in its writer must change together.
 */
#include "core/printing/FileTaratura.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/app/Impostazioni.h"
#include "core/app/TestoFile.h"

namespace fs = std::filesystem;

namespace {

std::string Descrizione(const ErroreLettura& e) {
    return e.File + ", riga " + std::to_string(e.Riga) + ": " + e.Motivo;
}

// The bytes of a file, false when it is missing or cannot be read; one
// beyond the size of a settings file is not read, and `guasto` names it.
bool Apri(const fs::path& file, std::string& byte, std::string& guasto) {
    if (LeggiByteFile(file, byte, MassimoImpostazioni)) return true;
    // errno still belongs to the failed read here, so no other call may come between the two
    // lines. Every other failure leaves `guasto` empty, which the readers return as "nothing to
    // report".
    if (errno == EFBIG) guasto = file.filename().string() + ": " + MotivoErrore(EFBIG);
    return false;
}

// A number in the program's form: sign position, digits, one blank.
std::string TestoNumero(int64_t v) { return (v < 0 ? "" : " ") + std::to_string(v) + " "; }

}  // namespace

// The extension is appended to the text, not set through the path, so a name with a dot keeps all
// of it: "a.b" gives "a.b.txx".
fs::path FileValoriTaratura(const fs::path& cartella, const std::string& nome) {
    return TrovaSenzaMaiuscole(cartella / "nebu", nome + ".txx");
}
fs::path FileFormaTaratura(const fs::path& cartella, const std::string& nome) {
    return TrovaSenzaMaiuscole(cartella / "nebu", nome + ".txr");
}
fs::path FileOpzioniStampa(const fs::path& cartella) { return TrovaSenzaMaiuscole(cartella / "nebu", "variestampa.txt"); }

// The values file is tested before the shape file, which fixes the order of the names returned.
std::vector<std::string> FileTaraturaMancanti(const fs::path& cartella, const std::string& nome) {
    std::vector<std::string> mancanti;
    for (const fs::path& file : {FileValoriTaratura(cartella, nome), FileFormaTaratura(cartella, nome)}) {
        std::error_code ec;
        // On failure file_size returns the largest unsigned value, which would pass the > 0 test,
        // so `ec` has to be looked at after it. A directory of that name counts as missing too.
        const bool pieno = fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0 && !ec;
        if (!pieno) mancanti.push_back(file.filename().string());
    }
    return mancanti;
}

bool ProponiTaratura(Domande& d, const std::string& nome, const std::vector<std::string>& mancanti) {
    // One entry is named as it stands; any other count gets the sentence about both files, so the
    // list should not be empty when this is called.
    std::string file = mancanti.size() == 1 ? "manca il file nebu/" + mancanti[0] + "."
                                            : "mancano i file nebu/" + nome + ".txx e .txr.";
    return d.Avviso(NuovoMessaggio(ModoAvvisoSiAnnullaIcona1, "Schedina non tarata:",
                                   {"La schedina " + nome + " non è tarata:", file,
                                    "le schedine uscirebbero senza segni.",
                                    "Aprire ora la Taratura Stampante?"})) == RispostaSi;
}

std::string LeggiValoriTaratura(const fs::path& cartella, const std::string& nome, ValoriTaratura& v,
                                ImpostazioniShell& pannelli, bool* letta) {
    // Cleared before anything can fail, so each early return below leaves a definite false.
    if (letta) *letta = false;
    std::string byte;
    std::string guasto;
    if (!Apri(FileValoriTaratura(cartella, nome), byte, guasto)) return guasto;
    LettoreTesto in(byte, nome + ".txx");
    // The order of the table is the order of the numbers in the file: eight mark values, then the
    // four panel values that live in the shell settings. The zeros the writer adds after them are
    // not read.
    try {
        // Every number read takes its place: a short file sets what it holds,
        // the values after its end stay as they were.
        int32_t* voci[] = {&v.PosizioneStampaY,
                           &v.PosizioneStampaX,
                           &v.DistanzaNumeriX,
                           &v.DistanzaNumeriY,
                           &v.MarcatoreY,
                           &v.PosizioneCommentoX,
                           &v.PosizioneCommentoY,
                           &v.MarcatoreX,
                           &pannelli.DistanzaPannelliOrizzontale,
                           &pannelli.DistanzaPannelliVerticale,
                           &pannelli.PannelliOrizzontali,
                           &pannelli.PannelliVerticali};
        // Values go straight into the caller's structures. With " 100  50 " the print offset
        // becomes Y 100 and X 50 and the other ten fields keep their contents; if the third item
        // is no number, those two stay and `letta` is already true.
        for (int32_t* x : voci) {
            if (in.Fine()) return {};
            *x = in.Numero<int32_t>();
            // Something was read, so the calibration may be written back.
            if (letta) *letta = true;
        }
    } catch (const ErroreLettura& e) {
        return Descrizione(e);
    }
    return {};
}

std::string LeggiOpzioniStampa(const fs::path& cartella, OpzioniStampaSchedine& o) {
    std::string byte;
    std::string guasto;
    if (!Apri(FileOpzioniStampa(cartella), byte, guasto)) return guasto;
    LettoreTesto in(byte, "variestampa.txt");
    try {
        // Unlike the values of a .txx, the options are read into a copy that reaches `o` only
        // after the loop. A bad third item therefore leaves all four options as they were, while a
        // file that merely ends after two numbers still delivers those two.
        OpzioniStampaSchedine letti = o;
        int32_t* voci[] = {&letti.StampaNumeroSchedina, &letti.ModoStampaSchedine, &letti.OrientamentoSchedina,
                           &letti.ConsumoInchiostro};
        for (int32_t* x : voci) {
            if (in.Fine()) break;
            *x = in.Numero<int32_t>();
        }
        o = letti;
    } catch (const ErroreLettura& e) {
        return Descrizione(e);
    }
    return {};
}

// Fills only the cell states and the three numbering fields of `f`. The panel counts and the panel
// shape in the file are read past to keep the position in step, and their fields in `f` are not
// touched.
std::string LeggiStatoCaselle(const fs::path& cartella, const std::string& nome, FormaTaratura& f) {
    std::string byte;
    std::string guasto;
    if (!Apri(FileFormaTaratura(cartella, nome), byte, guasto)) return guasto;
    LettoreTesto in(byte, nome + ".txr");
    try {
        if (in.Fine()) return {};
        in.Numero<int32_t>();
        if (in.Fine()) return {};
        in.Numero<int32_t>();
        for (int a = 0; a < 16; ++a)
            for (int b = 0; b < 16; ++b) {
                if (in.Fine()) return {};
                // The first number of each pair is the panel shape, the second the cell state;
                // dropping this read would shift every state after it.
                in.Numero<int32_t>();
                if (in.Fine()) return {};
                f.StatoCaselle[a][b] = in.Numero<int32_t>();
            }
        // The three closing numbers are collected first and stored together: a file that ends
        // after the count changes none of the three fields, not even the count.
        int32_t coda[3];
        for (int32_t& x : coda) {
            if (in.Fine()) return {};
            x = in.Numero<int32_t>();
        }
        f.NumeriNellaScheda = coda[0] == 0 ? 50 : coda[0];
        f.Verticale = coda[1];
        f.Ascendente = coda[2];
    } catch (const ErroreLettura& e) {
        return Descrizione(e);
    }
    return {};
}

std::string ByteValoriTaratura(const ValoriTaratura& v, const ImpostazioniShell& p) {
    ScrittoreTesto s;
    s.Numero(v.PosizioneStampaY).Numero(v.PosizioneStampaX).Numero(v.DistanzaNumeriX).Numero(v.DistanzaNumeriY);
    s.Numero(v.MarcatoreY).Numero(v.PosizioneCommentoX).Numero(v.PosizioneCommentoY).Numero(v.MarcatoreX).FineRiga();
    s.Numero(p.DistanzaPannelliOrizzontale).Numero(p.DistanzaPannelliVerticale);
    s.Numero(p.PannelliOrizzontali).Numero(p.PannelliVerticali);
    // Sixteen zeros fill up the second line, after the twelve values that LeggiValoriTaratura
    // takes.
    for (int i = 0; i < 16; ++i) s.Numero(0);
    s.FineRiga();
    return s.Byte();
}

std::string ByteFormaTaratura(const FormaTaratura& f) {
    ScrittoreTesto s;
    s.Numero(f.ColonnePannello).Numero(f.RighePannello).FineRiga();
    // One line per cell, 256 in all. The shape table starts at 1 and the state table at 0, hence a
    // + 1 and b + 1 on one side only: the first line holds FormaPannello[1][1] and
    // StatoCaselle[0][0].
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b) s.Numero(f.FormaPannello[a + 1][b + 1]).Numero(f.StatoCaselle[a][b]).FineRiga();
    // The count stands alone in the first print zone; the orientation starts
    // the next one (zones are 14 characters wide).
    std::string riga = TestoNumero(f.NumeriNellaScheda);
    // Pads to the next multiple of 14: " 50 " has 4 characters and gets 10 blanks. An int32_t
    // takes at most 12 characters here, so the orientation always starts right after the first 14.
    riga.append((riga.size() / 14 + 1) * 14 - riga.size(), ' ');
    riga += TestoNumero(f.Verticale) + TestoNumero(f.Ascendente);
    s.Grezzo(riga).FineRiga();
    return s.Byte();
}

void ScriviValoriTaratura(const fs::path& cartella, const std::string& nome, const ValoriTaratura& v,
                          const ImpostazioniShell& pannelli) {
    ScriviFileAtomico(FileValoriTaratura(cartella, nome), ByteValoriTaratura(v, pannelli));
}

namespace {

std::string ByteOpzioniStampa(const OpzioniStampaSchedine& o) {
    ScrittoreTesto s;
    s.Numero(o.StampaNumeroSchedina).Numero(o.ModoStampaSchedine).Numero(o.OrientamentoSchedina);
    s.Numero(o.ConsumoInchiostro).FineRiga();
    // The twenty zeros form a second line that LeggiOpzioniStampa does not reach, as it stops
    // after four numbers.
    for (int i = 0; i < 20; ++i) s.Numero(0);
    s.FineRiga();
    return s.Byte();
}

}  // namespace

void ScriviOpzioniStampa(const fs::path& cartella, const OpzioniStampaSchedine& o) {
    ScriviFileAtomico(FileOpzioniStampa(cartella), ByteOpzioniStampa(o));
}

void ScriviFormaTaratura(const fs::path& cartella, const std::string& nome, const FormaTaratura& f) {
    ScriviFileAtomico(FileFormaTaratura(cartella, nome), ByteFormaTaratura(f));
}

// `pannelli` matters only when Valori is given, because the panel arrangement is stored in the
// .txx.
void SalvaTaratura(const fs::path& cartella, const std::string& nome, const SalvataggioTaratura& file,
                   const ImpostazioniShell& pannelli) {
    // The panel shape and the mark positions describe one slip: saved
    // together they are replaced together, with the options saved beside them.
    std::vector<std::pair<fs::path, std::string>> insieme;
    // All the texts are built before SalvaInsieme is called, so no file is replaced while another
    // is still being composed.
    if (file.Forma) insieme.emplace_back(FileFormaTaratura(cartella, nome), ByteFormaTaratura(*file.Forma));
    if (file.Opzioni) insieme.emplace_back(FileOpzioniStampa(cartella), ByteOpzioniStampa(*file.Opzioni));
    if (file.Valori) insieme.emplace_back(FileValoriTaratura(cartella, nome), ByteValoriTaratura(*file.Valori, pannelli));
    SalvaInsieme(insieme);
}
