/*
 * Reads a picture path from a settings file, tiles that picture over a canvas as large as the
 * window's screen and hands the result to the main window. TileMDI is the entry and reads the path
 * again on each call, so a changed file takes effect at the next one.
 */
#include "gui/program/Sfondo.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QScreen>

#include "core/program/ProcedureStatoProgramma.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "gui/app/FiguraFile.h"
#include "gui/app/Forum.h"
#include "gui/program/Quintastella.h"

namespace {

QString PercorsoSfondo(const Programma& p) {
    std::string byte;
    if (!LeggiByteFile(p.Percorso("nebu/foto.txt"), byte, MassimoImpostazioni) || byte.empty()) return {};
    LettoreTesto l(std::move(byte), "nebu/foto.txt");
    try {
        return QString::fromStdString(l.Riga()).trimmed();
    } catch (const ErroreLettura&) {
        return {};
    }
}

}  // namespace

QList<QPoint> PosizioniTessere(QSize tessera, QSize tela) {
    QList<QPoint> posizioni;
    // A tile without width or height would never advance the loops; with no positions,
    // TelaPiastrellata returns the plain dark canvas.
    if (tessera.width() <= 0 || tessera.height() <= 0) return posizioni;
    // Both bounds are inclusive: a tile 100 wide on a canvas of 300 gives x = 0, 100, 200 and 300,
    // the last wholly outside.
    for (int x = 0; x <= tela.width(); x += tessera.width())
        for (int y = 0; y <= tela.height(); y += tessera.height()) posizioni << QPoint(x, y);
    return posizioni;
}

QImage TelaPiastrellata(const QImage& tessera, QSize tela) {
    QImage immagine(tela, QImage::Format_RGB32);
    immagine.fill(QApplication::palette().color(QPalette::Dark));
    QPainter pittore(&immagine);
    for (const QPoint& pt : PosizioniTessere(tessera.size(), tela)) pittore.drawImage(pt, tessera);
    return immagine;
}

void APartenza::TileMDI() {
    const QString percorso = PercorsoSfondo(principale_.Stato());
    if (percorso.isEmpty()) return;
    if (caricata_) {
        Costruisci(percorso);
        return;
    }
    // Set before processEvents, so a call nested in it rebuilds directly and opens no second
    // notice.
    caricata_ = true;
    Programma& p = principale_.Stato();
    // The first build: the about box tells the user to wait meanwhile.
    PassaParametro(p, 12345);
    Forum attesa(p, &principale_);
    attesa.ComeAttesa();
    attesa.show();
    // Lets the notice appear before Costruisci occupies the thread.
    QApplication::processEvents();
    Costruisci(percorso);
    PassaParametro(p, 0);
    attesa.close();
}

void APartenza::Costruisci(const QString& percorso) {
    const QScreen* schermo = principale_.screen();
    const QSize tela = schermo ? schermo->geometry().size() : QSize(1024, 768);
    principale_.ImpostaSfondo(TelaPiastrellata(ImmagineDaFile(percorso.toStdString()), tela));
}
