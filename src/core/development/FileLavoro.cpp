/*
 * Turns an errno value into the failure that ends a run, words that failure for the user, and
 * writes the buffered column file. Apri comes before any row is written; full buffers go out
 * through Svuota, and Chiudi sends the rest. Failed opens, writes, flushes and closes throw with
 * the path and the operation, while Abbandona drops pending rows and ignores errors.
 */
#include "core/development/FileLavoro.h"

#include <cerrno>

#include "core/app/Produttore.h"
#include "core/app/TestoFile.h"
#include "core/system/Pronostico.h"

GuastoSviluppo GuastoDaErrno(int e, std::filesystem::path file, OperazioneFile operazione) {
    return {e, e == ENOSPC || e == EDQUOT, std::move(file), operazione};
}

Messaggio MessaggioFileDiLavoro(const GuastoSviluppo& g) {
    // The words of every other file that could not be written.
    const char* cosa = "Impossibile scrivere il file";
    if (g.Operazione == OperazioneFile::Scrittura) cosa = "Scrittura non riuscita del file";
    if (g.Operazione == OperazioneFile::Sostituzione) cosa = "Impossibile sostituire il file";
    return NuovoErrore("Errore:",
                       {cosa, g.File.string() + ":", MotivoErrore(g.Numero) + ".", "Elaborazione interrotta."});
}

Messaggio MessaggioGuastoSviluppo(const GuastoSviluppo& g, const std::filesystem::path& cartella) {
    // The full disk is tested first, so ENOSPC on a named file still gives "Disco pieno:" and not
    // the file's message.
    if (!g.DiscoPieno && !g.File.empty()) return MessaggioFileDiLavoro(g);
    Messaggio m;
    m.Modo = ModoAvvisoOk;
    m.Errore = true;
    if (g.DiscoPieno) {
        m.Titolo = "Disco pieno:";
        m.Righe[2] = "Spazio sul disco esaurito elaborazione interrotta";
    } else {
        m.Titolo = "Errore:";
        m.Righe[0] = "Errore  imprevisto  N° = " + TestoConSegno(g.Numero);
        // Without a support address the request to write is left out whole.
        const std::string posta = LeggiIndirizzi(cartella).Posta;
        if (!posta.empty()) {
            m.Righe[1] = "Mandare un E-Mail a   " + posta;
            m.Righe[2] = "con il numero dell'errore e Il nome";
            m.Righe[3] = "della finestra dove si è verificato grazie.";
        }
    }
    return m;
}

void UscitaEccedenza::Apri(const std::filesystem::path& file) {
    Abbandona();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    file_ = file;
    // A work file is made anew each run, never written through a link.
    f_ = ApriFileNuovo(file);
    if (!f_) throw GuastoDaErrno(errno, file_, OperazioneFile::Apertura);
    // A row takes at most 5 * 4 + 2 = 22 bytes and the buffer is emptied once it reaches Capienza,
    // so the 32 spare bytes avoid a reallocation.
    buffer_.reserve(Capienza + 32);
}

void UscitaEccedenza::Chiudi() {
    if (!f_) return;
    Svuota();
    // The member is cleared before the flush, so after a throw neither Abbandona nor the
    // destructor closes the same stream twice.
    std::FILE* f = f_;
    f_ = nullptr;
    if (std::fflush(f) != 0) {
        // Saved first, since fclose may change errno.
        const int e = errno;
        std::fclose(f);
        throw GuastoDaErrno(e, file_, OperazioneFile::Scrittura);
    }
    if (std::fclose(f) != 0) throw GuastoDaErrno(errno, file_, OperazioneFile::Scrittura);
}

void UscitaEccedenza::Abbandona() {
    buffer_.clear();
    if (f_) std::fclose(f_);
    f_ = nullptr;
}

void UscitaEccedenza::Svuota() {
    if (buffer_.empty()) return;
    // errno may still be 0 after a short write; EIO then keeps the failure from carrying number 0.
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), f_) != buffer_.size())
        throw GuastoDaErrno(errno ? errno : EIO, file_, OperazioneFile::Scrittura);
    buffer_.clear();
}
