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
    if (QFontDatabase::hasFamily(FamigliaCaratteri)) {
        QFont f(FamigliaCaratteri);
        f.setPointSize(9);
        QApplication::setFont(f);
    }
    return tradotto;
}
