#include "gui/app/Dialoghi.h"

#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

#include "core/program/ProcedureStatoProgramma.h"
#include "core/program/Programma.h"
#include "core/app/TestoFile.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"

namespace {

// The extension of a filter's first pattern, "txt" for "File testo (*.txt)";
// empty when the pattern names no single extension ("*.*").
QString EstensioneFiltro(const QString& filtro) {
    static const QRegularExpression modello(R"(\*\.([A-Za-z0-9]+)\b)");
    const QRegularExpressionMatch m = modello.match(filtro);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The file dialog's list in the program's locale: the file model writes the
// dates and sizes in the machine's, whatever the program's.
class ElencoInItaliano : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int ruolo) const override {
        const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (file && ruolo == Qt::DisplayRole && (indice.column() == 1 || indice.column() == 3)) {
            const QModelIndex origine = mapToSource(indice);
            if (indice.column() == 3) return QLocale().toString(file->lastModified(origine), QLocale::ShortFormat);
            if (!file->isDir(origine)) return QLocale().formattedDataSize(file->size(origine));
        }
        return QIdentityProxyModel::data(indice, ruolo);
    }
};

// What every file dialog of the program shares: the program's own dialog (in
// Italian, laid out as below) centred over the window it serves.
void PreparaDialogo(QFileDialog& dialogo, QWidget* proprietario) {
    dialogo.setObjectName("DialogoFile");
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new ElencoInItaliano(&dialogo));
    // The columns of size, kind and date take the width of their headings and
    // their widest entry, the name what is left, so that none is cut.
    if (auto* elenco = dialogo.findChild<QTreeView*>("treeView")) {
        QHeaderView* colonne = elenco->header();
        colonne->setStretchLastSection(false);
        colonne->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < colonne->count(); ++c) colonne->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    CentraSullaFinestraServita(&dialogo, proprietario);
}

}  // namespace

void ScegliFile(Programma& p, QWidget* proprietario, int modo, const QString& titolo,
                const QString& nomePredefinito, const QString& filtro, const QString& cartellaIniziale,
                const QString& estensione) {
    // A filter used before in this run opens where it was last used.
    const auto usata = p.CartellePerFiltro.find(filtro.toStdString());
    const QString cartella =
        usata != p.CartellePerFiltro.end() ? QString::fromStdString(usata->second) : cartellaIniziale;
    QFileDialog dialogo(proprietario, titolo, cartella, filtro);
    const bool apri = modo == 1;
    dialogo.setAcceptMode(apri ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogo.setFileMode(apri ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!estensione.isEmpty()) {
        dialogo.setDefaultSuffix(estensione);
    } else if (!apri) {
        // A name saved without an extension takes the selected filter's, so
        // that the same filter shows the file again; the replace question
        // is then asked of that name.
        dialogo.setDefaultSuffix(EstensioneFiltro(dialogo.selectedNameFilter()));
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                         [&dialogo](const QString& scelto) { dialogo.setDefaultSuffix(EstensioneFiltro(scelto)); });
    }
    PreparaDialogo(dialogo, proprietario);
    if (!nomePredefinito.isEmpty()) dialogo.selectFile(QDir(cartella).filePath(nomePredefinito));
    NessunPercorsoScelto(p);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    const QString scelto = dialogo.selectedFiles().constFirst();
    ScegliPercorso(p, QDir::toNativeSeparators(scelto).toStdString());
    // A folder that a save went wrong in is not offered again: a save dialog's
    // folder is kept once the file is written there.
    if (apri) {
        FileApertoNellaCartella(p, filtro.toStdString(), QFileInfo(scelto).absolutePath().toStdString());
    } else {
        FileDaScrivereScelto(p, filtro.toStdString());
    }
}

void FileScritto(Programma& p, const std::string& file) {
    if (file.empty() || file != p.FileDaScrivere) return;
    const QString percorso = QDir::fromNativeSeparators(QString::fromStdString(file));
    FileDaScrivereScritto(p, QFileInfo(percorso).absolutePath().toStdString());
}

QString ScegliCartella(QWidget* proprietario, const QString& titolo, const QString& cartella) {
    QFileDialog dialogo(proprietario, titolo, cartella);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    PreparaDialogo(dialogo, proprietario);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

QString ScegliSfondo(Programma& p, QWidget* proprietario) {
    const std::string precedente = p.PercorsoScelto;
    ScegliFile(p, proprietario, 1, "Apri", {}, "Immagini (*.jpg *.tif *.bmp *.ico *.gif)",
               QString::fromStdString(p.Cartella.string()));
    const QString scelto = QString::fromStdString(p.PercorsoScelto);
    ScegliPercorso(p, precedente);  // this dialog leaves PercorsoScelto alone
    if (scelto.isEmpty()) return {};
    try {
        ScrittoreTesto().Testo(scelto.toStdString()).Salva(p.Percorso("nebu/foto.txt"));
    } catch (const ErroreScrittura&) {
        // The picture still shows this time; it is only not remembered.
    }
    return scelto;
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

void PortaCursoreSviluppa(FinestraPrincipale& principale) {
    QWidget* pronostico = principale.Area()->findChild<QWidget*>("Pronostico");
    PortaCursoreSu(pronostico ? pronostico->findChild<QWidget*>("CalcSviluppo_0") : nullptr);
}
