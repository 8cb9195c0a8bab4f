#include "core/app/TestoFile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace {

// Code points of the bytes 0x80..0x9F of Windows-1252 (0 = not defined).
constexpr char32_t Cp1252Alto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AggiungiUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool FineLinea(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string Cp1252AUtf8(std::string_view byte) {
    std::string out;
    out.reserve(byte.size());
    for (unsigned char b : byte) {
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (b < 0xA0) {
            char32_t c = Cp1252Alto[b - 0x80];
            AggiungiUtf8(out, c ? c : b);
        } else {
            AggiungiUtf8(out, b);
        }
    }
    return out;
}

std::string Utf8ACp1252(std::string_view testo) {
    std::string out;
    out.reserve(testo.size());
    for (size_t i = 0; i < testo.size();) {
        unsigned char b = static_cast<unsigned char>(testo[i]);
        char32_t c;
        size_t n;
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0 && i + 1 < testo.size()) { c = ((b & 0x1F) << 6) | (testo[i + 1] & 0x3F); n = 2; }
        else if ((b & 0xF0) == 0xE0 && i + 2 < testo.size()) {
            c = ((b & 0x0F) << 12) | ((testo[i + 1] & 0x3F) << 6) | (testo[i + 2] & 0x3F); n = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < testo.size()) { c = 0x110000; n = 4; }
        else { c = '?'; n = 1; }
        i += n;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char sostituto = '?';
        for (int k = 0; k < 32; ++k)
            if (Cp1252Alto[k] == c && c != 0) sostituto = static_cast<char>(0x80 + k);
        out += sostituto;
    }
    return out;
}

std::vector<std::string> RigheGrezze(std::string_view byte, size_t max) {
    std::vector<std::string> righe;
    for (size_t inizio = 0; inizio < byte.size() && righe.size() < max;) {
        size_t fine = byte.find('\n', inizio);
        if (fine == std::string_view::npos) fine = byte.size();
        std::string riga(byte.substr(inizio, fine - inizio));
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(std::move(riga));
        inizio = fine + 1;
    }
    return righe;
}

std::string Rifila(const std::string& testo) {
    const auto a = testo.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return testo.substr(a, testo.find_last_not_of(' ') - a + 1);
}

std::string MinuscoloAscii(std::string_view testo) {
    std::string out(testo);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::filesystem::path TrovaSenzaMaiuscole(const std::filesystem::path& cartella, const std::string& nome) {
    std::filesystem::path esatto = cartella / nome;
    std::error_code ec;
    if (std::filesystem::exists(esatto, ec)) return esatto;
    const std::string cercato = MinuscoloAscii(nome);
    for (const auto& voce : std::filesystem::directory_iterator(cartella, ec)) {
        if (MinuscoloAscii(voce.path().filename().string()) == cercato) return voce.path();
    }
    return esatto;
}

ErroreLettura::ErroreLettura(const std::string& file, int riga, const std::string& motivo)
    : std::runtime_error(file + ", riga " + std::to_string(riga) + ": " + motivo), File(file), Riga(riga), Motivo(motivo) {}

bool LeggiByteFile(const std::filesystem::path& file, std::string& byte) {
    // One allocation of the file's size and block reads: growing a string
    // stream costs a second on the column files of tens of megabytes.
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    std::string letti;
    std::error_code ec;
    const auto dimensione = std::filesystem::file_size(file, ec);
    if (!ec) letti.reserve(static_cast<size_t>(dimensione) + 1);
    char blocco[1 << 16];
    size_t n;
    while ((n = std::fread(blocco, 1, sizeof blocco, f)) > 0) letti.append(blocco, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) return false;
    byte = std::move(letti);
    return true;
}

std::string MotivoErrore(int codiceErrno) {
    switch (codiceErrno) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "permesso negato";
    case ENOENT:
    case ENOTDIR:
        return "cartella inesistente";
    case ENOSPC:
    case EDQUOT:
        return "disco pieno";
    default:
        return "errore di sistema " + std::to_string(codiceErrno);
    }
}

std::string MotivoErrore(const std::error_code& codice) {
    // Only the system's own codes carry an errno; others keep their number.
    if (codice.category() == std::system_category() || codice.category() == std::generic_category())
        return MotivoErrore(codice.value());
    return "errore di sistema " + std::to_string(codice.value());
}

int ProvaScrittura(const std::filesystem::path& cartella) {
    // A "~" name: one left by a crash goes with the temporary files at the next start.
    const std::filesystem::path prova = cartella / "~prova.scrittura";
    FILE* f = std::fopen(prova.c_str(), "wb");
    if (!f) return errno ? errno : EIO;
    std::fclose(f);
    std::error_code ec;
    std::filesystem::remove(prova, ec);
    return 0;
}

std::string MessaggioFileNonScritto(const std::filesystem::path& file, const std::string& motivo) {
    return "Impossibile scrivere il file " + file.string() + ": " + motivo;
}

bool PrimoErrore::operator()(bool riuscito) {
    if (!riuscito && codice_ == 0) codice_ = errno != 0 ? errno : EIO;
    return riuscito;
}

std::filesystem::path PercorsoAccanto(const std::filesystem::path& file) {
    return file.parent_path() / ("~" + file.filename().string() + ".nuovo");
}

std::filesystem::path ScriviAccanto(const std::filesystem::path& file, std::string_view byte) {
    const std::filesystem::path provvisorio = PercorsoAccanto(file);
    FILE* f = std::fopen(provvisorio.c_str(), "wb");
    if (!f) throw ErroreScrittura(MessaggioFileNonScritto(file, MotivoErrore(errno)));
    // Every step runs: the file is closed whatever failed before.
    PrimoErrore errore;
    errore(std::fwrite(byte.data(), 1, byte.size(), f) == byte.size());
    errore(std::fflush(f) == 0);
    errore(::fsync(fileno(f)) == 0);
    errore(std::fclose(f) == 0);
    if (!errore.Nessuno()) {
        std::filesystem::remove(provvisorio);
        throw ErroreScrittura(MessaggioFileNonScritto(file, MotivoErrore(errore.Codice())));
    }
    return provvisorio;
}

void ScriviFileAtomico(const std::filesystem::path& file, std::string_view byte) {
    const std::filesystem::path provvisorio = ScriviAccanto(file, byte);
    std::error_code ec;
    std::filesystem::rename(provvisorio, file, ec);
    if (ec) {
        std::filesystem::remove(provvisorio);
        throw ErroreScrittura("Impossibile sostituire il file " + file.string() + ": " + MotivoErrore(ec));
    }
}

void SostituisciInsieme(const std::vector<FileAccanto>& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto vecchio = [](const fs::path& f) { return f.parent_path() / ("~" + f.filename().string() + ".vecchio"); };
    std::vector<bool> spostato(file.size(), false), posato(file.size(), false);
    auto ripristina = [&](const std::string& motivo) {
        for (size_t i = 0; i < file.size(); ++i) {
            if (posato[i]) fs::remove(file[i].Destinazione, ec);
            if (spostato[i]) fs::rename(vecchio(file[i].Destinazione), file[i].Destinazione, ec);
            fs::remove(file[i].Nuovo, ec);
        }
        throw ErroreScrittura(motivo);
    };
    for (size_t i = 0; i < file.size(); ++i) {
        const fs::path& d = file[i].Destinazione;
        if (!fs::exists(d, ec)) continue;
        fs::rename(d, vecchio(d), ec);
        if (ec) ripristina("Impossibile sostituire il file " + d.string() + ": " + MotivoErrore(ec));
        spostato[i] = true;
    }
    for (size_t i = 0; i < file.size(); ++i) {
        fs::rename(file[i].Nuovo, file[i].Destinazione, ec);
        if (ec) ripristina("Impossibile sostituire il file " + file[i].Destinazione.string() + ": " + MotivoErrore(ec));
        posato[i] = true;
    }
    for (size_t i = 0; i < file.size(); ++i)
        if (spostato[i]) fs::remove(vecchio(file[i].Destinazione), ec);
}

std::string TestoDecimale(double valore) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", valore);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

ScrittoreTesto& ScrittoreTesto::Numero(int64_t valore) {
    if (valore >= 0) byte_ += ' ';
    byte_ += std::to_string(valore);
    byte_ += ' ';
    return *this;
}

ScrittoreTesto& ScrittoreTesto::Decimale(double valore) {
    std::string s = TestoDecimale(valore);
    if (s[0] != '-') byte_ += ' ';
    byte_ += s;
    byte_ += ' ';
    return *this;
}

ScrittoreTesto& ScrittoreTesto::Testo(std::string_view testo) {
    byte_ += Utf8ACp1252(testo);
    return FineRiga();
}

ScrittoreTesto& ScrittoreTesto::Grezzo(std::string_view testo) {
    byte_ += Utf8ACp1252(testo);
    return *this;
}

ScrittoreTesto& ScrittoreTesto::FineRiga() {
    byte_ += "\r\n";
    return *this;
}

void ScrittoreTesto::Salva(const std::filesystem::path& file) const { ScriviFileAtomico(file, byte_); }

LettoreTesto::LettoreTesto(std::string byte, std::string nome) : byte_(std::move(byte)), nome_(std::move(nome)) {}

LettoreTesto LettoreTesto::DaFile(const std::filesystem::path& file) {
    std::string byte;
    if (!LeggiByteFile(file, byte)) throw ErroreLettura(file.string(), 0, "impossibile aprire il file");
    return LettoreTesto(std::move(byte), file.string());
}

void LettoreTesto::Errore(const std::string& motivo) const { throw ErroreLettura(nome_, riga_, motivo); }

bool LettoreTesto::Fine() {
    while (pos_ < byte_.size() && (Blank(byte_[pos_]) || FineLinea(byte_[pos_]))) {
        if (byte_[pos_] == '\n') ++riga_;
        ++pos_;
    }
    return pos_ >= byte_.size();
}

void LettoreTesto::SaltaSeparatoreDopoItem() {
    while (pos_ < byte_.size() && Blank(byte_[pos_])) ++pos_;
    if (pos_ >= byte_.size()) return;
    if (byte_[pos_] == ',') {
        ++pos_;
    } else if (byte_[pos_] == '\r') {
        ++pos_;
        if (pos_ < byte_.size() && byte_[pos_] == '\n') ++pos_;
        ++riga_;
    } else if (byte_[pos_] == '\n') {
        ++pos_;
        ++riga_;
    }
}

std::string LettoreTesto::TokenNumero() {
    if (Fine()) Errore("fine del file prima del previsto");
    rigaItem_ = riga_;
    size_t inizio = pos_;
    if (byte_[pos_] == ',') {  // empty item
        ++pos_;
        return "";
    }
    if (byte_[pos_] == '"') {
        size_t chiusa = byte_.find('"', pos_ + 1);
        if (chiusa == std::string::npos) Errore("virgolette non chiuse");
        std::string t = byte_.substr(pos_ + 1, chiusa - pos_ - 1);
        pos_ = chiusa + 1;
        SaltaSeparatoreDopoItem();
        return t;
    }
    while (pos_ < byte_.size() && !Blank(byte_[pos_]) && !FineLinea(byte_[pos_]) && byte_[pos_] != ',') ++pos_;
    std::string t = byte_.substr(inizio, pos_ - inizio);
    SaltaSeparatoreDopoItem();
    return t;
}

double LettoreTesto::Decimale() {
    const std::string t = TokenNumero();
    if (t.empty()) return 0.0;
    size_t usati = 0;
    double v = 0;
    try {
        v = std::stod(t, &usati);
    } catch (...) {
        ErroreItem("valore non numerico \"" + Cp1252AUtf8(t) + "\"");
    }
    if (usati != t.size() || !std::isfinite(v)) ErroreItem("valore non numerico \"" + Cp1252AUtf8(t) + "\"");
    return v;
}

int64_t LettoreTesto::Intero(int64_t min, int64_t max) {
    const std::string t = TokenNumero();
    int64_t v = 0;
    if (!t.empty()) {
        bool soloCifre = true;
        for (size_t i = 0; i < t.size(); ++i) {
            const char c = t[i];
            if (!(c >= '0' && c <= '9') && !(i == 0 && (c == '-' || c == '+'))) soloCifre = false;
        }
        if (soloCifre && t.size() < 19 && t != "-" && t != "+") {
            v = std::stoll(t);
        } else {
            size_t usati = 0;
            double d = 0;
            try {
                d = std::stod(t, &usati);
            } catch (...) {
                ErroreItem("valore non numerico \"" + Cp1252AUtf8(t) + "\"");
            }
            if (usati != t.size() || !std::isfinite(d) || std::fabs(d) > 9.0e18)
                ErroreItem("valore non numerico \"" + Cp1252AUtf8(t) + "\"");
            v = static_cast<int64_t>(std::nearbyint(d));  // round half to even
        }
    }
    if (v < min || v > max)
        ErroreItem("valore " + std::to_string(v) + " fuori dall'intervallo " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

std::string LettoreTesto::Testo() {
    // Only blanks are skipped: an empty line is an empty text item.
    while (pos_ < byte_.size() && Blank(byte_[pos_])) ++pos_;
    if (pos_ >= byte_.size()) Errore("fine del file prima del previsto");
    std::string t;
    if (byte_[pos_] == '"') {
        size_t chiusa = byte_.find('"', pos_ + 1);
        if (chiusa == std::string::npos) Errore("virgolette non chiuse");
        t = byte_.substr(pos_ + 1, chiusa - pos_ - 1);
        pos_ = chiusa + 1;
        // Anything up to the separator after the closing quote is dropped.
        while (pos_ < byte_.size() && byte_[pos_] != ',' && !FineLinea(byte_[pos_])) ++pos_;
    } else {
        size_t inizio = pos_;
        while (pos_ < byte_.size() && byte_[pos_] != ',' && !FineLinea(byte_[pos_])) ++pos_;
        t = byte_.substr(inizio, pos_ - inizio);
        while (!t.empty() && Blank(t.back())) t.pop_back();
    }
    SaltaSeparatoreDopoItem();
    return Cp1252AUtf8(t);
}

std::string LettoreTesto::Riga() {
    if (pos_ >= byte_.size()) Errore("fine del file prima del previsto");
    size_t inizio = pos_;
    while (pos_ < byte_.size() && !FineLinea(byte_[pos_])) ++pos_;
    std::string t = byte_.substr(inizio, pos_ - inizio);
    if (pos_ < byte_.size() && byte_[pos_] == '\r') ++pos_;
    if (pos_ < byte_.size() && byte_[pos_] == '\n') ++pos_;
    ++riga_;
    return Cp1252AUtf8(t);
}

bool LeggiRigheFile(const std::filesystem::path& file, std::vector<std::string>& righe, size_t max) {
    righe.clear();
    return PerOgniRiga(file, max, [&righe](std::string&& r, size_t) { righe.push_back(std::move(r)); });
}

bool ContaRigheFile(const std::filesystem::path& file, int32_t& n) {
    n = 0;
    return PerOgniRiga(file, std::numeric_limits<size_t>::max(), [&n](std::string&&, size_t) { ++n; });
}

std::string ScriviRigheFile(const std::filesystem::path& file, const std::vector<std::string>& righe) {
    ScrittoreTesto s;
    for (const std::string& r : righe) s.Testo(r);
    try {
        s.Salva(file);
    } catch (const ErroreScrittura& e) {
        return e.what();
    }
    return "";
}
