#include "gui/app/Dialoghi.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QUrl>

#include "core/app/Programma.h"
#include "core/app/TestoFile.h"
#include "gui/app/Quintastella.h"

void ScegliFile(Programma& p, QWidget* proprietario, int modo, const QString& titolo,
                const QString& nomePredefinito, const QString& filtro, const QString& cartellaIniziale,
                const QString& estensione) {
    QFileDialog dialogo(proprietario, titolo, cartellaIniziale, filtro);
    dialogo.setObjectName("DialogoFile");
    const bool apri = modo == 1;
    dialogo.setAcceptMode(apri ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogo.setFileMode(apri ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!estensione.isEmpty()) dialogo.setDefaultSuffix(estensione);
    if (!nomePredefinito.isEmpty()) dialogo.selectFile(QDir(cartellaIniziale).filePath(nomePredefinito));
    p.PercorsoScelto.clear();
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    p.PercorsoScelto = QDir::toNativeSeparators(dialogo.selectedFiles().constFirst()).toStdString();
}

QString ScegliSfondo(Programma& p, QWidget* proprietario) {
    const std::string precedente = p.PercorsoScelto;
    ScegliFile(p, proprietario, 1, "Apri", {}, "Immagini (*.jpg *.tif *.bmp *.ico *.gif)",
               QString::fromStdString(p.Cartella.string()));
    const QString scelto = QString::fromStdString(p.PercorsoScelto);
    p.PercorsoScelto = precedente;  // this dialog leaves PercorsoScelto alone
    if (scelto.isEmpty()) return {};
    try {
        ScrittoreTesto().Testo(scelto.toStdString()).Salva(p.Percorso("nebu/foto.txt"));
    } catch (const ErroreScrittura&) {
        // The picture still shows this time; it is only not remembered.
    }
    return scelto;
}

void ImpostaStampante(QWidget* proprietario) {
    QPrinter stampante;
    QPageSetupDialog dialogo(&stampante, proprietario);
    dialogo.setObjectName("ImpostaStampante");
    dialogo.exec();
}

void ApriDocumento(QWidget* /*proprietario*/, const QString& destinazione) {
    const QString t = destinazione.trimmed();
    if (t.isEmpty()) return;
    QUrl url = QUrl::fromUserInput(t, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (t.startsWith("www.", Qt::CaseInsensitive)) url = QUrl("http://" + t);
    const QString schema = url.scheme().toLower();
    if (schema != "http" && schema != "https" && schema != "mailto" && schema != "file") return;
    QDesktopServices::openUrl(url);
}

void PortaCursoreSu(QWidget* pulsante) {
    if (!pulsante) return;
    QCursor::setPos(pulsante->mapToGlobal(QPoint(pulsante->width() / 2, pulsante->height() / 2)));
}

void PortaCursoreSviluppa(Quintastella& principale) {
    QWidget* pronostico = principale.Area()->findChild<QWidget*>("Pronostico");
    PortaCursoreSu(pronostico ? pronostico->findChild<QWidget*>("CalcSviluppo_0") : nullptr);
}
