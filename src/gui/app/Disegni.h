// Pictures the shell draws itself: the message dialog's three pictures and its
// icon, the program's icon and the toolbar's button pictures.  Drawn with
// QPainter so that the program ships no image files of other origin.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string_view>

// 32 x 32 pictures of the message dialog: 0 a yellow question mark, 1 a red
// exclamation mark, 2 a skull and crossbones.
QPixmap ImmagineAvviso(int quale);
// The message dialog's icon: a speech balloon holding a blue question mark.
QIcon IconaAvviso();
// The program's picture: a five-pointed star over a ball.
QPixmap ImmagineProgramma(int lato);
// A toolbar picture: a rounded tile of colour `colore` with a short sign.
QIcon IconaPulsante(const QString& segno, const QColor& colore);
// A toolbar button's picture, by its key ("SviluppaLeColonne"): a window that
// offers the same command shows the same picture.
QIcon IconaDellaBarra(std::string_view chiave);
// The pictures of commands several windows offer, the same in every window
// (one picture a command; none is a picture of the file dialog):
// "Impostazione di ricerca dell'archivio",
QIcon IconaRicercaArchivio();
// "Anteprima di Stampa" (opens the print preview),
QIcon IconaAnteprimaStampa();
// "Exporta in Excel",
QIcon IconaEsportaExcel();
// "Salva in TXT",
QIcon IconaSalvaTesto();
// a preview's "Stampa" (every page) and "Stampa pagina" (the page shown).
QIcon IconaStampa();
QIcon IconaStampaPagina();
