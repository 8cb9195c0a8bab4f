/*
 * Sets the application's Italian Qt texts and its font, a single time per run. The translators are
 * function statics because Qt keeps only pointers to them; the one installed last is asked first,
 * and a null string from it passes the request on.
 */
#include "gui/app/Aspetto.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The texts Qt's own Italian translations leave out: the kinds of the file
// dialog's entries ("Folder" in its list, by the file icon provider).
class TestiMancanti : public QTranslator {
public:
    // No file is loaded into this translator, so the inherited version would report it as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* contesto, const char* testo, const char* = nullptr, int = -1) const override {
        if (qstrcmp(contesto, "QAbstractFileIconProvider") != 0) return {};
        static const char* const voci[][2] = {
            {"Folder", "Cartella"}, {"File", "File"}, {"%1 File", "File %1"}, {"Shortcut", "Collegamento"},
            {"Drive", "Unità"}, {"Computer", "Computer"}};
        for (const auto& v : voci)
            if (qstrcmp(testo, v[0]) == 0) return QString::fromUtf8(v[1]);
        return {};
    }
};

}  // namespace

bool ImpostaAspettoProgramma() {
    static bool fatto = false, tradotto = false;
    if (fatto) return tradotto;
    // Set before loading, so a failed load is not retried: later calls return the same false.
    fatto = true;
    static QTranslator qt;
    tradotto = qt.load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (tradotto) QCoreApplication::installTranslator(&qt);
    static TestiMancanti mancanti;
    if (tradotto) QCoreApplication::installTranslator(&mancanti);
    // The help window's search and index widgets.
    static QTranslator aiuto;
    // A missing file here leaves the result alone, which reports only the qtbase texts.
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
