// The text-fit check: what it finds in small windows made to show each kind
// of fault, and every window of the screenshot program run through it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <map>
#include <vector>
#include <memory>

#include "VerificaTesti.h"
#include "gui/app/Geometria.h"

namespace {

class Scritta : public QWidget {
public:
    using QWidget::QWidget;
    QString testo;
    QPoint dove;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.drawText(dove, testo);
    }
};

// The kinds found in the window `prepara` fills (its window title "Prova").
std::string Generi(const std::function<void(QDialog&)>& prepara) {
    QDialog w;
    w.setObjectName("prova");
    w.setWindowTitle("Prova");
    w.resize(400, 300);
    prepara(w);
    w.show();
    QApplication::processEvents();
    QStringList generi;
    for (const QString& riga : VerificaTesti(&w, "prova")) generi << riga.section('\t', 1, 1) + ' ' + riga.section('\t', 3, 3);
    return generi.join(", ").toStdString();
}

template <class W>
W* Figlio(QWidget* genitore, const char* nome, QRect dove) {
    auto* w = new W(genitore);
    w->setObjectName(nome);
    w->setGeometry(dove);
    return w;
}

}  // namespace

TEST(VerificaTesti, TrovaOgniGenereDiDifettoENullaDoveTuttoEntra) {
    struct Caso {
        const char* nome;
        std::function<void(QDialog&)> prepara;
        const char* attesi;
    };
    const QString lunga = "Condizioni sul sistema in corso:";
    const Caso casi[] = {
        {"all fits",
         [&](QDialog& w) {
             Figlio<QLabel>(&w, "Etichetta", {10, 10, 300, 20})->setText(lunga);
             Figlio<QPushButton>(&w, "Pulsante", {10, 40, 120, 26})->setText("Chiudi");
             Figlio<QCheckBox>(&w, "Spunta", {10, 70, 200, 20})->setText("Tutti");
             auto* t = Figlio<QTableWidget>(&w, "Tabella", {10, 100, 300, 150});
             t->setRowCount(3);
             t->setColumnCount(2);
             t->setItem(0, 0, new QTableWidgetItem("1"));
             t->setHorizontalHeaderLabels({"A", "B"});
         },
         ""},
        {"label cut",
         [&](QDialog& w) { Figlio<QLabel>(&w, "Etichetta", {10, 10, 60, 20})->setText(lunga); },
         "prova/Etichetta testo"},
        {"label cut in height",
         [&](QDialog& w) { Figlio<QLabel>(&w, "Etichetta", {10, 10, 300, 6})->setText("Bassa"); },
         "prova/Etichetta testo"},
        {"elided text",
         [&](QDialog& w) { Figlio<QLabel>(&w, "Etichetta", {10, 10, 300, 20})->setText(QString("425") + QChar(0x2026)); },
         "prova/Etichetta testo"},
        {"button cut",
         [&](QDialog& w) { Figlio<QPushButton>(&w, "Pulsante", {10, 10, 40, 26})->setText("Dimensioni"); },
         "prova/Pulsante testo"},
        {"tick box cut",
         [&](QDialog& w) { Figlio<QCheckBox>(&w, "Spunta", {10, 10, 60, 20})->setText("Dimensioni"); },
         "prova/Spunta testo"},
        {"cell and header cut",
         [&](QDialog& w) {
             auto* t = Figlio<QTableWidget>(&w, "Tabella", {10, 10, 300, 200});
             t->setRowCount(2);
             t->setColumnCount(1);
             t->setColumnWidth(0, 30);
             t->setItem(1, 0, new QTableWidgetItem("3665277"));
             t->setHorizontalHeaderLabels({"Numeri Indovinati"});
         },
         "prova/Tabella testo, prova/Tabella/QHeaderView testo"},
        {"small table that scrolls",
         [&](QDialog& w) {
             auto* t = Figlio<QTableWidget>(&w, "Tabella", {10, 10, 300, 120});
             t->setRowCount(12);
             t->setColumnCount(1);
         },
         "prova/Tabella scorre"},
        {"widget past its parent's edge",
         [&](QDialog& w) { Figlio<QPushButton>(&w, "Pulsante", {380, 10, 60, 26}); },
         "prova/Pulsante fuori"},
        {"a page a window scrolls by hand is no widget past its container",
         [&](QDialog& w) {
             auto* contenitore = Figlio<QWidget>(&w, "Contenitore", {10, 10, 200, 100});
             contenitore->setProperty(ProprietaScorreAMano, true);
             Figlio<QWidget>(contenitore, "Pagina", {5, 5, 600, 900});
         },
         ""},
        {"overlapping texts",
         [&](QDialog& w) {
             Figlio<QLabel>(&w, "Sotto", {10, 10, 200, 20})->setText("Euronumeri");
             Figlio<QLabel>(&w, "Sopra", {30, 12, 200, 20})->setText("Convalida");
         },
         "prova/Sotto sovrapposto"},
        {"panel over a text",
         [&](QDialog& w) {
             Figlio<QLabel>(&w, "Prezzo", {10, 10, 200, 20})->setText("€ 0,75");
             auto* pannello = Figlio<QWidget>(&w, "Colori", {5, 5, 100, 40});
             pannello->setAutoFillBackground(true);
         },
         "prova/Prezzo sovrapposto"},
        {"opaque group box over a text",
         [&](QDialog& w) {
             Figlio<QLabel>(&w, "Costo", {10, 60, 200, 20})->setText("€ 0,75");
             auto* pannello = Figlio<QGroupBox>(&w, "Colori", {5, 5, 150, 90});
             pannello->setTitle("Colori:");
             pannello->setAutoFillBackground(true);
         },
         "prova/Costo sovrapposto"},
        {"caption cut",
         [&](QDialog& w) {
             w.setWindowTitle("Esporta statistiche dei numeri nel Pronostico: una caption lunga davvero");
             w.setFixedWidth(200);
         },
         "prova titolo"},
        // Widths at which the default window manager of the real-window tests
        // cuts this caption (340) and shows it whole (400), the window's size
        // fixed or not: its title bar offers every button and draws in the
        // desktop's face.
        {"caption the window manager cuts",
         [&](QDialog& w) {
             w.setWindowTitle("Inserisci Matrici Sistemi e Col. Vincenti:");
             w.setFixedWidth(340);
         },
         "prova titolo"},
        {"caption the window manager cuts, resizable",
         [&](QDialog& w) {
             w.setWindowTitle("Inserisci Matrici Sistemi e Col. Vincenti:");
             w.resize(340, 300);
         },
         "prova titolo"},
        {"caption the window manager shows whole",
         [&](QDialog& w) {
             w.setWindowTitle("Inserisci Matrici Sistemi e Col. Vincenti:");
             w.setFixedWidth(400);
         },
         ""},
        {"entry under an expanded entry of a tree cut",
         [&](QDialog& w) {
             auto* t = Figlio<QTreeWidget>(&w, "Albero", {10, 10, 200, 200});
             t->setHeaderHidden(true);
             auto* capitolo = new QTreeWidgetItem(t, {"Condizioni"});
             new QTreeWidgetItem(capitolo, {"Consecutivi, simmetrie, interruzioni e sequenze"});
             capitolo->setExpanded(true);
         },
         "prova/Albero testo"},
        {"chart text past its edge",
         [&](QDialog& w) {
             auto* s = Figlio<Scritta>(&w, "Grafico", {10, 10, 100, 100});
             s->testo = "100000";
             s->dove = QPoint(80, 50);
         },
         "prova/Grafico grafico"},
    };
    for (const Caso& c : casi) EXPECT_EQ(Generi(c.prepara), std::string(c.attesi)) << c.nome;
}

namespace {

// A fault line without its pixel figures and with its digits as '#', so that
// a date or a count the sample state shows does not make a new fault.
QString Chiave(const QString& riga) {
    QString k = riga.section('\t', 0, 3);
    k.replace(QRegularExpression("[0-9]"), "#");
    return k;
}

QStringList Righe(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList righe;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString r = in.readLine();
        if (!r.trimmed().isEmpty() && !r.startsWith('#')) righe << r;
    }
    return righe;
}

// Runs the screenshot program into `cartella` with `opzione` writing `file`.
::testing::AssertionResult Fotografa(const QTemporaryDir& cartella, const char* opzione, const QString& file,
                                     const QStringList& altre = {}) {
    if (!cartella.isValid()) return ::testing::AssertionFailure() << "no temporary folder";
    QProcess foto;
    foto.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    foto.start(QS_SCREENSHOT, QStringList{cartella.filePath("png"), opzione, file} + altre);
    if (!foto.waitForFinished(300'000)) return ::testing::AssertionFailure() << "the screenshot program did not end";
    if (foto.exitStatus() != QProcess::NormalExit || foto.exitCode() != 0)
        return ::testing::AssertionFailure() << "the screenshot program failed: " << foto.exitCode();
    return ::testing::AssertionSuccess();
}

}  // namespace

// Every picture of the screenshot program, run through the check: each fault
// not in the list of those still known fails the test, and so does a listed
// fault that is gone (the list is kept exact).
TEST(VerificaTesti, OgniFinestraDelleFotografieHaITestiCheEntrano) {
    QTemporaryDir cartella;
    const QString difetti = cartella.filePath("difetti.txt");
    ASSERT_TRUE(Fotografa(cartella, "--testi", difetti));

    QStringList attese;
    for (const QString& r : Righe(QS_TESTI_ATTESI)) attese << Chiave(r);
    QStringList nuovi, trovate;
    for (const QString& r : Righe(difetti)) {
        trovate << Chiave(r);
        if (!attese.contains(Chiave(r))) nuovi << r;
    }
    QStringList spariti;
    for (const QString& k : attese)
        if (!trovate.contains(k)) spariti << k;
    EXPECT_TRUE(nuovi.isEmpty()) << nuovi.size() << " texts that do not fit:\n" << nuovi.join('\n').toStdString();
    EXPECT_TRUE(spariti.isEmpty()) << spariti.size() << " listed faults that are gone (take them off "
                                   << QS_TESTI_ATTESI << "):\n" << spariti.join('\n').toStdString();
}

namespace {

// Wordings (lower case) that different windows give to one command, each with
// the wording it is counted as: they do the same thing, so they share its picture.
const std::map<QString, QString> StessoComando = {
    // Closes the window it stands in.
    {"chiudi finestra", "chiudi"},
    // Goes forward in the history of what the window showed (help pages, folders).
    {"vai avanti", "avanti"},
    // Opens the print preview of what the window shows.
    {"anteprima stampa", "anteprima di stampa"},
    // A preview's printing: every page, or the page it shows.
    {"stampa tutto", "stampa"},
    {"stampa pagina corrente", "stampa pagina"},
    // Opens the win chart of the system.
    {"grafico vincita", "grafico vincite"},
    // Saves what the window edits into its own file, under the name it has.
    {"salva la taratura", "salva"},
    // Starts the window's one computation.
    {"avvia calcolo", "avvia elaborazione"},
    {"esegui l'operazione", "avvia elaborazione"},
    // Deletes the element the window has highlighted (the preview: the page it shows).
    {"elimina colonnina evidenziata", "elimina"},
    {"elimina la colonnina evidenziata", "elimina"},
    {"elimina la matrice evidenziata", "elimina"},
    {"elimina la scheda evidenziata", "elimina"},
    {"elimina lo schema evidenziato", "elimina"},
    {"elimina ridotto personale evidenziato", "elimina"},
    {"elimina sistema evidenziato", "elimina"},
    {"elimina pagina", "elimina"},
};

// Each button picture of the screenshot program's windows: its drawing, its
// command (the wordings of one command above counted as one) and a place showing it.
struct FiguraComando {
    QString figura, comando, posto;
};

std::vector<FiguraComando> FigureDelleFotografie(const QString& file) {
    std::vector<FiguraComando> figure;
    for (const QString& r : Righe(file)) {
        const QString comando = r.section('\t', 1, 1);
        if (comando == "(nessun nome)") continue;
        const auto stesso = StessoComando.find(comando.toLower());
        figure.push_back({r.section('\t', 0, 0), stesso == StessoComando.end() ? comando.toLower() : stesso->second,
                          r.section('\t', 2, 2)});
    }
    return figure;
}

// Compares what the test found (`trovate`, each with its description in
// `nuove`) with the list `elenco` of what is still known: a finding not listed
// and a listed one not found both fail.
void ConfrontaConElenco(const QStringList& trovate, const QStringList& nuove, const char* elenco, const char* cosaNuova,
                        const char* cosaSparita) {
    const QStringList attese = Righe(elenco);
    QStringList diverse, sparite;
    for (qsizetype i = 0; i < trovate.size(); ++i)
        if (!attese.contains(trovate[i])) diverse << nuove[i];
    for (const QString& a : attese)
        if (!trovate.contains(a)) sparite << a;
    EXPECT_TRUE(diverse.isEmpty()) << diverse.size() << cosaNuova << ":\n" << diverse.join('\n').toStdString();
    EXPECT_TRUE(sparite.isEmpty()) << sparite.size() << cosaSparita << " (take them off " << elenco << "):\n"
                                   << sparite.join('\n').toStdString();
}

}  // namespace

// One picture, one command: every button picture of the screenshot program's
// windows, grouped by its drawing; a drawing that carries two commands (two
// tooltips, or texts where there is no tooltip, other than the wordings of one
// command above) fails the test unless it is in the list of those still shared,
// and so does a listed sharing that is gone.
TEST(FigureComandi, UnaFiguraPerOgniComando) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("figure.txt");
    ASSERT_TRUE(Fotografa(cartella, "--figure", file));

    std::map<QString, std::map<QString, QString>> perFigura;  // picture -> command -> a place showing it
    for (const FiguraComando& f : FigureDelleFotografie(file)) perFigura[f.figura].emplace(f.comando, f.posto);
    ASSERT_GT(perFigura.size(), 20u);
    QStringList trovate, nuove;
    for (const auto& [figura, comandi] : perFigura) {
        if (comandi.size() < 2) continue;
        QStringList nomi, dove;
        for (const auto& [c, posto] : comandi) {
            nomi << c;
            dove << c + " (" + posto + ")";
        }
        trovate << nomi.join(" | ");
        nuove << dove.join(" | ");
    }
    ConfrontaConElenco(trovate, nuove, QS_FIGURE_ATTESE, " pictures carry more than one command",
                       " listed sharings that are gone");
}

// One command, one picture: a command that windows show with two drawings
// fails unless it is in the list of those still drawn differently, and so
// does a listed one that now has one drawing.
TEST(FigureComandi, UnComandoUnaFigura) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("figure.txt");
    ASSERT_TRUE(Fotografa(cartella, "--figure", file));

    std::map<QString, std::map<QString, QString>> perComando;  // command -> picture -> a place showing it
    for (const FiguraComando& f : FigureDelleFotografie(file)) perComando[f.comando].emplace(f.figura, f.posto);
    ASSERT_GT(perComando.size(), 20u);
    QStringList trovati, nuovi;
    for (const auto& [comando, figure] : perComando) {
        if (figure.size() < 2) continue;
        QStringList dove;
        for (const auto& [figura, posto] : figure) dove << posto;
        trovati << comando;
        nuovi << comando + ": " + dove.join(" | ");
    }
    ConfrontaConElenco(trovati, nuovi, QS_FIGURE_DIVERSE, " commands shown with more than one picture",
                       " listed commands that have one picture now");
}

// Every window of the screenshot program, at its largest (panels open,
// statistics shown), lies wholly on a small desktop's screen and on a common
// one (a child of the main window within its area): it is moved there, and
// made smaller with its content scrolling where it is larger.
TEST(SulloSchermo, OgniFinestraDelleFotografieStaSulloSchermo) {
    for (const char* schermo : {"1024x720", "1600x1000"}) {
        SCOPED_TRACE(schermo);
        QTemporaryDir cartella;
        const QString file = cartella.filePath("fuori.txt");
        const QString testi = cartella.filePath("testi.txt");
        ASSERT_TRUE(Fotografa(cartella, "--fuori", file, {"--schermo", schermo, "--testi", testi}));
        const QStringList fuori = Righe(file);
        EXPECT_TRUE(fuori.isEmpty()) << fuori.join('\n').toStdString();
        // Scrolled, the content is whole: nothing in it cut or crowded.
        const QStringList scorrono = Righe(testi).filter("/ScorrimentoFinestra/");
        EXPECT_TRUE(scorrono.isEmpty()) << scorrono.join('\n').toStdString();
    }
}
