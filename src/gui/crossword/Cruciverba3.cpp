/*
 * Runs the schema's development in the window's own thread: Esegui does the work, and its progress
 * callback processes events now and then so that the bar moves and Stop can be clicked. Stop, or a
 * close during the run, just raises fermato_; the callback answers false from then on, and the
 * window closes after the development has returned.
 */
#include "gui/crossword/Cruciverba3.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/crossword/SviluppoCruciverba.h"
#include "core/program/SchemaNelSistema.h"
#include "gui/app/Geometria.h"

Cruciverba3::Cruciverba3(Programma& p, Domande& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), barra_(new QProgressBar(this)), testo_(new QLabel(this)), stop_(new QPushButton("Stop", this)) {
    setObjectName("Cruciverba3");
    setWindowTitle("Sviluppo Cruciverba:");
    barra_->setObjectName("ProgressBar1");
    barra_->setRange(0, 100);
    barra_->setValue(0);
    testo_->setObjectName("Label1");
    testo_->setText(QString::fromStdString("Sviluppo dello schema " + p_.Cruciverba.NomeSchema + "..."));
    stop_->setObjectName("ComStop");
    connect(stop_, &QPushButton::clicked, this, [this] { fermato_ = true; });
    auto* l = new QVBoxLayout(this);
    l->addWidget(testo_);
    l->addWidget(barra_);
    l->addWidget(stop_, 0, Qt::AlignRight);
    setMinimumWidth(DaTwip(6000));
}

void Cruciverba3::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (avviato_) return;
    avviato_ = true;
    // The timer lets the showing finish first; calling Esegui here would hold up showEvent until
    // the development ended.
    QTimer::singleShot(0, this, &Cruciverba3::Esegui);
}

void Cruciverba3::Esegui() {
    inCorso_ = true;
    disegno_.start();
    const EsitoSviluppoSchema esito = SviluppaSchemaNelSistema(p_, d_, [this](int64_t fatti, int64_t totale) {
        // Redrawing at most once in 30 ms keeps a long run from spending its time on events.
        if (disegno_.elapsed() >= 30) {
            // 50 of 200 gives 25; a total of 0 gives 0 instead of a division by zero.
            barra_->setValue(totale > 0 ? static_cast<int>(100 * fatti / totale) : 0);
            testo_->setText(QString("Sistemi di linea sviluppati: %1 di %2").arg(fatti).arg(totale));
            QApplication::processEvents();
            disegno_.restart();
        }
        return !fermato_;
    });
    inCorso_ = false;
    barra_->setValue(100);
    if (esito.Avviso) d_.Avviso(*esito.Avviso);
    if (esito.Interrotto && fermato_)
        AvvisoSemplice(d_, "Sviluppo Cruciverba:", "Sviluppo interrotto:", "nessuna colonna dello schema è stata tenuta.");
    if (esito.Riuscito)
        accept();
    else
        QDialog::reject();
}

void Cruciverba3::reject() {
    // Closing during the run asks it to stop; the window closes when it has.
    if (inCorso_) {
        fermato_ = true;
        return;
    }
    QDialog::reject();
}
