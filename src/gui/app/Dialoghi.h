// Thin layers over the desktop's dialogs and services, shared by the whole
// program: file dialogs, the printer set-up, opening a document or web page,
// moving the mouse pointer onto a button.
#pragma once

#include <QString>
#include <string>

class Domande;
class QWidget;
class FinestraPrincipale;
struct Programma;

// The open (modo 1) or save (any other value) dialog; the chosen path, or the
// empty text when the dialog was cancelled, goes to p.PercorsoScelto.  The save
// dialog asks before an existing file is replaced.  `filtro` is in the
// dialogs' form, "File testo (*.txt)"; `estensione` (without point) is added
// to a name typed without one, and when it is empty a saved name takes the
// extension of the filter selected.  The dialog opens in the folder where
// the same filter was last used with success in this run, the first time in
// `cartellaIniziale`: an open dialog keeps its folder at once, a save dialog
// once its caller wrote the file and said so with FileScritto.  Every caller
// returns at once on an empty path.  The dialog opens centred over the window
// of `proprietario`.
void ScegliFile(Programma& p, QWidget* proprietario, int modo, const QString& titolo,
                const QString& nomePredefinito, const QString& filtro, const QString& cartellaIniziale,
                const QString& estensione = {});
// The file chosen in the last save dialog (`file` as PercorsoScelto gave it)
// has been written: its folder is where that dialog's filter opens next.
// Nothing for any other file.
void FileScritto(Programma& p, const std::string& file);
// The folder dialog, opening in `cartella`: the chosen folder, or the empty
// text when the dialog was cancelled.
QString ScegliCartella(QWidget* proprietario, const QString& titolo, const QString& cartella);

// The background picture's open dialog: the chosen path is written as the only
// line of nebu/foto.txt and returned; a cancel writes nothing and returns "".
QString ScegliSfondo(Programma& p, QWidget* proprietario);

// Opens a web address (http, https), an e-mail address (mailto) or a file
// with the desktop's program for it; anything else, and any failure, is
// passed over without a message.
void ApriDocumento(QWidget* proprietario, const QString& destinazione);

// Moves the mouse pointer onto the centre of `pulsante`; nothing when it is null.
void PortaCursoreSu(QWidget* pulsante);
// The pointer onto the develop button CalcSviluppo(0) of the forecast window.
void PortaCursoreSviluppa(FinestraPrincipale& principale);
