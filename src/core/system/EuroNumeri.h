// Extra numbers of the forecast, cost of a system, slip model.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ImpostazioniVarie;
struct SistemaCorrente;

// Appends " n," for each chosen extra number in ascending order; sets `qualcuno` to 1 when any.
void ElencaEuroNumeri(const SistemaCorrente& s, std::string& testo, int& qualcuno);
// The same list one number a piece (" 3,", " 11,"), for a text that breaks it over lines.
std::vector<std::string> VociEuroNumeri(const SistemaCorrente& s);
int ContaEuroNumeriScelti(const SistemaCorrente& s);
// `estratti` flags (1..12) the winning column's extra numbers.
void ContaEuroNumeriIndovinati(const SistemaCorrente& s, int& scelti, int& indovinati, const std::array<int16_t, 13>& estratti);
// Pairs of extra numbers each column is played with: 1 for 0..2 chosen, else C(k,2).
int32_t CoppieEuroNumeriPer(int scelti);
// CoppieEuroNumeri <- the pairs of the extra numbers chosen in the system.
void CalcolaCoppieEuroNumeri(ImpostazioniVarie& v, const SistemaCorrente& s);

struct PunteggioCoppie {
    int Nessuno = 0, Uno = 0, Due = 0;
};
// With `indovinati` of the `scelti` extra numbers drawn: how many of the pairs
// played hit none, one and both; `indovinati` becomes the number of pairs
// played (C(n,2) for n >= 2, unchanged for n = 0 or 1).
PunteggioCoppie ContaCoppiePerPunti(int& indovinati, int scelti);

// Italian text of an amount in ten-thousandths: "0", ".09", "0,10", "1.234,56".
std::string TestoCosto(int64_t decimillesimi);
// CostoSistemaTesto <- the cost of `colonne` columns.
void CalcolaCostoSistema(SistemaCorrente& s, const ImpostazioniVarie& v, int64_t colonne);

// NomeTaratura from ModelloSchedina, then the panel shape of nebu/<name>.txr
// in the program folder `cartella`.  True when the file holds an item that is
// no number (a short file is no damage); the cells read before it are kept.
bool ScegliModelloSchedina(ImpostazioniVarie& v, const std::filesystem::path& cartella);
// Deletes the file chosen in the last file dialog (`percorso`, none when
// empty); errors are ignored.
void EliminaFileScelto(const std::string& percorso);
