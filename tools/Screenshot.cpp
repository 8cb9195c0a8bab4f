// Writes a PNG of each window of the program into the folder given as the
// first argument (default: screenshots).  Runs offscreen with a sample state.
// With "--aiuto <file>" it also opens the help of each window pictured, by F1
// and by its help pictures, and writes what the help showed into the file;
// with "--testi <file>" it writes every text the window cuts or crowds, with
// "--figure <file>" the picture of every command it shows; with "--fuori
// <file>" every window pictured that is not wholly on the screen (a child of
// the main window within its area).  The screen is 1600 x 1000, or as
// "--schermo <width>x<height>" gives it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>

#include "core/development/FileLavoro.h"
#include "core/program/AvvioUscita.h"
#include "core/program/Programma.h"
#include "core/system/FileColonne.h"
#include "core/system/SistemaRisultato.h"
#include "gui/app/Avviso.h"
#include "gui/app/CartellaProgramma.h"
#include "gui/app/ChiusuraFinestre.h"
#include "gui/app/CollegamentoAgg.h"
#include "gui/app/FineApri.h"
#include "gui/app/Forum.h"
#include "gui/program/Quintastella.h"
#include "gui/system/CollegaPronostico.h"
#include "gui/system/Pronostico.h"
#include "gui/system/StatComputer.h"
#include "gui/system/Sviluppatore.h"
#include "gui/system/Cadenze.h"
#include "gui/app/GestioneSalva.h"
#include "gui/system/GestioneSistemi.h"
#include "gui/system/GestioneUnione.h"
#include "gui/system/Importa.h"
#include "gui/system/ImportaDaTesto.h"
#include <QCheckBox>
#include <fstream>
#include <map>
#include <string>

#include "screenshot/Foto.h"
#include "VerificaTesti.h"

namespace {

QString uscita;
// With --testi <file>: each picture's text-fit faults, one a line.
QFile* difettiTesti = nullptr;

// With --figure <file>: the pictures of each picture's commands, one a line.
QFile* figureComandi = nullptr;

// With --fuori <file>: each picture's window that lies partly off its screen.
QFile* fuoriSchermo = nullptr;

void VerificaSchermo(QWidget* w, const QString& nome) {
    QRect dove;
    QRect area;
    if (const QMdiSubWindow* sotto = CorniceFiglia(w); sotto && sotto->mdiArea()) {
        dove = sotto->geometry();
        area = sotto->mdiArea()->viewport()->rect();
    } else {
        const QWidget* f = w->window();
        const Qt::WindowType tipo = f->windowType();
        // The main window is the user's to size; menus are no windows.
        if (qobject_cast<const QMainWindow*>(f) || (tipo != Qt::Window && tipo != Qt::Dialog) || !f->screen()) return;
        dove = f->frameGeometry();
        area = f->screen()->availableGeometry();
    }
    if (area.contains(dove)) return;
    QTextStream out(fuoriSchermo);
    out << nome << '\t' << dove.x() << ',' << dove.y() << ' ' << dove.width() << 'x' << dove.height() << '\t'
        << area.width() << 'x' << area.height() << '\n';
}

void VerificaSeRichiesto(QWidget* w, const QString& nome) {
    if (fuoriSchermo) VerificaSchermo(w, nome);
    if (figureComandi) {
        QTextStream out(figureComandi);
        for (const QString& riga : FigureComandi(w, nome)) out << riga << '\n';
    }
    if (!difettiTesti) return;
    QTextStream out(difettiTesti);
    for (const QString& riga : VerificaTesti(w, nome)) out << riga << '\n';
}

std::map<std::string, Fotografo>& Fotografi() {
    static std::map<std::string, Fotografo> elenco;
    return elenco;
}

}  // namespace

void Salva(QWidget* w, const QString& nome) {
    QApplication::processEvents();
    w->grab().save(uscita + "/" + nome + ".png");
    RegistraAiuto(w, nome);
    VerificaSeRichiesto(w, nome);
}

int32_t ColonneDeiNumeri(Programma& p, int ultimo, int32_t quante) {
    int32_t r = 0;
    std::array<uint8_t, 5> c{};
    // The next column after c in lexicographic order, false after the last.
    auto avanti = [&] {
        for (int i = 4; i >= 0; --i)
            if (c[i] < ultimo - (4 - i)) {
                ++c[i];
                for (int j = i + 1; j < 5; ++j) c[j] = static_cast<uint8_t>(c[j - 1] + 1);
                return true;
            }
        return false;
    };
    for (int i = 0; i < 5; ++i) c[i] = static_cast<uint8_t>(i + 1);
    if (ultimo >= 5)
        do std::copy(c.begin(), c.end(), p.Sistema.Colonne.Riga(++r));
        while (r < quante && avanti());
    p.Sistema.NumColonneInMemoria = p.Sistema.NumColonneFinali = p.Sistema.NumColonneCondizionate = r;
    return r;
}

RegistraFoto::RegistraFoto(const char* nome, Fotografo fotografo) { Fotografi()[nome] = fotografo; }

void FotografaAvviso(QWidget* proprietario, const QString& nome, const Messaggio& m) {
    Avviso a(proprietario);
    a.Prepara(m);
    a.show();
    Salva(&a, nome);
    a.hide();
}

namespace {

void FotografaAvviso(QWidget* proprietario, const QString& nome, int modo, const std::string& titolo,
                     std::array<std::string, 4> righe) {
    FotografaAvviso(proprietario, nome, NuovoMessaggio(modo, titolo, std::move(righe)));
}

}  // namespace

// The offscreen screen of `dimensioni` ("1600x1000"), described in a file of `cartella`.
QByteArray PiattaformaConSchermo(const QString& cartella, const QString& dimensioni) {
    const QStringList lati = dimensioni.split('x');
    const int larghezza = lati.value(0).toInt();
    const int altezza = lati.value(1).toInt();
    if (lati.size() != 2 || larghezza <= 0 || altezza <= 0) return {};
    QFile descrizione(cartella + "/schermo.json");
    if (!descrizione.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    descrizione.write(QStringLiteral("{\"screens\": [{\"name\": \"schermo\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                     "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                          .arg(larghezza)
                          .arg(altezza)
                          .toUtf8());
    return "offscreen:configfile=" + descrizione.fileName().toLocal8Bit();
}

int main(int argc, char** argv) {
    // Offscreen, on a screen of a common desktop's size (or the one asked for).
    QString dimensioni = QStringLiteral("1600x1000");
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--schermo") dimensioni = QString::fromLocal8Bit(argv[i + 1]);
    QTemporaryDir descrizioneSchermo;
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (piattaforma.isEmpty() || piattaforma == "offscreen") {
        const QByteArray conSchermo = PiattaformaConSchermo(descrizioneSchermo.path(), dimensioni);
        if (conSchermo.isEmpty()) return 2;
        qputenv("QT_QPA_PLATFORM", conSchermo);
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    uscita = QStringLiteral("screenshots");
    QFile fileDifetti, fileFigure, fileFuori;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == "--testi" && i + 1 < argc) {
            fileDifetti.setFileName(QString::fromLocal8Bit(argv[++i]));
            if (!fileDifetti.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 2;
            difettiTesti = &fileDifetti;
        } else if (a == "--figure" && i + 1 < argc) {
            fileFigure.setFileName(QString::fromLocal8Bit(argv[++i]));
            if (!fileFigure.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 2;
            figureComandi = &fileFigure;
        } else if (a == "--fuori" && i + 1 < argc) {
            fileFuori.setFileName(QString::fromLocal8Bit(argv[++i]));
            if (!fileFuori.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 2;
            fuoriSchermo = &fileFuori;
        } else if (a == "--schermo" && i + 1 < argc) {
            ++i;  // taken before the application started
        } else if (a == "--aiuto" && i + 1 < argc) {
            AvviaRegistroAiuto(QString::fromLocal8Bit(argv[++i]));
        } else if (a.startsWith('-')) {
            // An option without its value, or one this program does not know, is no folder name: taken as
            // one it would leave a folder such as "--testi" of pictures wherever the program was run.
            const bool conValore = QStringList{"--testi", "--figure", "--fuori", "--aiuto", "--schermo"}.contains(a);
            QTextStream(stderr) << "qs_screenshot: " << a
                                << (conValore ? " vuole un valore\n" : " non è un'opzione del programma\n");
            return 2;
        } else {
            uscita = a;
        }
    }
    QDir().mkpath(uscita);

    // A sample folder of this run's own (the build and the tests may run it at once).
    QTemporaryDir temporanea(QDir::tempPath() + "/qs_screenshot-XXXXXX");
    const std::filesystem::path cartella = temporanea.path().toStdString();
    CopiaFileMancanti(CartellaDatiInstallati(), cartella);
    Programma programma(cartella, 1000);

    Quintastella principale(programma);
    principale.Avvia();
    principale.show();
    Salva(&principale, "Quintastella");

    // Every menu, opened.
    for (QAction* voce : principale.menuBar()->actions()) {
        QMenu* menu = voce->menu();
        if (!menu) continue;
        menu->popup(principale.mapToGlobal(principale.menuBar()->actionGeometry(voce).bottomLeft()));
        Salva(menu, "Menu_" + menu->objectName());
        menu->hide();
    }

    // An activation popup as the conditions overview shows it.
    {
        programma.Condizioni.StatiDistanza[2][10] = 1;
        programma.Condizioni.CondAttiva[116] = 1;
        principale.PreparaPopupAttivazione("Distanzai");
        QMenu* popup = principale.Menu("Distanzai");
        popup->popup(principale.mapToGlobal(QPoint(200, 200)));
        Salva(popup, "Popup_Distanzai");
        popup->hide();
    }

    // The message dialog in its kinds of layout.
    FotografaAvviso(&principale, "Avviso_113", ModoAvvisoOk, "Errore:", {"", "File non trovato:", "quv/quv0.sse", ""});
    FotografaAvviso(&principale, "Avviso_120", ModoAvvisoSiNoAnnulla, "Nome sistema = quv0.cna",
                    {"", "", "Salvare il sistema?  quv0.cna", ""});
    FotografaAvviso(&principale, "Avviso_101", ModoAvvisoSiAnnullaSpunta, "Diagonali:",
                    {"", "Azzerare le diagonali dello schema?", "", ""});
    FotografaAvviso(&principale, "Avviso_114", ModoAvvisoOkManomesso, "Sviluppo:",
                    {"per poter andare allo sviluppo", "Inserire Min 2 Numeroni", "e inserire almeno 5 numeri", ""});
    FotografaAvviso(&principale, "Avviso_105", ModoAvvisoSiAnnullaIcona1, "Stampa:",
                    {"", "Controllare che la stampante sia pronta", "e che la carta sia inserita.", "Continuare?"});
    FotografaAvviso(&principale, "Avviso_112", ModoAvvisoOkSpunta, "Selezione insufficiente:",
                    {"", "Selezionare almeno una riga dello schema.", "", ""});
    // A question that replaces a file: Enter on "No".
    FotografaAvviso(&principale, "Avviso_100_sostituzione", DomandaSistemaEsistente("tc4", ModoAvvisoSiNo, "Sostituire il file?"));
    // The start-up notice of a damaged set-up settings file.
    {
        RigheImpostazioniErrate errate;
        errate.Errate = {1, 6};
        errate.Mancanti = {9, 10, 11, 12};
        Messaggio m;
        MessaggioImpostazioniErrate(errate, m);
        FotografaAvviso(&principale, "Avviso_impostazioni_danneggiate", m);
        // A line lost in the middle: the count, and the values that took their defaults.
        errate = {};
        errate.Errate = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        errate.RigheNelFile = 16;
        MessaggioImpostazioniErrate(errate, m);
        FotografaAvviso(&principale, "Avviso_impostazioni_righe", m);
    }
    // The start-up notice of a data folder that cannot be written, and the
    // development that then cannot make its work file: failures, with the error picture.
    {
        const std::filesystem::path dati = "/home/utente/.local/share/quintastella";
        FotografaAvviso(&principale, "Avviso_cartella_non_scrivibile", MessaggioCartellaNonScrivibile(dati, EACCES));
        FotografaAvviso(&principale, "Avviso_sviluppo_file_non_scritto",
                        MessaggioFileDiLavoro(GuastoDaErrno(EACCES, dati / "quv/quv.quv", OperazioneFile::Apertura)));
    }
    // A column file longer than its system file counts, at the largest counts.
    FotografaAvviso(&principale, "Avviso_colonne_discordi",
                    AvvisoColonneDiscordi("Sistema del sabato", 2118760, 2118759, 2118761, {2118761}));

    // The forecast window with a sample forecast.
    for (int n : {3, 7, 12, 21, 33, 40, 44, 49}) programma.Sistema.StatoNumeri[n] = n == 7 ? NumeroCapogioco : NumeroInGioco;
    programma.Sistema.StatoEuroNumeri[2] = programma.Sistema.StatoEuroNumeri[9] = 1;
    if (Pronostico* pronostico = TrovaPronostico(principale)) {
        pronostico->MostraPronostico();
        Salva(pronostico, "Pronostico");
        pronostico->findChild<QPushButton*>("CalcSviluppo_10")->click();
        pronostico->ApriMusica();
        Salva(pronostico, "Pronostico_frequenze_musica");
        pronostico->ChiudiMusica();
        pronostico->findChild<QPushButton*>("CalcSviluppo_6")->click();
        Salva(pronostico, "Pronostico_statistiche");
    }

    // The progress window of a transfer of columns, inside the frame.
    {
        FineApri progresso(principale);
        progresso.Inizia("quv0", 210'000);
        progresso.Avanzamento()(42'000, 210'000);
        Salva(&principale, "FineApri_in_Quintastella");
        Salva(&progresso, "FineApri");
        progresso.Termina();
    }

    // The about box, and the same box as the waiting notice.
    {
        Forum informazioni(programma, &principale);
        informazioni.show();
        Salva(&informazioni, "Forum");
        informazioni.ComeAttesa();
        Salva(&informazioni, "Forum_attesa");
        informazioni.close();
    }

    // The update check (no site set in the sample folder).
    {
        CollegamentoAgg aggiornamento(programma, principale.Messaggi(), &principale);
        aggiornamento.Controlla();
        aggiornamento.show();
        Salva(&aggiornamento, "CollegamentoAgg");
        aggiornamento.close();
    }
    Sviluppatore imposta(programma, principale.Messaggi());
    imposta.show();
    Salva(&imposta, "Sviluppatore");
    {
        // The statistical forecast, with its recount frame and a slider
        // asking for more numbers than there are.
        programma.Varie.CalcoloImmediato = 1;
        StatComputer statistico(programma, principale.Messaggi());
        statistico.show();
        Salva(&statistico, "StatComputer");
        for (const char* nome : {"Slider1_1", "Slider1_2", "Slider1_3"})
            statistico.findChild<QSlider*>(nome)->setValue(20);
        Salva(&statistico, "StatComputer_troppi");
    }

    // The file windows, over a few saved systems.
    {
        auto scrivi = [&](const char* nome, int colonne, const char* tipo) {
            std::ofstream f(cartella / "quv" / nome, std::ios::binary);
            for (int i = 1; i <= 20; ++i) f << " " << (i == 9 ? colonne : 0) << " ";
            f << "\r\n 1 \r\n 0 \r\n" << tipo << "\r\n";
        };
        scrivi("integrale dieci.sse", 252, "Integrale");
        // The longest type text, the one a ready-made design gives its system.
        scrivi("ridotto.sse", 18, "Ridotto Gar. di 1 '4' con 10 N\xB0");
        scrivi("ridotto.cna", 0, "");
        scrivi("vuoto.sse", 0, "");
        Domande& domande = principale.Messaggi();
        auto foto = [&](QWidget& w, const QString& nome) {
            w.show();
            Salva(&w, nome);
        };
        GestioneSalva salva(programma, "quv0");
        foto(salva, "GestioneSalva");
        GestioneSistemi sistemi(programma, domande);
        foto(sistemi, "GestioneSistemi");
        sistemi.findChild<QCheckBox*>("CheckRical")->setChecked(true);
        foto(sistemi, "GestioneSistemiRielabora");
        GestioneUnione unione(programma, domande, "");
        foto(unione, "GestioneUnione");
        Importa importa(programma, domande);
        foto(importa, "Importa");
        Cadenze cadenze(programma, {});
        foto(cadenze, "Cadenze");
        ImportaDaTesto testo(programma, domande);
        foto(testo, "ImportaDaTesto");
    }

    // The pictures of the other subsystems' windows.
    ContestoFoto contesto{programma, principale, cartella};
    for (const auto& [nome, fotografo] : Fotografi()) fotografo(contesto);
    return 0;
}
