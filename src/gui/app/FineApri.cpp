/*
 * Keeps the user informed during a transfer of columns that runs on the same thread as the
 * windows. Inizia shows the window, marks the transfer as running in p_.Sistema and filters the
 * whole application's input. The transfer then calls the function from Avanzamento, which lets
 * "Annulla" be heard and carries its answer back through ProseguiCaricamento. Termina must follow,
 * since closeEvent refuses while CaricamentoInCorso holds.
 */
#include "gui/app/FineApri.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program/Programma.h"
#include "core/system/EventiSistema.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/Geometria.h"
#include "gui/app/FinestraPrincipale.h"

namespace {
// The left edge is kept in this slot and the top in the next, so 66 is taken too.
constexpr int SlotPosizione = 65;
}

FineApri::FineApri(FinestraPrincipale& principale)
    : p_(principale.Stato()), principale_(principale), annulla_(new QPushButton("Annulla", this)) {
    setObjectName("FineApri");
    // Closing must not delete the object: its owner may hold it as a local variable and still
    // calls it afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* cornice = new QGroupBox(this);
    cornice->setObjectName("Frame1");
    auto* colonna = new QVBoxLayout(cornice);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(cornice);
        l->setObjectName(QString("LabCarSal_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        colonna->addWidget(l);
        righe_[i] = l;
    }
    annulla_->setObjectName("CommAnn");
    annulla_->setMinimumWidth(DaTwip(1215));
    connect(annulla_, &QPushButton::clicked, this, [this] { CaricamentoAnnullato(p_.Sistema); });
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(cornice);
    tutto->addWidget(annulla_, 0, Qt::AlignHCenter);
    setMinimumSize(DaTwip(4800), DaTwip(2700));
}

FineApri::~FineApri() {
    // Repeats the first two steps of Termina, for a window destroyed without it: a filter left on
    // would go on swallowing input.
    qApp->removeEventFilter(this);
    CaricamentoFinito(p_.Sistema);
    // The frame the MDI area gave this window goes with it.
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        setParent(nullptr);
        sotto->deleteLater();
    }
}

void FineApri::Inizia(const std::string& nomeSistema, int64_t totale) {
    // Set before the transfer starts, so that an earlier "Annulla" does not stop this one at its
    // first count.
    CaricamentoDaProseguire(p_.Sistema);
    const QString nome = QString::fromStdString(nomeSistema);
    setWindowTitle("Carica sistema = " + nome + ".cna");
    righe_[0]->setText("Salvataggio sistema \n" + nome + "\n ATTENDI");
    righe_[1]->setText(QString::number(totale));
    righe_[2]->clear();
    principale_.MostraFiglia(this);
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The owner of this window ends it, not the frame's close box.
        sotto->setAttribute(Qt::WA_DeleteOnClose, false);
        sotto->resize(sotto->sizeHint());
    }
    // Only after MostraFiglia: the parent is then the area's frame, and that is what has to move.
    PrendiPosizione(this, p_.Impostazioni, SlotPosizione);
    // Painted at once, because the event loop may not run again before the first count arrives.
    repaint();
    CaricamentoIniziato(p_.Sistema);
    qApp->installEventFilter(this);
}

::Avanzamento FineApri::Avanzamento() {
    // The function holds `this`, so the window must outlive the transfer.
    return [this](int64_t fatto, int64_t) {
        righe_[2]->setText(QString::number(fatto));
        // Looked at twice: here a cancel already given stops without running more events, and
        // below one clicked during processEvents stops at this same count.
        if (!p_.Sistema.ProseguiCaricamento) return false;
        QCoreApplication::processEvents();
        return p_.Sistema.ProseguiCaricamento;
    };
}

void FineApri::Termina() {
    // The order matters: the running mark is cleared before the close, which closeEvent would
    // otherwise ignore, and a waiting exit is resumed last.
    qApp->removeEventFilter(this);
    CaricamentoFinito(p_.Sistema);
    ChiudiFinestra(this);
    principale_.TrasferimentoTerminato();
}

bool FineApri::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu: {
        // Events reach a window's widgets through the window itself: only
        // the widgets are sorted out.
        auto* w = qobject_cast<QWidget*>(oggetto);
        if (!w) return false;
        // The frame counts as part of this window, so its title bar still answers the mouse.
        QWidget* cornice = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
        if (w == cornice || cornice->isAncestorOf(w)) return false;
        // An accepted override keeps the menu shortcuts from firing.
        evento->accept();
        return true;
    }
    // Painting, timers and the rest pass, so the other windows still redraw.
    default:
        return false;
    }
}

void FineApri::closeEvent(QCloseEvent* evento) {
    if (p_.Sistema.CaricamentoInCorso) {
        evento->ignore();
        return;
    }
    SalvaPosizione(this, p_.Impostazioni, SlotPosizione);
    evento->accept();
}
