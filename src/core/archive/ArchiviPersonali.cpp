/*
 * Reads, marks and writes the .cna files of the nebu folder. Loading turns each line into a row
 * whose even, odd and parity-change counts are worked out once. Marking compares those counts with
 * a criteria grid and gives one flag per row, at the same index. Saving turns the flagged rows
 * back into lines that the same parser can read. The functions that take a Domande wrap the name
 * checks and the user's answers around the plain file work, so a refusal leaves the disk as it
 * was.
 */
#include "core/archive/ArchiviPersonali.h"

#include <algorithm>
#include <system_error>

#include "core/app/TestoFile.h"
#include "core/archive/FileArchivio.h"
#include "core/archive/RigaArchivio.h"

namespace fs = std::filesystem;

namespace {

// "Sì", with or without the tick of "Non visualizzare questo messaggio"; a
// window closed by its close box answers its own mode, which is no "Sì".
bool RispostoSi(int risposta) { return risposta == RispostaSi || risposta == RispostaSi + RispostaNonVisualizzare; }

}  // namespace

// Fields 04, 08, 15, 23, 42 give Colonna "04-08-15-23-42", Pari 3, Dispari 2 and Interruzioni 2,
// for the steps 08 to 15 and 23 to 42.
RigaPersonale AnalizzaRigaPersonale(std::string_view riga) {
    RigaPersonale r;
    r.Anno = Colonne(riga, 22, 10);
    r.Cinque = Colonne(riga, 16, 5);
    const std::string_view quindici = Colonne(riga, 15, 1);
    if (quindici.size() == 1 && quindici[0] >= '0' && quindici[0] <= '9') r.Separatore = quindici[0];
    std::string colonna;
    int precedente = -1;  // parity of the previous valid number; -1 none yet
    for (int c : ColonneNumeri) {
        const std::string_view campo = Colonne(riga, c, 2);
        const int32_t v = ValoreCampo(campo);
        // A field outside 1..90 adds neither text nor count and leaves `precedente` alone, so
        // parity is compared across the gap: 02, 00, 04 holds no change.
        if (v < 1 || v > 90) continue;
        colonna += campo;
        colonna += '-';
        const int parita = v % 2;
        (parita ? r.Dispari : r.Pari) += 1;
        if (precedente >= 0 && precedente != parita) ++r.Interruzioni;
        precedente = parita;
    }
    // Five two-character fields with their dashes make 15 characters, and the cut drops the last
    // dash. Fewer fields stay under 14, which is how TestoRigaPersonale knows an incomplete row.
    r.Colonna = std::string_view(colonna);  // cut to 14
    return r;
}

std::string TestoRigaPersonale(const RigaPersonale& r) {
    // Only a complete numbers text puts column 15 where the EuroNumero was.
    const char separatore = r.Colonna.Lunghezza == 14 ? r.Separatore : '-';
    // The "-" stands for column 21, which no field keeps. A source line starting
    // "01-02-03-04-05030716-06-2016" is held as separator '0', Cinque "30716" and Anno "06-2016",
    // and comes back the same.
    return r.Colonna.Testo() + separatore + std::string(SenzaSpaziEsterni(r.Cinque.Vista())) + "-" +
           std::string(SenzaSpaziEsterni(r.Anno.Vista()));
}

bool NomeArchivioValido(const std::string& nome) {
    if (nome.empty() || nome == "." || nome == ".." || nome.size() > 200) return false;
    // The explicit length 4 keeps the nul character in the set; without it the string would stop
    // at the colon.
    return nome.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

bool NomeArchivioRiservato(const std::string& nome) {
    const std::string n = MinuscoloAscii(nome);
    return n == "archivio" || n == "archivio2";
}

fs::path FileArchivioPersonale(const fs::path& cartella, const std::string& nome) {
    return TrovaSenzaMaiuscole(cartella / "nebu", nome + ".cna");
}

std::vector<std::string> ElencaArchiviPersonali(const fs::path& cartella) {
    std::vector<std::string> nomi;
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(cartella / "nebu", ec)) {
        if (voce.is_directory(ec)) continue;
        const std::string nome = MinuscoloAscii(voce.path().filename().string());
        // The length test drops a bare ".cna" and also keeps `size() - 4` from wrapping below
        // zero.
        if (nome == "archivio2.cna" || nome.size() <= 4 || nome.compare(nome.size() - 4, 4, ".cna") != 0) continue;
        nomi.push_back(nome.substr(0, nome.size() - 4));
    }
    std::sort(nomi.begin(), nomi.end());
    // Names differing only in case, "Mio.cna" and "mio.cna", are both "mio" by now. unique()
    // removes neighbours only, so the sort has to come first.
    nomi.erase(std::unique(nomi.begin(), nomi.end()), nomi.end());
    return nomi;
}

bool CaricaArchivioPersonale(const fs::path& cartella, const std::string& nome, std::vector<RigaPersonale>& righe) {
    if (!NomeArchivioValido(nome)) return false;
    // Read straight from the bytes: a personal archive may hold millions of
    // lines, and a line of plain ASCII needs no conversion nor copy.
    std::string byte;
    if (!LeggiByteFile(FileArchivioPersonale(cartella, nome), byte)) return false;
    std::vector<RigaPersonale> lette;
    // An estimate to spare reallocations, from 28 characters and a line end per row: 2900 bytes
    // reserve 101 rows. Shorter lines just make the vector grow.
    lette.reserve(std::min<size_t>(byte.size() / 29 + 1, MaxRighePersonali));
    std::string convertita;
    for (size_t pos = 0; pos < byte.size() && lette.size() < MaxRighePersonali;) {
        size_t fine = byte.find_first_of("\r\n", pos);
        if (fine == std::string::npos) fine = byte.size();
        const std::string_view riga(byte.data() + pos, fine - pos);
        const bool ascii = std::all_of(riga.begin(), riga.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii) convertita = Cp1252AUtf8(riga);
        lette.push_back(AnalizzaRigaPersonale(ascii ? riga : std::string_view(convertita)));
        // CR, LF and CR LF each end one line. A blank line still becomes a row, with zero counts,
        // while a line end closing the file adds none.
        pos = fine;
        if (pos < byte.size() && byte[pos] == '\r') ++pos;
        if (pos < byte.size() && byte[pos] == '\n') ++pos;
    }
    // The caller's rows are replaced only here, so a failed load leaves them untouched.
    righe = std::move(lette);
    return true;
}

std::vector<bool> SegnaConcorsiPerCriteri(const std::vector<RigaPersonale>& righe, const CriteriPersonali& criteri) {
    std::vector<bool> segnate(righe.size(), false);
    for (size_t i = 0; i < righe.size(); ++i) {
        // The order follows the rows of the criteria grid. Counts 3, 2, 2 are marked by
        // criteri[0][3], criteri[1][2] or criteri[2][2]; a count above 5 has no column and matches
        // nothing.
        const int32_t valori[3] = {righe[i].Pari, righe[i].Dispari, righe[i].Interruzioni};
        for (int c = 0; c < 3; ++c)
            if (valori[c] >= 0 && valori[c] <= 5 && criteri[c][valori[c]]) segnate[i] = true;
    }
    return segnate;
}

std::string SalvaArchivioPersonale(const fs::path& cartella, const std::string& nome,
                                   const std::vector<RigaPersonale>& righe, const std::vector<bool>& segnate) {
    if (!NomeArchivioValido(nome) || NomeArchivioRiservato(nome)) return "Nome di archivio non valido: \"" + nome + "\".";
    std::vector<std::string> testo;
    for (size_t i = 0; i < righe.size() && i < segnate.size(); ++i)
        if (segnate[i]) testo.push_back(TestoRigaPersonale(righe[i]));
    return ScriviRigheFile(FileArchivioPersonale(cartella, nome), testo);
}

std::string SalvaMioArchivio(const fs::path& cartella, Domande& d, const std::string& nome,
                             const std::vector<RigaPersonale>& righe, const std::vector<bool>& segnate) {
    if (NomeArchivioRiservato(nome)) {
        AvvisoSemplice(d, "Avviso:", "Non è possibile salvare un sistema col nome ''archivio''",
                       "Cambiare nome a questo sistema.. grazie!!");
        return "";
    }
    // Tested before NomeArchivioValido, which also refuses an empty name, so that an empty one
    // ends without a message.
    if (nome.empty()) return "";
    if (!NomeArchivioValido(nome)) {
        AvvisoSemplice(d, "Avviso:", "Nome di archivio non valido:", nome);
        return "";
    }
    std::error_code ec;
    if (fs::exists(FileArchivioPersonale(cartella, nome), ec)) {
        Messaggio m;
        m.Modo = ModoAvvisoSiAnnullaSpunta;
        m.Titolo = "Nome sistema = " + nome + ".cna";
        m.Righe[1] = "File già esistente = " + nome + ".cna";
        m.Righe[2] = "Sostituire il file?";
        m.FuocoSulRifiuto = true;
        if (!RispostoSi(d.Avviso(m))) return "";
    }
    const std::string errore = SalvaArchivioPersonale(cartella, nome, righe, segnate);
    if (!errore.empty()) {
        AvvisoErrore(d, "Errore:", "Archivio personale non salvato:", errore);
        return "";
    }
    return nome;
}

bool EliminaArchivioPersonale(const fs::path& cartella, Domande& d, const std::string& nome) {
    if (NomeArchivioRiservato(nome) || !NomeArchivioValido(nome)) {
        AvvisoSemplice(d, "Avviso:", "Non è possibile eliminare l'archivio delle colonne vincenti.");
        return false;
    }
    Messaggio m;
    m.Modo = ModoAvvisoSiAnnullaSpunta;
    m.Titolo = "Conferma eliminazione. Nome Archivio = " + nome + ".cna";
    m.Righe[1] = "Eliminare L'archivio col nome.. = " + nome + ".cna";
    m.FuocoSulRifiuto = true;
    if (!RispostoSi(d.Avviso(m))) return false;
    std::error_code ec;
    // remove() gives false without an error when there was no such file, so true means that a file
    // was there and is gone.
    return fs::remove(FileArchivioPersonale(cartella, nome), ec) && !ec;
}
