#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>

#include "gui/app/Aspetto.h"

// Qt's own dialogs speak Italian, and the program's font is the one its
// window sizes were drawn for.
TEST(Aspetto, DialoghiInItalianoECarattereDelProgramma) {
    EXPECT_TRUE(ImpostaAspettoProgramma());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
    // What Qt's translations leave out: the kind of a folder in the file dialog's list.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Cartella");
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg("pdf"), "File pdf");
    ASSERT_TRUE(QFontDatabase::hasFamily(FamigliaCaratteri));
    EXPECT_EQ(QApplication::font().family(), FamigliaCaratteri);
}
