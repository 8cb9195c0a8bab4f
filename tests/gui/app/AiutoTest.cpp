// The help: the project made from the pages' heads, the pages' links and
// pictures, the help window, and F1 and the help pictures of every window the
// screenshot program shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include "gui/app/Aiuto.h"
#include "gui/app/Forum.h"
#include "gui/app/VociMenu.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "support/FinestraProva.h"

// Failures show page names as text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString Leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Scrivi(const QString& percorso, const QString& testo) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(testo.toUtf8());
}

QString Meta(const QString& testo, const QString& nome) {
    const QRegularExpression re("<meta name=\"" + nome + "\" content=\"([^\"]*)\"");
    const auto m = re.match(testo);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The pages of the source tree: the page of each window name and of each topic.
struct Pagine {
    QStringList nomi;
    QMap<QString, QString> diFinestra, diArgomento;
    Pagine() {
        const QDir cartella(QS_AIUTO_PAGINE);
        nomi = cartella.entryList({"*.html"}, QDir::Files, QDir::Name);
        for (const QString& p : nomi) {
            const QString testo = Leggi(cartella.filePath(p));
            for (const QString& f : Meta(testo, "qs-finestre").split(' ', Qt::SkipEmptyParts)) diFinestra[f] = p;
            for (const QString& a : Meta(testo, "qs-argomenti").split(' ', Qt::SkipEmptyParts)) diArgomento[a] = p;
        }
    }
};

QString NomePagina(const QUrl& u) { return QFileInfo(u.path()).fileName(); }

}  // namespace

// ---------------------------------------------------------------- the project made from the heads

namespace {

const char* const TestaBuona = R"(<!DOCTYPE html>
<html lang="it">
<head>
<meta charset="utf-8">
<title>%1</title>
<meta name="qs-capitolo" content="%2">
<meta name="qs-ordine" content="%3">
%4
<link rel="stylesheet" href="stile.css">
</head>
<body><h1>%1</h1></body>
</html>
)";

QString Pagina(const QString& titolo, const QString& capitolo, const QString& ordine, const QString& altro = "") {
    return QString(TestaBuona).arg(titolo, capitolo, ordine, altro);
}

struct EsitoProgetto {
    int codice;
    QString messaggi;
    QString qhp;
};

EsitoProgetto Progetto(const QMap<QString, QString>& pagine) {
    QTemporaryDir d;
    QDir().mkpath(d.filePath("pagine"));
    for (auto it = pagine.cbegin(); it != pagine.cend(); ++it) Scrivi(d.filePath("pagine/" + it.key()), it.value());
    Scrivi(d.filePath("pagine/stile.css"), "body {}\n");
    QProcess cmake;
    cmake.start(QS_CMAKE, {"-DPAGINE=" + d.filePath("pagine"), "-DUSCITA=" + d.filePath("uscita"), "-P", QS_SCRIPT_AIUTO});
    cmake.waitForFinished(60000);
    return {cmake.exitCode(), QString::fromUtf8(cmake.readAllStandardError()), Leggi(d.filePath("uscita/quintastella.qhp"))};
}

}  // namespace

TEST(AiutoProgetto, SommarioPerCapitoloEOrdineEParoleConGliIdDiFinestreEArgomenti) {
    const EsitoProgetto e = Progetto({
        {"indice.html", Pagina("Inizio", "Per iniziare", "0")},
        {"Somma.html", Pagina("Somma", "Condizioni", "20", R"(<meta name="qs-finestre" content="CondizioneDue">
<meta name="qs-argomenti" content="2041 2042">
<meta name="qs-parole" content="somma; somma dei numeri &amp; altro">)")},
        {"Baricentro.html", Pagina("Baricentro", "Condizioni", "20")},
        {"Ambo.html", Pagina("Ambo", "Condizioni", "10")},
        {"Archivio.html", Pagina("Archivio", "Formati dei file", "5")},
        {"Pronostico.html", Pagina("Pronostico", "Pronostico e sistema", "900")},
    });
    ASSERT_EQ(e.codice, 0) << e.messaggi.toStdString();
    // Chapters in the fixed order whatever the pages' order numbers; in a
    // chapter by order, then by title.
    QStringList titoli;
    for (const auto& m : QRegularExpression("<section title=\"([^\"]*)\"").globalMatch(e.qhp)) titoli << m.captured(1);
    EXPECT_EQ(titoli, (QStringList{"Per iniziare", "Inizio", "Pronostico e sistema", "Pronostico", "Condizioni", "Ambo",
                                   "Baricentro", "Somma", "Formati dei file", "Archivio"}));
    // The word "somma" is the page's title: the index holds it once, as the title.
    for (const char* parola : {R"(<keyword name="Somma" id="finestra.CondizioneDue" ref="Somma.html"/>)",
                               R"(<keyword name="somma dei numeri &amp; altro" ref="Somma.html"/>)",
                               R"(id="finestra.CondizioneDue" ref="Somma.html")", R"(id="argomento.2041" ref="Somma.html")",
                               R"(id="argomento.2042" ref="Somma.html")", "<file>stile.css</file>", "<file>Ambo.html</file>"})
        EXPECT_TRUE(e.qhp.contains(parola)) << parola;
    EXPECT_FALSE(e.qhp.contains(R"(<keyword name="somma" )"));
}

// A word several pages list, with capitals or without, is one index entry with
// one page: the page it is the title of, else the page whose title holds it,
// else the page listing it earliest among its words, else the first in the contents.
TEST(AiutoProgetto, OgniParolaUnaVoltaSenzaBadareAlleMaiuscoleConUnaSolaPagina) {
    const EsitoProgetto e = Progetto({
        {"indice.html", Pagina("Inizio", "Per iniziare", "0", R"(<meta name="qs-parole" content="tasti; F8">)")},
        {"Pronostico.html", Pagina("Pronostico", "Pronostico e sistema", "10", R"(<meta name="qs-finestre" content="Pronostico">
<meta name="qs-parole" content="pronostico; EuroNumeri; capogioco; f8">)")},
        {"Stat.html", Pagina("Statistiche EuroNumeri", "Statistiche", "10", R"(<meta name="qs-finestre" content="StatAnalisi5">
<meta name="qs-parole" content="ritardi; euronumeri; Pronostico">)")},
        {"Ambi.html", Pagina("Ambi", "Statistiche", "20", R"(<meta name="qs-parole" content="Ritardi; capogioco; F8">)")},
    });
    ASSERT_EQ(e.codice, 0) << e.messaggi.toStdString();
    QMap<QString, QStringList> voci;
    for (const auto& m : QRegularExpression(R"x(<keyword name="([^"]*)" (?:id="[^"]*" )?ref="([^"]*)"/>)x").globalMatch(e.qhp))
        voci[m.captured(1).toLower()] << m.captured(1) + " " + m.captured(2);
    const QMap<QString, QStringList> attese = {
        {"pronostico", {"Pronostico Pronostico.html"}},  // the title (its window's keyword)
        {"euronumeri", {"euronumeri Stat.html"}},        // in the title "Statistiche EuroNumeri"
        {"capogioco", {"capogioco Ambi.html"}},          // Ambi's second word, Pronostico's third
        {"ritardi", {"ritardi Stat.html"}},              // first on both: the first in the contents
        {"f8", {"F8 indice.html"}},                      // second on the start page, later elsewhere
        {"tasti", {"tasti indice.html"}},
        {"statistiche euronumeri", {"Statistiche EuroNumeri Stat.html"}},
    };
    EXPECT_EQ(voci, attese);
}

TEST(AiutoProgetto, UnaTestaSbagliataFermaLaCostruzioneENominaLaPagina) {
    struct Caso {
        QMap<QString, QString> pagine;
        QString atteso;
    };
    const QString indice = Pagina("Inizio", "Per iniziare", "0");
    const std::vector<Caso> casi = {
        {{{"indice.html", indice}, {"A.html", Pagina("A", "Condizioni", "10", R"(<meta name="qs-finestre">)")}},
         "A.html: meta qs-finestre malformato"},
        {{{"indice.html", indice}, {"A.html", Pagina("A", "Condizioni", "10", R"(<meta name="qs-finestra" content="X">)")}},
         "A.html: meta sconosciuto qs-finestra"},
        {{{"indice.html", indice}, {"A.html", Pagina("A", "Varie", "10")}}, "A.html: capitolo sconosciuto \"Varie\""},
        {{{"indice.html", indice}, {"A.html", Pagina("A", "Condizioni", "dieci")}}, "A.html: qs-ordine manca"},
        {{{"indice.html", indice}, {"A.html", Pagina("", "Condizioni", "10")}}, "A.html: manca il titolo"},
        {{{"indice.html", indice}, {"A.html", "<html><body>nulla</body></html>"}}, "A.html: manca <head>"},
        {{{"indice.html", indice},
          {"A.html", Pagina("A", "Condizioni", "10", R"(<meta name="qs-finestre" content="CondizSola Somma">)")},
          {"B.html", Pagina("B", "Condizioni", "20", R"(<meta name="qs-finestre" content="CondizSola">)")}},
         "B.html: la finestra CondizSola ha gia la pagina A.html"},
        {{{"indice.html", indice},
          {"A.html", Pagina("A", "Condizioni", "10", R"(<meta name="qs-argomenti" content="2041">)")},
          {"B.html", Pagina("B", "Condizioni", "20", R"(<meta name="qs-argomenti" content="2050 2041">)")}},
         "B.html: l'argomento 2041 ha gia la pagina A.html"},
        {{{"A.html", Pagina("A", "Condizioni", "10")}}, "indice.html: manca la pagina iniziale"},
    };
    for (const Caso& c : casi) {
        const EsitoProgetto e = Progetto(c.pagine);
        EXPECT_NE(e.codice, 0) << c.atteso.toStdString();
        EXPECT_TRUE(e.messaggi.simplified().contains(c.atteso)) << e.messaggi.toStdString();
        EXPECT_TRUE(e.qhp.isEmpty()) << c.atteso.toStdString();
    }
}

// ---------------------------------------------------------------- the pages

// Every link leads to a page of the help, every anchor to an id of its page,
// every picture to one the screenshot program writes.
TEST(AiutoPagine, OgniCollegamentoAncoraEImmagineEsiste) {
    const Pagine pagine;
    ASSERT_TRUE(pagine.nomi.contains("indice.html"));
    const QDir cartella(QS_AIUTO_PAGINE);
    const QSet<QString> immagini = [] {
        const QStringList l = QDir(QS_AIUTO_IMMAGINI).entryList({"*.png"}, QDir::Files);
        return QSet<QString>(l.cbegin(), l.cend());
    }();
    ASSERT_GT(immagini.size(), 100);
    auto ids = [&](const QString& pagina) {
        QSet<QString> s;
        for (const auto& m : QRegularExpression(R"x((?:id|name)="([^"]+)")x").globalMatch(Leggi(cartella.filePath(pagina))))
            s.insert(m.captured(1));
        return s;
    };
    QStringList mancanti;
    for (const QString& p : pagine.nomi) {
        const QString testo = Leggi(cartella.filePath(p));
        for (const auto& m : QRegularExpression(R"x(<a\s[^>]*href="([^"]*)")x").globalMatch(testo)) {
            const QString href = m.captured(1);
            if (href.startsWith("http:") || href.startsWith("https:") || href.startsWith("mailto:")) {
                mancanti << p + ": collegamento esterno " + href;
                continue;
            }
            const QString bersaglio = href.section('#', 0, 0).isEmpty() ? p : href.section('#', 0, 0);
            const QString ancora = href.section('#', 1);
            if (!pagine.nomi.contains(bersaglio)) mancanti << p + ": pagina " + bersaglio;
            else if (!ancora.isEmpty() && !ids(bersaglio).contains(ancora)) mancanti << p + ": ancora " + href;
        }
        // A picture stands in a paragraph of its own: the page browser draws a
        // bare one inside the next paragraph's first line, leaving a blank
        // hole of the picture's height above the text.
        for (const auto& m :
             QRegularExpression(R"x((<p>\s*)?<img\s[^>]*src="([^"]*)"[^>]*>(\s*</p>)?)x").globalMatch(testo)) {
            const QString src = m.captured(2);
            if (!src.startsWith("immagini/") || !immagini.contains(src.mid(9))) mancanti << p + ": immagine " + src;
            if (m.captured(1).isEmpty() || m.captured(3).isEmpty()) mancanti << p + ": immagine fuori paragrafo " + src;
        }
    }
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join("\n").toStdString();
}

namespace {

// Plain text of a piece of a page: tags dropped, entities read, blanks collapsed.
QString Testo(const QString& html) {
    QString t = html;
    t.replace(QRegularExpression("<[^>]*>"), " ");
    t.replace("&gt;", ">").replace("&lt;", "<").replace("&quot;", "\"").replace("&nbsp;", " ").replace("&amp;", "&");
    return t.simplified();
}

// The menu's commands: each item's caption with the keys items of that caption show.
struct ComandiDelMenu {
    QMap<QString, QSet<QString>> tastiDi;  // caption (lower case) -> its keys
    QMap<QString, QString> voceDi;         // key -> caption of the item that shows it
    QStringList voci;                      // captions, longest first
    ComandiDelMenu() {
        for (const MenuPrincipale& m : MenuPrincipali())
            for (const VoceMenu& v : m.Voci) {
                const QString testo = QString::fromUtf8(v.Testo).remove('&').trimmed();
                if (testo.isEmpty() || testo.startsWith('-')) continue;
                tastiDi[testo.toLower()];
                if (*v.Tasto) tastiDi[testo.toLower()].insert(v.Tasto);
                if (*v.Tasto && !(v.Stato & VoceNascosta)) voceDi[v.Tasto] = testo;
                voci << testo;
            }
        std::sort(voci.begin(), voci.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }
    // The caption `testo` ends with (a whole phrase), closing quotes aside; empty when none.
    QString FinisceCon(QString testo) const {
        testo = testo.trimmed().remove(QRegularExpression(R"x([»"”'’]+$)x")).trimmed();
        for (const QString& v : voci)
            if (testo.endsWith(v, Qt::CaseInsensitive) &&
                (testo.size() == v.size() || !testo[testo.size() - v.size() - 1].isLetterOrNumber()))
                return v;
        return {};
    }
    // The caption named last in `testo`; empty when none.
    QString UltimaNominata(const QString& testo) const {
        QString trovata;
        qsizetype fine = -1;
        for (const QString& v : voci)
            for (const auto& m : QRegularExpression("(?<![\\w])" + QRegularExpression::escape(v) + "(?![\\w])",
                                                    QRegularExpression::CaseInsensitiveOption)
                                     .globalMatch(testo))
                if (m.capturedEnd() > fine) {
                    fine = m.capturedEnd();
                    trovata = v;
                }
        return trovata;
    }
};

const QRegularExpression Tasto(R"x((?<![\w+])(F(?:1[0-2]|[1-9])|Ctrl\+[A-Z])(?![\w]))x");

}  // namespace

// A key a page gives for a command of the menus is the key the menu shows for
// it: a key in brackets after the command ("Sistemi > Apri (F3)", "(tasto F8)",
// "(Esci, F2)"), in the description of a command whose term is its caption,
// or in a table row that begins with the key and names the command.
TEST(AiutoPagine, ITastiNominatiPerUnComandoSonoQuelliDelMenu) {
    const Pagine pagine;
    const ComandiDelMenu menu;
    ASSERT_EQ(menu.voceDi.value("F4"), "Distribuzione vincite");
    QStringList sbagliati;
    int coppie = 0;
    auto verifica = [&](const QString& pagina, const QString& tasto, const QString& comando) {
        // Only the keys the menu binds are the menu's (F10 is the forecast window's own).
        if (comando.isEmpty() || !menu.voceDi.contains(tasto)) return;
        ++coppie;
        if (!menu.tastiDi.value(comando.toLower()).contains(tasto))
            sbagliati << QString("%1: %2 per \"%3\", ma nel menu %2 e \"%4\"")
                             .arg(pagina, tasto, comando, menu.voceDi.value(tasto));
    };
    // Keys in running text: named for the command just before their bracket,
    // else for `comando` (the term a description belongs to).
    auto prosa = [&](const QString& pagina, const QString& testo, const QString& comando) {
        for (const auto& m : Tasto.globalMatch(testo)) {
            QString prima = testo.left(m.capturedStart());
            QString nominato;
            if (const auto a = QRegularExpression(R"x(\(\s*(tasto\s+)?$)x").match(prima); a.hasMatch())
                nominato = menu.FinisceCon(prima.left(a.capturedStart()));
            else if (const auto v = QRegularExpression(R"x(\(([^()]*),\s*$)x").match(prima); v.hasMatch())
                nominato = menu.FinisceCon(v.captured(1));
            verifica(pagina, m.captured(1), nominato.isEmpty() ? comando : nominato);
        }
    };
    for (const QString& p : pagine.nomi) {
        QString corpo = Leggi(QDir(QS_AIUTO_PAGINE).filePath(p)).section("<body>", 1);
        const QRegularExpression riga(R"x(<tr>(.*?)</tr>)x", QRegularExpression::DotMatchesEverythingOption);
        for (const auto& r : riga.globalMatch(corpo)) {
            QStringList celle;
            for (const auto& c : QRegularExpression(R"x(<t[dh][^>]*>(.*?)</t[dh]>)x",
                                                    QRegularExpression::DotMatchesEverythingOption)
                                     .globalMatch(r.captured(1)))
                celle << Testo(c.captured(1));
            if (celle.size() < 2 || !Tasto.match(celle[0]).hasMatch() || Tasto.match(celle[0]).captured(0) != celle[0])
                continue;
            verifica(p, celle[0], menu.UltimaNominata(celle.mid(1).join(' ')));
        }
        corpo.replace(riga, " ");
        const QRegularExpression voce(R"x(<dt>(.*?)</dt>\s*<dd>(.*?)</dd>)x",
                                      QRegularExpression::DotMatchesEverythingOption);
        for (const auto& d : voce.globalMatch(corpo)) {
            const QString termine = Testo(d.captured(1));
            prosa(p, Testo(d.captured(2)), menu.tastiDi.contains(termine.toLower()) ? termine : QString());
        }
        corpo.replace(voce, " ");
        prosa(p, Testo(corpo), {});
    }
    EXPECT_GE(coppie, 30);
    EXPECT_TRUE(sbagliati.isEmpty()) << sbagliati.join("\n").toStdString();
}

// ---------------------------------------------------------------- the help window

TEST(Aiuto, LaVoceHelpApreLInizioEF1LaPaginaDellaFinestraConIndietroAvantiEInizio) {
    FinestraProva w(1000);
    QAction* voce = w.f.Azione("MenHelp_1");
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    auto* aiuto = w.f.findChild<FinestraAiuto*>("Aiuto");
    ASSERT_NE(aiuto, nullptr);
    ASSERT_TRUE(aiuto->isVisible()) << aiuto->Errore().toStdString();
    EXPECT_EQ(NomePagina(aiuto->PaginaMostrata()), "indice.html");
    EXPECT_TRUE(aiuto->TestoMostrato().contains("Quintastella"));
    // The pages wear the style sheet (the title's colour is the sheet's).
    const auto colore = QRegularExpression(R"x(h1 \{[^}]*color: (#[0-9a-f]{6}))x")
                            .match(Leggi(QString(QS_AIUTO_PAGINE) + "/stile.css"))
                            .captured(1);
    ASSERT_FALSE(colore.isEmpty());
    const QTextBlock titolo = aiuto->findChild<QTextBrowser*>("Pagina")->document()->begin();
    EXPECT_EQ(titolo.text(), "Aiuto di Quintastella");
    EXPECT_EQ(titolo.charFormat().foreground().color().name(), colore);

    // F1 in any control of the forecast window: the page of its topic.
    Pronostico* pronostico = TrovaPronostico(w.f);
    ASSERT_NE(pronostico, nullptr);
    const Pagine pagine;
    QTest::keyClick(pronostico->findChild<QWidget*>("MSFlexGrid3"), Qt::Key_F1);
    EXPECT_EQ(NomePagina(aiuto->PaginaMostrata()), pagine.diArgomento.value("2097"));
    EXPECT_TRUE(w.d.chieste.empty());
    // The same window again: one help window.
    EXPECT_EQ(w.f.findChildren<FinestraAiuto*>().size(), 1);

    auto clic = [&](const char* nome) { aiuto->findChild<QToolButton*>(nome)->click(); };
    clic("Indietro");
    EXPECT_EQ(NomePagina(aiuto->PaginaMostrata()), "indice.html");
    clic("Avanti");
    EXPECT_EQ(NomePagina(aiuto->PaginaMostrata()), pagine.diArgomento.value("2097"));
    clic("Inizio");
    EXPECT_EQ(NomePagina(aiuto->PaginaMostrata()), "indice.html");

    // Over a modal window the help is modal too (else it could not be used);
    // over the others it is not.
    {
        Forum informazioni(w.p, &w.f);
        informazioni.setWindowModality(Qt::ApplicationModal);
        informazioni.show();
        QTest::keyClick(&informazioni, Qt::Key_F1);
        EXPECT_EQ(NomePagina(aiuto->PaginaMostrata()), pagine.diFinestra.value("Forum"));
        EXPECT_EQ(aiuto->windowModality(), Qt::ApplicationModal);
    }
    QTest::keyClick(pronostico, Qt::Key_F1);
    EXPECT_EQ(aiuto->windowModality(), Qt::NonModal);
    EXPECT_TRUE(aiuto->isVisible());

    // A window no page is about: the message, no page.
    aiuto->hide();
    QDialog senza(&w.f);
    senza.setObjectName("FinestraSenzaPagina");
    senza.show();
    QTest::keyClick(&senza, Qt::Key_F1);
    EXPECT_FALSE(aiuto->isVisible());
    ASSERT_EQ(w.d.chieste.size(), 1u);
    EXPECT_EQ(w.d.chieste[0].Titolo, "Aiuto:");
    EXPECT_EQ(w.d.chieste[0].Righe[2], "FinestraSenzaPagina");
}

// Help > Help opens over the main window and on the screen; one click on a
// contents entry opens its page; Escape closes the help alone (over a modal
// window too), and the help opens again where it was left.
TEST(Aiuto, SiApreSopraLaPrincipaleUnClicNelSommarioEscLaChiude) {
    FinestraProva w(1000);
    w.f.showNormal();
    // Smaller than the help, in the middle of the screen: the help centred over it fits.
    QRect principale(0, 0, 640, 460);
    principale.moveCenter(w.f.screen()->availableGeometry().center());
    w.f.setGeometry(principale);
    w.f.Azione("MenHelp_1")->trigger();
    auto* aiuto = w.f.findChild<FinestraAiuto*>("Aiuto");
    ASSERT_NE(aiuto, nullptr);
    ASSERT_TRUE(aiuto->isVisible()) << aiuto->Errore().toStdString();
    const QRect schermo = aiuto->screen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(aiuto->frameGeometry())) << aiuto->frameGeometry().x() << "," << aiuto->frameGeometry().y();
    EXPECT_LE((aiuto->frameGeometry().center() - w.f.frameGeometry().center()).manhattanLength(), 2)
        << aiuto->frameGeometry().x() << "," << aiuto->frameGeometry().y();

    auto* sommario = aiuto->findChild<QHelpContentWidget*>("Sommario");
    QHelpContentModel* modello = aiuto->Motore()->contentModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return modello->rowCount() > 1; }, 10000));
    QModelIndex voce;
    for (int c = 0; c < modello->rowCount() && !voce.isValid(); ++c)
        for (int r = 0; r < modello->rowCount(modello->index(c, 0)); ++r) {
            const QModelIndex i = modello->index(r, 0, modello->index(c, 0));
            if (NomePagina(modello->contentItemAt(i)->url()) == "tasti.html") voce = i;
        }
    ASSERT_TRUE(voce.isValid());
    sommario->scrollTo(voce);
    QTest::mouseClick(sommario->viewport(), Qt::LeftButton, {}, sommario->visualRect(voce).center());
    EXPECT_EQ(NomePagina(aiuto->PaginaMostrata()), "tasti.html");

    for (const char* parte : {"Pagina", "Sommario"}) {
        aiuto->Mostra(aiuto->PaginaIniziale());
        aiuto->move(40 + 10 * (parte[0] == 'S'), 30);
        QWidget* dove = aiuto->findChild<QWidget*>(parte);
        dove->setFocus();
        QTest::keyClick(dove, Qt::Key_Escape);
        EXPECT_FALSE(aiuto->isVisible()) << parte;
        EXPECT_TRUE(w.f.isVisible());
        w.f.Azione("MenHelp_1")->trigger();
        EXPECT_EQ(aiuto->pos(), QPoint(40 + 10 * (parte[0] == 'S'), 30)) << parte;
    }
    {
        Forum informazioni(w.p, &w.f);
        informazioni.setWindowModality(Qt::ApplicationModal);
        informazioni.show();
        QTest::keyClick(&informazioni, Qt::Key_F1);
        ASSERT_TRUE(aiuto->isVisible());
        QTest::keyClick(aiuto->findChild<QWidget*>("Pagina"), Qt::Key_Escape);
        EXPECT_FALSE(aiuto->isVisible());
        EXPECT_TRUE(informazioni.isVisible());
    }
}

TEST(Aiuto, LIndiceFiltraLeParoleELaRicercaTrovaLePagine) {
    FinestraProva w(1000);
    Aiuto* aiuto = w.f.findChild<Aiuto*>();
    ASSERT_NE(aiuto, nullptr);
    FinestraAiuto& f = aiuto->Finestra();
    ASSERT_TRUE(f.Prepara()) << f.Errore().toStdString();
    QHelpSearchEngine* ricerca = f.Motore()->searchEngine();
    QSignalSpy indicizzata(ricerca, &QHelpSearchEngine::indexingFinished);
    const Pagine pagine;
    const QString pronostico = pagine.diArgomento.value("2097");
    ASSERT_TRUE(aiuto->ApriPer(TrovaPronostico(w.f)));
    ASSERT_EQ(NomePagina(f.PaginaMostrata()), pronostico);

    // Index: the words typed narrow the list; Enter opens the page of the first.
    // (the index is made on another thread)
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Motore()->indexModel()->rowCount() > 0; }, 10000));
    const int tutte = f.Motore()->indexModel()->rowCount();
    // Each entry once whatever its capitals, with one page.
    QStringList doppie;
    QMap<QString, QString> viste;
    QHelpIndexModel* indice = f.Motore()->indexModel();
    for (int r = 0; r < tutte; ++r) {
        const QString parola = indice->data(indice->index(r, 0), Qt::DisplayRole).toString();
        if (viste.contains(parola.toLower())) doppie << viste.value(parola.toLower()) + " / " + parola;
        viste[parola.toLower()] = parola;
        QSet<QUrl> indirizzi;
        for (const QHelpLink& l : f.Motore()->documentsForKeyword(parola)) indirizzi.insert(l.url);
        if (indirizzi.size() != 1) doppie << parola + ": " + QString::number(indirizzi.size()) + " pagine";
    }
    EXPECT_TRUE(doppie.isEmpty()) << doppie.join("\n").toStdString();
    auto* filtro = f.findChild<QLineEdit*>("FiltroIndice");
    QTest::keyClicks(filtro, "pagina inizi");
    EXPECT_LT(f.findChild<QHelpIndexWidget*>("Indice")->model()->rowCount(), tutte);
    QTest::keyClick(filtro, Qt::Key_Return);
    EXPECT_EQ(NomePagina(f.PaginaMostrata()), "indice.html");


    // Search: every page holding the word.
    if (indicizzata.isEmpty()) {
        ASSERT_TRUE(indicizzata.wait(20000));
    }
    QSignalSpy trovate(ricerca, &QHelpSearchEngine::searchingFinished);
    ricerca->queryWidget()->setSearchInput("EuroNumeri");
    emit ricerca->queryWidget()->search();
    ASSERT_TRUE(trovate.wait(10000));
    QStringList risultati;
    for (const QHelpSearchResult& r : ricerca->searchResults(0, ricerca->searchResultCount()))
        risultati << NomePagina(r.url());
    EXPECT_TRUE(risultati.contains("indice.html")) << risultati.join(" ").toStdString();
    EXPECT_TRUE(risultati.contains(pronostico)) << risultati.join(" ").toStdString();
}

// ---------------------------------------------------------------- every window

// The screenshot program shows every window; with --aiuto it presses F1 in
// each and clicks each of its help pictures, and writes the page shown.
TEST(AiutoFinestre, F1EIlPuntoInterrogativoDiOgniFinestraApronoLaSuaPagina) {
    QTemporaryDir d;
    QProcess foto;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    foto.setProcessEnvironment(ambiente);
    foto.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    foto.start(QS_SCREENSHOT, {d.filePath("immagini"), "--aiuto", d.filePath("aiuto.tsv")});
    ASSERT_TRUE(foto.waitForFinished(300000));
    ASSERT_EQ(foto.exitCode(), 0);
    const QStringList righe = Leggi(d.filePath("aiuto.tsv")).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(righe.size(), 150);

    // Pictures taken while a system loads: the program takes no input then, F1
    // and clicks neither (their windows' pages are still required).
    const QSet<QString> senzaTasti = {"FineApri", "FineApri_in_Quintastella"};
    const Pagine pagine;
    QStringList senzaPagina, sbagliate;
    int figure = 0;
    for (const QString& r : righe) {
        const QStringList campi = r.split('\t');
        ASSERT_EQ(campi.size(), 5) << r.toStdString();
        const QString& foto = campi[0];
        const QString& finestra = campi[1];
        const QString& argomento = campi[2];
        const QString attesa =
            argomento != "0" ? pagine.diArgomento.value(argomento) : pagine.diFinestra.value(finestra);
        if (attesa.isEmpty()) {
            senzaPagina << (argomento != "0" ? finestra + " (argomento " + argomento + ")" : finestra);
            continue;
        }
        QStringList aperte{campi[3]};
        if (!campi[4].isEmpty()) aperte += campi[4].split(',');
        figure += aperte.size() - 1;
        if (senzaTasti.contains(foto)) continue;
        for (qsizetype i = 0; i < aperte.size(); ++i) {
            const QString pagina = aperte[i].section(':', 0, 0);
            const int lunghezza = aperte[i].section(':', 1).toInt();
            if (pagina != attesa || lunghezza < 20)
                sbagliate << QString("%1 (%2, %3): %4 invece di %5")
                                 .arg(foto, finestra, i == 0 ? "F1" : "punto interrogativo", aperte[i], attesa);
        }
    }
    senzaPagina.removeDuplicates();
    EXPECT_TRUE(senzaPagina.isEmpty()) << senzaPagina.size() << " finestre senza pagina:\n"
                                       << senzaPagina.join("\n").toStdString();
    EXPECT_TRUE(sbagliate.isEmpty()) << sbagliate.join("\n").toStdString();
    // The help pictures of the windows that have them were clicked.
    EXPECT_GE(figure, 10);
}
