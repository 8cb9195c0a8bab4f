// Shared by the screenshot program and the pictures each subsystem adds to it.
// A subsystem puts its own file in tools/screenshot/ and registers one function:
//     static RegistraFoto registra("archivio", [](ContestoFoto& c) { ... });
// The functions run after the main window's own pictures, in the order of their names.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>

class QWidget;
class Quintastella;
struct Messaggio;
struct Programma;

struct ContestoFoto {
    Programma& programma;
    Quintastella& principale;
    std::filesystem::path cartella;  // the sample program folder
};

// Writes the widget's picture as <name>.png into the output folder.
void Salva(QWidget* w, const QString& nome);
// The message dialog showing `m`, pictured as <name>.png.
void FotografaAvviso(QWidget* proprietario, const QString& nome, const Messaggio& m);

// The help shown for the pictured widget, by F1 and by its help pictures,
// written to the file given to AvviaRegistroAiuto (nothing without it).
void AvviaRegistroAiuto(const QString& file);
void RegistraAiuto(QWidget* w, const QString& nome);

// Fills the column store with the columns of the numbers 1..ultimo in order,
// at most `quante`, and sets the system's counts; the number of columns.
int32_t ColonneDeiNumeri(Programma& p, int ultimo, int32_t quante);

using Fotografo = void (*)(ContestoFoto&);
struct RegistraFoto {
    RegistraFoto(const char* nome, Fotografo fotografo);
};
