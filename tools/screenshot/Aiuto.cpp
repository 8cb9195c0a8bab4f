// The help window at three pages (the start page, the forecast window's page
// opened by F1, a page found through the index), and the record of the help
// each pictured window opens (--aiuto).
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTextStream>
#include <QThread>
#include <memory>

#include "gui/app/Aiuto.h"
#include "gui/program/Quintastella.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "screenshot/Foto.h"

namespace {

std::unique_ptr<QFile> registro;

QString NomeFile(const QUrl& pagina) { return pagina.isEmpty() ? QStringLiteral("-") : QFileInfo(pagina.path()).fileName(); }

// The page the help window shows after `azione` and the length of its text;
// "-" when it did not open.
template <typename Azione>
QString PaginaAperta(FinestraAiuto& aiuto, Azione azione) {
    aiuto.hide();
    azione();
    QApplication::processEvents();
    const QString pagina = aiuto.isVisible() ? QStringLiteral("%1:%2")
                                                   .arg(NomeFile(aiuto.PaginaMostrata()))
                                                   .arg(aiuto.TestoMostrato().trimmed().size())
                                             : QStringLiteral("-");
    aiuto.hide();
    return pagina;
}

void Clic(QWidget* w) {
    const QPointF centro = QRectF(w->rect()).center();
    const QPointF globale = w->mapToGlobal(centro);
    QMouseEvent premuto(QEvent::MouseButtonPress, centro, globale, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent rilasciato(QEvent::MouseButtonRelease, centro, globale, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &premuto);
    QApplication::sendEvent(w, &rilasciato);
}

void PremiF1(QWidget* w) {
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &premuto);
    QApplication::sendEvent(w, &rilasciato);
}

void Fotografa(ContestoFoto& c) {
    Aiuto* aiuto = Aiuto::DelProgramma();
    // Without the compiled help (the build makes the pictures before it) there is nothing to show.
    if (!aiuto || !aiuto->Finestra().Prepara()) return;
    FinestraAiuto& f = aiuto->Finestra();
    f.resize(960, 640);
    // The contents and the index are made on other threads.
    for (int i = 0; i < 500 && (f.Motore()->contentModel()->isCreatingContents() || f.Motore()->indexModel()->rowCount() == 0 ||
                                f.Motore()->indexModel()->isCreatingIndex());
         ++i) {
        QThread::msleep(10);
        QApplication::processEvents();
    }
    QApplication::processEvents();
    aiuto->ApriInizio();
    Salva(&f, "Aiuto_inizio");
    if (Pronostico* pronostico = TrovaPronostico(c.principale)) {
        PremiF1(pronostico);
        Salva(&f, "Aiuto_Pronostico");
    }
    auto* schede = f.findChild<QTabWidget*>("Schede");
    schede->setCurrentIndex(1);
    auto* filtro = f.findChild<QLineEdit*>("FiltroIndice");
    filtro->setText("informazioni");
    QApplication::processEvents();
    f.findChild<QHelpIndexWidget*>("Indice")->activateCurrentItem();
    Salva(&f, "Aiuto_indice");
    filtro->clear();
    schede->setCurrentIndex(0);
    f.hide();
}

RegistraFoto registra("aiuto", Fotografa);

}  // namespace

void AvviaRegistroAiuto(const QString& file) {
    registro = std::make_unique<QFile>(file);
    if (!registro->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) registro.reset();
}

// One line a picture: its name, the window pictured (the window inside a child
// frame; the class name when it has no object name), its help topic (0: none),
// the page F1 opened and the pages its visible help pictures opened, each as
// page:length of the text shown ("-": nothing opened, the window has no page).
void RegistraAiuto(QWidget* w, const QString& nome) {
    if (!registro || nome.startsWith("Aiuto_")) return;
    Aiuto* aiuto = Aiuto::DelProgramma();
    QTextStream riga(registro.get());
    if (!aiuto || !aiuto->Finestra().Prepara()) {
        riga << nome << "\tERRORE\t" << (aiuto ? aiuto->Finestra().Errore() : QString("nessun aiuto")) << "\n";
        return;
    }
    FinestraAiuto& f = aiuto->Finestra();
    const QWidget* finestra = w;
    if (const auto* sotto = qobject_cast<const QMdiSubWindow*>(w); sotto && sotto->widget()) finestra = sotto->widget();
    const QString nomeFinestra = NomeFinestraAiuto(finestra);
    // A window without a page would only show a message: nothing is pressed.
    const bool haPagina = !f.PaginaDi(w).isEmpty();
    riga << nome << "\t" << nomeFinestra << "\t" << ArgomentoAiuto(finestra) << "\t"
         << (haPagina ? PaginaAperta(f, [w] { PremiF1(w); }) : QStringLiteral("-")) << "\t";
    QStringList figure;
    // The help pictures of this window (not those of the child windows inside the main window).
    auto inFiglia = [w](const QWidget* figura) {
        for (const QWidget* x = figura->parentWidget(); x && x != w; x = x->parentWidget())
            if (qobject_cast<const QMdiSubWindow*>(x)) return true;
        return false;
    };
    for (QWidget* figura : w->findChildren<QWidget*>("ImageHelp")) {
        if (!figura->isVisible() || inFiglia(figura)) continue;
        figure << (f.PaginaDi(figura).isEmpty() ? QStringLiteral("-") : PaginaAperta(f, [figura] { Clic(figura); }));
    }
    riga << figure.join(",") << "\n";
    riga.flush();
}
