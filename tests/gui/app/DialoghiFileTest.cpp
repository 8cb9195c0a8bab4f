// The program's file dialogs: where they open, and the folder they offer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <filesystem>
#include <functional>

#include "core/printing/DideVazer.h"
#include "core/program/Programma.h"
#include "gui/app/Dialoghi.h"
#include "gui/app/Geometria.h"
#include "gui/printing/AnteprimaPagine.h"
#include "gui/printing/F_Anteprima.h"
#include "gui/printing/Stampanti.h"
#include "gui/system/ImportaDaTesto.h"
#include "support/CartellaProva.h"
#include "support/DomandeProva.h"
#include "support/QuandoModale.h"
#include "support/RispostaFile.h"

namespace {

struct DialoghiFile : ::testing::Test {
    CartellaProva c;
    Programma p{c.Percorso(), 1000};
    DomandeProva domande;
    void SetUp() override { p.Stampa.StampanteCorrente = StampantePdf; }
};

// The frame of the next file dialog as it shows; the dialog is then cancelled.
struct DoveSiApre {
    DoveSiApre() {
        QuandoAperta("DialogoFile", [this](QWidget* d) {
            cornice = d->frameGeometry();
            schermo = d->screen()->availableGeometry();
            // The window that owns it: the report's preview for its PDF.
            if (d->parentWidget()) {
                report = d->parentWidget()->window()->frameGeometry();
                proprietario = d->parentWidget()->window()->objectName().toStdString();
            }
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
    }
    QRect cornice, schermo;
    QRect report;  // its owner's frame
    std::string proprietario;
};

// The frame a window wears on the screen: a child of the MDI area its sub-window's.
QRect CorniceSulloSchermo(QWidget* w) {
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return QRect(sotto->mapToGlobal(QPoint(0, 0)), sotto->size());
    return w->frameGeometry();
}

}  // namespace

// Every file dialog opens centred over the window it serves, frame and all:
// a window inside the main window's area (not the main window), a dialog of
// its own, a print preview; a window at the screen's corner gets its dialog
// wholly on the screen.
TEST_F(DialoghiFile, OgniDialogoSiApreAlCentroDellaFinestraCheServe) {
    QWidget principale;
    principale.setWindowTitle("Quintastella");
    auto* area = new QMdiArea(&principale);
    principale.setGeometry(QApplication::primaryScreen()->availableGeometry());
    area->setGeometry(principale.rect());
    auto* statistica = new QWidget;
    QMdiSubWindow* sotto = area->addSubWindow(statistica);
    // Off the main window's centre, where the dialog still fits on the screen.
    sotto->setGeometry(area->width() / 2 - 200, area->height() / 2 - 10, 280, 200);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));

    ImportaDaTesto importa(p, domande, {}, &principale);
    importa.show();
    importa.move(importa.screen()->availableGeometry().center() - QPoint(150, 80));
    AnteprimaPagine anteprima(p, domande, false);
    cPrinterPreview& r = anteprima.Preview();
    r.StartDoc();
    r.ScaleMode(0, 0, 210, 297);
    r.DrawText(30, 40, 150, 60, "UNO", 256);
    r.EndDoc();
    r.ShowReport();
    anteprima.show();
    QWidget angolo;
    angolo.setGeometry(QRect(QApplication::primaryScreen()->availableGeometry().topLeft(), QSize(120, 90)));
    angolo.show();

    // A report's preview, opened from the window in the area: its PDF asks over
    // the preview, not over the window hidden under it.
    auto stampaDalReport = [&] {
        MotoreReport report(p, domande, statistica);
        DideVazer& m = report.Motore();
        m.Anteprima(true);
        m.PrintLeft(20, 10, "Riga");
        report.Ospite().Preparata = [&](F_Anteprima& f) {
            QTimer::singleShot(0, &f, [&f] {
                f.findChild<QAction*>("PaginaCorrente")->trigger();
                f.reject();
            });
        };
        m.EndDoc();
    };

    struct Caso {
        const char* famiglia;
        QWidget* servita;  // none: the report's preview
        std::function<void()> apri;
    };
    const std::string file = (c / "sistema.txt").string();
    const Caso casi[] = {
        {"salvataggio da una finestra dell'area", statistica,
         [&] {
             ScegliFile(p, statistica, 2, "Salva ", "quv0", "File testo (*.txt)",
                        QString::fromStdString(c.Percorso().string()));
         }},
        {"apertura dell'importazione", &importa, [&] { importa.findChild<QPushButton*>("ComApriTesto")->click(); }},
        {"PDF dell'anteprima", &anteprima, [&] { anteprima.findChild<QAction*>("StampaTutto")->trigger(); }},
        {"PDF dell'anteprima di un report", nullptr, stampaDalReport},
        {"salvataggio del sistema", &principale, [&] { ScegliFileColonne(&principale, false, "Salva ", "quv0", p); }},
        {"scelta di una cartella", &angolo, [&] { ScegliCartella(&angolo, "Scegli la cartella", QDir::homePath()); }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.famiglia);
        DoveSiApre dove;
        k.apri();
        ASSERT_TRUE(dove.cornice.isValid());
        EXPECT_TRUE(dove.schermo.contains(dove.cornice));
        if (k.servita == &angolo) continue;
        // Centred over it, as far as the screen lets: a window partly off the
        // screen gets its dialog moved on as little as needed.
        if (!k.servita) {
            EXPECT_EQ(dove.proprietario, "F_Anteprima");
        }
        const QPoint sopra = k.servita ? CorniceSulloSchermo(k.servita).center() : dove.report.center();
        const QSize d = dove.cornice.size();
        const QPoint centro =
            QRect(EntroArea(QRect(sopra - QPoint(d.width() / 2, d.height() / 2), d), dove.schermo), d).center();
        EXPECT_LE((dove.cornice.center() - centro).manhattanLength(), 2)
            << dove.cornice.center().x() << "," << dove.cornice.center().y() << " / " << centro.x() << ","
            << centro.y();
    }
    EXPECT_TRUE(domande.chieste.empty());
}

// A PDF that could not be written leaves the folder it was asked in: the next
// PDF dialog offers the last folder a PDF went to.
TEST_F(DialoghiFile, DopoUnPdfNonScrittoSiRiproponeLUltimaCartellaRiuscita) {
    std::filesystem::create_directories(c / "stampe");
    const std::string riuscita = std::filesystem::canonical(c / "stampe").string();
    auto stampa = [&](const std::string& file) {
        ContaDialoghiFile conta(file);
        MotoreReport report(p, domande, nullptr);
        DideVazer& m = report.Motore();
        m.PrintLeft(30, 40, "TITOLO");
        m.EndDoc();
        EXPECT_EQ(conta.Aperti(), 1);
        return conta.cartelle.empty() ? std::string() : conta.cartelle[0];
    };
    stampa(riuscita + "/uno.pdf");
    ASSERT_TRUE(std::filesystem::exists(riuscita + "/uno.pdf"));
    EXPECT_EQ(stampa((c / "manca/due.pdf").string()), riuscita);
    ASSERT_EQ(domande.chieste.size(), 1u);
    EXPECT_EQ(domande.chieste[0].Titolo, "Stampa non eseguita:");
    EXPECT_TRUE(domande.chieste[0].Errore);  // shown with the error picture
    EXPECT_EQ(stampa(riuscita + "/tre.pdf"), riuscita);
    EXPECT_TRUE(std::filesystem::exists(riuscita + "/tre.pdf"));
}

// The file dialog's dates and sizes are Italian on a machine of any locale
// (the tests run under LC_ALL=C): "27/12/26 14:30", never "27 Dec 2026".
TEST_F(DialoghiFile, LeDateELeMisureDelDialogoSonoInItaliano) {
    const QString file = QString::fromStdString((c / "sistema.txt").string());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1234, 'x'));
    }
    const QDateTime quando(QDate(2026, 12, 27), QTime(14, 30));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    QString data, misura;
    QuandoAperta("DialogoFile", [&](QWidget* d) {
        auto* elenco = d->findChild<QTreeView*>("treeView");
        auto* dialogo = qobject_cast<QFileDialog*>(d);
        if (elenco && dialogo) {
            QAbstractItemModel* m = elenco->model();
            auto riga = [&]() -> QModelIndex {
                const QModelIndex radice = elenco->rootIndex();
                for (int r = 0; r < m->rowCount(radice); ++r)
                    if (m->index(r, 0, radice).data().toString() == "sistema.txt") return m->index(r, 0, radice);
                return {};
            };
            (void)QTest::qWaitFor([&] { return riga().isValid(); }, 5000);
            const QModelIndex i = riga();
            if (i.isValid()) {
                misura = i.siblingAtColumn(1).data().toString();
                data = i.siblingAtColumn(3).data().toString();
            }
        }
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    ScegliFile(p, nullptr, 1, "Apri", {}, "File testo (*.txt)", QString::fromStdString(c.Percorso().string()));
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(data.toStdString(), italiano.toString(quando, QLocale::ShortFormat).toStdString());
    EXPECT_EQ(data.toStdString(), "27/12/26 14:30");
    EXPECT_EQ(misura.toStdString(), italiano.formattedDataSize(1234).toStdString());
    EXPECT_TRUE(misura.contains(',')) << misura.toStdString();
}
