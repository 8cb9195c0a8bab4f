#include "gui/app/Aspetto.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

bool ImpostaAspettoProgramma() {
    static bool fatto = false, tradotto = false;
    if (fatto) return tradotto;
    fatto = true;
    static QTranslator qt;
    tradotto = qt.load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (tradotto) QCoreApplication::installTranslator(&qt);
    // The help window's search and index widgets.
    static QTranslator aiuto;
    if (aiuto.load(QLocale(QLocale::Italian, QLocale::Italy), "qt_help", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&aiuto);
    if (QFontDatabase::hasFamily(FamigliaCaratteri)) {
        QFont f(FamigliaCaratteri);
        f.setPointSize(9);
        QApplication::setFont(f);
    }
    return tradotto;
}
