/*
 * Turns a coupon into text and back, and appends played coupons to the record of a contest.
 * Righe1a7 lays out the seven lines for both files, so LeggiTestoCedolina and ControllaGiocate
 * have to read the items in the order it writes them. Text that does not read gives no coupon in
 * the first case, but stops the recording with an error in the second.
 */
#include "core/ticketoffice/TestoCedolina.h"

#include "core/app/TestoFile.h"
#include "core/system/SistemaCorrente.h"

TestoCedolina CedolinaDi(const std::array<int32_t, 51>& stati, const std::string& descrizione, const std::string& costo,
                         const std::string& data, const std::string& ora, int64_t colonne, int64_t punti,
                         int64_t numeroCedolina, int64_t quote) {
    TestoCedolina t;
    t.Stati = stati;
    t.Descrizione = descrizione;
    t.Costo = costo;
    t.Data = data;
    t.Ora = ora;
    int64_t inGioco = 0, fissi = 0;
    for (int n = 1; n <= 50; ++n) {
        // A fixed number is above 0 too, so it enters both counts: 10 plain numbers and 2 fixed
        // ones give inGioco 12 and fissi 2.
        if (stati[n] > 0) ++inGioco;
        if (stati[n] == NumeroCapogioco) ++fissi;
    }
    t.Numeri = {inGioco, colonne, fissi, punti, 0, numeroCedolina, quote, 0, 0};
    return t;
}

namespace {
void Righe1a7(ScrittoreTesto& s, const TestoCedolina& t, const std::string& riga3) {
    s.Testo("***");
    for (int n = 1; n <= 50; ++n) s.Numero(t.Stati[n]);
    s.FineRiga();
    s.Testo(riga3).Testo(t.Costo).Testo(t.Data).Testo(t.Ora);
    for (int64_t v : t.Numeri) s.Numero(v);
    s.FineRiga();
}
}  // namespace

std::string ByteTestoCedolina(const TestoCedolina& t) {
    ScrittoreTesto s;
    Righe1a7(s, t, t.Descrizione);
    return s.Byte();
}

void ScriviTestoCedolina(const std::filesystem::path& cartella, const TestoCedolina& t) {
    ScriviFileAtomico(cartella / FileTestoCedolina, ByteTestoCedolina(t));
}

// The file stays in place without bytes, which LeggiTestoCedolina answers with nullopt at its Fine
// test.
void SvuotaTestoCedolina(const std::filesystem::path& cartella) { ScriviFileAtomico(cartella / FileTestoCedolina, ""); }

std::optional<TestoCedolina> LeggiTestoCedolina(const std::filesystem::path& cartella) {
    std::string byte;
    if (!LeggiByteFile(cartella / FileTestoCedolina, byte, MassimoImpostazioni)) return std::nullopt;
    try {
        LettoreTesto l(std::move(byte), FileTestoCedolina);
        if (l.Fine()) return std::nullopt;
        TestoCedolina t;
        l.Testo();
        // A value the reader refuses discards the whole coupon through the catch below, so a
        // half-filled one is not returned.
        for (int n = 1; n <= 50; ++n) t.Stati[n] = static_cast<int32_t>(l.Intero(-1000, 1000));
        t.Descrizione = l.Riga();
        t.Costo = l.Riga();
        t.Data = l.Riga();
        t.Ora = l.Riga();
        for (int64_t& v : t.Numeri) v = l.Intero(-2'147'483'648LL, 2'147'483'647LL);
        return t;
    } catch (const ErroreLettura&) {
        return std::nullopt;
    }
}

std::string FileGiocate(int32_t concorso) { return "giocate/c" + std::to_string(concorso) + ".cna"; }

namespace {

// Reads every record of a played-record file; a record that does not read
// whole stops with its line.
void ControllaGiocate(const std::string& byte, const std::string& nome) {
    // The values read are dropped, apart from the column count; the reading is done for the
    // exception that a bad record raises.
    LettoreTesto l(byte, nome);
    while (!l.Fine()) {
        if (l.Testo() != "***") l.Errore("manca l'inizio di una giocata (***)");
        for (int n = 1; n <= 50; ++n) l.Intero(-1000, 1000);
        for (int r = 3; r <= 6; ++r) l.Riga();
        std::array<int64_t, 9> numeri{};
        for (int64_t& v : numeri) v = l.Intero(-2'147'483'648LL, 2'147'483'647LL);
        for (int64_t c = 0; c < numeri[1]; ++c)
            for (int k = 0; k < 5; ++k) l.Intero(0, 50);
    }
}

}  // namespace

// t.Numeri[1] must equal colonne.size(). ControllaGiocate trusts that count, so a record written
// with another one would make the next recording for the same contest refuse the file.
void RegistraGiocata(const std::filesystem::path& cartella, int32_t concorso, const TestoCedolina& t,
                     const std::string& titolo, const std::vector<std::array<uint8_t, 5>>& colonne) {
    const std::string nome = FileGiocate(concorso);
    const std::filesystem::path file = cartella / nome;
    std::string byte;
    std::error_code ec;
    // A missing file starts empty; one that is there but cannot be read, or
    // holds a record that does not read, is left as it is: nothing is
    // appended until it reads again.
    if (std::filesystem::exists(file, ec) && !LeggiByteFile(file, byte))
        throw ErroreScrittura("Impossibile leggere " + nome + ": le giocate registrate restano come sono.");
    try {
        ControllaGiocate(byte, nome);
    } catch (const ErroreLettura& e) {
        throw ErroreScrittura(nome + ", riga " + std::to_string(e.Riga) + ": " + e.Motivo +
                              ". Le giocate registrate restano come sono.");
    }
    // Item 7 of line 7 is 0 in the record (the shares are the coupon's).
    TestoCedolina registrata = t;
    registrata.Numeri[6] = 0;
    ScrittoreTesto s;
    Righe1a7(s, registrata, titolo);
    for (const auto& c : colonne) {
        std::string riga;
        for (uint8_t n : c) {
            // Each number fills three characters: 7 becomes " 7 " and 12 becomes " 12", so a
            // column is a line of 15.
            std::string campo = " " + std::to_string(n);
            campo.resize(3, ' ');
            riga += campo;
        }
        s.Testo(riga);
    }
    byte += s.Byte();
    ScriviFileAtomico(file, byte);
}
