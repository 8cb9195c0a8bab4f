// The program's help: one help window over the compiled help pages, opened at
// a window's own page by the key F1 pressed anywhere in the program and by a
// click on any window's help picture (ImageHelp), and at the start page by the
// menu item "Help".
//
// A window's page is found from the widget that received F1 (or that holds
// the help picture), climbing its parents: a widget with a help topic number
// opens the page of that topic, else a widget whose object name (class name
// when it has none) is a window of some page opens that page.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <memory>

class Domande;
class QHelpEngine;
class QTemporaryDir;
class QTextBrowser;
class QSplitter;
class QTabWidget;
class QLineEdit;
class QToolButton;

// Gives a window its help topic number (0: none, its page is found by name).
void ImpostaArgomentoAiuto(QWidget* finestra, int argomento);
int ArgomentoAiuto(const QWidget* finestra);
// The name a window's page is found by: its objectName, its class when it has none.
QString NomeFinestraAiuto(const QWidget* finestra);
// The conditions overview's topic, shared by its activation pop-ups.
constexpr int ArgomentoAiutoCondizioniInGioco = 2309;

// The help window: contents, index and search on the left, the page on the
// right with back, forward and home.
class FinestraAiuto : public QWidget {
    Q_OBJECT
public:
    explicit FinestraAiuto(QWidget* parent = nullptr);
    ~FinestraAiuto() override;

    // Opens the compiled help (a private copy, the search index is written
    // beside it); false with Errore() set when it cannot be read.
    bool Prepara();
    const QString& Errore() const { return errore_; }

    // The page of the window `w` belongs to; empty when no page is its.
    QUrl PaginaDi(const QWidget* w) const;
    QUrl PaginaIniziale() const;
    // Shows the window at the page (over a modal window too).
    void Mostra(const QUrl& pagina);
    QUrl PaginaMostrata() const;
    QString TestoMostrato() const;
    QHelpEngine* Motore() const { return motore_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Costruisci();
    void AllargaSommario();
    QUrl Documento(const QString& identificatore) const;

    std::unique_ptr<QTemporaryDir> copia_;
    QHelpEngine* motore_ = nullptr;
    QString errore_;
    QTabWidget* schede_ = nullptr;
    QSplitter* divisore_ = nullptr;
    QLineEdit* filtro_ = nullptr;
    QTextBrowser* pagina_ = nullptr;
};

// The application-wide F1 and help-picture mechanism and the one help window.
// Made by the main window; installs itself on the application.
class Aiuto : public QObject {
    Q_OBJECT
public:
    Aiuto(Domande& domande, QWidget* proprietario);
    ~Aiuto() override;

    // The program's help (null before the main window made it).
    static Aiuto* DelProgramma();

    // Opens the help at the page of the window `w` belongs to; true when shown.
    bool ApriPer(QWidget* w);
    // Opens the help at its start page.
    bool ApriInizio();
    // The help window, made on first use.
    FinestraAiuto& Finestra();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool Pronto();

    Domande& domande_;
    QPointer<QWidget> proprietario_;
    QPointer<FinestraAiuto> finestra_;
};
