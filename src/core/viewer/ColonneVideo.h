// The columns of the viewer "Colonne sul video": its own copy of the columns
// of the current system or of a saved column system (at most 100,000), the
// text of a grid row, the load, the edits (delete, modify, insert) with the
// per-number counts and the fixed numbers, and the three saves: into the
// current system (memory only), into the viewed saved system and under a
// new name (both files written aside and renamed together).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/AnalisiColonne.h"
#include "core/app/Avanzamento.h"
#include "core/app/Avvisi.h"

struct RisultatiAnalisi;
struct SistemaCorrente;

inline constexpr int32_t MaxColonneVideo = 100'000;

// The grid text of a column: two blanks, then for each number a blank, its
// digits and four blanks below 10, two from 10 on (3 7 12 25 48: 29 characters).
std::string TestoRigaVideo(const uint8_t* colonna);
// Reads the five numbers back from a row text (first digits at character 4,
// the next 6 characters on after a number below 10, 5 after one from 10).
// A field that holds no number reads 0; false when a number is not 1..50.
bool LeggiTestoRigaVideo(std::string_view testo, uint8_t* numeri);

class ColonneVideo {
public:
    std::string Nome;         // the viewed system (NomeSistemaVideo); empty: unnamed
    std::string Descrizione;  // type text of the viewed saved system
    std::array<int32_t, 51> Stati{};  // forecast of the viewed system at the load
    bool Modificate = false;          // the columns differ from the viewed system
    uint64_t ImprontaCorrente = 0;    // the current system as it was at the load

    const std::vector<Colonna5>& Colonne() const { return colonne_; }
    int32_t Numero() const { return static_cast<int32_t>(colonne_.size()); }
    // How many columns hold each number 1..50.
    const std::array<int32_t, 51>& Conteggi() const { return conteggi_; }
    // The numbers present in every column (none when there is no column).
    std::vector<int> Capogiochi() const { return NumeriComuni(conteggi_, Numero()); }
    // "Capogiochi: 7-21-44".
    std::string TitoloCapogiochi() const;

    void Svuota();
    void Aggiungi(const Colonna5& c);  // at the end, without marking a change
    // Rows prima..ultima (0-based, in any order) removed.
    void Elimina(int32_t prima, int32_t ultima);
    void Modifica(int32_t riga, const Colonna5& c);
    void Inserisci(const Colonna5& c);

private:
    std::vector<Colonna5> colonne_;
    std::array<int32_t, 51> conteggi_{};
};

// A column from the five numbers marked in `segnati` (1..50), ascending;
// false unless exactly five are marked.
bool ColonnaDaSegni(const std::array<int32_t, 51>& segnati, Colonna5& c, int& quanti);

// --- Loading ---
enum class EsitoCaricamentoVideo { Caricato, Troppe, Annullato, Guasto };
struct CaricamentoVideo {
    EsitoCaricamentoVideo Esito = EsitoCaricamentoVideo::Caricato;
    int64_t Dichiarate = 0;           // the column count of the source
    std::optional<Messaggio> Avviso;  // what to tell the user
};
// Loads the current system (name equal to its NomeSistema: rows of the column
// store, never the overflow file) or the saved system quv/<nome>.sse +
// quv/<nome>.cna of the program folder `cartella`.  Nothing is created or
// changed on disk, but for a save of a pair that a crash interrupted, which
// is made whole first (RecuperaInsiemi).  On any outcome but Caricato the
// viewer is left empty.
CaricamentoVideo CaricaColonneVideo(const SistemaCorrente& sistema, const std::filesystem::path& cartella,
                                    const std::string& nome, ColonneVideo& v, const Avanzamento& avanzamento = {});
// The forecast of quv/<nome>.sse (states 0 when the file is missing, empty
// or short); the current system's own forecast for its name.  Reads only.
std::array<int32_t, 51> StatiSistemaVideo(const SistemaCorrente& s, const std::filesystem::path& cartella,
                                          const std::string& nome);
// A fingerprint of the current system's columns and counters: a save into it
// asks first when it changed since the load.
uint64_t ImprontaSistemaCorrente(const SistemaCorrente& s);

// --- Saving ---
// The question asked before the columns are given up ("Chiudi", another
// load, " Salva "): Sì, No or Annulla.
Messaggio DomandaSalvaColonne(const ColonneVideo& v, const std::string& nomeSistema);
// The question when the current system changed after the load.
Messaggio DomandaSistemaCambiato(const std::string& nomeSistema);
// Rows 1..n of the store, the counters and the state flags of the current
// system replaced by the viewed columns, the charts' results of the old
// columns dropped.  False (with the message in `avviso`) when the store
// cannot hold them.
bool SalvaVideoNelSistemaCorrente(SistemaCorrente& s, RisultatiAnalisi& analisi, ColonneVideo& v,
                                  std::optional<Messaggio>& avviso);
// quv/<nome>.cna and quv/<nome>.sse of the program folder `cartella`,
// replaced together only by complete new files.  When the viewed system
// (v.Nome) is a whole system, the .sse is that file with the viewer's header
// counts, forecast and "Sistema Colonnare" (its EuroNumeri, conditions and
// frames kept); otherwise a column system of four lines whose header keeps
// the old file's numbers when `testataDalVecchio` (else zeros).  False with
// the message when they could not be written; nothing on disk is then changed.
bool SalvaVideoSuFile(const std::filesystem::path& cartella, const std::string& nome, const ColonneVideo& v,
                      bool testataDalVecchio, std::optional<Messaggio>& avviso);
// The refusal of a new name that is the current system's.
Messaggio AvvisoNomeInUso(const std::string& nome);

// The random winning numbers of the check ("Inser."): the fixed numbers of
// the forecast first when `capogiochi`, then numbers in play drawn until five
// (or every number in play) are marked.  `vincenti` is cleared first.
void EstraiVincentiVideo(const std::array<int32_t, 51>& stati, bool capogiochi, std::mt19937& generatore,
                         std::array<int32_t, 51>& vincenti);

// A number n (1..50) of the viewer's number panel: `azione` 1 marks it (a
// key), 2 unmarks it (a key), 5 toggles it (the mouse); at most five are
// marked (1).  In an edit (`spoglio` false) the marking keys toggle and the
// unmarking key does nothing; in the check a toggle also clears a number
// shown but not counted (2).  False when the gesture is none of the mode's
// (the unmarking key in an edit, a number outside 1..50).
bool SegnaNumeroPannello(std::array<int32_t, 51>& segni, int n, int azione, bool spoglio);
