// Personal designs seen from their windows: the rows of the two lists (the
// editor's open-and-delete list and the development's chooser) and the
// editor itself as a model, over the design file of RidottoPersonale.h.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Avvisi.h"
#include "core/system/RidottoPersonale.h"

// A saved column system offered to the editor has at most this many columns.
constexpr int32_t MaxColonneSistemaRidotto = 10'000;

// A row of the editor's open-and-delete list.
struct VoceRidotto {
    std::string Tipo;      // "Ridotto" (a personal design) or "Sistema" (a saved column system)
    std::string Nome;      // the file name less its extension, lower case (what the list shows)
    std::string File;      // the real file name, extension included (what opening and deleting use)
    int32_t Colonne = 0;   // column count: item 1 of the design, the final columns of the system
    bool Conteggio = true; // false for a design file whose count cannot be read (left empty)
};

// Personal designs (ridotti/*.rid, the extension in any case) in alphabetical
// order, then the saved column systems (quv/*.cna) whose system file header
// says at most 10,000 final columns; a system whose header cannot be read is
// left out.
std::vector<VoceRidotto> ElencaRidottiEditor(const std::filesystem::path& cartella);

// A row of the development's chooser: a design file that holds its four
// header items and goes on after them.
struct VoceRidottoSviluppo {
    int32_t NumeriInGioco = 0;
    int32_t Garanzia = 0;
    int32_t Fisse = 0;
    int32_t Colonne = 0;
    std::string Nome;  // the file name in lower case, ".rid" included (what the list shows)
    std::string File;  // the real file name
};
std::vector<VoceRidottoSviluppo> ElencaRidottiSviluppo(const std::filesystem::path& cartella);

// Deletes ridotti/<file> (the real name).  Returns the Italian reason of a
// failure, empty when deleted.
std::string EliminaRidottoPersonale(const std::filesystem::path& cartella, const std::string& file);

// The text of a design column in the editor's list: two blanks, then each
// number with a leading blank followed by four blanks below 10, two from 10.
std::string TestoColonnaRidotto(const RigaRidotto& riga);

// The marks of the editor's 5 x 10 grid: at most five numbers 1..50.
class SegniRidotto {
public:
    static constexpr int Massimo = 5;
    bool Segnato(int numero) const { return numero >= 1 && numero <= 50 && segni_[numero]; }
    int Conteggio() const { return conteggio_; }
    // Marks a number; false (and nothing changes) when five are marked already.
    bool Segna(int numero);
    void Togli(int numero);
    // A click: an unmarked number is marked (unless five are), a marked one unmarked.
    bool Alterna(int numero);
    void Pulisci();
    // The marked numbers in ascending order.
    std::vector<int> Numeri() const;
    // The column when exactly five numbers are marked.
    std::optional<RigaRidotto> Colonna() const;

private:
    std::array<bool, 51> segni_{};
    int conteggio_ = 0;
};

// The design being edited: its name, guarantee and columns, the modified mark.
class EditorRidotto {
public:
    explicit EditorRidotto(std::filesystem::path cartella);

    const std::string& Nome() const { return nome_; }
    int Garanzia() const { return garanzia_; }
    bool Modificato() const { return modificato_; }
    const std::vector<RigaRidotto>& Righe() const { return righe_; }
    int32_t NumColonne() const { return static_cast<int32_t>(righe_.size()); }
    // Numbers held by at least one column, and by every column (0 and 0 when empty).
    int NumeriInGioco() const;
    int NumeriCapogiochi() const;

    // A new, empty design named with the first free "rquv" number; the
    // guarantee stays as it was; the modified mark is cleared.
    void Nuovo();
    void ImpostaGaranzia(int garanzia);
    // Appends a column, replaces column i (0-based), removes column i.  Removing
    // the only column empties the design without marking it modified.
    void Inserisci(const RigaRidotto& colonna);
    void Modifica(size_t i, const RigaRidotto& colonna);
    void Elimina(size_t i);

    // Opens what the open-and-delete list returned: a design file ("….rid")
    // or a saved column system ("….cna", taken over as a design of guarantee
    // 4, marked modified when it holds a column).  The name with its extension
    // is the real file name.  A file refused (more than 10,000 columns, a
    // damaged line) is told through `d` and the design in the editor stays as
    // it was; true when the editor now holds the opened design.
    bool Apri(const std::string& file, Domande& d);

    // Writes ridotti/<Nome>.rid when the design is modified (a file of the
    // same name in other capitals is replaced, not twinned).  Returns the
    // Italian reason of a failure (the design stays modified), empty otherwise.
    std::string Salva();
    // "Salva col nome": the design takes the name, is marked modified and written.
    std::string SalvaConNome(const std::string& nome);
    // True when ridotti/<nome>.rid exists (in any capitals).
    bool Esiste(const std::string& nome) const;

private:
    bool ApriRidotto(const std::string& file, Domande& d);
    bool ApriSistema(const std::string& file, Domande& d);

    std::filesystem::path cartella_;
    std::string nome_;
    int garanzia_ = 4;
    bool modificato_ = false;
    std::vector<RigaRidotto> righe_;
};

// "Colonne N°= <count>" / "Troppe colonne max 10.000 colonne": the refusal of
// a design or a system of more than 10,000 columns.
Messaggio MessaggioTroppeColonneRidotto(int64_t colonne);
