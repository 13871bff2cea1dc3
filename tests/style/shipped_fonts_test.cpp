// The program folder's fonts: registered at start, they are the ones the screens draw with,
// even on a machine where fonts of the original families are installed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>

#include "style/fonts.h"

namespace velmor {
namespace {

TEST(ShippedFontsTest, TheScreensDrawWithTheShippedFonts) {
    const QString folder = QDir(QStringLiteral(VELMOR_DIST_DIR))
                               .filePath(QStringLiteral("data/app_assets/assets/fonts"));
    registerApplicationFonts(folder);

    EXPECT_EQ(QFontInfo(iconFont(24)).family(), QLatin1String(kIconFamily));
    EXPECT_EQ(QFontInfo(bebasFont(50)).family(), QLatin1String(kShippedBebasFamily))
        << "\"BebasS\" is served by the shipped Bebas Neue";

    // The families exist only through the shipped files.
    QStringList shipped;
    for (const QString& file : QDir(folder).entryList({"*.otf", "*.ttf"}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(QDir(folder).filePath(file));
        ASSERT_GE(id, 0) << file.toStdString();
        shipped += QFontDatabase::applicationFontFamilies(id);
    }
    shipped.sort();
    EXPECT_EQ(shipped, QStringList({kShippedBebasFamily, kIconFamily}));
}

}  // namespace
}  // namespace velmor
